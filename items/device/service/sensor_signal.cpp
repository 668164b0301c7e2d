// Service values of the vortex sensor signal: the sensor voltages, their
// changes and difference, the maximum vortex frequency, and three service
// switches.  All of them are valid only at service access.
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"

namespace {

// The service switches use kContained and the signal values use kDynamicContained. The maximum
// vortex frequency sets DD_CLASS_DYNAMIC alone, inline.
constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};
constexpr std::initializer_list<int> kDynamicContained = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED};

// The voltages and also the two changes in "%" share the range -5 to 5.
constexpr TypeRow kSignalType = {.code = DD_TYPE_FLOAT,
                                 .displayFormat = "7.2f",
                                 .editFormat = "7.2f",
                                 .ranges = {{Double(-5.0), Double(5.0)}},
                                 .defaultValue = Double(0.0)};

// Used for all six signal values: each is read only, dynamic, limited to -5 to 5 and valid only at
// service access. Only the label and the constant unit text ("V" or "%") differ between calls.
constexpr VariableRow SignalValue(const char* label, const char* unit) {
    return {.label = label,
            .classes = kDynamicContained,
            .handling = kReadOnly,
            .type = kSignalType,
            .unit = {.constant = unit},
            .validity = ServiceAccessCondition};
}

// 61440 is also line_assignment::kOff, and 62216 is also the AUTOMATIC code of
// SENSVORTEXPARATEMPCALCULATE. These are separate constants, so changing one here leaves the
// others as they are.
constexpr int kSwitchOff = 61440;
constexpr int kWarnStandard = 61446;
constexpr int kAlarmAutomatic = 62216;

// STANDARD is listed first. Its code 61446 is the largest in this table and serves as the warning
// switch's maxEnumIndex.
constexpr EnumeratorRow kWarningChoices[] = {
    {kWarnStandard, "STANDARD  |de|STANDARD|fr|STANDARD|it|STANDARD"},
    {kSwitchOff, "OFF  |de|AUS|fr|ARRET|it|INATTIVO"},
};

// The largest code, 62216 (AUTOMATIC), serves as the resonance alarm's maxEnumIndex. The
// high-frequency check instead passes 0 together with a default.
constexpr EnumeratorRow kAlarmChoices[] = {
    {kSwitchOff, "OFF  |de|AUS|fr|ARRET|it|INATTIVO"},
    {62215, "30 MINUTES  |de|30 MINUTEN|fr|30Min|it|30 MINUTI"},
    {kAlarmAutomatic, "AUTOMATIC  |de|AUTOMATISCH|fr|AUTOMATIQUE|it|AUTOMATICO"},
};

// Without a default the largest value is the maximum enumerator index.
constexpr TypeRow SwitchType(std::span<const EnumeratorRow> choices, int maxEnumIndex, Literal defaultValue = {}) {
    // When no default is passed, defaultValue stays an empty Literal.
    return {.code = DD_TYPE_ENUMERATED,
            .size = 2,
            .defaultValue = defaultValue,
            .maxEnumIndex = maxEnumIndex,
            .sharedEnumerators = choices};
}

// Readable and writable at every access state; only the validity asks for service access.
constexpr VariableRow ServiceSwitch(const char* label, const TypeRow& type) {
    // Every switch shares this row shape; only the label and the type differ.
    return {.label = label,
            .classes = kContained,
            .handling = kReadWrite,
            .type = type,
            .validity = ServiceAccessCondition};
}

}  // namespace

namespace rows {

// Sensor voltages SV1 and SV2, and their difference below, are shown in V.
constexpr VariableRow SERVICEVORTEXCURRENTSV1 =
    SignalValue("SENSOR VOLTAGE 1|de|SENSORSPNNG.SV1|fr|VOLTAGE CAPTEUR1|it|TENSIONE SENSOR1", "V");
constexpr VariableRow SERVICEVORTEXCURRENTSV2 =
    SignalValue("SENSOR VOLTAGE 2|de|SENSORSPNNG.SV2|fr|VOLTAGE CAPTEUR2|it|TENSIONE SENSOR2", "V");
constexpr VariableRow SERVICEVORTEXCURRENTDIFFSV =
    SignalValue("DIFFERENCE SV|de|DIFFERENZ SV|fr|DIFFERENCE SV|it|DIFFERENZA SV", "V");
// The two changes are shown in "%" but keep the signal range of -5 to 5.
constexpr VariableRow SERVICEVORTEXMAXSV1CHANGE =
    SignalValue("MAX. CHANGE SV 1|de|MAX.ÄNDERNG SV 1|fr|MAX. SV 1 CHANGE|it|MAX. CHANGE SV 1", "%");
constexpr VariableRow SERVICEVORTEXMAXSV2CHANGE =
    SignalValue("MAX. CHANGE SV 2|de|MAX.ÄNDERNG SV 2|fr|MAX. SV 2 CHANGE|it|MAX. CHANGE SV 2", "%");
constexpr VariableRow SERVICEVORTEXMAXDIFFSV =
    SignalValue("MAX. DIFF. SV|de|MAX. DIFF. SV|fr|MAX. DIFF. SV|it|MAX. DIFF. SV", "V");

// No default, so maxEnumIndex is 61446, STANDARD's code.
constexpr VariableRow SERVICEVORTEXWARNLEVEL =
    ServiceSwitch("WARN SV|de|WARNUNG SV|fr|ETAT SV|it|ATTENZIONE SV!", SwitchType(kWarningChoices, kWarnStandard));
// No default, so maxEnumIndex is 62216, AUTOMATIC's code.
constexpr VariableRow SERVICEVORTEXDSCRESONANCEFREQALARM =
    ServiceSwitch("DSC RESNANCE.AL.|de|DSC RESNANCE.AL.|fr|DSC RESNANCE.AL.|it|DSC RESNANCE.AL.",
                  SwitchType(kAlarmChoices, kAlarmAutomatic));
// The only switch with a default: OFF (61440), with maxEnumIndex 0, the same pairing ChoiceType
// uses for the display choices.
constexpr VariableRow SERVICEVORTEXHIGHERFREQALARM =
    ServiceSwitch("HIGH FREQ. CHECK|de|CHECK HOHE FREQ.|fr|VERIF. HT FREQ.|it|CONTR.ALTA FREQ.",
                  SwitchType(kAlarmChoices, 0, Int(kSwitchOff)));

// An upper limit without a lower one.
constexpr VariableRow SERVICEVORTEXMAXFREQ = {
    .label = "MAX. VORTEX FREQ|de|MAX. VORTEX FREQ|fr|MAX. VORTEX-FREQ|it|MAX. VORTEX-FREQ",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "7.2f",
             .editFormat = "7.2f",
             .ranges = {{.max = Double(4000.0)}},
             .defaultValue = Double(0.0)},
    .unit = {.rule = UnitChain<id::trans1_vortex_frequency_units, FrequencyUnitTable>},
    .validity = ServiceAccessCondition,
};

}  // namespace rows

// Ten items, one for each row in rows above, named as in rows.
DD_VARIABLE_FROM_ROW(SERVICEVORTEXCURRENTSV1)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXCURRENTSV2)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXCURRENTDIFFSV)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMAXSV1CHANGE)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMAXSV2CHANGE)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMAXDIFFSV)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXWARNLEVEL)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXDSCRESONANCEFREQALARM)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXHIGHERFREQALARM)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMAXFREQ)
