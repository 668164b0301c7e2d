// The commands of the physical block's identity, diagnosis and process
// parameters: slot 0 at an absolute index, one transaction 0, and the status
// placeholder after the float values that travel with their status byte.
#include <gtest/gtest.h>

#include <set>

#include "support/device.h"

namespace {

struct CommandCase {
    DDLong id;
    enumDDCommandOperationType operation;
    DDLong index;
    std::vector<DDLong> variables;
};

constexpr DDLong kPlaceholder = id::DynDummyInt1;

const CommandCase kCommands[] = {
    {id::read_PB_DEV_BUS_ADDR, DD_OPERATION_READ, 54, {id::PB_DEV_BUS_ADDR}},
    {id::read_PH_USER_DISP_VALUE, DD_OPERATION_READ, 57, {id::PH_USER_DISP_VALUE, kPlaceholder}},
    {id::write_USER_DISP_VALUE_TEXT, DD_OPERATION_WRITE, 59, {id::USER_DISP_VALUE_TEXT}},
    {id::read_VERSIONINFODEVICEPRODID, DD_OPERATION_READ, 65, {id::VERSIONINFODEVICEPRODID}},
    {id::read_VERSIONINFOINPOUTPPRODID, DD_OPERATION_READ, 75, {id::VERSIONINFOINPOUTPPRODID}},
    {id::write_DEV_BUS_ADDR_CONFIG, DD_OPERATION_WRITE, 82, {id::DEV_BUS_ADDR_CONFIG}},
    {id::read_IDENTNUMBER, DD_OPERATION_READ, 83, {id::IDENTNUMBER}},
    {id::read_VI_PRODNO_IDENT_SUB_IO, DD_OPERATION_READ, 92, {id::VI_PRODNO_IDENT_SUB_IO}},
    {id::read_PB_MAINTVORTEX_MINTEMPFLUID, DD_OPERATION_READ, 100, {id::PB_MAINTVORTEX_MINTEMPFLUID}},
    {id::write_PB_MAINTVORTEX_RESETTEMPFLUID, DD_OPERATION_WRITE, 102, {id::PB_MAINTVORTEX_RESETTEMPFLUID}},
    {id::read_PB_MAINTVORTEX_TEMPELECTR, DD_OPERATION_READ, 105, {id::PB_MAINTVORTEX_TEMPELECTR_value, kPlaceholder}},
    {id::read_PB_MAINTVORTEX_MAXTEMPELECRT, DD_OPERATION_READ, 106, {id::PB_MAINTVORTEX_MAXTEMPELECRT}},
    {id::read_PB_MAINTVORTEX_MINTEMPELECRT, DD_OPERATION_READ, 107, {id::PB_MAINTVORTEX_MINTEMPELECRT}},
    {id::write_PB_MAINTVORTEX_RESETTEMPELECTR, DD_OPERATION_WRITE, 108, {id::PB_MAINTVORTEX_RESETTEMPELECTR}},
    {id::read_PB_MAINTVORTEX_REYNOLDSNO, DD_OPERATION_READ, 112, {id::PB_MAINTVORTEX_REYNOLDSNO_value, kPlaceholder}},
    {id::read_MEASVARFLOWVELOCITY, DD_OPERATION_READ, 115, {id::MEASVARFLOWVELOCITY, kPlaceholder}},
    {id::write_PB_MAINTVORTEX_REYNOLDS_STATUS, DD_OPERATION_WRITE, 118, {id::PB_MAINTVORTEX_REYNOLDS_STATUS}},
    {id::read_PROCPARAOPNPRESSURE, DD_OPERATION_READ, 130, {id::PROCPARAOPNPRESSURE, kPlaceholder}},
    {id::write_PROCPARAOPNPRESSURE, DD_OPERATION_WRITE, 130, {id::PROCPARAOPNPRESSURE, kPlaceholder}},
    {id::write_SYSUNITPRESSURE, DD_OPERATION_WRITE, 131, {id::SYSUNITPRESSURE}},
    {id::read_MEASVARHEATFLOW, DD_OPERATION_READ, 132, {id::MEASVARHEATFLOW, kPlaceholder}},
    {id::read_MEASVARSPECENTHALPY, DD_OPERATION_READ, 134, {id::MEASVARSPECENTHALPY, kPlaceholder}},
    {id::read_MEASVARCALCSATPRESS, DD_OPERATION_READ, 136, {id::MEASVARCALCSATPRESS, kPlaceholder}},
    {id::write_PROCPARASELECTFLUID, DD_OPERATION_WRITE, 137, {id::PROCPARASELECTFLUID}},
    {id::read_PROCPARAOPNZFACTOR, DD_OPERATION_READ, 140, {id::PROCPARAOPNZFACTOR, kPlaceholder}},
    {id::write_PROCPARAOPNZFACTOR, DD_OPERATION_WRITE, 140, {id::PROCPARAOPNZFACTOR, kPlaceholder}},
    {id::read_PROCPARAREFZFACTOR, DD_OPERATION_READ, 144, {id::PROCPARAREFZFACTOR}},
    {id::write_PROCPARAMOLPERCENTCO2, DD_OPERATION_WRITE, 146, {id::PROCPARAMOLPERCENTCO2}},
};

// The only commands that carry the status placeholder.
const std::set<DDLong> kWithPlaceholder = {
    id::read_PH_USER_DISP_VALUE,   id::read_PB_MAINTVORTEX_TEMPELECTR, id::read_PB_MAINTVORTEX_REYNOLDSNO,
    id::read_MEASVARFLOWVELOCITY,  id::read_PROCPARAOPNPRESSURE,       id::write_PROCPARAOPNPRESSURE,
    id::read_MEASVARHEATFLOW,      id::read_MEASVARSPECENTHALPY,       id::read_MEASVARCALCSATPRESS,
    id::read_PROCPARAOPNZFACTOR,   id::write_PROCPARAOPNZFACTOR,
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

// The variables the command carries, from its own transaction.
std::vector<DDLong> CarriedVariables(const CDDCommand& command) {
    const CDDTransaction& transaction = *command.getTransactionSet()->getItem(0);
    const bool write = command.getOperation() == DD_OPERATION_WRITE;
    EXPECT_TRUE(Variables(write ? transaction.getReply() : transaction.getRequest()).empty());
    return Variables(write ? transaction.getRequest() : transaction.getReply());
}

std::vector<DDLong> RegisteredSet(const std::vector<TransactionSetRecord>& sets, DDLong command) {
    for (const TransactionSetRecord& record : sets)
        if (record.command == command) return record.variables;
    return {-1};
}

class IdentityCommandsTest : public testing::Test {
protected:
    Device device;
};

TEST_F(IdentityCommandsTest, ShapeOfEachCommand) {
    for (const CommandCase& c : kCommands) {
        auto command = device.Command(c.id);
        ASSERT_TRUE(command) << c.id;
        EXPECT_EQ(command->getBlock(), nullptr) << c.id;
        ASSERT_NE(command->getSlot(), nullptr) << c.id;
        EXPECT_EQ(command->getSlot()->getNumber(), 0) << c.id;
        EXPECT_EQ(command->getIndex()->getNumber(), c.index) << c.id;
        EXPECT_EQ(command->getOperation(), c.operation) << c.id;
        ASSERT_EQ(command->getTransactionSet()->getCount(), 1) << c.id;
        EXPECT_EQ(command->getTransactionSet()->getItem(0)->getNumber(), 0) << c.id;
        EXPECT_EQ(CarriedVariables(*command), c.variables) << c.id;
    }
}

TEST_F(IdentityCommandsTest, EveryCommandAddressesSlotZeroAndRegistersItsDataItems) {
    const auto& requests = device.host().objects().requestSets;
    const auto& replies = device.host().objects().replySets;
    int commands = 0;
    for (DDLong id = 145; id <= 296; ++id) {
        const CDDObject* stored = device.host().objects().find(id);
        ASSERT_NE(stored, nullptr) << id;
        if (stored->getcDefinition()->getKind() != DD_OBJECT_COMMAND) continue;
        ++commands;
        device.ClearLog();
        auto command = device.Command(id);
        ASSERT_TRUE(command) << id;
        EXPECT_TRUE(device.Calls().empty()) << id;
        EXPECT_TRUE(command->getAttributesAvailable()) << id;
        ASSERT_NE(command->getSlot(), nullptr) << id;
        EXPECT_EQ(command->getSlot()->getNumber(), 0) << id;
        const bool write = stored->getcDefinition()->getName().str().rfind("write_", 0) == 0;
        EXPECT_EQ(command->getOperation(), write ? DD_OPERATION_WRITE : DD_OPERATION_READ) << id;
        const std::vector<DDLong> carried = CarriedVariables(*command);
        const bool placeholder = kWithPlaceholder.count(id) != 0;
        ASSERT_EQ(carried.size(), placeholder ? 2u : 1u) << id;
        EXPECT_EQ(carried.back() == kPlaceholder, placeholder) << id;
        EXPECT_EQ(RegisteredSet(write ? requests : replies, id), carried) << id;
        EXPECT_TRUE(RegisteredSet(write ? replies : requests, id).empty()) << id;
    }
    EXPECT_EQ(commands, 87);
}

}  // namespace
