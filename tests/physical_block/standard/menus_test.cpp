// The physical block's menus: offline, constant entries with their read-only
// qualifiers, help texts only where given, always valid, and not one host call
// whatever the access state.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// A menu item as compared here: the referenced ID plus the item's read-only qualifier. The
// defaulted == lets whole entry lists be compared with EXPECT_EQ.
struct Entry {
    DDLong id;
    bool readOnly = false;
    bool operator==(const Entry&) const = default;
};

// Marks an entry read-only; an entry written as plain braces keeps readOnly false.
Entry RO(DDLong id) { return {id, true}; }

struct MenuCase {
    DDLong id;
    bool hasHelp;
    std::vector<Entry> entries;
};

// Ten entries shared as the common tail of Tab_s_ident, Tab_s_ident_OFFLINE and Tab_ro_ident.
const std::vector<Entry> kModesToDiagnosis = {{id::phys_actual_mode}, {id::phys_permitted_mode},
                                              {id::phys_normal_mode}, {id::phys_st_rev},
                                              {id::phys_strategy}, {id::phys_alert_key},
                                              {id::phys_diagnosis}, {id::phys_diagnosis_mask},
                                              {id::phys_diagnosis_extension}, {id::phys_diagnosis_extension_mask}};

// head is taken by value and returned with tail appended. Each tail entry keeps its own qualifier
// unless readOnlyTail forces it true; for example, Concat({}, kDeviceTab, true) gives the nine
// device entries, all read-only, while the shared lists stay untouched.
std::vector<Entry> Concat(std::vector<Entry> head, const std::vector<Entry>& tail, bool readOnlyTail = false) {
    for (Entry entry : tail) head.push_back({entry.id, readOnlyTail || entry.readOnly});
    return head;
}

// Nine entries used as they are for Tab_s_ident_device and, all made read-only by Concat, for
// Tab_ro_ident_device.
const std::vector<Entry> kDeviceTab = {{id::phys_st_rev}, {id::phys_device_man_id}, {id::phys_device_id},
                                       {id::phys_device_ser_num}, {id::phys_software_rev}, {id::phys_hardware_rev},
                                       {id::phys_blk_profile_rev}, {id::phys_ident_number}, {id::phys_install_date}};

// Entries are listed in menu order because the comparison is positional. hasHelp states whether
// the menu's help text must be non-empty.
const MenuCase kMenus[] = {
    {id::Page_diagnosis_phys_block, false,
     {{id::phys_blk_object}, {id::phys_blk_parent_class}, {id::phys_blk_class}, {id::phys_blk_dd_reference},
      {id::phys_blk_dd_rev}, {id::phys_blk_profile}, {id::phys_blk_profile_rev}, {id::phys_st_rev},
      {id::phys_actual_mode}}},
    {id::OnlineDialog_reset, true, {{id::Page_reset}}},
    {id::Page_reset, true,
     {{id::phys_diagnosis}, {id::method_phys_factory_reset_params}, {id::method_phys_factory_reset_warm},
      {id::method_phys_factory_reset_address}}},
    {id::Tab_s_ident_opunit, false, {{id::phys_tag_desc}, {id::phys_descriptor}, {id::phys_message}}},
    {id::Tab_m_ident, false, {{id::Tab_m_ident_opunit}, {id::Tab_m_ident_device}}},
    {id::Tab_m_ident_opunit, false, {RO(id::phys_tag_desc), {id::phys_descriptor}, {id::phys_message}}},
    {id::Tab_s_certificates, false, {RO(id::phys_device_certification)}},
    {id::Page_diagnosis_general, false,
     {RO(id::phys_tag_desc), {id::phys_device_man_id}, {id::phys_device_id}, {id::phys_device_ser_num},
      {id::phys_software_rev}, {id::phys_hardware_rev}, RO(id::phys_install_date), RO(id::phys_write_locking),
      {id::phys_diagnosis}}},
    {id::Tab_m_ident_device, false,
     {{id::phys_device_man_id}, {id::phys_device_id}, {id::phys_device_ser_num}, {id::phys_software_rev},
      {id::phys_hardware_rev}, {id::phys_blk_profile_rev}, {id::phys_st_rev}, RO(id::phys_ident_number),
      RO(id::phys_install_date)}},
    {id::OnlineDialog_write_locking, true, {{id::phys_write_locking}, {id::phys_hw_write_protection}}},
    {id::Tab_s_ident, false,
     Concat({{id::Tab_s_ident_opunit}, {id::Tab_s_ident_device}, {id::Tab_s_certificates}}, kModesToDiagnosis)},
    {id::Tab_s_ident_OFFLINE, false,
     Concat({{id::Tab_s_ident_opunit}, {id::Tab_s_ident_device_OFFLINE}, {id::Tab_s_certificates}},
            kModesToDiagnosis)},
    {id::Tab_ro_ident, false,
     Concat({{id::Tab_ro_ident_opunit}, {id::Tab_ro_ident_device}, {id::Tab_ro_certificates}}, kModesToDiagnosis,
            true)},
    {id::mnuVnIdent_ro, false,
     {{id::Tab_ro_ident}, {id::Tab_ro_trans1}, {id::Tab_ro_func1}, {id::Tab_ro_func2}, {id::Tab_ro_func3},
      {id::Tab_ro_func4}, {id::Tab_ro_func5}, {id::Tab_ro_func6}}},
    {id::Tab_s_ident_device, false, kDeviceTab},
    {id::Tab_s_ident_device_OFFLINE, false,
     {{id::phys_st_rev}, {id::phys_device_man_id}, {id::phys_device_id}, {id::phys_device_ser_num},
      {id::phys_software_rev}, {id::phys_hardware_rev}, {id::phys_blk_profile_rev}, RO(id::phys_ident_number),
      {id::phys_install_date}}},
    {id::Tab_ro_ident_opunit, false, {RO(id::phys_tag_desc), RO(id::phys_descriptor), RO(id::phys_message)}},
    {id::Tab_ro_ident_device, false, Concat({}, kDeviceTab, true)},
    {id::Tab_ro_certificates, false, {RO(id::phys_device_certification)}},
};

// Reads the item list in index order. A null list yields an empty vector, so a menu without items
// matches an empty expectation instead of dereferencing null.
std::vector<Entry> Entries(const CDDMenu& menu) {
    std::vector<Entry> entries;
    const CDDMenuItemList* items = menu.getMenuItems();
    for (int i = 0; items && i < items->getCount(); ++i)
        entries.push_back({items->getItem(i)->getDefinition()->getID(), items->getItem(i)->isReadOnly()});
    return entries;
}

// gtest finds this overload and prints mismatched entries as "id" or "id RO" instead of raw bytes.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.id << (entry.readOnly ? " RO" : ""); }

TEST(PhysicalBlockMenusTest, EntriesAndReadOnlyQualifiersInEveryAccessState) {
    // Each state gets a fresh Device, so the Calls() check after each pass covers that state
    // alone. phys_write_locking is 0 only in the first state.
    for (int state : {61954, 61955, 61956}) {
        Device device;
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, state == 61954 ? 0 : 2457);
        for (const MenuCase& c : kMenus) {
            auto menu = device.Menu(c.id);
            ASSERT_TRUE(menu) << c.id;
            // Every listed menu must report DD_ACCESS_OFFLINE whatever the state or write locking.
            EXPECT_EQ(menu->getAccess(), DD_ACCESS_OFFLINE) << c.id;
            EXPECT_EQ(Entries(*menu), c.entries) << c.id;
            // Every menu needs a label. Help must be empty exactly when hasHelp is false; for
            // example, Page_reset has help and Tab_m_ident has none.
            EXPECT_NE(menu->getLabel().str(), "") << c.id;
            EXPECT_EQ(menu->getHelp().str().empty(), !c.hasHelp) << c.id;
            EXPECT_TRUE(menu->getAttributesAvailable());
            EXPECT_TRUE(device.Valid(c.id));
        }
        EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
    }
}

TEST(PhysicalBlockMenusTest, TwinMenusShareTheirTexts) {
    Device device;
    // Both texts of each pair must be equal. Tab_s_ident_opunit and Tab_s_ident each appear in two
    // pairs, so Tab_m_ident_opunit and Tab_ro_ident_opunit, and likewise Tab_ro_ident and
    // Tab_m_ident, must also match each other.
    const std::pair<DDLong, DDLong> twins[] = {
        {id::OnlineDialog_reset, id::Page_reset},          {id::Tab_s_ident_opunit, id::Tab_m_ident_opunit},
        {id::Tab_s_ident_opunit, id::Tab_ro_ident_opunit}, {id::Tab_s_ident, id::Tab_ro_ident},
        {id::Tab_m_ident_device, id::Tab_ro_ident_device}, {id::Tab_s_certificates, id::Tab_ro_certificates},
        {id::Tab_s_ident, id::Tab_m_ident}};
    for (const auto& [first, second] : twins) {
        EXPECT_EQ(device.Menu(first)->getLabel().str(), device.Menu(second)->getLabel().str()) << first;
        EXPECT_EQ(device.Menu(first)->getHelp().str(), device.Menu(second)->getHelp().str()) << first;
    }
    // The literal is split after \xFC because the following c is a hex digit and would otherwise
    // be taken into the escape.
    EXPECT_STREQ(device.Menu(id::Page_reset)->getLabel().ptr(),
                 "Master Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset maestro");
    EXPECT_STREQ(device.Menu(id::mnuVnIdent_ro)->getLabel().ptr(),
                 "Vortex Flow Measuring System  |de|Wirbeldurchfluss-Messsystem");
    const std::string help = device.Menu(id::OnlineDialog_write_locking)->getHelp().str();
    // The write-locking dialog reuses the help text of the phys_write_locking variable itself.
    EXPECT_EQ(help, device.Variable(id::phys_write_locking)->getHelp().str());
    // The help ends in a period and a blank, so the trailing blank must survive just as it does in
    // the labels.
    EXPECT_EQ(help.substr(help.size() - 2), ". ");
}

TEST(PhysicalBlockMenusTest, ACallbackHandsAFreshListEachTime) {
    Device device;
    auto menu = device.Menu(id::Page_diagnosis_general);
    ASSERT_TRUE(menu);
    // The list was already built when the menu was fetched. Calculating again must leave the nine
    // items kMenus expects for Page_diagnosis_general, not eighteen, so each call replaces the
    // list rather than appending to it.
    device.component().CalculateMenu(0, menu.get());
    EXPECT_EQ(menu->getMenuItems()->getCount(), 9);
}

}  // namespace
