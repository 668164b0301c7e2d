// The analog input block's item and the classes its block header names; the
// other standard parameters are those of every function block.
#pragma once

#include "analog_input_block.h"
#include "items/function_blocks/common/standard_parameters.h"

namespace analog_input {

template <const AnalogInputBlock& B>
constexpr const BlockRow& Block = function_block::Block<B.number>;

constexpr TypeRow kBlockParentClassType = {
    .code = DD_TYPE_ENUMERATED,
    .size = 1,
    .maxEnumIndex = 1,
    .enumerators = {{1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"}}};

constexpr TypeRow kBlockClassType = {
    .code = DD_TYPE_ENUMERATED,
    .size = 1,
    .maxEnumIndex = 1,
    .enumerators = {{1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico"
                        "  |es|Entrada analógica"}}};

constexpr VariableRow BlockParentClass =
    function_block::HeaderMember<function_block::kBlockParentClass, kBlockParentClassType>;
constexpr VariableRow BlockClass = function_block::HeaderMember<function_block::kBlockClass, kBlockClassType>;

}  // namespace analog_input
