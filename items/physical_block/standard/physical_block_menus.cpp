// The physical block's diagnosis pages, master-reset dialog, identification
// and certificate tabs and write-locking dialog: constant menus, offline,
// always valid, and no host call.
#include "items/physical_block/standard/write_locking_texts.h"
#include "items/rules/item_macros.h"

namespace rows {

// Shared by OnlineDialog_reset and Page_reset, so both show the same title. Each language part
// starts with two spaces and its |code| tag, and the adjacent literals are joined into one string
// at compile time.
constexpr const char* kResetLabel = "Master Reset"
                                    "  |de|Rücksetzen"
                                    "  |fr|Remise à zéro"
                                    "  |it|Reset"
                                    "  |es|Reset maestro";
// This help is also shared by the reset dialog and the reset page, so a change here changes the
// help of both.
constexpr const char* kResetHelp = "Commands the field device electronics to reset."
                                   "  |de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik."
                                   "  |fr|Commande la remise à zéro du système électronique de l'appareil de terrain."
                                   "  |it|Genera un reset della parte elettronica degli apparecchi di campo."
                                   "  |es|Efectúa un reset de la electrónica del aparato de campo.";
// Labels both operation-unit tabs, Tab_s_ident_opunit and Tab_m_ident_opunit, so the two always
// carry the same title.
constexpr const char* kOperationUnitLabel = "Operation Unit"
                                            "  |de|Betriebseinheit"
                                            "  |fr|Unité de commande"
                                            "  |it|Unità operativa"
                                            "  |es|Unidad operativa";

// Shows the block header fields that read_phys_blk fetches at relative index 0, the static
// revision from index 1 and the actual mode from index 6. The other header fields, such as the
// execution time and the view list counts, are read but not listed here.
constexpr MenuRow Page_diagnosis_phys_block = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Physical Block"
             "  |de|Physical Block"
             "  |fr|Bloc physique"
             "  |it|Blocco fisico"
             "  |es|Bloque físico",
    .entries = {{id::phys_blk_object}, {id::phys_blk_parent_class}, {id::phys_blk_class}, {id::phys_blk_dd_reference},
                {id::phys_blk_dd_rev}, {id::phys_blk_profile}, {id::phys_blk_profile_rev}, {id::phys_st_rev},
                {id::phys_actual_mode}},
};

// Its single entry is Page_reset, so opening the dialog shows that page under the same label and
// help.
constexpr MenuRow OnlineDialog_reset = {
    .access = DD_ACCESS_OFFLINE,
    .label = kResetLabel,
    .help = kResetHelp,
    .entries = {{id::Page_reset}},
};

// Puts the diagnosis value beside the reset methods, whose bodies each end by sending
// write_phys_factory_reset.
constexpr MenuRow Page_reset = {
    .access = DD_ACCESS_OFFLINE,
    .label = kResetLabel,
    .help = kResetHelp,
    .entries = {{id::phys_diagnosis}, {id::method_phys_factory_reset_params}, {id::method_phys_factory_reset_warm},
                {id::method_phys_factory_reset_address}},
};

// Lists the tag, descriptor and message, the three writable text parameters at relative indices 2,
// 20 and 21.
constexpr MenuRow Tab_s_ident_opunit = {
    .access = DD_ACCESS_OFFLINE,
    .label = kOperationUnitLabel,
    .entries = {{id::phys_tag_desc}, {id::phys_descriptor}, {id::phys_message}},
};

// Its entries are menus, not variables: it nests the two tabs defined below by their ids.
constexpr MenuRow Tab_m_ident = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Identification"
             "  |de|Identifikation"
             "  |fr|Identification"
             "  |it|Identificazione"
             "  |es|Identificación",
    .entries = {{id::Tab_m_ident_opunit}, {id::Tab_m_ident_device}},
};

// Holds the same three items as Tab_s_ident_opunit; the only difference is the true set on the
// phys_tag_desc entry.
constexpr MenuRow Tab_m_ident_opunit = {
    .access = DD_ACCESS_OFFLINE,
    .label = kOperationUnitLabel,
    .entries = {{id::phys_tag_desc, true}, {id::phys_descriptor}, {id::phys_message}},
};

// The only entry is the certificate, which read_phys_device_certification reads at relative index
// 17 and which has no write command.
constexpr MenuRow Tab_s_certificates = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Certificates and Approvals"
             "  |de|Zertifikate und Zulassungen"
             "  |fr|Certificats et homologations"
             "  |it|Certificati e omologazioni"
             "  |es|Certificados y homologaciones",
    .entries = {{id::phys_device_certification, true}},
};

// Gathers the tag, identity, revisions, install date, write locking and diagnosis on one page. Its
// label is a single literal but keeps the same two-space |code| layout as the others.
constexpr MenuRow Page_diagnosis_general = {
    .access = DD_ACCESS_OFFLINE,
    .label = "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General",
    .entries = {{id::phys_tag_desc, true}, {id::phys_device_man_id}, {id::phys_device_id}, {id::phys_device_ser_num},
                {id::phys_software_rev}, {id::phys_hardware_rev}, {id::phys_install_date, true},
                {id::phys_write_locking, true}, {id::phys_diagnosis}},
};

// Adds the profile revision, the static revision and the ident number to the device identity that
// the general page shows.
constexpr MenuRow Tab_m_ident_device = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato",
    .entries = {{id::phys_device_man_id}, {id::phys_device_id}, {id::phys_device_ser_num}, {id::phys_software_rev},
                {id::phys_hardware_rev}, {id::phys_blk_profile_rev}, {id::phys_st_rev}, {id::phys_ident_number, true},
                {id::phys_install_date, true}},
};

// Takes its label and help from kWriteLockingTexts, the same texts phys_write_locking uses, so the
// dialog and the variable always match. It pairs the editable lock code with the read-only jumper
// position.
constexpr MenuRow OnlineDialog_write_locking = {
    .access = DD_ACCESS_OFFLINE,
    .label = kWriteLockingTexts.label,
    .help = kWriteLockingTexts.help,
    .entries = {{id::phys_write_locking}, {id::phys_hw_write_protection}},
};

}  // namespace rows

// Each row in namespace rows becomes a menu item only through its line here.
DD_MENU_FROM_ROW(Page_diagnosis_phys_block)
DD_MENU_FROM_ROW(OnlineDialog_reset)
DD_MENU_FROM_ROW(Page_reset)
DD_MENU_FROM_ROW(Tab_s_ident_opunit)
DD_MENU_FROM_ROW(Tab_m_ident)
DD_MENU_FROM_ROW(Tab_m_ident_opunit)
DD_MENU_FROM_ROW(Tab_s_certificates)
DD_MENU_FROM_ROW(Page_diagnosis_general)
DD_MENU_FROM_ROW(Tab_m_ident_device)
DD_MENU_FROM_ROW(OnlineDialog_write_locking)
