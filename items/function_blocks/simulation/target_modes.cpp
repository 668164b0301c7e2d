// The target modes of the four analog input blocks and the two totalizer
// blocks: one item, the same in every block.  The blocks run in AUTO, MAN or
// O/S; RCAS and LO are not offered.
#include "items/rules/block_parameter_texts.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/mode_enumeration.h"

namespace rows {

constexpr VariableRow TargetMode = {
    .label = kTargetMode.label,
    .help = kTargetMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(mode::kAuto),
             .maxEnumIndex = 0,
             .sharedEnumerators = kModeEnumerators<mode::kAuto, mode::kManual, mode::kOutOfService>},
};

constexpr VariableRow func1_AI_target_mode = TargetMode;
constexpr VariableRow func2_AI_target_mode = TargetMode;
constexpr VariableRow func3_AI_target_mode = TargetMode;
constexpr VariableRow func4_AI_target_mode = TargetMode;
constexpr VariableRow func5_TOT_target_mode = TargetMode;
constexpr VariableRow func6_TOT_target_mode = TargetMode;

}  // namespace rows

DD_VARIABLE_FROM_ROW(func1_AI_target_mode)
DD_VARIABLE_FROM_ROW(func2_AI_target_mode)
DD_VARIABLE_FROM_ROW(func3_AI_target_mode)
DD_VARIABLE_FROM_ROW(func4_AI_target_mode)
DD_VARIABLE_FROM_ROW(func5_TOT_target_mode)
DD_VARIABLE_FROM_ROW(func6_TOT_target_mode)
