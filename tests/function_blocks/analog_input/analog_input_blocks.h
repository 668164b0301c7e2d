// The four analog input blocks as the tests see them: block 1's items and
// names as block N has them, and the attributes each block states as its own.
// Tests written against block 1's items run over every block through this.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/device.h"

namespace analog_input_blocks {

struct Block {
    int number;
    // What the block states as its own.
    DDLong channelDefault;
    bool displayGroupShowsAlarmSum;
    bool offlineTabListsSetUnitToBus;
    bool outputWritableInManualAlone;  // whatever the access state and write locking
    const char* statusLimitReset;      // the reset method's name

    // Block 1's item as this block has it: the block's own items lie 165 IDs
    // further per block, its auxiliary parameters (121-125) 5 further; other
    // items are the same for every block.
    DDLong operator()(DDLong block1Item) const {
        if (block1Item >= id::func1 && block1Item <= id::Tab_ro_func1_interface)
            return block1Item + 165 * (number - 1);
        if (block1Item >= id::func1_AI_simulation_enabled && block1Item <= id::func1_AI_out_status_quality)
            return block1Item + 5 * (number - 1);
        return block1Item;
    }
    std::vector<DDLong> Items(const std::vector<DDLong>& block1Items) const {
        std::vector<DDLong> items;
        for (DDLong item : block1Items) items.push_back((*this)(item));
        return items;
    }

    // Block 1's names in a text as this block has them.
    std::string Name(std::string text) const {
        const std::string reset = "method_set_status_limit_func1";
        if (std::size_t at = text.find(reset); at != std::string::npos) text.replace(at, reset.size(), statusLimitReset);
        const char digit = char('0' + number);
        for (std::size_t at = text.find("func1"); at != std::string::npos; at = text.find("func1", at + 1))
            text[at + 4] = digit;
        return text;
    }
};

inline const Block kBlocks[] = {
    {1, 273, false, true, false, "method_set_status_limit_func1"},
    {2, 277, true, false, false, "method_set_status_limit_func2"},
    {3, 398, true, false, false, "method_set_status_limit_func3"},
    {4, 285, true, false, true, "method_set_status_limit_1"},
};

inline void PrintTo(const Block& block, std::ostream* os) { *os << "block" << block.number; }

inline std::string BlockName(const testing::TestParamInfo<Block>& info) {
    return "block" + std::to_string(info.param.number);
}

// A test that runs over the four blocks; `block` maps block 1's items.
class BlockTest : public testing::TestWithParam<Block> {
protected:
    const Block& block = GetParam();
    Device device;
};

}  // namespace analog_input_blocks
