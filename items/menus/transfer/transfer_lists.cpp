// The transfer lists through which the host reads and writes the device's
// parameters as a whole.  The read list is one fixed list; the write list
// names the low-flow cut-off pair only while a cut-off is assigned, and is
// framed by the write actions.  Each list stands under two menus that the
// host finds by different names.  The two lists differ, as the description
// has them: each names items the other lacks.
#include "items/menus/tree/menu_entries.h"

// Each block of a template lists the same parameters in the same order.
// The read entries of analog input block N.
#define ANALOG_INPUT_READ_ENTRIES(block)                                                                    \
    {id::func##block##_AI_blk_object}, {id::func##block##_AI_st_rev}, {id::func##block##_AI_tag_desc},      \
    {id::func##block##_AI_strategy}, {id::func##block##_AI_alert_key}, {id::func##block##_AI_target_mode},  \
    {id::func##block##_AI_current_state_alarm_sum}, {id::func##block##_AI_channel},                         \
    {id::func##block##_AI_batch_id}, {id::func##block##_AI_lin_type}, {id::func##block##_AI_pv_ftime},      \
    {id::func##block##_AI_FSafeType}, {id::func##block##_AI_FSafeValue}, {id::func##block##_AI_alarm_hys},  \
    {id::func##block##_AI_hi_hi_lim}, {id::func##block##_AI_hi_lim}, {id::func##block##_AI_lo_lim},         \
    {id::func##block##_AI_lo_lo_lim}, {id::func##block##_AI_hi_hi_alm_value},                               \
    {id::func##block##_AI_hi_alm_value}, {id::func##block##_AI_lo_alm_value},                               \
    {id::func##block##_AI_lo_lo_alm_value}, {id::func##block##_AI_actual_mode},                             \
    {id::func##block##_AI_out_value}, {id::func##block##_AI_out_unit},                                      \
    {id::func##block##_AI_pv_upper_range_value}, {id::func##block##_AI_simulate_value},
// The read entries of totalizer block N (function block 5 or 6).
#define TOTALIZER_READ_ENTRIES(block)                                                                          \
    {id::func##block##_TOT_blk_object}, {id::func##block##_TOT_st_rev}, {id::func##block##_TOT_tag_desc},      \
    {id::func##block##_TOT_strategy}, {id::func##block##_TOT_alert_key}, {id::func##block##_TOT_target_mode},  \
    {id::func##block##_TOT_batch_id}, {id::func##block##_TOT_total_value}, {id::func##block##_TOT_unit_tot},   \
    {id::func##block##_TOT_channel}, {id::func##block##_TOT_set_tot}, {id::func##block##_TOT_mode_tot},        \
    {id::func##block##_TOT_fail_tot}, {id::func##block##_TOT_preset_tot}, {id::func##block##_TOT_alarm_hys},   \
    {id::func##block##_TOT_hi_hi_lim}, {id::func##block##_TOT_hi_lim}, {id::func##block##_TOT_lo_lim},         \
    {id::func##block##_TOT_lo_lo_lim}, {id::func##block##_TOT_hi_hi_alm_value},                                \
    {id::func##block##_TOT_hi_alm_value}, {id::func##block##_TOT_lo_alm_value},                                \
    {id::func##block##_TOT_lo_lo_alm_value},
// The write entries of analog input block N.
#define ANALOG_INPUT_WRITE_ENTRIES(block)                                                                       \
    {id::func##block##_AI_channel}, {id::func##block##_AI_out_decimal_point}, {id::func##block##_AI_out_unit},  \
    {id::func##block##_AI_pv_ftime}, {id::func##block##_AI_batch_id}, {id::func##block##_AI_batch_unit},        \
    {id::func##block##_AI_batch_operation}, {id::func##block##_AI_batch_phase},                                 \
    {id::func##block##_AI_pv_upper_range_value}, {id::func##block##_AI_pv_lower_range_value},                   \
    {id::func##block##_AI_out_lower_range_value}, {id::func##block##_AI_out_upper_range_value},                 \
    {id::func##block##_AI_lo_lo_lim}, {id::func##block##_AI_lo_lim}, {id::func##block##_AI_hi_lim},             \
    {id::func##block##_AI_hi_hi_lim}, {id::func##block##_AI_alarm_hys}, {id::func##block##_AI_FSafeType},       \
    {id::func##block##_AI_FSafeValue},
// The write entries of totalizer block N.
#define TOTALIZER_WRITE_ENTRIES(block)                                                                       \
    {id::func##block##_TOT_channel}, {id::func##block##_TOT_unit_tot}, {id::func##block##_TOT_mode_tot},     \
    {id::func##block##_TOT_fail_tot}, {id::func##block##_TOT_batch_id}, {id::func##block##_TOT_batch_unit},  \
    {id::func##block##_TOT_batch_operation}, {id::func##block##_TOT_batch_phase},                            \
    {id::func##block##_TOT_lo_lo_lim}, {id::func##block##_TOT_lo_lim}, {id::func##block##_TOT_hi_lim},       \
    {id::func##block##_TOT_hi_hi_lim}, {id::func##block##_TOT_alarm_hys},

namespace rows {

// The read list has no When or Otherwise entries, so every entry is sent on every read, whatever
// the device's values; the low-flow cut-off assignment and hysteresis are read plainly, and the
// cut-off value itself (trans1_low_flow_cutoff_vn), which the write list names, is absent here.
// Repeated entries stay in the list, so one read names the hardware revision twice, and names the
// flow velocity, electronics temperature and Reynolds number twice each. The function blocks come
// last: each analog input macro adds 27 entries and each totalizer macro 23, so blocks 1 to 6 add
// 4 × 27 + 2 × 23 = 154 entries.
constexpr MenuRow Menu_Read_from_Device = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Read from Device",
    .entries = {
        // unit selections, the nominal-size unit through the alias collection only
        {id::trans1_volume_flow_units_vn}, {id::trans1_mass_flow_units_vn}, {id::SYSUNITDENSITY},
        {id::SYSUNITSTDVOLFLOW}, {id::SYSUNITTEMPERATURE}, {id::SYSUNIT_VISCOSITY_DYNAMIC},
        {id::SYSUNIT_VISCOSITY_KINETIC}, {id::SYSUNITTHERMCONDUCT}, Patch("SYSUNITNOMINALDIAMETER"),
        {id::SYSUNITPRESSURE}, {id::SYSUNITHEATFLOW}, {id::SYSUNITSPECENTHALPY},
        {id::trans1_vortex_frequency_units},
        // process parameters
        {id::PROCPARASELECTFLUID}, {id::PROCPARAOPNPRESSURE}, {id::PROCPARAREFPRESSURE},
        {id::PROCPARADRYNESSFRACTION}, {id::PROCPARAEXPCOEFF}, {id::PROCPARAOPNZFACTOR},
        {id::PROCPARAREFZFACTOR}, {id::PROCPARAFIXREFDENSITY}, {id::PROCPARADENSITYVALUE},
        {id::PROCPARAMOLPERCENTN2}, {id::PROCPARAMOLPERCENTCO2}, {id::PROCPARAERRORTEMPERATURE},
        {id::PROCPARATEMPVALUE}, {id::PROCPARAREFERENCETEMP}, {id::PROCPARASPECIFICGRAVITY},
        {id::PROCPARAMATINGPIPE}, {id::PROCPARAASSIGNLOWFLOW}, {id::PROCPARALOWFLOWCUTHYST},
        {id::SYSPARAFLOWDAMPING}, {id::SYSPARAPOSITIVEZERORETURN},
        // local display, then the access state, access code and private code
        {id::HMI_LINE_1_ASSIGN}, {id::HMI_LINE_2_ASSIGN}, {id::HMI_DAMPING}, {id::HMI_FORMAT},
        {id::HMIHUNDREDPERCENTVALMULTMAIN}, {id::HMILANGUAGE}, {id::HMILCDCONTRAST},
        {id::HMI_LINE_2_VALUE_000_proc}, {id::HMI_LINE_2_VALUE_100_proc}, {id::HMIACCESSCODECOUNTER},
        {id::HMISTATELOCKING}, {id::HMIACCESSCODE}, {id::HMIPRIVATECODE},
        // version information
        {id::VERSIONINFOAMPHWID}, {id::VERSIONINFOAMPHWREV}, {id::VERSIONINFOAMPPRODID},
        {id::VERSIONINFOAMPSWID}, {id::VERSIONINFOAMPSWREV}, {id::VERSIONINFODEVICEPRODID},
        {id::VERSIONINFODSCSENSNR}, {id::VERSIONINFOINPOUTPHWID}, {id::VERSIONINFOINPOUTPHWREV},
        {id::VERSIONINFOINPOUTPPRODID}, {id::VERSIONINFOINPOUTPSWID}, {id::VERSIONINFOINPOUTPSWREV},
        {id::VERSIONINFOSENSTYPE},
        // single values; the first three stand again further down
        {id::MEASVARFLOWVELOCITY}, {id::PB_MAINTVORTEX_TEMPELECTR_value},
        {id::PB_MAINTVORTEX_REYNOLDSNO_value}, {id::trans1_mass_flow_value_vn}, {id::MEASVARZFACTOR},
        {id::CHECK_CFG}, {id::DEVICETYPESTORED},
        // physical block parameters; the hardware revision stands twice
        {id::phys_hardware_rev}, {id::phys_alert_key}, {id::phys_blk_profile_rev}, {id::phys_descriptor},
        {id::phys_device_certification}, {id::phys_device_id}, {id::phys_device_man_id},
        {id::phys_device_ser_num}, {id::phys_diagnosis}, {id::phys_diagnosis_extension},
        {id::phys_diagnosis_extension_mask}, {id::phys_diagnosis_mask}, {id::phys_factory_reset},
        {id::phys_hardware_rev}, {id::phys_ident_number}, {id::phys_install_date}, {id::phys_message},
        {id::phys_st_rev}, {id::phys_strategy}, {id::phys_target_mode}, {id::phys_write_locking},
        {id::phys_software_rev}, {id::phys_tag_desc},
        // supervision
        {id::SUPERVISIONALARMDELAY}, {id::SUPERVISIONOPERATIONHOURS},
        {id::SUPERVISIONOPERATIONHOURSSINCERESET}, {id::SUPERVISIONPRESENTSYSCONDSTRING},
        {id::SUPERVISIONPREVIOUSSYSCONDSTRING}, {id::SUPERVISIONRSTFCTBLOCKFAILURE},
        {id::SUPERVISIONSIMFAILSAFEMODE}, {id::SUPERVISIONSIMMEASVAR}, {id::SUPERVISIONSIMVAL},
        // volume-flow and Reynolds-number linearization points
        {id::SERVICEVORTEXFLOWVALUE1}, {id::SERVICEVORTEXFLOWERRVAL1}, {id::SERVICEVORTEXFLOWVALUE2},
        {id::SERVICEVORTEXFLOWERRVAL2}, {id::SERVICEVORTEXFLOWVALUE3}, {id::SERVICEVORTEXFLOWERRVAL3},
        {id::SERVICEVORTEXFLOWVALUE4}, {id::SERVICEVORTEXFLOWERRVAL4}, {id::SERVICEVORTEXFLOWVALUE5},
        {id::SERVICEVORTEXFLOWERRVAL5}, {id::SERVICEVORTEXFLOWACTIVATELIN}, {id::SERVICEVORTEXREYNOLDSVALUE1},
        {id::SERVICEVORTEXREYNOLDSERRVAL1}, {id::SERVICEVORTEXREYNOLDSVALUE2},
        {id::SERVICEVORTEXREYNOLDSERRVAL2}, {id::SERVICEVORTEXREYNOLDSVALUE3},
        {id::SERVICEVORTEXREYNOLDSERRVAL3}, {id::SERVICEVORTEXREYNOLDSVALUE4},
        {id::SERVICEVORTEXREYNOLDSERRVAL4}, {id::SERVICEVORTEXREYNOLDSVALUE5},
        {id::SERVICEVORTEXREYNOLDSERRVAL5}, {id::SERVICEVORTEXREYNOLDSACTIVATELIN},
        // service analysis values
        {id::SERVICEVORTEXCURRENTSV1}, {id::SERVICEVORTEXCURRENTSV2}, {id::SERVICEVORTEXCURRENTDIFFSV},
        {id::SERVICEVORTEXMAXSV1CHANGE}, {id::SERVICEVORTEXMAXSV2CHANGE}, {id::SERVICEVORTEXMAXDIFFSV},
        {id::SERVICEVORTEXWARNLEVEL}, {id::SERVICEVORTEXDSCRESONANCEFREQALARM},
        {id::SERVICEVORTEXHIGHERFREQALARM}, {id::SERVICEVORTEXMAXFREQ}, {id::SERVICEVORTEXDYNVISCOSITY},
        {id::SERVICEVORTEXREYNOLDSNO}, {id::SERVICEVORTEXTHERMCONDUCTIVITY}, {id::SERVICEVORTEXTEMPPT1},
        {id::SERVICEVORTEXTEMPPT2}, {id::SERVICEVORTEXMINTEMPFLUIDINVENT},
        {id::SERVICEVORTEXMAXTEMPFLUIDINVENT}, {id::SERVICEVORTEXTEMPELECTR},
        {id::SERVICEVORTEXMINTEMPELECTRINVENT}, {id::SERVICEVORTEXMAXTEMPELECTRINVENT},
        {id::SERVICEVORTEXSENSORCHECK},
        // sensor parameters
        {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ}, {id::FILTERLOWPASSVALFREQG},
        {id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ}, {id::FILTERHIGHPASSVALFREQG},
        {id::SENSVORTEXPARAHEATCOEFF1}, {id::SENSVORTEXPARAHEATCOEFF2}, {id::SENSVORTEXPARATSENSOFFSET},
        {id::SENSVORTEXPARATEMPCALCULATE}, {id::SENSVORTEXPARACABLELENGTH}, {id::SENSVORTEXPARAAMPLIFICATION},
        {id::SENSVORTEXPARACALFACTOR}, {id::SENSVORTEXPARASENSORBODYTYPE}, {id::SENSVORTEXPARACALIBDIAMETER},
        {id::SENSVORTEXPARAMATERIALTEMPCOEFF},
        // advanced diagnosis
        {id::PB_MAINTVORTEX_FLUIDTEMP_STATUS}, {id::PB_MAINTVORTEX_MINTEMPFLUID},
        {id::PB_MAINTVORTEX_MAXTEMPFLUID}, {id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW},
        {id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH}, {id::PB_MAINTVORTEX_TEMPELECTR_value},
        {id::PB_MAINTVORTEX_ELECTRTEMP_STATUS}, {id::PB_MAINTVORTEX_MINTEMPELECRT},
        {id::PB_MAINTVORTEX_MAXTEMPELECRT}, {id::PB_MAINTVORTEX_WARNTEMPELECRTLOW},
        {id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH}, {id::PB_MAINTVORTEX_SENSOR_STATUS},
        {id::PB_MAINTVORTEX_SENSDIAG}, {id::PB_MAINTVORTEX_REYNOLDSNO_value},
        {id::PB_MAINTVORTEX_REYNOLDS_STATUS}, {id::PB_MAINTVORTEX_WARNREYNOLDS}, {id::MEASVARFLOWVELOCITY},
        {id::PB_MAINTVORTEX_VELOCITY_STATUS}, {id::PB_MAINTVORTEX_WARNVELOCITY},
        // flow transducer block
        {id::trans1_calibration_factor_vn}, {id::trans1_alert_key}, {id::trans1_st_rev}, {id::trans1_strategy},
        {id::trans1_tag_desc}, {id::trans1_target_mode}, {id::trans1_vortex_frequency_lower_limit},
        {id::trans1_vortex_frequency_upper_limit}, {id::trans1_vortex_frequency_value},
        {id::trans1_nominal_size}, {id::trans1_mass_flow_hi_limit}, {id::trans1_mass_flow_lo_limit},
        {id::trans1_volume_flow_lower_limit_vn}, {id::trans1_volume_flow_upper_limit_vn},
        {id::trans1_volume_flow_value_vn},
        // the function blocks
        ANALOG_INPUT_READ_ENTRIES(1) ANALOG_INPUT_READ_ENTRIES(2) ANALOG_INPUT_READ_ENTRIES(3)
        ANALOG_INPUT_READ_ENTRIES(4) TOTALIZER_READ_ENTRIES(5) TOTALIZER_READ_ENTRIES(6)
    },
};
// A constexpr reference to the read list, not a copy: both names always carry the same entries,
// order and attributes, and an edit to Menu_Read_from_Device shows under both. The reference is
// allowed only because Menu_Read_from_Device has static storage at namespace scope. If the row
// were moved into a function or made a temporary, this line would no longer compile.
constexpr const MenuRow& download_variables = Menu_Read_from_Device;

// The cut-off's hysteresis stands twice while a cut-off is assigned.
constexpr MenuRow Menu_Write_to_Device = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Write to Device",
    .entries = {
        // unit selections
        {id::trans1_volume_flow_units_vn}, {id::trans1_mass_flow_units_vn}, {id::SYSUNITDENSITY},
        {id::SYSUNITSTDVOLFLOW}, {id::SYSUNITTEMPERATURE}, Patch("SYSUNITNOMINALDIAMETER"),
        {id::SYSUNITPRESSURE}, {id::SYSUNITHEATFLOW}, {id::SYSUNITSPECENTHALPY},
        {id::trans1_vortex_frequency_units},
        // process and supervision parameters
        {id::PROCPARASELECTFLUID}, {id::PROCPARAOPNPRESSURE}, {id::PROCPARAREFPRESSURE},
        {id::PROCPARAEXPCOEFF}, {id::PROCPARAOPNZFACTOR}, {id::PROCPARAREFZFACTOR},
        {id::PROCPARAFIXREFDENSITY}, {id::PROCPARADENSITYVALUE}, {id::PROCPARAMOLPERCENTN2},
        {id::PROCPARAMOLPERCENTCO2}, {id::PROCPARAERRORTEMPERATURE}, {id::PROCPARATEMPVALUE},
        {id::PROCPARAREFERENCETEMP}, {id::PROCPARAASSIGNLOWFLOW}, {id::PROCPARALOWFLOWCUTHYST},
        {id::SUPERVISIONALARMDELAY},
        // local display
        {id::HMI_LINE_1_ASSIGN}, {id::HMI_LINE_1_VALUE_000_proc}, {id::HMI_LINE_1_VALUE_100_proc},
        {id::HMI_LINE_2_ASSIGN}, {id::HMI_LINE_2_VALUE_000_proc}, {id::HMI_LINE_2_VALUE_100_proc},
        {id::HMILANGUAGE}, {id::HMI_DAMPING}, {id::HMILCDCONTRAST}, {id::HMI_FORMAT},
        {id::HMIHUNDREDPERCENTVALMULTMAIN},
        // nominal size and flow limits
        {id::trans1_nominal_size}, {id::trans1_mass_flow_lo_limit}, {id::trans1_mass_flow_hi_limit},
        {id::trans1_volume_flow_lower_limit_vn}, {id::trans1_volume_flow_upper_limit_vn},
        // physical block texts
        {id::phys_descriptor}, {id::phys_message}, {id::phys_install_date}, {id::phys_tag_desc},
        // the low-flow cut-off, one reading of the assignment for both
        When(LowFlowCutOffAssignedCondition, {id::PROCPARALOWFLOWCUTHYST}),
        When(LowFlowCutOffAssignedCondition, {id::trans1_low_flow_cutoff_vn}),
        // the function blocks
        ANALOG_INPUT_WRITE_ENTRIES(1) ANALOG_INPUT_WRITE_ENTRIES(2) ANALOG_INPUT_WRITE_ENTRIES(3)
        ANALOG_INPUT_WRITE_ENTRIES(4) TOTALIZER_WRITE_ENTRIES(5) TOTALIZER_WRITE_ENTRIES(6)
    },
    .preWrite = {.present = true, .methods = {id::Method_Write_to_Device_PreWriteActions}},
    .postWrite = {.present = true, .methods = {id::Method_Write_to_Device_PostWriteActions}},
};
// A reference again, so the alias shares the write list's conditions and its preWrite and
// postWrite methods too: a write through either name runs the same pre-write action before the
// entries and the same post-write action after them. The two cut-off entries also depend on
// LowFlowCutOffAssignedCondition under both names. Only Menu_Write_to_Device is to be edited;
// giving this name its own row would let the two write lists drift apart.
constexpr const MenuRow& upload_variables = Menu_Write_to_Device;

}  // namespace rows

// The four lines register both lists under both their names. Each alias line names one of the
// references declared in rows, so the four menus hold only two sets of entries, and a read under
// either name covers the same items. A name removed from rows must also be removed here, and a new
// alias needs both a reference in rows and a line here.
DD_MENU_FROM_ROW(Menu_Read_from_Device)
DD_MENU_FROM_ROW(download_variables)
DD_MENU_FROM_ROW(Menu_Write_to_Device)
DD_MENU_FROM_ROW(upload_variables)

#undef ANALOG_INPUT_READ_ENTRIES
#undef TOTALIZER_READ_ENTRIES
#undef ANALOG_INPUT_WRITE_ENTRIES
#undef TOTALIZER_WRITE_ENTRIES
