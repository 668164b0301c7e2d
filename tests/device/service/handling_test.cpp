// Handling of the service, sensor and fluid parameters by access state and
// write locking: the serial number opens only at service access, the cable
// length and the corrected-volume-flow unit at customer or service access;
// the others are fixed whatever the host holds and read nothing for it.
#include <gtest/gtest.h>

#include "device/device_states.h"

namespace {

using namespace device_states;

struct AccessCase {
    int state;
    int writeLocking;
    bool serviceWritable;                  // the serial number
    std::vector<DDLong> serviceReads;
    bool writeAccess;                      // cable length, corrected-volume-flow unit
    std::vector<DDLong> writeAccessReads;
};

const AccessCase kAccessCases[] = {
    {kService, kLockingOff, true, {1493, 115}, true, {1493, 1493, 115}},
    {kService, kLockingOn, false, {1493, 115}, false, {1493, 1493, 115}},
    {kCustomer, kLockingOff, false, {1493}, true, {1493, 115}},
    {kCustomer, kLockingOn, false, {1493}, false, {1493, 115}},
    {kLocked, kLockingOff, false, {1493}, false, {1493, 1493}},
};

const DDLong kAlwaysReadWrite[] = {
    id::SERVICEVORTEXWARNLEVEL, id::SERVICEVORTEXDSCRESONANCEFREQALARM, id::SERVICEVORTEXHIGHERFREQALARM,
    id::SENSVORTEXPARAHEATCOEFF1, id::SENSVORTEXPARAHEATCOEFF2, id::SENSVORTEXPARATSENSOFFSET,
    id::SENSVORTEXPARATSENSOFFSET1, id::SENSVORTEXPARATSENSOFFSET2, id::SENSVORTEXPARATEMPCALCULATE,
    id::SYSUNIT_VISCOSITY_DYNAMIC, id::SYSUNIT_VISCOSITY_KINETIC, id::SYSUNITTHERMCONDUCT,
    id::FILTERLOWPASSVALFREQG, id::FILTERHIGHPASSVALFREQG, id::SERVICEVORTEXSENSORCHECK,
};

const DDLong kAlwaysReadOnly[] = {
    id::VERSIONINFOSENSTYPE, id::SERVICEVORTEXCURRENTSV1, id::SERVICEVORTEXCURRENTSV2,
    id::SERVICEVORTEXCURRENTDIFFSV, id::SERVICEVORTEXMAXSV1CHANGE, id::SERVICEVORTEXMAXSV2CHANGE,
    id::SERVICEVORTEXMAXDIFFSV, id::SERVICEVORTEXMAXFREQ, id::UNIT_LENGHT_CABLE_Local,
    id::SERVICEVORTEXDYNVISCOSITY, id::SERVICEVORTEXREYNOLDSNO, id::SERVICEVORTEXTHERMCONDUCTIVITY,
    id::SERVICEVORTEXKINVISCOSITY, id::SERVICEVORTEXTEMPPT1, id::SERVICEVORTEXTEMPPT2,
    id::SERVICEVORTEXMINTEMPFLUIDINVENT, id::SERVICEVORTEXMAXTEMPFLUIDINVENT, id::SERVICEVORTEXTEMPELECTR,
    id::SERVICEVORTEXMINTEMPELECTRINVENT, id::SERVICEVORTEXMAXTEMPELECTRINVENT,
    id::TOTSUMINVENTTOT, id::STDVOLFLOW,
};

class ServiceHandlingTest : public testing::Test {
protected:
    // READ and WRITE of a freshly calculated variable.
    std::pair<bool, bool> Handling(DDLong item) {
        device.ClearLog();
        auto variable = device.Variable(item);
        if (!variable) return {false, false};
        return {variable->getHandling(DD_HANDLING_READ), variable->getHandling(DD_HANDLING_WRITE)};
    }
    // The reads of the access state and write locking since the last
    // request began; a unit selector read besides is left out.
    std::vector<DDLong> AccessReads() {
        std::vector<DDLong> reads;
        for (DDLong read : device.Reads())
            if (read == id::HMISTATELOCKING || read == id::phys_write_locking) reads.push_back(read);
        return reads;
    }

    Device device;
};

TEST_F(ServiceHandlingTest, ConditionalWriteAccessByStateAndWriteLocking) {
    for (const AccessCase& c : kAccessCases) {
        SetAccess(device, c.state, c.writeLocking);
        const std::string at = std::to_string(c.state) + "/" + std::to_string(c.writeLocking);

        EXPECT_EQ(Handling(id::VERSIONINFODSCSENSNR), std::make_pair(true, c.serviceWritable)) << at;
        EXPECT_EQ(AccessReads(), c.serviceReads) << at;
        for (DDLong item : {id::SENSVORTEXPARACABLELENGTH, id::SYSUNITSTDVOLFLOW}) {
            EXPECT_EQ(Handling(item), std::make_pair(true, c.writeAccess)) << item << " at " << at;
            EXPECT_EQ(AccessReads(), c.writeAccessReads) << item << " at " << at;
        }
    }
}

TEST_F(ServiceHandlingTest, FixedHandlingIgnoresAccessStateAndWriteLocking) {
    for (const AccessCase& c : kAccessCases) {
        SetAccess(device, c.state, c.writeLocking);
        for (DDLong item : kAlwaysReadWrite) {
            EXPECT_EQ(Handling(item), std::make_pair(true, true)) << item << " at " << c.state;
            EXPECT_TRUE(AccessReads().empty()) << item;
        }
        for (DDLong item : kAlwaysReadOnly) {
            EXPECT_EQ(Handling(item), std::make_pair(true, false)) << item << " at " << c.state;
            EXPECT_TRUE(AccessReads().empty()) << item;
        }
    }
}

TEST_F(ServiceHandlingTest, MissingAccessStateLeavesConditionalItemsReadOnly) {
    device.host().values().setAllMissing(true);
    for (DDLong item : {id::VERSIONINFODSCSENSNR, id::SENSVORTEXPARACABLELENGTH, id::SYSUNITSTDVOLFLOW})
        EXPECT_EQ(Handling(item), std::make_pair(true, false)) << item;
}

}  // namespace
