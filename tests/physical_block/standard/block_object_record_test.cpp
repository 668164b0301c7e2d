// The physical block item and its block object record: fixed attributes,
// read only, always valid, and no host call whatever the host holds.
#include <gtest/gtest.h>

#include <optional>

#include "support/device.h"

namespace {

// One expected row per variable of the record. An empty defaultValue means the type must report an
// empty default. maxEnumIndex is -1 on every unsigned row. The enumerators hold the values in the
// order the enumerator set gives them, and they are empty for unsigned rows.
struct RecordCase {
    DDLong id;
    enumDDVariableType type;
    int size;
    std::optional<int> defaultValue;
    int maxEnumIndex;
    std::vector<DDLong> enumerators;
};

// Twelve rows, all checked under each access state, so a variable added to the record needs its
// row here before the test passes again.
const RecordCase kRecord[] = {
    {id::phys_blk_reserve, DD_TYPE_UNSIGNED, 1, {}, -1, {}},
    {id::phys_blk_object, DD_TYPE_ENUMERATED, 1, {}, 1, {1}},
    {id::phys_blk_parent_class, DD_TYPE_ENUMERATED, 1, {}, 1, {1}},
    {id::phys_blk_class, DD_TYPE_ENUMERATED, 1, 250, 0, {250}},
    {id::phys_blk_dd_reference, DD_TYPE_UNSIGNED, 4, {}, -1, {}},
    {id::phys_blk_dd_rev, DD_TYPE_UNSIGNED, 2, {}, -1, {}},
    {id::phys_blk_profile, DD_TYPE_ENUMERATED, 2, {}, 16514, {16385, 16386, 16513, 16514}},
    {id::phys_blk_profile_rev, DD_TYPE_ENUMERATED, 2, 768, 0, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}},
    {id::phys_blk_execution_time, DD_TYPE_UNSIGNED, 1, {}, -1, {}},
    {id::phys_blk_num_parameters, DD_TYPE_UNSIGNED, 2, {}, -1, {}},
    {id::phys_blk_index_view_1, DD_TYPE_UNSIGNED, 2, {}, -1, {}},
    {id::phys_blk_num_view_lists, DD_TYPE_UNSIGNED, 1, {}, -1, {}},
};

// One Device serves all three access states of the first test, so its host log gathers the calls
// of every pass and the single Calls() check at the end covers them together.
class BlockObjectRecordTest : public testing::Test {
protected:
    Device device;
};

TEST_F(BlockObjectRecordTest, VariablesAreFixedReadOnlyAndValidInAnyAccessState) {
    // Each state is paired with the same phys_write_locking value. The expectations inside never
    // depend on the state, and that independence is what is being asserted.
    for (int state : {61954, 61955, 61956}) {
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, 2457);
        for (const RecordCase& c : kRecord) {
            auto variable = device.Variable(c.id);
            ASSERT_TRUE(variable) << c.id;
            EXPECT_TRUE(variable->getAttributesAvailable());
            const CDDType& type = *variable->getTypeInfo();
            EXPECT_EQ(type.getType(), c.type) << c.id;
            EXPECT_EQ(type.getSize(), c.size) << c.id;
            // Emptiness must match the row. phys_blk_class must hold a default and it must read
            // 250, while phys_blk_reserve must hold none.
            EXPECT_EQ(type.getDefaultValue().isEmpty(), !c.defaultValue) << c.id;
            if (c.defaultValue) {
                EXPECT_EQ(type.getDefaultValue().getInt(), *c.defaultValue) << c.id;
            }
            EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex) << c.id;
            std::vector<DDLong> values;
            // Only the values are compared here; the enumerator texts are looked at in
            // TextsKeepTheirBlanks.
            for (const auto& [value, text] : Enumerators(*variable)) values.push_back(value);
            EXPECT_EQ(values, c.enumerators) << c.id;
            // Formats and range count are checked for unsigned rows alone; enumerated rows skip
            // these three checks.
            if (c.type == DD_TYPE_UNSIGNED) {
                EXPECT_STREQ(type.getDisplayFormat().ptr(), "%u");
                EXPECT_STREQ(type.getEditFormat().ptr(), "%u");
                EXPECT_EQ(type.getMaxRangeNo(), -1);
            }
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
            EXPECT_FALSE(variable->getHandling(DD_HANDLING_WRITE)) << c.id;
            // Exactly one class code may be set: DD_CLASS_CONTAINED must read true and every other
            // code below DD_CLASS_CODE_COUNT must read false.
            for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
                EXPECT_EQ(variable->getClass()->getClassInfo(code), code == DD_CLASS_CONTAINED) << c.id;
            EXPECT_STREQ(variable->getConstantUnit().ptr(), "");
            EXPECT_TRUE(device.Valid(c.id));
        }
    }
    // Checked once after all three passes: none of the lookups may have reached the host, and on
    // failure the host log is printed.
    EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
}

TEST_F(BlockObjectRecordTest, TextsKeepTheirBlanks) {
    auto revision = device.Variable(id::phys_blk_dd_rev);
    // Each language part is followed by two blanks before its |xx| marker, and the last part ends
    // in one blank; STREQ compares byte for byte, so trimmed or collapsed blanks fail.
    EXPECT_STREQ(revision->getLabel().ptr(),
                 "DD Revision  |de|DD-Revision  |fr|R\xE9vision DD  |it|Revisione DD  |es|Revisi\xF3n DD ");
    auto reference = device.Variable(id::phys_blk_dd_reference);
    // The fragment has four blanks inside a word, so a help text whose blank runs were collapsed
    // would yield npos.
    EXPECT_NE(reference->getHelp().str().find("descripci\xF3    n del aparato"), std::string::npos);
    auto profileRevision = device.Variable(id::phys_blk_profile_rev);
    // The last enumerator is 768, the same value kRecord expects as the default of
    // phys_blk_profile_rev.
    EXPECT_EQ(Enumerators(*profileRevision).back(), (std::pair<DDLong, std::string>{768, "3.0"}));
}

TEST_F(BlockObjectRecordTest, BlockIsThePhysicalBlockNumberOne) {
    // Calculating the block itself must also be answered without any host call, as the final check
    // asserts.
    auto block = device.Calculate<CDDBlock>(id::physical_block);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getType(), DD_BLOCK_PHYSICAL);
    EXPECT_EQ(block->getNumber(), 1);
    EXPECT_EQ(block->getBlockKind(), DD_BLOCK_KIND_STANDARD);
    EXPECT_TRUE(block->getAttributesAvailable());
    EXPECT_TRUE(device.Calls().empty());
}

}  // namespace
