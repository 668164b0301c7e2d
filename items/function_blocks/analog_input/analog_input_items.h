// One analog input block from the template: DD_ANALOG_INPUT_BLOCK(block, N,
// statusLimitReset) defines the callbacks, validity functions and method
// bodies of every item of block N but its output unit (which the output unit
// table defines), and DD_ANALOG_INPUT_COMMANDS(block, N, X) lists its
// commands in ascending ID for the block's command table.  `block` is the
// block's AnalogInputBlock, N its number as a token (1-4) and
// statusLimitReset the name of its status-limit reset method, the one name
// that does not follow the block's number in block 4.
#pragma once

#include "block_class.h"
#include "commands.h"
#include "items/function_blocks/common/alarm_records.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_patterns.h"
#include "menus.h"

// The commands of block N in ascending ID, as X(name, row).
#define DD_ANALOG_INPUT_COMMANDS(B, N, X)                                                                    \
    X(read_func##N##_AI_pv_ftime, (analog_input::BlockCommand<B, 16, kRead, id::func1_AI_pv_ftime>))          \
    X(write_func##N##_AI_pv_ftime, (analog_input::BlockCommand<B, 16, kWrite, id::func1_AI_pv_ftime>))        \
    X(read_func##N##_AI_channel, (analog_input::BlockCommand<B, 14, kRead, id::func1_AI_channel>))            \
    X(write_func##N##_AI_channel, (analog_input::BlockCommand<B, 14, kWrite, id::func1_AI_channel>))          \
    X(read_func##N##_AI_blk, analog_input::HeaderCommand<B>)                                                  \
    X(read_func##N##_AI_st_rev, (analog_input::BlockCommand<B, 1, kRead, id::func1_AI_st_rev>))               \
    X(read_func##N##_AI_tag_desc, (analog_input::BlockCommand<B, 2, kRead, id::func1_AI_tag_desc>))           \
    X(write_func##N##_AI_tag_desc, (analog_input::BlockCommand<B, 2, kWrite, id::func1_AI_tag_desc>))         \
    X(read_func##N##_AI_strategy, (analog_input::BlockCommand<B, 3, kRead, id::func1_AI_strategy>))           \
    X(write_func##N##_AI_strategy, (analog_input::BlockCommand<B, 3, kWrite, id::func1_AI_strategy>))         \
    X(read_func##N##_AI_alert_key, (analog_input::BlockCommand<B, 4, kRead, id::func1_AI_alert_key>))         \
    X(write_func##N##_AI_alert_key, (analog_input::BlockCommand<B, 4, kWrite, id::func1_AI_alert_key>))       \
    X(read_func##N##_AI_target_mode, (analog_input::BlockCommand<B, 5, kRead, id::func1_AI_target_mode>))     \
    X(write_func##N##_AI_target_mode, (analog_input::BlockCommand<B, 5, kWrite, id::func1_AI_target_mode>))   \
    X(read_func##N##_AI_mode, analog_input::ModeCommand<B>)                                                   \
    X(read_func##N##_AI_alarm, analog_input::AlarmSummaryCommand<B>)                                          \
    X(read_func##N##_AI_batch_information, (analog_input::BatchCommand<B, kRead>))                            \
    X(write_func##N##_AI_batch_information, (analog_input::BatchCommand<B, kWrite>))                          \
    X(read_func##N##_AI_out, (analog_input::OutputCommand<B, kRead>))                                         \
    X(write_func##N##_AI_out, (analog_input::OutputCommand<B, kWrite>))                                       \
    X(read_func##N##_AI_pv, (analog_input::InputScaleCommand<B, kRead>))                                      \
    X(write_func##N##_AI_pv, (analog_input::InputScaleCommand<B, kWrite>))                                    \
    X(read_func##N##_AI_out_scale, (analog_input::OutputScaleCommand<B, kRead>))                              \
    X(write_func##N##_AI_out_scale, (analog_input::OutputScaleCommand<B, kWrite>))                            \
    X(read_func##N##_AI_lin_type, (analog_input::BlockCommand<B, 13, kRead, id::func1_AI_lin_type>))          \
    X(write_func##N##_AI_lin_type, (analog_input::BlockCommand<B, 13, kWrite, id::func1_AI_lin_type>))        \
    X(read_func##N##_AI_FSafeType, (analog_input::BlockCommand<B, 17, kRead, id::func1_AI_FSafeType>))        \
    X(write_func##N##_AI_FSafeType, (analog_input::BlockCommand<B, 17, kWrite, id::func1_AI_FSafeType>))      \
    X(read_func##N##_AI_FSafeValue, (analog_input::BlockCommand<B, 18, kRead, id::func1_AI_FSafeValue>))      \
    X(write_func##N##_AI_FSafeValue, (analog_input::BlockCommand<B, 18, kWrite, id::func1_AI_FSafeValue>))    \
    X(read_func##N##_AI_alarm_hys, (analog_input::BlockCommand<B, 19, kRead, id::func1_AI_alarm_hys>))        \
    X(write_func##N##_AI_alarm_hys, (analog_input::BlockCommand<B, 19, kWrite, id::func1_AI_alarm_hys>))      \
    X(read_func##N##_AI_hi_hi_lim, (analog_input::BlockCommand<B, 21, kRead, id::func1_AI_hi_hi_lim>))        \
    X(write_func##N##_AI_hi_hi_lim, (analog_input::BlockCommand<B, 21, kWrite, id::func1_AI_hi_hi_lim>))      \
    X(read_func##N##_AI_hi_lim, (analog_input::BlockCommand<B, 23, kRead, id::func1_AI_hi_lim>))              \
    X(write_func##N##_AI_hi_lim, (analog_input::BlockCommand<B, 23, kWrite, id::func1_AI_hi_lim>))            \
    X(read_func##N##_AI_lo_lim, (analog_input::BlockCommand<B, 25, kRead, id::func1_AI_lo_lim>))              \
    X(write_func##N##_AI_lo_lim, (analog_input::BlockCommand<B, 25, kWrite, id::func1_AI_lo_lim>))            \
    X(read_func##N##_AI_lo_lo_lim, (analog_input::BlockCommand<B, 27, kRead, id::func1_AI_lo_lo_lim>))        \
    X(write_func##N##_AI_lo_lo_lim, (analog_input::BlockCommand<B, 27, kWrite, id::func1_AI_lo_lo_lim>))      \
    X(read_func##N##_AI_hi_hi_alm,                                                                            \
      (analog_input::AlarmRecordCommand<B, 30, id::func1_AI_hi_hi_alm_unacknowledged>))                       \
    X(read_func##N##_AI_hi_alm, (analog_input::AlarmRecordCommand<B, 31, id::func1_AI_hi_alm_unacknowledged>)) \
    X(read_func##N##_AI_lo_alm, (analog_input::AlarmRecordCommand<B, 32, id::func1_AI_lo_alm_unacknowledged>)) \
    X(read_func##N##_AI_lo_lo_alm,                                                                            \
      (analog_input::AlarmRecordCommand<B, 33, id::func1_AI_lo_lo_alm_unacknowledged>))                       \
    X(read_func##N##_AI_simulate, (analog_input::SimulationCommand<B, kRead>))                                \
    X(write_func##N##_AI_simulate, (analog_input::SimulationCommand<B, kWrite>))                              \
    X(read_func##N##_AI_out_unit_text, (analog_input::BlockCommand<B, 35, kRead, id::func1_AI_out_unit_text>)) \
    X(write_func##N##_AI_out_unit_text,                                                                       \
      (analog_input::BlockCommand<B, 35, kWrite, id::func1_AI_out_unit_text>))                                \
    X(read_func##N##_AI_out_scale_2, analog_input::OutputUnitRereadCommand<B>)

// Three collections and the block's menus, each an analog_input or function_block template given
// B. Every id argument names block 1's item, as in the alarm record pages, and B supplies the
// block. N is pasted at different places in the names (Val_func1_out_display,
// BarVal_out_display_func1), so each name is written out. The bool argument is false for the
// Tab_s_ tables and true for the Tab_m_ and Tab_ro_ ones, so same-kind Tab_m_ and Tab_ro_ tables
// are one instantiation. Both alarm windows share AlarmWindow<B>, and the editable tab and its
// offline twin share EditableTab<B>.
#define DD_ANALOG_INPUT_COLLECTIONS_AND_MENUS(B, N)                                                            \
    DD_COLLECTION_AS(func##N, analog_input::Overview<B>)                                                     \
    DD_COLLECTION_AS(func##N##_short, analog_input::ShortOverview<B>)                                        \
    DD_COLLECTION_AS(func##N##_blank, analog_input::BlankOverview<B>)                                        \
    DD_MENU_AS(Val_func##N##_out_display, analog_input::OutputDisplay<B>)                                    \
    DD_MENU_AS(BarVal_out_display_func##N, analog_input::OutputBarDisplay<B>)                                \
    DD_MENU_AS(Page_diagnosis_func##N, analog_input::DiagnosisPage<B>)                                       \
    DD_MENU_AS(OnlineWindow_S_alarm_func##N, analog_input::AlarmWindow<B>)                                   \
    DD_MENU_AS(OnlineWindow_M_alarm_func##N, analog_input::AlarmWindow<B>)                                   \
    DD_MENU_AS(Page_alarm_overview_func##N, analog_input::AlarmOverviewPage<B>)                              \
    DD_MENU_AS(Page_alarm_hi_hi_alm_func##N,                                                                 \
               (function_block::AlarmRecordPage<B, function_block::kUpperAlarmLimit,                         \
                                                id::func1_AI_hi_hi_alm_unacknowledged,                       \
                                                id::func1_AI_hi_hi_lim>))                                    \
    DD_MENU_AS(Page_alarm_hi_alm_func##N,                                                                    \
               (function_block::AlarmRecordPage<B, function_block::kUpperWarningLimit,                       \
                                                id::func1_AI_hi_alm_unacknowledged,                          \
                                                id::func1_AI_hi_lim>))                                       \
    DD_MENU_AS(Page_alarm_lo_alm_func##N,                                                                    \
               (function_block::AlarmRecordPage<B, function_block::kLowerWarningLimit,                       \
                                                id::func1_AI_lo_alm_unacknowledged,                          \
                                                id::func1_AI_lo_lim>))                                       \
    DD_MENU_AS(Page_alarm_lo_lo_alm_func##N,                                                                 \
               (function_block::AlarmRecordPage<B, function_block::kLowerAlarmLimit,                         \
                                                id::func1_AI_lo_lo_alm_unacknowledged,                       \
                                                id::func1_AI_lo_lo_lim>))                                    \
    DD_MENU_AS(Page_alarm_sum_func##N, analog_input::AlarmSumPage<B>)                                        \
    DD_MENU_AS(Page_display_func##N, analog_input::DisplayPage<B>)                                           \
    DD_MENU_AS(Group_display_func##N, analog_input::DisplayGroup<B>)                                         \
    DD_MENU_AS(Group_display_func##N##_out, analog_input::OutputDisplayGroup<B>)                             \
    DD_MENU_AS(Group_display_func##N##_in, analog_input::InputDisplayGroup<B>)                               \
    DD_MENU_AS(OnlineDialog_simulation_func##N, analog_input::SimulationDialog<B>)                           \
    DD_MENU_AS(Page_simulation_input_func##N, analog_input::SimulationInputPage<B>)                          \
    DD_MENU_AS(Group_simulate_input_func##N, analog_input::SimulationInputGroup<B>)                          \
    DD_MENU_AS(Page_simulation_output_func##N, analog_input::SimulationOutputPage<B>)                        \
    DD_MENU_AS(Group_simulate_output_func##N, analog_input::SimulationOutputGroup<B>)                        \
    DD_MENU_AS(Tab_m_func##N, analog_input::MainTable<B>)                                                    \
    DD_MENU_AS(Tab_s_func##N##_batch, (analog_input::BatchTable<B, false>))                                  \
    DD_MENU_AS(Tab_s_func##N##_pv_range, (analog_input::InputScaleTable<B, false>))                          \
    DD_MENU_AS(Tab_s_func##N##_outscale, (analog_input::OutputScaleTable<B, false>))                         \
    DD_MENU_AS(Tab_s_func##N##_FSafe, (analog_input::FailSafeTable<B, false>))                               \
    DD_MENU_AS(Tab_m_func##N##_pv_range, (analog_input::InputScaleTable<B, true>))                           \
    DD_MENU_AS(Tab_m_func##N##_outscale, (analog_input::OutputScaleTable<B, true>))                          \
    DD_MENU_AS(Tab_m_func##N##_FSafe, (analog_input::FailSafeTable<B, true>))                                \
    DD_MENU_AS(Tab_s_func##N##_limits, (analog_input::LimitsTable<B, false>))                                \
    DD_MENU_AS(Tab_m_func##N##_limits, (analog_input::LimitsTable<B, true>))                                 \
    DD_MENU_AS(Tab_s_func##N##_interface, (analog_input::InterfaceTable<B, false>))                          \
    DD_MENU_AS(Tab_s_func##N, analog_input::EditableTab<B>)                                                  \
    DD_MENU_AS(Tab_s_func##N##_offline, analog_input::EditableTab<B>)                                        \
    DD_MENU_AS(Tab_ro_func##N, (analog_input::ReadOnlyTab<B, false>))                                        \
    DD_MENU_AS(Tab_ro_func##N##_offline, (analog_input::ReadOnlyTab<B, true>))                               \
    DD_MENU_AS(Tab_ro_func##N##_batch, (analog_input::BatchTable<B, true>))                                  \
    DD_MENU_AS(Tab_ro_func##N##_pv_range, (analog_input::InputScaleTable<B, true>))                          \
    DD_MENU_AS(Tab_ro_func##N##_outscale, (analog_input::OutputScaleTable<B, true>))                         \
    DD_MENU_AS(Tab_ro_func##N##_limits, (analog_input::LimitsTable<B, true>))                                \
    DD_MENU_AS(Tab_ro_func##N##_FSafe, (analog_input::FailSafeTable<B, true>))                               \
    DD_MENU_AS(Tab_ro_func##N##_interface, (analog_input::InterfaceTable<B, true>))

// The block item and its parameter variables. Rows without B, such as the header, revision, tag,
// strategy, alert-key, mode, batch and range-value rows, are the same for every block. Rows given
// B, such as the limits, channel, output value and fail-safe value, are instantiated per block.
// The ids map through Item: in block 3, item 400 becomes 400 + 165 × 2 = 730 and auxiliary item
// 121 becomes 121 + 5 × 2 = 131, while block 4 ends at 558 + 495 = 1053. The four alarm records
// add five variables each, 20 in all.
#define DD_ANALOG_INPUT_PARAMETERS(B, N)                                                                       \
    DD_BLOCK_AS(function_block_##N, analog_input::Block<B>)                                                  \
    DD_VARIABLE_AS(func##N##_AI_blk_reserve, function_block::BlockReserve)                                   \
    DD_VARIABLE_AS(func##N##_AI_blk_object, function_block::BlockObject)                                     \
    DD_VARIABLE_AS(func##N##_AI_blk_parent_class, analog_input::BlockParentClass)                            \
    DD_VARIABLE_AS(func##N##_AI_blk_class, analog_input::BlockClass)                                         \
    DD_VARIABLE_AS(func##N##_AI_blk_dd_reference, function_block::BlockDdReference)                          \
    DD_VARIABLE_AS(func##N##_AI_blk_dd_rev, function_block::BlockDdRevision)                                 \
    DD_VARIABLE_AS(func##N##_AI_blk_profile, function_block::BlockProfile)                                   \
    DD_VARIABLE_AS(func##N##_AI_blk_profile_rev, function_block::BlockProfileRevision)                       \
    DD_VARIABLE_AS(func##N##_AI_blk_execution_time, function_block::BlockExecutionTime)                      \
    DD_VARIABLE_AS(func##N##_AI_blk_num_parameters, function_block::BlockNumParameters)                      \
    DD_VARIABLE_AS(func##N##_AI_blk_index_view_1, function_block::BlockIndexView1)                           \
    DD_VARIABLE_AS(func##N##_AI_blk_num_view_lists, function_block::BlockNumViewLists)                       \
    DD_VARIABLE_AS(func##N##_AI_st_rev, kStaticRevisionRow)                                        \
    DD_VARIABLE_AS(func##N##_AI_tag_desc, kTagDescriptionRow)                                      \
    DD_VARIABLE_AS(func##N##_AI_strategy, kStrategyRow)                                            \
    DD_VARIABLE_AS(func##N##_AI_alert_key, kAlertKeyRow)                                           \
    DD_VARIABLE_AS(func##N##_AI_hi_hi_lim, (analog_input::AlarmLimit<B, function_block::kUpperAlarmLimit>))  \
    DD_VARIABLE_AS(func##N##_AI_hi_lim, (analog_input::AlarmLimit<B, function_block::kUpperWarningLimit>))   \
    DD_VARIABLE_AS(func##N##_AI_lo_lim, (analog_input::AlarmLimit<B, function_block::kLowerWarningLimit>))   \
    DD_VARIABLE_AS(func##N##_AI_lo_lo_lim, (analog_input::AlarmLimit<B, function_block::kLowerAlarmLimit>))  \
    DD_VARIABLE_AS(func##N##_AI_pv_ftime, analog_input::FilterTime)                                          \
    DD_VARIABLE_AS(func##N##_AI_actual_mode, function_block::ActualMode)                                     \
    DD_VARIABLE_AS(func##N##_AI_permitted_mode, function_block::PermittedMode)                               \
    DD_VARIABLE_AS(func##N##_AI_normal_mode, function_block::NormalMode)                                     \
    DD_VARIABLE_AS(func##N##_AI_current_state_alarm_sum, function_block::CurrentStateAlarmSum)               \
    DD_VARIABLE_AS(func##N##_AI_unacknowledged_state_alarm_sum, function_block::UnacknowledgedStateAlarmSum) \
    DD_VARIABLE_AS(func##N##_AI_unreported_state_alarm_sum, function_block::UnreportedStateAlarmSum)         \
    DD_VARIABLE_AS(func##N##_AI_disabled_state_alarm_sum, function_block::DisabledStateAlarmSum)             \
    DD_VARIABLE_AS(func##N##_AI_batch_id, function_block::BatchId)                                           \
    DD_VARIABLE_AS(func##N##_AI_batch_unit, function_block::BatchUnit)                                       \
    DD_VARIABLE_AS(func##N##_AI_batch_operation, function_block::BatchOperation)                             \
    DD_VARIABLE_AS(func##N##_AI_batch_phase, function_block::BatchPhase)                                     \
    DD_VARIABLE_AS(func##N##_AI_out_status_limit, analog_input::OutputStatusLimit<B>)                        \
    DD_VARIABLE_AS(func##N##_AI_pv_lower_range_value, analog_input::InputLowerRangeValue)                    \
    DD_VARIABLE_AS(func##N##_AI_out_upper_range_value, analog_input::OutputUpperRangeValue)                  \
    DD_VARIABLE_AS(func##N##_AI_out_lower_range_value, analog_input::OutputLowerRangeValue)                  \
    DD_UNIT_AS(AI_##N##_OUT_SCALE_UNIT, analog_input::OutputScaleUnit<B>)                                    \
    DD_VARIABLE_AS(func##N##_AI_lin_type, analog_input::LinearizationType)                                   \
    DD_VARIABLE_AS(func##N##_AI_FSafeType, analog_input::FailSafeType)                                       \
    DD_VARIABLE_AS(func##N##_AI_FSafeValue, analog_input::FailSafeValue<B>)                                  \
    DD_ANALOG_INPUT_ALARM_RECORD(N, hi_hi, function_block::kUpperAlarmRecord)                                \
    DD_ANALOG_INPUT_ALARM_RECORD(N, hi, function_block::kUpperWarningRecord)                                 \
    DD_ANALOG_INPUT_ALARM_RECORD(N, lo, function_block::kLowerWarningRecord)                                 \
    DD_ANALOG_INPUT_ALARM_RECORD(N, lo_lo, function_block::kLowerAlarmRecord)                                \
    DD_VARIABLE_AS(func##N##_AI_simulate_status_limit, analog_input::SimulateStatusLimit<B>)                 \
    DD_VARIABLE_AS(func##N##_AI_out_unit_text, analog_input::OutputUnitText)                                 \
    DD_VARIABLE_AS(func##N##_AI_out_decimal_point, analog_input::OutputDecimalPoint)                         \
    DD_VARIABLE_AS(func##N##_AI_channel, analog_input::Channel<B>)                                           \
    DD_VARIABLE_AS(func##N##_AI_pv_upper_range_value, analog_input::InputUpperRangeValue)                    \
    DD_VARIABLE_AS(func##N##_AI_out_value, analog_input::OutputValue<B>)                                     \
    DD_VARIABLE_AS(func##N##_AI_alarm_hys, analog_input::AlarmHysteresis<B>)

// Five variables per alarm record, with limit pasted between AI_ and _alm: N = 2 and limit = hi_hi
// give func2_AI_hi_hi_alm_unacknowledged through func2_AI_hi_hi_alm_value. texts parameterises
// four of them, and the time stamp row is the same for every record. This macro is defined after
// its use in DD_ANALOG_INPUT_PARAMETERS. A macro body is expanded only where the outer macro is
// invoked, so it only has to exist before a block file invokes DD_ANALOG_INPUT_BLOCK.
#define DD_ANALOG_INPUT_ALARM_RECORD(N, limit, texts)                                                          \
    DD_VARIABLE_AS(func##N##_AI_##limit##_alm_unacknowledged, function_block::AlarmUnacknowledged<texts>)    \
    DD_VARIABLE_AS(func##N##_AI_##limit##_alm_state, function_block::AlarmState<texts>)                      \
    DD_VARIABLE_AS(func##N##_AI_##limit##_alm_time_stamp, function_block::AlarmTimeStamp)                    \
    DD_VARIABLE_AS(func##N##_AI_##limit##_alm_subcode, function_block::AlarmSubcode<texts>)                  \
    DD_VARIABLE_AS(func##N##_AI_##limit##_alm_value, function_block::AlarmValue<texts>)

// Defines CDDAttributeCalculation::MethodBody_name out of line. It forwards its five arguments to
// Body, appends B and returns Body's result unchanged, so one body function serves all four
// blocks. As an out-of-line member definition it may appear in one translation unit only. The
// pasted names stay distinct because each block file expands it with its own N or reset name, e.g.
// MethodBody_func2_AI_out_value_RereadUnits.
#define DD_ANALOG_INPUT_METHOD_BODY(name, Body, B)                                                             \
    int CDDAttributeCalculation::MethodBody_##name(int context, CDDMethod* method, int parameter,            \
                                                   bool abortFlag, IDDCalculationHost* host) {                \
        return Body(*this, context, method, parameter, abortFlag, host, B);                                  \
    }

// Three method declarations, each followed by the body that runs it: the hysteresis check, the
// status-limit reset and the output-unit reread. statusLimitReset is never pasted with N and names
// both the method and its body. Block 4's argument therefore yields
// MethodBody_method_set_status_limit_1, and block 1's yields
// MethodBody_method_set_status_limit_func1. Because one argument supplies both names, a declared
// method and its body cannot drift apart.
#define DD_ANALOG_INPUT_METHODS(B, N, statusLimitReset)                                                        \
    DD_METHOD_AS(method_check_func##N##_AI_alarm_hys, analog_input::HysteresisCheckMethod)                   \
    DD_ANALOG_INPUT_METHOD_BODY(method_check_func##N##_AI_alarm_hys, AlarmHysteresisCheck, B)                \
    DD_METHOD_AS(statusLimitReset, function_block::StatusLimitResetMethod)                                   \
    DD_ANALOG_INPUT_METHOD_BODY(statusLimitReset, StatusLimitReset, B)                                       \
    DD_METHOD_AS(func##N##_AI_out_value_RereadUnits, analog_input::RereadUnitsMethod)                        \
    DD_ANALOG_INPUT_METHOD_BODY(func##N##_AI_out_value_RereadUnits, RereadOutputUnit, B)

// Expands the whole block: collections and menus, parameters, methods, and the commands with
// DD_COMMAND_AS. Each block file expands the command list a second time with DD_COMMAND_ENTRY_AS
// to build its command table. A command added to DD_ANALOG_INPUT_COMMANDS at its ascending-ID
// place therefore appears in both the definitions and the table. B must be usable as a template
// argument, since every template takes it as one. N must be a plain token such as 2, because it is
// pasted into names.
#define DD_ANALOG_INPUT_BLOCK(B, N, statusLimitReset)        \
    DD_ANALOG_INPUT_COLLECTIONS_AND_MENUS(B, N)              \
    DD_ANALOG_INPUT_PARAMETERS(B, N)                         \
    DD_ANALOG_INPUT_METHODS(B, N, statusLimitReset)          \
    DD_ANALOG_INPUT_COMMANDS(B, N, DD_COMMAND_AS)
