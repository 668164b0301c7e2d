// The identification items: read values beside expected values, the header
// fillers, the software revision parameter and the class-1 time-out, each
// with its type, class and handling (or none), the same in every state; the
// four read commands on the physical block with their registered sets.
#include <gtest/gtest.h>

#include <optional>

#include "support/commands.h"
#include "support/device.h"

namespace {

// NONE means the calculation sets no handling, so the variable keeps the flags the test gave it.
enum class Handling { NONE, READ_ONLY };

struct IdentificationCase {
    DDLong id;
    enumDDVariableType type;
    int size;
    int classBit;
    Handling handling;
    const char* format;  // display and edit; null where none is set
    CDDCommonVariant defaultValue;
    std::vector<std::pair<DDLong, std::string>> enumerators;
};

// Items read from the physical block are contained and read-only. Their local counterparts have no
// handling and carry the expected value as a default or a single enumerator. The header fillers
// are contained with no handling.
const IdentificationCase kVariables[] = {
    {id::__QLX__phys_device_man_id, DD_TYPE_INTEGER, 2, DD_CLASS_CONTAINED, Handling::READ_ONLY, "%d", {}, {}},
    {id::__QLX__device_man_id, DD_TYPE_INTEGER, 2, DD_CLASS_LOCAL, Handling::NONE, "%d", CDDCommonVariant(17), {}},
    {id::__QLX__phys_device_id, DD_TYPE_STRING, 16, DD_CLASS_CONTAINED, Handling::READ_ONLY, nullptr, {}, {}},
    {id::__QLX__DD_device_id, DD_TYPE_ENUMERATED, 1, DD_CLASS_LOCAL, Handling::NONE, nullptr, {},
     {{0, "TALVEN M3 PBUS"}}},
    {id::__QLX__phys_software_rev, DD_TYPE_STRING, 16, DD_CLASS_CONTAINED, Handling::READ_ONLY, nullptr, {}, {}},
    {id::__QLX__software_rev, DD_TYPE_ENUMERATED, 1, DD_CLASS_LOCAL, Handling::NONE, nullptr, {}, {{0, "V1.01.00"}}},
    {id::__QLX__dummy__8bit, DD_TYPE_UNSIGNED, 1, DD_CLASS_CONTAINED, Handling::NONE, "%u", {}, {}},
    {id::__QLX__dummy__16bit, DD_TYPE_UNSIGNED, 2, DD_CLASS_CONTAINED, Handling::NONE, "%u", {}, {}},
    {id::__QLX__dummy__32bit, DD_TYPE_UNSIGNED, 4, DD_CLASS_CONTAINED, Handling::NONE, "%u", {}, {}},
    {id::__QLX__phys_profile_rev, DD_TYPE_INTEGER, 2, DD_CLASS_CONTAINED, Handling::READ_ONLY, "%d", {}, {}},
    {id::__QLX__profile_rev, DD_TYPE_ENUMERATED, 2, DD_CLASS_LOCAL, Handling::NONE, nullptr, {}, {{768, "3.0"}}},
    {id::__QLX__ident_number, DD_TYPE_ENUMERATED, 2, DD_CLASS_LOCAL, Handling::NONE, nullptr, {},
     {{5436, "Talven / M3 / PA / V1.01.00"}}},
    {id::phys_software_rev, DD_TYPE_STRING, 16, DD_CLASS_CONTAINED, Handling::READ_ONLY, nullptr,
     CDDCommonVariant("V1.01.00"), {}},
    {id::_QLXGSD_C1_Timeout, DD_TYPE_INTEGER, 2, DD_CLASS_LOCAL, Handling::NONE, "%d", CDDCommonVariant(0), {}},
};

// A variable without a handling call keeps what it arrived with: the
// object is calculated after the host marked it write-only.
void ExpectHandling(CDDVariable& variable, Handling handling, DDLong id) {
    // For READ_ONLY, the calculation must have reversed both flags set before it.
    if (handling == Handling::READ_ONLY) {
        EXPECT_TRUE(variable.getHandling(DD_HANDLING_READ)) << id;
        EXPECT_FALSE(variable.getHandling(DD_HANDLING_WRITE)) << id;
    } else {
        EXPECT_FALSE(variable.getHandling(DD_HANDLING_READ)) << id;
        EXPECT_TRUE(variable.getHandling(DD_HANDLING_WRITE)) << id;
    }
}

TEST(IdentificationItemsTest, VariablesByTypeClassAndHandlingInEveryState) {
    // Write protection is on in one state and off in the other, yet every item must come out the
    // same.
    for (int state : {61954, 61956}) {
        Device device;
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, state == 61954 ? 0 : 2457);
        device.Set(id::phys_hw_write_protection, state == 61954 ? 1 : 0);
        for (const IdentificationCase& c : kVariables) {
            // A clone from the host's objects is calculated in place. The call must return that
            // same pointer.
            std::unique_ptr<CDDVariable> variable(device.host().objects().cloneAs<CDDVariable>(c.id));
            ASSERT_TRUE(variable) << c.id;
            // Read is off and write is on before the calculation, so ExpectHandling can tell
            // whether it set any handling.
            variable->putHandling(DD_HANDLING_READ, false);
            variable->putHandling(DD_HANDLING_WRITE, true);
            ASSERT_EQ(device.component().CalculateVariable(0, variable.get()), variable.get());
            ExpectHandling(*variable, c.handling, c.id);
            for (int bit = 0; bit < DD_CLASS_CODE_COUNT; ++bit)
                EXPECT_EQ(variable->getClass()->getClassInfo(bit), bit == c.classBit) << c.id << " " << bit;
            const CDDType& type = *variable->getTypeInfo();
            EXPECT_EQ(type.getType(), c.type) << c.id;
            EXPECT_EQ(type.getSize(), c.size) << c.id;
            EXPECT_STREQ(type.getDisplayFormat().ptr(), c.format ? c.format : "") << c.id;
            EXPECT_STREQ(type.getEditFormat().ptr(), c.format ? c.format : "") << c.id;
            // None of these items has a range, unlike the access code's single range.
            EXPECT_EQ(type.getMaxRangeNo(), -1) << c.id;
            // Kinds are compared first. Values are compared only where a default is expected,
            // since an empty default has no value.
            EXPECT_EQ(type.getDefaultValue().getKind(), c.defaultValue.getKind()) << c.id;
            if (c.defaultValue.getKind() != CDDCommonVariant::EMPTY) {
                EXPECT_EQ(type.getDefaultValue(), c.defaultValue) << c.id;
            }
            EXPECT_EQ(Enumerators(*variable), c.enumerators) << c.id;
            if (!c.enumerators.empty()) {
                // With one enumerator, the max index is that enumerator's value, for example 768
                // for the profile revision.
                EXPECT_EQ(type.getMaxEnumIndex(), c.enumerators.front().first) << c.id;
                EXPECT_STREQ(type.getEnumeratorSet()->getItem(0)->getHelp().ptr(), "") << c.id;
            }
            // Only these two items have labels, checked in SoftwareRevisionAndTimeoutTexts.
            if (c.id != id::phys_software_rev && c.id != id::_QLXGSD_C1_Timeout) {
                EXPECT_STREQ(variable->getLabel().ptr(), "") << c.id;
            }
            EXPECT_EQ(variable->getConstantUnit().str(), "") << c.id;
            EXPECT_EQ(variable->getPostReadActions(), nullptr) << c.id;
            EXPECT_TRUE(variable->getAttributesAvailable()) << c.id;
            EXPECT_TRUE(device.Valid(c.id)) << c.id;
        }
        // Calculating every item must make no host call.
        EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
    }
}

TEST(IdentificationItemsTest, SoftwareRevisionAndTimeoutTexts) {
    Device device;
    auto revision = device.Variable(id::phys_software_rev);
    EXPECT_STREQ(revision->getLabel().ptr(),
                 "Software Revision  |de|Software-Revision  |fr|R\xE9vision logiciel  |it|Versione software  "
                 "|es|Revisi\xF3n de software");
    EXPECT_STREQ(revision->getHelp().ptr(),
                 "This revision corresponds to the software or firmware that is embedded   in the Field Device."
                 "  |de|Software Revision: Revisionsstand der Software oder Firmware, die   im Feldger\xE4t "
                 "vorhanden ist.  |fr|Date de r\xE9vision du logiciel ou Firmware int\xE9gr\xE9 \xE0 l'appareil de "
                 "terrain.  |it|Versione del software o del firmware presente nell'apparecchio di campo.  |es|Estado "
                 "de la revisi\xF3n del software o del firmware integrado en el   aparato de campo. ");
    auto timeout = device.Variable(id::_QLXGSD_C1_Timeout);
    EXPECT_STREQ(timeout->getLabel().ptr(), "C1_Timeout");
    EXPECT_STREQ(timeout->getHelp().ptr(), "");
}

TEST(IdentificationItemsTest, ReadCommandsOnThePhysicalBlock) {
    const PlainCommandCase kCommands[] = {
        {id::read__QLX__phys_device_man_id, DD_OPERATION_READ, 10, {id::__QLX__phys_device_man_id}},
        {id::read__QLX__phys_device_id, DD_OPERATION_READ, 11, {id::__QLX__phys_device_id}},
        {id::read__QLX__software_rev, DD_OPERATION_READ, 8, {id::__QLX__phys_software_rev}},
        // The whole block header: six 8-bit, four 16-bit and one 32-bit filler
        // around the profile revision at byte 12.
        {id::read__QLX__profile_rev, DD_OPERATION_READ, 0,
         {id::__QLX__dummy__8bit, id::__QLX__dummy__8bit, id::__QLX__dummy__8bit, id::__QLX__dummy__8bit,
          id::__QLX__dummy__32bit, id::__QLX__dummy__16bit, id::__QLX__dummy__16bit, id::__QLX__phys_profile_rev,
          id::__QLX__dummy__8bit, id::__QLX__dummy__16bit, id::__QLX__dummy__16bit, id::__QLX__dummy__8bit}},
    };
    Device device;
    for (const PlainCommandCase& c : kCommands) {
        // Each command is checked against its expected shape, addressed to the physical block.
        ExpectCommandShape(device, c.At(Addressing::Block(id::physical_block)));
        ExpectRegisteredSets(device.host().objects(), c.id, DD_OPERATION_READ, c.variables);
    }
    // The reply's widths cover the 20-byte header, the profile revision at byte 12.
    int offset = 0;
    std::optional<int> profileRevisionAt;
    // Offsets are summed from the calculated sizes in registration order. Four 8-bit fillers and
    // one 32-bit filler give 8, two 16-bit fillers give 12 for the profile revision, and its 2
    // bytes plus 1+2+2+1 end at 20. A changed size or order moves both.
    for (DDLong variable : kCommands[3].variables) {
        if (variable == id::__QLX__phys_profile_rev) profileRevisionAt = offset;
        offset += device.Variable(variable)->getTypeInfo()->getSize();
    }
    EXPECT_EQ(offset, 20);
    EXPECT_EQ(profileRevisionAt, 12);
}

}  // namespace
