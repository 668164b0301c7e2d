// A totalizer's channel and unit: the channel's default follows the fluid,
// the unit's list and default follow the channel, and three methods keep the
// unit in step with the channel between host and device.
#include <gtest/gtest.h>

#include "totalizer_blocks.h"

namespace {

using namespace totalizer_blocks;

// ---------------------------------------------------------------- channel default by fluid

struct FluidCase {
    int fluid;
    // The block at kBlocks[0] takes totalizer1Channel, and any other block takes
    // totalizer2Channel. nullopt means the channel must have an empty default.
    std::optional<int> totalizer1Channel;
    std::optional<int> totalizer2Channel;
};

// The last fluid code matches no case, so neither block gets a channel default. The list of
// channels is still offered in full.
const FluidCase kFluids[] = {
    {62280, 277, 116},  // saturated steam
    {62281, 277, 116},  // superheated steam
    {62282, 273, 116},  // water
    {62283, 277, 273},  // real gas
    {62288, 398, 273},  // compressed air
    {62284, 398, 273},  // natural gas NX-19
    {62285, 277, 273},  // user-defined liquid
    {62286, 273, 273},  // gas volume
    {62287, 273, 273},  // liquid volume
    {62279, std::nullopt, std::nullopt},  // no fluid of the list: no default
};

TEST(ChannelTest, DefaultFollowsTheFluidInEachBlockAndTheListNever) {
    for (const FluidCase& c : kFluids) {
        for (const Block& block : kBlocks) {
            // A fresh device for each pair, so reads and values from the pair before cannot count.
            Device device;
            device.Set(id::PROCPARASELECTFLUID, c.fluid);
            device.Set(id::HMISTATELOCKING, 61955);
            device.Set(id::phys_write_locking, 2457);
            auto channel = device.Variable(block.channel);
            ASSERT_TRUE(channel);
            // The blocks are told apart by address within kBlocks, not by a field of Block.
            const auto expected = &block == &kBlocks[0] ? c.totalizer1Channel : c.totalizer2Channel;
            const CDDCommonVariant& value = channel->getTypeInfo()->getDefaultValue();
            if (expected) {
                EXPECT_EQ(value.getKind(), CDDCommonVariant::INT);
                EXPECT_EQ(value.getInt(), *expected) << block.name << " fluid " << c.fluid;
            } else {
                EXPECT_TRUE(value.isEmpty()) << block.name << " fluid " << c.fluid;
            }
            // The channel list is the same four values whatever the fluid.
            EXPECT_EQ(EnumeratorValues(*channel), (std::vector<DDLong>{273, 277, 398, 116}));
            EXPECT_TRUE(channel->getHandling(DD_HANDLING_WRITE));
            // The handling's reads, then the fluid once.
            EXPECT_EQ(device.Reads(), (std::vector<DDLong>{id::HMISTATELOCKING, id::phys_write_locking,
                                                           id::PROCPARASELECTFLUID}));
        }
    }
}

// No values are set, since only the actions' IDs are checked. One device serves both blocks.
TEST(ChannelTest, EditingSetsTheUnitAndWritingWritesIt) {
    Device device;
    for (const Block& block : kBlocks) {
        auto channel = device.Variable(block.channel);
        // The count is asserted first, so getItem(0) is never called on an empty list.
        ASSERT_EQ(channel->getPostEditActions()->getCount(), 1);
        EXPECT_EQ(channel->getPostEditActions()->getItem(0)->getID(), block.syncUnit);
        ASSERT_EQ(channel->getPostWriteActions()->getCount(), 1);
        EXPECT_EQ(channel->getPostWriteActions()->getItem(0)->getID(), block.syncUnitWrite);
        auto unit = device.Variable(block.unit);
        ASSERT_EQ(unit->getPostReadActions()->getCount(), 1);
        EXPECT_EQ(unit->getPostReadActions()->getItem(0)->getID(), block.readChannel);
    }
}

// ---------------------------------------------------------------- unit list by channel

struct UnitCase {
    int channel;
    std::size_t count;
    // nullopt means the unit's default must be an empty variant.
    std::optional<int> defaultUnit;
    std::pair<DDLong, std::string> first, last;
};

// The default need not be the first entry. Channel 398 lists 1053 first but defaults to 1521.
// Channels 0 and 1010 give an empty list and no default.
const UnitCase kUnits[] = {
    {273, 22, 1034, {1034, "|en|m\xB3"}, {57352, "CUSTOM UNIT"}},
    {277, 6, 1088, {1088, "kg"}, {34048, "ton"}},
    {398, 4, 1521, {1053, "|en|Scf"}, {1531, "|en|Nl"}},
    {116, 12, 1179, {1171, "|en|GJ"}, {35844, "|en|GBtu"}},
    {0, 0, std::nullopt, {}, {}},
    {1010, 0, std::nullopt, {}, {}},
};

TEST(UnitTest, ListAndDefaultFollowTheChannelReadOnceForEach) {
    for (const UnitCase& c : kUnits) {
        for (const Block& block : kBlocks) {
            SCOPED_TRACE(std::string(block.name) + " channel " + std::to_string(c.channel));
            Device device;
            device.Set(block.channel, c.channel);
            // Access is set to 61954, and the unit is expected to be read only here and in every
            // case.
            device.Set(id::HMISTATELOCKING, 61954);
            auto unit = device.Variable(block.unit);
            ASSERT_TRUE(unit);
            const auto entries = Enumerators(*unit);
            ASSERT_EQ(entries.size(), c.count);
            if (c.count) {
                EXPECT_EQ(entries.front(), c.first);
                EXPECT_EQ(entries.back(), c.last);
            }
            const CDDCommonVariant& value = unit->getTypeInfo()->getDefaultValue();
            if (c.defaultUnit) {
                EXPECT_EQ(value.getInt(), *c.defaultUnit);
                EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                        [&](const auto& entry) { return entry.first == *c.defaultUnit; }))
                    << "the default is a unit of the list";
            } else {
                EXPECT_TRUE(value.isEmpty());
            }
            EXPECT_FALSE(unit->getHandling(DD_HANDLING_WRITE));
            // Both access reads come before both channel reads, and no other item is read.
            EXPECT_EQ(device.Reads(), (std::vector<DDLong>{id::HMISTATELOCKING, id::HMISTATELOCKING, block.channel,
                                                           block.channel}));
        }
    }
}

TEST(UnitTest, MassUnitsCarryTheirHelpsAndOnlyThem) {
    Device device;
    // With channel 277 the unit list is the six mass units.
    device.Set(id::func6_TOT_channel, 277);
    auto unit = device.Variable(id::func6_TOT_unit_tot);
    const CDDEnumeratorSet& set = *unit->getTypeInfo()->getEnumeratorSet();
    ASSERT_EQ(set.getCount(), 6);
    // Each language part of entry 2's help is compared in full, including the blank at its end.
    EXPECT_STREQ(set.getItem(2)->getHelp().ptr(),
                 "Metric ton; 1 t = 10\xB3kg  |de|Metrische Tonne; 1 t = 1000 kg  |fr|Tonne m\xE9trique ; 1 t = 10\xB3kg"
                 "  |it|Tonnellate metriche; 1 t = 10\xB3kg  |es|Tonelada m\xE9trica; 1 t = 10\xB3kg ");
    EXPECT_STREQ(set.getItem(5)->getHelp().ptr(), "") << "ton has no help";
    // The channel is changed on the same device, and the next Variable call must rebuild the list
    // for volume.
    device.Set(id::func6_TOT_channel, 273);
    const auto volume = Enumerators(*device.Variable(id::func6_TOT_unit_tot));
    // Six volume entries share the text "|en|bbl" and are told apart only by their values.
    EXPECT_EQ(std::count_if(volume.begin(), volume.end(), [](const auto& e) { return e.second == "|en|bbl"; }), 6);
}

// ---------------------------------------------------------------- unit synchronisation

struct SyncCase {
    int channel;
    int unit;
};

// An unknown channel gives 1010, a code no unit list offers: kept as the
// description gives it.
const SyncCase kSyncs[] = {{273, 1034}, {277, 1088}, {398, 1521}, {116, 1179}, {0, 1010}, {274, 1010}};

TEST(UnitSynchronisationTest, PutsTheChannelsDefaultUnitAndSavesWithoutAnyCommand) {
    for (const SyncCase& c : kSyncs) {
        for (const Block& block : kBlocks) {
            Device device;
            // The channel is stored as a long variant, which is what getLongValue reads in the
            // method.
            device.Set(Name(block, "_TOT_channel"), CDDCommonVariant::FromLong(c.channel));
            // An abort is set on the first cancellable call, yet the run returns 0 and the
            // expected calls hold no isAborted. The sync therefore reaches SaveValues without a
            // cancellable step.
            device.host().script().abortAtCancellable = 1;
            EXPECT_EQ(device.Execute(block.syncUnit), 0);
            // The whole run is read the channel, put its unit, save, and fetch the result, with no
            // read or write command.
            EXPECT_EQ(device.Calls(),
                      (std::vector<std::string>{
                          "CreateMethodContext",
                          "Begin(" + std::to_string(block.syncUnit) + " " + block.syncUnitName + ", 0)",
                          "getLongValue(" + Name(block, "_TOT_channel") + ")",
                          "putLongValue(" + Name(block, "_TOT_unit_tot") + ", " + std::to_string(c.unit) + ")",
                          "SaveValues", "getResult"}))
                << block.name << " channel " << c.channel;
            EXPECT_EQ(device.Stored(Name(block, "_TOT_unit_tot"))->getLong(), c.unit) << block.name;
            // Each method context opened by Execute must be closed again by the end of the run.
            EXPECT_EQ(device.host().openMethodContexts(), 0);
        }
    }
}

// The write of the unit after the channel's write and the read of the
// channel after the unit's: one command each, then the abort check.
TEST(UnitSynchronisationTest, WriteAndReadCompanionsEndWithTheAbortCheck) {
    for (const Block& block : kBlocks) {
        struct {
            DDLong method;
            std::string command;
        } const companions[] = {{block.syncUnitWrite, "WriteCommand(write_" + Name(block, "_TOT_unit_tot") + ")"},
                                {block.readChannel, "ReadCommand(read_" + Name(block, "_TOT_channel") + ")"}};
        for (const auto& companion : companions) {
            for (int abortAt : {0, 1}) {
                for (bool abortFlag : {false, true}) {
                    Device device;
                    device.host().script().abortAtCancellable = abortAt;
                    // An abort counts only when the context reports one and the flag given to
                    // Execute is false. For example, abortAt 1 with flag false returns -2 after
                    // ProcessAbort(0) and putResult(-2).
                    const bool aborted = abortAt && !abortFlag;
                    EXPECT_EQ(device.Execute(companion.method, abortFlag), aborted ? -2 : 0);
                    auto calls = device.Calls();
                    // The first two calls, creating the context and Begin, are the same in every
                    // run and are dropped.
                    calls.erase(calls.begin(), calls.begin() + 2);  // context and Begin
                    std::vector<std::string> expected = {companion.command, "isAborted"};
                    if (aborted) expected.insert(expected.end(), {"ProcessAbort(0)", "putResult(-2)"});
                    expected.push_back("getResult");
                    EXPECT_EQ(calls, expected) << companion.command << abortAt << abortFlag;
                }
            }
        }
    }
}

// A value the host does not have matches no case: the channel and the unit
// get no default, the unit no list, the status limit every limit, and the
// total stays read only.
TEST(MissingHostValueTest, NoCaseMatchesAMissingValue) {
    for (const Block& block : kBlocks) {
        Device device;
        device.Set(id::HMISTATELOCKING, 61955);
        device.Set(id::phys_write_locking, 2457);
        // The fluid, the channel, the quality and the target mode are all made missing in the
        // host.
        for (DDLong missing : {DDLong(id::PROCPARASELECTFLUID), block.channel, block.quality, block.targetMode})
            device.host().values().setMissing(missing);
        EXPECT_TRUE(device.Variable(block.channel)->getTypeInfo()->getDefaultValue().isEmpty());
        auto unit = device.Variable(block.unit);
        EXPECT_TRUE(unit->getTypeInfo()->getDefaultValue().isEmpty());
        EXPECT_EQ(unit->getTypeInfo()->getEnumeratorSet()->getCount(), 0);
        // Clears the log so that Reads() below counts only the status limit's own reads.
        device.ClearLog();
        auto limit = device.Variable(block.statusLimit);
        // With the quality missing, every limit is offered, as for any quality other than 32 or
        // 48.
        EXPECT_EQ(EnumeratorValues(*limit), (std::vector<DDLong>{0, 1, 2, 3}));
        EXPECT_FALSE(limit->getHandling(DD_HANDLING_WRITE));
        // The quality is read twice and then the handling's reads follow, ending with the target
        // mode, which is missing and gives no write access.
        EXPECT_EQ(device.Reads(), (std::vector<DDLong>{block.quality, block.quality, id::HMISTATELOCKING,
                                                       id::phys_write_locking, block.targetMode}));
        EXPECT_FALSE(device.Variable(block.totalValue)->getHandling(DD_HANDLING_WRITE));
    }
}

}  // namespace
