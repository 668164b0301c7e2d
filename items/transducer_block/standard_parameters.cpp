// The transducer block's standard parameters at relative indexes 1-9: static
// revision, tag, strategy, alert key, modes, alarm sums, calibration factor
// and low-flow cut-off.  The cut-off's default and maximum follow the upper
// limit of the profile volume flow that the host currently holds.
#include <optional>

#include "items/rules/block_parameter_texts.h"
#include "items/rules/item_macros.h"
#include "items/rules/mode_enumeration.h"

namespace rows {

// Read-only two-byte unsigned value with default 0. read_trans1_st_rev reads it alone at relative
// index 1.
constexpr VariableRow trans1_st_rev = {
    .label = kStaticRevision.label,
    .help = kStaticRevision.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2, Int(0)),
};

// A 32-byte string that is read and written at index 2 with a single item.
constexpr VariableRow trans1_tag_desc = {
    .label = kTagDescription.label,
    .help = kTagDescription.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_STRING, .size = 32},
};

// Two-byte unsigned value with no default, readable and writable at index 3.
constexpr VariableRow trans1_strategy = {
    .label = kStrategy.label,
    .help = kStrategy.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(2),
};

// One-byte unsigned value with no default, readable and writable at index 4.
constexpr VariableRow trans1_alert_key = {
    .label = kAlertKey.label,
    .help = kAlertKey.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(1),
};

// The target mode is writable, but its shared enumerators offer only kAuto and kManual, while
// trans1_permitted_mode lists five mode bits. Its default, Int(8), is the same number used by
// actual and permitted mode.
constexpr VariableRow trans1_target_mode = {
    .label = kTargetMode.label,
    .help = kTargetMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(8),
             .maxEnumIndex = 0,
             .sharedEnumerators = kModeEnumerators<mode::kAuto, mode::kManual>},
};

// Read-only and DYNAMIC, and it uses the full kModeEnumeration rather than the two-mode subset of
// the target. read_trans1_mode reads it together with permitted and normal mode at index 6.
constexpr VariableRow trans1_actual_mode = {
    .label = kActualMode.label,
    .help = kActualMode.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(8),
             .maxEnumIndex = 0,
             .sharedEnumerators = kModeEnumeration},
};

// A one-byte bit enumeration in which each of the five ModeBitEnumerator entries names one mode
// bit, so several can be set at once. Target and actual mode use plain enumerations instead.
constexpr VariableRow trans1_permitted_mode = {
    .label = kPermittedMode.label,
    .help = kPermittedMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 1,
             .defaultValue = Int(8),
             .maxBitEnumIndex = 0,
             .bitEnumerators = {ModeBitEnumerator(mode::kRemoteCascade), ModeBitEnumerator(mode::kAuto),
                                ModeBitEnumerator(mode::kManual), ModeBitEnumerator(mode::kLocalOverride),
                                ModeBitEnumerator(mode::kOutOfService)}},
};

// The only mode row with no default, and its only enumerator is kAuto. Its maxEnumIndex is 8,
// where target and actual mode use 0.
constexpr VariableRow trans1_normal_mode = {
    .label = kNormalMode.label,
    .help = kNormalMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 8,
             .sharedEnumerators = kModeEnumerators<mode::kAuto>},
};


// An alarm sum: DYNAMIC, read only, the bits 0 and 32768.
constexpr VariableRow kAlarmSum = {
    .label = nullptr,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 2,
             .maxBitEnumIndex = 32768,
             .bitEnumerators = {{0, kNoAlarmText, ""}, {32768, kParameterModificationText, ""}}},
};

// Copies kAlarmSum and replaces only label and help, so the four alarm sums below share type, bits
// and classes and differ in text alone. read_trans1_alarm reads them at index 7 in the order they
// are defined here.
constexpr VariableRow AlarmSum(const ItemTexts& texts) {
    VariableRow row = kAlarmSum;
    row.label = texts.label;
    row.help = texts.help;
    return row;
}

constexpr VariableRow trans1_current_state_alarm_sum = AlarmSum(kCurrentStateAlarmSum);

constexpr VariableRow trans1_unacknowledged_state_alarm_sum = AlarmSum(kUnacknowledgedStateAlarmSum);

constexpr VariableRow trans1_unreported_state_alarm_sum = AlarmSum(kUnreportedStateAlarmSum);

constexpr VariableRow trans1_disabled_state_alarm_sum = AlarmSum(kDisabledStateAlarmSum);

// Its callback never touches the handling.
constexpr VariableRow trans1_calibration_factor = {
    .label = "Gain Compensation Factor"
             "  |de|Kompensationsfaktor"
             "  |fr|Facteur de compensation"
             "  |it|Fattore di compensazione"
             "  |es|Factor de compensación",
    .help = "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the manufacturer."
            "  |de|Kompensationsfaktor für Durchflußsensorverstärkung, um die vom Hersteller   angegeben Durchflußanzeige einzustellen."
            "  |fr|Facteur de compensation pour amplification du capteur de débit pour   régler l'indication de débit spécifiée par le constructeur."
            "  |it|Fattore di compensazione per rinforzo trasduttore di portata, per   impostare l'indicazione di portata dichiarata dal produttore."
            "  |es|Factor de compensación para la amplificación del sensor de caudal   a fin de graduar la indicación de caudal especificada por el fabricante.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kNoHandlingCall,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = ".6f",
             .editFormat = "8.6f",
             .ranges = {{Double(0.1), Double(9.9)}},
             .defaultValue = Double(1.0)},
};

// The cut-off has no VariableRow. These two texts and the type below are applied one by one in
// CalcAttributes_trans1_low_flow_cutoff.
constexpr const char* kLowFlowCutoffLabel = "Low Flow Cut Off"
                                            "  |de|Einpkt. Schleichm."
                                            "  |it|Soppressione delle quantità diffuse"
                                            "  |es|Supresión de flujo lento";
constexpr const char* kLowFlowCutoffHelp = "Low flow threshold value underneath which the transmitter indicates   zero flow."
                                           "  |de|Untere Durchflußschaltschwelle, unterhalb der der Meßumformer keinen   Durchfluß anzeigt."
                                           "  |fr|Limite inférieure de commutation de débit sous laquelle le transmetteur   affiche un débit nul."
                                           "  |it|Limite di attivazione inferiore di portata al di sotto del quale   non viene mostrata alcuna portata."
                                           "  |es|Umbral del caudal lento por debajo del cual el transductor de medida   indica caudal cero. ";

// The cut-off's type before its computed default and maximum.
constexpr TypeRow kLowFlowCutoffType = {
    .code = DD_TYPE_FLOAT,
    .displayFormat = "%G",
    .editFormat = "%G",
    .ranges = {{.min = Double(0.0)}},
};

}  // namespace rows

// Thirteen fixed rows. The low-flow cut-off is not listed; its attributes come at run time from
// CalcAttributes_trans1_low_flow_cutoff.
#define STANDARD_PARAMETER_VARIABLES(X) \
    X(trans1_st_rev) \
    X(trans1_tag_desc) \
    X(trans1_strategy) \
    X(trans1_alert_key) \
    X(trans1_target_mode) \
    X(trans1_actual_mode) \
    X(trans1_permitted_mode) \
    X(trans1_normal_mode) \
    X(trans1_current_state_alarm_sum) \
    X(trans1_unacknowledged_state_alarm_sum) \
    X(trans1_unreported_state_alarm_sum) \
    X(trans1_disabled_state_alarm_sum) \
    X(trans1_calibration_factor)

STANDARD_PARAMETER_VARIABLES(DD_VARIABLE_FROM_ROW)

namespace {

// The upper limit read anew and divided by the library; nothing where the
// host has no upper limit.
std::optional<CDDCommonVariant> UpperLimitShare(RuleContext& rules, int divisor) {
    // Read returns a pointer that is null when the host holds no upper limit. It is dereferenced
    // only after the check below, and the quotient is a new CDDCommonVariant made by operator/.
    const CDDCommonVariant* upperLimit = rules.Read(id::trans1_volume_flow_upper_limit);
    if (!upperLimit) return std::nullopt;
    // Example: a held upper limit of 26397.9 divided by CDDCommonVariant(500) gives 52.7958, and
    // divided by CDDCommonVariant(5) gives 5279.58.
    return *upperLimit / CDDCommonVariant(divisor);
}

// Default upper limit / 500, range 0.0 to upper limit / 5, each from its own read.
void PutLowFlowCutoffLimits(RuleContext& rules, CDDType& type) {
    // Each share is optional on its own, so a failed read leaves only that attribute untouched.
    // Range 0 is the single range of kLowFlowCutoffType, whose min of 0.0 stays. The cut-off
    // therefore spans 0.0 to one fifth of the upper limit and defaults to one five-hundredth of
    // it.
    if (auto defaultValue = UpperLimitShare(rules, 500)) type.putDefaultValue(*defaultValue);
    if (auto maximum = UpperLimitShare(rules, 5)) type.putMaxValues(0, *maximum);
}

}  // namespace

CDDObject* CDDAttributeCalculation::CalcAttributes_trans1_low_flow_cutoff(int context, CDDObject* object) {
    // Any object that is not a CDDVariable is returned unchanged, with no attributes set.
    auto* variable = dynamic_cast<CDDVariable*>(object);
    if (!variable) return object;
    // chain is handed to RuleContext and lives until this function returns, so it outlasts every
    // rules.Read made during the call.
    CTempObjectChain chain;
    RuleContext rules(*this, context, chain);
    SetText(&CDDVariable::putLabel, *variable, rows::kLowFlowCutoffLabel);
    SetText(&CDDVariable::putHelp, *variable, rows::kLowFlowCutoffHelp);
    // Only DD_CLASS_CONTAINED is applied; unlike the profile values, the cut-off is not DYNAMIC.
    ApplyVariableClasses(*this, *variable, {DD_CLASS_CONTAINED});
    // This has to come before PutLowFlowCutoffLimits, which writes the default and maximum into
    // variable->getTypeInfo() once the type has been set from kLowFlowCutoffType.
    ApplyType(rules, *variable, rows::kLowFlowCutoffType);
    PutLowFlowCutoffLimits(rules, *variable->getTypeInfo());
    ApplyHandling(*this, rules, *variable, kReadWrite);
    // The variable is marked available only after label, help, classes, type, limits and handling
    // have all been set.
    variable->putAttributesAvailable(true);
    return object;
}

// Both parameters are ignored, so the cut-off counts as valid in every context.
bool CDDAttributeCalculation::CalcValidity_trans1_low_flow_cutoff(int, CDDObject*) { return true; }
