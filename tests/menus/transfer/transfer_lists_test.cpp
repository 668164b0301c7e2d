// The transfer lists: the read list's 343 entries and the write list's 150,
// or 148 while no low-flow cut-off is assigned, by item ID as their tables
// give them; the nominal-size unit through the alias collection with the
// member's texts; the write actions around the write list; twins that
// answer alike; and the host calls each calculation makes.
#include <gtest/gtest.h>

#include <optional>

#include "support/device.h"

namespace {

// The member entry's item: the nominal-size unit, named through `patch`.
constexpr DDLong kMember = 1421;

// The test compares whole vectors, so order and repeats both count. IDs such as 98, 207, 227 and
// 235 appear twice and must be listed twice. kMember is entry 9, index 8, which the read test
// passes as the member's position.
const std::vector<DDLong> kReadList = {
    1425, 1436, 1447, 1689, 1458, 1718, 1721, 1724, kMember, 251,  // 1-10
    256, 261, 1469, 266, 248, 282, 269, 272, 276, 288,  // 11-20
    279, 376, 291, 294, 373, 381, 285, 384, 1520, 1523,  // 21-30
    1529, 1535, 1532, 1497, 1500, 1509, 1506, 1630, 1479, 1512,  // 31-40
    1698, 1701, 1704, 1493, 1482, 1487, 159, 157, 165, 163,  // 41-50
    161, 155, 1604, 169, 167, 175, 173, 171, 1602, 235,  // 51-60
    207, 227, 1434, 379, 182, 184, 98, 40, 33, 57,  // 61-70
    55, 117, 49, 50, 51, 53, 54, 52, 56, 98,  // 71-80
    114, 59, 58, 38, 39, 41, 115, 1880, 105, 1578,  // 81-90
    1589, 1591, 1562, 1564, 1586, 1593, 1596, 1599, 297, 300,  // 91-100
    303, 306, 309, 312, 315, 318, 321, 324, 330, 336,  // 101-110
    339, 342, 345, 348, 351, 354, 357, 360, 363, 368,  // 111-120
    1607, 1609, 1611, 1613, 1615, 1617, 1619, 1622, 1625, 1628,  // 121-130
    1655, 1657, 1659, 1661, 1663, 1665, 1667, 1669, 1671, 1673,  // 131-140
    1684, 1556, 1678, 1559, 1681, 1633, 1636, 1639, 1648, 1651,  // 141-150
    1553, 1538, 1544, 1547, 1550, 237, 192, 194, 201, 204,  // 151-160
    207, 239, 211, 209, 218, 221, 246, 224, 227, 241,  // 161-170
    229, 235, 244, 232, 1413, 1366, 1359, 1365, 1360, 1371,  // 171-180
    1404, 1406, 1467, 1418, 1442, 1439, 1428, 1431, 1423, 430,  // 181-190
    441, 442, 443, 444, 124, 458, 543, 462, 472, 452,  // 191-200
    473, 474, 548, 446, 447, 448, 449, 479, 484, 489,  // 201-210
    494, 455, 545, 470, 544, 122, 595, 606, 607, 608,  // 211-220
    609, 129, 623, 708, 627, 637, 617, 638, 639, 713,  // 221-230
    611, 612, 613, 614, 644, 649, 654, 659, 620, 710,  // 231-240
    635, 709, 127, 760, 771, 772, 773, 774, 134, 788,  // 241-250
    873, 792, 802, 782, 803, 804, 878, 776, 777, 778,  // 251-260
    779, 809, 814, 819, 824, 785, 875, 800, 874, 132,  // 261-270
    925, 936, 937, 938, 939, 139, 953, 1038, 957, 967,  // 271-280
    947, 968, 969, 1043, 941, 942, 943, 944, 974, 979,  // 281-290
    984, 989, 950, 1040, 965, 1039, 137, 1084, 1095, 1096,  // 291-300
    1097, 1098, 141, 1106, 1193, 1194, 1186, 1111, 1112, 1196,  // 301-310
    1113, 1114, 1115, 1116, 1117, 1118, 1123, 1128, 1133, 1138,  // 311-320
    1228, 1239, 1240, 1241, 1242, 143, 1250, 1337, 1338, 1330,  // 321-330
    1255, 1256, 1340, 1257, 1258, 1259, 1260, 1261, 1262, 1267,  // 331-340
    1272, 1277, 1282,  // 341-343
};

// The full list with the low-flow pair included. kMember is entry 6, index 5. 1529 appears both as
// entry 25 and as entry 47, so dropping the pair removes one copy and leaves the other.
const std::vector<DDLong> kWriteList = {
    1425, 1436, 1447, 1689, 1458, kMember, 251, 256, 261, 1469,  // 1-10
    266, 248, 282, 272, 276, 288, 279, 376, 291, 294,  // 11-20
    373, 381, 285, 1523, 1529, 1578, 1497, 1692, 1695, 1500,  // 21-30
    1698, 1701, 1479, 1509, 1512, 1506, 1630, 1418, 1439, 1442,  // 31-40
    1428, 1431, 57, 58, 59, 105, 1529, 1415, 543, 542,  // 41-50
    470, 452, 462, 463, 464, 465, 544, 467, 469, 468,  // 51-60
    449, 448, 447, 446, 548, 473, 474, 708, 707, 635,  // 61-70
    617, 627, 628, 629, 630, 709, 632, 634, 633, 614,  // 71-80
    613, 612, 611, 713, 638, 639, 873, 872, 800, 782,  // 81-90
    792, 793, 794, 795, 874, 797, 799, 798, 779, 778,  // 91-100
    777, 776, 878, 803, 804, 1038, 1037, 965, 947, 957,  // 101-110
    958, 959, 960, 1039, 962, 964, 963, 944, 943, 942,  // 111-120
    941, 1043, 968, 969, 1186, 1194, 1112, 1196, 1106, 1107,  // 121-130
    1108, 1109, 1118, 1117, 1116, 1115, 1114, 1330, 1338, 1256,  // 131-140
    1340, 1250, 1251, 1252, 1253, 1262, 1261, 1260, 1259, 1258,  // 141-150
};

// Entries 47 and 48 of the write list, listed while a cut-off is assigned.
constexpr size_t kLowFlowPairAt = 46;

// Compared byte for byte with STREQ. It differs from the help text only by the two spaces before
// the first "|de|" separator.
const char kNominalSizeDescription[] = "UNIT LENGTH  |de|EINHEIT L\xC4NGE|fr|UNITE LONGUEUR|it|UNITA'LUNGHEZZA";
// Also compared byte for byte, so each escaped byte must match exactly as written.
const char kNominalSizeHelp[] = "UNIT LENGTH|de|EINHEIT L\xC4NGE|fr|UNITE LONGUEUR|it|UNITA'LUNGHEZZA";

// The host calls expected from every build of either transfer menu: the collection, then the
// member in it, then the collection again, each after its own getObjectService. It is compared as
// a vector, so the order is part of the check.
const std::vector<std::string> kMemberLookUp = {
    "getObjectService", "getCollection(1727)", "getObjectService", "getCollectionMember(1727, SYSUNITNOMINALDIAMETER)",
    "getObjectService", "getCollection(1727)"};

// Collects the IDs of an action list in list order. A null list gives an empty vector, so a menu
// or variable without actions compares equal to {}.
std::vector<DDLong> ActionIds(const CDDDefinitionList* list) {
    std::vector<DDLong> ids;
    for (int i = 0; list && i < list->getCount(); ++i) ids.push_back(list->getItem(i)->getID());
    return ids;
}

// Everything but the entry IDs: no qualifier, no texts but the member's.
void ExpectPlainEntriesAndMemberTexts(const CDDMenu& menu, size_t memberAt) {
    // Assumes the menu has an item list; every entry in it is checked, not just the member.
    const CDDMenuItemList& items = *menu.getMenuItems();
    for (int i = 0; i < items.getCount(); ++i) {
        const CDDMenuItem& item = *items.getItem(i);
        // Messages carry i + 1 so that a failure names the entry by the same 1-based numbers the
        // list comments use.
        EXPECT_FALSE(item.isReadOnly()) << i + 1;
        // memberAt is 0-based. Every other entry must have an empty description and an empty help.
        const bool member = static_cast<size_t>(i) == memberAt;
        EXPECT_STREQ(item.getDescription().ptr(), member ? kNominalSizeDescription : "") << i + 1;
        EXPECT_STREQ(item.getHelp().ptr(), member ? kNominalSizeHelp : "") << i + 1;
    }
}

// Gives the write list as the menu should show it. Without a cut-off, erasing [46, 48) removes
// entries 47 and 48 (1529 and 1415), so 150 becomes 148.
std::vector<DDLong> WriteListFor(bool cutOffAssigned) {
    std::vector<DDLong> list = kWriteList;
    if (!cutOffAssigned) list.erase(list.begin() + kLowFlowPairAt, list.begin() + kLowFlowPairAt + 2);
    return list;
}

// Two device setups: state 61954 with assignment 61440 and write protection on, and state 61956
// with 61457 and protection off. Both menus must give the same list in each, so the read list
// depends on none of these values.
TEST(ReadListTest, BothMenusListTheSameEntriesInEveryState) {
    ASSERT_EQ(kReadList.size(), 343u);
    for (int state : {61954, 61956}) {
        Device device;
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::PROCPARAASSIGNLOWFLOW, state == 61954 ? 61440 : 61457);
        device.Set(id::phys_hw_write_protection, state == 61954 ? 1 : 0);
        for (DDLong menuId : {id::Menu_Read_from_Device, id::download_variables}) {
            // Each menu is built twice with the log cleared in between. The second build must
            // repeat the full member look-up, so a repeated request still asks the host.
            for (int request = 0; request < 2; ++request) {
                device.ClearLog();
                auto menu = device.Menu(menuId);
                ASSERT_TRUE(menu) << menuId;
                // Only the member look-up takes place here. The read list makes no read of the
                // assignment, unlike the write list.
                EXPECT_EQ(device.Calls(), kMemberLookUp) << menuId << "\n" << device.host().log().text();
                EXPECT_EQ(menu->getAccess(), DD_ACCESS_OFFLINE);
                EXPECT_STREQ(menu->getLabel().ptr(), "Read from Device");
                EXPECT_STREQ(menu->getHelp().ptr(), "");
                EXPECT_EQ(EntryIds(*menu), kReadList) << menuId;
                // Index 8 is entry 9, where kMember sits in kReadList.
                ExpectPlainEntriesAndMemberTexts(*menu, 8);
                // The read menu carries no actions at all, unlike the write menu with its pre- and
                // post-write methods.
                EXPECT_EQ(menu->getPreEditActions(), nullptr);
                EXPECT_EQ(menu->getPreWriteActions(), nullptr);
                EXPECT_EQ(menu->getPostWriteActions(), nullptr);
                EXPECT_TRUE(menu->getAttributesAvailable());
            }
        }
    }
}

TEST(ReadListTest, AlwaysValidWithoutAskingTheHost) {
    Device device;
    device.host().values().setAllMissing(true);
    // Every host value is missing, yet both menus are valid and no call is logged. Validity here
    // does not come from host values.
    for (DDLong menuId : {id::Menu_Read_from_Device, id::download_variables}) EXPECT_TRUE(device.Valid(menuId));
    EXPECT_TRUE(device.Calls().empty());
}

struct AssignmentCase {
    const char* name;
    // With no value, the test marks the variable missing rather than setting it.
    std::optional<int> assignment;  // none: the host has no value
    bool cutOffListed;
};

// The one read of the assignment follows the member entry's look-up; an
// assignment outside the enumeration counts as assigned, a missing one not.
const AssignmentCase kAssignments[] = {
    {"off", 61440, false},         {"mass_flow", 61456, true}, {"volume_flow", 61457, true},
    {"corrected_volume", 61458, true}, {"unknown_code", 12345, true}, {"missing", std::nullopt, false},
};

// Each assignment case is run through both write menus in turn. The log is cleared before each
// build, so each build must make its own look-up and read.
TEST(WriteListTest, LowFlowCutOffPairFollowsTheAssignment) {
    ASSERT_EQ(kWriteList.size(), 150u);
    for (const AssignmentCase& c : kAssignments) {
        Device device;
        if (c.assignment) device.Set(id::PROCPARAASSIGNLOWFLOW, *c.assignment);
        else device.host().values().setMissing(id::PROCPARAASSIGNLOWFLOW);
        for (DDLong menuId : {id::Menu_Write_to_Device, id::upload_variables}) {
            device.ClearLog();
            auto menu = device.Menu(menuId);
            ASSERT_TRUE(menu) << c.name;
            std::vector<std::string> calls = kMemberLookUp;
            // The assignment read comes after the member look-up and exactly once per build,
            // whatever the value or its absence.
            calls.insert(calls.end(), {"getObjectService", "getVariableValue(1523)"});
            EXPECT_EQ(device.Calls(), calls) << c.name << "\n" << device.host().log().text();
            const std::vector<DDLong> expected = WriteListFor(c.cutOffListed);
            EXPECT_EQ(EntryIds(*menu), expected) << c.name << " " << menuId;
            // This counts the expected list, not the menu. The ID must be there twice while the
            // pair is listed and once without it, so the pair carries exactly one copy and the
            // other copy always stays.
            EXPECT_EQ(std::count(expected.begin(), expected.end(), id::PROCPARALOWFLOWCUTHYST), c.cutOffListed ? 2 : 1);
            // Index 5 is entry 6, kMember's place in kWriteList; dropping the pair does not shift
            // it.
            ExpectPlainEntriesAndMemberTexts(*menu, 5);
            // The menu stays valid whether or not the pair is listed, and also when the assignment
            // is missing.
            EXPECT_TRUE(device.Valid(menuId));
        }
    }
}

// Even with every host value missing, each write menu has exactly one pre-write and one post-write
// method. Validity is checked after the log is cleared, so the build's own calls do not count.
TEST(WriteListTest, FramedByTheWriteActionsWithoutHelpAndAlwaysValid) {
    Device device;
    device.host().values().setAllMissing(true);
    for (DDLong menuId : {id::Menu_Write_to_Device, id::upload_variables}) {
        auto menu = device.Menu(menuId);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->getAccess(), DD_ACCESS_OFFLINE);
        EXPECT_STREQ(menu->getLabel().ptr(), "Write to Device");
        EXPECT_STREQ(menu->getHelp().ptr(), "");
        EXPECT_EQ(ActionIds(menu->getPreWriteActions()),
                  std::vector<DDLong>{id::Method_Write_to_Device_PreWriteActions});
        EXPECT_EQ(ActionIds(menu->getPostWriteActions()),
                  std::vector<DDLong>{id::Method_Write_to_Device_PostWriteActions});
        EXPECT_EQ(menu->getPreEditActions(), nullptr);
        EXPECT_TRUE(menu->getAttributesAvailable());
        device.ClearLog();
        EXPECT_TRUE(device.Valid(menuId));
        EXPECT_TRUE(device.Calls().empty());
    }
}

}  // namespace
