// The commands of the display lines: each carries its one variable at slot 1;
// a read and a write command of one variable share its index.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

// Each variable has a read row and a write row with the same slot and index; within a pair only
// .operation differs. If the index of one row of a pair changes without the other, the read and
// the write of that variable address different indices. Each row's items list holds just the one
// variable it carries.
constexpr CommandRow read_HMI_LINE_1_ASSIGN = {.slot = 1, .index = 133, .operation = kRead,
    .items = {{id::HMI_LINE_1_ASSIGN}}};
constexpr CommandRow write_HMI_LINE_1_ASSIGN = {.slot = 1, .index = 133, .operation = kWrite,
    .items = {{id::HMI_LINE_1_ASSIGN}}};
constexpr CommandRow read_HMI_LINE_2_ASSIGN = {.slot = 1, .index = 134, .operation = kRead,
    .items = {{id::HMI_LINE_2_ASSIGN}}};
constexpr CommandRow write_HMI_LINE_2_ASSIGN = {.slot = 1, .index = 134, .operation = kWrite,
    .items = {{id::HMI_LINE_2_ASSIGN}}};
constexpr CommandRow read_HMI_100p_VALUE_LINE1 = {.slot = 1, .index = 135, .operation = kRead,
    .items = {{id::HMI_100p_VALUE_LINE1}}};
constexpr CommandRow write_HMI_100p_VALUE_LINE1 = {.slot = 1, .index = 135, .operation = kWrite,
    .items = {{id::HMI_100p_VALUE_LINE1}}};
constexpr CommandRow read_HMI_FORMAT = {.slot = 1, .index = 136, .operation = kRead,
    .items = {{id::HMI_FORMAT}}};
constexpr CommandRow write_HMI_FORMAT = {.slot = 1, .index = 136, .operation = kWrite,
    .items = {{id::HMI_FORMAT}}};
constexpr CommandRow read_HMIHUNDREDPERCENTVALMULTMAIN = {.slot = 1, .index = 184, .operation = kRead,
    .items = {{id::HMIHUNDREDPERCENTVALMULTMAIN}}};
constexpr CommandRow write_HMIHUNDREDPERCENTVALMULTMAIN = {.slot = 1, .index = 184, .operation = kWrite,
    .items = {{id::HMIHUNDREDPERCENTVALMULTMAIN}}};
constexpr CommandRow read_HMI_LINE_1_VALUE_000_proc = {.slot = 1, .index = 224, .operation = kRead,
    .items = {{id::HMI_LINE_1_VALUE_000_proc}}};
constexpr CommandRow write_HMI_LINE_1_VALUE_000_proc = {.slot = 1, .index = 224, .operation = kWrite,
    .items = {{id::HMI_LINE_1_VALUE_000_proc}}};
constexpr CommandRow read_HMI_LINE_1_VALUE_100_proc = {.slot = 1, .index = 225, .operation = kRead,
    .items = {{id::HMI_LINE_1_VALUE_100_proc}}};
constexpr CommandRow write_HMI_LINE_1_VALUE_100_proc = {.slot = 1, .index = 225, .operation = kWrite,
    .items = {{id::HMI_LINE_1_VALUE_100_proc}}};
constexpr CommandRow read_HMI_LINE_2_VALUE_000_proc = {.slot = 1, .index = 226, .operation = kRead,
    .items = {{id::HMI_LINE_2_VALUE_000_proc}}};
constexpr CommandRow write_HMI_LINE_2_VALUE_000_proc = {.slot = 1, .index = 226, .operation = kWrite,
    .items = {{id::HMI_LINE_2_VALUE_000_proc}}};
constexpr CommandRow read_HMI_LINE_2_VALUE_100_proc = {.slot = 1, .index = 227, .operation = kRead,
    .items = {{id::HMI_LINE_2_VALUE_100_proc}}};
constexpr CommandRow write_HMI_LINE_2_VALUE_100_proc = {.slot = 1, .index = 227, .operation = kWrite,
    .items = {{id::HMI_LINE_2_VALUE_100_proc}}};

}  // namespace rows

// This list of every row name is expanded twice below: once to build the commands and once to
// build the entry table, so the two stay in step. A row defined in rows but left out here gets
// neither a command nor an entry. Each name must match its rows:: constant exactly.
#define DISPLAY_COMMANDS(X) \
    X(read_HMI_LINE_1_ASSIGN) \
    X(write_HMI_LINE_1_ASSIGN) \
    X(read_HMI_LINE_2_ASSIGN) \
    X(write_HMI_LINE_2_ASSIGN) \
    X(read_HMI_100p_VALUE_LINE1) \
    X(write_HMI_100p_VALUE_LINE1) \
    X(read_HMI_FORMAT) \
    X(write_HMI_FORMAT) \
    X(read_HMIHUNDREDPERCENTVALMULTMAIN) \
    X(write_HMIHUNDREDPERCENTVALMULTMAIN) \
    X(read_HMI_LINE_1_VALUE_000_proc) \
    X(write_HMI_LINE_1_VALUE_000_proc) \
    X(read_HMI_LINE_1_VALUE_100_proc) \
    X(write_HMI_LINE_1_VALUE_100_proc) \
    X(read_HMI_LINE_2_VALUE_000_proc) \
    X(write_HMI_LINE_2_VALUE_000_proc) \
    X(read_HMI_LINE_2_VALUE_100_proc) \
    X(write_HMI_LINE_2_VALUE_100_proc)

// Applies DD_COMMAND_FROM_ROW to each of the 18 names in the list.
DISPLAY_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
// The entries keep the list's order, with each variable's read directly before its write. The
// array stays internal to this file and is reached only through the span below.
constexpr CommandEntry kEntries[] = {DISPLAY_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

// Spans all 18 entries (nine read/write pairs). The span stays valid because kEntries has static
// storage.
const std::span<const CommandEntry> kLocalDisplayCommands = kEntries;
