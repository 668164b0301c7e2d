// Attributes of the physical block's identity, diagnosis and process
// parameters: handling by access state, types with their formats, ranges,
// defaults and enumerations, class bits, texts and the ident number rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/device.h"

namespace {

// Access category of each listed variable. The handling test combines it with the current access
// state to work out whether write handling is expected.
enum class Handling { READ_ONLY, READ_WRITE, WRITE_ACCESS };

// Holds the identifiers that share one handling category, so the tests can loop over a category
// instead of over single variables.
struct HandlingCase {
    Handling handling;
    std::vector<DDLong> items;
};

// READ_ONLY items must never report write handling, READ_WRITE items always must, and WRITE_ACCESS
// items only when the access state grants write access. The first test checks every listed item
// under each access configuration.
const HandlingCase kHandling[] = {
    {Handling::READ_ONLY,
     {id::PB_DEV_BUS_ADDR, id::PH_USER_DISP_VALUE, id::IDENTNUMBER, id::CHECK_CFG, id::DEVICETYPESTORED,
      id::VERSIONINFODEVICEPRODID, id::VERSIONINFOAMPHWREV, id::VERSIONINFOAMPHWID, id::VERSIONINFOAMPSWREV,
      id::VERSIONINFOAMPSWID, id::VERSIONINFOAMPPRODID, id::VERSIONINFOINPOUTPHWREV, id::VERSIONINFOINPOUTPHWID,
      id::VERSIONINFOINPOUTPSWREV, id::VERSIONINFOINPOUTPSWID, id::VERSIONINFOINPOUTPPRODID, id::VI_HW_REV_SUB_IO,
      id::VI_HW_IDENT_SUB_IO, id::VI_PRODNO_IDENT_SUB_IO, id::PB_MAINTVORTEX_MINTEMPFLUID,
      id::PB_MAINTVORTEX_MAXTEMPFLUID, id::PB_MAINTVORTEX_TEMPELECTR_value, id::PB_MAINTVORTEX_MAXTEMPELECRT,
      id::PB_MAINTVORTEX_MINTEMPELECRT, id::PB_MAINTVORTEX_REYNOLDSNO_value, id::MEASVARFLOWVELOCITY,
      id::PB_MAINTVORTEX_FLUIDTEMP_STATUS, id::PB_MAINTVORTEX_ELECTRTEMP_STATUS, id::PB_MAINTVORTEX_REYNOLDS_STATUS,
      id::PB_MAINTVORTEX_VELOCITY_STATUS, id::PB_MAINTVORTEX_SENSOR_STATUS, id::MEASVARHEATFLOW,
      id::MEASVARSPECENTHALPY, id::MEASVARCALCSATPRESS}},
    {Handling::READ_WRITE, {id::USER_DISP_VALUE_TEXT, id::CLEAR_LAST_ERROR, id::DEV_BUS_ADDR_CONFIG}},
    {Handling::WRITE_ACCESS,
     {id::PB_MAINTVORTEX_RESETTEMPFLUID, id::PB_MAINTVORTEX_RESETTEMPFLUID_local, id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW,
      id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH, id::PB_MAINTVORTEX_RESETTEMPELECTR,
      id::PB_MAINTVORTEX_RESETTEMPELECTR_local, id::PB_MAINTVORTEX_WARNTEMPELECRTLOW,
      id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH, id::PB_MAINTVORTEX_SENSDIAG, id::PB_MAINTVORTEX_WARNREYNOLDS,
      id::PB_MAINTVORTEX_WARNVELOCITY, id::PROCPARAOPNPRESSURE, id::SYSUNITPRESSURE, id::SYSUNITHEATFLOW,
      id::SYSUNITSPECENTHALPY, id::PROCPARASELECTFLUID, id::PROCPARADRYNESSFRACTION, id::PROCPARAEXPCOEFF,
      id::PROCPARAEXPCOEFFUNIT, id::PROCPARAOPNZFACTOR, id::PROCPARAFIXREFDENSITY, id::PROCPARAREFPRESSURE,
      id::PROCPARAREFERENCETEMP, id::PROCPARAREFZFACTOR, id::PROCPARAMOLPERCENTN2, id::PROCPARAMOLPERCENTCO2}},
};

// gtest builds a new fixture for every TEST_F, so each test starts from its own Device. Values set
// in one test do not carry over into another.
class IdentityAttributesTest : public testing::Test {
protected:
    // Writes both inputs of the write access condition into the device values, HMISTATELOCKING
    // first. Variables built afterwards by device.Variable are evaluated against these two values.
    void SetAccess(int state, int writeLocking) {
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, writeLocking);
    }
    // The one class bit a variable carries, or -1 for none or several.
    static int ClassBit(const CDDVariable& variable) {
        // Starts at -1 and returns -1 as soon as a second class code is set. Example: with only
        // code 2 set the loop ends with bit 2. With codes 2 and 5 set, bit becomes 2 at code 2,
        // then the check at code 5 returns -1.
        int bit = -1;
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) {
            if (!variable.getClass()->getClassInfo(code)) continue;
            if (bit != -1) return -1;
            bit = code;
        }
        return bit;
    }

    // The device under test. Every check reads variables, reads and logs through it.
    Device device;
};

TEST_F(IdentityAttributesTest, HandlingFollowsTheWriteAccessConditionOnlyWhereGiven) {
    // One access configuration: the values of the two locking inputs, whether WRITE_ACCESS items
    // must become writable, and the reads expected at the start of the log while a WRITE_ACCESS
    // item is built.
    struct Access {
        int state;
        int writeLocking;
        bool writeAccess;
        std::vector<DDLong> reads;
    };
    // Write access is granted only for states 61955 and 61956 with write locking 2457. The same
    // states with write locking 0 or 1 must deny it. The expected reads are compared as
    // identifiers and are not interpreted here.
    const Access states[] = {
        {61954, 2457, false, {1493, 1493}},
        {61955, 2457, true, {1493, 115}},
        {61956, 2457, true, {1493, 1493, 115}},
        {61956, 0, false, {1493, 1493, 115}},
        {61955, 1, false, {1493, 115}},
    };
    // Every item of every group is built again for each configuration, so handling is always
    // evaluated against the values that SetAccess just wrote.
    for (const Access& access : states) {
        SetAccess(access.state, access.writeLocking);
        for (const HandlingCase& group : kHandling) {
            for (DDLong item : group.items) {
                // Clears the log before each build so that Reads() holds only what this one
                // Variable call read.
                device.ClearLog();
                auto variable = device.Variable(item);
                ASSERT_TRUE(variable) << item;
                EXPECT_TRUE(variable->getAttributesAvailable()) << item;
                EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << item;
                // Example: a WRITE_ACCESS item is writable under {61955, 2457} but not under
                // {61955, 1}. A READ_ONLY item is never writable, whatever the state.
                const bool writable = group.handling == Handling::READ_WRITE ||
                                      (group.handling == Handling::WRITE_ACCESS && access.writeAccess);
                EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), writable) << item << " at " << access.state;
                std::vector<DDLong> reads = device.Reads();
                if (group.handling == Handling::WRITE_ACCESS) {
                    // Only the first access.reads.size() reads are compared, so reads logged after
                    // that prefix are allowed. If fewer reads happened, nothing is cut off and the
                    // comparison fails on length.
                    reads.resize(std::min(reads.size(), access.reads.size()));
                    EXPECT_EQ(reads, access.reads) << item << " at " << access.state;
                } else {
                    // Items whose handling does not depend on access must build without consulting
                    // HMISTATELOCKING at all.
                    EXPECT_EQ(std::count(reads.begin(), reads.end(), id::HMISTATELOCKING), 0) << item;
                }
            }
        }
    }
}

TEST_F(IdentityAttributesTest, TypesAndClassBitsMatchTheCatalogue) {
    // Counts the identifiers in the scanned range that the catalogue can supply as variables.
    int variables = 0;
    // Scans identifiers 145 to 296 inclusive. An identifier the catalogue cannot clone as a
    // CDDVariable is skipped rather than failed.
    for (DDLong id = 145; id <= 296; ++id) {
        // The clone is the raw catalogue definition, owned by the unique_ptr and released at the
        // end of each iteration. The variable built by the device is compared against it.
        std::unique_ptr<CDDVariable> catalogued(device.host().objects().cloneAs<CDDVariable>(id));
        if (!catalogued) continue;
        ++variables;
        auto variable = device.Variable(id);
        ASSERT_TRUE(variable && variable->getTypeInfo() && catalogued->getTypeInfo()) << id;
        EXPECT_EQ(variable->getTypeInfo()->getType(), catalogued->getTypeInfo()->getType()) << id;
        // Every class code must agree, not just the single bit that ClassBit reports.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(variable->getClass()->getClassInfo(code), catalogued->getClass()->getClassInfo(code)) << id;
    }
    // Exactly 63 catalogued variables must exist in the range, so adding or removing one breaks
    // this count.
    EXPECT_EQ(variables, 63);
}

// rangeNo -1 means the type has no range, and 0 means one range whose bounds are checked. An empty
// optional means the corresponding variant must be empty.
struct FloatCase {
    DDLong id;
    int classBit;
    const char* format;
    int rangeNo;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> defaultValue;
};

// The same format string is expected for both display and edit. Example: PROCPARAFIXREFDENSITY has
// range 0 with minimum 0.037 and no maximum, and its default is 0.037.
const FloatCase kFloats[] = {
    {id::PH_USER_DISP_VALUE, DD_CLASS_DYNAMIC, "%G", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_MINTEMPFLUID, DD_CLASS_DYNAMIC, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_MAXTEMPFLUID, DD_CLASS_DYNAMIC, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW, DD_CLASS_CONTAINED, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH, DD_CLASS_CONTAINED, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_TEMPELECTR_value, DD_CLASS_DYNAMIC, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_MAXTEMPELECRT, DD_CLASS_CONTAINED, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_MINTEMPELECRT, DD_CLASS_CONTAINED, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_WARNTEMPELECRTLOW, DD_CLASS_CONTAINED, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH, DD_CLASS_CONTAINED, "5.1f", -1, {}, {}, 0.0},
    {id::PB_MAINTVORTEX_REYNOLDSNO_value, DD_CLASS_CONTAINED, "5.2f", -1, {}, {}, 0.0},
    {id::MEASVARFLOWVELOCITY, DD_CLASS_DYNAMIC, "7.4f", -1, {}, {}, 0.0},
    {id::PROCPARAOPNPRESSURE, DD_CLASS_CONTAINED, "5.4f", 0, 0.0, 1e21, 0.0},
    {id::MEASVARHEATFLOW, DD_CLASS_DYNAMIC, "7.4f", -1, {}, {}, 0.0},
    {id::MEASVARSPECENTHALPY, DD_CLASS_DYNAMIC, "7.4f", -1, {}, {}, 0.0},
    {id::MEASVARCALCSATPRESS, DD_CLASS_CONTAINED, "7.4f", -1, {}, {}, 0.0},
    {id::PROCPARADRYNESSFRACTION, DD_CLASS_CONTAINED, "5.4f", 0, 0.0, 100.0, 0.0},
    {id::PROCPARAEXPCOEFF, DD_CLASS_CONTAINED, "7.4f", -1, {}, {}, 0.0},
    {id::PROCPARAOPNZFACTOR, DD_CLASS_CONTAINED, "5.4f", -1, {}, {}, 0.0},
    {id::PROCPARAFIXREFDENSITY, DD_CLASS_CONTAINED, "5.4f", 0, 0.037, {}, 0.037},
    {id::PROCPARAREFPRESSURE, DD_CLASS_CONTAINED, "5.4f", 0, 0.000099999, 1e21, 0.0001},
    {id::PROCPARAREFERENCETEMP, DD_CLASS_CONTAINED, "5.1f", 0, -1e21, 1e21, 0.0},
    {id::PROCPARAREFZFACTOR, DD_CLASS_CONTAINED, "5.4f", -1, {}, {}, {}},
    {id::PROCPARAMOLPERCENTN2, DD_CLASS_CONTAINED, "5.4f", 0, 0.0, 15.0, {}},
    {id::PROCPARAMOLPERCENTCO2, DD_CLASS_CONTAINED, "5.4f", 0, 0.0, 15.0, {}},
};

// Emptiness is checked first. Only when a value is expected must the variant hold a DOUBLE equal
// to it exactly, with no tolerance, so a bound such as 0.000099999 must match bit for bit.
void ExpectDouble(const CDDCommonVariant& value, std::optional<double> expected, DDLong item, const char* what) {
    EXPECT_EQ(value.isEmpty(), !expected) << item << " " << what;
    if (!expected) return;
    EXPECT_EQ(value.getKind(), CDDCommonVariant::DOUBLE) << item << " " << what;
    EXPECT_EQ(value.getDouble(), *expected) << item << " " << what;
}

TEST_F(IdentityAttributesTest, FloatsCarryTheirFormatsRangesAndDefaults) {
    for (const FloatCase& c : kFloats) {
        auto variable = device.Variable(c.id);
        ASSERT_TRUE(variable) << c.id;
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_FLOAT) << c.id;
        // Every float in the table must be unscaled.
        EXPECT_EQ(type.getScalingFactor(), 1.0) << c.id;
        EXPECT_STREQ(type.getDisplayFormat().ptr(), c.format) << c.id;
        EXPECT_STREQ(type.getEditFormat().ptr(), c.format) << c.id;
        EXPECT_EQ(type.getMaxRangeNo(), c.rangeNo) << c.id;
        // Bounds are read only when the table declares range 0. For entries with -1, getMinValue
        // and getMaxValue are not called.
        if (c.rangeNo == 0) {
            ExpectDouble(type.getMinValue(0), c.min, c.id, "min");
            ExpectDouble(type.getMaxValue(0), c.max, c.id, "max");
        }
        ExpectDouble(type.getDefaultValue(), c.defaultValue, c.id, "default");
        EXPECT_EQ(ClassBit(*variable), c.classBit) << c.id;
    }
}

// values lists the enumerator values in the order Enumerators returns them, so reordering the
// entries fails the test.
struct EnumeratedCase {
    DDLong id;
    int classBit;
    int size;
    std::optional<int> defaultValue;
    std::vector<DDLong> values;  // in the order offered
};

// Every entry has a default, which the test dereferences without checking. The default need not be
// the first entry: SYSUNITSPECENTHALPY defaults to 1208, its second value.
const EnumeratedCase kEnumerations[] = {
    {id::CHECK_CFG, DD_CLASS_CONTAINED, 1, 1, {1, 0}},
    {id::PB_MAINTVORTEX_RESETTEMPFLUID, DD_CLASS_CONTAINED, 2, 61444, {61444, 61445}},
    {id::PB_MAINTVORTEX_RESETTEMPFLUID_local, DD_CLASS_LOCAL, 2, 61444, {61444, 61445}},
    {id::PB_MAINTVORTEX_RESETTEMPELECTR, DD_CLASS_CONTAINED, 2, 61444, {61444, 61445}},
    {id::PB_MAINTVORTEX_RESETTEMPELECTR_local, DD_CLASS_LOCAL, 2, 61444, {61444, 61445}},
    {id::PB_MAINTVORTEX_SENSDIAG, DD_CLASS_CONTAINED, 2, 61440, {61440, 61446}},
    {id::PB_MAINTVORTEX_WARNREYNOLDS, DD_CLASS_CONTAINED, 2, 61440, {61440, 61441}},
    {id::PB_MAINTVORTEX_WARNVELOCITY, DD_CLASS_CONTAINED, 2, 61440, {61440, 61441}},
    {id::PB_MAINTVORTEX_FLUIDTEMP_STATUS, DD_CLASS_CONTAINED, 2, 62400, {62400, 62402, 61999, 62000, 61998, 62001}},
    {id::PB_MAINTVORTEX_ELECTRTEMP_STATUS, DD_CLASS_CONTAINED, 2, 62400, {62400, 62402, 61999, 62000, 61998, 62001}},
    {id::PB_MAINTVORTEX_REYNOLDS_STATUS, DD_CLASS_CONTAINED, 2, 62400, {62400, 62402, 61998}},
    {id::PB_MAINTVORTEX_VELOCITY_STATUS, DD_CLASS_CONTAINED, 2, 62400, {62400, 62402, 62001}},
    {id::PB_MAINTVORTEX_SENSOR_STATUS, DD_CLASS_CONTAINED, 2, 62400, {62400, 60732, 60795, 60810, 60811}},
    {id::SYSUNITPRESSURE, DD_CLASS_CONTAINED, 2, 34560, {1142, 34560}},
    {id::SYSUNITSPECENTHALPY, DD_CLASS_CONTAINED, 2, 1208, {35072, 1208, 1207, 35073, 35074}},
    {id::PROCPARASELECTFLUID, DD_CLASS_CONTAINED, 2, 62280,
     {62280, 62281, 62282, 62283, 62288, 62284, 62285, 62286, 62287}},
    {id::PROCPARAEXPCOEFFUNIT, DD_CLASS_LOCAL, 2, 36624, {36624, 36625, 36626, 36627}},
};

TEST_F(IdentityAttributesTest, EnumerationsOfferTheirEntriesInOrderWithEmptyHelps) {
    for (const EnumeratedCase& c : kEnumerations) {
        auto variable = device.Variable(c.id);
        ASSERT_TRUE(variable) << c.id;
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED) << c.id;
        EXPECT_EQ(type.getSize(), c.size) << c.id;
        // The maximum enum index must be 0 for every enumerated type here.
        EXPECT_EQ(type.getMaxEnumIndex(), 0) << c.id;
        // A failed ASSERT returns from the whole test body, so the remaining enumerations would go
        // unchecked.
        ASSERT_FALSE(type.getDefaultValue().isEmpty()) << c.id;
        EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant::INT) << c.id;
        EXPECT_EQ(type.getDefaultValue().getInt(), *c.defaultValue) << c.id;
        std::vector<DDLong> values;
        // Only the value half of each value-text pair from Enumerators is kept for the order
        // check.
        for (const auto& [value, text] : Enumerators(*variable)) values.push_back(value);
        EXPECT_EQ(values, c.values) << c.id;
        const CDDEnumeratorSet& set = *type.getEnumeratorSet();
        // The exclusion sits in the loop condition, so no entry of SYSUNITPRESSURE has its help
        // checked.
        for (int i = 0; i < set.getCount() && c.id != id::SYSUNITPRESSURE; ++i)
            EXPECT_STREQ(set.getItem(i)->getHelp().ptr(), "") << c.id << " entry " << i;
        EXPECT_EQ(ClassBit(*variable), c.classBit) << c.id;
    }
}

// A null format means both display and edit formats must read as the empty string. An empty
// defaultText means the default must be empty.
struct PlainCase {
    DDLong id;
    int classBit;
    enumDDVariableType type;
    int size;
    const char* format;               // null: none set
    std::optional<std::string> defaultText;
};

// In this table integer and unsigned entries have no default, while every string entry has a
// default text, possibly empty.
const PlainCase kPlainTypes[] = {
    {id::PB_DEV_BUS_ADDR, DD_CLASS_CONTAINED, DD_TYPE_INTEGER, 1, "%d", {}},
    {id::USER_DISP_VALUE_TEXT, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, ""},
    {id::CLEAR_LAST_ERROR, DD_CLASS_CONTAINED, DD_TYPE_UNSIGNED, 2, "%u", {}},
    {id::DEV_BUS_ADDR_CONFIG, DD_CLASS_CONTAINED, DD_TYPE_INTEGER, 1, "%d", {}},
    {id::DEVICETYPESTORED, DD_CLASS_CONTAINED, DD_TYPE_INTEGER, 2, "%d", {}},
    {id::VERSIONINFODEVICEPRODID, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "64093B17000"},
    {id::VERSIONINFOAMPHWREV, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "V1.00.00"},
    {id::VERSIONINFOAMPHWID, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "71820045"},
    {id::VERSIONINFOAMPSWREV, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "V1.00.00"},
    {id::VERSIONINFOAMPSWID, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "71820193"},
    {id::VERSIONINFOAMPPRODID, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "38015264"},
    {id::VERSIONINFOINPOUTPHWREV, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "V1.00.00"},
    {id::VERSIONINFOINPOUTPHWID, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "71820457"},
    {id::VERSIONINFOINPOUTPSWREV, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "V1.00.00"},
    {id::VERSIONINFOINPOUTPSWID, DD_CLASS_2, DD_TYPE_STRING, 16, nullptr, "71820194"},
    {id::VERSIONINFOINPOUTPPRODID, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, "38015390"},
    {id::VI_HW_REV_SUB_IO, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, ""},
    {id::VI_HW_IDENT_SUB_IO, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, ""},
    {id::VI_PRODNO_IDENT_SUB_IO, DD_CLASS_CONTAINED, DD_TYPE_STRING, 16, nullptr, ""},
};

TEST_F(IdentityAttributesTest, IntegersUnsignedAndTextsCarryTheirSizesFormatsAndDefaults) {
    for (const PlainCase& c : kPlainTypes) {
        auto variable = device.Variable(c.id);
        ASSERT_TRUE(variable) << c.id;
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), c.type) << c.id;
        EXPECT_EQ(type.getSize(), c.size) << c.id;
        EXPECT_STREQ(type.getDisplayFormat().ptr(), c.format ? c.format : "") << c.id;
        EXPECT_STREQ(type.getEditFormat().ptr(), c.format ? c.format : "") << c.id;
        // None of these types carries a range.
        EXPECT_EQ(type.getMaxRangeNo(), -1) << c.id;
        EXPECT_EQ(type.getDefaultValue().isEmpty(), !c.defaultText) << c.id;
        if (c.defaultText) {
            // The text is read only when a default is expected, so getText is never called on an
            // empty default.
            EXPECT_EQ(type.getDefaultValue().getText(), *c.defaultText) << c.id;
        }
        EXPECT_EQ(ClassBit(*variable), c.classBit) << c.id;
        // Besides the type checks, each of these variables must have an empty help text.
        EXPECT_EQ(variable->getHelp().str(), "") << c.id;
    }
}

// Labels and descriptions are compared byte for byte. Non-ASCII letters are written as single-byte
// escapes, so texts turned into a multi-byte encoding would not match.
TEST_F(IdentityAttributesTest, TextsReachTheLibraryAsSingleBytes) {
    struct LabelCase {
        DDLong id;
        const char* label;
    };
    const LabelCase labels[] = {
        {id::VERSIONINFOAMPHWREV, "HW-REV. AMP.|de|HW-REV. VERST\xC4R.|fr|VER.HARDW.AMPLI.|it|REV. HW. AMP H"},
        {id::VERSIONINFOAMPSWREV, "SW-REV. AMP.|de|SW-REV. VERST\xC4R.|fr|VER.HARDW.AMPLI.|it|REV. HW. AMP S"},
        {id::DEV_BUS_ADDR_CONFIG, "DEVICETYPESTORED"},
        {id::PB_MAINTVORTEX_RESETTEMPFLUID_local,
         "|en|RESET T FLUID|de|RESET T MESSST.|fr|RAZ T FLUIDE|it|RESET T FLUIDO"},
        {id::PB_MAINTVORTEX_REYNOLDSNO_value, "|en|REYNOLDS-NO.|de|REYNOLDS-ZAHL|fr|NBRE REYNOLDS|it|N\xB0 REYNOLDS"},
        {id::MEASVARHEATFLOW, "|en|HEAT FLOW|de|W\xC4RMEFLUSS|fr|DEBIT DE CHALEUR|it|PORTATA CALORE"},
        {id::PROCPARAEXPCOEFFUNIT, "|en|EXPANSION COEF.UNIT LOCAL |de|AUSDEHNUNGSKOEF. EINHEIT LOCAL "},
        {id::PB_MAINTVORTEX_ELECTRTEMP_STATUS, "TEMPERATURE ELECTR. STATUS"},
    };
    // Each label must match in full, including every language marker and any trailing space.
    for (const LabelCase& c : labels) EXPECT_EQ(device.Variable(c.id)->getLabel().str(), c.label) << c.id;

    using Entries = std::vector<std::pair<DDLong, std::string>>;
    // The fluid selection offers nine entries, so index 1 is the second entry and index 8 the
    // last.
    const Entries fluids = Enumerators(*device.Variable(id::PROCPARASELECTFLUID));
    // The literal is split after the escape because C++ would otherwise read the following hex
    // digits as part of one longer escape.
    EXPECT_EQ(fluids[1], (Entries::value_type{62281, "|en|SUP. STEAM  |de|\xDC" "BERH. DAMPF|fr|VAPEUR SURCHAUF.|it|VAPORE SURRISCAL"}));
    EXPECT_EQ(fluids[8], (Entries::value_type{62287, "|en|LIQUID VOLUME  |de|FL\xDCSSIGVOLUMEN|fr|LIQUID VOLUME|it|VOLUME LIQUIDO"}));
    // Only the last entry's description is compared, exactly as the device stores it.
    EXPECT_EQ(Enumerators(*device.Variable(id::PB_MAINTVORTEX_FLUIDTEMP_STATUS)).back().second, "Hig hLimit");
    EXPECT_EQ(Enumerators(*device.Variable(id::PB_MAINTVORTEX_VELOCITY_STATUS)).back().second, "High Limit");
    EXPECT_EQ(Enumerators(*device.Variable(id::PB_MAINTVORTEX_RESETTEMPELECTR)),
              (Entries{{61444, "|en|NO|de|NEIN|fr|NON|it|NO"}, {61445, "|en|YES|de|JA|fr|OUI|it|SI"}}));
    EXPECT_EQ(Enumerators(*device.Variable(id::CHECK_CFG)), (Entries{{1, "ACCEPTED"}, {0, "NOT ACCEPTED"}}));
}

// Runs the component's calculation directly on a catalogue clone instead of through
// Device::Variable. This shows whether the calculation sets the constant unit or keeps the one it
// receives.
TEST_F(IdentityAttributesTest, FixedUnitsAndVariablesThatLeaveTheUnitAlone) {
    struct UnitCase {
        DDLong id;
        const char* unit;  // null: the callback leaves the unit it finds
    };
    const UnitCase cases[] = {
        {id::PROCPARADRYNESSFRACTION, "%"},
        {id::PROCPARAMOLPERCENTN2, "|en|%"},
        {id::PROCPARAMOLPERCENTCO2, "|en|%"},
        {id::PROCPARAREFZFACTOR, nullptr},
        {id::PROCPARAOPNZFACTOR, nullptr},
        {id::PB_MAINTVORTEX_REYNOLDSNO_value, nullptr},
        {id::SYSUNITHEATFLOW, nullptr},
    };
    for (const UnitCase& c : cases) {
        std::unique_ptr<CDDVariable> variable(device.host().objects().cloneAs<CDDVariable>(c.id));
        ASSERT_TRUE(variable) << c.id;
        // Seeds a marker unit so that a unit left alone can be told apart from one the calculation
        // wrote.
        variable->putConstantUnit("arrived with");
        device.ClearLog();
        // The log is cleared just before, so only reads made by this calculation are checked
        // below.
        device.component().CalculateVariable(0, variable.get());
        // Example: PROCPARADRYNESSFRACTION must come out with "%", while SYSUNITHEATFLOW must keep
        // "arrived with".
        EXPECT_STREQ(variable->getConstantUnit().ptr(), c.unit ? c.unit : "arrived with") << c.id;
        // During the calculation the only values that may be read are the two locking inputs.
        for (DDLong read : device.Reads()) EXPECT_TRUE(read == id::HMISTATELOCKING || read == id::phys_write_locking);
    }
}

// IDENTNUMBER's enumeration is built from phys_ident_number. It holds one entry with value 0 whose
// description depends on that number, or no entry at all.
TEST_F(IdentityAttributesTest, IdentNumberShowsTheNumberOfTheChosenIdent) {
    struct Case {
        std::optional<int> selector;  // none: the host has no value
        std::optional<std::string> text;
    };
    // Selectors 0 to 2, 128 to 134 and 255 each produce an entry. 3, 127, 256 and a missing value
    // produce none. Several selectors share a text; for example 1, 2 and 130 give the same
    // description.
    const Case cases[] = {
        {0, "0x9740"},   {1, "0x153C"},   {2, "0x153C"},   {128, "0x153A"}, {129, "0x153B"},
        {130, "0x153C"}, {131, "0x9740"}, {132, "0x9740"}, {133, "0x9740"}, {134, "0x9740"},
        {255, "AUTOMATIC"}, {3, {}},      {127, {}},       {256, {}},       {{}, {}},
    };
    for (const Case& c : cases) {
        if (c.selector) {
            // The missing flag is cleared before each set value, so a case never depends on
            // whether an earlier case marked the value missing.
            device.host().values().setMissing(id::phys_ident_number, false);
            device.Set(id::phys_ident_number, *c.selector);
        } else {
            device.host().values().setMissing(id::phys_ident_number);
        }
        device.ClearLog();
        auto variable = device.Variable(id::IDENTNUMBER);
        // Building IDENTNUMBER must read phys_ident_number exactly once and nothing else, even
        // when the value is missing.
        EXPECT_EQ(device.Reads(), std::vector<DDLong>{id::phys_ident_number});
        const CDDType& type = *variable->getTypeInfo();
        // The default stays 0 for every selector, matching the value of the single entry.
        EXPECT_EQ(type.getDefaultValue().getInt(), 0);
        const CDDEnumeratorSet& set = *type.getEnumeratorSet();
        // A failed ASSERT ends the test. The missing-value case is reported as -1 in the message.
        ASSERT_EQ(set.getCount(), c.text ? 1 : 0) << c.selector.value_or(-1);
        if (!c.text) continue;
        EXPECT_EQ(set.getItem(0)->getValue(), 0);
        EXPECT_EQ(set.getItem(0)->getDescription().str(), *c.text);
        EXPECT_STREQ(set.getItem(0)->getHelp().ptr(), "");
    }
}

TEST_F(IdentityAttributesTest, ResetMethodsAreOfflineContainedAndValid) {
    struct MethodCase {
        DDLong id;
        const char* label;
        const char* help;
    };
    const MethodCase cases[] = {
        {id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local, "Edit PB_MAINTVORTEX_RESETTEMPFLUID",
         "Used to update PB_MAINTVORTEX_RESETTEMPFLUID"},
        {id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPELECTR_local, "Edit PB_MAINTVORTEX_RESETTEMPELECTR",
         "Used to update PB_MAINTVORTEX_RESETTEMPELECTR"},
    };
    for (const MethodCase& c : cases) {
        auto method = device.Method(c.id);
        ASSERT_TRUE(method) << c.id;
        EXPECT_EQ(method->getAccess(), DD_ACCESS_OFFLINE);
        // The methods must carry only the CONTAINED class bit; every other class code must be
        // false.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(method->getClass()->getClassInfo(code), code == DD_CLASS_CONTAINED) << c.id;
        EXPECT_EQ(method->getLabel().str(), c.label);
        EXPECT_EQ(method->getHelp().str(), c.help);
        EXPECT_TRUE(method->getValidity());
        EXPECT_TRUE(method->getAttributesAvailable());
    }
    // Each _local reset copy must have exactly one post-edit action, and its identifier must be
    // the copy's own identifier plus one.
    for (DDLong copy : {id::PB_MAINTVORTEX_RESETTEMPFLUID_local, id::PB_MAINTVORTEX_RESETTEMPELECTR_local}) {
        auto variable = device.Variable(copy);
        const CDDDefinitionList* actions = variable->getPostEditActions();
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->getCount(), 1);
        EXPECT_EQ(actions->getItem(0)->getID(), copy + 1);
    }
    // The reset variable itself has no post-edit action list at all: a null pointer, not an empty
    // list.
    EXPECT_EQ(device.Variable(id::PB_MAINTVORTEX_RESETTEMPFLUID)->getPostEditActions(), nullptr);
}

}  // namespace
