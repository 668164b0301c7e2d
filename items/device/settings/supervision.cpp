// Supervision: the present and previous system condition, the assignment of a
// system or process error with its category, and the alarm delay.  Two
// entries of the system-error list are offered only at service access.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace {

// The CANCEL enumerator of both error assignments. It is also their maxEnumIndex, as it is the
// largest value in each list: the next largest are 61426 for the system error and 61433 for the
// process error.
constexpr int kCancel = 61442;

// A category means something only while an error is assigned (not CANCEL);
// the access state plays no part.
template <DDLong assignment>
bool ErrorAssignedCondition(RuleContext& rules) {
    // Reads the current value of the assignment given as the template argument. Any assigned
    // error, including the two offered only at service access, makes the category valid.
    return rules.ValueIsNot(assignment, kCancel);
}

// Both system-condition texts use this type: a string of size 16 that differs only in its default
// text.
constexpr TypeRow SystemConditionType(const char* defaultText) {
    return {.code = DD_TYPE_STRING, .size = 16, .defaultValue = Text(defaultText)};
}

}  // namespace

namespace rows {

// Read-only in every access state, unlike the assignments below. It is marked both dynamic and
// contained, and its default text is SYSTEM OK.
constexpr VariableRow SUPERVISIONPRESENTSYSCONDSTRING = {
    .label = "ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = SystemConditionType("SYSTEM OK"),
};

// Has the same classes, handling and type as the present condition, with NO ENTRY as its default
// text.
constexpr VariableRow SUPERVISIONPREVIOUSSYSCONDSTRING = {
    .label = "PREVIOUS SYS.CON|de|ALT.SYST.ZUSTAND|fr|DEFAUTS PRECED.|it|COND.SISTEMAPREC",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = SystemConditionType("NO ENTRY"),
};

// The two simulation entries share one evaluation of the service condition.
constexpr VariableRow SUPERVISIONASSIGNSYSERROR = {
    .label = "ASSIGN SYS.ERROR|de|ZUORD. SYSTEMF.|fr|AFFEC.ERR.SYST.|it|ASS.ERRORE SIST.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(ServiceAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = kCancel,
             .enumerators = {
                 {kCancel, "CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA"},
                 {61424, "RANGE CUR.OUT|de|STROMBEREICH|fr|GAM.SORT.COUR|it|CAMPO COR.USC"},
                 {60795, "RESONANCE DSC|de|RESONANZ DSC|fr|RESONANCE DSC|it|RISONANZA DSC"},
                 {60810, "DSC SENS DEFCT|de|DSC SENS DEFKT|fr|DEFAUT DSC|it|SENS.DSC DIFF."},
                 {60811, "DSC SENS LIMIT|de|DSC SENS LIMIT|fr|LIMITE DSC|it|LIMIT.SENS.DSC"},
                 {60812, "SIGNAL>LOWPASS|de|SIGNAL>TIEFPASS|fr|SIGNAL>LOWPASS|it|SEGN>PASSABASS"},
                 {60815, "PREAMP.DISCONN.|de|KONT. VORVERST.|fr|PREAMP.DECON.|it|PREAMP.SCOLLEG"},
                 {60917, "DOWNLOAD ACT.|de|LADEN AKTIV|fr|DOWNLOAD ACT.|it|DWNLOAD ATTIVO"},
                 {60918, "UPLOAD ACTIVE|de|SPEICHRN AKTIV|fr|UPLOAD ACTIF|it|UPLOAD ATTIVO"},
                 {61017, "POS.ZERO-RET.|de|M.WERTUNTERDR.|fr|BLOC.MES.ACTIF|it|RIT.ZERO POSIT"},
                 {61426, "SIM. CURR.OUT|de|SIM.STROMAUSG|fr|SIM.SORT.COUR|it|SIM.COR.USC."},
                 {61107, "SIM.FAILSAFE|de|SIM.FEHLER|fr|SIM.MOD.DEFAUT|it|SIMUL.SICUREZ.", "", ServiceAccessCondition},
                 {61108, "SIM. MEASURAND|de|SIM.MESSGRÖSSE|fr|SIM. MESURE|it|SIMULAZ. MISURA", "",
                  ServiceAccessCondition},
                 {61114, "CURRENT ADJUST|de|STROMABGLEICH|fr|AJUST.COURRANT|it|REGOLAZ.CORRENTE"}}},
};

// Writing needs service access, but validity depends only on SUPERVISIONASSIGNSYSERROR. At normal
// access the category can therefore be valid yet not writable while an error is assigned.
constexpr VariableRow SUPERVISIONCATEGORYSYSERROR = {
    .label = "ERROR CATEGORY|de|FEHLER KATEGORIE|fr|CATEGOR.ERREUR|it|CATEGORIA ERRORE",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(ServiceAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 61505,
             .enumerators = {{61504, "NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL"},
                             {61505, "FAULT MESSAGE|de|STÖRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO"}}},
    .validity = ErrorAssignedCondition<id::SUPERVISIONASSIGNSYSERROR>,
};

// Unlike the system error, this assignment is writable at normal write access, and none of its
// entries carries a condition of its own. Its texts begin with an explicit |en| entry, and several
// add blanks after the English text.
constexpr VariableRow SUPERVISIONASSIGNPROCERROR = {
    .label = "|en|ASSIGN PROC.ERR.|de|ZUORD.PROZESSF.|fr|AFFEC.ERR.PROC.|it|ASSEGN.ERR.PROC.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = kCancel,
             .enumerators = {
                 {kCancel, "|en|CANCEL  |de|ABBRECHEN|fr|ANNULATION|it|ANNULLA"},
                 {60828, "|en|P,T->NO DATA  |de|P,T->DATEN-~|fr|P,T->PAS DON.|it|P,T->NO DATI"},
                 {60837, "|en|FLOW RANGE  |de|DURCHF.BEREICH|fr|GAMME DEBIT|it|CAMPO PORTATA"},
                 {61433, "|en|REYNOLDS<20000  |de|REYNOLDS<20000|fr|REYNOLDS<20000|it|REYNOLDS<20000"}}},
};

// The same two categories as the system error's, their texts written with "|en|".
constexpr VariableRow SUPERVISIONCATEGORYPROCERROR = {
    .label = "|en|ERROR CATEGORY|de|FEHLER KATEGORIE|fr|CATEGOR.ERREUR|it|CATEGORIA ERRORE",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 61505,
             .enumerators = {{61504, "|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL"},
                             {61505, "|en|FAULT MESSAGE|de|STÖRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO"}}},
    .validity = ErrorAssignedCondition<id::SUPERVISIONASSIGNPROCERROR>,
};

// The only row in this file with an initialValue, set to 0 like its default. The 4.0f format keeps
// the delay in whole seconds from 0 to 100.
constexpr VariableRow SUPERVISIONALARMDELAY = {
    .label = "ALARM DELAY|de|ALARM VERZÖGER.|fr|TEMPORISAT.ALARM|it|RITARDO ALLARME",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "4.0f",
             .editFormat = "4.0f",
             .ranges = {{Double(0.0), Double(100.0)}},
             .defaultValue = Double(0.0),
             .initialValue = Double(0.0)},
    .unit = {.constant = "s"},
};

}  // namespace rows

// DD_VARIABLE_FROM_ROW turns each row above into its variable item.
DD_VARIABLE_FROM_ROW(SUPERVISIONPRESENTSYSCONDSTRING)
DD_VARIABLE_FROM_ROW(SUPERVISIONPREVIOUSSYSCONDSTRING)
DD_VARIABLE_FROM_ROW(SUPERVISIONASSIGNSYSERROR)
DD_VARIABLE_FROM_ROW(SUPERVISIONCATEGORYSYSERROR)
DD_VARIABLE_FROM_ROW(SUPERVISIONASSIGNPROCERROR)
DD_VARIABLE_FROM_ROW(SUPERVISIONCATEGORYPROCERROR)
DD_VARIABLE_FROM_ROW(SUPERVISIONALARMDELAY)
