// The function menus of the flow computer, the PROFIBUS communication, the
// process and the system parameters, each online with its offline twin.  A
// twin lists the same entries and marks some of them read only (the entries'
// `offline` flag); the communication twin also names the offline unit-to-bus
// variable.  Fixed content.
#include "menu_entries.h"

namespace rows {

// `offline` makes only the dryness fraction read only in the offline twin. The other fifteen
// entries are editable in both trees.
template <bool offline>
constexpr MenuRow FlowComputerMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "|en|FLOW COMPUTER|de|DURCHFLUSSRECHN.|fr|FLOW COMPUTER|it|FLOW COMPUTER",
    .entries = {{id::PROCPARASELECTFLUID}, {id::PROCPARADRYNESSFRACTION, offline}, {id::PROCPARAERRORTEMPERATURE},
                {id::PROCPARATEMPVALUE}, {id::PROCPARADENSITYVALUE}, {id::PROCPARAEXPCOEFF},
                {id::PROCPARAEXPCOEFFUNIT}, {id::PROCPARAOPNPRESSURE}, {id::PROCPARAOPNZFACTOR},
                {id::PROCPARAFIXREFDENSITY}, {id::PROCPARAREFPRESSURE}, {id::PROCPARAREFERENCETEMP},
                {id::PROCPARAREFZFACTOR}, {id::PROCPARAMOLPERCENTN2}, {id::PROCPARAMOLPERCENTCO2},
                {id::PROCPARASPECIFICGRAVITY}},
};
// The online menu, with every entry editable.
constexpr const MenuRow& Menu_FlowComputer = FlowComputerMenu<false>;
// The twin, whose only difference is the read-only dryness fraction.
constexpr const MenuRow& Menu_FlowComputer_OFFLINE = FlowComputerMenu<true>;

// The fourth entry picks a different item per tree: `SetUnitToBusOffline` in the twin and
// `PB_SET_UNIT_TO_BUS` online. Write locking and the ident-number selector are `patch` members
// that become read only offline. The bus address is read only in both trees, and the label has no
// translations.
template <bool offline>
constexpr MenuRow CommunicationMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "PROFIBUS",
    .entries = {{id::phys_tag_desc}, Patch("WRITE_LOCKING", offline), RO(id::PB_DEV_BUS_ADDR),
                {offline ? id::SetUnitToBusOffline : id::PB_SET_UNIT_TO_BUS}, {id::CHECK_CFG},
                Patch("PB_IDENT_NUMBER_SELECTOR", offline), {id::IDENTNUMBER}},
};
constexpr const MenuRow& Comm_Menu1 = CommunicationMenu<false>;
constexpr const MenuRow& Comm_Menu1_OFFLINE = CommunicationMenu<true>;

// Offline, only the mating-pipe entry turns read only. The low-flow cutoff on-value is the `patch`
// member "PROCPARALOWFLOWCUTONVAL" in both trees.
template <bool offline>
constexpr MenuRow ProcessParameterMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO",
    .entries = {{id::PROCPARAMATINGPIPE, offline}, {id::PROCPARAASSIGNLOWFLOW}, Patch("PROCPARALOWFLOWCUTONVAL"),
                {id::PROCPARALOWFLOWCUTHYST}},
};
constexpr const MenuRow& ProcPara_Menu1 = ProcessParameterMenu<false>;
constexpr const MenuRow& ProcPara_Menu1_OFFLINE = ProcessParameterMenu<true>;

// Both entries take `offline`, so the offline twin of this menu has no editable entry.
template <bool offline>
constexpr MenuRow SystemParameterMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA",
    .entries = {{id::SYSPARAPOSITIVEZERORETURN, offline}, {id::SYSPARAFLOWDAMPING, offline}},
};
// The online system-parameter menu, with both entries editable.
constexpr const MenuRow& SysPara_Menu1 = SystemParameterMenu<false>;
constexpr const MenuRow& SysPara_Menu1_offline = SystemParameterMenu<true>;

}  // namespace rows

// Every alias above is registered, so each online menu and its twin become separate menus.
DD_MENU_FROM_ROW(Menu_FlowComputer)
DD_MENU_FROM_ROW(Menu_FlowComputer_OFFLINE)
DD_MENU_FROM_ROW(Comm_Menu1)
DD_MENU_FROM_ROW(Comm_Menu1_OFFLINE)
DD_MENU_FROM_ROW(ProcPara_Menu1)
DD_MENU_FROM_ROW(ProcPara_Menu1_OFFLINE)
DD_MENU_FROM_ROW(SysPara_Menu1)
DD_MENU_FROM_ROW(SysPara_Menu1_offline)
