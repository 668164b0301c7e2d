// The physical block's standard commands: one read command per relative
// parameter index 0-25 of physical_block and a write command for each of the
// eleven writable parameters, every data item with mask 0.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

// A constexpr variable at namespace scope has internal linkage, so this kBlock and the one in
// own_commands.cpp do not clash. Every row here names the same block.
constexpr DDLong kBlock = id::physical_block;

// One read at relative index 0 fills all twelve block header variables. None of them has a command
// of its own, and none is written.
constexpr CommandRow read_phys_blk = {.block = kBlock, .index = 0, .operation = kRead, .items = {
        {id::phys_blk_reserve}, {id::phys_blk_object}, {id::phys_blk_parent_class}, {id::phys_blk_class},
        {id::phys_blk_dd_reference}, {id::phys_blk_dd_rev}, {id::phys_blk_profile}, {id::phys_blk_profile_rev},
        {id::phys_blk_execution_time}, {id::phys_blk_num_parameters}, {id::phys_blk_index_view_1},
        {id::phys_blk_num_view_lists}}};
// From here on each row carries a single item. The index is the parameter's relative place in the
// block, and a read and a write of the same parameter share it.
constexpr CommandRow read_phys_st_rev = {.block = kBlock, .index = 1, .operation = kRead, .items = {{id::phys_st_rev}}};
// Index 2 is also read and written by the rows in own_commands.cpp into phys_tag_desc_vn, so the
// device's tag reaches two variables. Their post-edit methods copy each one into the other.
constexpr CommandRow read_phys_tag_desc = {.block = kBlock, .index = 2, .operation = kRead, .items = {{id::phys_tag_desc}}};
constexpr CommandRow write_phys_tag_desc = {.block = kBlock, .index = 2, .operation = kWrite, .items = {{id::phys_tag_desc}}};
constexpr CommandRow read_phys_strategy = {.block = kBlock, .index = 3, .operation = kRead, .items = {{id::phys_strategy}}};
constexpr CommandRow write_phys_strategy = {.block = kBlock, .index = 3, .operation = kWrite, .items = {{id::phys_strategy}}};
constexpr CommandRow read_phys_alert_key = {.block = kBlock, .index = 4, .operation = kRead, .items = {{id::phys_alert_key}}};
constexpr CommandRow write_phys_alert_key = {.block = kBlock, .index = 4, .operation = kWrite, .items = {{id::phys_alert_key}}};
constexpr CommandRow read_phys_target_mode = {.block = kBlock, .index = 5, .operation = kRead, .items = {{id::phys_target_mode}}};
constexpr CommandRow write_phys_target_mode = {.block = kBlock, .index = 5, .operation = kWrite, .items = {{id::phys_target_mode}}};
// Index 6 holds three modes in one read. Only the target mode at index 5 has a write command.
constexpr CommandRow read_phys_mode = {.block = kBlock, .index = 6, .operation = kRead, .items = {
        {id::phys_actual_mode}, {id::phys_permitted_mode}, {id::phys_normal_mode}}};
// The four alarm summaries arrive together, and there is no write for index 7.
constexpr CommandRow read_phys_alarm = {.block = kBlock, .index = 7, .operation = kRead, .items = {
        {id::phys_current_state_alarm_sum}, {id::phys_unacknowledged_state_alarm_sum},
        {id::phys_unreported_state_alarm_sum}, {id::phys_disabled_state_alarm_sum}}};
// Reads index 8 as one text. read_phys_software_rev_numeric in own_commands.cpp reads the same
// index into seven split variables for GetNumericSoftwareRevision.
constexpr CommandRow read_phys_software_rev = {.block = kBlock, .index = 8, .operation = kRead, .items = {{id::phys_software_rev}}};
constexpr CommandRow read_phys_hardware_rev = {.block = kBlock, .index = 9, .operation = kRead, .items = {{id::phys_hardware_rev}}};
constexpr CommandRow read_phys_device_man_id = {.block = kBlock, .index = 10, .operation = kRead, .items = {{id::phys_device_man_id}}};
constexpr CommandRow read_phys_device_id = {.block = kBlock, .index = 11, .operation = kRead, .items = {{id::phys_device_id}}};
constexpr CommandRow read_phys_device_ser_num = {.block = kBlock, .index = 12, .operation = kRead, .items = {{id::phys_device_ser_num}}};
// Indices 13 to 17 hold diagnosis and certification data and have read rows only.
constexpr CommandRow read_phys_diagnosis = {.block = kBlock, .index = 13, .operation = kRead, .items = {{id::phys_diagnosis}}};
constexpr CommandRow read_phys_diagnosis_extension = {.block = kBlock, .index = 14, .operation = kRead, .items = {{id::phys_diagnosis_extension}}};
constexpr CommandRow read_phys_diagnosis_mask = {.block = kBlock, .index = 15, .operation = kRead, .items = {{id::phys_diagnosis_mask}}};
constexpr CommandRow read_phys_diagnosis_extension_mask = {.block = kBlock, .index = 16, .operation = kRead, .items = {{id::phys_diagnosis_extension_mask}}};
constexpr CommandRow read_phys_device_certification = {.block = kBlock, .index = 17, .operation = kRead, .items = {{id::phys_device_certification}}};
// Index 18 is the write-locking code; its variable is writable only under UnlockedAccessCondition.
constexpr CommandRow read_phys_write_locking = {.block = kBlock, .index = 18, .operation = kRead, .items = {{id::phys_write_locking}}};
constexpr CommandRow write_phys_write_locking = {.block = kBlock, .index = 18, .operation = kWrite, .items = {{id::phys_write_locking}}};
constexpr CommandRow read_phys_factory_reset = {.block = kBlock, .index = 19, .operation = kRead, .items = {{id::phys_factory_reset}}};
// This is the write that the four reset method bodies send after placing or editing a code in
// phys_factory_reset.
constexpr CommandRow write_phys_factory_reset = {.block = kBlock, .index = 19, .operation = kWrite, .items = {{id::phys_factory_reset}}};
constexpr CommandRow read_phys_descriptor = {.block = kBlock, .index = 20, .operation = kRead, .items = {{id::phys_descriptor}}};
constexpr CommandRow write_phys_descriptor = {.block = kBlock, .index = 20, .operation = kWrite, .items = {{id::phys_descriptor}}};
constexpr CommandRow read_phys_message = {.block = kBlock, .index = 21, .operation = kRead, .items = {{id::phys_message}}};
constexpr CommandRow write_phys_message = {.block = kBlock, .index = 21, .operation = kWrite, .items = {{id::phys_message}}};
constexpr CommandRow read_phys_install_date = {.block = kBlock, .index = 22, .operation = kRead, .items = {{id::phys_install_date}}};
constexpr CommandRow write_phys_install_date = {.block = kBlock, .index = 22, .operation = kWrite, .items = {{id::phys_install_date}}};
constexpr CommandRow read_phys_local_operation_enable = {.block = kBlock, .index = 23, .operation = kRead, .items = {{id::phys_local_operation_enable}}};
constexpr CommandRow write_phys_local_operation_enable = {.block = kBlock, .index = 23, .operation = kWrite, .items = {{id::phys_local_operation_enable}}};
constexpr CommandRow read_phys_ident_number = {.block = kBlock, .index = 24, .operation = kRead, .items = {{id::phys_ident_number}}};
constexpr CommandRow write_phys_ident_number = {.block = kBlock, .index = 24, .operation = kWrite, .items = {{id::phys_ident_number}}};
// The jumper position at index 25 has no write row, which matches its read-only variable.
constexpr CommandRow read_phys_hw_write_protection = {.block = kBlock, .index = 25, .operation = kRead, .items = {{id::phys_hw_write_protection}}};

}  // namespace rows

// X-macro: the list is expanded once with DD_COMMAND_FROM_ROW and once with DD_COMMAND_ENTRY, so a
// row must be named here to exist both as an item and as a table entry. The list holds 37 names:
// 26 reads and 11 writes.
#define PHYSICAL_BLOCK_COMMANDS(X) \
    X(read_phys_blk) \
    X(read_phys_st_rev) \
    X(read_phys_tag_desc) \
    X(write_phys_tag_desc) \
    X(read_phys_strategy) \
    X(write_phys_strategy) \
    X(read_phys_alert_key) \
    X(write_phys_alert_key) \
    X(read_phys_target_mode) \
    X(write_phys_target_mode) \
    X(read_phys_mode) \
    X(read_phys_alarm) \
    X(read_phys_software_rev) \
    X(read_phys_hardware_rev) \
    X(read_phys_device_man_id) \
    X(read_phys_device_id) \
    X(read_phys_device_ser_num) \
    X(read_phys_diagnosis) \
    X(read_phys_diagnosis_extension) \
    X(read_phys_diagnosis_mask) \
    X(read_phys_diagnosis_extension_mask) \
    X(read_phys_device_certification) \
    X(read_phys_write_locking) \
    X(write_phys_write_locking) \
    X(read_phys_factory_reset) \
    X(write_phys_factory_reset) \
    X(read_phys_descriptor) \
    X(write_phys_descriptor) \
    X(read_phys_message) \
    X(write_phys_message) \
    X(read_phys_install_date) \
    X(write_phys_install_date) \
    X(read_phys_local_operation_enable) \
    X(write_phys_local_operation_enable) \
    X(read_phys_ident_number) \
    X(write_phys_ident_number) \
    X(read_phys_hw_write_protection)

// Builds one command item for each row named in the list.
PHYSICAL_BLOCK_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
// Entries follow the order of the list. The anonymous namespace keeps this array's name from
// clashing with the kEntries in own_commands.cpp.
constexpr CommandEntry kEntries[] = {PHYSICAL_BLOCK_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

// The span views kEntries, which has static storage, so it stays valid for the whole run. Its size
// is the number of names in the list, 37.
const std::span<const CommandEntry> kPhysicalBlockCommands = kEntries;
