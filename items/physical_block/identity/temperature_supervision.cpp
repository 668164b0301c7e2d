// Temperature supervision of the fluid and of the electronics: extremes the
// device reports and the warning limits the user sets, each shown in the
// device's temperature unit and valid only at service access.
#include "identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace {

using identity::FloatType;

// One unit rule serves all nine rows: each value follows SYSUNITTEMPERATURE through
// TemperatureUnitTable. Changing the rule here changes every row.
constexpr UnitRow kTemperatureUnit = {.rule = UnitChain<id::SYSUNITTEMPERATURE, TemperatureUnitTable>};

}  // namespace

namespace rows {

// The fluid minimum and maximum are DYNAMIC and read only. The electronics extremes further down
// are also read only but class CONTAINED.
constexpr VariableRow PB_MAINTVORTEX_MINTEMPFLUID = {
    .label = "|en|MIN T FLUID|de|MIN T MESSSTOFF|fr|T MIN FLUIDE|it|T MIN FLUIDO",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// Fluid maximum, built exactly like the minimum apart from its label.
constexpr VariableRow PB_MAINTVORTEX_MAXTEMPFLUID = {
    .label = "|en|MAX T FLUID|de|MAX T MESSSTOFF|fr|T MAX FLUIDE|it|T MAX FLUIDO",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// Lower fluid warning limit, writable when WriteAccessCondition holds. The row sets no range, and
// neither limit row refers to the other.
constexpr VariableRow PB_MAINTVORTEX_WARNTEMPFLUIDLOW = {
    .label = "|en|WARN T FLUID LO|de|WARN T MESS. LO|fr|WARN T FLUIDE LO|it|AVV.T FLUIDO BAS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// Upper fluid warning limit, built like the lower one.
constexpr VariableRow PB_MAINTVORTEX_WARNTEMPFLUIDHIGH = {
    .label = "|en|WARN T FLUID HI|de|WARN T MESS. HI|fr|WARN T FLUIDE HI|it|AVV.T FLUIDO ALT",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// Current electronics temperature, DYNAMIC and read only like the fluid extremes.
constexpr VariableRow PB_MAINTVORTEX_TEMPELECTR_value = {
    .label = "|en|TEMPERATURE ELECTR.|de|ELEKTRONIK-TEMP.|fr|TEMPRTRE ELECTR.|it|TEMPER. ELETTR.",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// Electronics maximum, class CONTAINED and read only. It comes before the minimum, the reverse of
// the fluid pair.
constexpr VariableRow PB_MAINTVORTEX_MAXTEMPELECRT = {
    .label = "|en|MAX T ELECTRONCS|de|MAX T ELEKTRONIK|fr|T MAX ELECTRON.|it|T MAX ELETTRONIC",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// Electronics minimum, built like the maximum.
constexpr VariableRow PB_MAINTVORTEX_MINTEMPELECRT = {
    .label = "|en|MIN T ELECTRONCS|de|MIN T ELEKTRONIK|fr|T MIN ELECTRON.|it|T MIN ELETTRONIC",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// The electronics warning limits mirror the fluid ones: writable, one decimal, temperature unit,
// service access only.
constexpr VariableRow PB_MAINTVORTEX_WARNTEMPELECRTLOW = {
    .label = "|en|WARN T ELECTR.LO|de|WARN T ELEKTR.LO|fr|WARN T ELECTR.LO|it|AVV.T ELETT.BASS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

// Upper electronics warning limit, built like the lower one.
constexpr VariableRow PB_MAINTVORTEX_WARNTEMPELECRTHIGH = {
    .label = "|en|WARN T ELECTR.HI|de|WARN T ELEKTR.HI|fr|WARN T ELECTR.HI|it|AVV.T ELETT.ALTA",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = FloatType("5.1f"),
    .unit = kTemperatureUnit,
    .validity = ServiceAccessCondition,
};

}  // namespace rows

// Registered in the same order as the rows above.
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_MINTEMPFLUID)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_MAXTEMPFLUID)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_WARNTEMPFLUIDLOW)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_WARNTEMPFLUIDHIGH)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_TEMPELECTR_value)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_MAXTEMPELECRT)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_MINTEMPELECRT)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_WARNTEMPELECRTLOW)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_WARNTEMPELECRTHIGH)
