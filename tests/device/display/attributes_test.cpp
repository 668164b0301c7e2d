// Attributes of the display-line items: write access by access state and
// write locking, the assignments both lines offer, the number formats, and
// the reference values' types.
#include <gtest/gtest.h>

#include "device/device_states.h"

namespace {

using namespace device_states;

// These are the nine display-line variables, each expected to share the same read and write
// handling in every access case.
const DDLong kVariables[] = {
    id::HMI_LINE_1_ASSIGN,         id::HMI_LINE_2_ASSIGN,         id::HMI_FORMAT,
    id::HMI_100p_VALUE_LINE1,      id::HMIHUNDREDPERCENTVALMULTMAIN, id::HMI_LINE_1_VALUE_000_proc,
    id::HMI_LINE_1_VALUE_100_proc, id::HMI_LINE_2_VALUE_000_proc, id::HMI_LINE_2_VALUE_100_proc,
};

// accessReads are the first reads the handling makes. The state is compared against customer, then
// service, reading 1493 anew for each test, as TestsUntilMatch({kCustomer, kService}, state)
// counts. Customer gives 1 read, and service and locked give 2. Only a matched state goes on to
// read 115.
TEST(DisplayAttributesTest, WritableAtCustomerOrServiceAccessWithWriteLockingOff) {
    struct Case {
        int state;
        int writeLocking;
        bool writable;
        std::vector<DDLong> accessReads;
    };
    const Case cases[] = {
        {kCustomer, kLockingOff, true, {1493, 115}}, {kService, kLockingOff, true, {1493, 1493, 115}},
        {kCustomer, kLockingOn, false, {1493, 115}}, {kService, kLockingOn, false, {1493, 1493, 115}},
        {kLocked, kLockingOff, false, {1493, 1493}},
    };
    Device device;
    // Both lines get 61440, the first offered assignment, so every variable is built under the
    // same assignment.
    device.Set(id::HMI_LINE_1_ASSIGN, 61440);
    device.Set(id::HMI_LINE_2_ASSIGN, 61440);
    for (const Case& c : cases) {
        SetAccess(device, c.state, c.writeLocking);
        for (DDLong item : kVariables) {
            device.ClearLog();
            auto variable = device.Variable(item);
            ASSERT_TRUE(variable) << item;
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << item;
            EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable) << item << " at " << c.state;
            std::vector<DDLong> reads = device.Reads();
            // Only the leading reads are compared; later reads made while building a variable are
            // not part of this check. If fewer reads were made than expected, the vector stays
            // shorter and the comparison fails.
            reads.resize(std::min(reads.size(), c.accessReads.size()));
            EXPECT_EQ(reads, c.accessReads) << item << " at " << c.state << "/" << c.writeLocking;
        }
    }
}

// Both lines offer the same 32 entries. The codes are not consecutive: entry 22 is 61479, not
// 61440 + 22. The two lines differ only in their default, 61457 against 61497.
TEST(DisplayAttributesTest, BothLinesOfferTheSameAssignmentsWithTheirOwnDefault) {
    Device device;
    auto line1 = device.Variable(id::HMI_LINE_1_ASSIGN);
    auto line2 = device.Variable(id::HMI_LINE_2_ASSIGN);
    const auto entries = Enumerators(*line1);
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries.front(), (std::pair<DDLong, std::string>{61440, "|en|OFF  |de|AUS|fr|ARRET|it|INATTIVO"}));
    EXPECT_EQ(entries[22], (std::pair<DDLong, std::string>{61479, "|en|AI 2 OUT VALUEIN_%"}));
    EXPECT_EQ(entries.back().first, 61498);
    EXPECT_EQ(Enumerators(*line2), entries);
    EXPECT_EQ(line1->getTypeInfo()->getDefaultValue(), CDDCommonVariant(61457));
    EXPECT_EQ(line2->getTypeInfo()->getDefaultValue(), CDDCommonVariant(61497));
    for (const auto* line : {line1.get(), line2.get()}) {
        EXPECT_EQ(line->getTypeInfo()->getSize(), 2);
        EXPECT_EQ(line->getTypeInfo()->getMaxEnumIndex(), 0);
    }
}

// The five codes 61965 to 61969 move the decimal point one place each. The default, 61968, is the
// "xx.xxx" entry.
TEST(DisplayAttributesTest, NumberFormatOffersFivePlacesOfTheDecimalPoint) {
    Device device;
    auto format = device.Variable(id::HMI_FORMAT);
    EXPECT_EQ(Enumerators(*format), (std::vector<std::pair<DDLong, std::string>>{
                                        {61965, "xxxxx."}, {61966, "xxxx.x"}, {61967, "xxx.xx"},
                                        {61968, "xx.xxx"}, {61969, "x.xxxx"}}));
    EXPECT_EQ(format->getTypeInfo()->getDefaultValue(), CDDCommonVariant(61968));
}

// Five reference values use "5.4f" with one range from 0.0 to 1e21. HMIHUNDREDPERCENTVALMULTMAIN
// uses "7.3f" with maximum range number -1, so it has no range and getMaxValue(0) is empty. None
// of them has a default.
TEST(DisplayAttributesTest, ReferenceValueTypes) {
    struct Case {
        DDLong item;
        const char* format;
        int maxRangeNo;
    };
    const Case cases[] = {
        {id::HMI_100p_VALUE_LINE1, "5.4f", 0},      {id::HMI_LINE_1_VALUE_000_proc, "5.4f", 0},
        {id::HMI_LINE_1_VALUE_100_proc, "5.4f", 0}, {id::HMI_LINE_2_VALUE_000_proc, "5.4f", 0},
        {id::HMI_LINE_2_VALUE_100_proc, "5.4f", 0}, {id::HMIHUNDREDPERCENTVALMULTMAIN, "7.3f", -1},
    };
    Device device;
    for (const Case& c : cases) {
        auto variable = device.Variable(c.item);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_FLOAT) << c.item;
        EXPECT_EQ(type.getDisplayFormat().str(), c.format) << c.item;
        EXPECT_EQ(type.getEditFormat().str(), c.format) << c.item;
        EXPECT_EQ(type.getMaxRangeNo(), c.maxRangeNo) << c.item;
        if (c.maxRangeNo == 0) {
            EXPECT_EQ(type.getMinValue(0), CDDCommonVariant(0.0)) << c.item;
            EXPECT_EQ(type.getMaxValue(0), CDDCommonVariant(1e21)) << c.item;
        } else {
            EXPECT_TRUE(type.getMaxValue(0).isEmpty()) << c.item;
        }
        EXPECT_TRUE(type.getDefaultValue().isEmpty()) << c.item;
    }
}

}  // namespace
