// The volume-flow unit table as the linearization values use it: every one of
// the 88 codes gives a text, the same text the unit selector's enumeration
// shows for it, and any other value the empty text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/device.h"

namespace {

// The table's codes, by their runs.
std::vector<int> VolumeFlowCodes() {
    // 13 + 13 + 7 + 4 + 47 + 4 = 88 codes, in the order the selector lists them.
    std::vector<int> codes;
    auto run = [&](int first, int last) {
        for (int code = first; code <= last; ++code) codes.push_back(code);
    };
    run(1347, 1359);
    run(1362, 1374);
    for (int code : {1451, 1455, 1459, 1466, 1470, 1474, 1478}) codes.push_back(code);
    run(1511, 1514);
    run(32768, 32814);
    run(57355, 57358);
    return codes;
}

class VolumeFlowUnitTableTest : public testing::Test {
protected:
    // Sets the selector, then reads the constant unit of a flow value whose unit text comes
    // through the chain from that selector.
    std::string ChainText(int selector) {
        device.Set(id::trans1_volume_flow_units_vn, selector);
        return device.Variable(id::SERVICEVORTEXFLOWVALUE3)->getConstantUnit().str();
    }

    Device device;
};

TEST_F(VolumeFlowUnitTableTest, ChainGivesTheSelectorsEnumeratorTextForEveryCode) {
    const std::vector<int> codes = VolumeFlowCodes();
    ASSERT_EQ(codes.size(), 88u);
    auto selector = device.Variable(id::trans1_volume_flow_units_vn);
    ASSERT_TRUE(selector);
    const auto enumerators = Enumerators(*selector);
    // The selector must list exactly these codes in this order; a reordering fails on the first
    // mismatched index.
    ASSERT_EQ(enumerators.size(), codes.size()) << "the selector lists the table in table order";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(enumerators[i].first, codes[i]);
        EXPECT_FALSE(enumerators[i].second.empty()) << codes[i];
        EXPECT_EQ(ChainText(codes[i]), enumerators[i].second) << codes[i];
    }
}

// Distinct codes can share a text: 1362 and 1367 both give "gal/s", and 1366 and 1478 both give
// "Mgl/day". Neighbours just outside a run, such as 1360, 1375, 32815 and 57354, give the empty
// text.
TEST_F(VolumeFlowUnitTableTest, TextsOfTheCodesThatMatter) {
    struct TextCase {
        int code;
        std::string text;
    };
    const TextCase cases[] = {
        {1347, "m\xB3/s"},
        {1349, "m\xB3/h"},  // the selector's default
        {1350, "m\xB3/day"},
        {1362, "gal/s"},
        {1367, "gal/s"},
        {1366, "Mgl/day"},
        {1478, "Mgl/day"},
        {1371, "bbl/s"},
        {32795, "bbl/s"},
        {32814, "bbl/day"},
        {1511, "cm\xB3/s"},
        {32768, "dm\xB3/s"},
        {57355, "CUSTOM UNIT/s"},
        {57356, "CUSTOM UNIT/min"},
        {57357, "CUSTOM UNIT/h"},
        {57358, "CUSTOM UNIT/day"},
        {0, ""},
        {1360, ""},
        {1361, ""},
        {1375, ""},
        {32815, ""},
        {57354, ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ChainText(c.code), c.text) << c.code;
}

TEST_F(VolumeFlowUnitTableTest, MissingSelectorValueGivesTheEmptyText) {
    device.host().values().setMissing(id::trans1_volume_flow_units_vn);
    // A missing value has no code to look up, so the chain text is empty.
    EXPECT_EQ(device.Variable(id::SERVICEVORTEXFLOWVALUE1)->getConstantUnit().str(), "");
}

}  // namespace
