// The physical block's standard commands: block-relative addressing on the
// block the host hands out, one transaction 0, and the same variables in the
// sets the catalogue registered.
#include <gtest/gtest.h>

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

TEST(PhysicalBlockCommandsTest, AMissingBlockLeavesTheCommandWithoutOne) {
    Device device;
    device.host().objects().setLookupsMissing(true);
    auto command = device.Command(id::read_phys_st_rev);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->getBlock(), nullptr);
    EXPECT_EQ(command->getIndex()->getNumber(), 1);
}

}  // namespace
