// The manufacturer's menu tree, dialogs, pages and tables: every menu's
// entries with their read-only qualifiers, the roots and pages that choose
// entries by write access or write protection with the host reads that makes,
// the validity at service access, and the member entries with their texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "support/device.h"

namespace {

// The value written to HMISTATELOCKING for the locked state. The cases below expect it to grant
// neither write access nor service access.
constexpr int kLocked = 61954;
// With write locking off, this access state grants write access but never service access.
constexpr int kCustomer = 61955;
// The only access state under which the service menus become valid. With write locking off it also
// grants write access.
constexpr int kService = 61956;
// The phys_write_locking value that lets write access hold. The other values tried below, 0 and
// 2458, both withhold write access.
constexpr int kWriteLockingOff = 2457;
// Short aliases that keep the access column of the menu table readable.
constexpr auto kOnline = DD_ACCESS_ONLINE;
constexpr auto kOffline = DD_ACCESS_OFFLINE;

// One menu entry as the tests compare it. The defaulted operator== compares both fields, so an
// entry with the right ID but the wrong read-only qualifier still fails.
struct Entry {
    DDLong id;
    // Defaults to false, so the brace form {id} in the tables means a writable entry.
    bool readOnly = false;
    bool operator==(const Entry&) const = default;
};

// Builds a read-only entry, so a table row can mark the qualifier with a short wrapper.
Entry RO(DDLong id) { return {id, true}; }
// GoogleTest finds this printer by argument-dependent lookup, because it sits in the same
// namespace as Entry. Failure messages then show each entry as its ID with " RO" appended when it
// is read only.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.id << (entry.readOnly ? " RO" : ""); }

// What the host sees of each entry: the definition it names (a member entry
// names the member's item) and whether it is read only.
std::vector<Entry> Entries(const CDDMenu& menu) {
    std::vector<Entry> entries;
    // A menu without an item list gives an empty vector, which compares unequal to any non-empty
    // expectation.
    const CDDMenuItemList* items = menu.getMenuItems();
    for (int i = 0; items && i < items->getCount(); ++i) {
        const CDDMenuItem* item = items->getItem(i);
        // An item without a definition is recorded as ID 0. It shows up as a mismatch in the
        // comparison instead of a null dereference.
        entries.push_back({item->getDefinition() ? item->getDefinition()->getID() : 0, item->isReadOnly()});
    }
    return entries;
}

// A device at customer access, write locking off and no hardware write
// protection: every group that depends on them is the writable one.
class MenuTreeTest : public testing::Test {
protected:
    // All three state values are written on every call, so a case never inherits write protection
    // or locking from an earlier case in the same loop. Write protection defaults to 0, which the
    // protection test treats as off.
    void SetState(int access, int writeLocking, int writeProtection = 0) {
        device.Set(id::HMISTATELOCKING, access);
        device.Set(id::phys_write_locking, writeLocking);
        device.Set(id::phys_hw_write_protection, writeProtection);
    }
    // The device member is fully constructed before this body runs, so calling SetState from the
    // constructor is sound. Every test starts in the state where each conditional menu picks its
    // writable group.
    MenuTreeTest() { SetState(kCustomer, kWriteLockingOff); }

    // There is one device per test. Its state and call log persist across loop iterations, which
    // is why the loops below call ClearLog before each menu they measure.
    Device device;
};

// The expected access type and the full ordered entry list of one menu in the fixture's default
// state.
struct MenuCase {
    DDLong id;
    enumDDAccessType access;
    std::vector<Entry> entries;
};

// Expectations taken in the default state: customer access, write locking off, protection off.
// Paired online and offline menus differ mostly in which entries are read only; for example,
// Comm_Menu1_OFFLINE marks phys_write_locking and phys_ident_number read only and lists
// SetUnitToBusOffline in place of PB_SET_UNIT_TO_BUS. Later tests reuse this table as the
// reference for menus whose entries never change, and MenuCaseOf looks rows up in it, so every
// conditional page must have a row here.
const MenuCase kMenus[] = {
    {id::OnlineWindow_func5CW, kOffline,
     {{id::Page_set_func5CW}}},
    {id::OnlineWindow_func6CW, kOffline,
     {{id::Page_set_func6CW}}},
    {id::Page_set_func5CW, kOffline,
     {RO(id::func5_TOT_total_value), {id::func5_TOT_set_tot}, {id::func5_TOT_preset_tot},
      RO(id::func5_TOT_total_status_quality), RO(id::func5_TOT_total_status_limit),
      RO(id::func5_TOT_mode_tot)}},
    {id::Page_reset_func5CW, kOffline,
     {RO(id::func5_TOT_total_value), {id::func5_TOT_preset_tot}, RO(id::func5_TOT_total_status_quality),
      RO(id::func5_TOT_total_status_limit), RO(id::func5_TOT_mode_tot), {id::func5_reset_totalizer},
      {id::func5_preset_totalizer}}},
    {id::Page_set_func6CW, kOffline,
     {RO(id::func6_TOT_total_value), {id::func6_TOT_set_tot}, {id::func6_TOT_preset_tot},
      RO(id::func6_TOT_total_status_quality), RO(id::func6_TOT_total_status_limit),
      RO(id::func6_TOT_mode_tot)}},
    {id::Page_reset_func6CW, kOffline,
     {RO(id::func6_TOT_total_value), {id::func6_TOT_preset_tot}, RO(id::func6_TOT_total_status_quality),
      RO(id::func6_TOT_total_status_limit), RO(id::func6_TOT_mode_tot), {id::func6_reset_totalizer},
      {id::func6_preset_totalizer}}},
    {id::Menu_S_simulation, kOffline,
     {{id::OnlineDialog_SimMeasVal}, {id::OnlineDialog_SimFailSafe}, {id::OnlineDialog_simulation_func1},
      {id::OnlineDialog_simulation_func2}, {id::OnlineDialog_simulation_func3},
      {id::OnlineDialog_simulation_func4}, {id::OnlineDialog_simulation_func5},
      {id::OnlineDialog_simulation_func6}}},
    {id::Menu_S_Profibus, kOffline,
     {{id::meth_set_unit_to_bus}, {id::OnlineDialog_ProfibusIdentNumber}}},
    {id::OnlineDialog_SimMeasVal, kOffline,
     {{id::SUPERVISIONSIMMEASVAR}, {id::SUPERVISIONSIMVAL}}},
    {id::OnlineDialog_ProfibusIdentNumber, kOffline,
     {{id::phys_ident_number}}},
    {id::OnlineDialog_IdentNumber, kOffline,
     {{id::IDENTNUMBER}}},
    {id::OnlineDialog_SimFailSafe, kOffline,
     {{id::SUPERVISIONSIMFAILSAFEMODE}}},
    {id::OnlineDialog_ServiceBlock, kOffline,
     {{id::SERVICEVORTEXCURRENTSV1}, {id::SERVICEVORTEXCURRENTSV2}, {id::SERVICEVORTEXCURRENTDIFFSV},
      {id::SERVICEVORTEXMAXSV1CHANGE}, {id::SERVICEVORTEXMAXSV2CHANGE}, {id::SERVICEVORTEXMAXDIFFSV},
      {id::SERVICEVORTEXWARNLEVEL}, {id::SERVICEVORTEXDSCRESONANCEFREQALARM},
      {id::SERVICEVORTEXHIGHERFREQALARM}, {id::SERVICEVORTEXMAXFREQ}}},
    {id::OnlineDialog_ServiceBlock1, kOffline,
     {{id::SERVICEVORTEXCURRENTSV1}, {id::SERVICEVORTEXCURRENTSV2}, {id::SERVICEVORTEXCURRENTDIFFSV},
      {id::SERVICEVORTEXMAXSV1CHANGE}, {id::SERVICEVORTEXMAXSV2CHANGE}, {id::SERVICEVORTEXMAXDIFFSV},
      {id::SERVICEVORTEXWARNLEVEL}, {id::SERVICEVORTEXDSCRESONANCEFREQALARM},
      {id::SERVICEVORTEXHIGHERFREQALARM}, {id::SERVICEVORTEXMAXFREQ}}},
    {id::OnlineDialog_ServiceBlock2, kOffline,
     {{id::SERVICEVORTEXTEMPPT1}, {id::SERVICEVORTEXTEMPPT2}, {id::SERVICEVORTEXMINTEMPFLUIDINVENT},
      {id::SERVICEVORTEXMAXTEMPFLUIDINVENT}, {id::SERVICEVORTEXTEMPELECTR},
      {id::SERVICEVORTEXMINTEMPELECTRINVENT}, {id::SERVICEVORTEXMAXTEMPELECTRINVENT},
      {id::SERVICEVORTEXDYNVISCOSITY}, {id::SERVICEVORTEXKINVISCOSITY}, {id::SERVICEVORTEXREYNOLDSNO},
      {id::SERVICEVORTEXTHERMCONDUCTIVITY}}},
    {id::OnlineDialog_ServiceBlock2_, kOffline,
     {{id::SERVICEVORTEXTEMPPT1}, {id::SERVICEVORTEXTEMPPT2}, {id::SERVICEVORTEXMINTEMPFLUIDINVENT},
      {id::SERVICEVORTEXMAXTEMPFLUIDINVENT}, {id::SERVICEVORTEXTEMPELECTR},
      {id::SERVICEVORTEXMINTEMPELECTRINVENT}, {id::SERVICEVORTEXMAXTEMPELECTRINVENT},
      {id::SERVICEVORTEXDYNVISCOSITY}, {id::SERVICEVORTEXKINVISCOSITY}, {id::SERVICEVORTEXREYNOLDSNO},
      {id::SERVICEVORTEXTHERMCONDUCTIVITY}}},
    {id::OnlineDialog_AccessCode, kOnline,
     {{id::Page_AccessCode}, {id::Page_PrivateCode}}},
    {id::Page_AccessCode, kOnline,
     {{id::HMIACCESSCODE}, RO(id::HMISTATELOCKING)}},
    {id::Page_PrivateCode, kOnline,
     {{id::HMIPRIVATECODE_LOCAL}, RO(id::HMISTATELOCKING)}},
    {id::OnlineWindow_display, kOffline,
     {{id::Page_MeasuredValues}, {id::Page_display_func1}, {id::Page_display_func2},
      {id::Page_display_func3}, {id::Page_display_func4}, {id::Page_display_func5},
      {id::Page_display_func6}}},
    {id::Page_MeasuredValues, kOffline,
     {{id::Val_FlowDisp}, {id::Val_Temperatur}, {id::Val_MassDisp}, {id::Val_StdFlowDisp},
      {id::Val_HeatFlow}, {id::Val_Density}, {id::Val_SpecEnthalpy}, {id::Val_CalcSatPress},
      {id::Val_VortexFreq}, {id::Val_ZFactor}, {id::Val_Velocity}}},
    {id::Val_FlowDisp, kOffline,
     {{id::trans1_volume_flow_value_vn}}},
    {id::Val_Temperatur, kOffline,
     {{id::MEASVARTEMPERATURE}}},
    {id::Val_MassDisp, kOffline,
     {{id::trans1_mass_flow_value_vn}}},
    {id::Val_StdFlowDisp, kOffline,
     {{id::STDVOLFLOW}}},
    {id::Val_HeatFlow, kOffline,
     {{id::MEASVARHEATFLOW}}},
    {id::Val_Density, kOffline,
     {{id::MEASVARDENSITY}}},
    {id::Val_SpecEnthalpy, kOffline,
     {{id::MEASVARSPECENTHALPY}}},
    {id::Val_CalcSatPress, kOffline,
     {{id::MEASVARCALCSATPRESS}}},
    {id::Val_VortexFreq, kOffline,
     {RO(id::trans1_vortex_frequency_value)}},
    {id::Val_ZFactor, kOffline,
     {{id::MEASVARZFACTOR}}},
    {id::Val_Velocity, kOffline,
     {{id::MEASVARFLOWVELOCITY}}},
    {id::Group_DevState, kOffline,
     {{id::SUPERVISIONPRESENTSYSCONDSTRING}, {id::SUPERVISIONOPERATIONHOURS}}},
    {id::Menu_S_Alarm, kOnline,
     {{id::OnlineWindow_S_alarm_func1}, {id::OnlineWindow_S_alarm_func2}, {id::OnlineWindow_S_alarm_func3},
      {id::OnlineWindow_S_alarm_func4}, {id::OnlineWindow_S_alarm_func5}, {id::OnlineWindow_S_alarm_func6}}},
    {id::OnlineWindow_diagnosis, kOffline,
     {{id::Page_diagnosis_general}, {id::Page_diagnosis_phys_block}, {id::Page_diagnosis_trans1},
      {id::Page_diagnosis_func1}, {id::Page_diagnosis_func2}, {id::Page_diagnosis_func3},
      {id::Page_diagnosis_func4}, {id::Page_diagnosis_func5}, {id::Page_diagnosis_func6}}},
    {id::Table_Main_Specialist, kOffline,
     {{id::VN_S_Matrix}, {id::mnuVnIdent_combined}}},
    {id::mnuVnIdent_combined, kOffline,
     {{id::Tab_s_ident}, {id::Tab_s_trans1}, {id::Tab_s_func1}, {id::Tab_s_func2}, {id::Tab_s_func3},
      {id::Tab_s_func4}, {id::Tab_s_func5}, {id::Tab_s_func6}}},
    {id::mnuVnIdent_combined_offline, kOffline,
     {{id::Tab_s_ident_OFFLINE}, {id::Tab_s_trans1}, {id::Tab_s_func1_offline}, {id::Tab_s_func2_offline},
      {id::Tab_s_func3_offline}, {id::Tab_s_func4_offline}, {id::Tab_s_func5}, {id::Tab_s_func6}}},
    {id::VN_S_Matrix, kOffline,
     {{id::MeasVar_Menu1}, {id::SysUnit_Menu1}, {id::OperationMode_Menu1}, {id::Disp_Menu1},
      {id::ProcPara_Menu1}, {id::Menu_FlowComputer}, {id::SysPara_Menu1}, {id::SensData_Menu1},
      {id::Supervision_Menu1}, {id::SimSys_Menu1}, {id::SensorVersion_Menu1}, {id::AmplifierVersion_Menu1},
      {id::ServiceAnalysis1_Menu1}, {id::ServiceAnalysis2_Menu1}, {id::Comm_Menu1}, {id::Menu_Totalizer_1},
      {id::Menu_Totalizer_2}, {id::Menu_TotHandling}, {id::ReynoldsLinearization_Menu1},
      {id::VolFlowLinearization_Menu1}, {id::AdvDiagnostic_Menu1}}},
    {id::VN_S_Matrix_offline, kOffline,
     {{id::MeasVar_Menu1}, {id::SysUnit_Menu1_OFFLINE}, {id::OperationMode_Menu1_OFFLINE},
      {id::Disp_Menu1_offline}, {id::ProcPara_Menu1_OFFLINE}, {id::Menu_FlowComputer_OFFLINE},
      {id::SysPara_Menu1_offline}, {id::SensData_Menu1_OFFLINE}, {id::Supervision_Menu1_offline},
      {id::SimSys_Menu1_offline}, {id::SensorVersion_Menu1_OFFLINE}, {id::AmplifierVersion_Menu1},
      {id::ServiceAnalysis1_Menu1_OFFLINE}, {id::ServiceAnalysis2_Menu1_OFFLINE}, {id::Comm_Menu1_OFFLINE},
      {id::Menu_Totalizer_1_OFFLINE}, {id::Menu_Totalizer_2_OFFLINE}, {id::Menu_TotHandling},
      {id::ReynoldsLinearization_Menu1_OFFLINE}, {id::VolFlowLinearization_Menu1_OFFLINE},
      {id::AdvDiagnostic_Menu1_OFFLINE}}},
    {id::MeasVar_Menu1, kOffline,
     {{id::trans1_volume_flow_value_vn}, {id::MEASVARTEMPERATURE}, {id::trans1_mass_flow_value_vn},
      {id::STDVOLFLOW}, {id::MEASVARHEATFLOW}, {id::MEASVARDENSITY}, {id::MEASVARSPECENTHALPY},
      {id::MEASVARCALCSATPRESS}, RO(id::trans1_vortex_frequency_value), {id::MEASVARZFACTOR},
      {id::MEASVARFLOWVELOCITY}}},
    {id::SysUnit_Menu1_OFFLINE, kOffline,
     {{id::trans1_volume_flow_units_vn}, {id::SYSUNITTEMPERATURE}, {id::trans1_mass_flow_units_vn},
      {id::SYSUNITSTDVOLFLOW}, {id::SYSUNITHEATFLOW}, {id::SYSUNITDENSITY}, {id::SYSUNITSPECENTHALPY},
      RO(id::SYSUNIT_VISCOSITY_DYNAMIC), RO(id::SYSUNIT_VISCOSITY_KINETIC), RO(id::SYSUNITTHERMCONDUCT),
      {id::SYSUNITPRESSURE}, {id::trans1_nominal_size_units}, {id::trans1_vortex_frequency_units}}},
    {id::SysUnit_Menu1, kOffline,
     {{id::trans1_volume_flow_units_vn}, {id::SYSUNITTEMPERATURE}, {id::trans1_mass_flow_units_vn},
      {id::SYSUNITSTDVOLFLOW}, {id::SYSUNITHEATFLOW}, {id::SYSUNITDENSITY}, {id::SYSUNITSPECENTHALPY},
      {id::SYSUNIT_VISCOSITY_DYNAMIC}, {id::SYSUNIT_VISCOSITY_KINETIC}, {id::SYSUNITTHERMCONDUCT},
      {id::SYSUNITPRESSURE}, {id::trans1_nominal_size_units}, {id::trans1_vortex_frequency_units}}},
    {id::OperationMode_Menu1, kOffline,
     {{id::HMILANGUAGE}, {id::HMIACCESSCODE}, {id::HMIPRIVATECODE_LOCAL}, RO(id::HMISTATELOCKING),
      {id::HMIACCESSCODECOUNTER}}},
    {id::OperationMode_Menu1_OFFLINE, kOffline,
     {{id::HMILANGUAGE}, {id::HMIACCESSCODE}, {id::HMIPRIVATECODE_LOCAL}, RO(id::HMISTATELOCKING),
      {id::HMIACCESSCODECOUNTER}}},
    {id::Disp_Menu1, kOffline,
     {{id::HMI_LINE_1_ASSIGN}, {id::HMI_LINE_1_VALUE_000_proc}, {id::HMI_LINE_1_VALUE_100_proc},
      {id::HMI_LINE_2_ASSIGN}, {id::HMI_LINE_2_VALUE_000_proc}, {id::HMI_LINE_2_VALUE_100_proc},
      {id::HMI_FORMAT}, {id::HMI_DAMPING}, {id::HMILCDCONTRAST}, {id::HMITST_LOCAL}}},
    {id::Disp_Menu1_offline, kOffline,
     {{id::HMI_LINE_1_ASSIGN}, {id::HMI_LINE_1_VALUE_000_proc}, {id::HMI_LINE_1_VALUE_100_proc},
      {id::HMI_LINE_2_ASSIGN}, {id::HMI_LINE_2_VALUE_000_proc}, {id::HMI_LINE_2_VALUE_100_proc},
      {id::HMI_FORMAT}, {id::HMI_DAMPING}, {id::HMILCDCONTRAST}, RO(id::HMITST_LOCAL)}},
    {id::Menu_Totalizer_1, kOffline,
     {{id::func5_TOT_channel}, RO(id::func5_TOT_total_value), {id::func5_TOT_unit_tot},
      {id::func5_TOT_fail_tot}, {id::func5_TOT_set_tot}, {id::func5_TOT_preset_tot},
      {id::func5_TOT_mode_tot}, {id::func5_TOT_total_status_quality}, {id::func5_TOT_total_status_limit}}},
    {id::Menu_Totalizer_1_OFFLINE, kOffline,
     {{id::func5_TOT_channel}, RO(id::func5_TOT_total_value), {id::func5_TOT_unit_tot},
      {id::func5_TOT_fail_tot}, RO(id::func5_TOT_set_tot), RO(id::func5_TOT_preset_tot),
      {id::func5_TOT_mode_tot}, RO(id::func5_TOT_total_status_quality),
      RO(id::func5_TOT_total_status_limit)}},
    {id::Menu_Totalizer_1_READ_ONLY, kOffline,
     {RO(id::func5_TOT_channel), RO(id::func5_TOT_total_value), RO(id::func5_TOT_unit_tot),
      RO(id::func5_TOT_fail_tot), RO(id::func5_TOT_set_tot), RO(id::func5_TOT_preset_tot),
      RO(id::func5_TOT_mode_tot), RO(id::func5_TOT_total_status_quality),
      RO(id::func5_TOT_total_status_limit)}},
    {id::Menu_Totalizer_2, kOffline,
     {{id::func6_TOT_channel}, RO(id::func6_TOT_total_value), {id::func6_TOT_unit_tot},
      {id::func6_TOT_fail_tot}, {id::func6_TOT_set_tot}, {id::func6_TOT_preset_tot},
      {id::func6_TOT_mode_tot}, {id::func6_TOT_total_status_quality}, {id::func6_TOT_total_status_limit}}},
    {id::Menu_Totalizer_2_OFFLINE, kOffline,
     {{id::func6_TOT_channel}, RO(id::func6_TOT_total_value), {id::func6_TOT_unit_tot},
      {id::func6_TOT_fail_tot}, RO(id::func6_TOT_set_tot), RO(id::func6_TOT_preset_tot),
      {id::func6_TOT_mode_tot}, RO(id::func6_TOT_total_status_quality),
      RO(id::func6_TOT_total_status_limit)}},
    {id::Menu_Totalizer_2_READ_ONLY, kOffline,
     {RO(id::func6_TOT_channel), RO(id::func6_TOT_total_value), RO(id::func6_TOT_unit_tot),
      RO(id::func6_TOT_fail_tot), RO(id::func6_TOT_set_tot), RO(id::func6_TOT_preset_tot),
      RO(id::func6_TOT_mode_tot), RO(id::func6_TOT_total_status_quality),
      RO(id::func6_TOT_total_status_limit)}},
    {id::Menu_TotHandling, kOffline,
     {{id::TOTSUMINVENTTOT}}},
    {id::Menu_FlowComputer, kOffline,
     {{id::PROCPARASELECTFLUID}, {id::PROCPARADRYNESSFRACTION}, {id::PROCPARAERRORTEMPERATURE},
      {id::PROCPARATEMPVALUE}, {id::PROCPARADENSITYVALUE}, {id::PROCPARAEXPCOEFF},
      {id::PROCPARAEXPCOEFFUNIT}, {id::PROCPARAOPNPRESSURE}, {id::PROCPARAOPNZFACTOR},
      {id::PROCPARAFIXREFDENSITY}, {id::PROCPARAREFPRESSURE}, {id::PROCPARAREFERENCETEMP},
      {id::PROCPARAREFZFACTOR}, {id::PROCPARAMOLPERCENTN2}, {id::PROCPARAMOLPERCENTCO2},
      {id::PROCPARASPECIFICGRAVITY}}},
    {id::Menu_FlowComputer_OFFLINE, kOffline,
     {{id::PROCPARASELECTFLUID}, RO(id::PROCPARADRYNESSFRACTION), {id::PROCPARAERRORTEMPERATURE},
      {id::PROCPARATEMPVALUE}, {id::PROCPARADENSITYVALUE}, {id::PROCPARAEXPCOEFF},
      {id::PROCPARAEXPCOEFFUNIT}, {id::PROCPARAOPNPRESSURE}, {id::PROCPARAOPNZFACTOR},
      {id::PROCPARAFIXREFDENSITY}, {id::PROCPARAREFPRESSURE}, {id::PROCPARAREFERENCETEMP},
      {id::PROCPARAREFZFACTOR}, {id::PROCPARAMOLPERCENTN2}, {id::PROCPARAMOLPERCENTCO2},
      {id::PROCPARASPECIFICGRAVITY}}},
    {id::Comm_Menu1, kOffline,
     {{id::phys_tag_desc}, {id::phys_write_locking}, RO(id::PB_DEV_BUS_ADDR), {id::PB_SET_UNIT_TO_BUS},
      {id::CHECK_CFG}, {id::phys_ident_number}, {id::IDENTNUMBER}}},
    {id::Comm_Menu1_OFFLINE, kOffline,
     {{id::phys_tag_desc}, RO(id::phys_write_locking), RO(id::PB_DEV_BUS_ADDR), {id::SetUnitToBusOffline},
      {id::CHECK_CFG}, RO(id::phys_ident_number), {id::IDENTNUMBER}}},
    {id::ProcPara_Menu1, kOffline,
     {{id::PROCPARAMATINGPIPE}, {id::PROCPARAASSIGNLOWFLOW}, {id::trans1_low_flow_cutoff_vn},
      {id::PROCPARALOWFLOWCUTHYST}}},
    {id::ProcPara_Menu1_OFFLINE, kOffline,
     {RO(id::PROCPARAMATINGPIPE), {id::PROCPARAASSIGNLOWFLOW}, {id::trans1_low_flow_cutoff_vn},
      {id::PROCPARALOWFLOWCUTHYST}}},
    {id::SysPara_Menu1, kOffline,
     {{id::SYSPARAPOSITIVEZERORETURN}, {id::SYSPARAFLOWDAMPING}}},
    {id::SysPara_Menu1_offline, kOffline,
     {RO(id::SYSPARAPOSITIVEZERORETURN), RO(id::SYSPARAFLOWDAMPING)}},
    {id::SensData_Menu1_OFFLINE, kOffline,
     {RO(id::SENSVORTEXPARACALFACTOR), RO(id::trans1_calibration_factor_vn), RO(id::trans1_nominal_size),
      RO(id::SENSVORTEXPARASENSORBODYTYPE), RO(id::SENSVORTEXPARACALIBDIAMETER),
      RO(id::SENSVORTEXPARAHEATCOEFF1), RO(id::SENSVORTEXPARAHEATCOEFF2),
      RO(id::SENSVORTEXPARAMATERIALTEMPCOEFF), RO(id::SENSVORTEXPARAAMPLIFICATION),
      RO(id::SENSVORTEXPARAFILTERLOWPASSVALFREQ), RO(id::FILTERLOWPASSVALFREQG),
      RO(id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ), RO(id::FILTERHIGHPASSVALFREQG),
      RO(id::SENSVORTEXPARATSENSOFFSET), RO(id::SENSVORTEXPARATEMPCALCULATE),
      RO(id::SENSVORTEXPARACABLELENGTH)}},
    {id::SensData_Menu1, kOffline,
     {{id::SENSVORTEXPARACALFACTOR}, RO(id::trans1_calibration_factor_vn), RO(id::trans1_nominal_size),
      {id::SENSVORTEXPARASENSORBODYTYPE}, RO(id::SENSVORTEXPARACALIBDIAMETER),
      {id::SENSVORTEXPARAHEATCOEFF1}, {id::SENSVORTEXPARAHEATCOEFF2},
      {id::SENSVORTEXPARAMATERIALTEMPCOEFF}, {id::SENSVORTEXPARAAMPLIFICATION},
      {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ}, {id::FILTERLOWPASSVALFREQG},
      {id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ}, {id::FILTERHIGHPASSVALFREQG},
      {id::SENSVORTEXPARATSENSOFFSET}, {id::SENSVORTEXPARATEMPCALCULATE}, {id::SENSVORTEXPARACABLELENGTH}}},
    {id::Supervision_Menu1, kOffline,
     {RO(id::SUPERVISIONPRESENTSYSCONDSTRING), RO(id::SUPERVISIONPREVIOUSSYSCONDSTRING),
      {id::SUPERVISIONALARMDELAY}, {id::SUPERVISIONRST_LOCAL}, RO(id::SUPERVISIONOPERATIONHOURS),
      RO(id::SUPERVISIONOPERATIONHOURSSINCERESET)}},
    {id::Supervision_Menu1_offline, kOffline,
     {RO(id::SUPERVISIONPRESENTSYSCONDSTRING), RO(id::SUPERVISIONPREVIOUSSYSCONDSTRING),
      {id::SUPERVISIONALARMDELAY}, RO(id::SUPERVISIONRST_LOCAL), RO(id::SUPERVISIONOPERATIONHOURS),
      RO(id::SUPERVISIONOPERATIONHOURSSINCERESET)}},
    {id::SimSys_Menu1, kOffline,
     {{id::SUPERVISIONSIMFAILSAFEMODE}, {id::SUPERVISIONSIMMEASVAR}, {id::SUPERVISIONSIMVAL}}},
    {id::SimSys_Menu1_offline, kOffline,
     {RO(id::SUPERVISIONSIMFAILSAFEMODE), RO(id::SUPERVISIONSIMMEASVAR), RO(id::SUPERVISIONSIMVAL)}},
    {id::SensorVersion_Menu1, kOffline,
     {{id::VERSIONINFODEVICEPRODID}, RO(id::VERSIONINFOSENSTYPE), {id::VERSIONINFODSCSENSNR}}},
    {id::SensorVersion_Menu1_OFFLINE, kOffline,
     {{id::VERSIONINFODEVICEPRODID}, RO(id::VERSIONINFOSENSTYPE), RO(id::VERSIONINFODSCSENSNR)}},
    {id::AmplifierVersion_Menu1, kOffline,
     {RO(id::VERSIONINFOAMPHWREV), RO(id::VERSIONINFOAMPHWID), RO(id::VERSIONINFOAMPSWREV),
      RO(id::VERSIONINFOAMPSWID), RO(id::VERSIONINFOAMPPRODID), RO(id::VERSIONINFOINPOUTPHWREV),
      RO(id::VERSIONINFOINPOUTPHWID), RO(id::VERSIONINFOINPOUTPSWREV), RO(id::VERSIONINFOINPOUTPSWID),
      RO(id::VERSIONINFOINPOUTPPRODID)}},
    {id::ServiceAnalysis1_Menu1, kOffline,
     {{id::SERVICEVORTEXCURRENTSV1}, {id::SERVICEVORTEXCURRENTSV2}, {id::SERVICEVORTEXCURRENTDIFFSV},
      {id::SERVICEVORTEXMAXSV1CHANGE}, {id::SERVICEVORTEXMAXSV2CHANGE}, {id::SERVICEVORTEXMAXDIFFSV},
      {id::SERVICEVORTEXWARNLEVEL}, {id::SERVICEVORTEXDSCRESONANCEFREQALARM},
      {id::SERVICEVORTEXHIGHERFREQALARM}, {id::SERVICEVORTEXMAXFREQ}, {id::SERVICEVORTEXSENSORCHECK}}},
    {id::ServiceAnalysis1_Menu1_OFFLINE, kOffline,
     {RO(id::SERVICEVORTEXCURRENTSV1), RO(id::SERVICEVORTEXCURRENTSV2), RO(id::SERVICEVORTEXCURRENTDIFFSV),
      RO(id::SERVICEVORTEXMAXSV1CHANGE), RO(id::SERVICEVORTEXMAXSV2CHANGE), RO(id::SERVICEVORTEXMAXDIFFSV),
      RO(id::SERVICEVORTEXWARNLEVEL), RO(id::SERVICEVORTEXDSCRESONANCEFREQALARM),
      RO(id::SERVICEVORTEXHIGHERFREQALARM), RO(id::SERVICEVORTEXMAXFREQ), RO(id::SERVICEVORTEXSENSORCHECK)}},
    {id::ServiceAnalysis2_Menu1, kOffline,
     {{id::SERVICEVORTEXTEMPPT1}, {id::SERVICEVORTEXTEMPPT2}, {id::SERVICEVORTEXMINTEMPFLUIDINVENT},
      {id::SERVICEVORTEXMAXTEMPFLUIDINVENT}, {id::SERVICEVORTEXTEMPELECTR},
      {id::SERVICEVORTEXMINTEMPELECTRINVENT}, {id::SERVICEVORTEXMAXTEMPELECTRINVENT},
      {id::SERVICEVORTEXDYNVISCOSITY}, {id::SERVICEVORTEXKINVISCOSITY}, {id::SERVICEVORTEXREYNOLDSNO},
      {id::SERVICEVORTEXTHERMCONDUCTIVITY}}},
    {id::ServiceAnalysis2_Menu1_OFFLINE, kOffline,
     {RO(id::SERVICEVORTEXTEMPPT1), RO(id::SERVICEVORTEXTEMPPT2), RO(id::SERVICEVORTEXMINTEMPFLUIDINVENT),
      RO(id::SERVICEVORTEXMAXTEMPFLUIDINVENT), RO(id::SERVICEVORTEXTEMPELECTR),
      RO(id::SERVICEVORTEXMINTEMPELECTRINVENT), RO(id::SERVICEVORTEXMAXTEMPELECTRINVENT),
      RO(id::SERVICEVORTEXDYNVISCOSITY), RO(id::SERVICEVORTEXKINVISCOSITY), {id::SERVICEVORTEXREYNOLDSNO},
      {id::SERVICEVORTEXTHERMCONDUCTIVITY}}},
    {id::AdvDiagnostic_Menu1, kOffline,
     {{id::PROCPARATEMPVALUE}, {id::PB_MAINTVORTEX_FLUIDTEMP_STATUS}, {id::PB_MAINTVORTEX_MINTEMPFLUID},
      {id::PB_MAINTVORTEX_MAXTEMPFLUID}, {id::PB_MAINTVORTEX_RESETTEMPFLUID_local},
      {id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW}, {id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH},
      {id::PB_MAINTVORTEX_TEMPELECTR_value}, {id::PB_MAINTVORTEX_ELECTRTEMP_STATUS},
      {id::PB_MAINTVORTEX_MINTEMPELECRT}, {id::PB_MAINTVORTEX_MAXTEMPELECRT},
      {id::PB_MAINTVORTEX_RESETTEMPELECTR_local}, {id::PB_MAINTVORTEX_WARNTEMPELECRTLOW},
      {id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH}, {id::PB_MAINTVORTEX_SENSDIAG},
      {id::PB_MAINTVORTEX_SENSOR_STATUS}, {id::PB_MAINTVORTEX_REYNOLDSNO_value},
      {id::PB_MAINTVORTEX_REYNOLDS_STATUS}, {id::PB_MAINTVORTEX_WARNREYNOLDS}, {id::MEASVARFLOWVELOCITY},
      {id::PB_MAINTVORTEX_VELOCITY_STATUS}, {id::PB_MAINTVORTEX_WARNVELOCITY}}},
    {id::AdvDiagnostic_Menu1_OFFLINE, kOffline,
     {{id::PROCPARATEMPVALUE}, {id::PB_MAINTVORTEX_FLUIDTEMP_STATUS}, {id::PB_MAINTVORTEX_MINTEMPFLUID},
      {id::PB_MAINTVORTEX_MAXTEMPFLUID}, RO(id::PB_MAINTVORTEX_RESETTEMPFLUID_local),
      RO(id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW), RO(id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH),
      {id::PB_MAINTVORTEX_TEMPELECTR_value}, {id::PB_MAINTVORTEX_ELECTRTEMP_STATUS},
      {id::PB_MAINTVORTEX_MINTEMPELECRT}, {id::PB_MAINTVORTEX_MAXTEMPELECRT},
      RO(id::PB_MAINTVORTEX_RESETTEMPELECTR_local), RO(id::PB_MAINTVORTEX_WARNTEMPELECRTLOW),
      RO(id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH), RO(id::PB_MAINTVORTEX_SENSDIAG),
      {id::PB_MAINTVORTEX_SENSOR_STATUS}, {id::PB_MAINTVORTEX_REYNOLDSNO_value},
      {id::PB_MAINTVORTEX_REYNOLDS_STATUS}, RO(id::PB_MAINTVORTEX_WARNREYNOLDS), {id::MEASVARFLOWVELOCITY},
      {id::PB_MAINTVORTEX_VELOCITY_STATUS}, RO(id::PB_MAINTVORTEX_WARNVELOCITY)}},
    {id::mnuVnIdent, kOffline,
     {{id::Tab_s_ident}, {id::Tab_s_trans1}, {id::Tab_s_func1}, {id::Tab_s_func2}, {id::Tab_s_func3},
      {id::Tab_s_func4}, {id::Tab_s_func5}, {id::Tab_s_func6}}},
    {id::mnuVnIdent_offline, kOffline,
     {{id::Tab_s_ident}, {id::Tab_s_trans1}, {id::Tab_s_func1_offline}, {id::Tab_s_func2_offline},
      {id::Tab_s_func3_offline}, {id::Tab_s_func4_offline}, {id::Tab_s_func5}, {id::Tab_s_func6}}},
    {id::Tab_s_trans1, kOffline,
     {{id::trans1_st_rev}, {id::PROCPARAASSIGNLOWFLOW}, {id::trans1_low_flow_cutoff_vn},
      {id::PROCPARALOWFLOWCUTHYST}, {id::trans1_vortex_frequency_units}, {id::trans1_nominal_size},
      {id::trans1_nominal_size_units}, {id::Tab_s_control_param_trans1}, {id::Tab_s_measrange_trans1},
      {id::Tab_s_temperature_trans1}, {id::Tab_s_density_trans1}}},
    {id::Tab_ro_trans1, kOffline,
     {RO(id::trans1_st_rev), RO(id::trans1_low_flow_cutoff_vn), RO(id::trans1_vortex_frequency_units),
      RO(id::trans1_nominal_size), RO(id::trans1_nominal_size_units), {id::Tab_ro_control_param_trans1},
      {id::Tab_ro_measrange_trans1}, {id::Tab_ro_temperature_trans1}, {id::Tab_ro_density_trans1}}},
    {id::Tab_s_control_param_trans1, kOffline,
     {{id::trans1_calibration_factor_vn}, {id::trans1_nominal_size}, {id::trans1_nominal_size_units}}},
    {id::Tab_ro_control_param_trans1, kOffline,
     {{id::trans1_calibration_factor_vn}, RO(id::trans1_nominal_size), RO(id::trans1_nominal_size_units)}},
    {id::Tab_s_measrange_trans1, kOffline,
     {{id::trans1_mass_flow_units_vn}, {id::trans1_mass_flow_hi_limit}, {id::trans1_mass_flow_lo_limit},
      {id::trans1_volume_flow_units_vn}, {id::trans1_volume_flow_lower_limit_vn},
      {id::trans1_volume_flow_upper_limit_vn}}},
    {id::Tab_s_temperature_trans1, kOffline,
     {{id::SYSUNITTEMPERATURE}}},
    {id::Tab_s_density_trans1, kOffline,
     {{id::SYSUNITDENSITY}}},
    {id::Tab_ro_measrange_trans1, kOffline,
     {RO(id::trans1_mass_flow_units_vn), RO(id::trans1_mass_flow_hi_limit),
      RO(id::trans1_mass_flow_lo_limit), RO(id::trans1_volume_flow_units_vn),
      RO(id::trans1_volume_flow_lower_limit_vn), RO(id::trans1_volume_flow_upper_limit_vn)}},
    {id::Tab_ro_temperature_trans1, kOffline,
     {RO(id::SYSUNITTEMPERATURE)}},
    {id::Tab_ro_density_trans1, kOffline,
     {RO(id::SYSUNITDENSITY)}},
};

// Checks every menu in the table at the default state: entries, access type, label, help and
// attribute availability.
TEST_F(MenuTreeTest, EveryMenuListsItsEntriesInOrder) {
    for (const MenuCase& c : kMenus) {
        auto menu = device.Menu(c.id);
        // ASSERT rather than EXPECT, because the next lines dereference the menu. The first
        // missing menu ends the test.
        ASSERT_TRUE(menu) << c.id;
        EXPECT_EQ(Entries(*menu), c.entries) << c.id;
        // Most menus are offline. The access-code dialog, its two pages and the alarm menu are
        // online, and a swapped access type fails here.
        EXPECT_EQ(menu->getAccess(), c.access) << c.id;
        // Every menu must have a non-empty label and an empty help, so a missing label text shows
        // up as a failure.
        EXPECT_NE(menu->getLabel().str(), "") << c.id;
        EXPECT_EQ(menu->getHelp().str(), "") << c.id;
        EXPECT_TRUE(menu->getAttributesAvailable()) << c.id;
    }
}

// The roots list the writable group while the write access holds and the
// read-only group otherwise, deciding once: the state is read once at
// customer access and twice otherwise, the write locking only after customer
// or service access.
struct RootGroups {
    // The root menu whose group changes with write access.
    DDLong menu;
    // The root's total entry count, which must be the same in every state. Swapping groups
    // replaces entries but never adds or removes them.
    std::size_t size;
    // For VN_S_Matrix the group is 15 of 21, which matches positions 15 and 16 of its row in the
    // menu table, where the two totalizer menus stand.
    std::size_t first;  // where the group stands
    // The entries expected at the group's position while write access holds, in order.
    std::vector<DDLong> writable;
    // The entries expected at the same position when write access fails. The list has the same
    // length, so the slice compared in the test has one size in both states.
    std::vector<DDLong> readOnly;
};

// The combined identification roots swap all 8 entries from index 0. The matrix roots swap only
// the 2 totalizer menus at index 15, and both matrix variants fall back to the same two read-only
// totalizer menus.
const RootGroups kRoots[] = {
    {id::mnuVnIdent_combined, 8, 0,
     {id::Tab_s_ident, id::Tab_s_trans1, id::Tab_s_func1, id::Tab_s_func2, id::Tab_s_func3, id::Tab_s_func4,
      id::Tab_s_func5, id::Tab_s_func6},
     {id::Tab_ro_ident, id::Tab_ro_trans1, id::Tab_ro_func1, id::Tab_ro_func2, id::Tab_ro_func3, id::Tab_ro_func4,
      id::Tab_ro_func5, id::Tab_ro_func6}},
    {id::mnuVnIdent_combined_offline, 8, 0,
     {id::Tab_s_ident_OFFLINE, id::Tab_s_trans1, id::Tab_s_func1_offline, id::Tab_s_func2_offline,
      id::Tab_s_func3_offline, id::Tab_s_func4_offline, id::Tab_s_func5, id::Tab_s_func6},
     {id::Tab_ro_ident, id::Tab_ro_trans1, id::Tab_ro_func1_offline, id::Tab_ro_func2_offline,
      id::Tab_ro_func3_offline, id::Tab_ro_func4_offline, id::Tab_ro_func5, id::Tab_ro_func6}},
    {id::VN_S_Matrix, 21, 15, {id::Menu_Totalizer_1, id::Menu_Totalizer_2},
     {id::Menu_Totalizer_1_READ_ONLY, id::Menu_Totalizer_2_READ_ONLY}},
    {id::VN_S_Matrix_offline, 21, 15, {id::Menu_Totalizer_1_OFFLINE, id::Menu_Totalizer_2_OFFLINE},
     {id::Menu_Totalizer_1_READ_ONLY, id::Menu_Totalizer_2_READ_ONLY}},
};

// An access state and write locking, whether a condition holds there, and
// the reads it takes to decide.
struct StateCase {
    // The HMISTATELOCKING value the case sets.
    int access;
    // The phys_write_locking value the case sets.
    int writeLocking;
    // Whether the condition under test should hold in this state.
    bool holds;
    // The exact ordered list of host reads the decision should make, repeats included. An extra or
    // missing read fails the case.
    std::vector<DDLong> reads;
};

// Traces of the write-access decision. At customer access the state is read once, then the
// locking. At service access the state is read twice, then the locking. At the locked state or 0
// the state is read twice and the locking never is. Example: customer with locking 0 reads {state,
// locking} and ends false.
const StateCase kWriteAccessCases[] = {
    {kCustomer, kWriteLockingOff, true, {id::HMISTATELOCKING, id::phys_write_locking}},
    {kService, kWriteLockingOff, true, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}},
    {kCustomer, 0, false, {id::HMISTATELOCKING, id::phys_write_locking}},
    {kService, 2458, false, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}},
    {kLocked, kWriteLockingOff, false, {id::HMISTATELOCKING, id::HMISTATELOCKING}},
    {0, kWriteLockingOff, false, {id::HMISTATELOCKING, id::HMISTATELOCKING}},
};

// Each state is applied once, and then every root is built and measured against that state's
// expected group and reads.
TEST_F(MenuTreeTest, RootsChooseTheirGroupByWriteAccessReadingOnce) {
    for (const StateCase& c : kWriteAccessCases) {
        SetState(c.access, c.writeLocking);
        for (const RootGroups& root : kRoots) {
            // Clearing just before building the menu leaves in the log only the reads that
            // building this one root makes.
            device.ClearLog();
            auto menu = device.Menu(root.menu);
            // ASSERT on the size comes first, because the slice below is taken with iterators, and
            // a short list would put the slice past the end.
            const std::vector<DDLong> ids = EntryIds(*menu);
            ASSERT_EQ(ids.size(), root.size) << root.menu << " at " << c.access;
            const std::vector<DDLong>& expected = c.holds ? root.writable : root.readOnly;
            // The offset is converted to a signed type for iterator arithmetic. The slice length
            // comes from the expected group, so entries outside the group are not compared here.
            const auto group = ids.begin() + long(root.first);
            EXPECT_EQ(std::vector<DDLong>(group, group + long(expected.size())), expected)
                << root.menu << " at " << c.access;
            // No root entry is read only in any state. The read-only behaviour comes from swapping
            // in different menus, not from flagging the root's own entries.
            for (const Entry& entry : Entries(*menu)) EXPECT_FALSE(entry.readOnly) << root.menu;
            // Checked after the entries were inspected, so the comparison also proves that walking
            // the entries made no extra host reads.
            EXPECT_EQ(device.Reads(), c.reads) << root.menu << " at " << c.access;
        }
    }
}

// With the hardware write protection on, the preset values turn read only and
// the reset pages drop their methods; the unit-to-bus method goes.  Each
// condition reads the protection anew: the reset pages read it twice.
struct ProtectedPageCase {
    // The page or menu whose entries depend on hardware write protection.
    DDLong menu;
    // The entries expected while protection is on.
    std::vector<Entry> entries;
    // How many times building the menu reads phys_hw_write_protection. Each condition reads it
    // anew rather than reusing the first answer.
    std::size_t reads;
};

// Compared with the default table: each set page keeps 6 entries with the preset value turned read
// only. Each reset page drops its two methods, going from 7 entries to 5 with a read-only preset.
// The Profibus menu loses its unit-to-bus method and goes from 2 entries to 1.
const ProtectedPageCase kProtectedPages[] = {
    {id::Page_set_func5CW,
     {RO(id::func5_TOT_total_value), {id::func5_TOT_set_tot}, RO(id::func5_TOT_preset_tot),
      RO(id::func5_TOT_total_status_quality), RO(id::func5_TOT_total_status_limit), RO(id::func5_TOT_mode_tot)},
     1},
    {id::Page_set_func6CW,
     {RO(id::func6_TOT_total_value), {id::func6_TOT_set_tot}, RO(id::func6_TOT_preset_tot),
      RO(id::func6_TOT_total_status_quality), RO(id::func6_TOT_total_status_limit), RO(id::func6_TOT_mode_tot)},
     1},
    {id::Page_reset_func5CW,
     {RO(id::func5_TOT_total_value), RO(id::func5_TOT_preset_tot), RO(id::func5_TOT_total_status_quality),
      RO(id::func5_TOT_total_status_limit), RO(id::func5_TOT_mode_tot)},
     2},
    {id::Page_reset_func6CW,
     {RO(id::func6_TOT_total_value), RO(id::func6_TOT_preset_tot), RO(id::func6_TOT_total_status_quality),
      RO(id::func6_TOT_total_status_limit), RO(id::func6_TOT_mode_tot)},
     2},
    {id::Menu_S_Profibus, {{id::OnlineDialog_ProfibusIdentNumber}}, 1},
};

// A linear search over the menu table. An ID without a row throws rather than returning a
// reference to nothing, which ends the test instead of comparing against garbage.
const MenuCase& MenuCaseOf(DDLong id) {
    for (const MenuCase& c : kMenus)
        if (c.id == id) return c;
    throw std::out_of_range("no case for the menu");
}

// The pages are measured with protection off and with two different non-zero values.
TEST_F(MenuTreeTest, PagesFollowTheHardwareWriteProtectionReadAtEachCondition) {
    // Protection values 1 and 255 both give the protected entries, so the pages treat any non-zero
    // protection as on, not only the value 1.
    for (int protection : {0, 1, 255}) {
        // Locked access with write locking 0 would deny writes if these pages looked at access.
        // The expected reads contain only protection reads, so these pages depend on protection
        // alone.
        SetState(kLocked, 0, protection);
        for (const ProtectedPageCase& c : kProtectedPages) {
            device.ClearLog();
            auto menu = device.Menu(c.menu);
            // With protection 0 the expected entries are the table's default rows, so the menu
            // table also serves as the unprotected expectation.
            EXPECT_EQ(Entries(*menu), protection == 0 ? MenuCaseOf(c.menu).entries : c.entries)
                << c.menu << " with protection " << protection;
            // The vector constructor takes a count and a value. For a reset page this gives
            // {protection, protection}; for a set page it gives a single protection read.
            EXPECT_EQ(device.Reads(), std::vector<DDLong>(c.reads, id::phys_hw_write_protection)) << c.menu;
        }
    }
}

// Every other menu lists the same entries in every state and reads no value.
TEST_F(MenuTreeTest, MenusWithoutConditionsReadNothingInAnyState) {
    // The nine menus whose entries depend on state, taken from the two tests above. Every other
    // table menu must give the same entries in every state.
    const std::set<DDLong> conditional = {id::mnuVnIdent_combined, id::mnuVnIdent_combined_offline,
                                          id::VN_S_Matrix,         id::VN_S_Matrix_offline,
                                          id::Page_set_func5CW,    id::Page_set_func6CW,
                                          id::Page_reset_func5CW,  id::Page_reset_func6CW,
                                          id::Menu_S_Profibus};
    // Three states that each differ from the default in at least one value. Together they cover
    // locked access, service access, write locking on and protection on.
    for (const auto& [access, writeLocking, protection] :
         {std::tuple{kLocked, 0, 1}, std::tuple{kService, kWriteLockingOff, 0}, std::tuple{kCustomer, 0, 1}}) {
        SetState(access, writeLocking, protection);
        for (const MenuCase& c : kMenus) {
            // Conditional menus are skipped, because their entries and reads are pinned by the
            // tests above.
            if (conditional.count(c.id)) continue;
            device.ClearLog();
            // Each entry list must equal the default row, and building the menu may not read any
            // value from the host.
            EXPECT_EQ(Entries(*device.Menu(c.id)), c.entries) << c.id << " at " << access;
            EXPECT_TRUE(device.Reads().empty()) << c.id << " at " << access;
        }
    }
}

// The service-analysis menus and dialogs and the inventory sum are valid at
// service access with write locking off; the locking is read only at service
// access.  Every other menu is valid without asking the host.
const DDLong kServiceAccessMenus[] = {
    id::Menu_TotHandling,           id::ServiceAnalysis1_Menu1,        id::ServiceAnalysis1_Menu1_OFFLINE,
    id::ServiceAnalysis2_Menu1,     id::ServiceAnalysis2_Menu1_OFFLINE, id::AdvDiagnostic_Menu1,
    id::AdvDiagnostic_Menu1_OFFLINE, id::OnlineDialog_ServiceBlock1,   id::OnlineDialog_ServiceBlock2,
    id::OnlineDialog_ServiceBlock2_};

// Traces of the service-access condition. Service access reads the state once and then the
// locking, and is valid only with the locking off. Customer or locked access reads only the state.
// Unlike the write-access decision, service access here reads the state once, not twice.
const StateCase kServiceAccessCases[] = {
    {kService, kWriteLockingOff, true, {id::HMISTATELOCKING, id::phys_write_locking}},
    {kService, 0, false, {id::HMISTATELOCKING, id::phys_write_locking}},
    {kCustomer, kWriteLockingOff, false, {id::HMISTATELOCKING}},
    {kLocked, kWriteLockingOff, false, {id::HMISTATELOCKING}},
};

// First each service menu is checked across the four states, then every other table menu is
// checked in a single restrictive state.
TEST_F(MenuTreeTest, ServiceMenusAreValidAtServiceAccessOnly) {
    for (const StateCase& c : kServiceAccessCases) {
        SetState(c.access, c.writeLocking);
        for (DDLong menu : kServiceAccessMenus) {
            device.ClearLog();
            // Validity and the exact reads are checked together for each menu in turn, with the
            // log cleared just before.
            EXPECT_EQ(device.Valid(menu), c.holds) << menu << " at " << c.access;
            EXPECT_EQ(device.Reads(), c.reads) << menu << " at " << c.access;
        }
    }
    // Locked access, write locking on and protection on together are the most restrictive state
    // tried. Every menu outside the service list must still be valid here.
    SetState(kLocked, 0, 1);
    for (const MenuCase& c : kMenus) {
        // Menus in the service list are skipped, because their validity depends on state and is
        // covered by the loop above.
        if (std::find(std::begin(kServiceAccessMenus), std::end(kServiceAccessMenus), c.id) !=
            std::end(kServiceAccessMenus))
            continue;
        device.ClearLog();
        EXPECT_TRUE(device.Valid(c.id)) << c.id;
        // The whole call log is checked, not just reads, so these validity checks may make no host
        // call of any kind.
        EXPECT_TRUE(device.Calls().empty()) << c.id;
    }
}

// A member entry names the member's item and carries the member's texts: the
// collection is fetched, the member looked up, and the collection fetched
// again for the texts, each through a fresh object service.
TEST_F(MenuTreeTest, MemberEntriesCarryTheMembersDefinitionAndTexts) {
    // This page's only entry is a member entry, so its definition and texts all come through the
    // collection.
    auto page = device.Menu(id::Val_FlowDisp);
    const CDDMenuItem* entry = page->getMenuItems()->getItem(0);
    // The entry resolves to the member's item, the same item that MEASVARVOLFLOW names in the
    // alias collection.
    EXPECT_EQ(entry->getDefinition()->getID(), id::trans1_volume_flow_value_vn);
    // Description and help are separate texts that differ in their spacing, so each is compared
    // whole.
    EXPECT_STREQ(entry->getDescription().ptr(), "VOLUME FLOW  |de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR");
    EXPECT_STREQ(entry->getHelp().ptr(), "VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR");
    // Three object-service fetches, each followed by exactly one lookup: the collection, the
    // member, then the collection again. Reordering or caching any of these steps changes this
    // list.
    EXPECT_EQ(device.Calls(), (std::vector<std::string>{"getObjectService", "getCollection(1727)", "getObjectService",
                                                        "getCollectionMember(1727, MEASVARVOLFLOW)",
                                                        "getObjectService", "getCollection(1727)"}));

    // Members without help give the entry the empty help.
    auto totalizer = device.Menu(id::Menu_Totalizer_2_READ_ONLY);
    // Index 4 is the set entry, matching its position in this menu's row of the menu table.
    const CDDMenuItem* set = totalizer->getMenuItems()->getItem(4);
    EXPECT_EQ(set->getDefinition()->getID(), id::func6_TOT_set_tot);
    EXPECT_STREQ(set->getDescription().ptr(), "SET TOTALIZER");
    // The member has no help, so the entry's help is the empty string.
    EXPECT_STREQ(set->getHelp().ptr(), "");
    // The read-only qualifier comes from the menu entry and stays even though the definition and
    // texts come from the member.
    EXPECT_TRUE(set->isReadOnly());

    // The state group names `pc`'s members, the present condition first.
    device.ClearLog();
    auto state = device.Menu(id::Group_DevState);
    EXPECT_STREQ(state->getMenuItems()->getItem(0)->getDescription().ptr(),
                 "Actual Sys.Cond|de|Akt.Syst.Zustand|fr|Condit.Sys.Actu.|it|Cond.Att.Sistema");
    // Only collection and member lookups are kept; object-service fetches are filtered out. The
    // two member entries each give a collection-member-collection sequence, in the order they
    // appear in the menu: present condition first, then operation hours.
    EXPECT_EQ(device.host().log().compactOf({"getCollection", "getCollectionMember"}),
              (std::vector<std::string>{"getCollection(1728)", "getCollectionMember(1728, SUPERVISIONPRESENTSYSCONDSTRING)",
                                        "getCollection(1728)", "getCollection(1728)",
                                        "getCollectionMember(1728, SUPERVISIONOPERATIONHOURS)",
                                        "getCollection(1728)"}));
}

// A host that has no collection leaves the member entries out and lists the rest.
TEST_F(MenuTreeTest, MemberEntriesOfAMissingCollectionAreLeftOut) {
    // Makes every collection lookup on the host come back missing from here on, for the rest of
    // this test.
    device.host().objects().setLookupsMissing(true);
    // Compared with the table row of 11 entries, the three member entries are gone and the 8 plain
    // entries keep their order. The read-only vortex frequency is dropped too, so the qualifier
    // does not keep a member entry.
    EXPECT_EQ(Entries(*device.Menu(id::MeasVar_Menu1)),
              (std::vector<Entry>{{id::MEASVARTEMPERATURE}, {id::STDVOLFLOW}, {id::MEASVARHEATFLOW},
                                  {id::MEASVARDENSITY}, {id::MEASVARSPECENTHALPY}, {id::MEASVARCALCSATPRESS},
                                  {id::MEASVARZFACTOR}, {id::MEASVARFLOWVELOCITY}}));
    // This page's only entry is a member entry, so its list is empty. The menu itself is still
    // built.
    EXPECT_TRUE(Entries(*device.Menu(id::Val_VortexFreq)).empty());
}

}  // namespace
