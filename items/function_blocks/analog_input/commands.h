// The analog input block's 49 commands, all addressed within the block by
// its relative parameter index.  A record's read and write carry the same
// items in the record's order; a status byte travels as quality and limit.
#pragma once

#include "analog_input_block.h"
#include "items/rules/rows.h"

namespace analog_input {

template <const AnalogInputBlock& B, DDLong index, enumDDCommandOperationType operation, DDLong... variables>
constexpr CommandRow BlockCommand = {
    .block = B.Item(id::function_block_1),
    .index = index,
    .operation = operation,
    .items = {{B.Item(variables)}...},
};

// The output with its status byte.
template <const AnalogInputBlock& B, enumDDCommandOperationType operation>
constexpr CommandRow OutputCommand = {
    .block = B.Item(id::function_block_1),
    .index = 10,
    .operation = operation,
    .items = {{B.Item(id::func1_AI_out_value)},
              {B.Item(id::func1_AI_out_status_quality), kQualityMask},
              {B.Item(id::func1_AI_out_status_limit), kLimitMask}},
};

// The simulation record: the status byte first, then value and switch.
template <const AnalogInputBlock& B, enumDDCommandOperationType operation>
constexpr CommandRow SimulationCommand = {
    .block = B.Item(id::function_block_1),
    .index = 34,
    .operation = operation,
    .items = {{B.Item(id::func1_AI_simulate_status_quality), kQualityMask},
              {B.Item(id::func1_AI_simulate_status_limit), kLimitMask},
              {B.Item(id::func1_AI_simulate_value)},
              {B.Item(id::func1_AI_simulation_enabled)}},
};

template <const AnalogInputBlock& B, enumDDCommandOperationType operation>
constexpr CommandRow OutputScaleCommand =
    BlockCommand<B, 12, operation, id::func1_AI_out_upper_range_value, id::func1_AI_out_lower_range_value,
                 id::func1_AI_out_unit, id::func1_AI_out_decimal_point>;

// Reads only the output scale's unit and decimal point: a filler takes the
// places of both range values.
template <const AnalogInputBlock& B>
constexpr CommandRow OutputUnitRereadCommand =
    BlockCommand<B, 12, kRead, id::dummy_float_value, id::dummy_float_value, id::func1_AI_out_unit,
                 id::func1_AI_out_decimal_point>;

// The five members of one alarm record, read only.
template <const AnalogInputBlock& B, DDLong index, DDLong unacknowledged>
constexpr CommandRow AlarmRecordCommand = BlockCommand<B, index, kRead, unacknowledged, unacknowledged + 1,
                                                       unacknowledged + 2, unacknowledged + 3, unacknowledged + 4>;

template <const AnalogInputBlock& B>
constexpr CommandRow HeaderCommand =
    BlockCommand<B, 0, kRead, id::func1_AI_blk_reserve, id::func1_AI_blk_object, id::func1_AI_blk_parent_class,
                 id::func1_AI_blk_class, id::func1_AI_blk_dd_reference, id::func1_AI_blk_dd_rev,
                 id::func1_AI_blk_profile, id::func1_AI_blk_profile_rev, id::func1_AI_blk_execution_time,
                 id::func1_AI_blk_num_parameters, id::func1_AI_blk_index_view_1, id::func1_AI_blk_num_view_lists>;

template <const AnalogInputBlock& B>
constexpr CommandRow ModeCommand =
    BlockCommand<B, 6, kRead, id::func1_AI_actual_mode, id::func1_AI_permitted_mode, id::func1_AI_normal_mode>;

template <const AnalogInputBlock& B>
constexpr CommandRow AlarmSummaryCommand =
    BlockCommand<B, 7, kRead, id::func1_AI_current_state_alarm_sum, id::func1_AI_unacknowledged_state_alarm_sum,
                 id::func1_AI_unreported_state_alarm_sum, id::func1_AI_disabled_state_alarm_sum>;

template <const AnalogInputBlock& B, enumDDCommandOperationType operation>
constexpr CommandRow BatchCommand = BlockCommand<B, 8, operation, id::func1_AI_batch_id, id::func1_AI_batch_unit,
                                                 id::func1_AI_batch_operation, id::func1_AI_batch_phase>;

// The process-variable scale: upper before lower.
template <const AnalogInputBlock& B, enumDDCommandOperationType operation>
constexpr CommandRow InputScaleCommand =
    BlockCommand<B, 11, operation, id::func1_AI_pv_upper_range_value, id::func1_AI_pv_lower_range_value>;

}  // namespace analog_input
