// The physical block's commands at slot 0 for the linearization tables, the
// process values and the set-unit-to-bus parameter, every data item with
// mask 0.  The Reynolds check value and the Z factor have no write command;
// the Z factor shares index 134 with the specific enthalpy, and its status
// byte goes into the status placeholder.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

// Flow linearization points 1 to 5 take index pairs from 160: point n's value sits at 158 + 2n and
// its error value at the next index, so point 3 uses 164 and 165. Each index has a read row and a
// write row with the same slot, index and single item; only .operation differs.
constexpr CommandRow read_SERVICEVORTEXFLOWVALUE1 = {.slot = 0, .index = 160, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWVALUE1}}};
constexpr CommandRow write_SERVICEVORTEXFLOWVALUE1 = {.slot = 0, .index = 160, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWVALUE1}}};
constexpr CommandRow read_SERVICEVORTEXFLOWERRVAL1 = {.slot = 0, .index = 161, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWERRVAL1}}};
constexpr CommandRow write_SERVICEVORTEXFLOWERRVAL1 = {.slot = 0, .index = 161, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWERRVAL1}}};
constexpr CommandRow read_SERVICEVORTEXFLOWVALUE2 = {.slot = 0, .index = 162, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWVALUE2}}};
constexpr CommandRow write_SERVICEVORTEXFLOWVALUE2 = {.slot = 0, .index = 162, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWVALUE2}}};
constexpr CommandRow read_SERVICEVORTEXFLOWERRVAL2 = {.slot = 0, .index = 163, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWERRVAL2}}};
constexpr CommandRow write_SERVICEVORTEXFLOWERRVAL2 = {.slot = 0, .index = 163, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWERRVAL2}}};
// A row's name and its fields are set independently, so renaming a copied row does not move its
// .index. Both must be edited together.
constexpr CommandRow read_SERVICEVORTEXFLOWVALUE3 = {.slot = 0, .index = 164, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWVALUE3}}};
constexpr CommandRow write_SERVICEVORTEXFLOWVALUE3 = {.slot = 0, .index = 164, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWVALUE3}}};
constexpr CommandRow read_SERVICEVORTEXFLOWERRVAL3 = {.slot = 0, .index = 165, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWERRVAL3}}};
constexpr CommandRow write_SERVICEVORTEXFLOWERRVAL3 = {.slot = 0, .index = 165, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWERRVAL3}}};
constexpr CommandRow read_SERVICEVORTEXFLOWVALUE4 = {.slot = 0, .index = 166, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWVALUE4}}};
constexpr CommandRow write_SERVICEVORTEXFLOWVALUE4 = {.slot = 0, .index = 166, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWVALUE4}}};
constexpr CommandRow read_SERVICEVORTEXFLOWERRVAL4 = {.slot = 0, .index = 167, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWERRVAL4}}};
constexpr CommandRow write_SERVICEVORTEXFLOWERRVAL4 = {.slot = 0, .index = 167, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWERRVAL4}}};
constexpr CommandRow read_SERVICEVORTEXFLOWVALUE5 = {.slot = 0, .index = 168, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWVALUE5}}};
constexpr CommandRow write_SERVICEVORTEXFLOWVALUE5 = {.slot = 0, .index = 168, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWVALUE5}}};
constexpr CommandRow read_SERVICEVORTEXFLOWERRVAL5 = {.slot = 0, .index = 169, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWERRVAL5}}};
constexpr CommandRow write_SERVICEVORTEXFLOWERRVAL5 = {.slot = 0, .index = 169, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWERRVAL5}}};
// The check value at 170 has both a read and a write row here, unlike its Reynolds counterpart at
// 190.
constexpr CommandRow read_SERVICEVORTEXFLOWCHECKVAL = {.slot = 0, .index = 170, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWCHECKVAL}}};
constexpr CommandRow write_SERVICEVORTEXFLOWCHECKVAL = {.slot = 0, .index = 170, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWCHECKVAL}}};
// The flow table's activation item sits at 172, two past its check value. The Reynolds table
// repeats that spacing at 190 and 192.
constexpr CommandRow read_SERVICEVORTEXFLOWACTIVATELIN = {.slot = 0, .index = 172, .operation = kRead, .items = {{id::SERVICEVORTEXFLOWACTIVATELIN}}};
constexpr CommandRow write_SERVICEVORTEXFLOWACTIVATELIN = {.slot = 0, .index = 172, .operation = kWrite, .items = {{id::SERVICEVORTEXFLOWACTIVATELIN}}};
// The Reynolds table repeats the flow layout 20 indices higher: point n's value is at 178 + 2n and
// its error value one above, so point 5 uses 188 and 189.
constexpr CommandRow read_SERVICEVORTEXREYNOLDSVALUE1 = {.slot = 0, .index = 180, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSVALUE1}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSVALUE1 = {.slot = 0, .index = 180, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSVALUE1}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSERRVAL1 = {.slot = 0, .index = 181, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL1}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSERRVAL1 = {.slot = 0, .index = 181, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL1}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSVALUE2 = {.slot = 0, .index = 182, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSVALUE2}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSVALUE2 = {.slot = 0, .index = 182, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSVALUE2}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSERRVAL2 = {.slot = 0, .index = 183, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL2}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSERRVAL2 = {.slot = 0, .index = 183, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL2}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSVALUE3 = {.slot = 0, .index = 184, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSVALUE3}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSVALUE3 = {.slot = 0, .index = 184, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSVALUE3}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSERRVAL3 = {.slot = 0, .index = 185, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL3}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSERRVAL3 = {.slot = 0, .index = 185, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL3}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSVALUE4 = {.slot = 0, .index = 186, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSVALUE4}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSVALUE4 = {.slot = 0, .index = 186, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSVALUE4}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSERRVAL4 = {.slot = 0, .index = 187, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL4}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSERRVAL4 = {.slot = 0, .index = 187, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL4}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSVALUE5 = {.slot = 0, .index = 188, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSVALUE5}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSVALUE5 = {.slot = 0, .index = 188, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSVALUE5}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSERRVAL5 = {.slot = 0, .index = 189, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL5}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSERRVAL5 = {.slot = 0, .index = 189, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSERRVAL5}}};
// This makes 190 the only index from 160 to 192 in this file that appears once in kEntries rather
// than twice.
constexpr CommandRow read_SERVICEVORTEXREYNOLDSCHECKVAL = {.slot = 0, .index = 190, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSCHECKVAL}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSACTIVATELIN = {.slot = 0, .index = 192, .operation = kRead, .items = {{id::SERVICEVORTEXREYNOLDSACTIVATELIN}}};
constexpr CommandRow write_SERVICEVORTEXREYNOLDSACTIVATELIN = {.slot = 0, .index = 192, .operation = kWrite, .items = {{id::SERVICEVORTEXREYNOLDSACTIVATELIN}}};
// The process parameters keep slot 0 and use indices from 200 upward. 200, 201 and 203 each have a
// read and a write row, while 204 has a read row only.
constexpr CommandRow read_PROCPARAERRORTEMPERATURE = {.slot = 0, .index = 200, .operation = kRead, .items = {{id::PROCPARAERRORTEMPERATURE}}};
constexpr CommandRow write_PROCPARAERRORTEMPERATURE = {.slot = 0, .index = 200, .operation = kWrite, .items = {{id::PROCPARAERRORTEMPERATURE}}};
constexpr CommandRow read_PROCPARADENSITYVALUE = {.slot = 0, .index = 201, .operation = kRead, .items = {{id::PROCPARADENSITYVALUE}}};
constexpr CommandRow write_PROCPARADENSITYVALUE = {.slot = 0, .index = 201, .operation = kWrite, .items = {{id::PROCPARADENSITYVALUE}}};
// This is the only row here with two items and the only one at index 134. Its item MEASVARZFACTOR
// is a kReadOnly dynamic variable in process_values.cpp, which matches the single read row.
constexpr CommandRow read_MEASVARZFACTOR = {.slot = 0, .index = 134, .operation = kRead, .items = {{id::MEASVARZFACTOR}, {id::DynDummyInt1}}};
// The temperature value and the error temperature both take their unit from SYSUNITTEMPERATURE
// through UnitChain, yet they are read and written at separate indices, 203 and 200.
constexpr CommandRow read_PROCPARATEMPVALUE = {.slot = 0, .index = 203, .operation = kRead, .items = {{id::PROCPARATEMPVALUE}}};
constexpr CommandRow write_PROCPARATEMPVALUE = {.slot = 0, .index = 203, .operation = kWrite, .items = {{id::PROCPARATEMPVALUE}}};
// Read at 204. process_values.cpp makes this item valid only for fluid::kNaturalGasNx19.
constexpr CommandRow read_PROCPARASPECIFICGRAVITY = {.slot = 0, .index = 204, .operation = kRead, .items = {{id::PROCPARASPECIFICGRAVITY}}};
// Index 56 lies well below the 134 to 204 span of the other rows. read_PB_SET_UNIT_TO_BUS is the
// first id in kOutputScaleRereads in set_unit_to_bus.cpp, so the post-write method rereads this
// parameter before the four blocks' output-scale records.
constexpr CommandRow read_PB_SET_UNIT_TO_BUS = {.slot = 0, .index = 56, .operation = kRead, .items = {{id::PB_SET_UNIT_TO_BUS}}};
// The item behind this row names PB_SET_UNIT_TO_BUS_PostWrite as its post-write method. It is
// writable only while SetUnitToBusWriteCondition holds, which refuses it when any block's channel
// is 273 and the volume-flow unit is one of the four custom codes.
constexpr CommandRow write_PB_SET_UNIT_TO_BUS = {.slot = 0, .index = 56, .operation = kWrite, .items = {{id::PB_SET_UNIT_TO_BUS}}};

}  // namespace rows

// X-macro list: each name here is passed to whatever macro is given as X, once to
// DD_COMMAND_FROM_ROW below and once to DD_COMMAND_ENTRY for kEntries. Both expansions therefore
// cover the same rows in the same order, and a row declared above but left out of this list is in
// neither.
#define PHYSICAL_BLOCK_PROCESS_COMMANDS(X) \
    X(read_SERVICEVORTEXFLOWVALUE1) \
    X(write_SERVICEVORTEXFLOWVALUE1) \
    X(read_SERVICEVORTEXFLOWERRVAL1) \
    X(write_SERVICEVORTEXFLOWERRVAL1) \
    X(read_SERVICEVORTEXFLOWVALUE2) \
    X(write_SERVICEVORTEXFLOWVALUE2) \
    X(read_SERVICEVORTEXFLOWERRVAL2) \
    X(write_SERVICEVORTEXFLOWERRVAL2) \
    X(read_SERVICEVORTEXFLOWVALUE3) \
    X(write_SERVICEVORTEXFLOWVALUE3) \
    X(read_SERVICEVORTEXFLOWERRVAL3) \
    X(write_SERVICEVORTEXFLOWERRVAL3) \
    X(read_SERVICEVORTEXFLOWVALUE4) \
    X(write_SERVICEVORTEXFLOWVALUE4) \
    X(read_SERVICEVORTEXFLOWERRVAL4) \
    X(write_SERVICEVORTEXFLOWERRVAL4) \
    X(read_SERVICEVORTEXFLOWVALUE5) \
    X(write_SERVICEVORTEXFLOWVALUE5) \
    X(read_SERVICEVORTEXFLOWERRVAL5) \
    X(write_SERVICEVORTEXFLOWERRVAL5) \
    X(read_SERVICEVORTEXFLOWCHECKVAL) \
    X(write_SERVICEVORTEXFLOWCHECKVAL) \
    X(read_SERVICEVORTEXFLOWACTIVATELIN) \
    X(write_SERVICEVORTEXFLOWACTIVATELIN) \
    X(read_SERVICEVORTEXREYNOLDSVALUE1) \
    X(write_SERVICEVORTEXREYNOLDSVALUE1) \
    X(read_SERVICEVORTEXREYNOLDSERRVAL1) \
    X(write_SERVICEVORTEXREYNOLDSERRVAL1) \
    X(read_SERVICEVORTEXREYNOLDSVALUE2) \
    X(write_SERVICEVORTEXREYNOLDSVALUE2) \
    X(read_SERVICEVORTEXREYNOLDSERRVAL2) \
    X(write_SERVICEVORTEXREYNOLDSERRVAL2) \
    X(read_SERVICEVORTEXREYNOLDSVALUE3) \
    X(write_SERVICEVORTEXREYNOLDSVALUE3) \
    X(read_SERVICEVORTEXREYNOLDSERRVAL3) \
    X(write_SERVICEVORTEXREYNOLDSERRVAL3) \
    X(read_SERVICEVORTEXREYNOLDSVALUE4) \
    X(write_SERVICEVORTEXREYNOLDSVALUE4) \
    X(read_SERVICEVORTEXREYNOLDSERRVAL4) \
    X(write_SERVICEVORTEXREYNOLDSERRVAL4) \
    X(read_SERVICEVORTEXREYNOLDSVALUE5) \
    X(write_SERVICEVORTEXREYNOLDSVALUE5) \
    X(read_SERVICEVORTEXREYNOLDSERRVAL5) \
    X(write_SERVICEVORTEXREYNOLDSERRVAL5) \
    X(read_SERVICEVORTEXREYNOLDSCHECKVAL) \
    X(read_SERVICEVORTEXREYNOLDSACTIVATELIN) \
    X(write_SERVICEVORTEXREYNOLDSACTIVATELIN) \
    X(read_PROCPARAERRORTEMPERATURE) \
    X(write_PROCPARAERRORTEMPERATURE) \
    X(read_PROCPARADENSITYVALUE) \
    X(write_PROCPARADENSITYVALUE) \
    X(read_MEASVARZFACTOR) \
    X(read_PROCPARATEMPVALUE) \
    X(write_PROCPARATEMPVALUE) \
    X(read_PROCPARASPECIFICGRAVITY) \
    X(read_PB_SET_UNIT_TO_BUS) \
    X(write_PB_SET_UNIT_TO_BUS)

// Expanded at global scope after rows is closed, giving one DD_COMMAND_FROM_ROW per listed name.
PHYSICAL_BLOCK_PROCESS_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
// The unnamed namespace keeps the array local to this file. Its 57 elements follow the list order,
// from read_SERVICEVORTEXFLOWVALUE1 to write_PB_SET_UNIT_TO_BUS.
constexpr CommandEntry kEntries[] = {PHYSICAL_BLOCK_PROCESS_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

// The exported view of kEntries. Because the array has static storage duration, the span stays
// valid for the whole program, and its size follows the list with no count kept by hand.
const std::span<const CommandEntry> kPhysicalBlockProcessCommands = kEntries;
