// The title variables: fixed headings whose one enumerator tells in which
// menu of the device the function they head is found.  Local, always valid;
// they take no handling call and ask the host for nothing.
#include "items/rules/item_macros.h"
#include "tree_texts.h"

namespace rows {

// Each text below becomes the single enumerator of a title variable and names the device menu that
// holds the function. English comes first, then each other language after its |xx| tag.
constexpr const char* kSeeWriteLocking = "See Menu Device, Write Locking  |de|siehe Menu Gerät, Schreibschutz";
constexpr const char* kSeeProfibusParameters =
    "See Menu Device, Profibus Parameters  |de|siehe Menu Gerät, Profibus Parameter";
constexpr const char* kSeeAccessCode = "See Menu Device: Access Code  |de|Siehe Menü Gerät: Code Eingabe";
constexpr const char* kSeeDeviceAdjustment =
    "See Menu Device: Device Adjustment  |de|Siehe Menü Gerät: Geräteabgleich";
constexpr const char* kSeeSimulation = "See Menu Device: Simulation  |de|siehe Menu Gerät: Simulation";
// This text tags its English part explicitly with |en| and carries four languages; the texts above
// carry English and German only.
constexpr const char* kSeeSystemReset =
    "|en|See Menu Device: System Reset"
    "  |de|Siehe Menü Gerät: System Reset"
    "  |fr|Raz Systeme"
    "  |it|Reset Sistema";
constexpr const char* kSeeTroubleshooting =
    "See Menu Device: Troubleshooting  |de|Siehe Menü Gerät: Fehlerbehebung";
constexpr const char* kSeeTotalizer1 = "See Menu Device: Totalizer 1|de|Siehe Menü Gerät: Summenzähler 1";
constexpr const char* kSeeTotalizer2 = "See Menu Device: Totalizer 2|de|Siehe Menü Gerät: Summenzähler 2";
constexpr const char* kSeeSensorData = "See Menu Device: Sensor Data  |de|Siehe Menü Gerät: Aufnehmer Daten";

// Pairs the heading a title variable shows with the see-menu text that becomes its one enumerator.
// Instances are bound to a reference template parameter, so each must be a constexpr object with
// static storage.
struct TitleContent {
    // The heading shown as the variable's label, written inline or taken from tree_texts.h.
    const char* label;
    // The text of enumerator 0. Several titles share one: the four simulation titles all point to
    // kSeeSimulation.
    const char* seeMenu;
};

// Builds one variable row per TitleContent at compile time. It is a local, one-byte enumerated
// variable with no handling call, default 0 and maxEnumIndex 0, so its only value is index 0 and
// it always shows the see-menu text. The parameter is a reference, so each distinct TitleContent
// object gets its own instantiation even if two hold equal strings.
template <const TitleContent& title>
constexpr VariableRow TitleVariable = {
    .label = title.label,
    .classes = {DD_CLASS_LOCAL},
    .handling = kNoHandlingCall,
    .type = {.code = DD_TYPE_ENUMERATED, .size = 1, .defaultValue = Int(0), .maxEnumIndex = 0,
             .enumerators = {{0, title.seeMenu}}},
};

// Each title content pairs a heading with the see-menu text of the device menu where that function
// is set.
constexpr TitleContent kTitleV_WRITE_LOCKING = {
    "Write Locking"
    "  |de|Schreibverriegelung"
    "  |fr|Verrouillage de sécurité"
    "  |it|Chiusura di sicurezza"
    "  |es|Cierre de seguridad", kSeeWriteLocking};
// Both Profibus ident titles, and the set-unit title below, point to the same Profibus-parameters
// text.
constexpr TitleContent kTitleV_IDENTNUMBER__Profibus = {kIdentNumberLabel, kSeeProfibusParameters};
constexpr TitleContent kTitleV_PB_IDENT_NUMBER_SELECTOR_Profibus = {
    "|en|PROFIBUS IDENT NUMBER"
    "|fr|NUMÉRO D'INDENTIFICATION PROFIBUS"
    "|it|NUMERO DI IDENTIFICAZIONE PROFIBUS", kSeeProfibusParameters};
constexpr TitleContent kTitleV_PB_SET_UNIT_TO_BUS__SetUnitToBus = {"Set Unit to Bus", kSeeProfibusParameters};
// The access-code and private-code titles reuse shared labels from tree_texts.h, and both point to
// the access-code menu.
constexpr TitleContent kTitleV_HMIACCESSCODE__Access_Code = {kAccessCodeLabel, kSeeAccessCode};
constexpr TitleContent kTitleV_HMIPRIVATECODE__Access_Code = {kPrivateCodeLabel, kSeeAccessCode};
constexpr TitleContent kTitleV_ServiceAnalyse__Device_Adjustment = {
    "SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI", kSeeDeviceAdjustment};
// The four simulation titles share kSeeSimulation and differ only in their headings.
constexpr TitleContent kTitleV_SIMDUMMY1__mnuSimulation = {"SIMULATION", kSeeSimulation};
constexpr TitleContent kTitleV_SUPERVISIONRST__ConfigReset = {
    "SYSTEM RESET|de|SYSTEM RESET|fr|RAZ SYSTEME|it|RESET SISTEMA", kSeeSystemReset};
constexpr TitleContent kTitleV_SUPERVISIONRSTFCTBLOCKFAILURE__TroubleShooting = {
    "TROUBLESHOOTING|de|FEHLERBEHEBUNG|fr|REPAR.DEFAUT|it|RICERCA GUASTI", kSeeTroubleshooting};
// The two totalizer titles share one heading, "SET TOTALIZER". Only their enumerator tells
// totalizer 1 from totalizer 2.
constexpr TitleContent kTitleV_patchTOT_1_SET = {"SET TOTALIZER", kSeeTotalizer1};
constexpr TitleContent kTitleV_patchTOT_2_SET = {"SET TOTALIZER", kSeeTotalizer2};
constexpr TitleContent kTitleV_SENSOR_DATA = {kSensorDataLabel, kSeeSensorData};
constexpr TitleContent kTitleV_SUPERVISIONSIMFAILSAFEMODE = {
    "SIM.FAILSAFEMODE|de|SIM.FEHLERVERH.|fr|SIM.MODE DEFAUT|it|SIM.MODO SICUR", kSeeSimulation};
constexpr TitleContent kTitleV_SUPERVISIONSIMMEASVAR = {
    "SIM. MEASURAND|de|SIM.MESSGRÖSSE|fr|SIM.GRAND.MES.|it|SIMULAZ.MISURA", kSeeSimulation};
constexpr TitleContent kTitleV_SUPERVISIONSIMVAL = {
    "VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL", kSeeSimulation};

// Named references give each instantiation the identifier that DD_VARIABLE_FROM_ROW takes. A new
// title needs a content above, a reference here and a line below.
constexpr const VariableRow& TitleV_WRITE_LOCKING = TitleVariable<kTitleV_WRITE_LOCKING>;
constexpr const VariableRow& TitleV_IDENTNUMBER__Profibus = TitleVariable<kTitleV_IDENTNUMBER__Profibus>;
constexpr const VariableRow& TitleV_PB_IDENT_NUMBER_SELECTOR_Profibus =
    TitleVariable<kTitleV_PB_IDENT_NUMBER_SELECTOR_Profibus>;
constexpr const VariableRow& TitleV_PB_SET_UNIT_TO_BUS__SetUnitToBus =
    TitleVariable<kTitleV_PB_SET_UNIT_TO_BUS__SetUnitToBus>;
constexpr const VariableRow& TitleV_HMIACCESSCODE__Access_Code = TitleVariable<kTitleV_HMIACCESSCODE__Access_Code>;
constexpr const VariableRow& TitleV_HMIPRIVATECODE__Access_Code = TitleVariable<kTitleV_HMIPRIVATECODE__Access_Code>;
constexpr const VariableRow& TitleV_ServiceAnalyse__Device_Adjustment =
    TitleVariable<kTitleV_ServiceAnalyse__Device_Adjustment>;
constexpr const VariableRow& TitleV_SIMDUMMY1__mnuSimulation = TitleVariable<kTitleV_SIMDUMMY1__mnuSimulation>;
constexpr const VariableRow& TitleV_SUPERVISIONRST__ConfigReset = TitleVariable<kTitleV_SUPERVISIONRST__ConfigReset>;
constexpr const VariableRow& TitleV_SUPERVISIONRSTFCTBLOCKFAILURE__TroubleShooting =
    TitleVariable<kTitleV_SUPERVISIONRSTFCTBLOCKFAILURE__TroubleShooting>;
constexpr const VariableRow& TitleV_patchTOT_1_SET = TitleVariable<kTitleV_patchTOT_1_SET>;
constexpr const VariableRow& TitleV_patchTOT_2_SET = TitleVariable<kTitleV_patchTOT_2_SET>;
constexpr const VariableRow& TitleV_SENSOR_DATA = TitleVariable<kTitleV_SENSOR_DATA>;
constexpr const VariableRow& TitleV_SUPERVISIONSIMFAILSAFEMODE = TitleVariable<kTitleV_SUPERVISIONSIMFAILSAFEMODE>;
constexpr const VariableRow& TitleV_SUPERVISIONSIMMEASVAR = TitleVariable<kTitleV_SUPERVISIONSIMMEASVAR>;
constexpr const VariableRow& TitleV_SUPERVISIONSIMVAL = TitleVariable<kTitleV_SUPERVISIONSIMVAL>;

}  // namespace rows

// Passes each title row to DD_VARIABLE_FROM_ROW; each of the sixteen references above appears here
// once.
DD_VARIABLE_FROM_ROW(TitleV_WRITE_LOCKING)
DD_VARIABLE_FROM_ROW(TitleV_IDENTNUMBER__Profibus)
DD_VARIABLE_FROM_ROW(TitleV_PB_IDENT_NUMBER_SELECTOR_Profibus)
DD_VARIABLE_FROM_ROW(TitleV_PB_SET_UNIT_TO_BUS__SetUnitToBus)
DD_VARIABLE_FROM_ROW(TitleV_HMIACCESSCODE__Access_Code)
DD_VARIABLE_FROM_ROW(TitleV_HMIPRIVATECODE__Access_Code)
DD_VARIABLE_FROM_ROW(TitleV_ServiceAnalyse__Device_Adjustment)
DD_VARIABLE_FROM_ROW(TitleV_SIMDUMMY1__mnuSimulation)
DD_VARIABLE_FROM_ROW(TitleV_SUPERVISIONRST__ConfigReset)
DD_VARIABLE_FROM_ROW(TitleV_SUPERVISIONRSTFCTBLOCKFAILURE__TroubleShooting)
DD_VARIABLE_FROM_ROW(TitleV_patchTOT_1_SET)
DD_VARIABLE_FROM_ROW(TitleV_patchTOT_2_SET)
DD_VARIABLE_FROM_ROW(TitleV_SENSOR_DATA)
DD_VARIABLE_FROM_ROW(TitleV_SUPERVISIONSIMFAILSAFEMODE)
DD_VARIABLE_FROM_ROW(TitleV_SUPERVISIONSIMMEASVAR)
DD_VARIABLE_FROM_ROW(TitleV_SUPERVISIONSIMVAL)
