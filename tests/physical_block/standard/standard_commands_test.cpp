// The physical block's standard commands: block-relative addressing on the
// block the host hands out, one transaction 0, and the same variables in the
// sets the catalogue registered.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/commands.h"
#include "support/device.h"

namespace {

const PlainCommandCase kCommands[] = {
    {id::read_phys_blk, DD_OPERATION_READ, 0, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}},
    {id::write_phys_factory_reset, DD_OPERATION_WRITE, 19, {id::phys_factory_reset}},
    {id::read_phys_diagnosis_extension, DD_OPERATION_READ, 14, {53}},
    {id::read_phys_diagnosis_mask, DD_OPERATION_READ, 15, {52}},
    {id::read_phys_software_rev, DD_OPERATION_READ, 8, {id::phys_software_rev}},
    {id::read_phys_mode, DD_OPERATION_READ, 6, {42, 43, 44}},
    {id::read_phys_hw_write_protection, DD_OPERATION_READ, 25, {id::phys_hw_write_protection}},
};

TEST(PhysicalBlockCommandsTest, ShapeOfEachCommand) {
    Device device;
    for (const PlainCommandCase& c : kCommands)
        ExpectCommandShape(device, c.At(Addressing::Block(id::physical_block)));
}

TEST(PhysicalBlockCommandsTest, RegisteredSetsEqualTheDataItems) {
    Device device;
    for (const PlainCommandCase& c : kCommands)
        ExpectRegisteredSets(device.host().objects(), c.id, c.operation, c.variables);
}

// Items 61-97 in ID order: one read command for every relative index 0-25,
// each writable index's write command right after its read command and
// carrying the same single variable; only indexes 0, 6 and 7 carry a record.
TEST(PhysicalBlockCommandsTest, IndexMapOfTheStandardCommands) {
    const std::set<DDLong> writable = {2, 3, 4, 5, 18, 19, 20, 21, 22, 23, 24};
    const std::map<DDLong, std::size_t> records = {{0, 12}, {6, 3}, {7, 4}};
    Device device;
    DDLong next = id::read_phys_blk;
    auto calculate = [&](DDLong index, enumDDCommandOperationType operation) {
        device.ClearLog();
        std::unique_ptr<CDDCommand> command = device.Command(next);
        EXPECT_NE(command, nullptr) << next;
        if (!command) return std::vector<DataItemView>{};
        ExpectAddressing(device, *command, Addressing::Block(id::physical_block));
        EXPECT_EQ(command->getIndex()->getNumber(), index) << next;
        EXPECT_EQ(command->getOperation(), operation) << next;
        EXPECT_TRUE(UntransferredListEmpty(*command)) << next;
        ExpectRegisteredAsCarried(device.host().objects(), *command);
        ++next;
        return TransferredItems(*command);
    };
    for (DDLong index = 0; index <= 25; ++index) {
        const std::vector<DataItemView> read = calculate(index, DD_OPERATION_READ);
        EXPECT_EQ(read.size(), records.count(index) ? records.at(index) : 1u) << "index " << index;
        if (writable.count(index)) {
            EXPECT_EQ(calculate(index, DD_OPERATION_WRITE), read) << "index " << index;
        }
    }
    EXPECT_EQ(next, id::read_phys_hw_write_protection + 1);
}

TEST(PhysicalBlockCommandsTest, AMissingBlockLeavesTheCommandWithoutOne) {
    Device device;
    device.host().objects().setLookupsMissing(true);
    auto command = device.Command(id::read_phys_st_rev);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->getBlock(), nullptr);
    EXPECT_EQ(command->getIndex()->getNumber(), 1);
}

}  // namespace
