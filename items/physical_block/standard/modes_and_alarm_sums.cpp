// The physical block's static revision, strategy and alert key, its target
// mode and mode record, and its alarm summary record: fixed attributes, read
// and write without any access condition where writable, always valid.
#include "items/rules/block_parameter_texts.h"
#include "items/rules/item_macros.h"
#include "items/rules/mode_enumeration.h"
#include "items/rules/standard_parameter_rows.h"

namespace rows {

// The two entries of every alarm sum.
constexpr BitEnumeratorRow kNoAlarm = {0x0000, kNoAlarmText};
// 0x8000 is the top bit of the two-byte alarm sum; kNoAlarm is 0, so a sum of 0 shows no alarm and
// 0x8000 shows a parameter modification.
constexpr BitEnumeratorRow kParameterModification = {0x8000, kParameterModificationText};

// Copied from the shared standard row, so its label, help and type match every block that uses
// kStaticRevisionRow.
constexpr VariableRow phys_st_rev = kStaticRevisionRow;
// Copied from the shared kStrategyRow; to change it for this block alone, write the fields out
// here instead of copying.
constexpr VariableRow phys_strategy = kStrategyRow;
// Copied from the shared kAlertKeyRow.
constexpr VariableRow phys_alert_key = kAlertKeyRow;

// The only writable mode variable in the file, defaulting to mode::kAuto and using the shared mode
// enumeration.
constexpr VariableRow phys_target_mode = {
    .label = kTargetMode.label,
    .help = kTargetMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(mode::kAuto),
             .maxEnumIndex = 0,
             .sharedEnumerators = kModeEnumeration},
};

// Read-only and dynamic, unlike the target mode, though it uses the same one-byte shared
// enumeration and auto default.
constexpr VariableRow phys_actual_mode = {
    .label = kActualMode.label,
    .help = kActualMode.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(mode::kAuto),
             .maxEnumIndex = 0,
             .sharedEnumerators = kModeEnumeration},
};

// A bit set rather than a single enumeration: one byte with five bit entries built by
// ModeBitEnumerator.
constexpr VariableRow phys_permitted_mode = {
    .label = kPermittedMode.label,
    .help = kPermittedMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 1,
             .defaultValue = Int(mode::kAuto),
             .maxBitEnumIndex = 0,
             .bitEnumerators = {ModeBitEnumerator(mode::kRemoteCascade), ModeBitEnumerator(mode::kAuto),
                                ModeBitEnumerator(mode::kManual), ModeBitEnumerator(mode::kLocalOverride),
                                ModeBitEnumerator(mode::kOutOfService)}},
};

// The same shape as the target mode but read-only and not dynamic.
constexpr VariableRow phys_normal_mode = {
    .label = kNormalMode.label,
    .help = kNormalMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(mode::kAuto),
             .maxEnumIndex = 0,
             .sharedEnumerators = kModeEnumeration},
};

// The four alarm sums share one type: two bytes, default 0, the two bits.
constexpr TypeRow kAlarmSumType = {.code = DD_TYPE_BIT_ENUMERATED,
                                   .size = 2,
                                   .defaultValue = Int(0),
                                   .maxBitEnumIndex = 0,
                                   .bitEnumerators = {kNoAlarm, kParameterModification}};

// The four alarm sums differ only in label and help; all are dynamic and read-only and use
// kAlarmSumType.
constexpr VariableRow phys_current_state_alarm_sum = {
    .label = kCurrentStateAlarmSum.label,
    .help = kCurrentStateAlarmSum.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = kAlarmSumType,
};

// As the current state sum, with the unacknowledged label and help.
constexpr VariableRow phys_unacknowledged_state_alarm_sum = {
    .label = kUnacknowledgedStateAlarmSum.label,
    .help = kUnacknowledgedStateAlarmSum.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = kAlarmSumType,
};

// As the current state sum, with the unreported label and help.
constexpr VariableRow phys_unreported_state_alarm_sum = {
    .label = kUnreportedStateAlarmSum.label,
    .help = kUnreportedStateAlarmSum.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = kAlarmSumType,
};

// As the current state sum, with the disabled label and help.
constexpr VariableRow phys_disabled_state_alarm_sum = {
    .label = kDisabledStateAlarmSum.label,
    .help = kDisabledStateAlarmSum.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = kAlarmSumType,
};

}  // namespace rows

// One call per row above, in declaration order; keep this list matched to the rows when adding or
// renaming one.
DD_VARIABLE_FROM_ROW(phys_st_rev)
DD_VARIABLE_FROM_ROW(phys_strategy)
DD_VARIABLE_FROM_ROW(phys_alert_key)
DD_VARIABLE_FROM_ROW(phys_target_mode)
DD_VARIABLE_FROM_ROW(phys_actual_mode)
DD_VARIABLE_FROM_ROW(phys_permitted_mode)
DD_VARIABLE_FROM_ROW(phys_normal_mode)
DD_VARIABLE_FROM_ROW(phys_current_state_alarm_sum)
DD_VARIABLE_FROM_ROW(phys_unacknowledged_state_alarm_sum)
DD_VARIABLE_FROM_ROW(phys_unreported_state_alarm_sum)
DD_VARIABLE_FROM_ROW(phys_disabled_state_alarm_sum)
