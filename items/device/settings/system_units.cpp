// System units: the vortex frequency limits and the flow-velocity unit, held
// only in the tool, and the device's arbitrary volume unit with its factor
// per litre.  The flow-velocity unit is set only by the method that follows
// the nominal-size unit; the user never edits it.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"

namespace rows {

constexpr VariableRow VortexFreqMax = {
    .label = "Max. Freq.",
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "%G",
             .editFormat = "%G",
             .defaultValue = Double(2000.0),
             .initialValue = Double(2000.0)},
    .unit = {.constant = "Hz"},
};

constexpr VariableRow VortexFreqMin = {
    .label = "Min. Freq.",
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "%G",
             .editFormat = "%G",
             .defaultValue = Double(0.0),
             .initialValue = Double(0.0)},
    .unit = {.constant = "Hz"},
};

// The selector of the flow velocity's unit chain, offering that chain's codes
// and texts; 1061 is m/s.
constexpr VariableRow SYSUNITFLOWSPEED = {
    .label = "UNIT FLOW VELOCITY|de| EINHEIT DURC. GESCHWINDIGKEIT",
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1061),
             .maxEnumIndex = 0,
             .unitEnumerators = FlowVelocityUnitTable},
};

constexpr VariableRow SYSUNITARBITRARYVOL = {
    .label = "TEXT ARB.VOLUME|de|TEXT FREIE VOL.|fr|NOM UNITE|it|TESTO SPEC. VOL.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_STRING, .size = 4, .defaultValue = Text("----")},
};

constexpr VariableRow SYSUNITARBITRARYVOLFACTOR = {
    .label = "FCTOR ARB.VOLUME|de|FAKTOR VOL.EINH.|fr|FACTEUR UNITE|it|ALTRE UNITA' VOL",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "6.4f",
             .editFormat = "6.4f",
             .ranges = {{Double(0.0), Double(1e21)}},
             .defaultValue = Double(1.0)},
    .unit = {.constant = "/l"},
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(VortexFreqMax)
DD_VARIABLE_FROM_ROW(VortexFreqMin)
DD_VARIABLE_FROM_ROW(SYSUNITFLOWSPEED)
DD_VARIABLE_FROM_ROW(SYSUNITARBITRARYVOL)
DD_VARIABLE_FROM_ROW(SYSUNITARBITRARYVOLFACTOR)
