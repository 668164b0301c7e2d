// The transducer block's commands: the block-relative commands of its
// parameters and the slot 1 commands of the density and temperature values.
// A value read with its status byte names the status placeholder after it,
// except the profile volume flow, which splits the byte into quality and limit.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

// Every block-relative command below addresses this block with .block and a relative .index. The
// slot commands use kManufacturerSlot with .slot instead.
constexpr DDLong kBlock = id::transducer_block_1;
// Slot for the density and temperature commands at indexes 95 to 102, which carry .slot in place
// of .block.
constexpr int kManufacturerSlot = 1;

// Index 0 has only a read command, and it returns twelve block header items at once. The order of
// .items follows the record, so the list must not be sorted or regrouped.
constexpr CommandRow read_trans1_blk = {.block = kBlock, .index = 0, .operation = kRead, .items = {
        {id::trans1_blk_reserve}, {id::trans1_blk_object}, {id::trans1_blk_parent_class}, {id::trans1_blk_class},
        {id::trans1_blk_dd_reference}, {id::trans1_blk_dd_rev}, {id::trans1_blk_profile},
        {id::trans1_blk_profile_rev}, {id::trans1_blk_execution_time}, {id::trans1_blk_highest_rel_offset},
        {id::trans1_blk_index_view_1}, {id::trans1_blk_num_view_lists}}};
constexpr CommandRow read_trans1_st_rev = {.block = kBlock, .index = 1, .operation = kRead, .items = {
        {id::trans1_st_rev}}};
// Parameters that can be written get a read row and a write row on the same index with the same
// single item, as at indexes 2 to 5, 8, 9, 16, 18 and 34.
constexpr CommandRow read_trans1_tag_desc = {.block = kBlock, .index = 2, .operation = kRead, .items = {
        {id::trans1_tag_desc}}};
constexpr CommandRow write_trans1_tag_desc = {.block = kBlock, .index = 2, .operation = kWrite, .items = {
        {id::trans1_tag_desc}}};
constexpr CommandRow read_trans1_strategy = {.block = kBlock, .index = 3, .operation = kRead, .items = {
        {id::trans1_strategy}}};
constexpr CommandRow write_trans1_strategy = {.block = kBlock, .index = 3, .operation = kWrite, .items = {
        {id::trans1_strategy}}};
constexpr CommandRow read_trans1_alert_key = {.block = kBlock, .index = 4, .operation = kRead, .items = {
        {id::trans1_alert_key}}};
constexpr CommandRow write_trans1_alert_key = {.block = kBlock, .index = 4, .operation = kWrite, .items = {
        {id::trans1_alert_key}}};
constexpr CommandRow read_trans1_target_mode = {.block = kBlock, .index = 5, .operation = kRead, .items = {
        {id::trans1_target_mode}}};
constexpr CommandRow write_trans1_target_mode = {.block = kBlock, .index = 5, .operation = kWrite, .items = {
        {id::trans1_target_mode}}};
// Actual, permitted and normal mode share index 6 and have only a read command. Of the four modes,
// only target mode at index 5 is writable.
constexpr CommandRow read_trans1_mode = {.block = kBlock, .index = 6, .operation = kRead, .items = {
        {id::trans1_actual_mode}, {id::trans1_permitted_mode}, {id::trans1_normal_mode}}};
// Index 7 carries the four alarm sums in one read, in the order current, unacknowledged,
// unreported, disabled.
constexpr CommandRow read_trans1_alarm = {.block = kBlock, .index = 7, .operation = kRead, .items = {
        {id::trans1_current_state_alarm_sum}, {id::trans1_unacknowledged_state_alarm_sum},
        {id::trans1_unreported_state_alarm_sum}, {id::trans1_disabled_state_alarm_sum}}};
constexpr CommandRow read_trans1_calibration_factor = {.block = kBlock, .index = 8, .operation = kRead, .items = {
        {id::trans1_calibration_factor}}};
constexpr CommandRow write_trans1_calibration_factor = {.block = kBlock, .index = 8, .operation = kWrite, .items = {
        {id::trans1_calibration_factor}}};
constexpr CommandRow read_trans1_low_flow_cutoff = {.block = kBlock, .index = 9, .operation = kRead, .items = {
        {id::trans1_low_flow_cutoff}}};
constexpr CommandRow write_trans1_low_flow_cutoff = {.block = kBlock, .index = 9, .operation = kWrite, .items = {
        {id::trans1_low_flow_cutoff}}};
// Nominal size units sit at index 16. The nominal size itself is at 15 and is defined further
// down, among the _vn rows.
constexpr CommandRow read_trans1_nominal_size_units = {.block = kBlock, .index = 16, .operation = kRead, .items = {
        {id::trans1_nominal_size_units}}};
constexpr CommandRow write_trans1_nominal_size_units = {.block = kBlock, .index = 16, .operation = kWrite, .items = {
        {id::trans1_nominal_size_units}}};
// The only command that names masks. The status byte after the value is read twice: through
// kQualityMask into the quality item and through kLimitMask into the limit item, matching the two
// enumerated status rows of the profile values.
constexpr CommandRow read_trans1_volume_flow = {.block = kBlock, .index = 17, .operation = kRead, .items = {
        {id::trans1_volume_flow_value}, {id::trans1_volume_flow_status_quality, kQualityMask},
        {id::trans1_volume_flow_status_limit, kLimitMask}}};
constexpr CommandRow read_trans1_volume_flow_units = {.block = kBlock, .index = 18, .operation = kRead, .items = {
        {id::trans1_volume_flow_units}}};
constexpr CommandRow write_trans1_volume_flow_units = {.block = kBlock, .index = 18, .operation = kWrite, .items = {
        {id::trans1_volume_flow_units}}};
// The profile limits at indexes 19 and 20 have only read commands, in line with their read-only
// rows. The _vn commands on the same indexes can also write.
constexpr CommandRow read_trans1_volume_flow_lower_limit = {.block = kBlock, .index = 19, .operation = kRead, .items = {
        {id::trans1_volume_flow_lower_limit}}};
constexpr CommandRow read_trans1_volume_flow_upper_limit = {.block = kBlock, .index = 20, .operation = kRead, .items = {
        {id::trans1_volume_flow_upper_limit}}};
// The vortex frequency rows are not in index order: the limits at 35 and 36 come before the units
// at 34, and the value at 33 is the last row of the file.
constexpr CommandRow read_trans1_vortex_frequency_lower_limit = {.block = kBlock, .index = 35, .operation = kRead, .items = {
        {id::trans1_vortex_frequency_lower_limit}}};
constexpr CommandRow read_trans1_vortex_frequency_upper_limit = {.block = kBlock, .index = 36, .operation = kRead, .items = {
        {id::trans1_vortex_frequency_upper_limit}}};
constexpr CommandRow read_trans1_vortex_frequency_units = {.block = kBlock, .index = 34, .operation = kRead, .items = {
        {id::trans1_vortex_frequency_units}}};
constexpr CommandRow write_trans1_vortex_frequency_units = {.block = kBlock, .index = 34, .operation = kWrite, .items = {
        {id::trans1_vortex_frequency_units}}};
// The _vn rows reuse indexes 8, 9, 17, 18, 19 and 20 of the rows above with other item ids, so
// each of those indexes has two sets of commands.
constexpr CommandRow read_trans1_calibration_factor_vn = {.block = kBlock, .index = 8, .operation = kRead, .items = {
        {id::trans1_calibration_factor_vn}}};
constexpr CommandRow read_trans1_low_flow_cutoff_vn = {.block = kBlock, .index = 9, .operation = kRead, .items = {
        {id::trans1_low_flow_cutoff_vn}}};
constexpr CommandRow write_trans1_low_flow_cutoff_vn = {.block = kBlock, .index = 9, .operation = kWrite, .items = {
        {id::trans1_low_flow_cutoff_vn}}};
constexpr CommandRow read_trans1_nominal_size = {.block = kBlock, .index = 15, .operation = kRead, .items = {
        {id::trans1_nominal_size}}};
constexpr CommandRow write_trans1_nominal_size = {.block = kBlock, .index = 15, .operation = kWrite, .items = {
        {id::trans1_nominal_size}}};
// Here the status byte goes only into the DynDummyInt1 placeholder, rather than being split into
// quality and limit as in read_trans1_volume_flow.
constexpr CommandRow read_trans1_volume_flow_vn = {.block = kBlock, .index = 17, .operation = kRead, .items = {
        {id::trans1_volume_flow_value_vn}, {id::DynDummyInt1}}};
constexpr CommandRow read_trans1_volume_flow_units_vn = {.block = kBlock, .index = 18, .operation = kRead, .items = {
        {id::trans1_volume_flow_units_vn}}};
constexpr CommandRow write_trans1_volume_flow_units_vn = {.block = kBlock, .index = 18, .operation = kWrite, .items = {
        {id::trans1_volume_flow_units_vn}}};
constexpr CommandRow read_trans1_volume_flow_lower_limit_vn = {.block = kBlock, .index = 19, .operation = kRead, .items = {
        {id::trans1_volume_flow_lower_limit_vn}}};
constexpr CommandRow write_trans1_volume_flow_lower_limit_vn = {.block = kBlock, .index = 19, .operation = kWrite, .items = {
        {id::trans1_volume_flow_lower_limit_vn}}};
constexpr CommandRow read_trans1_volume_flow_upper_limit_vn = {.block = kBlock, .index = 20, .operation = kRead, .items = {
        {id::trans1_volume_flow_upper_limit_vn}}};
constexpr CommandRow write_trans1_volume_flow_upper_limit_vn = {.block = kBlock, .index = 20, .operation = kWrite, .items = {
        {id::trans1_volume_flow_upper_limit_vn}}};
// Mass flow occupies indexes 21 to 24: the value with its placeholder, then units, low limit and
// high limit. The last three are each readable and writable.
constexpr CommandRow read_trans1_mass_flow_vn = {.block = kBlock, .index = 21, .operation = kRead, .items = {
        {id::trans1_mass_flow_value_vn}, {id::DynDummyInt1}}};
constexpr CommandRow read_trans1_mass_flow_units_vn = {.block = kBlock, .index = 22, .operation = kRead, .items = {
        {id::trans1_mass_flow_units_vn}}};
constexpr CommandRow write_trans1_mass_flow_units_vn = {.block = kBlock, .index = 22, .operation = kWrite, .items = {
        {id::trans1_mass_flow_units_vn}}};
constexpr CommandRow read_trans1_mass_flow_lo_limit = {.block = kBlock, .index = 23, .operation = kRead, .items = {
        {id::trans1_mass_flow_lo_limit}}};
constexpr CommandRow write_trans1_mass_flow_lo_limit = {.block = kBlock, .index = 23, .operation = kWrite, .items = {
        {id::trans1_mass_flow_lo_limit}}};
constexpr CommandRow read_trans1_mass_flow_hi_limit = {.block = kBlock, .index = 24, .operation = kRead, .items = {
        {id::trans1_mass_flow_hi_limit}}};
constexpr CommandRow write_trans1_mass_flow_hi_limit = {.block = kBlock, .index = 24, .operation = kWrite, .items = {
        {id::trans1_mass_flow_hi_limit}}};
// Density runs from 95 to 98 and temperature from 99 to 102 in the same pattern: value with status
// placeholder, units, low limit, high limit. Only the value lacks a write row.
constexpr CommandRow read_MEASVARDENSITY = {.slot = kManufacturerSlot, .index = 95, .operation = kRead, .items = {
        {id::MEASVARDENSITY}, {id::DynDummyInt1}}};
constexpr CommandRow read_SYSUNITDENSITY = {.slot = kManufacturerSlot, .index = 96, .operation = kRead, .items = {
        {id::SYSUNITDENSITY}}};
constexpr CommandRow write_SYSUNITDENSITY = {.slot = kManufacturerSlot, .index = 96, .operation = kWrite, .items = {
        {id::SYSUNITDENSITY}}};
constexpr CommandRow read_TB_DENSITY_LO_LIM = {.slot = kManufacturerSlot, .index = 97, .operation = kRead, .items = {
        {id::TB_DENSITY_LO_LIM}}};
constexpr CommandRow write_TB_DENSITY_LO_LIM = {.slot = kManufacturerSlot, .index = 97, .operation = kWrite, .items = {
        {id::TB_DENSITY_LO_LIM}}};
constexpr CommandRow read_TB_DENSITY_HI_LIM = {.slot = kManufacturerSlot, .index = 98, .operation = kRead, .items = {
        {id::TB_DENSITY_HI_LIM}}};
constexpr CommandRow write_TB_DENSITY_HI_LIM = {.slot = kManufacturerSlot, .index = 98, .operation = kWrite, .items = {
        {id::TB_DENSITY_HI_LIM}}};
// Reads id::MEASVARTEMPERATURE with the placeholder after it, just as read_MEASVARDENSITY does at
// index 95.
constexpr CommandRow read_TB_TEMP = {.slot = kManufacturerSlot, .index = 99, .operation = kRead, .items = {
        {id::MEASVARTEMPERATURE}, {id::DynDummyInt1}}};
constexpr CommandRow read_SYSUNITTEMPERATURE = {.slot = kManufacturerSlot, .index = 100, .operation = kRead, .items = {
        {id::SYSUNITTEMPERATURE}}};
constexpr CommandRow write_SYSUNITTEMPERATURE = {.slot = kManufacturerSlot, .index = 100, .operation = kWrite, .items = {
        {id::SYSUNITTEMPERATURE}}};
constexpr CommandRow read_TB_TEMPERATURE_LO_LIM = {.slot = kManufacturerSlot, .index = 101, .operation = kRead, .items = {
        {id::TB_TEMPERATURE_LO_LIM}}};
constexpr CommandRow write_TB_TEMPERATURE_LO_LIM = {.slot = kManufacturerSlot, .index = 101, .operation = kWrite, .items = {
        {id::TB_TEMPERATURE_LO_LIM}}};
constexpr CommandRow read_TB_TEMPERATURE_HI_LIM = {.slot = kManufacturerSlot, .index = 102, .operation = kRead, .items = {
        {id::TB_TEMPERATURE_HI_LIM}}};
constexpr CommandRow write_TB_TEMPERATURE_HI_LIM = {.slot = kManufacturerSlot, .index = 102, .operation = kWrite, .items = {
        {id::TB_TEMPERATURE_HI_LIM}}};
// Vortex frequency value at index 33 with the status placeholder. It fills
// id::trans1_vortex_frequency_value.
constexpr CommandRow read_trans1_vortex_frequency = {.block = kBlock, .index = 33, .operation = kRead, .items = {
        {id::trans1_vortex_frequency_value}, {id::DynDummyInt1}}};

}  // namespace rows

// Lists every command row above exactly once. The list is expanded twice, so the command items and
// the entries in kEntries always come from the same names in the same order.
#define TRANSDUCER_BLOCK_COMMANDS(X) \
    X(read_trans1_blk) \
    X(read_trans1_st_rev) \
    X(read_trans1_tag_desc) \
    X(write_trans1_tag_desc) \
    X(read_trans1_strategy) \
    X(write_trans1_strategy) \
    X(read_trans1_alert_key) \
    X(write_trans1_alert_key) \
    X(read_trans1_target_mode) \
    X(write_trans1_target_mode) \
    X(read_trans1_mode) \
    X(read_trans1_alarm) \
    X(read_trans1_calibration_factor) \
    X(write_trans1_calibration_factor) \
    X(read_trans1_low_flow_cutoff) \
    X(write_trans1_low_flow_cutoff) \
    X(read_trans1_nominal_size_units) \
    X(write_trans1_nominal_size_units) \
    X(read_trans1_volume_flow) \
    X(read_trans1_volume_flow_units) \
    X(write_trans1_volume_flow_units) \
    X(read_trans1_volume_flow_lower_limit) \
    X(read_trans1_volume_flow_upper_limit) \
    X(read_trans1_vortex_frequency_lower_limit) \
    X(read_trans1_vortex_frequency_upper_limit) \
    X(read_trans1_vortex_frequency_units) \
    X(write_trans1_vortex_frequency_units) \
    X(read_trans1_calibration_factor_vn) \
    X(read_trans1_low_flow_cutoff_vn) \
    X(write_trans1_low_flow_cutoff_vn) \
    X(read_trans1_nominal_size) \
    X(write_trans1_nominal_size) \
    X(read_trans1_volume_flow_vn) \
    X(read_trans1_volume_flow_units_vn) \
    X(write_trans1_volume_flow_units_vn) \
    X(read_trans1_volume_flow_lower_limit_vn) \
    X(write_trans1_volume_flow_lower_limit_vn) \
    X(read_trans1_volume_flow_upper_limit_vn) \
    X(write_trans1_volume_flow_upper_limit_vn) \
    X(read_trans1_mass_flow_vn) \
    X(read_trans1_mass_flow_units_vn) \
    X(write_trans1_mass_flow_units_vn) \
    X(read_trans1_mass_flow_lo_limit) \
    X(write_trans1_mass_flow_lo_limit) \
    X(read_trans1_mass_flow_hi_limit) \
    X(write_trans1_mass_flow_hi_limit) \
    X(read_MEASVARDENSITY) \
    X(read_SYSUNITDENSITY) \
    X(write_SYSUNITDENSITY) \
    X(read_TB_DENSITY_LO_LIM) \
    X(write_TB_DENSITY_LO_LIM) \
    X(read_TB_DENSITY_HI_LIM) \
    X(write_TB_DENSITY_HI_LIM) \
    X(read_TB_TEMP) \
    X(read_SYSUNITTEMPERATURE) \
    X(write_SYSUNITTEMPERATURE) \
    X(read_TB_TEMPERATURE_LO_LIM) \
    X(write_TB_TEMPERATURE_LO_LIM) \
    X(read_TB_TEMPERATURE_HI_LIM) \
    X(write_TB_TEMPERATURE_HI_LIM) \
    X(read_trans1_vortex_frequency)

// Expands the list with DD_COMMAND_FROM_ROW, one expansion per row name.
TRANSDUCER_BLOCK_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
// The same list expanded with DD_COMMAND_ENTRY. As an array in an unnamed namespace, it has static
// storage duration and internal linkage.
constexpr CommandEntry kEntries[] = {TRANSDUCER_BLOCK_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

// The span views kEntries, which has static storage duration, so it stays valid for the whole
// program. Its size is the number of names in TRANSDUCER_BLOCK_COMMANDS.
const std::span<const CommandEntry> kTransducerBlockCommands = kEntries;
