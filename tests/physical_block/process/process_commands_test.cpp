// The physical block's slot-0 commands of the linearization tables, process
// values and set-unit-to-bus parameter: slot addressing without a block, one
// transaction 0, and the same variables in the sets the catalogue registered.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "support/commands.h"
#include "support/device.h"

namespace {

// One expected command: its id, its slot-0 index, its operation, and the variables it carries, in
// transaction order.
struct CommandCase {
    DDLong id;
    DDLong index;
    enumDDCommandOperationType operation;
    std::vector<DDLong> variables;
};

// An index can belong to more than one command: the read and the write of PB_SET_UNIT_TO_BUS both
// use 56. Only the Z-factor read carries a second variable, DynDummyInt1, after its own.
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

// Every command of items 297-393, calculated.
std::vector<std::unique_ptr<CDDCommand>> AllCommands(Device& device) {
    // Walks every item id in the range. Ids with no stored object, or whose definition is not a
    // command, are skipped. Each remaining one is calculated through device.Command, and a null
    // result is kept, so the registration test can assert on it.
    std::vector<std::unique_ptr<CDDCommand>> commands;
    for (DDLong item = 297; item <= 393; ++item) {
        const CDDObject* stored = device.host().objects().find(item);
        if (stored && stored->getcDefinition()->getKind() == DD_OBJECT_COMMAND) commands.push_back(device.Command(item));
    }
    return commands;
}

TEST(PhysicalBlockProcessCommandsTest, ShapeOfEachCommand) {
    Device device;
    for (const CommandCase& c : kCommands)
        ExpectCommandShape(device, {c.id, Addressing::Slot(0), c.index, c.operation, PlainReferences(c.variables)});
}

TEST(PhysicalBlockProcessCommandsTest, EveryCommandRegisteredWithItsDataItems) {
    Device device;
    const auto commands = AllCommands(device);
    // The count of command objects stored in items 297 to 393. Adding a command in that range or
    // removing one changes this number.
    EXPECT_EQ(commands.size(), 57u);
    for (const auto& command : commands) {
        ASSERT_TRUE(command);
        // Each calculated command is checked against the catalogue the host holds, so a command
        // whose data items were not registered fails here rather than in the shape test.
        ExpectRegisteredAsCarried(device.host().objects(), *command);
    }
}

TEST(PhysicalBlockProcessCommandsTest, IndexesLeftFreeAreAddressedByNoCommand) {
    Device device;
    std::set<DDLong> indexes;
    // Collects the index number of every command in the range. Duplicates such as the two 56
    // entries collapse into one.
    for (const auto& command : AllCommands(device)) indexes.insert(command->getIndex()->getNumber());
    // Each of these indexes lies inside a run of addressed ones. 171 sits between 170 and 172, 191
    // between 190 and 192, and 202 between 200 and 204, so a new command placed there would fail.
    for (DDLong free : {171, 191, 202}) EXPECT_EQ(indexes.count(free), 0u) << free;
}

}  // namespace
