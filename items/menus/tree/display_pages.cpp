// The display window, its measured-value page and one page per measured
// value; three of them show a `patch` member instead of the variable.
// Fixed content.
#include "menu_entries.h"

namespace rows {

// Each entry is a page id: first the measured-value page, then one display page for each of the
// six function blocks.
constexpr MenuRow OnlineWindow_display = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Display"
             "  |de|Meßwertanzeige"
             "  |fr|Affichage des valeurs de mesure"
             "  |it|Visualizza valori di misura/processo"
             "  |es|Visualizar valores medidos",
    .entries = {{id::Page_MeasuredValues}, {id::Page_display_func1}, {id::Page_display_func2},
                {id::Page_display_func3}, {id::Page_display_func4}, {id::Page_display_func5},
                {id::Page_display_func6}},
};

// The order of the eleven `Val_` pages here is the order in which they are listed. Each one must
// be defined below and registered at the end of the file.
constexpr MenuRow Page_MeasuredValues = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Measured Value"
             "  |de|Messwert"
             "  |fr|Valeur de mesure"
             "   |it|Valore di misura"
             "  |es|Valor medido",
    .entries = {{id::Val_FlowDisp}, {id::Val_Temperatur}, {id::Val_MassDisp}, {id::Val_StdFlowDisp},
                {id::Val_HeatFlow}, {id::Val_Density}, {id::Val_SpecEnthalpy}, {id::Val_CalcSatPress},
                {id::Val_VortexFreq}, {id::Val_ZFactor}, {id::Val_Velocity}},
};

// A page of one measured value: its label and its one entry.
struct ValuePageContent {
    // A multi-language text, with segments tagged the same way as the menu labels.
    const char* label;
    // A single entry: a plain item, a `patch` member, or one of the read-only forms of either.
    MenuEntryRow value;
};

// The template parameter is a reference, so each argument must be a constant with static storage.
// Each distinct content object produces its own `MenuRow`, and the page always has exactly one
// entry.
template <const ValuePageContent& page>
constexpr MenuRow ValuePage = {.access = DD_ACCESS_OFFLINE, .label = page.label, .entries = {page.value}};

// The value is the `patch` member "MEASVARVOLFLOW", so the page shows it under the alias rather
// than as the raw item. The page label matches that member's help text.
constexpr ValuePageContent kFlow = {"VOLUME FLOW  |de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR",
                                    Patch("MEASVARVOLFLOW")};
// This label starts with an explicit `|en|` tag, while `kFlow` leaves its English segment
// untagged.
constexpr ValuePageContent kTemperature = {"|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA",
                                           {id::MEASVARTEMPERATURE}};
// Like `kFlow`, this page shows a `patch` member, here "MEASVARMASSFLOW".
constexpr ValuePageContent kMassFlow = {"CALC. MASS FLOW|de|BERECHN.MASSEFL.|fr|DEBIT MASS.CALC.|it|PORT.MASS. CALC.",
                                        Patch("MEASVARMASSFLOW")};
// The label says corrected volume flow, but the variable is `STDVOLFLOW`, listed directly.
constexpr ValuePageContent kCorrectedFlow = {
    "COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD.", {id::STDVOLFLOW}};
// A plain item, listed without an alias.
constexpr ValuePageContent kHeatFlow = {"|en|HEAT FLOW|de|WÄRMEFLUSS|fr|DEBIT DE CHALEUR|it|PORTATA CALORE",
                                        {id::MEASVARHEATFLOW}};
// A plain item, listed without an alias.
constexpr ValuePageContent kDensity = {"|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA'", {id::MEASVARDENSITY}};
// A plain item, listed without an alias.
constexpr ValuePageContent kSpecificEnthalpy = {
    "|en|SPEC. ENTHALPY|de|SPEZ. ENTHALPIE|fr|ENTHALPIE SPEC.|it|ENTALPIA SPECIF.", {id::MEASVARSPECENTHALPY}};
// A plain item, listed without an alias.
constexpr ValuePageContent kSaturationPressure = {
    "|en|CALC. SAT.PRESS|de|BER. P SAT.|fr|PRESS. SAT. CALC|it|CALC.PRESS. SAT.", {id::MEASVARCALCSATPRESS}};
// `PatchRO` shows the alias of the vortex frequency as read only. It is the only value page that
// forbids editing.
constexpr ValuePageContent kVortexFrequency = {
    "VORTEX FREQUENCY|de|VORTEX FREQUENZ|fr|FREQUENCE VORTEX|it|FREQUENZA VORTIC", PatchRO("MEASVARFREQ")};
// A plain item, listed without an alias.
constexpr ValuePageContent kZFactor = {"|en|Z FACTOR|de|Z-FAKTOR|fr|FACTEUR Z|it|FATTORE Z", {id::MEASVARZFACTOR}};
// A plain item, listed without an alias.
constexpr ValuePageContent kVelocity = {"|en|VELOCITY|de|GESCHWINDIGKEIT|fr|VITESSE|it|VELOCITA'",
                                        {id::MEASVARFLOWVELOCITY}};

// Each `Val_` name is a reference to the template instance for its content. The macros below
// register that instance under the reference's name.
constexpr const MenuRow& Val_FlowDisp = ValuePage<kFlow>;
// Same pattern as `Val_FlowDisp`, for the temperature page.
constexpr const MenuRow& Val_Temperatur = ValuePage<kTemperature>;
constexpr const MenuRow& Val_MassDisp = ValuePage<kMassFlow>;
constexpr const MenuRow& Val_StdFlowDisp = ValuePage<kCorrectedFlow>;
constexpr const MenuRow& Val_HeatFlow = ValuePage<kHeatFlow>;
constexpr const MenuRow& Val_Density = ValuePage<kDensity>;
constexpr const MenuRow& Val_SpecEnthalpy = ValuePage<kSpecificEnthalpy>;
constexpr const MenuRow& Val_CalcSatPress = ValuePage<kSaturationPressure>;
// Binds the read-only vortex-frequency page.
constexpr const MenuRow& Val_VortexFreq = ValuePage<kVortexFrequency>;
constexpr const MenuRow& Val_ZFactor = ValuePage<kZFactor>;
// Last of the eleven pages that `Page_MeasuredValues` lists.
constexpr const MenuRow& Val_Velocity = ValuePage<kVelocity>;

}  // namespace rows

// Each page needs its own registration; a `Val_` reference missing here would leave
// `Page_MeasuredValues` pointing at a menu that is never built.
DD_MENU_FROM_ROW(OnlineWindow_display)
DD_MENU_FROM_ROW(Page_MeasuredValues)
DD_MENU_FROM_ROW(Val_FlowDisp)
DD_MENU_FROM_ROW(Val_Temperatur)
DD_MENU_FROM_ROW(Val_MassDisp)
DD_MENU_FROM_ROW(Val_StdFlowDisp)
DD_MENU_FROM_ROW(Val_HeatFlow)
DD_MENU_FROM_ROW(Val_Density)
DD_MENU_FROM_ROW(Val_SpecEnthalpy)
DD_MENU_FROM_ROW(Val_CalcSatPress)
DD_MENU_FROM_ROW(Val_VortexFreq)
DD_MENU_FROM_ROW(Val_ZFactor)
DD_MENU_FROM_ROW(Val_Velocity)
