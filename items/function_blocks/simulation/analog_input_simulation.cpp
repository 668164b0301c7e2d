// The simulation parameters of the four analog input blocks: the simulation
// switch, the simulated value and the quality of the simulated status.  Each
// block has the same three items; only the status-limit reset that the
// simulated quality names after an edit is the block's own.  All are writable
// with write access, whatever the block's mode, and always valid.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/status_enumerations.h"

namespace rows {

// The simulation switch has entry 0, disabled, as its default, and entry 1 for enabled. Unlike the
// simulated value and quality, it carries only DD_CLASS_CONTAINED and not DD_CLASS_11.
constexpr VariableRow SimulationEnabled = {
    .label = "Simulation"
             "  |de|Simulation"
             "  |fr|Simulation"
             "  |it|Simulazione"
             "  |es|Simulación",
    .help = "Enable or disable of the Simulation"
            "  |de|Simulation freigeben oder sperren."
            "  |fr|Libérer ou verrouiller la simulation."
            "  |it|Abilita o blocca la simulazione."
            "  |es|Habilitar o inhabilitar la simulación.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .enumerators = {
                 {0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"},
                 {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"},
             }},
};

// The simulated input value is a float that defaults to 0.0 and is shown and edited with %G. Like
// the switch and the quality, it is writable only under WriteAccessCondition, and its handling
// does not depend on the switch's state.
constexpr VariableRow SimulateValue = {
    .label = "Simulation Value"
             "  |de|Simulationswert"
             "  |fr|Valeur de simulation"
             "  |it|Valore di simulazione"
             "  |es|Valor de simulación",
    .help = "Simulation Value: Instead of the transmitter output value, the simulation   value is used as the input to the function block."
            "  |de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang für den Funktionsblock verwendet."
            "  |fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc fonctionnel à la place de la sortie du transmetteur."
            "  |it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il valore di simulazione come ingresso per il blocco   funzionale."
            "  |es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de simulación es usa como la entrada al bloque funcional. ",
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
};

// The operator simulates only qualities a block could be set to by hand, in
// any mode; after an edit the block's status-limit reset clears the limit of
// a good simulated status.
template <DDLong statusLimitReset>
constexpr VariableRow SimulateStatusQuality = {
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .help = "Contains the following states of quality: Good, Uncertain, Bad."
            "  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht."
            "  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais."
            "  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto."
            "  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo",
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .sharedEnumerators = ManualQualityEnumeration},
    .postEdit = {.present = true, .methods = {statusLimitReset}},
};

// Block 1's three items. The switch and value are copies of the shared rows. Only the quality
// differs per block: the method id passed to SimulateStatusQuality becomes its single post-edit
// method.
constexpr VariableRow func1_AI_simulation_enabled = SimulationEnabled;
constexpr VariableRow func1_AI_simulate_value = SimulateValue;
constexpr VariableRow func1_AI_simulate_status_quality = SimulateStatusQuality<id::method_set_status_limit_func1>;

// Block 2 follows the same pattern, with its own reset method id in the quality.
constexpr VariableRow func2_AI_simulation_enabled = SimulationEnabled;
constexpr VariableRow func2_AI_simulate_value = SimulateValue;
constexpr VariableRow func2_AI_simulate_status_quality = SimulateStatusQuality<id::method_set_status_limit_func2>;

constexpr VariableRow func3_AI_simulation_enabled = SimulationEnabled;
constexpr VariableRow func3_AI_simulate_value = SimulateValue;
constexpr VariableRow func3_AI_simulate_status_quality = SimulateStatusQuality<id::method_set_status_limit_func3>;

constexpr VariableRow func4_AI_simulation_enabled = SimulationEnabled;
constexpr VariableRow func4_AI_simulate_value = SimulateValue;
constexpr VariableRow func4_AI_simulate_status_quality = SimulateStatusQuality<id::method_set_status_limit_1>;

}  // namespace rows

// Each call takes one row name from namespace rows. The twelve calls match the twelve rows above,
// three per block, so a new row needs its own call here.
DD_VARIABLE_FROM_ROW(func1_AI_simulation_enabled)
DD_VARIABLE_FROM_ROW(func1_AI_simulate_value)
DD_VARIABLE_FROM_ROW(func1_AI_simulate_status_quality)
DD_VARIABLE_FROM_ROW(func2_AI_simulation_enabled)
DD_VARIABLE_FROM_ROW(func2_AI_simulate_value)
DD_VARIABLE_FROM_ROW(func2_AI_simulate_status_quality)
DD_VARIABLE_FROM_ROW(func3_AI_simulation_enabled)
DD_VARIABLE_FROM_ROW(func3_AI_simulate_value)
DD_VARIABLE_FROM_ROW(func3_AI_simulate_status_quality)
DD_VARIABLE_FROM_ROW(func4_AI_simulation_enabled)
DD_VARIABLE_FROM_ROW(func4_AI_simulate_value)
DD_VARIABLE_FROM_ROW(func4_AI_simulate_status_quality)
