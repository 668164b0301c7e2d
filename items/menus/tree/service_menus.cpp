// The service-analysis and advanced-diagnosis menus and the service dialogs.
// The menus, offline twins included, are valid at service access only; a
// twin lists its online menu's entries and marks some read only (the entries'
// `offline` flag).  Of the dialogs, the plain service block is always valid.
#include "menu_entries.h"
#include "tree_texts.h"

namespace rows {

// Every entry takes `offline`, so the offline twin is entirely read only. Both twins are hidden
// unless `ServiceAccessCondition` holds.
template <bool offline>
constexpr MenuRow ServiceAnalysis1Menu = {
    .access = DD_ACCESS_OFFLINE,
    .label = kServiceAnalysis1Label,
    .entries = {{id::SERVICEVORTEXCURRENTSV1, offline}, {id::SERVICEVORTEXCURRENTSV2, offline},
                {id::SERVICEVORTEXCURRENTDIFFSV, offline}, {id::SERVICEVORTEXMAXSV1CHANGE, offline},
                {id::SERVICEVORTEXMAXSV2CHANGE, offline}, {id::SERVICEVORTEXMAXDIFFSV, offline},
                {id::SERVICEVORTEXWARNLEVEL, offline}, {id::SERVICEVORTEXDSCRESONANCEFREQALARM, offline},
                {id::SERVICEVORTEXHIGHERFREQALARM, offline}, {id::SERVICEVORTEXMAXFREQ, offline},
                {id::SERVICEVORTEXSENSORCHECK, offline}},
    .validity = ServiceAccessCondition,
};
// The online first service-analysis menu.
constexpr const MenuRow& ServiceAnalysis1_Menu1 = ServiceAnalysis1Menu<false>;
// The offline first service-analysis twin.
constexpr const MenuRow& ServiceAnalysis1_Menu1_OFFLINE = ServiceAnalysis1Menu<true>;

// The online menu is also the dialog `OnlineDialog_ServiceBlock2` and its
// double `OnlineDialog_ServiceBlock2_`.
template <bool offline>
constexpr MenuRow ServiceAnalysis2Menu = {
    .access = DD_ACCESS_OFFLINE,
    .label = kServiceAnalysis2Label,
    .entries = {{id::SERVICEVORTEXTEMPPT1, offline}, {id::SERVICEVORTEXTEMPPT2, offline},
                {id::SERVICEVORTEXMINTEMPFLUIDINVENT, offline}, {id::SERVICEVORTEXMAXTEMPFLUIDINVENT, offline},
                {id::SERVICEVORTEXTEMPELECTR, offline}, {id::SERVICEVORTEXMINTEMPELECTRINVENT, offline},
                {id::SERVICEVORTEXMAXTEMPELECTRINVENT, offline}, {id::SERVICEVORTEXDYNVISCOSITY, offline},
                {id::SERVICEVORTEXKINVISCOSITY, offline}, {id::SERVICEVORTEXREYNOLDSNO},
                {id::SERVICEVORTEXTHERMCONDUCTIVITY}},
    .validity = ServiceAccessCondition,
};
// The online second service-analysis menu. The Reynolds number and thermal conductivity entries
// lack `offline`, so they stay editable in the twin as well.
constexpr const MenuRow& ServiceAnalysis2_Menu1 = ServiceAnalysis2Menu<false>;
constexpr const MenuRow& ServiceAnalysis2_Menu1_OFFLINE = ServiceAnalysis2Menu<true>;
// This binds to the same instance as `ServiceAnalysis2_Menu1`, so one `MenuRow` is registered
// under three names. An edit to the template's entries or validity reaches both dialogs too.
constexpr const MenuRow& OnlineDialog_ServiceBlock2 = ServiceAnalysis2Menu<false>;
// A second alias of that same instance.
constexpr const MenuRow& OnlineDialog_ServiceBlock2_ = ServiceAnalysis2Menu<false>;

// Offline, the two reset entries, the warning limits and the sensor-diagnosis switch turn read
// only. The measured values and their statuses keep their flags in both trees.
template <bool offline>
constexpr MenuRow AdvancedDiagnosisMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "|en|ADV. DIAGNOSTICS|de|ERWEIT. DIAGNOSE|fr|DIAGNOSTIQUES AV|it|DIAGNOST. AVANZ.",
    .entries = {{id::PROCPARATEMPVALUE}, {id::PB_MAINTVORTEX_FLUIDTEMP_STATUS}, {id::PB_MAINTVORTEX_MINTEMPFLUID},
                {id::PB_MAINTVORTEX_MAXTEMPFLUID}, {id::PB_MAINTVORTEX_RESETTEMPFLUID_local, offline},
                {id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW, offline}, {id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH, offline},
                {id::PB_MAINTVORTEX_TEMPELECTR_value}, {id::PB_MAINTVORTEX_ELECTRTEMP_STATUS},
                {id::PB_MAINTVORTEX_MINTEMPELECRT}, {id::PB_MAINTVORTEX_MAXTEMPELECRT},
                {id::PB_MAINTVORTEX_RESETTEMPELECTR_local, offline}, {id::PB_MAINTVORTEX_WARNTEMPELECRTLOW, offline},
                {id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH, offline}, {id::PB_MAINTVORTEX_SENSDIAG, offline},
                {id::PB_MAINTVORTEX_SENSOR_STATUS}, {id::PB_MAINTVORTEX_REYNOLDSNO_value},
                {id::PB_MAINTVORTEX_REYNOLDS_STATUS}, {id::PB_MAINTVORTEX_WARNREYNOLDS, offline},
                {id::MEASVARFLOWVELOCITY}, {id::PB_MAINTVORTEX_VELOCITY_STATUS},
                {id::PB_MAINTVORTEX_WARNVELOCITY, offline}},
    .validity = ServiceAccessCondition,
};
// The online advanced-diagnosis menu.
constexpr const MenuRow& AdvDiagnostic_Menu1 = AdvancedDiagnosisMenu<false>;
// The offline advanced-diagnosis twin.
constexpr const MenuRow& AdvDiagnostic_Menu1_OFFLINE = AdvancedDiagnosisMenu<true>;

// Only the always-valid dialog uses this label; the service-access dialog reuses
// `kServiceAnalysis1Label`.
constexpr const char* kServiceBlockLabel = "Service && Analysis|de|Service && Analyse|fr|Maintenance|it|Service/Analisi";

// The first ten entries of the first service-analysis menu: as a dialog valid
// always, and under the menu's label at service access only.
template <bool serviceAccessOnly>
constexpr MenuRow ServiceBlockDialog = {
    .access = DD_ACCESS_OFFLINE,
    .label = serviceAccessOnly ? kServiceAnalysis1Label : kServiceBlockLabel,
    .entries = {{id::SERVICEVORTEXCURRENTSV1}, {id::SERVICEVORTEXCURRENTSV2}, {id::SERVICEVORTEXCURRENTDIFFSV},
                {id::SERVICEVORTEXMAXSV1CHANGE}, {id::SERVICEVORTEXMAXSV2CHANGE}, {id::SERVICEVORTEXMAXDIFFSV},
                {id::SERVICEVORTEXWARNLEVEL}, {id::SERVICEVORTEXDSCRESONANCEFREQALARM},
                {id::SERVICEVORTEXHIGHERFREQALARM}, {id::SERVICEVORTEXMAXFREQ}},
    .validity = serviceAccessOnly ? ServiceAccessCondition : nullptr,
};
// `nullptr` validity leaves this dialog listed without any access check.
constexpr const MenuRow& OnlineDialog_ServiceBlock = ServiceBlockDialog<false>;
// This instance carries `ServiceAccessCondition` and the first menu's label, but lists only the
// ten entries without the sensor check.
constexpr const MenuRow& OnlineDialog_ServiceBlock1 = ServiceBlockDialog<true>;

}  // namespace rows

// Each alias is registered under its own name, including both names that share
// `ServiceAnalysis2Menu<false>` with the online menu.
DD_MENU_FROM_ROW(ServiceAnalysis1_Menu1)
DD_MENU_FROM_ROW(ServiceAnalysis1_Menu1_OFFLINE)
DD_MENU_FROM_ROW(ServiceAnalysis2_Menu1)
DD_MENU_FROM_ROW(ServiceAnalysis2_Menu1_OFFLINE)
DD_MENU_FROM_ROW(AdvDiagnostic_Menu1)
DD_MENU_FROM_ROW(AdvDiagnostic_Menu1_OFFLINE)
DD_MENU_FROM_ROW(OnlineDialog_ServiceBlock)
DD_MENU_FROM_ROW(OnlineDialog_ServiceBlock1)
DD_MENU_FROM_ROW(OnlineDialog_ServiceBlock2)
DD_MENU_FROM_ROW(OnlineDialog_ServiceBlock2_)
