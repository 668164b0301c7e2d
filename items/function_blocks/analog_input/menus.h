// The analog input block's collections and menus: output displays,
// diagnosis, alarm windows and pages, display page and groups, simulation
// dialog and the parameter tables.  Every menu is offline, fixed and always
// valid; no menu reads a value.
#pragma once

#include "items/function_blocks/common/labels.h"
#include "process_parameters.h"

namespace analog_input {

// An entry only some blocks list; it reads nothing.
template <bool listed>
bool ListedInThisBlock(RuleContext&) {
    // Returns the compile-time flag and ignores the rule context, so whether an entry shows is
    // fixed per block instance and never depends on a device value. ReadOnlyTab passes offline &&
    // B.offlineTabListsSetUnitToBus here, so only the offline form of a block with that flag lists
    // the unit-to-bus switch.
    return listed;
}

// ---------------------------------------------------------------- collections

template <const AnalogInputBlock& B>
constexpr CollectionRow Overview = {
    .label = "",
    .members = {{"actual_mode", B.Item(id::func1_AI_actual_mode), B.title},
                {"simulation_enabled", B.Item(id::func1_AI_simulation_enabled), B.title},
                {"out", B.Item(id::func1_AI_out_value), B.title},
                {"simulate_value", B.Item(id::func1_AI_simulate_value), B.title}},
};

// Its single member is named alarm_sum, the member name that DisplayGroup and OutputDisplayGroup
// request, and it carries the alarm summary text rather than the block title that Overview uses.
template <const AnalogInputBlock& B>
constexpr CollectionRow ShortOverview = {
    .label = "",
    .members = {{"alarm_sum", B.Item(id::func1_AI_current_state_alarm_sum), function_block::kAlarmSummaryText}},
};

// The same items without texts, for pages whose columns say what they are.
template <const AnalogInputBlock& B>
constexpr CollectionRow BlankOverview = {
    .label = "",
    .members = {{"actual_mode", B.Item(id::func1_AI_actual_mode)},
                {"simulation_enabled", B.Item(id::func1_AI_simulation_enabled)},
                {"out", B.Item(id::func1_AI_out_value)},
                {"lo_lo_alm_state", B.Item(id::func1_AI_lo_lo_alm_state)},
                {"lo_alm_state", B.Item(id::func1_AI_lo_alm_state)},
                {"hi_alm_state", B.Item(id::func1_AI_hi_alm_state)},
                {"hi_hi_alm_state", B.Item(id::func1_AI_hi_hi_alm_state)},
                {"lo_lo_alm_value", B.Item(id::func1_AI_lo_lo_alm_value)},
                {"lo_alm_value", B.Item(id::func1_AI_lo_alm_value)},
                {"hi_alm_value", B.Item(id::func1_AI_hi_alm_value)},
                {"hi_hi_alm_value", B.Item(id::func1_AI_hi_hi_alm_value)}},
};

// ---------------------------------------------------------------- labels

constexpr const char* kOutputValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output "
    "value may be specified by an operator."
    "  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus wird "
    "der Ausgangswert vom Anwender definiert."
    "  |fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, "
    "la valeur de sortie est définie   par l'utilisateur."
    "  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni di "
    "smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente."
    "  |es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, "
    "el valor de salida lo especifica el   operador. ";
// Each label joins an English text and its translations, every translation introduced by two
// spaces and a bar-enclosed language code; the parameter tables below take these constants as
// their labels through a reference template argument.
constexpr const char* kProcessValueScaleLabel =
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura"
    "  |es|Escala v. medidos";
// Labels OutputScaleTable, whose rows run lower range value before upper.
constexpr const char* kOutputScaleLabel =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita"
    "  |es|Escala de salida";
// Labels FailSafeTable, which holds the fail-safe type and value.
constexpr const char* kFailSafeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto"
    "  |es|Comportamiento en caso de fallo";
// Labels InterfaceTable, which holds only the output decimal point.
constexpr const char* kHumanInterfaceLabel =
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande"
    "  |it|Superficie di controllo e di comando  |es|Interface de manejo y visualización";

// ---------------------------------------------------------------- output displays and diagnosis

template <const AnalogInputBlock& B>
constexpr MenuRow OutputDisplay = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.title,
    .help = kOutputValueHelp,
    .entries = {{B.Item(id::func1_AI_out_value)}},
};

// Shows the output value together with the lower and upper output range values. Each entry carries
// true in the field that ParameterTable fills with its read-only flag, unlike OutputDisplay's
// single unflagged entry, while the help text is the same as OutputDisplay's.
template <const AnalogInputBlock& B>
constexpr MenuRow OutputBarDisplay = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kOutputValueLabel,
    .help = kOutputValueHelp,
    .entries = {{B.Item(id::func1_AI_out_value), true},
                {B.Item(id::func1_AI_out_lower_range_value), true},
                {B.Item(id::func1_AI_out_upper_range_value), true}},
};

// Lists the header items from object through profile revision in the order HeaderCommand reads
// them, leaving out the reserve and every header field after profile revision. The static revision
// and actual mode follow, and only the last entry, the simulation switch, is flagged read only.
template <const AnalogInputBlock& B>
constexpr MenuRow DiagnosisPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.title,
    .entries = {{B.Item(id::func1_AI_blk_object)},
                {B.Item(id::func1_AI_blk_parent_class)},
                {B.Item(id::func1_AI_blk_class)},
                {B.Item(id::func1_AI_blk_dd_reference)},
                {B.Item(id::func1_AI_blk_dd_rev)},
                {B.Item(id::func1_AI_blk_profile)},
                {B.Item(id::func1_AI_blk_profile_rev)},
                {B.Item(id::func1_AI_st_rev)},
                {B.Item(id::func1_AI_actual_mode)},
                {B.Item(id::func1_AI_simulation_enabled), true}},
};

// ---------------------------------------------------------------- alarm windows and pages

// The two alarm windows list the same pages.
template <const AnalogInputBlock& B>
constexpr MenuRow AlarmWindow = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.title,
    .entries = {{B.Item(id::Page_alarm_overview_func1)},
                {B.Item(id::Page_alarm_sum_func1)},
                {B.Item(id::Page_alarm_hi_hi_alm_func1)},
                {B.Item(id::Page_alarm_hi_alm_func1)},
                {B.Item(id::Page_alarm_lo_alm_func1)},
                {B.Item(id::Page_alarm_lo_lo_alm_func1)}},
};

// The limits, then the alarm states and values, which show the empty texts
// of their blank members.
template <const AnalogInputBlock& B>
constexpr MenuRow AlarmOverviewPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kOverviewLabel,
    .help = "Column 1: limit, column 2: state, column 3: alarm value"
            "  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert"
            "  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme"
            "  |it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme"
            "  |es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma",
    .entries = {{B.Item(id::func1_AI_hi_hi_lim), true},
                {B.Item(id::func1_AI_hi_lim), true},
                {B.Item(id::func1_AI_lo_lim), true},
                {B.Item(id::func1_AI_lo_lo_lim), true},
                {.item = B.Item(id::func1_blank), .member = "hi_hi_alm_state"},
                {.item = B.Item(id::func1_blank), .member = "hi_alm_state"},
                {.item = B.Item(id::func1_blank), .member = "lo_alm_state"},
                {.item = B.Item(id::func1_blank), .member = "lo_lo_alm_state"},
                {.item = B.Item(id::func1_blank), .member = "hi_hi_alm_value"},
                {.item = B.Item(id::func1_blank), .member = "hi_alm_value"},
                {.item = B.Item(id::func1_blank), .member = "lo_alm_value"},
                {.item = B.Item(id::func1_blank), .member = "lo_lo_alm_value"}},
};

// The four alarm-summary members in the order AlarmSummaryCommand reads them at index 7, none of
// them flagged; ShortOverview shows only the first, the current state.
template <const AnalogInputBlock& B>
constexpr MenuRow AlarmSumPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kAlarmSummaryText,
    .entries = {{B.Item(id::func1_AI_current_state_alarm_sum)},
                {B.Item(id::func1_AI_unacknowledged_state_alarm_sum)},
                {B.Item(id::func1_AI_unreported_state_alarm_sum)},
                {B.Item(id::func1_AI_disabled_state_alarm_sum)}},
};

// ---------------------------------------------------------------- display page and groups

template <const AnalogInputBlock& B>
constexpr MenuRow DisplayPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.title,
    .entries = {{B.Item(id::BarVal_out_display_func1)},
                {B.Item(id::Group_display_func1_out)},
                {B.Item(id::Group_display_func1_in)}},
};

// The bar display, then the output status quality and limit flagged read only. The alarm summary
// entry appears only where the block sets displayGroupShowsAlarmSum: a block with that flag false
// lists three entries, one with it true lists four.
template <const AnalogInputBlock& B>
constexpr MenuRow DisplayGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.title,
    .entries = {{B.Item(id::BarVal_out_display_func1)},
                {B.Item(id::func1_AI_out_status_quality), true},
                {B.Item(id::func1_AI_out_status_limit), true},
                {.item = B.Item(id::func1_short),
                 .onlyIf = ListedInThisBlock<B.displayGroupShowsAlarmSum>,
                 .member = "alarm_sum"}},
};

// Unlike DisplayGroup it starts with the actual mode instead of the bar display and lists the
// alarm summary without a condition, so every block shows four entries here.
template <const AnalogInputBlock& B>
constexpr MenuRow OutputDisplayGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kOutputLabel,
    .entries = {{B.Item(id::func1_AI_actual_mode)},
                {B.Item(id::func1_AI_out_status_quality), true},
                {B.Item(id::func1_AI_out_status_limit), true},
                {.item = B.Item(id::func1_short), .member = "alarm_sum"}},
};

// A single entry, the simulation switch, flagged read only.
template <const AnalogInputBlock& B>
constexpr MenuRow InputDisplayGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kInputLabel,
    .entries = {{B.Item(id::func1_AI_simulation_enabled), true}},
};

// ---------------------------------------------------------------- simulation

template <const AnalogInputBlock& B>
constexpr MenuRow SimulationDialog = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.title,
    .entries = {{B.Item(id::Page_simulation_input_func1)}, {B.Item(id::Page_simulation_output_func1)}},
};

// The simulation switch is listed on the page ahead of the group, so it shows first and unflagged,
// before the simulated value and status.
template <const AnalogInputBlock& B>
constexpr MenuRow SimulationInputPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)"
             "  |it|Simulazione (valore di misura)  |es|Simulación (valor medido)",
    .entries = {{B.Item(id::func1_AI_simulation_enabled)}, {B.Item(id::Group_simulate_input_func1)}},
};

// Lists the simulated value before its status, whereas SimulationCommand transfers the status byte
// first and the value after it; none is flagged. StatusLimitReset clears the simulated limit
// whenever the simulated quality is 32 or 48.
template <const AnalogInputBlock& B>
constexpr MenuRow SimulationInputGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione"
             "  |es|Valor de simulación",
    .entries = {{B.Item(id::func1_AI_simulate_value)},
                {B.Item(id::func1_AI_simulate_status_quality)},
                {B.Item(id::func1_AI_simulate_status_limit)}},
};

// The target mode and actual mode precede the output group; StatusLimitReset clears the output
// limit only when that target mode is manual and the output quality is 32 or 48.
template <const AnalogInputBlock& B>
constexpr MenuRow SimulationOutputPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kSimulationOutputLabel,
    .entries = {{B.Item(id::func1_AI_target_mode)},
                {B.Item(id::func1_AI_actual_mode)},
                {B.Item(id::Group_simulate_output_func1)}},
};

// The output value and both status parts, all unflagged, unlike the status entries of DisplayGroup
// and OutputDisplayGroup, which are flagged read only.
template <const AnalogInputBlock& B>
constexpr MenuRow SimulationOutputGroup = {
    .access = DD_ACCESS_OFFLINE,
    .label = function_block::kOutputValueLabel,
    .entries = {{B.Item(id::func1_AI_out_value)},
                {B.Item(id::func1_AI_out_status_quality)},
                {B.Item(id::func1_AI_out_status_limit)}},
};

// ---------------------------------------------------------------- parameter tables

// A table of the block's parameters, editable or with every entry read only.
template <const AnalogInputBlock& B, const char* const& label, bool readOnly, DDLong... items>
constexpr MenuRow ParameterTable = {
    .access = DD_ACCESS_OFFLINE,
    .label = label,
    .entries = {{B.Item(items), readOnly}...},
};

// Rows follow BatchCommand's order of id, unit, operation and phase; readOnly is applied to every
// row alike.
template <const AnalogInputBlock& B, bool readOnly>
constexpr MenuRow BatchTable = ParameterTable<B, function_block::kBatchInformationLabel, readOnly, id::func1_AI_batch_id, id::func1_AI_batch_unit,
                                              id::func1_AI_batch_operation, id::func1_AI_batch_phase>;
// Lower before upper, the reverse of InputScaleCommand, which transfers the upper range value
// first.
template <const AnalogInputBlock& B, bool readOnly>
constexpr MenuRow InputScaleTable = ParameterTable<B, kProcessValueScaleLabel, readOnly,
                                                   id::func1_AI_pv_lower_range_value, id::func1_AI_pv_upper_range_value>;
// Also lower before upper, while OutputScaleCommand carries upper, lower, unit and decimal point
// in that order.
template <const AnalogInputBlock& B, bool readOnly>
constexpr MenuRow OutputScaleTable = ParameterTable<B, kOutputScaleLabel, readOnly, id::func1_AI_out_lower_range_value,
                                                    id::func1_AI_out_upper_range_value>;
// Type then value; FailSafeValueUsedCondition treats the value as used only while the type is 0.
template <const AnalogInputBlock& B, bool readOnly>
constexpr MenuRow FailSafeTable =
    ParameterTable<B, kFailSafeLabel, readOnly, id::func1_AI_FSafeType, id::func1_AI_FSafeValue>;
// The limits from lo_lo up to hi_hi, then the hysteresis.
template <const AnalogInputBlock& B, bool readOnly>
constexpr MenuRow LimitsTable = ParameterTable<B, function_block::kOutputLimitsLabel, readOnly, id::func1_AI_lo_lo_lim,
                                               id::func1_AI_lo_lim, id::func1_AI_hi_lim, id::func1_AI_hi_hi_lim,
                                               id::func1_AI_alarm_hys>;
// The output decimal point alone, the same item that OutputScaleCommand and
// OutputUnitRereadCommand carry last.
template <const AnalogInputBlock& B, bool readOnly>
constexpr MenuRow InterfaceTable =
    ParameterTable<B, kHumanInterfaceLabel, readOnly, id::func1_AI_out_decimal_point>;

// The static revision stays unflagged while the output unit and filter time are flagged read only.
// The remaining six entries are the Tab_ items for batch, process value range, output scale,
// limits, fail-safe and interface. It mixes Tab_s and Tab_m items, whereas EditableTab uses Tab_s
// items throughout and ReadOnlyTab uses Tab_ro items.
template <const AnalogInputBlock& B>
constexpr MenuRow MainTable = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.title,
    .entries = {{B.Item(id::func1_AI_st_rev)},
                {B.Item(id::func1_AI_out_unit), true},
                {B.Item(id::func1_AI_pv_ftime), true},
                {B.Item(id::Tab_s_func1_batch)},
                {B.Item(id::Tab_m_func1_pv_range)},
                {B.Item(id::Tab_m_func1_outscale)},
                {B.Item(id::Tab_m_func1_limits)},
                {B.Item(id::Tab_m_func1_FSafe)},
                {B.Item(id::Tab_s_func1_interface)}},
};

// The block's tab, editable: its main parameters and the editable tables.
template <const AnalogInputBlock& B>
constexpr MenuRow EditableTab = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.tabTitle,
    .entries = {{B.Item(id::func1_AI_st_rev)},
                {B.Item(id::func1_AI_out_value)},
                {B.Item(id::func1_AI_channel)},
                {B.Item(id::func1_AI_out_unit)},
                {B.Item(id::func1_AI_pv_ftime)},
                {B.Item(id::Tab_s_func1_batch)},
                {B.Item(id::Tab_s_func1_pv_range)},
                {B.Item(id::Tab_s_func1_outscale)},
                {B.Item(id::Tab_s_func1_limits)},
                {B.Item(id::Tab_s_func1_FSafe)},
                {B.Item(id::Tab_s_func1_interface)}},
};

// The block's tab, read only: the main parameters qualified, then the
// read-only tables.  The offline form may also list the unit-to-bus switch.
template <const AnalogInputBlock& B, bool offline>
constexpr MenuRow ReadOnlyTab = {
    .access = DD_ACCESS_OFFLINE,
    .label = B.tabTitle,
    .entries = {{B.Item(id::func1_AI_st_rev), true},
                {B.Item(id::func1_AI_out_value), true},
                {B.Item(id::func1_AI_channel), true},
                {B.Item(id::func1_AI_out_unit), true},
                {B.Item(id::func1_AI_pv_ftime), true},
                {id::PB_SET_UNIT_TO_BUS, true, ListedInThisBlock<offline && B.offlineTabListsSetUnitToBus>},
                {B.Item(id::Tab_ro_func1_batch)},
                {B.Item(id::Tab_ro_func1_pv_range)},
                {B.Item(id::Tab_ro_func1_outscale)},
                {B.Item(id::Tab_ro_func1_limits)},
                {B.Item(id::Tab_ro_func1_FSafe)},
                {B.Item(id::Tab_ro_func1_interface)}},
};

}  // namespace analog_input
