// The commands of the physical block's identity, diagnosis and process
// parameters: slot 0 at an absolute index, one transaction 0, and the status
// placeholder after the float values that travel with their status byte.
#include <gtest/gtest.h>

#include <set>

#include "support/commands.h"
#include "support/device.h"

namespace {

// Every command that carries a status value ends its transferred list with this item; the second
// test checks that it comes last and that only commands in kWithPlaceholder carry it.
constexpr DDLong kPlaceholder = id::DynDummyInt1;

// Each row gives the command item, the operation expected, a number handed with the row to
// ExpectCommandShape, and the data items carried, in order. The read and the write of
// PROCPARAOPNPRESSURE share the number 130 and the same two items, and those of PROCPARAOPNZFACTOR
// share 140.
const PlainCommandCase kCommands[] = {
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

// gtest builds a new fixture for each test, so values and logs set on the Device in one test never
// reach another.
class IdentityCommandsTest : public testing::Test {
protected:
    Device device;
};

TEST_F(IdentityCommandsTest, ShapeOfEachCommand) {
    // Rows hold no addressing of their own; At adds slot 0 to each one before its shape is
    // checked.
    for (const PlainCommandCase& c : kCommands)
        ExpectCommandShape(device, c.At(Addressing::Slot(0)));
}

TEST_F(IdentityCommandsTest, EveryCommandAddressesSlotZeroAndRegistersItsDataItems) {
    // Counts only items whose stored definition is a command, so the final check fails if a
    // command in the range is added, dropped or turns into another kind.
    int commands = 0;
    // Walks item numbers 145 to 296 inclusive; every number must exist in the host's object store,
    // even one that is not a command, or ASSERT_NE ends the test.
    for (DDLong id = 145; id <= 296; ++id) {
        // The assertions below name no item, so the trace adds the item number to any failure in
        // this iteration.
        SCOPED_TRACE(testing::Message() << "item " << id);
        const CDDObject* stored = device.host().objects().find(id);
        ASSERT_NE(stored, nullptr);
        if (stored->getcDefinition()->getKind() != DD_OBJECT_COMMAND) continue;
        ++commands;
        // Clearing the log leaves only the calls made by this Command() lookup for
        // ExpectAddressing to see.
        device.ClearLog();
        auto command = device.Command(id);
        ASSERT_TRUE(command);
        ExpectAddressing(device, *command, Addressing::Slot(0));
        EXPECT_TRUE(command->getAttributesAvailable());
        // rfind from position 0 is true only when the name begins with write_; every other command
        // is expected to be a read, whatever its name.
        const bool write = stored->getcDefinition()->getName().str().rfind("write_", 0) == 0;
        EXPECT_EQ(command->getOperation(), write ? DD_OPERATION_WRITE : DD_OPERATION_READ);
        const std::vector<DDLong> carried = Variables(TransferredItems(*command));
        const bool placeholder = kWithPlaceholder.count(id) != 0;
        // A listed command carries exactly two items and any other exactly one; the ASSERT stops
        // the iteration before back() is taken on a list of the wrong size.
        ASSERT_EQ(carried.size(), placeholder ? 2u : 1u);
        // Checks both directions: listed commands end with the placeholder, and unlisted ones
        // don't.
        EXPECT_EQ(carried.back() == kPlaceholder, placeholder);
        EXPECT_TRUE(UntransferredListEmpty(*command));
        ExpectRegisteredAsCarried(device.host().objects(), *command);
    }
    // 87 of the 152 numbers walked must be commands.
    EXPECT_EQ(commands, 87);
}

}  // namespace
