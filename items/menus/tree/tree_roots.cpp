// The roots of the manufacturer's menu tree: the function matrix online and
// offline, the identification overviews with one tab per block, and the
// specialist table.  The matrix and the combined overviews choose between
// writable and read-only menus by the write access, read once per request.
#include "menu_entries.h"

namespace rows {

constexpr const char* kVortexSystemLabel = "Vortex Flow Measuring System  |de|Wirbeldurchfluss-Messsystem";
constexpr const char* kStandardViewLabel =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)";

// WithWriteAccess entries show while WriteAccessCondition holds, and WithoutWriteAccess entries
// show when it does not. A matching pair therefore fills one slot with either the settable or the
// read-only menu.
constexpr MenuEntryRow WithWriteAccess(DDLong item) { return When(WriteAccessCondition, {item}); }
constexpr MenuEntryRow WithoutWriteAccess(DDLong item) { return Otherwise(WriteAccessCondition, {item}); }

// The entry of the specialist view: the online matrix and the combined overview, both given by
// item id.
constexpr MenuRow Table_Main_Specialist = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Talven M3 PA",
    .entries = {{id::VN_S_Matrix}, {id::mnuVnIdent_combined}},
};

// Sixteen entries, eight per access state. With write access the user sees the ident, transducer
// and six function-block settable tabs; without it, their read-only counterparts, so eight tabs
// show either way.
constexpr MenuRow mnuVnIdent_combined = {
    .access = DD_ACCESS_OFFLINE,
    .label = kVortexSystemLabel,
    .entries = {WithWriteAccess(id::Tab_s_ident), WithWriteAccess(id::Tab_s_trans1),
                WithWriteAccess(id::Tab_s_func1), WithWriteAccess(id::Tab_s_func2),
                WithWriteAccess(id::Tab_s_func3), WithWriteAccess(id::Tab_s_func4),
                WithWriteAccess(id::Tab_s_func5), WithWriteAccess(id::Tab_s_func6),
                WithoutWriteAccess(id::Tab_ro_ident), WithoutWriteAccess(id::Tab_ro_trans1),
                WithoutWriteAccess(id::Tab_ro_func1), WithoutWriteAccess(id::Tab_ro_func2),
                WithoutWriteAccess(id::Tab_ro_func3), WithoutWriteAccess(id::Tab_ro_func4),
                WithoutWriteAccess(id::Tab_ro_func5), WithoutWriteAccess(id::Tab_ro_func6)},
};

// Offline variant. The writable side uses offline tabs for ident and function blocks 1 to 4; the
// read-only side uses them for blocks 1 to 4 only. The transducer and blocks 5 and 6 keep their
// online tabs.
constexpr MenuRow mnuVnIdent_combined_offline = {
    .access = DD_ACCESS_OFFLINE,
    .label = kVortexSystemLabel,
    .entries = {WithWriteAccess(id::Tab_s_ident_OFFLINE), WithWriteAccess(id::Tab_s_trans1),
                WithWriteAccess(id::Tab_s_func1_offline), WithWriteAccess(id::Tab_s_func2_offline),
                WithWriteAccess(id::Tab_s_func3_offline), WithWriteAccess(id::Tab_s_func4_offline),
                WithWriteAccess(id::Tab_s_func5), WithWriteAccess(id::Tab_s_func6),
                WithoutWriteAccess(id::Tab_ro_ident), WithoutWriteAccess(id::Tab_ro_trans1),
                WithoutWriteAccess(id::Tab_ro_func1_offline), WithoutWriteAccess(id::Tab_ro_func2_offline),
                WithoutWriteAccess(id::Tab_ro_func3_offline), WithoutWriteAccess(id::Tab_ro_func4_offline),
                WithoutWriteAccess(id::Tab_ro_func5), WithoutWriteAccess(id::Tab_ro_func6)},
};

// Fifteen fixed sub-menus come first. Then come the two totalizer menus, writable ONLINE ones with
// write access or READ_ONLY ones without it. Totals handling and three more menus follow.
constexpr MenuRow VN_S_Matrix = {
    .access = DD_ACCESS_OFFLINE,
    .label = kStandardViewLabel,
    .entries = {{id::MeasVar_Menu1}, {id::SysUnit_Menu1}, {id::OperationMode_Menu1}, {id::Disp_Menu1},
                {id::ProcPara_Menu1}, {id::Menu_FlowComputer}, {id::SysPara_Menu1}, {id::SensData_Menu1},
                {id::Supervision_Menu1}, {id::SimSys_Menu1}, {id::SensorVersion_Menu1},
                {id::AmplifierVersion_Menu1}, {id::ServiceAnalysis1_Menu1}, {id::ServiceAnalysis2_Menu1},
                {id::Comm_Menu1},
                WithWriteAccess(id::Menu_Totalizer_1), WithWriteAccess(id::Menu_Totalizer_2),
                WithoutWriteAccess(id::Menu_Totalizer_1_READ_ONLY), WithoutWriteAccess(id::Menu_Totalizer_2_READ_ONLY),
                {id::Menu_TotHandling}, {id::ReynoldsLinearization_Menu1}, {id::VolFlowLinearization_Menu1},
                {id::AdvDiagnostic_Menu1}},
};

// Same slots in the same order, mostly filled with offline variants. MeasVar_Menu1,
// AmplifierVersion_Menu1 and Menu_TotHandling match the online matrix, and with write access the
// totalizers use their OFFLINE menus.
constexpr MenuRow VN_S_Matrix_offline = {
    .access = DD_ACCESS_OFFLINE,
    .label = kStandardViewLabel,
    .entries = {{id::MeasVar_Menu1}, {id::SysUnit_Menu1_OFFLINE}, {id::OperationMode_Menu1_OFFLINE},
                {id::Disp_Menu1_offline}, {id::ProcPara_Menu1_OFFLINE}, {id::Menu_FlowComputer_OFFLINE},
                {id::SysPara_Menu1_offline}, {id::SensData_Menu1_OFFLINE}, {id::Supervision_Menu1_offline},
                {id::SimSys_Menu1_offline}, {id::SensorVersion_Menu1_OFFLINE}, {id::AmplifierVersion_Menu1},
                {id::ServiceAnalysis1_Menu1_OFFLINE}, {id::ServiceAnalysis2_Menu1_OFFLINE}, {id::Comm_Menu1_OFFLINE},
                WithWriteAccess(id::Menu_Totalizer_1_OFFLINE), WithWriteAccess(id::Menu_Totalizer_2_OFFLINE),
                WithoutWriteAccess(id::Menu_Totalizer_1_READ_ONLY), WithoutWriteAccess(id::Menu_Totalizer_2_READ_ONLY),
                {id::Menu_TotHandling}, {id::ReynoldsLinearization_Menu1_OFFLINE},
                {id::VolFlowLinearization_Menu1_OFFLINE}, {id::AdvDiagnostic_Menu1_OFFLINE}},
};

// Overview with no access choice: it always shows the eight settable tabs.
constexpr MenuRow mnuVnIdent = {
    .access = DD_ACCESS_OFFLINE,
    .label = kVortexSystemLabel,
    .entries = {{id::Tab_s_ident}, {id::Tab_s_trans1}, {id::Tab_s_func1}, {id::Tab_s_func2}, {id::Tab_s_func3},
                {id::Tab_s_func4}, {id::Tab_s_func5}, {id::Tab_s_func6}},
};

// Uses offline tabs for function blocks 1 to 4 only; ident, transducer and blocks 5 and 6 match
// the online overview.
constexpr MenuRow mnuVnIdent_offline = {
    .access = DD_ACCESS_OFFLINE,
    .label = kVortexSystemLabel,
    .entries = {{id::Tab_s_ident}, {id::Tab_s_trans1}, {id::Tab_s_func1_offline}, {id::Tab_s_func2_offline},
                {id::Tab_s_func3_offline}, {id::Tab_s_func4_offline}, {id::Tab_s_func5}, {id::Tab_s_func6}},
};

}  // namespace rows

// Each of the seven roots is passed here once.
DD_MENU_FROM_ROW(Table_Main_Specialist)
DD_MENU_FROM_ROW(mnuVnIdent_combined)
DD_MENU_FROM_ROW(mnuVnIdent_combined_offline)
DD_MENU_FROM_ROW(VN_S_Matrix)
DD_MENU_FROM_ROW(VN_S_Matrix_offline)
DD_MENU_FROM_ROW(mnuVnIdent)
DD_MENU_FROM_ROW(mnuVnIdent_offline)
