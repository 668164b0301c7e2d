// The physical block's slot-0 commands of the linearization tables, process
// values and set-unit-to-bus parameter: slot addressing without a block, one
// transaction 0, and the same variables in the sets the catalogue registered.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "support/device.h"

namespace {

struct CommandCase {
    DDLong id;
    DDLong index;
    enumDDCommandOperationType operation;
    std::vector<DDLong> variables;
};

const CommandCase kCommands[] = {
    {id::read_SERVICEVORTEXFLOWVALUE1, 160, DD_OPERATION_READ, {id::SERVICEVORTEXFLOWVALUE1}},
    {id::write_SERVICEVORTEXFLOWERRVAL5, 169, DD_OPERATION_WRITE, {id::SERVICEVORTEXFLOWERRVAL5}},
    {id::write_SERVICEVORTEXFLOWCHECKVAL, 170, DD_OPERATION_WRITE, {id::SERVICEVORTEXFLOWCHECKVAL}},
    {id::read_SERVICEVORTEXFLOWACTIVATELIN, 172, DD_OPERATION_READ, {id::SERVICEVORTEXFLOWACTIVATELIN}},
    {id::write_SERVICEVORTEXREYNOLDSVALUE3, 184, DD_OPERATION_WRITE, {id::SERVICEVORTEXREYNOLDSVALUE3}},
    {id::read_SERVICEVORTEXREYNOLDSCHECKVAL, 190, DD_OPERATION_READ, {id::SERVICEVORTEXREYNOLDSCHECKVAL}},
    {id::write_SERVICEVORTEXREYNOLDSACTIVATELIN, 192, DD_OPERATION_WRITE, {id::SERVICEVORTEXREYNOLDSACTIVATELIN}},
    {id::write_PROCPARAERRORTEMPERATURE, 200, DD_OPERATION_WRITE, {id::PROCPARAERRORTEMPERATURE}},
    {id::read_MEASVARZFACTOR, 134, DD_OPERATION_READ, {id::MEASVARZFACTOR, id::DynDummyInt1}},
    {id::read_PROCPARASPECIFICGRAVITY, 204, DD_OPERATION_READ, {id::PROCPARASPECIFICGRAVITY}},
    {id::read_PB_SET_UNIT_TO_BUS, 56, DD_OPERATION_READ, {id::PB_SET_UNIT_TO_BUS}},
    {id::write_PB_SET_UNIT_TO_BUS, 56, DD_OPERATION_WRITE, {id::PB_SET_UNIT_TO_BUS}},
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

std::vector<DDLong> Registered(const std::vector<TransactionSetRecord>& sets, DDLong command) {
    for (const TransactionSetRecord& record : sets)
        if (record.command == command) return record.variables;
    return {-1};
}

// Every command of items 297-393, calculated.
std::vector<std::unique_ptr<CDDCommand>> AllCommands(Device& device) {
    std::vector<std::unique_ptr<CDDCommand>> commands;
    for (DDLong item = 297; item <= 393; ++item) {
        const CDDObject* stored = device.host().objects().find(item);
        if (stored && stored->getcDefinition()->getKind() == DD_OBJECT_COMMAND) commands.push_back(device.Command(item));
    }
    return commands;
}

TEST(PhysicalBlockProcessCommandsTest, ShapeOfEachCommand) {
    Device device;
    for (const CommandCase& c : kCommands) {
        auto command = device.Command(c.id);
        ASSERT_TRUE(command) << c.id;
        EXPECT_EQ(command->getBlock(), nullptr);
        ASSERT_NE(command->getSlot(), nullptr);
        EXPECT_EQ(command->getSlot()->getNumber(), 0);
        EXPECT_EQ(command->getIndex()->getNumber(), c.index) << c.id;
        EXPECT_EQ(command->getOperation(), c.operation) << c.id;
        ASSERT_EQ(command->getTransactionSet()->getCount(), 1);
        const CDDTransaction& transaction = *command->getTransactionSet()->getItem(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        const bool write = c.operation == DD_OPERATION_WRITE;
        EXPECT_EQ(Variables(write ? transaction.getRequest() : transaction.getReply()), c.variables) << c.id;
        EXPECT_TRUE(Variables(write ? transaction.getReply() : transaction.getRequest()).empty()) << c.id;
        EXPECT_TRUE(command->getAttributesAvailable());
    }
    EXPECT_TRUE(device.Calls().empty());
}

TEST(PhysicalBlockProcessCommandsTest, EveryCommandRegisteredWithItsDataItems) {
    Device device;
    const auto commands = AllCommands(device);
    EXPECT_EQ(commands.size(), 57u);
    const auto& requests = device.host().objects().requestSets;
    const auto& replies = device.host().objects().replySets;
    for (const auto& command : commands) {
        const DDLong id = command->getcDefinition()->getID();
        const CDDTransaction& transaction = *command->getTransactionSet()->getItem(0);
        EXPECT_EQ(Registered(requests, id), Variables(transaction.getRequest())) << id;
        EXPECT_EQ(Registered(replies, id), Variables(transaction.getReply())) << id;
    }
}

TEST(PhysicalBlockProcessCommandsTest, IndexesLeftFreeAreAddressedByNoCommand) {
    Device device;
    std::set<DDLong> indexes;
    for (const auto& command : AllCommands(device)) indexes.insert(command->getIndex()->getNumber());
    for (DDLong free : {171, 191, 202}) EXPECT_EQ(indexes.count(free), 0u) << free;
}

}  // namespace
