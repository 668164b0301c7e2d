// Totalizer 2 is an instance of the totalizer template: item by item it is
// totalizer 1 shifted by 144 IDs, with its own target mode and total quality,
// its own number in three texts, and only the differences its block states.
#include <gtest/gtest.h>

#include "json_writer.h"
#include "totalizer_blocks.h"

namespace {

using namespace totalizer_blocks;

// The distance in IDs between the two blocks' first items. Adding it to a totalizer 1 ID gives the
// matching totalizer 2 item.
constexpr DDLong kOffset = id::func6 - id::func5;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that holds the searched text is
    // not scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// What a host sees of an item, with the names, block number and numbered
// texts of totalizer 1 written as totalizer 2's.
std::string AsTotalizer2(Json object) {
    // The ID differs by kOffset in every pair, so it is removed before the two JSON texts are
    // compared.
    object.erase("id");
    std::string text = object.dump();
    ReplaceAll(text, "SyncUnitTotChannel", "SyncUnitTot_2_Channel");
    ReplaceAll(text, "func5", "func6");
    ReplaceAll(text, "function_block_5", "function_block_6");
    // Only a 5 followed by a comma in a "number" field is replaced, so other fives in the text
    // stay as they are.
    ReplaceAll(text, "\"number\":5,", "\"number\":6,");  // the block item's
    ReplaceAll(text, "Function Block 5", "Function Block 6");
    ReplaceAll(text, "Bloc fonctionnel 5", "Bloc fonctionnel 6");
    ReplaceAll(text, "Blocco funzionale 5", "Blocco funzionale 6");
    ReplaceAll(text, "Bloque de función 5", "Bloque de función 6");
    // Each word followed by " 1" becomes the same word followed by " 2", applied in the order
    // listed.
    for (const char* word : {"Totalizer", "Summenzähler", "Totalisateur", "totalizzatore", "Totalizador",
                             "Totalizer 1 Value", "Zählwerkausgang", "Sortie compteur", "Uscita contatore",
                             "Salida totalizador"})
        ReplaceAll(text, std::string(word) + " 1", std::string(word) + " 2");
    return text;
}

// Both sides of a comparison pass through here. Totalizer 2's text holds none of totalizer 1's
// names, so only totalizer 1's is rewritten.
std::string Observed(Device& device, DDLong item) {
    // The clone is owned by the unique_ptr and calculated in place. Kinds not named below are
    // dumped uncalculated.
    std::unique_ptr<CDDObject> object(device.host().objects().cloneAs<CDDObject>(item));
    switch (object->getcDefinition()->getKind()) {
        case DD_OBJECT_VARIABLE: device.component().CalculateVariable(0, object.get()); break;
        case DD_OBJECT_COMMAND: device.component().CalculateCommand(0, object.get()); break;
        case DD_OBJECT_MENU: device.component().CalculateMenu(0, object.get()); break;
        case DD_OBJECT_METHOD: device.component().CalculateMethod(0, object.get()); break;
        case DD_OBJECT_COLLECTION: device.component().CalculateCollection(0, object.get()); break;
        case DD_OBJECT_UNIT: device.component().CalculateUnit(0, object.get()); break;
        case DD_OBJECT_BLOCK: device.component().CalculateBlock(0, object.get()); break;
        default: break;
    }
    return AsTotalizer2(ObjectJson(*object));
}

struct DeviceState {
    const char* name;
    int accessState, mode, quality, channel, fluid;
};

// A fluid whose channel default is the same in both blocks, so that only
// the block's stated differences remain.
const DeviceState kStates[] = {
    {"customer_man_good_mass", 61955, 16, 32, 277, 62286},
    {"locked_auto_bad_energy", 61954, 8, 0, 116, 62287},
    {"service_oos_uncertain_unknown_channel", 61956, 128, 16, 5, 62286},
};

TEST(TotalizerInstanceTest, EveryItemIsTotalizer1sShiftedExceptTheTwoOnlineAlarmMenus) {
    for (const DeviceState& state : kStates) {
        Device device;
        device.Set(id::HMISTATELOCKING, state.accessState);
        device.Set(id::phys_write_locking, 2457);
        device.Set(id::PROCPARASELECTFLUID, state.fluid);
        for (const Block& block : kBlocks) {
            // Both blocks get the same mode, quality and channel, so any difference must come from
            // the block itself.
            device.Set(block.targetMode, state.mode);
            device.Set(block.quality, state.quality);
            device.Set(block.channel, state.channel);
        }
        // Every item from func5 through Page_reset_func5_offline is compared with the item kOffset
        // above it.
        for (DDLong item = id::func5; item <= id::Page_reset_func5_offline; ++item) {
            std::string first = Observed(device, item);
            const std::string second = Observed(device, item + kOffset);
            // In totalizer 1 these two menus have online access. Rewriting that to offline before
            // the comparison means totalizer 2 must have offline access there.
            if (item == id::OnlineWindow_S_alarm_func5 || item == id::Page_alarm_overview_func5) {
                ReplaceAll(first, "\"access\":\"online\"", "\"access\":\"offline\"");
                // The rewritten text must differ from a new observation, which proves the online
                // access was there to replace.
                EXPECT_NE(first, Observed(device, item)) << "ONLINE in totalizer 1";
            }
            EXPECT_EQ(first, second) << state.name << " item " << item;
        }
    }
}

TEST(TotalizerInstanceTest, BlocksCarryTheirNumbersAndEveryItemIsValidWithoutReads) {
    Device device;
    device.Set(id::HMISTATELOCKING, 61954);
    EXPECT_EQ(device.Calculate<CDDBlock>(id::function_block_5)->getNumber(), 5);
    EXPECT_EQ(device.Calculate<CDDBlock>(id::function_block_6)->getNumber(), 6);
    int valid = 0;
    // Both blocks are walked over kOffset IDs each, from their first item.
    for (DDLong first : {id::func5, id::func6}) {
        for (DDLong item = first; item < first + kOffset; ++item) {
            const auto kind = device.host().objects().find(item)->getcDefinition()->getKind();
            // Only variables, menus and methods are checked for validity and counted.
            if (kind != DD_OBJECT_VARIABLE && kind != DD_OBJECT_MENU && kind != DD_OBJECT_METHOD) continue;
            // The log is cleared before each item, so Valid must do without any host read for
            // every item on its own.
            device.ClearLog();
            EXPECT_TRUE(device.Valid(item)) << item;
            EXPECT_TRUE(device.Reads().empty()) << item;
            ++valid;
        }
    }
    // Each block holds 97 items of those three kinds.
    EXPECT_EQ(valid, 2 * 97);
}

// The alarm overview lists the limits read only, then the blank members of
// the alarm states and values, each with the member's description " ".
TEST(TotalizerInstanceTest, AlarmOverviewTakesItsMemberEntriesFromTheBlankCollection) {
    Device device;
    // The page is calculated with no values set on the device.
    auto page = device.Menu(id::Page_alarm_overview_func6);
    ASSERT_TRUE(page);
    EXPECT_EQ(EntryIds(*page),
              (std::vector<DDLong>{id::func6_TOT_hi_hi_lim, id::func6_TOT_hi_lim, id::func6_TOT_lo_lim,
                                   id::func6_TOT_lo_lo_lim, id::func6_TOT_hi_hi_alm_state, id::func6_TOT_hi_alm_state,
                                   id::func6_TOT_lo_alm_state, id::func6_TOT_lo_lo_alm_state,
                                   id::func6_TOT_hi_hi_alm_value, id::func6_TOT_hi_alm_value,
                                   id::func6_TOT_lo_alm_value, id::func6_TOT_lo_lo_alm_value}));
    const CDDMenuItemList& entries = *page->getMenuItems();
    for (int i = 0; i < entries.getCount(); ++i) {
        // The four limits are read only and have an empty description. The alarm state and value
        // members have a single blank as description.
        EXPECT_EQ(entries.getItem(i)->isReadOnly(), i < 4) << i;
        EXPECT_STREQ(entries.getItem(i)->getDescription().ptr(), i < 4 ? "" : " ") << i;
        EXPECT_STREQ(entries.getItem(i)->getHelp().ptr(), "") << i;
    }
    // The calculation is expected to ask for collections 16 times and for collection members 8
    // times.
    EXPECT_EQ(device.host().log().count("getCollection"), 16u);
    EXPECT_EQ(device.host().log().count("getCollectionMember"), 8u);
}

}  // namespace
