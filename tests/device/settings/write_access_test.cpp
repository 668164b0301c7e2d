// Who may write the device parameters and when they are valid, by access
// state, write locking and hardware write protection: each comparison reads
// its variable anew, and a condition stops at the first comparison that
// decides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "device/device_states.h"
#include "support/device.h"

namespace {

using namespace device_states;

// Reads of this and the next two IDs make up every expected read list; kState is also set directly
// by the method test at the end.
constexpr DDLong kState = id::HMISTATELOCKING;
constexpr DDLong kLocking = id::phys_write_locking;

constexpr DDLong kProtection = id::phys_hw_write_protection;

// Each rule names the condition a variable's write handling follows; ExpectedHandling turns it,
// with an access case, into the writability and the exact reads that condition makes.
enum class Rule { WRITE_ACCESS, SERVICE_ACCESS, UNLOCKED, READ_WRITE, READ_ONLY };

struct ItemRule {
    DDLong item;
    Rule handling;
    // When set, only as many leading reads as the rule expects are compared, and the rest of the
    // log is cut off.
    bool readsMore = false;  // the type or unit reads the host after the handling
};

// Must list exactly the variables the catalogue holds in the ID range scanned by
// TableHoldsEveryVariableOfTheDeviceParameters, so a variable added there needs an entry here; a
// duplicate entry would collapse in that test's set and go unnoticed.
const ItemRule kVariables[] = {
    {id::VortexFreqMax, Rule::READ_ONLY},
    {id::VortexFreqMin, Rule::READ_ONLY},
    {id::SYSUNITFLOWSPEED, Rule::READ_ONLY},
    {id::SYSUNITARBITRARYVOL, Rule::WRITE_ACCESS},
    {id::SYSUNITARBITRARYVOLFACTOR, Rule::WRITE_ACCESS},
    {id::HMILANGUAGE, Rule::WRITE_ACCESS},
    {id::HMIACCESSCODE, Rule::READ_WRITE},
    {id::HMIPRIVATECODE, Rule::UNLOCKED},
    {id::HMIPRIVATECODE_LOCAL, Rule::UNLOCKED},
    {id::HMISTATELOCKING, Rule::READ_ONLY},
    {id::OnlineTest, Rule::READ_ONLY},
    {id::HMI_DAMPING, Rule::WRITE_ACCESS},
    {id::HMILCDCONTRAST, Rule::WRITE_ACCESS},
    {id::HMITST, Rule::WRITE_ACCESS},
    {id::HMITST_LOCAL, Rule::WRITE_ACCESS},
    {id::PROCPARAMATINGPIPE, Rule::WRITE_ACCESS, true},
    {id::PROCPARAASSIGNLOWFLOW, Rule::WRITE_ACCESS},
    {id::PP_LF_CUTTOFF_ON_VALUE, Rule::WRITE_ACCESS},
    {id::PROCPARALOWFLOWCUTHYST, Rule::WRITE_ACCESS},
    {id::SYSPARAPOSITIVEZERORETURN, Rule::WRITE_ACCESS},
    {id::SYSPARAFLOWDAMPING, Rule::WRITE_ACCESS},
    {id::SENSVORTEXPARACALFACTOR, Rule::WRITE_ACCESS},
    {id::VS_K_FACTOR_COMPENS, Rule::WRITE_ACCESS},
    {id::SENSVORTEXPARASENSORBODYTYPE, Rule::WRITE_ACCESS},
    {id::SENSVORTEXPARACALIBDIAMETER, Rule::SERVICE_ACCESS, true},
    {id::SENSVORTEXPARAMATERIALTEMPCOEFF, Rule::WRITE_ACCESS},
    {id::SENSVORTEXPARAAMPLIFICATION, Rule::WRITE_ACCESS},
    {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ, Rule::READ_WRITE, true},
    {id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ, Rule::READ_WRITE, true},
    {id::SUPERVISIONPRESENTSYSCONDSTRING, Rule::READ_ONLY},
    {id::SUPERVISIONPREVIOUSSYSCONDSTRING, Rule::READ_ONLY},
    {id::SUPERVISIONASSIGNSYSERROR, Rule::SERVICE_ACCESS, true},
    {id::SUPERVISIONCATEGORYSYSERROR, Rule::SERVICE_ACCESS},
    {id::SUPERVISIONASSIGNPROCERROR, Rule::WRITE_ACCESS},
    {id::SUPERVISIONCATEGORYPROCERROR, Rule::WRITE_ACCESS},
    {id::SUPERVISIONALARMDELAY, Rule::WRITE_ACCESS},
    {id::SUPERVISIONRST, Rule::WRITE_ACCESS, true},
    {id::SUPERVISIONRST_LOCAL, Rule::WRITE_ACCESS, true},
    {id::SUPERVISIONRSTFCTBLOCKFAILURE, Rule::READ_WRITE},
    {id::SUPERVISIONOPERATIONHOURS, Rule::READ_ONLY},
    {id::SUPERVISIONOPERATIONHOURSSINCERESET, Rule::READ_ONLY},
    {id::SUPERVISIONSIMFAILSAFEMODE, Rule::WRITE_ACCESS},
    {id::SUPERVISIONSIMMEASVAR, Rule::WRITE_ACCESS},
    {id::SUPERVISIONSIMVAL, Rule::WRITE_ACCESS, true},
    {id::HMIACCESSCODECOUNTER, Rule::READ_ONLY},
};

struct AccessCase {
    int state;
    int writeLocking;
    int protection;
};

// All cases run one after another on the same device, each SetAccess overwriting the last, and
// every variable is checked under each.
const AccessCase kAccessCases[] = {
    {kLocked, kLockingOff, 0},   {kCustomer, kLockingOff, 0}, {kService, kLockingOff, 0},
    {kService, kLockingOn, 0},   {kCustomer, kLockingOn, 0},  {kCustomer, kLockingOff, 1},
    {kService, kLockingOff, 1},  {kLocked, kLockingOn, 1},    {0, kLockingOff, 0},
};

// In the validity test writable holds the expected validity; reads is the exact order of IDs the
// condition reads, repeats included.
struct Expected {
    bool writable;
    std::vector<DDLong> reads;
};

// The read lists trace the condition's comparisons in order: for WRITE_ACCESS at service access,
// the state is read once and fails the customer comparison, read again and matches service, then
// write locking is read, giving {kState, kState, kLocking}.
Expected ExpectedHandling(Rule rule, const AccessCase& c) {
    const bool lockingOff = c.writeLocking == kLockingOff;
    switch (rule) {
        case Rule::WRITE_ACCESS:
            // Customer access matches the first comparison, so the state is read once before write
            // locking decides.
            if (c.state == kCustomer) return {lockingOff, {kState, kLocking}};
            if (c.state == kService) return {lockingOff, {kState, kState, kLocking}};
            // Any other state fails both comparisons, and write locking is never read.
            return {false, {kState, kState}};
        case Rule::SERVICE_ACCESS:
            if (c.state == kService) return {lockingOff, {kState, kLocking}};
            // Outside service access the one state read decides, and write locking is not
            // consulted.
            return {false, {kState}};
        case Rule::UNLOCKED:
            // A locked device is decided by the state alone; the protection is not read.
            if (c.state == kLocked) return {false, {kState}};
            // Otherwise hardware write protection decides: customer access with protection 1 gives
            // not writable after reads {kState, kProtection}, and write locking plays no part.
            return {c.protection == 0, {kState, kProtection}};
        // These two rules read nothing, so any logged read for such a variable fails the
        // comparison.
        case Rule::READ_WRITE: return {true, {}};
        case Rule::READ_ONLY: return {false, {}};
    }
    // Reached only for a Rule value outside the enumerators; gives not writable with no reads.
    return {};
}

class DeviceParameterAccessTest : public testing::Test {
protected:
    void SetAccess(const AccessCase& c) {
        device_states::SetAccess(device, c.state, c.writeLocking);
        device.Set(kProtection, c.protection);
    }

    Device device;
};

TEST_F(DeviceParameterAccessTest, EveryVariableIsReadableAndWritableByItsRule) {
    for (const AccessCase& c : kAccessCases) {
        SetAccess(c);
        for (const ItemRule& item : kVariables) {
            const std::string trace = std::to_string(item.item) + " at " + std::to_string(c.state) + "/" +
                                      std::to_string(c.writeLocking) + "/" + std::to_string(c.protection);
            // Clearing the log first keeps Reads to what this one variable's calculation read.
            device.ClearLog();
            auto variable = device.Variable(item.item);
            ASSERT_TRUE(variable) << trace;
            const Expected expected = ExpectedHandling(item.handling, c);
            // Read handling is expected for every variable in every case, whatever its rule.
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << trace;
            EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), expected.writable) << trace;
            std::vector<DDLong> reads = device.Reads();
            // Only for readsMore items is a longer log trimmed to the expected length; a shorter
            // log is left as is and fails the comparison.
            if (item.readsMore && reads.size() > expected.reads.size()) reads.resize(expected.reads.size());
            EXPECT_EQ(reads, expected.reads) << trace;
            EXPECT_TRUE(variable->getAttributesAvailable()) << trace;
        }
    }
}

// Builds the catalogue's variable IDs over the scanned range and requires them to equal the
// table's IDs, in both directions.
TEST_F(DeviceParameterAccessTest, TableHoldsEveryVariableOfTheDeviceParameters) {
    std::set<DDLong> listed;
    for (const ItemRule& item : kVariables) listed.insert(item.item);
    std::set<DDLong> variables;
    for (DDLong id = 1470; id <= 1705; ++id) {
        // These two sub-ranges are skipped, so variables there need no table entry.
        if ((id >= 1497 && id <= 1508) || (id >= 1602 && id <= 1703)) continue;
        const CDDObject* stored = device.host().objects().find(id);
        // IDs with no stored object, or with an object of another kind, are left out.
        if (stored && stored->getcDefinition()->getKind() == DD_OBJECT_VARIABLE) variables.insert(id);
    }
    EXPECT_EQ(listed, variables);
}

enum class Validity { ALWAYS, SERVICE_ACCESS, WRITE_ACCESS, NOT_LOCKED };

struct ValidityRule {
    DDLong item;
    Validity validity;
};

// The validities that depend on the access; the filters, the low-flow values,
// the categories and the simulated value are tested with what they read.
const ValidityRule kAccessValidities[] = {
    {id::HMIPRIVATECODE_LOCAL, Validity::NOT_LOCKED},
    {id::post_edit_HMIPRIVATECODE_LOCAL, Validity::NOT_LOCKED},
    {id::SENSVORTEXPARACALIBDIAMETER, Validity::SERVICE_ACCESS},
    {id::SUPERVISIONRSTFCTBLOCKFAILURE, Validity::WRITE_ACCESS},
    {id::SUPERVISIONOPERATIONHOURSSINCERESET, Validity::SERVICE_ACCESS},
    {id::HMIACCESSCODE, Validity::ALWAYS},
    {id::HMIPRIVATECODE, Validity::ALWAYS},
    {id::HMISTATELOCKING, Validity::ALWAYS},
    {id::UpdateAccessCode, Validity::ALWAYS},
    {id::UpdateAccessCodeAfterRead, Validity::ALWAYS},
    {id::UpdatePrivateCode, Validity::ALWAYS},
    {id::HMITST_LOCAL_PostEdit, Validity::ALWAYS},
    {id::SUPERVISIONRST_LOCAL_PostEdit, Validity::ALWAYS},
    {id::SUPERVISIONOPERATIONHOURS, Validity::ALWAYS},
    {id::SUPERVISIONASSIGNSYSERROR, Validity::ALWAYS},
    {id::SUPERVISIONRST_LOCAL, Validity::ALWAYS},
    {id::SYSUNITARBITRARYVOL, Validity::ALWAYS},
    {id::HMILANGUAGE, Validity::ALWAYS},
};

// SERVICE_ACCESS and WRITE_ACCESS reuse the handling rules, so validity and write handling are
// expected to make the same reads.
Expected ExpectedValidity(Validity validity, const AccessCase& c) {
    switch (validity) {
        case Validity::ALWAYS: return {true, {}};
        case Validity::SERVICE_ACCESS: return ExpectedHandling(Rule::SERVICE_ACCESS, c);
        case Validity::WRITE_ACCESS: return ExpectedHandling(Rule::WRITE_ACCESS, c);
        // Only the state is read, once, and only the locked state makes the item invalid; unlike
        // UNLOCKED, protection is never read.
        case Validity::NOT_LOCKED: return {c.state != kLocked, {kState}};
    }
    return {};
}

// Hardware write protection and write locking never decide whether the
// private code's copy is valid.
TEST_F(DeviceParameterAccessTest, ValidityByAccessState) {
    for (const AccessCase& c : kAccessCases) {
        SetAccess(c);
        for (const ValidityRule& rule : kAccessValidities) {
            const std::string trace = std::to_string(rule.item) + " at " + std::to_string(c.state) + "/" +
                                      std::to_string(c.writeLocking) + "/" + std::to_string(c.protection);
            device.ClearLog();
            const Expected expected = ExpectedValidity(rule.validity, c);
            // Valid's result is compared with the writable field, which here carries the expected
            // validity.
            EXPECT_EQ(device.Valid(rule.item), expected.writable) << trace;
            EXPECT_EQ(device.Reads(), expected.reads) << trace;
        }
    }
}

// A method's callback hands over the validity its validity function gives.
TEST_F(DeviceParameterAccessTest, PrivateCodeMethodCarriesItsValidity) {
    // Only the state is set here, so write locking and protection keep whatever the fixture's
    // device starts with.
    for (int state : {kLocked, kCustomer, kService}) {
        device.Set(kState, state);
        auto method = device.Method(id::post_edit_HMIPRIVATECODE_LOCAL);
        ASSERT_TRUE(method);
        // Validity matches the NOT_LOCKED rule that kAccessValidities gives the same item.
        EXPECT_EQ(method->getValidity(), state != kLocked) << state;
        EXPECT_EQ(method->getAccess(), DD_ACCESS_OFFLINE);
        EXPECT_STREQ(method->getLabel().ptr(), "Set");
    }
}

}  // namespace
