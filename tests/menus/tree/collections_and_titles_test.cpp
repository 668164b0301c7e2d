// The alias collections with their members, and the title variables: data
// that every request builds anew without asking the host.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// Walks the member set by index and collects each member's own name, not the name of the item it
// points to. A collection with no member set gives an empty list instead of dereferencing null, so
// the comparisons below fail cleanly and do not crash.
std::vector<std::string> MemberNames(const CDDCollection& collection) {
    std::vector<std::string> names;
    const CDDMemberSet* members = collection.getMemberSet();
    for (int i = 0; members && i < members->getCount(); ++i) names.push_back(members->getItemAt(i)->getName().str());
    return names;
}

// Both collections are calculated from scratch for this test. The expected lists fix the count and
// the order: TOT_1_SUM comes before TOT_1_SET, so the order is the one the device gives, not a
// sorted one. Adding, dropping or moving a member fails the first comparison.
TEST(AliasCollectionsTest, MembersInOrderUnderTheirOwnNames) {
    Device device;
    auto patch = device.Calculate<CDDCollection>(id::patch);
    auto pc = device.Calculate<CDDCollection>(id::pc);
    // Stops the test here if either calculation returned null, because every later line
    // dereferences both results.
    ASSERT_TRUE(patch && pc);
    EXPECT_EQ(MemberNames(*patch),
              (std::vector<std::string>{
                  "MEASVARFLOW", "MEASVARFREQ", "MEASVARMASSFLOW", "MEASVARVOLFLOW", "MEASVARVOLFLOW_lc",
                  "PB_IDENT_NUMBER_SELECTOR", "PROCPARALOWFLOWCUTONVAL", "SENSVORTEXPARACOMPENSATEDCALF",
                  "SENSVORTEXPARANOMINALDIAMETER", "SYSUNITMASSFLOW", "SYSUNITNOMINALDIAMETER", "SYSUNITVOLFLOW",
                  "TOT_1_ASSIGN", "TOT_1_FAILSAFEMODE", "TOT_1_SUM", "TOT_1_UNIT", "TOT_1_SET", "TOT_1_PRESET",
                  "TOT_1_MODE", "TOT_2_ASSIGN", "TOT_2_FAILSAFEMODE", "TOT_2_SUM", "TOT_2_UNIT", "TOT_2_SET",
                  "TOT_2_PRESET", "TOT_2_MODE", "trans1_density_units", "trans1_temperature_unit", "WRITE_LOCKING"}));
    EXPECT_EQ(MemberNames(*pc),
              (std::vector<std::string>{"SUPERVISIONOPERATIONHOURS", "SUPERVISIONPRESENTSYSCONDSTRING"}));
    // Both collections must have the same label, an empty help and available attributes. Checking
    // them in one loop keeps the two collections to the same rule.
    for (const auto* collection : {patch.get(), pc.get()}) {
        EXPECT_STREQ(collection->getLabel().ptr(), "Eliminates Redundancies");
        EXPECT_STREQ(collection->getHelp().ptr(), "");
        EXPECT_TRUE(collection->getAttributesAvailable());
    }
    // This check runs after both calculations and every text read. So neither building the
    // collections nor reading their labels, help or members may make any host call.
    EXPECT_TRUE(device.Calls().empty());

    // The member's name is the key, not the item's; two names may alias one item.
    const CDDMemberSet& members = *patch->getMemberSet();
    // Each pair is a member name and the definition ID it must resolve to. The last two pairs give
    // two different names for the same item, which proves the lookup key is the member name.
    const std::pair<const char*, DDLong> aliases[] = {
        {"trans1_density_units", id::SYSUNITDENSITY}, {"trans1_temperature_unit", id::SYSUNITTEMPERATURE},
        {"WRITE_LOCKING", id::phys_write_locking},     {"PB_IDENT_NUMBER_SELECTOR", id::phys_ident_number},
        {"MEASVARVOLFLOW", id::trans1_volume_flow_value_vn}, {"MEASVARVOLFLOW_lc", id::trans1_volume_flow_value_vn}};
    // The lookup goes through the member set by name. The name is streamed on failure, so a broken
    // alias is named directly in the test output.
    for (const auto& [name, item] : aliases) EXPECT_EQ(members.getItem(name)->getDefinition()->getID(), item) << name;
    // Two aliases of one item still keep different descriptions, so the description comes from the
    // member and not from the shared item.
    EXPECT_STRNE(members.getItem("MEASVARVOLFLOW")->getDescription().ptr(),
                 members.getItem("MEASVARVOLFLOW_lc")->getDescription().ptr());
    // The description is compared whole, byte for byte, including its language-tagged sections and
    // the doubled space. Any change to the stored text fails here.
    EXPECT_STREQ(members.getItem("PB_IDENT_NUMBER_SELECTOR")->getDescription().ptr(),
                 "PROFIBUS IDENT NUMBER  |fr|NUM\xC9RO D'INDENTIFICATION PROFIBUS|it|NUMERO DI IDENTIFICAZIONE PROFIBUS");
}

// The title variables the next test checks one by one. Each ID is cloned from the host's object
// store and then recalculated, so every ID listed here must be one that store can clone.
const DDLong kTitleVariables[] = {
    id::TitleV_WRITE_LOCKING, id::TitleV_IDENTNUMBER__Profibus, id::TitleV_PB_IDENT_NUMBER_SELECTOR_Profibus,
    id::TitleV_PB_SET_UNIT_TO_BUS__SetUnitToBus, id::TitleV_HMIACCESSCODE__Access_Code,
    id::TitleV_HMIPRIVATECODE__Access_Code, id::TitleV_ServiceAnalyse__Device_Adjustment,
    id::TitleV_SIMDUMMY1__mnuSimulation, id::TitleV_SUPERVISIONRST__ConfigReset,
    id::TitleV_SUPERVISIONRSTFCTBLOCKFAILURE__TroubleShooting, id::TitleV_patchTOT_1_SET, id::TitleV_patchTOT_2_SET,
    id::TitleV_SENSOR_DATA, id::TitleV_SUPERVISIONSIMFAILSAFEMODE, id::TitleV_SUPERVISIONSIMMEASVAR,
    id::TitleV_SUPERVISIONSIMVAL};

// A local enumeration of one entry, value 0, with the default 0; the
// handling the object arrived with stays, and the host is asked nothing.
TEST(TitleVariablesTest, OneEntryLocalEnumerationsThatLeaveTheHandlingAlone) {
    // One device serves every title variable, so its call log covers the whole loop and is checked
    // once after it.
    Device device;
    for (DDLong item : kTitleVariables) {
        // The unique_ptr owns the object that cloneAs returns and frees it at the end of each
        // pass. The handling and class changes below touch only this object.
        std::unique_ptr<CDDVariable> variable(device.host().objects().cloneAs<CDDVariable>(item));
        // Read is turned off and write turned on before calculating. The checks after the
        // calculation then show that it keeps whatever handling the object arrived with, instead
        // of resetting it.
        variable->putHandling(DD_HANDLING_READ, false);
        variable->putHandling(DD_HANDLING_WRITE, true);
        // Every class code is switched on first. The later checks that expect false therefore
        // prove the calculation clears those codes itself and does not just leave them unset.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) variable->getClass()->putClassInfo(code, true);
        // The calculation must fill in and return the very object it was given, not a new one. If
        // it does not, ASSERT ends the test before the checks below read the wrong object.
        ASSERT_EQ(device.component().CalculateVariable(0, variable.get()), variable.get());

        EXPECT_FALSE(variable->getHandling(DD_HANDLING_READ)) << item;
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_WRITE)) << item;
        // Each listed class code must come back cleared. Codes that are not in this list are not
        // checked.
        for (int code : {2, 15, 14, 9, 10, 11, 16, 13, 18}) EXPECT_FALSE(variable->getClass()->getClassInfo(code)) << item;
        EXPECT_TRUE(variable->getClass()->getClassInfo(DD_CLASS_LOCAL)) << item;
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
        // A size of 1, a highest enum index of 0, a default of 0 and exactly one enumerator with
        // value 0 together describe a one-entry enumeration.
        EXPECT_EQ(type.getSize(), 1);
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        EXPECT_EQ(type.getDefaultValue(), CDDCommonVariant(0));
        // ASSERT is used here because the next two lines read enumerator 0, which would not exist
        // if the set were empty.
        ASSERT_EQ(type.getEnumeratorSet()->getCount(), 1) << item;
        EXPECT_EQ(type.getEnumeratorSet()->getItem(0)->getValue(), 0);
        EXPECT_STREQ(type.getEnumeratorSet()->getItem(0)->getHelp().ptr(), "");
        EXPECT_STRNE(variable->getLabel().ptr(), "");
        EXPECT_STREQ(variable->getHelp().ptr(), "");
        // Each title variable must also be valid. The empty-log check after the loop shows that
        // deciding this asked the host nothing.
        EXPECT_TRUE(device.Valid(item));
    }
    EXPECT_TRUE(device.Calls().empty());

    // The two totalizer titles share their label and differ in where they point.
    auto first = device.Variable(id::TitleV_patchTOT_1_SET);
    auto second = device.Variable(id::TitleV_patchTOT_2_SET);
    EXPECT_STREQ(first->getLabel().ptr(), "SET TOTALIZER");
    EXPECT_STREQ(second->getLabel().ptr(), "SET TOTALIZER");
    // The second element of enumerator 0 is its text. Its text differs from the first totalizer's,
    // so the shared label alone does not tell the two titles apart.
    EXPECT_STREQ(Enumerators(*second)[0].second.c_str(),
                 "See Menu Device: Totalizer 2|de|Siehe Men\xFC Ger\xE4t: Summenz\xE4hler 2");
}

}  // namespace
