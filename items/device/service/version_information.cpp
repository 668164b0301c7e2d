// The sensor's version texts: its type, fixed in the description, and the
// serial number of its DSC sensor, which only service access may write.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace {

constexpr TypeRow SensorVersionTextType(Literal defaultText = {}) {
    return {.code = DD_TYPE_STRING, .size = 16, .defaultValue = defaultText};
}

}  // namespace

namespace rows {

constexpr VariableRow VERSIONINFOSENSTYPE = {
    .label = "SENSOR TYPE|de|SENSORTYP|fr|TYPE CAPTEUR|it|TIPO SENSORE",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = SensorVersionTextType(Text("TALVEN F")),
};

constexpr VariableRow VERSIONINFODSCSENSNR = {
    .label = "S/N DSC SENSOR|de|S/N DSC SENSOR|fr|S/N CAPTEUR DSC|it|S/N SENSORE DSC",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(ServiceAccessCondition),
    .type = SensorVersionTextType(),
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(VERSIONINFOSENSTYPE)
DD_VARIABLE_FROM_ROW(VERSIONINFODSCSENSNR)
