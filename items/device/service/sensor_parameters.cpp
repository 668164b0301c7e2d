// The vortex sensor's parameters: heat coefficients, temperature offsets and
// the temperature the device calculates with, valid only at service access,
// and the sensor cable's length with the tool-side unit it is shown in.
#include "items/physical_block/identity/identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace {

using identity::FloatType;
using identity::UnitSelectorType;

constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};

// Selector UNIT_LENGHT_CABLE_Local; its enumerators and the cable length's
// unit share the texts.
constexpr UnitEntry CableLengthUnitTable[] = {
    {1010, "|en|m", "|en|m"},
    {1018, "|en|ft", "|en|ft"},
};
constexpr int kCableLengthMetre = 1010;

// The temperature offset shows the temperature selector's own enumerator
// text (the bare symbol, "°R" for 1003) and "K" for any other code.
void TemperatureOffsetUnitRule(RuleContext& rules, CDDVariable& variable) {
    variable.putConstantUnit("");
    const CDDCommonVariant* unit = rules.Read(id::SYSUNITTEMPERATURE);
    for (const UnitEntry& entry : TemperatureUnitTable) {
        if (unit && *unit == CDDCommonVariant(entry.code)) {
            variable.putConstantUnit(entry.description);
            return;
        }
    }
    variable.putConstantUnit("K");
}

// Readable and writable at every access state; only the validity asks for service access.
constexpr VariableRow SensorParameter(const char* label, const TypeRow& type, UnitRow unit = {}) {
    return {.label = label,
            .classes = kContained,
            .handling = kReadWrite,
            .type = type,
            .unit = unit,
            .validity = ServiceAccessCondition};
}

constexpr TypeRow kOffsetType = FloatType("%G", {});

}  // namespace

namespace rows {

constexpr VariableRow SENSVORTEXPARAHEATCOEFF1 =
    SensorParameter("|en|HEAT COEFF. HC1|de|WÄRMEKOEFF. HC1|fr|COEFF.CHAL. HC1|it|COEFF.CALORE HC1", FloatType("7.4f"));
constexpr VariableRow SENSVORTEXPARAHEATCOEFF2 =
    SensorParameter("|en|HEAT COEFF. HC2|de|WÄRMEKOEFF. HC2|fr|COEFF.CHAL. HC2|it|COEFF.CALORE HC2", FloatType("7.4f"));
constexpr VariableRow SENSVORTEXPARATSENSOFFSET =
    SensorParameter("|en|OFFSET T-SENSOR|de|OFFSET T-SENSOR|fr|OFFSET T-CAPT.|it|OFFSET.SENS.TMP", kOffsetType,
                    {.rule = TemperatureOffsetUnitRule});
constexpr VariableRow SENSVORTEXPARATSENSOFFSET1 =
    SensorParameter("|en|OFFSET T-SENSOR1|de|OFFSET T-SENSOR1|fr|OFFSET T-CAPT.1|it|OFFSET.SENS.TMP1", kOffsetType);
constexpr VariableRow SENSVORTEXPARATSENSOFFSET2 =
    SensorParameter("|en|OFFSET T-SENSOR2|de|OFFSET T-SENSOR2|fr|OFFSET T-CAPT.2|it|OFFSET.SENS.TMP2", kOffsetType);

constexpr VariableRow SENSVORTEXPARATEMPCALCULATE = {
    .label = "|en|TEMP.->CALCUL.|de|TEMP.->CALCUL.|fr|TEMP.->CALCUL.|it|TEMP.->CALCOL.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 62218,
             .enumerators = {{62216, "|en|AUTOMATIC|de|AUTOMATISCH|fr|AUTOMATIQUE|it|AUTOMATICO"},
                             {62217, "|en|PT1|de|PT1|fr|PT1|it|PT1"},
                             {62218, "|en|PT2|de|PT2|fr|PT2|it|PT2"}}},
    .validity = ServiceAccessCondition,
};

// The same range, default and format in either unit: the value is not converted.
constexpr VariableRow SENSVORTEXPARACABLELENGTH = {
    .label = "|en|CABLE LENGTH|de|KABELLÄNGE|fr|LONGUEUR CABLE|it|LUNGHEZZA CAVO",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.0f",
             .editFormat = "5.0f",
             .ranges = {{Double(0.0), Double(98.0)}},
             .defaultValue = Double(0.0)},
    .unit = {.rule = UnitChain<id::UNIT_LENGHT_CABLE_Local, CableLengthUnitTable>},
};

// A tool-side variable: the nominal-size unit method sets it, the user does not.
constexpr VariableRow UNIT_LENGHT_CABLE_Local = {
    .label = "SYSUNIT_LENGHT_CABLE_Local",
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = UnitSelectorType(CableLengthUnitTable, kCableLengthMetre),
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(SENSVORTEXPARAHEATCOEFF1)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARAHEATCOEFF2)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARATSENSOFFSET)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARATSENSOFFSET1)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARATSENSOFFSET2)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARATEMPCALCULATE)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARACABLELENGTH)
DD_VARIABLE_FROM_ROW(UNIT_LENGHT_CABLE_Local)
