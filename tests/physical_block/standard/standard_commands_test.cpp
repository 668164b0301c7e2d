// The physical block's standard commands: block-relative addressing on the
// block the host hands out, one transaction 0, and the same variables in the
// sets the catalogue registered.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

struct CommandCase {
    DDLong id;
    enumDDCommandOperationType operation;
    DDLong index;
    std::vector<DDLong> variables;
};

const CommandCase kCommands[] = {
    {id::read_phys_blk, DD_OPERATION_READ, 0, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}},
    {id::write_phys_factory_reset, DD_OPERATION_WRITE, 19, {id::phys_factory_reset}},
    {id::read_phys_diagnosis_extension, DD_OPERATION_READ, 14, {53}},
    {id::read_phys_diagnosis_mask, DD_OPERATION_READ, 15, {52}},
    {id::read_phys_software_rev, DD_OPERATION_READ, 8, {id::phys_software_rev}},
    {id::read_phys_mode, DD_OPERATION_READ, 6, {42, 43, 44}},
    {id::read_phys_hw_write_protection, DD_OPERATION_READ, 25, {id::phys_hw_write_protection}},
};

std::vector<DDLong> Variables(const CDDDataItemList* list) {
    std::vector<DDLong> ids;
    for (int i = 0; list && i < list->getCount(); ++i) {
        EXPECT_EQ(list->getItem(i)->getKind(), DD_DATA_ITEM_REFERENCE);
        EXPECT_EQ(list->getItem(i)->getMask(), 0);
        ids.push_back(list->getItem(i)->getReference()->getDefinition()->getID());
    }
    return ids;
}

TEST(PhysicalBlockCommandsTest, ShapeOfEachCommand) {
    Device device;
    for (const CommandCase& c : kCommands) {
        device.ClearLog();
        auto command = device.Command(c.id);
        ASSERT_TRUE(command) << c.id;
        EXPECT_EQ(device.Calls(), (std::vector<std::string>{"getObjectService", "getBlock(25)"})) << c.id;
        ASSERT_NE(command->getBlock(), nullptr);
        EXPECT_EQ(command->getBlock()->getcDefinition()->getID(), id::physical_block);
        EXPECT_EQ(command->getSlot(), nullptr);
        EXPECT_EQ(command->getIndex()->getNumber(), c.index);
        EXPECT_EQ(command->getOperation(), c.operation);
        ASSERT_EQ(command->getTransactionSet()->getCount(), 1);
        const CDDTransaction& transaction = *command->getTransactionSet()->getItem(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        const bool write = c.operation == DD_OPERATION_WRITE;
        EXPECT_EQ(Variables(write ? transaction.getRequest() : transaction.getReply()), c.variables) << c.id;
        EXPECT_TRUE(Variables(write ? transaction.getReply() : transaction.getRequest()).empty()) << c.id;
        EXPECT_TRUE(command->getAttributesAvailable());
    }
}

TEST(PhysicalBlockCommandsTest, RegisteredSetsEqualTheDataItems) {
    Device device;
    for (const CommandCase& c : kCommands) {
        const auto& requests = device.host().objects().requestSets;
        const auto& replies = device.host().objects().replySets;
        auto find = [&](const std::vector<TransactionSetRecord>& sets) {
            for (const TransactionSetRecord& record : sets)
                if (record.command == c.id) return record.variables;
            return std::vector<DDLong>{-1};
        };
        const bool write = c.operation == DD_OPERATION_WRITE;
        EXPECT_EQ(find(write ? requests : replies), c.variables) << c.id;
        EXPECT_TRUE(find(write ? replies : requests).empty()) << c.id;
    }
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
