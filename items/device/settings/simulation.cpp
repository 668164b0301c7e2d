// Simulation of the fail-safe mode and of a measured variable.  The simulated
// value takes the unit of the chosen variable's flow and is valid unless no
// variable is chosen.
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"
#include "settings_types.h"

namespace {

bool MeasuredVariableSimulatedCondition(RuleContext& rules) {
    return rules.ValueIsNot(id::SUPERVISIONSIMMEASVAR, flow_assignment::kOff);
}

}  // namespace

namespace rows {

constexpr VariableRow SUPERVISIONSIMFAILSAFEMODE = {
    .label = "SIM.FAILSAFEMODE|de|SIM.FEHLERVERH.|fr|SIM.MODE DEFAUT|it|SIM.MODO SICUR",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::OffOnType(),
};

// Offered in another order than the unit rule tests the codes.
constexpr VariableRow SUPERVISIONSIMMEASVAR = {
    .label = "SIM. MEASURAND|de|SIM.MESSGRÖSSE|fr|SIM.GRAND.MES.|it|SIMULAZ.MISURA",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = flow_assignment::kCorrectedVolumeFlow,
             .enumerators = {
                 {flow_assignment::kOff, "OFF|de|AUS|fr|ARRET|it|INATTIVO"},
                 {flow_assignment::kVolumeFlow, "VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
                 {flow_assignment::kMassFlow, "CALC. MASS FLOW|de|BERECHN.MASSEFL.|fr|DEBIT MASS.CALC.|it|PORT.MASS. CALC."},
                 {flow_assignment::kCorrectedVolumeFlow,
                  "COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."}}},
};

constexpr VariableRow SUPERVISIONSIMVAL = {
    .label = "VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::FloatType("7.3f"),
    .unit = {.rule = FlowAssignmentUnitRule<id::SUPERVISIONSIMMEASVAR>},
    .validity = MeasuredVariableSimulatedCondition,
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(SUPERVISIONSIMFAILSAFEMODE)
DD_VARIABLE_FROM_ROW(SUPERVISIONSIMMEASVAR)
DD_VARIABLE_FROM_ROW(SUPERVISIONSIMVAL)
