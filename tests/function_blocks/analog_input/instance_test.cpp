// Blocks 2, 3 and 4 are instances of block 1: item by item, each one answers
// as block 1's counterpart with the block's own items, names, number and
// numbered texts, and reads the host in the same order, apart from the
// attributes the block states as its own (checked by the other block tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analog_input_blocks.h"
#include "json_writer.h"

namespace {

using namespace analog_input_blocks;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Block 1's names, block number and numbered texts as `block` has them.
std::string AsBlock(const Block& block, std::string text) {
    const std::string digit = std::to_string(block.number);
    text = block.Name(text);
    ReplaceAll(text, "function_block_1", "function_block_" + digit);
    ReplaceAll(text, "AI_1_OUT_SCALE_UNIT", "AI_" + digit + "_OUT_SCALE_UNIT");
    ReplaceAll(text, "\"number\":1,", "\"number\":" + digit + ",");  // the block item's
    for (const char* words : {"Analog Input", "Entrée analogique", "Ingresso analogico", "Entrada analógica",
                              "Function Block", "Bloc fonctionnel", "Blocco funzionale", "Bloque de función"})
        ReplaceAll(text, std::string(words) + " 1", std::string(words) + " " + digit);
    return text;
}

// What a host sees of an item: its attributes, without the attributes the
// block states as its own, and the variables it read.
struct Observation {
    std::string attributes;
    std::vector<DDLong> reads;
};

Observation Observe(Device& device, const Block& block, DDLong block1Item) {
    const DDLong item = block(block1Item);
    device.ClearLog();
    std::unique_ptr<CDDObject> object = device.Calculate<CDDObject>(item);
    if (!object) return {"no object", {}};
    Json json = ObjectJson(*object);
    json.erase("id");
    if (block1Item == id::func1_AI_channel) json["attributes"]["type"].erase("default");
    if (block1Item == id::Group_display_func1 || block1Item == id::Tab_ro_func1_offline)
        json["attributes"].erase("entries");
    std::vector<DDLong> reads = device.Reads();
    if (block1Item == id::func1_AI_out_value) {
        json["attributes"].erase("handling");
        reads.clear();
    }
    return {json.dump(), reads};
}

struct DeviceState {
    const char* name;
    int accessState, writeLocking, mode, quality, failSafeType;
    double limit;
    int decimalPoint;
};

const DeviceState kStates[] = {
    {"customer_man_good", 61955, 2457, 16, 32, 0, 12.5, 3},
    {"locked_auto_bad", 61954, 2457, 8, 0, 1, 1e10, 7},
    {"service_write_locked_oos_uncertain", 61956, 0, 128, 48, 2, -3.4e38, -1},
};

void SetState(Device& device, const Block& block, const DeviceState& state) {
    device.Set(id::HMISTATELOCKING, state.accessState);
    device.Set(id::phys_write_locking, state.writeLocking);
    device.Set(block(id::func1_AI_target_mode), state.mode);
    device.Set(block(id::func1_AI_out_status_quality), state.quality);
    device.Set(block(id::func1_AI_simulate_status_quality), state.quality);
    device.Set(block(id::func1_AI_FSafeType), state.failSafeType);
    device.Set(block(id::func1_AI_out_decimal_point), state.decimalPoint);
    for (DDLong limit : {id::func1_AI_hi_hi_lim, id::func1_AI_hi_lim, id::func1_AI_lo_lim, id::func1_AI_lo_lo_lim})
        device.Set(block(limit), CDDCommonVariant(state.limit));
}

using AnalogInputInstance = BlockTest;

TEST_P(AnalogInputInstance, EveryItemAnswersAsBlock1sCounterpart) {
    const Block& block1 = kBlocks[0];
    // The host keeps the collections with the members their callbacks give.
    for (const Block& each : {block1, block})
        for (DDLong collection : {id::func1, id::func1_short, id::func1_blank})
            device.host().objects().add(*device.Calculate<CDDCollection>(each(collection)));
    for (const DeviceState& state : kStates) {
        SCOPED_TRACE(state.name);
        SetState(device, block1, state);
        SetState(device, block, state);
        for (DDLong item = id::func1; item <= id::Tab_ro_func1_interface; ++item) {
            const Observation first = Observe(device, block1, item);
            const Observation own = Observe(device, block, item);
            EXPECT_EQ(AsBlock(block, first.attributes), own.attributes) << "item " << block(item);
            EXPECT_EQ(block.Items(first.reads), own.reads) << "item " << block(item);
        }
    }
}

TEST_P(AnalogInputInstance, NamesFollowTheBlockAndEveryItemHasItsKind) {
    const auto& objects = device.host().objects();
    for (DDLong item = id::func1; item <= id::Tab_ro_func1_interface; ++item) {
        const CDDDefinition& first = *objects.find(item)->getcDefinition();
        const CDDDefinition& own = *objects.find(block(item))->getcDefinition();
        EXPECT_EQ(AsBlock(block, first.getName().str()), own.getName().str()) << block(item);
        EXPECT_EQ(first.getKind(), own.getKind()) << block(item);
    }
    EXPECT_EQ(objects.idOf(block.statusLimitReset), block(id::method_set_status_limit_func1));
}

INSTANTIATE_TEST_SUITE_P(Blocks2To4, AnalogInputInstance, testing::ValuesIn(std::begin(kBlocks) + 1, std::end(kBlocks)),
                         BlockName);

}  // namespace
