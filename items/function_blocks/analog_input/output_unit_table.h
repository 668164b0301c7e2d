// The output unit of the analog input blocks: one row that every block's unit
// item instantiates, and the unit list it offers.
#pragma once

#include "items/rules/block_parameter_texts.h"
#include "items/rules/rows.h"

inline constexpr int kOutputUnitCount = 623;

// Code, unit symbol and help text of every entry, in the order the host shows.
extern const EnumeratorRow OutputUnitTable[kOutputUnitCount];

namespace rows {

// Always readable, writable and valid; its attributes depend on nothing.
inline constexpr VariableRow AnalogInputOutputUnit = {
    .label = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
    .help = kEngineeringUnitHelp,
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1342),
             .maxEnumIndex = 0,
             .sharedEnumerators = OutputUnitTable},
};

}  // namespace rows
