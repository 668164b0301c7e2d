// The template's menus: pages, windows, groups, dialogs and tabs, none of
// them with a condition; every one is always valid.
#pragma once

#include "totalizer_block.h"
#include "totalizer_parameters.h"

namespace totalizer {

// These labels are shared by both blocks and carry no block number. Each string gives the English
// text, then its translations after the language markers.
inline constexpr const char* kTotalizerResetLabel = "Totalizer reset"
                                                    "  |de|Zähler rücksetzen"
                                                    "  |fr|Remise à zéro compteur"
                                                    "  |it|Reset contatore"
                                                    "  |es|Reset totalizador";
// The label of ValueDisplay. Unlike TotalValueDisplay, which uses the block name, it does not tell
// the two blocks apart.
inline constexpr const char* kTotalizerValueLabel = "Totalizer Value"
                                                    "  |de|Zählwerkausgang"
                                                    "  |fr|Sortie compteur"
                                                    "  |it|Uscita contatore"
                                                    "  |es|Salida totalizador";
// One label for the totalizer simulation dialog and the totalizer simulation page, so both carry
// the same title.
inline constexpr const char* kSimulationTotalizerLabel = "Simulation (Totalizer)"
                                                         "  |de|Simulation (Zählwerk)"
                                                         "  |fr|Simulation (Compteur)"
                                                         "  |it|Simulazione (contatore)"
                                                         "  |es|Simulación (Totalizador)";

// An entry's second field; true marks that entry read only. The tabs pass their own readOnly flag
// in this place, so the same entry can stay editable on the writable tabs.
constexpr bool kReadOnly = true;

// ---------------------------------------------------------------- value, diagnosis and alarms

template <const TotalizerBlock& block>
inline constexpr MenuRow TotalValueDisplay = {
    .access = DD_ACCESS_OFFLINE, .label = block.name, .entries = {{block.Item(id::func5_TOT_total_value)}}};

// The block header as the diagnosis page shows it: without the reserve, execution time, parameter
// count and view fields, and with the static revision and the actual mode added. Every item is
// shifted by the block.
template <const TotalizerBlock& block>
inline constexpr MenuRow DiagnosisPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = block.name,
    .entries = {{block.Item(id::func5_TOT_blk_object)}, {block.Item(id::func5_TOT_blk_parent_class)},
                {block.Item(id::func5_TOT_blk_class)}, {block.Item(id::func5_TOT_blk_dd_reference)},
                {block.Item(id::func5_TOT_blk_dd_rev)}, {block.Item(id::func5_TOT_blk_profile)},
                {block.Item(id::func5_TOT_blk_profile_rev)}, {block.Item(id::func5_TOT_st_rev)},
                {block.Item(id::func5_TOT_actual_mode)}},
};

// The two alarm windows differ only in their access.
template <const TotalizerBlock& block, enumDDAccessType access>
inline constexpr MenuRow AlarmWindow = {
    .access = access,
    .label = block.name,
    .entries = {{block.Item(id::Page_alarm_overview_func5)}, {block.Item(id::Page_alarm_sum_func5)},
                {block.Item(id::Page_alarm_hi_hi_alm_func5)}, {block.Item(id::Page_alarm_hi_alm_func5)},
                {block.Item(id::Page_alarm_lo_alm_func5)}, {block.Item(id::Page_alarm_lo_lo_alm_func5)}},
};
// The short window takes the block's own access: ONLINE for totalizer 1 and OFFLINE for totalizer
// 2. Only totalizer 1's short window therefore differs from AlarmWindowOffline.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& ShortAlarmWindow = AlarmWindow<block, block.alarmWindowAccess>;
// For totalizer 2 this names the same instantiation as ShortAlarmWindow, AlarmWindow<kTotalizer2,
// DD_ACCESS_OFFLINE>, because both template arguments match.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& AlarmWindowOffline = AlarmWindow<block, DD_ACCESS_OFFLINE>;

// The limits, read only, then the alarm states and values as the blank
// members name them.
template <const TotalizerBlock& block>
inline constexpr MenuRow AlarmOverviewPage = {
    .access = block.alarmWindowAccess,
    .label = function_block::kOverviewLabel,
    .entries = {{block.Item(id::func5_TOT_hi_hi_lim), kReadOnly},
                {block.Item(id::func5_TOT_hi_lim), kReadOnly},
                {block.Item(id::func5_TOT_lo_lim), kReadOnly},
                {block.Item(id::func5_TOT_lo_lo_lim), kReadOnly},
                {.item = block.Item(id::func5_blank), .member = "hi_hi_alm_state"},
                {.item = block.Item(id::func5_blank), .member = "hi_alm_state"},
                {.item = block.Item(id::func5_blank), .member = "lo_alm_state"},
                {.item = block.Item(id::func5_blank), .member = "lo_lo_alm_state"},
                {.item = block.Item(id::func5_blank), .member = "hi_hi_alm_value"},
                {.item = block.Item(id::func5_blank), .member = "hi_alm_value"},
                {.item = block.Item(id::func5_blank), .member = "lo_alm_value"},
                {.item = block.Item(id::func5_blank), .member = "lo_lo_alm_value"}},
};

// The pages of the four alarm records.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& UpperAlarmPage = function_block::AlarmRecordPage<
    block, function_block::kUpperAlarmLimit, id::func5_TOT_hi_hi_alm_unacknowledged, id::func5_TOT_hi_hi_lim>;
// Each alarm record page is given a limit text and two totalizer 1 IDs: the record's
// unacknowledged member and its limit. Here they are the hi alarm and hi_lim.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& UpperWarningPage = function_block::AlarmRecordPage<
    block, function_block::kUpperWarningLimit, id::func5_TOT_hi_alm_unacknowledged, id::func5_TOT_hi_lim>;
// The lo alarm record, paired with lo_lim.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& LowerWarningPage = function_block::AlarmRecordPage<
    block, function_block::kLowerWarningLimit, id::func5_TOT_lo_alm_unacknowledged, id::func5_TOT_lo_lim>;
// The lo-lo alarm record, paired with lo_lo_lim.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& LowerAlarmPage = function_block::AlarmRecordPage<
    block, function_block::kLowerAlarmLimit, id::func5_TOT_lo_lo_alm_unacknowledged, id::func5_TOT_lo_lo_lim>;

// Lists the alarm sums in the same order as the index 7 command carries them.
template <const TotalizerBlock& block>
inline constexpr MenuRow AlarmSumPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kAlarmSummaryText,
    .entries = {{block.Item(id::func5_TOT_current_state_alarm_sum)},
                {block.Item(id::func5_TOT_unacknowledged_state_alarm_sum)},
                {block.Item(id::func5_TOT_unreported_state_alarm_sum)},
                {block.Item(id::func5_TOT_disabled_state_alarm_sum)}},
};

// ---------------------------------------------------------------- reset

template <const TotalizerBlock& block>
inline constexpr MenuRow ResetDialog = {
    .access = DD_ACCESS_OFFLINE, .label = kTotalizerResetLabel, .entries = {{block.Item(id::Page_reset_func5)}}};

// Only the preset can be edited; the page offers the reset and preset methods.
template <const TotalizerBlock& block>
inline constexpr MenuRow ResetPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = block.name,
    .entries = {{block.Item(id::func5_TOT_total_value), kReadOnly},
                {block.Item(id::func5_TOT_preset_tot)},
                {block.totalQuality, kReadOnly},
                {block.Item(id::func5_TOT_total_status_limit), kReadOnly},
                {block.Item(id::func5_TOT_mode_tot), kReadOnly},
                {block.Item(id::func5_reset_totalizer)},
                {block.Item(id::func5_preset_totalizer)}},
};

// The reset page without its methods.
template <const TotalizerBlock& block>
inline constexpr MenuRow OfflineResetPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = block.name,
    .entries = {{block.Item(id::func5_TOT_total_value), kReadOnly},
                {block.Item(id::func5_TOT_preset_tot)},
                {block.totalQuality, kReadOnly},
                {block.Item(id::func5_TOT_total_status_limit), kReadOnly},
                {block.Item(id::func5_TOT_mode_tot), kReadOnly}},
};

// ---------------------------------------------------------------- display

template <const TotalizerBlock& block>
inline constexpr MenuRow DisplayPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = block.name,
    .entries = {{block.Item(id::Val_display_func5)}, {block.Item(id::Group_display_func5_out)},
                {block.Item(id::Group_display_func5_in)}},
};

// The display groups show the status read only and the alarm summary
// through its member; they differ in the label and the first entry.
template <const TotalizerBlock& block>
inline constexpr MenuRow ValueDisplayGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = block.name,
    .entries = {{block.Item(id::Val_display_func5)},
                {block.totalQuality, kReadOnly},
                {block.Item(id::func5_TOT_total_status_limit), kReadOnly},
                {.item = block.Item(id::func5_short), .member = "alarm_sum"}},
};

// Like ValueDisplayGroup, except that it starts with the actual mode instead of the value display
// and is labelled as output instead of by the block name.
template <const TotalizerBlock& block>
inline constexpr MenuRow OutputDisplayGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kOutputLabel,
    .entries = {{block.Item(id::func5_TOT_actual_mode)},
                {block.totalQuality, kReadOnly},
                {block.Item(id::func5_TOT_total_status_limit), kReadOnly},
                {.item = block.Item(id::func5_short), .member = "alarm_sum"}},
};

// The total value alone, under the shared label. It differs from TotalValueDisplay only in its
// label.
template <const TotalizerBlock& block>
inline constexpr MenuRow ValueDisplay = {
    .access = DD_ACCESS_OFFLINE, .label = kTotalizerValueLabel, .entries = {{block.Item(id::func5_TOT_total_value)}}};

// An input group with no entries. The block parameter is unnamed because nothing of the block is
// used, yet each block still gets its own instantiation.
template <const TotalizerBlock&>
inline constexpr MenuRow InputDisplayGroup = {.access = DD_ACCESS_OFFLINE, .label = function_block::kInputLabel};

// ---------------------------------------------------------------- simulation

template <const TotalizerBlock& block, const char* const& label, DDLong group>
inline constexpr MenuRow SimulationPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = label,
    .entries = {{block.targetMode}, {block.Item(id::func5_TOT_actual_mode)}, {block.Item(group)}},
};

// The total with its status, all editable.
template <const TotalizerBlock& block>
inline constexpr MenuRow SimulatedOutputGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kOutputValueLabel,
    .entries = {{block.Item(id::func5_TOT_total_value)},
                {block.totalQuality},
                {block.Item(id::func5_TOT_total_status_limit)}},
};

// Each simulation dialog holds one page, named by its totalizer 1 page ID shifted to this block.
template <const TotalizerBlock& block>
inline constexpr MenuRow OutputSimulationDialog = {
    .access = DD_ACCESS_OFFLINE, .label = block.name, .entries = {{block.Item(id::Page_simulation_output_func5)}}};
// Uses the same shared label as TotalizerSimulationPage.
template <const TotalizerBlock& block>
inline constexpr MenuRow TotalizerSimulationDialog = {.access = DD_ACCESS_OFFLINE,
                                                      .label = kSimulationTotalizerLabel,
                                                      .entries = {{block.Item(id::Page_simulation_output_func5_TOT)}}};
// The two simulation pages differ only in label and group. Both list the target mode unshifted,
// because it lies outside the item range, then the actual mode and the shifted group.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& OutputSimulationPage =
    SimulationPage<block, function_block::kSimulationOutputLabel, id::Group_simulate_output_func5>;
// The label is passed as a reference to a pointer constant because a string literal cannot be a
// template argument. The group is passed as its totalizer 1 ID and shifted inside SimulationPage.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& TotalizerSimulationPage =
    SimulationPage<block, kSimulationTotalizerLabel, id::Group_simulate_output_func5_TOT>;

// ---------------------------------------------------------------- parameter tabs

template <const TotalizerBlock& block>
inline constexpr MenuRow MainTab = {
    .access = DD_ACCESS_OFFLINE,
    .label = block.name,
    .entries = {{block.Item(id::func5_TOT_st_rev)},
                {block.Item(id::func5_TOT_unit_tot), kReadOnly},
                {block.Item(id::func5_TOT_mode_tot), kReadOnly},
                {block.Item(id::func5_TOT_fail_tot), kReadOnly},
                {block.Item(id::Tab_s_func5_tot_batch_info)},
                {block.Item(id::Tab_s_func5_tot_limits)}},
};

// The writable and the read-only tab list the same parameters and lead to
// the writable or the read-only sub-tabs.
template <const TotalizerBlock& block, bool readOnly, DDLong batchTab, DDLong limitsTab>
inline constexpr MenuRow ParameterTab = {
    .access = DD_ACCESS_OFFLINE,
    .label = block.tabLabel,
    .entries = {{block.Item(id::func5_TOT_st_rev), readOnly},
                {block.Item(id::func5_TOT_channel), readOnly},
                {block.Item(id::func5_TOT_total_value), readOnly},
                {block.Item(id::func5_TOT_unit_tot), readOnly},
                {block.Item(id::func5_TOT_mode_tot), readOnly},
                {block.Item(id::func5_TOT_preset_tot), readOnly},
                {block.Item(id::func5_TOT_fail_tot), readOnly},
                {block.Item(batchTab)},
                {block.Item(limitsTab)}},
};
// false leaves all seven parameters editable, and the sub-tab entries lead to the writable Tab_s
// sub-tabs.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& WritableParameterTab =
    ParameterTab<block, false, id::Tab_s_func5_tot_batch_info, id::Tab_s_func5_tot_limits>;
// Every parameter is marked read only, and the sub-tab entries lead to the Tab_ro sub-tabs. The
// sub-tab entries themselves carry no flag in either tab.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& ReadOnlyParameterTab =
    ParameterTab<block, kReadOnly, id::Tab_ro_func5_TOT_batch_info, id::Tab_ro_func5_TOT_limits>;

// The same four items as the index 8 command. readOnly applies to all four alike.
template <const TotalizerBlock& block, bool readOnly>
inline constexpr MenuRow BatchTab = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kBatchInformationLabel,
    .entries = {{block.Item(id::func5_TOT_batch_id), readOnly},
                {block.Item(id::func5_TOT_batch_unit), readOnly},
                {block.Item(id::func5_TOT_batch_operation), readOnly},
                {block.Item(id::func5_TOT_batch_phase), readOnly}},
};
// The writable and read-only batch tabs differ only in this flag.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& WritableBatchTab = BatchTab<block, false>;
template <const TotalizerBlock& block>
inline constexpr const MenuRow& ReadOnlyBatchTab = BatchTab<block, kReadOnly>;

// The limits from the lowest up, then the hysteresis.
template <const TotalizerBlock& block, bool readOnly>
inline constexpr MenuRow LimitsTab = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kOutputLimitsLabel,
    .entries = {{block.Item(id::func5_TOT_lo_lo_lim), readOnly},
                {block.Item(id::func5_TOT_lo_lim), readOnly},
                {block.Item(id::func5_TOT_hi_lim), readOnly},
                {block.Item(id::func5_TOT_hi_hi_lim), readOnly},
                {block.Item(id::func5_TOT_alarm_hys), readOnly}},
};
// The limits run from lo-lo up to hi-hi, the reverse of the alarm overview page, with the
// hysteresis last.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& WritableLimitsTab = LimitsTab<block, false>;
// Every limit and the hysteresis are read only here.
template <const TotalizerBlock& block>
inline constexpr const MenuRow& ReadOnlyLimitsTab = LimitsTab<block, kReadOnly>;

}  // namespace totalizer
