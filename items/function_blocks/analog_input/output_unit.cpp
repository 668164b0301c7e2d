// The output unit of analog input block 1.
#include "items/rules/item_macros.h"
#include "output_unit_table.h"

namespace rows {
inline constexpr const VariableRow& func1_AI_out_unit = AnalogInputOutputUnit;
}  // namespace rows

DD_VARIABLE_FROM_ROW(func1_AI_out_unit)
