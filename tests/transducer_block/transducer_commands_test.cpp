// The transducer block's commands: block-relative or slot addressing, one
// transaction 0, the data items with their masks, and the same variables in
// the sets the catalogue registered.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

struct DataItem {
    DDLong variable;
    DDLong mask = 0;
    bool operator==(const DataItem&) const = default;
};

struct CommandCase {
    DDLong id;
    int slot;  // -1: block-relative on the transducer block
    DDLong index;
    enumDDCommandOperationType operation;
    std::vector<DataItem> items;
};

const CommandCase kCommands[] = {
    {id::read_trans1_volume_flow, -1, 17, DD_OPERATION_READ,
     {{id::trans1_volume_flow_value}, {id::trans1_volume_flow_status_quality, 0xFC},
      {id::trans1_volume_flow_status_limit, 0x03}}},
    {id::read_trans1_volume_flow_vn, -1, 17, DD_OPERATION_READ,
     {{id::trans1_volume_flow_value_vn}, {id::DynDummyInt1}}},
    {id::read_trans1_mass_flow_vn, -1, 21, DD_OPERATION_READ, {{id::trans1_mass_flow_value_vn}, {id::DynDummyInt1}}},
    {id::read_trans1_vortex_frequency, -1, 33, DD_OPERATION_READ,
     {{id::trans1_vortex_frequency_value}, {id::DynDummyInt1}}},
    {id::read_MEASVARDENSITY, 1, 95, DD_OPERATION_READ, {{id::MEASVARDENSITY}, {id::DynDummyInt1}}},
    {id::read_TB_TEMP, 1, 99, DD_OPERATION_READ, {{id::MEASVARTEMPERATURE}, {id::DynDummyInt1}}},
    {id::write_TB_TEMPERATURE_HI_LIM, 1, 102, DD_OPERATION_WRITE, {{id::TB_TEMPERATURE_HI_LIM}}},
    {id::write_SYSUNITDENSITY, 1, 96, DD_OPERATION_WRITE, {{id::SYSUNITDENSITY}}},
    {id::read_trans1_blk, -1, 0, DD_OPERATION_READ,
     {{1346}, {1347}, {1348}, {1349}, {1350}, {1351}, {1352}, {1353}, {1354}, {1355}, {1356}, {1357}}},
    {id::read_trans1_mode, -1, 6, DD_OPERATION_READ,
     {{id::trans1_actual_mode}, {id::trans1_permitted_mode}, {id::trans1_normal_mode}}},
    {id::write_trans1_low_flow_cutoff, -1, 9, DD_OPERATION_WRITE, {{id::trans1_low_flow_cutoff}}},
    {id::write_trans1_low_flow_cutoff_vn, -1, 9, DD_OPERATION_WRITE, {{id::trans1_low_flow_cutoff_vn}}},
    {id::read_trans1_nominal_size_units, -1, 16, DD_OPERATION_READ, {{id::trans1_nominal_size_units}}},
    {id::write_trans1_nominal_size, -1, 15, DD_OPERATION_WRITE, {{id::trans1_nominal_size}}},
    {id::read_trans1_vortex_frequency_units, -1, 34, DD_OPERATION_READ, {{id::trans1_vortex_frequency_units}}},
    {id::write_trans1_mass_flow_hi_limit, -1, 24, DD_OPERATION_WRITE, {{id::trans1_mass_flow_hi_limit}}},
};

std::vector<DataItem> Items(const CDDDataItemList* list) {
    std::vector<DataItem> items;
    for (int i = 0; list && i < list->getCount(); ++i) {
        EXPECT_EQ(list->getItem(i)->getKind(), DD_DATA_ITEM_REFERENCE);
        items.push_back({list->getItem(i)->getReference()->getDefinition()->getID(), list->getItem(i)->getMask()});
    }
    return items;
}

std::vector<DDLong> Variables(const std::vector<DataItem>& items) {
    std::vector<DDLong> variables;
    for (const DataItem& item : items) variables.push_back(item.variable);
    return variables;
}

TEST(TransducerCommandsTest, AddressingAndDataItemsWithTheirMasks) {
    Device device;
    for (const CommandCase& c : kCommands) {
        device.ClearLog();
        auto command = device.Command(c.id);
        ASSERT_TRUE(command) << c.id;
        if (c.slot < 0) {
            EXPECT_EQ(device.Calls(), (std::vector<std::string>{"getObjectService", "getBlock(1344)"})) << c.id;
            ASSERT_NE(command->getBlock(), nullptr) << c.id;
            EXPECT_EQ(command->getBlock()->getcDefinition()->getID(), id::transducer_block_1);
            EXPECT_EQ(command->getSlot(), nullptr);
        } else {
            EXPECT_TRUE(device.Calls().empty()) << c.id;
            EXPECT_EQ(command->getBlock(), nullptr);
            ASSERT_NE(command->getSlot(), nullptr) << c.id;
            EXPECT_EQ(command->getSlot()->getNumber(), c.slot);
        }
        EXPECT_EQ(command->getIndex()->getNumber(), c.index) << c.id;
        EXPECT_EQ(command->getOperation(), c.operation) << c.id;
        ASSERT_EQ(command->getTransactionSet()->getCount(), 1);
        const CDDTransaction& transaction = *command->getTransactionSet()->getItem(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        const bool write = c.operation == DD_OPERATION_WRITE;
        EXPECT_EQ(Items(write ? transaction.getRequest() : transaction.getReply()), c.items) << c.id;
        EXPECT_TRUE(Items(write ? transaction.getReply() : transaction.getRequest()).empty()) << c.id;
        EXPECT_TRUE(command->getAttributesAvailable());
    }
}

TEST(TransducerCommandsTest, RegisteredSetsEqualTheDataItems) {
    Device device;
    const auto& objects = device.host().objects();
    auto find = [](const std::vector<TransactionSetRecord>& sets, DDLong command) {
        for (const TransactionSetRecord& record : sets)
            if (record.command == command) return record.variables;
        return std::vector<DDLong>{-1};
    };
    for (const CommandCase& c : kCommands) {
        const bool write = c.operation == DD_OPERATION_WRITE;
        EXPECT_EQ(find(write ? objects.requestSets : objects.replySets, c.id), Variables(c.items)) << c.id;
        EXPECT_TRUE(find(write ? objects.replySets : objects.requestSets, c.id).empty()) << c.id;
    }
}

TEST(TransducerCommandsTest, AMissingBlockLeavesTheCommandWithoutOne) {
    Device device;
    device.host().objects().setLookupsMissing(true);
    auto command = device.Command(id::read_trans1_vortex_frequency);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->getBlock(), nullptr);
    EXPECT_EQ(command->getIndex()->getNumber(), 33);
}

}  // namespace
