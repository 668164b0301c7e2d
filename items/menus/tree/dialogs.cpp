// The simulation and PROFIBUS selections with their dialogs, the ident-number
// dialog and the access-code dialog with its two pages (the only online menus
// here).  The unit-to-bus method is offered while the hardware write
// protection is off.
#include "menu_entries.h"
#include "tree_texts.h"

namespace rows {

// Each entry names another menu, so this menu holds dialogs rather than variables. The first two
// are the dialogs defined below, and the six function-block simulation dialogs follow them in this
// order.
constexpr MenuRow Menu_S_simulation = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación",
    .entries = {{id::OnlineDialog_SimMeasVal}, {id::OnlineDialog_SimFailSafe}, {id::OnlineDialog_simulation_func1},
                {id::OnlineDialog_simulation_func2}, {id::OnlineDialog_simulation_func3},
                {id::OnlineDialog_simulation_func4}, {id::OnlineDialog_simulation_func5},
                {id::OnlineDialog_simulation_func6}},
};

// `When` hides the unit-to-bus method whenever `WriteProtectionOffCondition` is false. The
// ident-number dialog has no condition, so it is always listed.
constexpr MenuRow Menu_S_Profibus = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Profibus Parameters  |de|Profibus Parameter",
    .entries = {When(WriteProtectionOffCondition, {id::meth_set_unit_to_bus}), {id::OnlineDialog_ProfibusIdentNumber}},
};

constexpr MenuRow OnlineDialog_SimMeasVal = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Sim. Measurand|de|Sim.Messgrösse|fr|Sim.Grand.Mes.|it|Simulaz.Misura",
    .entries = {{id::SUPERVISIONSIMMEASVAR}, {id::SUPERVISIONSIMVAL}},
};

// The label repeats the alias member's label without its padding. The value shown comes from the
// `patch` member "PB_IDENT_NUMBER_SELECTOR", so that member must keep this exact name.
constexpr MenuRow OnlineDialog_ProfibusIdentNumber = {
    .access = DD_ACCESS_OFFLINE,
    .label = "PROFIBUS IDENT NUMBER|fr|NUMÉRO D'INDENTIFICATION PROFIBUS|it|NUMERO DI IDENTIFICAZIONE PROFIBUS",
    .entries = {Patch("PB_IDENT_NUMBER_SELECTOR")},
};

constexpr MenuRow OnlineDialog_IdentNumber = {
    .access = DD_ACCESS_OFFLINE,
    .label = kIdentNumberLabel,
    .entries = {{id::IDENTNUMBER}},
};

constexpr MenuRow OnlineDialog_SimFailSafe = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Sim.Failsafemode|de|Sim.Fehlerverh.|fr|Sim.Mode Defaut|it|Sim.Modo Sicur",
    .entries = {{id::SUPERVISIONSIMFAILSAFEMODE}},
};

// Only this dialog and its two pages are marked `DD_ACCESS_ONLINE`.
constexpr MenuRow OnlineDialog_AccessCode = {
    .access = DD_ACCESS_ONLINE,
    .label = "Access Code|de|Code Eingabe",
    .entries = {{id::Page_AccessCode}, {id::Page_PrivateCode}},
};

// `HMISTATELOCKING` is read only on both code pages, so the lock state is shown beside whichever
// code is being entered.
constexpr MenuRow Page_AccessCode = {
    .access = DD_ACCESS_ONLINE,
    .label = kAccessCodeLabel,
    .entries = {{id::HMIACCESSCODE}, RO(id::HMISTATELOCKING)},
};

constexpr MenuRow Page_PrivateCode = {
    .access = DD_ACCESS_ONLINE,
    .label = kPrivateCodeLabel,
    .entries = {{id::HMIPRIVATECODE_LOCAL}, RO(id::HMISTATELOCKING)},
};

}  // namespace rows

// Only rows registered here become menus; a row defined above without a line here is never built.
DD_MENU_FROM_ROW(Menu_S_simulation)
DD_MENU_FROM_ROW(Menu_S_Profibus)
DD_MENU_FROM_ROW(OnlineDialog_SimMeasVal)
DD_MENU_FROM_ROW(OnlineDialog_ProfibusIdentNumber)
DD_MENU_FROM_ROW(OnlineDialog_IdentNumber)
DD_MENU_FROM_ROW(OnlineDialog_SimFailSafe)
DD_MENU_FROM_ROW(OnlineDialog_AccessCode)
DD_MENU_FROM_ROW(Page_AccessCode)
DD_MENU_FROM_ROW(Page_PrivateCode)
