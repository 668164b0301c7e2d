// The menus the host enters the device by: online and offline views, reset,
// diagnosis, observation with and without the function blocks' display
// pages, and write locking.  No entry depends on a value; all are always valid.
#include "items/menus/tree/menu_entries.h"
#include "items/physical_block/standard/write_locking_texts.h"

// The measured values both observation menus show; only the vortex
// frequency is read only.
#define OBSERVED_VALUES                                                                                \
    Patch("MEASVARVOLFLOW"), {id::MEASVARTEMPERATURE}, Patch("MEASVARMASSFLOW"), {id::STDVOLFLOW},     \
        {id::MEASVARHEATFLOW}, {id::MEASVARDENSITY}, {id::MEASVARSPECENTHALPY}, {id::MEASVARCALCSATPRESS}, \
        {id::MEASVARZFACTOR}, PatchRO("MEASVARFREQ"), {id::MEASVARFLOWVELOCITY}, {id::func5_TOT_total_value}, \
        {id::func6_TOT_total_value}

namespace rows {

constexpr MenuRow DTM_online_menu = {
    .access = DD_ACCESS_ONLINE, .label = "ONLINE", .entries = {{id::VN_S_Matrix}, {id::mnuVnIdent_combined}}};

constexpr MenuRow DTM_offline_menu = {
    .access = DD_ACCESS_OFFLINE,
    .label = "OFFLINE",
    .entries = {{id::VN_S_Matrix_offline}, {id::mnuVnIdent_combined_offline}}};

constexpr MenuRow DTM_reset_menu = {
    .access = DD_ACCESS_ONLINE, .label = "RESET", .entries = {{id::SUPERVISIONRST_LOCAL}, {id::phys_diagnosis}}};

constexpr MenuRow DTM_diagnosis_menu = {
    .access = DD_ACCESS_ONLINE,
    .label = "Diagnosis",
    .entries = {{id::OnlineWindow_diagnosis}, {id::Menu_S_Alarm}}};

constexpr MenuRow DTM_observetrend_menu = {.access = DD_ACCESS_ONLINE, .label = "Observe", .entries = {OBSERVED_VALUES}};

constexpr MenuRow DTM_observe_menu = {
    .access = DD_ACCESS_ONLINE,
    .label = "Observe",
    .entries = {{id::Page_display_func1}, {id::Page_display_func2}, {id::Page_display_func3}, {id::Page_display_func4},
                {id::Page_display_func5}, {id::Page_display_func6}, OBSERVED_VALUES}};

// The texts of phys_write_locking; the access state is only shown here.
constexpr MenuRow DTM_write_locking = {
    .access = DD_ACCESS_ONLINE,
    .label = kWriteLockingTexts.label,
    .help = kWriteLockingTexts.help,
    .entries = {{id::phys_write_locking}, {id::phys_hw_write_protection}, {id::HMIACCESSCODE},
                {id::HMIPRIVATECODE_LOCAL}, RO(id::HMISTATELOCKING)},
};

}  // namespace rows

#undef OBSERVED_VALUES

DD_MENU_FROM_ROW(DTM_online_menu)
DD_MENU_FROM_ROW(DTM_offline_menu)
DD_MENU_FROM_ROW(DTM_reset_menu)
DD_MENU_FROM_ROW(DTM_diagnosis_menu)
DD_MENU_FROM_ROW(DTM_observetrend_menu)
DD_MENU_FROM_ROW(DTM_observe_menu)
DD_MENU_FROM_ROW(DTM_write_locking)
