// The system reset, chosen through a tool-only copy whose post-edit method
// sends the choice to the device, the troubleshooting selection and the two
// operating-hour counters.  The three reset choices beyond a restart are
// offered only at service access.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "local_edit_copy.h"

namespace {

constexpr int kNo = 61444;

// The service entries share one evaluation of the condition.
constexpr EnumeratorRow kSystemResetChoices[] = {
    {kNo, "NO|de|NEIN|fr|NON|it|NO"},
    {62336, "RESTART SYSTEM|de|NEUSTART|fr|REINITAL. SYST.|it|RIAVVIAM.SISTEMA"},
    {62354, "RESET DELIVERY|de|RESET AUSLIEFER.|fr|RESET DELIVERY|it|RESET FABBRICA", "", ServiceAccessCondition},
    {62355, "RESET ERR HIST.|de|RESET FEHLERHIST|fr|RESET ERR HIST.|it|RESET STOR. ERR", "", ServiceAccessCondition},
    {62356, "RESET FACTORY S.|de|RESET WERKEINST|fr|RESET FACTORY S.|it|RESET FABBRICA", "", ServiceAccessCondition},
};

// The maximum index is the largest choice, whether or not it is offered.
constexpr TypeRow SystemResetType() {
    return {.code = DD_TYPE_ENUMERATED, .size = 2, .maxEnumIndex = 62356, .sharedEnumerators = kSystemResetChoices};
}

constexpr const char* kSystemResetLabel = "SYSTEM RESET|de|SYSTEM RESET|fr|RAZ SYSTEME|it|RESET SISTEMA";

// A counter in seconds shown in hours: the factor is the double nearest to
// 0.00027778, not 1/3600.
constexpr TypeRow kOperatingHoursType = {.code = DD_TYPE_FLOAT,
                                         .scalingFactor = 0.00027778,
                                         .displayFormat = "%G",
                                         .editFormat = "%G",
                                         .defaultValue = Double(0.0)};

}  // namespace

namespace rows {

constexpr VariableRow SUPERVISIONRST = {
    .label = kSystemResetLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = SystemResetType(),
};

constexpr VariableRow SUPERVISIONRST_LOCAL = {
    .label = kSystemResetLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = WritableIf(WriteAccessCondition),
    .type = SystemResetType(),
    .postEdit = {.present = true, .methods = {id::SUPERVISIONRST_LOCAL_PostEdit}},
};

constexpr MethodRow SUPERVISIONRST_LOCAL_PostEdit = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

// Always writable, yet valid only under write access.
constexpr VariableRow SUPERVISIONRSTFCTBLOCKFAILURE = {
    .label = "TROUBLESHOOTING|de|FEHLERBEHEBUNG|fr|REPAR.DEFAUT|it|RICERCA GUASTI",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 62359,
             .enumerators = {
                 {61442, "CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA"},
                 {62358, "MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI"},
                 {62340, "SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA' SISTEMA"},
                 {62359, "QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|PROGRAMM. RAPIDA"},
                 {62341, "USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE"},
                 {61496, "TOTALIZER|de|SUMMENZÄHLER|fr|TOTALISATEUR|it|TOTALIZZATORE"},
                 {62353, "COMMUNICATION|de|KOMMUNIKATION|fr|COMMUNICATION|it|COMUNICAZIONE"},
                 {62344, "PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO"},
                 {62345, "SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA"},
                 {62346, "SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE"},
                 {62348, "SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE"},
                 {62350, "SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI"},
                 {62349, "VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE"}}},
    .validity = WriteAccessCondition,
};

constexpr VariableRow SUPERVISIONOPERATIONHOURS = {
    .label = "OPERATION HOURS|de|BETRIEBSSTUNDEN|fr|TEMPS DE FONCTI.|it|ORE DI LAVORO",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = kOperatingHoursType,
};

constexpr VariableRow SUPERVISIONOPERATIONHOURSSINCERESET = {
    .label = "HRS. SINCE RESET|de|STD. SEIT RESET|fr|HRS. SINCE RESET|it|ORE ULTIMO RESET",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = kOperatingHoursType,
    .validity = ServiceAccessCondition,
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(SUPERVISIONRST)
DD_VARIABLE_FROM_ROW(SUPERVISIONRST_LOCAL)
DD_METHOD_FROM_ROW(SUPERVISIONRST_LOCAL_PostEdit)
DD_VARIABLE_FROM_ROW(SUPERVISIONRSTFCTBLOCKFAILURE)
DD_VARIABLE_FROM_ROW(SUPERVISIONOPERATIONHOURS)
DD_VARIABLE_FROM_ROW(SUPERVISIONOPERATIONHOURSSINCERESET)

namespace {

// The device variable takes the choice, the choice is sent, and the copy
// rests at NO again.
constexpr LocalEditCopy kSystemResetCopy = {
    .copy = id::SUPERVISIONRST_LOCAL,
    .device = id::SUPERVISIONRST,
    .writeCommand = id::write_SUPERVISIONRST,
    .restingValue = Long(kNo),
};

}  // namespace

int CDDAttributeCalculation::MethodBody_SUPERVISIONRST_LOCAL_PostEdit(int context, CDDMethod* method, int parameter,
                                                                      bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { ApplyLocalEditCopy(run, kSystemResetCopy); });
}
