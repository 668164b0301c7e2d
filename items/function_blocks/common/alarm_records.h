// The four alarm records every function block keeps of its output, one per
// limit: unacknowledged flag, state, time stamp, subcode and the output value
// at the alarm.  Read only, fixed and always valid; the records differ only in
// the texts that name their limit.  Last, the page that shows one record.
#pragma once

#include "alarm_limits.h"
#include "standard_parameters.h"

namespace function_block {

// The texts that tell one limit's record from the others; every other attribute of a record is
// fixed in the templates below. Each record passes an instance by reference as a template
// argument, so an instance must have static storage duration, as the four constexpr records at
// namespace scope do. A temporary or a local instance would not compile.
struct AlarmRecordTexts {
    // Both alarm records use kUnacknowledgedAlarms here, and both warning records use
    // kUnacknowledgedWarnings.
    const char* unacknowledgedLabel;
    // The alarm records take kNoAlarmText and the warning records take kNoWarning.
    const char* noAlarm;     // the state's entry 0
    // This is one of the four limit texts from standard_parameters.h, the same texts the alarm
    // summary bits use. A record's state and the summary therefore name a limit with the same
    // words.
    const char* limitAlarm;  // the state's entry 1
    // Help of the state only; its label is the shared kStatusLabel in every record.
    const char* stateHelp;
    // Help of the subcode only; its label, Cause, is the same in all four records.
    const char* subcodeHelp;
    // kAlarmOutputValue for the alarm records, kWarningOutputValue for the warning records.
    const char* valueLabel;
    const char* valueHelp;
};

// The unacknowledged flag is the record's first item. It is read only and dynamic, and its help is
// a single blank rather than a per-limit text. AlarmRecordPage reaches the state, subcode and
// value at offsets 1, 3 and 4 from this item, so each block must number its record's items in that
// order.
template <const AlarmRecordTexts& texts>
constexpr VariableRow AlarmUnacknowledged = {
    .label = texts.unacknowledgedLabel,
    .help = " ",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

// The state is an enumeration with two entries: 0 names no alarm and 1 names the limit, with 0 as
// the default. The enumerators embed the record's own texts, so each record instantiates its own
// type. It does not share one table the way the mode and summary types do.
template <const AlarmRecordTexts& texts>
constexpr VariableRow AlarmState = {
    .label = kStatusLabel,
    .help = texts.stateHelp,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .enumerators = {{0, texts.noAlarm}, {1, texts.limitAlarm}}},
};

// Not a template, because its label and help are the same for all four records, so every record
// shares this one row. AlarmRecordPage leaves it out; it is the item at offset 2 from the
// unacknowledged flag.
constexpr VariableRow AlarmTimeStamp = {
    .label = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported."
            "  |de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war."
            "  |fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé."
            "  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite ."
            "  |es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_TIME_VALUE, .size = 1},
};

// The subcode with the alarm's cause is typed UnsignedType(2), against the flag's UnsignedType(1).
// It has no enumerators, so it shows as a plain number; only its help varies by record.
template <const AlarmRecordTexts& texts>
constexpr VariableRow AlarmSubcode = {
    .label = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa",
    .help = texts.subcodeHelp,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

// The output value captured at the alarm is a float with no default; its label and help come from
// the record, so alarms and warnings label it differently. The %G format picks fixed or exponent
// form by magnitude. For example, 1234567.0 shows as 1.23457E+06 and 0.5 shows as 0.5.
template <const AlarmRecordTexts& texts>
constexpr VariableRow AlarmValue = {
    .label = texts.valueLabel,
    .help = texts.valueHelp,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G"},
};

// These are shared flag labels, one for the two alarm records and one for the two warning records.
// Every text puts English first, untagged, then each other language after its tag between bars.
constexpr const char* kUnacknowledgedAlarms = "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée"
                                              "  |it|Allarmi non confermati  |es|Alarmas ignoradas";
constexpr const char* kUnacknowledgedWarnings = "Unacknowledged Warnings  |de|Unquittierte Warnungen"
                                                "  |fr|Messages non validés  |it|Avvisi non confermati"
                                                "  |es|Advertencias ignoradas";
// Entry 0 of the warning records' state; the alarm records use kNoAlarmText instead.
constexpr const char* kNoWarning = "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso"
                                   "  |es|No advertencia";
// Value labels, again one for the alarm records and one for the warning records.
constexpr const char* kAlarmOutputValue = "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme"
                                          "  |it|Valore di uscita allarme  |es|Valor de salida de la alarma";
constexpr const char* kWarningOutputValue = "Warning Output Value  |de|Warn-Ausgangswert"
                                            "  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso"
                                            "  |es|Valor de salida de advertencia";

// The upper alarm record. It shares every label constant with kLowerAlarmRecord and differs from
// it only in limitAlarm and the three help texts.
constexpr AlarmRecordTexts kUpperAlarmRecord = {
    .unacknowledgedLabel = kUnacknowledgedAlarms,
    .noAlarm = kNoAlarmText,
    .limitAlarm = kUpperLimitAlarmText,
    .stateHelp = "Status: The status for the upper alarm."
                 "  |de|Status: Der Status für den oberen Alarmgrenzwert."
                 "  |fr|Etat : Etat de la valeur d'alarme supérieure"
                 "  |it|Stato: stato per il valore limite superiore allarme"
                 "  |es|Status: El status del valor límite superior de la alarma.",
    .subcodeHelp = "Cause: The cause of the upper alarm."
                   "  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung."
                   "  |fr|Cause : cause du dépassement de la valeur limite d'alarme "
                   "  |it|Causa del superamento verso l'alto del valore limite allarme."
                   "  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    .valueLabel = kAlarmOutputValue,
    .valueHelp = "Alarm Output Value: The output value at the time of the upper alarm"
                 "  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung"
                 "  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite "
                 "d'alarme"
                 "  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del "
                 "valore limite allarme"
                 "  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite "
                 "superior de la alarma ",
};

// The upper warning record: the warning labels, with kUpperLimitWarningText as state entry 1.
constexpr AlarmRecordTexts kUpperWarningRecord = {
    .unacknowledgedLabel = kUnacknowledgedWarnings,
    .noAlarm = kNoWarning,
    .limitAlarm = kUpperLimitWarningText,
    .stateHelp = "Status: The status for upper warning."
                 "  |de|Status: Der Status für den oberen Warngrenzwert."
                 "  |fr|Etat : Etat de la valeur d'avertissement inférieure"
                 "  |it|Stato: Stato per il valore limite superiore avviso"
                 "  |es|Status: El status del valor limite superior de advertencia. ",
    .subcodeHelp = "Cause: The cause of the upper warning."
                   "  |de|Ursache: Die Ursache der Warngrenz-Überschreitung."
                   "  |fr|Cause : cause du dépassement de la valeur limite d'avertissement"
                   "  |it|Causa del superamento verso l'alto del valore limite avviso."
                   "  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
    .valueLabel = kWarningOutputValue,
    .valueHelp = "Warning Output Value: The output value at the time of the upper warning"
                 "  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung"
                 "  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur "
                 "limite d'avertissement"
                 "  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del "
                 "valore limite avviso"
                 "  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite "
                 "superior de advertencia",
};

// The lower warning record, which shares every label with kUpperWarningRecord; state entry 1 is
// kLowerLimitWarningText.
constexpr AlarmRecordTexts kLowerWarningRecord = {
    .unacknowledgedLabel = kUnacknowledgedWarnings,
    .noAlarm = kNoWarning,
    .limitAlarm = kLowerLimitWarningText,
    .stateHelp = "Status: The status for lower warning."
                 "  |de|Status: Der Status für den unteren Warngrenzwert."
                 "  |fr|Etat : Etat de la valeur d'avertissement supérieure"
                 "  |it|Stato: stato per il valore limite inferiore avviso"
                 "  |es|Status: El status del valor límite inferior de advertencia.",
    .subcodeHelp = "Cause: The cause of the lower warning."
                   "  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung."
                   "  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement"
                   "  |it|Causa del superamento verso il basso del valore limite avviso."
                   "  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
    .valueLabel = kWarningOutputValue,
    .valueHelp = "Warning Output Value: The output value at the time of the lower warning"
                 "  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung"
                 "  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la "
                 "valeur limite d'avertissement"
                 "  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del "
                 "valore limite avviso"
                 "  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del "
                 "límite inferior de advertencia.",
};

// The lower alarm record, which shares every label with kUpperAlarmRecord; state entry 1 is
// kLowerLimitAlarmText.
constexpr AlarmRecordTexts kLowerAlarmRecord = {
    .unacknowledgedLabel = kUnacknowledgedAlarms,
    .noAlarm = kNoAlarmText,
    .limitAlarm = kLowerLimitAlarmText,
    .stateHelp = "Status: The status for the lower alarm."
                 "  |de|Status: Der Status für den unteren Alarmgrenzwert."
                 "  |fr|Etat : Etat de la valeur d'alarme inférieure"
                 "  |it|Stato: stato per il valore limite inferiore allarme"
                 "  |es|Status: el status del valor límite inferior de la alarma. ",
    .subcodeHelp = "Cause: The cause of the lower alarm."
                   "  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung."
                   "  |fr|Cause : cause du non dépassement de la valeur limite d'alarme"
                   "  |it|Causa del superamento verso il basso del valore limite allarme."
                   "  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
    .valueLabel = kAlarmOutputValue,
    .valueHelp = "Alarm Output Value: The output value at the time of the lower alarm"
                 "  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung"
                 "  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur "
                 "limite d'alarme"
                 "  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del "
                 "valore limite d'allarme"
                 "  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite "
                 "inferior de alarma. ",
};

// One alarm record's page, under its limit's label: the record without its
// time stamp, its limit fourth and read only.  `block` maps the items of the
// template's first block to its own; `unacknowledged` is the record's first
// item there.
template <const auto& block, const LimitTexts& limitTexts, DDLong unacknowledged, DDLong limit>
inline constexpr MenuRow AlarmRecordPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = limitTexts.label,
    .entries = {{block.Item(unacknowledged)},
                {block.Item(unacknowledged + 1)},  // state
                {block.Item(unacknowledged + 3)},  // subcode
                {block.Item(limit), true},
                {block.Item(unacknowledged + 4)}},  // value
};

}  // namespace function_block
