// The totalizer windows, set and reset pages and tree menus, written once and
// instanced for totalizer 1 (function block 5) and totalizer 2 (block 6).
// The pages follow the hardware write protection, read anew at each of their
// conditions; the tree menus are fixed; the inventory sum is shown at service
// access only.
#include "menu_entries.h"

namespace rows {

// What a totalizer's menus name: the `patch` members and the block's items.
struct TotalizerMenuItems {
    // The label of the online window, whose one entry opens the set page.
    const char* windowLabel;
    // The heading shared by the set page and all three tree menus of this totalizer; the reset
    // page carries a fixed label instead.
    const char* label;
    // The names of `patch` members, passed as strings to Patch or PatchRO. Sum, set and preset
    // appear on the set page; all seven appear in the tree menus.
    const char* assignMember;
    const char* sumMember;
    const char* unitMember;
    const char* failSafeModeMember;
    const char* setMember;
    const char* presetMember;
    const char* modeMember;
    // The item id of this totalizer's set page, reached from the window by id.
    DDLong setPage;
    // Item ids of the totalizer's function block. Status quality and limit also close the tree
    // menus, while mode appears only on the set and reset pages.
    DDLong totalValue;
    DDLong presetValue;
    DDLong statusQuality;
    DDLong statusLimit;
    DDLong mode;
    // Methods listed on the reset page only while WriteProtectionOffCondition holds.
    DDLong resetMethod;
    DDLong presetMethod;
};

// Totalizer 1 draws its items from function block 5 (func5_*). kTotalizer2 mirrors it field for
// field with TOT_2 members and func6_* items.
constexpr TotalizerMenuItems kTotalizer1 = {
    .windowLabel = "Totalizer 1  |de|Summenzähler 1  |fr|Totalisateur 1  |it|totalizzatore 1  |sp|Totalizador 1",
    .label = "TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1",
    .assignMember = "TOT_1_ASSIGN",
    .sumMember = "TOT_1_SUM",
    .unitMember = "TOT_1_UNIT",
    .failSafeModeMember = "TOT_1_FAILSAFEMODE",
    .setMember = "TOT_1_SET",
    .presetMember = "TOT_1_PRESET",
    .modeMember = "TOT_1_MODE",
    .setPage = id::Page_set_func5CW,
    .totalValue = id::func5_TOT_total_value,
    .presetValue = id::func5_TOT_preset_tot,
    .statusQuality = id::func5_TOT_total_status_quality,
    .statusLimit = id::func5_TOT_total_status_limit,
    .mode = id::func5_TOT_mode_tot,
    .resetMethod = id::func5_reset_totalizer,
    .presetMethod = id::func5_preset_totalizer,
};

constexpr TotalizerMenuItems kTotalizer2 = {
    .windowLabel = "Totalizer 2  |de|Summenzähler 2  |fr|Totalisateur 2  |it|totalizzatore 2  |sp|Totalizador 2",
    .label = "TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2",
    .assignMember = "TOT_2_ASSIGN",
    .sumMember = "TOT_2_SUM",
    .unitMember = "TOT_2_UNIT",
    .failSafeModeMember = "TOT_2_FAILSAFEMODE",
    .setMember = "TOT_2_SET",
    .presetMember = "TOT_2_PRESET",
    .modeMember = "TOT_2_MODE",
    .setPage = id::Page_set_func6CW,
    .totalValue = id::func6_TOT_total_value,
    .presetValue = id::func6_TOT_preset_tot,
    .statusQuality = id::func6_TOT_total_status_quality,
    .statusLimit = id::func6_TOT_total_status_limit,
    .mode = id::func6_TOT_mode_tot,
    .resetMethod = id::func6_reset_totalizer,
    .presetMethod = id::func6_preset_totalizer,
};

// A window with a single entry: the set page, given by its item id rather than by the row itself.
template <const TotalizerMenuItems& t>
constexpr MenuRow TotalizerWindow = {
    .access = DD_ACCESS_OFFLINE,
    .label = t.windowLabel,
    .entries = {{t.setPage}},
};

// The preset value is writable while the write protection is off.
template <const TotalizerMenuItems& t>
constexpr MenuRow TotalizerSetPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = t.label,
    .entries = {PatchRO(t.sumMember), Patch(t.setMember),
                When(WriteProtectionOffCondition, Patch(t.presetMember)),
                Otherwise(WriteProtectionOffCondition, PatchRO(t.presetMember)),
                RO(t.statusQuality), RO(t.statusLimit), RO(t.mode)},
};

// Two readings of the write protection: one for the preset value, one for the
// reset and preset methods.
template <const TotalizerMenuItems& t>
constexpr MenuRow TotalizerResetPage = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Profibus Reset",
    .entries = {RO(t.totalValue),
                When(WriteProtectionOffCondition, {t.presetValue}),
                Otherwise(WriteProtectionOffCondition, RO(t.presetValue)),
                RO(t.statusQuality), RO(t.statusLimit), RO(t.mode),
                When(WriteProtectionOffCondition, {t.resetMethod}),
                When(WriteProtectionOffCondition, {t.presetMethod})},
};

// The tree menu online, offline (settings and status read only) and read only.
enum class TotalizerMenuKind { ONLINE, OFFLINE, READ_ONLY };
// True only for READ_ONLY. Assign, unit, fail-safe mode and mode therefore stay writable in both
// the ONLINE and the OFFLINE menu.
constexpr bool EveryEntryReadOnly(TotalizerMenuKind kind) { return kind == TotalizerMenuKind::READ_ONLY; }
// True for OFFLINE and READ_ONLY. For example, OFFLINE leaves assign writable but makes set,
// preset and both status entries read only.
constexpr bool SettingsReadOnly(TotalizerMenuKind kind) { return kind != TotalizerMenuKind::ONLINE; }

// Nine entries. The sum is read only in every kind; the flag passed to Patch or to a braced entry
// marks each of the other entries read only.
template <const TotalizerMenuItems& t, TotalizerMenuKind kind>
constexpr MenuRow TotalizerMenu = {
    .access = DD_ACCESS_OFFLINE,
    .label = t.label,
    .entries = {Patch(t.assignMember, EveryEntryReadOnly(kind)), PatchRO(t.sumMember),
                Patch(t.unitMember, EveryEntryReadOnly(kind)), Patch(t.failSafeModeMember, EveryEntryReadOnly(kind)),
                Patch(t.setMember, SettingsReadOnly(kind)), Patch(t.presetMember, SettingsReadOnly(kind)),
                Patch(t.modeMember, EveryEntryReadOnly(kind)), {t.statusQuality, SettingsReadOnly(kind)},
                {t.statusLimit, SettingsReadOnly(kind)}},
};

// Named instances for both totalizers. The window and the set and reset pages do not depend on the
// menu kind, so each totalizer has one of each.
constexpr const MenuRow& OnlineWindow_func5CW = TotalizerWindow<kTotalizer1>;
constexpr const MenuRow& OnlineWindow_func6CW = TotalizerWindow<kTotalizer2>;
constexpr const MenuRow& Page_set_func5CW = TotalizerSetPage<kTotalizer1>;
constexpr const MenuRow& Page_set_func6CW = TotalizerSetPage<kTotalizer2>;
constexpr const MenuRow& Page_reset_func5CW = TotalizerResetPage<kTotalizer1>;
constexpr const MenuRow& Page_reset_func6CW = TotalizerResetPage<kTotalizer2>;
// Three tree menus per totalizer. The matrix roots in tree_roots.cpp pick ONLINE or OFFLINE when
// WriteAccessCondition holds and READ_ONLY when it does not.
constexpr const MenuRow& Menu_Totalizer_1 = TotalizerMenu<kTotalizer1, TotalizerMenuKind::ONLINE>;
constexpr const MenuRow& Menu_Totalizer_1_OFFLINE = TotalizerMenu<kTotalizer1, TotalizerMenuKind::OFFLINE>;
constexpr const MenuRow& Menu_Totalizer_1_READ_ONLY = TotalizerMenu<kTotalizer1, TotalizerMenuKind::READ_ONLY>;
constexpr const MenuRow& Menu_Totalizer_2 = TotalizerMenu<kTotalizer2, TotalizerMenuKind::ONLINE>;
constexpr const MenuRow& Menu_Totalizer_2_OFFLINE = TotalizerMenu<kTotalizer2, TotalizerMenuKind::OFFLINE>;
constexpr const MenuRow& Menu_Totalizer_2_READ_ONLY = TotalizerMenu<kTotalizer2, TotalizerMenuKind::READ_ONLY>;

// Shows the inventory total only while ServiceAccessCondition holds. Both matrix roots list this
// menu without a condition, so this validity alone decides whether it appears.
constexpr MenuRow Menu_TotHandling = {
    .access = DD_ACCESS_OFFLINE,
    .label = "TOTAL.|de|SUMME|fr|TOTAL.|it|TOTAL.",
    .entries = {{id::TOTSUMINVENTTOT}},
    .validity = ServiceAccessCondition,
};

}  // namespace rows

// Each of the thirteen rows above is passed here once, in an order that differs from their
// definitions.
DD_MENU_FROM_ROW(OnlineWindow_func5CW)
DD_MENU_FROM_ROW(OnlineWindow_func6CW)
DD_MENU_FROM_ROW(Page_set_func5CW)
DD_MENU_FROM_ROW(Page_reset_func5CW)
DD_MENU_FROM_ROW(Page_set_func6CW)
DD_MENU_FROM_ROW(Page_reset_func6CW)
DD_MENU_FROM_ROW(Menu_Totalizer_1)
DD_MENU_FROM_ROW(Menu_Totalizer_1_OFFLINE)
DD_MENU_FROM_ROW(Menu_Totalizer_1_READ_ONLY)
DD_MENU_FROM_ROW(Menu_Totalizer_2)
DD_MENU_FROM_ROW(Menu_Totalizer_2_OFFLINE)
DD_MENU_FROM_ROW(Menu_Totalizer_2_READ_ONLY)
DD_MENU_FROM_ROW(Menu_TotHandling)
