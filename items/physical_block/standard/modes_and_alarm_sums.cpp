// The physical block's static revision, strategy and alert key, its target
// mode and mode record, and its alarm summary record: fixed attributes, read
// and write without any access condition where writable, always valid.
#include "items/rules/block_parameter_texts.h"
#include "items/rules/item_macros.h"
#include "items/rules/mode_enumeration.h"

namespace rows {

// The two entries of every alarm sum.
constexpr BitEnumeratorRow kNoAlarm = {0x0000, "No Alarm"
                                        "  |de|Kein Alarm"
                                        "  |fr|Pas d'alarme"
                                        "  |it|Nessun allarme"
                                        "  |es|No alarma"};
constexpr BitEnumeratorRow kParameterModification = {0x8000, "Parameter modification"
                                                      "  |de|Parametersatz-Änderung"
                                                      "  |fr|Modification du jeu de paramètres"
                                                      "  |it|Modifica set di parametri"
                                                      "  |es|Modificación de los parámetros"};

constexpr VariableRow phys_st_rev = {
    .label = kStaticRevision.label,
    .help = kStaticRevision.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2, Int(0)),
};

constexpr VariableRow phys_strategy = {
    .label = kStrategy.label,
    .help = kStrategy.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(2, Int(0)),
};

constexpr VariableRow phys_alert_key = {
    .label = kAlertKey.label,
    .help = kAlertKey.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(1, Int(0)),
};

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

constexpr VariableRow phys_current_state_alarm_sum = {
    .label = "Current State Alarm Sum"
             "  |de|Aktueller Summenalarm"
             "  |fr|Etat actuel de l'alarme groupée"
             "  |it|Allarme cumulativo attuale"
             "  |es|Alarma agrupada actual",
    .help = "The alarm sum of the current alarm state."
            "  |de|Summenalarm für Alarmstatus AKTUELL."
            "  |fr|Alarme groupée pour l'état d'alarme ACTUEL"
            "  |it|Allarme cumulativo per lo stato di allarme ATTUALE"
            "  |es|La alarma agrupada para el status de alarma ACTUAL.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 2,
             .defaultValue = Int(0),
             .maxBitEnumIndex = 0,
             .bitEnumerators = {kNoAlarm, kParameterModification}},
};

constexpr VariableRow phys_unacknowledged_state_alarm_sum = {
    .label = "Unacknowledged State Alarm Sum"
             "  |de|Unquittierter Summenalarm"
             "  |fr|Alarme groupée non acquittée"
             "  |it|Allarme cumulativo non confermato"
             "  |es|Alarma agrupada sin confirmar",
    .help = "The alarm sum of the unacknowledged alarm state."
            "  |de|Summenalarm für Alarmstatus UNQUITTIERT."
            "  |fr|Alarme groupée pour l'état d'alarme NON ACQUITTE."
            "  |it|Allarme cumulativo per stato di allarme NON CONFERMATO."
            "  |es|Alarma agrupada para el status IGNORADO.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 2,
             .defaultValue = Int(0),
             .maxBitEnumIndex = 0,
             .bitEnumerators = {kNoAlarm, kParameterModification}},
};

constexpr VariableRow phys_unreported_state_alarm_sum = {
    .label = "Unreported State Alarm Sum"
             "  |de|Ungemeldeter Summenalarm"
             "  |fr|Alarme groupée non signalée"
             "  |it|Allarme cumulativo non segnalato"
             "  |es|Alarma agrupada no declarada",
    .help = "The alarm sum of the unreported alarm state."
            "  |de|Summenalarm für Alarmstatus UNGEMELDET."
            "  |fr|Alarme groupée pour l'état d'alarme NON SIGNALE."
            "  |it|Allarme cumulativo per stato di allarme NON SEGNALATO"
            "  |es|Alarma agrupada para el status de alarma NO DECLARADA.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 2,
             .defaultValue = Int(0),
             .maxBitEnumIndex = 0,
             .bitEnumerators = {kNoAlarm, kParameterModification}},
};

constexpr VariableRow phys_disabled_state_alarm_sum = {
    .label = "Disabled State Alarm Sum"
             "  |de|Deaktivierter Summenalarm"
             "  |fr|Alarme groupée désactivée"
             "  |it|Allarme cumulativo disattivato"
             "  |es|Alarma agrupada desactivada",
    .help = "The alarm sum of the disabled alarm state."
            "  |de|Summenalarm für Alarmstatus DEAKTIVIERT."
            "  |fr|Somme d'alarme pour l'état d'alarme DESACTIVE"
            "  |it|Allarme cumulativo per stato di allarme DISATTIVATO."
            "  |es|Alarma agrupada para el status de alarma DESACTIVADA.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 2,
             .defaultValue = Int(0),
             .maxBitEnumIndex = 0,
             .bitEnumerators = {kNoAlarm, kParameterModification}},
};

}  // namespace rows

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
