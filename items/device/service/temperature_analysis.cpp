// Temperatures the device measures and keeps, for service analysis: PT1 and
// PT2, the fluid and electronics temperature and the inventory extremes of
// both, each in the selected temperature unit and valid at service access.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace {

// One class list, shared by all seven temperature rows through Temperature.
constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};

// Only PT1 and PT2 have a range and a default.
constexpr TypeRow kMeasuredTemperatureType = {.code = DD_TYPE_FLOAT,
                                              .displayFormat = "5.1f",
                                              .editFormat = "5.1f",
                                              .ranges = {{Double(-1e21), Double(1e21)}},
                                              .defaultValue = Double(0.0)};
constexpr TypeRow kKeptTemperatureType = {.code = DD_TYPE_FLOAT, .displayFormat = "5.1f", .editFormat = "5.1f"};

// Every row built here is read-only and differs only in label and type. A change to the classes,
// the unit rule or the validity here therefore reaches all seven rows. The type falls back to the
// kept type unless a caller passes another.
constexpr VariableRow Temperature(const char* label, const TypeRow& type = kKeptTemperatureType) {
    return {.label = label,
            .classes = kContained,
            .handling = kReadOnly,
            .type = type,
            .unit = {.rule = UnitChain<id::SYSUNITTEMPERATURE, TemperatureUnitTable>},
            .validity = ServiceAccessCondition};
}

}  // namespace

namespace rows {

// PT1 and PT2 are read at indices 196 and 197 in service_commands.cpp, which has read rows only
// for them, in line with kReadOnly here.
constexpr VariableRow SERVICEVORTEXTEMPPT1 = Temperature(
    "|en|TEMPERATURE PT1|de|TEMPERATUR PT1|fr|TEMPERATURE PT1|it|TEMPERATURA PT1", kMeasuredTemperatureType);
constexpr VariableRow SERVICEVORTEXTEMPPT2 = Temperature(
    "|en|TEMPERATURE PT2|de|TEMPERATUR PT2|fr|TEMPERATURE PT2|it|TEMPERATURA PT2", kMeasuredTemperatureType);
// The inventory extremes take the default type, so no range check applies to them.
constexpr VariableRow SERVICEVORTEXMINTEMPFLUIDINVENT =
    Temperature("|en|MIN T FLUID INV.|de|MIN T FLUID INV.|fr|T MIN FLUID INV.|it|T MIN FLUIDO INV");
constexpr VariableRow SERVICEVORTEXMAXTEMPFLUIDINVENT =
    Temperature("|en|MAX T FLUID INV.|de|MAX T FLUID INV.|fr|T MAX FLUID INV.|it|T MAX FLUIDO INV");
constexpr VariableRow SERVICEVORTEXTEMPELECTR =
    Temperature("|en|TEMPRTRE ELECTR.|de|ELEKTRONIK-TEMP.|fr|TEMPRTRE ELECTR.|it|TEMPER. ELETTR.");
constexpr VariableRow SERVICEVORTEXMINTEMPELECTRINVENT =
    Temperature("|en|MIN T ELECT.INV.|de|MIN T ELEKT.INV.|fr|T MIN ELECT.INV.|it|T MIN ELETTR.INV");
constexpr VariableRow SERVICEVORTEXMAXTEMPELECTRINVENT =
    Temperature("|en|MAX T ELECT.INV.|de|MAX T ELEKT.INV.|fr|T MAX ELECT.INV.|it|T MAX ELETTR.INV");

}  // namespace rows

// Each macro call names a row declared above. The same names serve as item ids in the read
// commands of service_commands.cpp.
DD_VARIABLE_FROM_ROW(SERVICEVORTEXTEMPPT1)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXTEMPPT2)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMINTEMPFLUIDINVENT)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMAXTEMPFLUIDINVENT)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXTEMPELECTR)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMINTEMPELECTRINVENT)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXMAXTEMPELECTRINVENT)
