// The function menus of the sensor data, supervision, system simulation and
// the sensor and amplifier versions.  An offline twin lists its online
// menu's entries and marks some more read only (the entries' `offline` flag);
// the amplifier version menu serves both trees.  Fixed content.
#include "menu_entries.h"
#include "tree_texts.h"

namespace rows {

// The two `patch` members and the calibration diameter are read only in both trees. Every other
// entry except the first is read only only offline, and the calibration factor follows the same
// rule.
template <bool offline>
constexpr MenuRow SensorDataMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = kSensorDataLabel,
    .entries = {{id::SENSVORTEXPARACALFACTOR, offline}, PatchRO("SENSVORTEXPARACOMPENSATEDCALF"),
                PatchRO("SENSVORTEXPARANOMINALDIAMETER"), {id::SENSVORTEXPARASENSORBODYTYPE, offline},
                RO(id::SENSVORTEXPARACALIBDIAMETER), {id::SENSVORTEXPARAHEATCOEFF1, offline},
                {id::SENSVORTEXPARAHEATCOEFF2, offline}, {id::SENSVORTEXPARAMATERIALTEMPCOEFF, offline},
                {id::SENSVORTEXPARAAMPLIFICATION, offline}, {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ, offline},
                {id::FILTERLOWPASSVALFREQG, offline}, {id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ, offline},
                {id::FILTERHIGHPASSVALFREQG, offline}, {id::SENSVORTEXPARATSENSOFFSET, offline},
                {id::SENSVORTEXPARATEMPCALCULATE, offline}, {id::SENSVORTEXPARACABLELENGTH, offline}},
};
// The offline sensor-data twin.
constexpr const MenuRow& SensData_Menu1_OFFLINE = SensorDataMenu<true>;
// The online sensor-data menu.
constexpr const MenuRow& SensData_Menu1 = SensorDataMenu<false>;

// The condition strings and both operating-hour counters are always read only. The alarm delay
// stays editable in both trees, and the reset entry turns read only offline.
template <bool offline>
constexpr MenuRow SupervisionMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE",
    .entries = {RO(id::SUPERVISIONPRESENTSYSCONDSTRING), RO(id::SUPERVISIONPREVIOUSSYSCONDSTRING),
                {id::SUPERVISIONALARMDELAY}, {id::SUPERVISIONRST_LOCAL, offline}, RO(id::SUPERVISIONOPERATIONHOURS),
                RO(id::SUPERVISIONOPERATIONHOURSSINCERESET)},
};
// The online supervision menu.
constexpr const MenuRow& Supervision_Menu1 = SupervisionMenu<false>;
constexpr const MenuRow& Supervision_Menu1_offline = SupervisionMenu<true>;

// All three entries take `offline`, so offline the simulation values can be viewed but not
// changed.
template <bool offline>
constexpr MenuRow SystemSimulationMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "SIMULAT. SYSTEM|de|SIMULAT. SYSTEM|fr|SIMULAT. SYSTEME|it|SIMULAT. SYSTEMA",
    .entries = {{id::SUPERVISIONSIMFAILSAFEMODE, offline}, {id::SUPERVISIONSIMMEASVAR, offline},
                {id::SUPERVISIONSIMVAL, offline}},
};
// The online system-simulation menu.
constexpr const MenuRow& SimSys_Menu1 = SystemSimulationMenu<false>;
constexpr const MenuRow& SimSys_Menu1_offline = SystemSimulationMenu<true>;

// The sensor type is read only in both trees. The sensor serial number turns read only offline,
// and the product id stays editable.
template <bool offline>
constexpr MenuRow SensorVersionMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "SENSOR VERSION|de|SENSOR VERSION|fr|SENSOR VERSION|it|SENSOR VERSION",
    .entries = {{id::VERSIONINFODEVICEPRODID}, RO(id::VERSIONINFOSENSTYPE), {id::VERSIONINFODSCSENSNR, offline}},
};
constexpr const MenuRow& SensorVersion_Menu1 = SensorVersionMenu<false>;
// The offline sensor-version twin.
constexpr const MenuRow& SensorVersion_Menu1_OFFLINE = SensorVersionMenu<true>;

// All ten entries are read only already, which is why a single row serves both trees.
constexpr MenuRow AmplifierVersion_Menu1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = "AMP. VERSION|de|AMP. VERSION|fr|AMP. VERSION|it|AMP. VERSION",
    .entries = {RO(id::VERSIONINFOAMPHWREV), RO(id::VERSIONINFOAMPHWID), RO(id::VERSIONINFOAMPSWREV),
                RO(id::VERSIONINFOAMPSWID), RO(id::VERSIONINFOAMPPRODID), RO(id::VERSIONINFOINPOUTPHWREV),
                RO(id::VERSIONINFOINPOUTPHWID), RO(id::VERSIONINFOINPOUTPSWREV), RO(id::VERSIONINFOINPOUTPSWID),
                RO(id::VERSIONINFOINPOUTPPRODID)},
};

}  // namespace rows

// Registers both twins of every template, plus the single amplifier menu.
DD_MENU_FROM_ROW(SensData_Menu1_OFFLINE)
DD_MENU_FROM_ROW(SensData_Menu1)
DD_MENU_FROM_ROW(Supervision_Menu1)
DD_MENU_FROM_ROW(Supervision_Menu1_offline)
DD_MENU_FROM_ROW(SimSys_Menu1)
DD_MENU_FROM_ROW(SimSys_Menu1_offline)
DD_MENU_FROM_ROW(SensorVersion_Menu1)
DD_MENU_FROM_ROW(SensorVersion_Menu1_OFFLINE)
DD_MENU_FROM_ROW(AmplifierVersion_Menu1)
