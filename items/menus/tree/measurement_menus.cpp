// The function menus of the measured values, system units, operation
// settings and local display.  Each online menu and its offline twin list the
// same entries; the twin marks a few of them read only, shown here as the
// `offline` flag of those entries.  Fixed content, no host read except the
// alias collection for member entries.
#include "menu_entries.h"

namespace rows {

constexpr MenuRow MeasVar_Menu1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = "MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI",
    .entries = {Patch("MEASVARVOLFLOW"), {id::MEASVARTEMPERATURE}, Patch("MEASVARMASSFLOW"), {id::STDVOLFLOW},
                {id::MEASVARHEATFLOW}, {id::MEASVARDENSITY}, {id::MEASVARSPECENTHALPY}, {id::MEASVARCALCSATPRESS},
                PatchRO("MEASVARFREQ"), {id::MEASVARZFACTOR}, {id::MEASVARFLOWVELOCITY}},
};

template <bool offline>
constexpr MenuRow SystemUnitsMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA' SISTEMA",
    .entries = {Patch("SYSUNITVOLFLOW"), {id::SYSUNITTEMPERATURE}, Patch("SYSUNITMASSFLOW"), {id::SYSUNITSTDVOLFLOW},
                {id::SYSUNITHEATFLOW}, {id::SYSUNITDENSITY}, {id::SYSUNITSPECENTHALPY},
                {id::SYSUNIT_VISCOSITY_DYNAMIC, offline}, {id::SYSUNIT_VISCOSITY_KINETIC, offline},
                {id::SYSUNITTHERMCONDUCT, offline}, {id::SYSUNITPRESSURE}, Patch("SYSUNITNOMINALDIAMETER"),
                {id::trans1_vortex_frequency_units}},
};
constexpr const MenuRow& SysUnit_Menu1_OFFLINE = SystemUnitsMenu<true>;
constexpr const MenuRow& SysUnit_Menu1 = SystemUnitsMenu<false>;

// The offline twin is the same menu.
constexpr MenuRow OperationMode_Menu1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = "OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE",
    .entries = {{id::HMILANGUAGE}, {id::HMIACCESSCODE}, {id::HMIPRIVATECODE_LOCAL}, RO(id::HMISTATELOCKING),
                {id::HMIACCESSCODECOUNTER}},
};
constexpr const MenuRow& OperationMode_Menu1_OFFLINE = OperationMode_Menu1;

template <bool offline>
constexpr MenuRow DisplayMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE",
    .entries = {{id::HMI_LINE_1_ASSIGN}, {id::HMI_LINE_1_VALUE_000_proc}, {id::HMI_LINE_1_VALUE_100_proc},
                {id::HMI_LINE_2_ASSIGN}, {id::HMI_LINE_2_VALUE_000_proc}, {id::HMI_LINE_2_VALUE_100_proc},
                {id::HMI_FORMAT}, {id::HMI_DAMPING}, {id::HMILCDCONTRAST}, {id::HMITST_LOCAL, offline}},
};
constexpr const MenuRow& Disp_Menu1 = DisplayMenu<false>;
constexpr const MenuRow& Disp_Menu1_offline = DisplayMenu<true>;

}  // namespace rows

DD_MENU_FROM_ROW(MeasVar_Menu1)
DD_MENU_FROM_ROW(SysUnit_Menu1_OFFLINE)
DD_MENU_FROM_ROW(SysUnit_Menu1)
DD_MENU_FROM_ROW(OperationMode_Menu1)
DD_MENU_FROM_ROW(OperationMode_Menu1_OFFLINE)
DD_MENU_FROM_ROW(Disp_Menu1)
DD_MENU_FROM_ROW(Disp_Menu1_offline)
