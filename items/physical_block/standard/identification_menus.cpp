// The physical block's identification tabs: the editable tabs and their
// offline twins, the read-only tabs whose variable entries are all READ_ONLY,
// and the overview of every block's read-only tab.  Constant menus, offline,
// always valid, and no host call.
#include "items/rules/item_macros.h"

namespace rows {

// Shared by Tab_s_ident, Tab_s_ident_OFFLINE and Tab_ro_ident, so all three identification tabs
// carry the same caption in every language.
constexpr const char* kIdentificationLabel = "Identification"
                                             "  |de|Identifikation"
                                             "  |fr|Identification"
                                             "  |it|Identificazione"
                                             "  |es|Identificación";
// The caption of the three device sub-tabs: Tab_s_ident_device, its offline twin and
// Tab_ro_ident_device.
constexpr const char* kDeviceLabel = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato";

// Three sub-tab entries come first, then ten phys_ variables, none of them carrying the true flag.
constexpr MenuRow Tab_s_ident = {
    .access = DD_ACCESS_OFFLINE,
    .label = kIdentificationLabel,
    .entries = {{id::Tab_s_ident_opunit}, {id::Tab_s_ident_device}, {id::Tab_s_certificates},
                {id::phys_actual_mode}, {id::phys_permitted_mode}, {id::phys_normal_mode}, {id::phys_st_rev},
                {id::phys_strategy}, {id::phys_alert_key}, {id::phys_diagnosis}, {id::phys_diagnosis_mask},
                {id::phys_diagnosis_extension}, {id::phys_diagnosis_extension_mask}},
};

// The same thirteen entries in the same order as Tab_s_ident; only the second points to
// Tab_s_ident_device_OFFLINE. An edit to one list must be repeated in the other.
constexpr MenuRow Tab_s_ident_OFFLINE = {
    .access = DD_ACCESS_OFFLINE,
    .label = kIdentificationLabel,
    .entries = {{id::Tab_s_ident_opunit}, {id::Tab_s_ident_device_OFFLINE}, {id::Tab_s_certificates},
                {id::phys_actual_mode}, {id::phys_permitted_mode}, {id::phys_normal_mode}, {id::phys_st_rev},
                {id::phys_strategy}, {id::phys_alert_key}, {id::phys_diagnosis}, {id::phys_diagnosis_mask},
                {id::phys_diagnosis_extension}, {id::phys_diagnosis_extension_mask}},
};

// The same ten variables as Tab_s_ident, each flagged true. The three sub-tab entries carry no
// flag and point to the ro sub-tabs instead.
constexpr MenuRow Tab_ro_ident = {
    .access = DD_ACCESS_OFFLINE,
    .label = kIdentificationLabel,
    .entries = {{id::Tab_ro_ident_opunit}, {id::Tab_ro_ident_device}, {id::Tab_ro_certificates},
                {id::phys_actual_mode, true}, {id::phys_permitted_mode, true}, {id::phys_normal_mode, true},
                {id::phys_st_rev, true}, {id::phys_strategy, true}, {id::phys_alert_key, true},
                {id::phys_diagnosis, true}, {id::phys_diagnosis_mask, true}, {id::phys_diagnosis_extension, true},
                {id::phys_diagnosis_extension_mask, true}},
};

// Gathers Tab_ro_ident with Tab_ro_trans1 and Tab_ro_func1 to Tab_ro_func6, in that order. Its
// label has English and German text only.
constexpr MenuRow mnuVnIdent_ro = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Vortex Flow Measuring System  |de|Wirbeldurchfluss-Messsystem",
    .entries = {{id::Tab_ro_ident}, {id::Tab_ro_trans1}, {id::Tab_ro_func1}, {id::Tab_ro_func2},
                {id::Tab_ro_func3}, {id::Tab_ro_func4}, {id::Tab_ro_func5}, {id::Tab_ro_func6}},
};

// Nine device entries, none flagged. The offline twin differs only in flagging phys_ident_number.
constexpr MenuRow Tab_s_ident_device = {
    .access = DD_ACCESS_OFFLINE,
    .label = kDeviceLabel,
    .entries = {{id::phys_st_rev}, {id::phys_device_man_id}, {id::phys_device_id}, {id::phys_device_ser_num},
                {id::phys_software_rev}, {id::phys_hardware_rev}, {id::phys_blk_profile_rev},
                {id::phys_ident_number}, {id::phys_install_date}},
};

// phys_ident_number is the only entry flagged true here, which sets it apart from the other eight
// device entries in the offline tab.
constexpr MenuRow Tab_s_ident_device_OFFLINE = {
    .access = DD_ACCESS_OFFLINE,
    .label = kDeviceLabel,
    .entries = {{id::phys_st_rev}, {id::phys_device_man_id}, {id::phys_device_id}, {id::phys_device_ser_num},
                {id::phys_software_rev}, {id::phys_hardware_rev}, {id::phys_blk_profile_rev},
                {id::phys_ident_number, true}, {id::phys_install_date}},
};

// All three entries are flagged true. Tab_ro_ident uses this tab where Tab_s_ident uses
// Tab_s_ident_opunit.
constexpr MenuRow Tab_ro_ident_opunit = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Operation Unit"
             "  |de|Betriebseinheit"
             "  |fr|Unité de commande"
             "  |it|Unità operativa"
             "  |es|Unidad operativa",
    .entries = {{id::phys_tag_desc, true}, {id::phys_descriptor, true}, {id::phys_message, true}},
};

// The same nine entries as Tab_s_ident_device in the same order, every one flagged true.
constexpr MenuRow Tab_ro_ident_device = {
    .access = DD_ACCESS_OFFLINE,
    .label = kDeviceLabel,
    .entries = {{id::phys_st_rev, true}, {id::phys_device_man_id, true}, {id::phys_device_id, true},
                {id::phys_device_ser_num, true}, {id::phys_software_rev, true}, {id::phys_hardware_rev, true},
                {id::phys_blk_profile_rev, true}, {id::phys_ident_number, true}, {id::phys_install_date, true}},
};

// A single flagged entry for the device certification.
constexpr MenuRow Tab_ro_certificates = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Certificates and Approvals"
             "  |de|Zertifikate und Zulassungen"
             "  |fr|Certificats et homologations"
             "  |it|Certificati e omologazioni"
             "  |es|Certificados y homologaciones",
    .entries = {{id::phys_device_certification, true}},
};

}  // namespace rows

// One line per menu row above. Nothing else in this file names a menu, so a menu added to rows
// needs its line here too.
DD_MENU_FROM_ROW(Tab_s_ident)
DD_MENU_FROM_ROW(Tab_s_ident_OFFLINE)
DD_MENU_FROM_ROW(Tab_ro_ident)
DD_MENU_FROM_ROW(mnuVnIdent_ro)
DD_MENU_FROM_ROW(Tab_s_ident_device)
DD_MENU_FROM_ROW(Tab_s_ident_device_OFFLINE)
DD_MENU_FROM_ROW(Tab_ro_ident_opunit)
DD_MENU_FROM_ROW(Tab_ro_ident_device)
DD_MENU_FROM_ROW(Tab_ro_certificates)
