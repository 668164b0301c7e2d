// The output unit of analog input block 1; blocks 2-4 define theirs from the
// same row.
#include "items/rules/item_macros.h"
#include "output_unit_table.h"

DD_VARIABLE_AS(func1_AI_out_unit, rows::AnalogInputOutputUnit)
