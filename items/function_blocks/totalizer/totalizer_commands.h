// The template's commands: each addresses its block by a relative index and
// carries the same data items whether it reads or writes them.
#pragma once

#include "totalizer_block.h"

namespace totalizer {

// The block's own item: function_block_5 shifted by the offset. Every command below addresses it
// and gives the parameter by a relative index. For totalizer 2, with offset 144, this is
// function_block_5 + 144.
template <const TotalizerBlock& block>
inline constexpr DDLong kBlockItem = block.Item(id::function_block_5);

// One parameter of the block alone, named by the item of totalizer 1.
template <const TotalizerBlock& block, enumDDCommandOperationType operation, DDLong index, DDLong variable>
inline constexpr CommandRow Parameter = {
    .block = kBlockItem<block>, .index = index, .operation = operation, .items = {{block.Item(variable)}}};

// The target mode lies outside the block's item range.
template <const TotalizerBlock& block, enumDDCommandOperationType operation>
inline constexpr CommandRow TargetMode = {
    .block = kBlockItem<block>, .index = 5, .operation = operation, .items = {{block.targetMode}}};

// Index 0 carries the block header as twelve items in this order, from the reserve to the number
// of view lists, each shifted to this block.
template <const TotalizerBlock& block, enumDDCommandOperationType operation>
inline constexpr CommandRow BlockHeader = {
    .block = kBlockItem<block>,
    .index = 0,
    .operation = operation,
    .items = {{block.Item(id::func5_TOT_blk_reserve)}, {block.Item(id::func5_TOT_blk_object)},
              {block.Item(id::func5_TOT_blk_parent_class)}, {block.Item(id::func5_TOT_blk_class)},
              {block.Item(id::func5_TOT_blk_dd_reference)}, {block.Item(id::func5_TOT_blk_dd_rev)},
              {block.Item(id::func5_TOT_blk_profile)}, {block.Item(id::func5_TOT_blk_profile_rev)},
              {block.Item(id::func5_TOT_blk_execution_time)}, {block.Item(id::func5_TOT_blk_num_parameters)},
              {block.Item(id::func5_TOT_blk_index_view_1)}, {block.Item(id::func5_TOT_blk_num_view_lists)}},
};

// Index 6 carries the actual, permitted and normal modes, all inside the block's range and so
// shifted. The target mode has its own command at index 5.
template <const TotalizerBlock& block, enumDDCommandOperationType operation>
inline constexpr CommandRow Modes = {
    .block = kBlockItem<block>,
    .index = 6,
    .operation = operation,
    .items = {{block.Item(id::func5_TOT_actual_mode)}, {block.Item(id::func5_TOT_permitted_mode)},
              {block.Item(id::func5_TOT_normal_mode)}},
};

// Index 7 carries the four alarm sums in this order: current, unacknowledged, unreported and
// disabled.
template <const TotalizerBlock& block, enumDDCommandOperationType operation>
inline constexpr CommandRow AlarmSums = {
    .block = kBlockItem<block>,
    .index = 7,
    .operation = operation,
    .items = {{block.Item(id::func5_TOT_current_state_alarm_sum)},
              {block.Item(id::func5_TOT_unacknowledged_state_alarm_sum)},
              {block.Item(id::func5_TOT_unreported_state_alarm_sum)},
              {block.Item(id::func5_TOT_disabled_state_alarm_sum)}},
};

// Index 8 carries the batch ID, unit, operation and phase. For totalizer 2 each of them is its
// totalizer 1 ID plus 144; for example, the batch ID is func5_TOT_batch_id + 144.
template <const TotalizerBlock& block, enumDDCommandOperationType operation>
inline constexpr CommandRow BatchInformation = {
    .block = kBlockItem<block>,
    .index = 8,
    .operation = operation,
    .items = {{block.Item(id::func5_TOT_batch_id)}, {block.Item(id::func5_TOT_batch_unit)},
              {block.Item(id::func5_TOT_batch_operation)}, {block.Item(id::func5_TOT_batch_phase)}},
};

// The total with its status byte split into quality and limit.
template <const TotalizerBlock& block, enumDDCommandOperationType operation>
inline constexpr CommandRow Total = {
    .block = kBlockItem<block>,
    .index = 10,
    .operation = operation,
    .items = {{block.Item(id::func5_TOT_total_value)},
              {block.totalQuality, kQualityMask},
              {block.Item(id::func5_TOT_total_status_limit), kLimitMask}},
};

// An alarm record's five members, which follow each other from the first.
template <const TotalizerBlock& block, enumDDCommandOperationType operation, DDLong index, DDLong unacknowledged>
inline constexpr CommandRow AlarmRecord = {
    .block = kBlockItem<block>,
    .index = index,
    .operation = operation,
    .items = {{block.Item(unacknowledged)}, {block.Item(unacknowledged + 1)}, {block.Item(unacknowledged + 2)},
              {block.Item(unacknowledged + 3)}, {block.Item(unacknowledged + 4)}},
};

}  // namespace totalizer
