// The device parameters' commands: slot 1 at the variable's absolute index,
// one transaction 0 carrying the one variable the command's name gives, and
// the same variable registered with the catalogue.
#include <gtest/gtest.h>

#include <map>

#include "support/commands.h"
#include "support/device.h"

namespace {

// One device parameter: its variable, the index its read and write commands share, and whether a
// write command exists.
struct ParameterIndex {
    DDLong variable;
    DDLong index;
    bool writable;  // has a write command
};

// HMISTATELOCKING and OnlineTest share index 132, and both are read-only. The table has 39 rows,
// 32 of them writable.
const ParameterIndex kIndexes[] = {
    {id::SYSUNITARBITRARYVOL, 127, true},
    {id::SYSUNITARBITRARYVOLFACTOR, 128, true},
    {id::HMILANGUAGE, 129, true},
    {id::HMIACCESSCODE, 130, true},
    {id::HMIPRIVATECODE, 131, true},
    {id::HMISTATELOCKING, 132, false},
    {id::OnlineTest, 132, false},
    {id::HMI_DAMPING, 137, true},
    {id::HMILCDCONTRAST, 138, true},
    {id::HMITST, 139, true},
    {id::PROCPARAMATINGPIPE, 144, true},
    {id::PROCPARAASSIGNLOWFLOW, 145, true},
    {id::PP_LF_CUTTOFF_ON_VALUE, 146, true},
    {id::PROCPARALOWFLOWCUTHYST, 147, true},
    {id::SYSPARAPOSITIVEZERORETURN, 148, true},
    {id::SYSPARAFLOWDAMPING, 149, true},
    {id::SENSVORTEXPARACALFACTOR, 150, true},
    {id::VS_K_FACTOR_COMPENS, 151, true},
    {id::SENSVORTEXPARASENSORBODYTYPE, 152, true},
    {id::SENSVORTEXPARACALIBDIAMETER, 153, true},
    {id::SENSVORTEXPARAMATERIALTEMPCOEFF, 154, true},
    {id::SENSVORTEXPARAAMPLIFICATION, 155, true},
    {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ, 156, true},
    {id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ, 157, true},
    {id::SUPERVISIONPRESENTSYSCONDSTRING, 158, false},
    {id::SUPERVISIONPREVIOUSSYSCONDSTRING, 159, false},
    {id::SUPERVISIONASSIGNSYSERROR, 160, true},
    {id::SUPERVISIONCATEGORYSYSERROR, 161, true},
    {id::SUPERVISIONASSIGNPROCERROR, 162, true},
    {id::SUPERVISIONCATEGORYPROCERROR, 163, true},
    {id::SUPERVISIONALARMDELAY, 164, true},
    {id::SUPERVISIONRST, 165, true},
    {id::SUPERVISIONRSTFCTBLOCKFAILURE, 166, true},
    {id::SUPERVISIONOPERATIONHOURS, 167, false},
    {id::SUPERVISIONOPERATIONHOURSSINCERESET, 168, false},
    {id::SUPERVISIONSIMFAILSAFEMODE, 169, true},
    {id::SUPERVISIONSIMMEASVAR, 170, true},
    {id::SUPERVISIONSIMVAL, 171, true},
    {id::HMIACCESSCODECOUNTER, 230, false},
};

class DeviceParameterCommandsTest : public testing::Test {
protected:
    // Returns 0 for a name the catalogue does not hold, which the ASSERT_NE and write != 0 checks
    // rely on.
    DDLong IdOf(const std::string& name) { return device.host().objects().idOf(name); }
    // Reads the definition name of an item the catalogue holds, such as a variable whose command
    // names are built from it.
    std::string NameOf(DDLong item) { return device.host().objects().find(item)->getcDefinition()->getName().str(); }

    Device device;
};

TEST_F(DeviceParameterCommandsTest, EachVariableIsReadAndWrittenAtItsIndex) {
    for (const ParameterIndex& parameter : kIndexes) {
        const std::string name = NameOf(parameter.variable);
        // Command names follow "read_" or "write_" plus the variable's name, so a renamed variable
        // breaks the lookup here.
        const DDLong read = IdOf("read_" + name);
        ASSERT_NE(read, 0) << name;
        // Each read command addresses slot 1 at the table's index and carries only its own
        // variable as a plain reference.
        ExpectCommandShape(device, {read, Addressing::Slot(1), parameter.index, DD_OPERATION_READ,
                                    PlainReferences({parameter.variable})});
        const DDLong write = IdOf("write_" + name);
        // A write command exists exactly when the row is marked writable; an unexpected write
        // command fails as much as a missing one.
        EXPECT_EQ(write != 0, parameter.writable) << name;
        if (write)
            ExpectCommandShape(device, {write, Addressing::Slot(1), parameter.index, DD_OPERATION_WRITE,
                                        PlainReferences({parameter.variable})});
    }
}

// Every command of the range is one of the table's, and the catalogue
// registered what it carries.
TEST_F(DeviceParameterCommandsTest, EveryCommandIsRegisteredAsItIsCarried) {
    // Maps each command id to the one variable it should carry, built from the same naming rule as
    // the test above.
    std::map<DDLong, DDLong> variableOfCommand;
    for (const ParameterIndex& parameter : kIndexes) {
        const std::string name = NameOf(parameter.variable);
        variableOfCommand[IdOf("read_" + name)] = parameter.variable;
        if (parameter.writable) variableOfCommand[IdOf("write_" + name)] = parameter.variable;
    }
    int commands = 0;
    // Ids 1470 to 1705 are scanned, skipping 1497–1508 and 1602–1703. Ids there that are not
    // commands, or hold nothing, are passed over.
    for (DDLong id = 1470; id <= 1705; ++id) {
        if ((id >= 1497 && id <= 1508) || (id >= 1602 && id <= 1703)) continue;
        const CDDObject* stored = device.host().objects().find(id);
        if (!stored || stored->getcDefinition()->getKind() != DD_OBJECT_COMMAND) continue;
        ++commands;
        SCOPED_TRACE(testing::Message() << "command " << id);
        // A command the table does not name fails here, so the table must be updated when a
        // command is added to the range.
        ASSERT_EQ(variableOfCommand.count(id), 1u);
        auto command = device.Command(id);
        ASSERT_TRUE(command);
        // The items the command transfers must be exactly its one variable, and the catalogue must
        // register them as carried.
        EXPECT_EQ(Variables(TransferredItems(*command)), std::vector<DDLong>{variableOfCommand[id]});
        ExpectRegisteredAsCarried(device.host().objects(), *command);
    }
    // 71 is the 39 read commands plus the 32 write commands of the table, so the range holds no
    // command beyond the map's.
    EXPECT_EQ(commands, 71);
}

}  // namespace
