// The host's simulation menu with the device's simulation dialogs, the
// simulation menus of analog input block 1 and totalizer block 1, and the
// relation that has the host read the block's simulation value again after
// a new output unit.  Only the input simulation depends on a value: it is
// read only while the hardware write protection is on.
#include "items/menus/tree/menu_entries.h"

namespace rows {

constexpr MenuRow DTM_simulation_menu = {
    .access = DD_ACCESS_ONLINE,
    .label = "Simulation",
    .entries = {{id::OnlineDialog_SimMeasVal}, {id::OnlineDialog_SimFailSafe}, {id::OnlineDialog_simulation_func1},
                {id::OnlineDialog_simulation_func2}, {id::OnlineDialog_simulation_func3},
                {id::OnlineDialog_simulation_func4}, {id::OnlineDialog_simulation_func5},
                {id::OnlineDialog_simulation_func6}},
};

constexpr MenuRow DTM_AI_simulation = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Analog Input 1"
             "  |fr|Entrée analogique 1"
             "  |it|Ingresso analogico 1"
             "  |sp|Entrada analógica 1",
    .entries = {{id::DTM_AI_input_simulation}, {id::DTM_AI_output_simulation}},
};

// One reading of the write protection decides all four entries.
constexpr MenuRow DTM_AI_input_simulation = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation (Measured Value)"
             "  |de|Simulation (Meßwert)"
             "  |fr|Simulation (Valeur de mesure)"
             "  |it|Simulazione (valore di misura)"
             "  |es|Simulación (valor medido)",
    .entries = {When(WriteProtectionOffCondition, {id::func1_AI_simulation_enabled}),
                When(WriteProtectionOffCondition, {id::func1_AI_simulate_value}),
                When(WriteProtectionOffCondition, {id::func1_AI_simulate_status_quality}),
                When(WriteProtectionOffCondition, {id::func1_AI_simulate_status_limit}),
                Otherwise(WriteProtectionOffCondition, RO(id::func1_AI_simulation_enabled)),
                Otherwise(WriteProtectionOffCondition, RO(id::func1_AI_simulate_value)),
                Otherwise(WriteProtectionOffCondition, RO(id::func1_AI_simulate_status_quality)),
                Otherwise(WriteProtectionOffCondition, RO(id::func1_AI_simulate_status_limit))},
};

// Read only whatever the write protection: nothing to ask the host.
constexpr MenuRow DTM_AI_output_simulation = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation (Output)"
             "  |de|Simulation (Ausgang)"
             "  |fr|Simulation (Sortie)"
             "  |it|Simulazione (uscita)"
             "  |es|Simulación (salida)",
    .entries = {RO(id::func1_AI_target_mode), RO(id::func1_AI_actual_mode), RO(id::func1_AI_out_value),
                RO(id::func1_AI_out_status_quality), RO(id::func1_AI_out_status_limit)},
};

constexpr MenuRow DTM_TOT_simulation = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Function Block 5 - Totalizer"
             "  |fr|Bloc fonctionnel 5 - Totalisateur"
             "  |it|Blocco funzionale 5- totalizzatore"
             "  |es|Bloque de función 5 - Totalizador",
    .entries = {{id::func5_TOT_target_mode}, {id::func5_TOT_actual_mode}, {id::func5_TOT_total_value},
                {id::func5_TOT_total_status_quality}, {id::func5_TOT_total_status_limit}},
};

constexpr UnitRelationRow bug_FC_4461 = {.unit = id::func1_AI_out_unit, .reread = {id::func1_AI_simulate_value}};

}  // namespace rows

DD_MENU_FROM_ROW(DTM_simulation_menu)
DD_MENU_FROM_ROW(DTM_AI_simulation)
DD_MENU_FROM_ROW(DTM_AI_input_simulation)
DD_MENU_FROM_ROW(DTM_AI_output_simulation)
DD_MENU_FROM_ROW(DTM_TOT_simulation)
DD_UNIT_FROM_ROW(bug_FC_4461)
