// Advanced diagnosis switches for the sensor, the Reynolds number and the
// flow velocity, and the Reynolds number and flow velocity the device reports.
#include "identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace {

using identity::FloatType;

// Enumerator value for OFF in both choice lists below, and the default of every switch that
// SwitchType builds.
constexpr int kOff = 61440;

// Sensor diagnosis offers OFF and STANDARD rather than OFF and ON, so it gets its own list. Its
// OFF uses the same value as OFF in kWarningChoices.
constexpr EnumeratorRow kSensorDiagnosisChoices[] = {
    {kOff, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"},
    {61446, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD"},
};

// Shared by the Reynolds warning and the velocity warning.
constexpr EnumeratorRow kWarningChoices[] = {
    {kOff, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"},
    {61441, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"},
};

// Builds the two-byte enumerated type of a switch over the given static choice array, with OFF as
// the default and maxEnumIndex 0.
constexpr TypeRow SwitchType(std::span<const EnumeratorRow> choices) {
    return {.code = DD_TYPE_ENUMERATED, .size = 2, .defaultValue = Int(kOff), .maxEnumIndex = 0,
            .sharedEnumerators = choices};
}

// The Reynolds number is computed for these fluids only.
constexpr Condition ReynoldsFluidCondition =
    FluidSelectionCondition<fluid::kSaturatedSteam, fluid::kSuperheatedSteam, fluid::kWater, fluid::kNaturalGasNx19,
                            fluid::kCompressedAir>;

}  // namespace

namespace rows {

// Validity and writability come from two different conditions here: ServiceAccessCondition decides
// validity and WriteAccessCondition decides writability.
constexpr VariableRow PB_MAINTVORTEX_SENSDIAG = {
    .label = "|en|SENSOR DIAGN.|de|SENSORDIAGNOSE|fr|DIAGN. CAPTEUR|it|DIAGNOSI SENSORE",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = SwitchType(kSensorDiagnosisChoices),
    .validity = ServiceAccessCondition,
};

// Reynolds number reported by the device: read only, two decimals and no unit. It shares
// ReynoldsFluidCondition with the Reynolds warning switch.
constexpr VariableRow PB_MAINTVORTEX_REYNOLDSNO_value = {
    .label = "|en|REYNOLDS-NO.|de|REYNOLDS-ZAHL|fr|NBRE REYNOLDS|it|N° REYNOLDS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = FloatType("5.2f"),
    .validity = ReynoldsFluidCondition,
};

constexpr VariableRow PB_MAINTVORTEX_WARNREYNOLDS = {
    .label = "|en|REYNOLDS WARNING|de|REYNOLDS WARNUNG|fr|WARNING REYNOLDS|it|ATTENZ. REYNOLDS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = SwitchType(kWarningChoices),
    .validity = ReynoldsFluidCondition,
};

// The velocity warning's validity depends on service access, not on the selected fluid, unlike the
// Reynolds warning.
constexpr VariableRow PB_MAINTVORTEX_WARNVELOCITY = {
    .label = "|en|VELOCITY WARNING|de|GESCHW. WARNUNG|fr|WARNING VITESSE|it|AVV. VELOC. ALTA",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = SwitchType(kWarningChoices),
    .validity = ServiceAccessCondition,
};

// Measured flow velocity, class DYNAMIC rather than CONTAINED, read only and with no validity
// entry. Its unit follows SYSUNITFLOWSPEED through FlowVelocityUnitTable.
constexpr VariableRow MEASVARFLOWVELOCITY = {
    .label = "|en|VELOCITY|de|GESCHWINDIGKEIT|fr|VITESSE|it|VELOCITA'",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = FloatType("7.4f"),
    .unit = {.rule = UnitChain<id::SYSUNITFLOWSPEED, FlowVelocityUnitTable>},
};

}  // namespace rows

// Registered in the same order as the rows above.
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_SENSDIAG)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_REYNOLDSNO_value)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_WARNREYNOLDS)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_WARNVELOCITY)
DD_VARIABLE_FROM_ROW(MEASVARFLOWVELOCITY)
