// The transducer block's commands: block-relative or slot addressing, one
// transaction 0, the data items with their masks, and the same variables in
// the sets the catalogue registered.
#include <gtest/gtest.h>

#include "support/commands.h"
#include "support/device.h"

namespace {

// One expected command: the id, where it is addressed, its index, read or write, and its data
// items in order.
struct CommandCase {
    DDLong id;
    int slot;  // -1: block-relative on the transducer block
    DDLong index;
    enumDDCommandOperationType operation;
    // A data item given with a second value carries that mask; 0xFC and 0x03 together cover all
    // eight bits (0xFC | 0x03 = 0xFF), splitting one status byte into its quality and limit parts.
    std::vector<DataItemView> items;
};

// Block-relative commands may share an index, as read_trans1_volume_flow and
// read_trans1_volume_flow_vn both do at 17, and read_trans1_blk at index 0 names its twelve items
// by raw ids in ascending order; slot commands all use slot 1.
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

// A negative slot selects block addressing on transducer_block_1, any other value slot addressing:
// slot -1 gives Block(transducer_block_1), slot 1 gives Slot(1).
Addressing AddressingOf(const CommandCase& c) {
    return c.slot < 0 ? Addressing::Block(id::transducer_block_1) : Addressing::Slot(c.slot);
}

// One Device serves every case, since each check only reads the command's shape.
TEST(TransducerCommandsTest, AddressingAndDataItemsWithTheirMasks) {
    Device device;
    for (const CommandCase& c : kCommands)
        ExpectCommandShape(device, {c.id, AddressingOf(c), c.index, c.operation, c.items});
}

// The sets the catalogue registered for each command are compared with the variables that
// Variables takes from that command's data items.
TEST(TransducerCommandsTest, RegisteredSetsEqualTheDataItems) {
    Device device;
    for (const CommandCase& c : kCommands)
        ExpectRegisteredSets(device.host().objects(), c.id, c.operation, Variables(c.items));
}

// With lookups made to fail, the command still resolves, but without a block, while its index 33
// is kept.
TEST(TransducerCommandsTest, AMissingBlockLeavesTheCommandWithoutOne) {
    Device device;
    device.host().objects().setLookupsMissing(true);
    auto command = device.Command(id::read_trans1_vortex_frequency);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->getBlock(), nullptr);
    EXPECT_EQ(command->getIndex()->getNumber(), 33);
}

}  // namespace
