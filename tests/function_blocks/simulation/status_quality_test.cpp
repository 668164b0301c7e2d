// The output qualities of the analog input blocks and the total qualities of
// the totalizers: list, post-edit list and write access follow the block's
// own target mode, read anew at each use.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "block_parameters.h"

namespace {

using namespace block_parameters;

struct QualityItem {
    const char* name;
    DDLong id;
    DDLong targetMode;
    // Zero is read as false. With zero, ExpectedReads adds no second target-mode read, and the
    // test expects no post-edit list at all rather than an empty one.
    DDLong statusLimitReset;  // 0: the item sets no post-edit list
    // The type default that QualityDefaultTest expects in every mode. It must also be one of the
    // enumerator values offered in that mode.
    int defaultQuality;
};

// Four output qualities, each with its own post-edit method and default 0, and two total qualities
// with no post-edit method and default 19. func4 is paired with id::method_set_status_limit_1 as
// the table gives it.
const QualityItem kQualityItems[] = {
    {"func1_out", id::func1_AI_out_status_quality, id::func1_AI_target_mode, id::method_set_status_limit_func1, 0},
    {"func2_out", id::func2_AI_out_status_quality, id::func2_AI_target_mode, id::method_set_status_limit_func2, 0},
    {"func3_out", id::func3_AI_out_status_quality, id::func3_AI_target_mode, id::method_set_status_limit_func3, 0},
    {"func4_out", id::func4_AI_out_status_quality, id::func4_AI_target_mode, id::method_set_status_limit_1, 0},
    {"func5_total", id::func5_TOT_total_status_quality, id::func5_TOT_target_mode, 0, 19},
    {"func6_total", id::func6_TOT_total_status_quality, id::func6_TOT_target_mode, 0, 19},
};

// Stands for the item's own target mode in the expected reads.
constexpr DDLong kOwnMode = -1;
// Short names for the two shared items that the handling reads, so the case table fits on one line
// per case.
constexpr DDLong kAccess = id::HMISTATELOCKING;
constexpr DDLong kLocking = id::phys_write_locking;

struct ModeCase {
    const char* name;
    // With no value, Calculate marks the item's target mode as missing in the host. The case then
    // expects neither the manual list nor write access.
    std::optional<int> mode;  // none: the host has no value
    int accessState;
    int writeLocking;
    // Selects the expected enumerator list and whether the post-edit list holds the item's reset
    // method. Only cases with mode 16 set it.
    bool manual;
    bool writable;
    // The reads stop early. With access state 61954 or 61957 they stop after two access reads, and
    // with a write locking other than 2457 they stop after the locking read. Only otherwise does
    // the item's own target mode, written kOwnMode, come last.
    std::vector<DDLong> handlingReads;  // after the reads for the list (and the post-edit list)
};

// Mode 17 is expected to be non-manual, so the manual list is expected for a mode of exactly 16,
// not for any value with that bit set. Writing is expected only with mode 16, access 61955 or
// 61956, and write locking 2457.
const ModeCase kModeCases[] = {
    {"man_service", 16, 61956, 2457, true, true, {kAccess, kAccess, kLocking, kOwnMode}},
    {"man_customer", 16, 61955, 2457, true, true, {kAccess, kLocking, kOwnMode}},
    {"man_locked", 16, 61954, 2457, true, false, {kAccess, kAccess}},
    {"man_other_state", 16, 61957, 2457, true, false, {kAccess, kAccess}},
    {"man_customer_write_locked", 16, 61955, 0, true, false, {kAccess, kLocking}},
    {"man_service_write_locked", 16, 61956, 2456, true, false, {kAccess, kAccess, kLocking}},
    {"auto_customer", 8, 61955, 2457, false, false, {kAccess, kLocking, kOwnMode}},
    {"oos_service", 128, 61956, 2457, false, false, {kAccess, kAccess, kLocking, kOwnMode}},
    {"auto_locked", 8, 61954, 2457, false, false, {kAccess, kAccess}},
    {"rcas_service_write_locked", 2, 61956, 1, false, false, {kAccess, kAccess, kLocking}},
    {"lo_customer", 32, 61955, 2457, false, false, {kAccess, kLocking, kOwnMode}},
    {"no_mode_customer", 17, 61955, 2457, false, false, {kAccess, kLocking, kOwnMode}},
    {"missing_mode_service", std::nullopt, 61956, 2457, false, false, {kAccess, kAccess, kLocking, kOwnMode}},
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// For example, func1_out under man_customer gives {func1 target, func1 target, access, locking,
// func1 target}. func5_total under the same case gives {func5 target, access, locking, func5
// target}.
std::vector<DDLong> ExpectedReads(const QualityItem& item, const ModeCase& c) {
    // The list reads the target mode, and so does the post-edit list where the item has one.
    std::vector<DDLong> reads = {item.targetMode};
    if (item.statusLimitReset) reads.push_back(item.targetMode);
    // kOwnMode is swapped for this item's target mode, so one case table serves all six items.
    for (DDLong read : c.handlingReads) reads.push_back(read == kOwnMode ? item.targetMode : read);
    return reads;
}

// Runs the same test once per ModeCase. Inside, all six quality items are checked in turn against
// the same fixture device.
class ModeQualityTest : public testing::TestWithParam<ModeCase> {
protected:
    // The item calculated in the case's state, the other blocks standing in
    // the opposite mode so that only the item's own may count.
    std::unique_ptr<CDDVariable> Calculate(const QualityItem& item) {
        const ModeCase& c = GetParam();
        // The second argument is 8 for a manual case and 16 otherwise, the opposite of the item's
        // own mode. A quality that looked at another block's mode would therefore fail the case.
        SetDevice(device, c.manual ? 8 : 16, c.accessState, c.writeLocking);
        // This is called with false as well, so each item's missing state is set anew and none is
        // left over from the item before.
        device.host().values().setMissing(item.targetMode, !c.mode);
        if (c.mode) device.Set(item.targetMode, *c.mode);
        // Clears the log after the setup writes, so Reads() holds only the reads made while the
        // variable is calculated.
        device.ClearLog();
        return device.Variable(item.id);
    }

    Device device;
};

TEST_P(ModeQualityTest, ListPostEditAndWriteAccessFollowTheOwnTargetMode) {
    const ModeCase& c = GetParam();
    for (const QualityItem& item : kQualityItems) {
        SCOPED_TRACE(item.name);
        auto variable = Calculate(item);
        ASSERT_TRUE(variable);
        // On failure the host log is printed to show the reads actually made.
        EXPECT_EQ(device.Reads(), ExpectedReads(item, c)) << device.host().log().text();

        EXPECT_EQ(EnumeratorValues(*variable), c.manual ? kManualQualities : kAllQualities);
        EXPECT_TRUE(EveryEnumeratorHelpEmpty(*variable));

        auto methods = PostEditMethods(*variable);
        if (item.statusLimitReset) {
            // A reset item must carry a post-edit list even when it is empty, as in every case
            // that is not manual.
            ASSERT_TRUE(methods) << "the list is set also when empty";
            EXPECT_EQ(*methods, c.manual ? std::vector<DDLong>{item.statusLimitReset} : std::vector<DDLong>{});
        } else {
            EXPECT_FALSE(methods) << "a total quality sets no post-edit list";
        }

        // Write access follows the case, while read access is expected in every case.
        EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable);
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
    }
}

// The case name becomes the instance suffix, for example
// ModesAndAccess/ModeQualityTest.X/man_service.
INSTANTIATE_TEST_SUITE_P(ModesAndAccess, ModeQualityTest, testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- blocks apart

// What a host sees of an item that may follow a target mode.
std::string Observed(Device& device, DDLong item) {
    // Folds the enumerator values, the post-edit methods (or "none") and the write handling into
    // one string, so that two device states compare as a single value.
    auto variable = device.Variable(item);
    std::ostringstream text;
    text << "enumerators";
    for (DDLong value : EnumeratorValues(*variable)) text << ' ' << value;
    auto methods = PostEditMethods(*variable);
    text << " post-edit";
    if (!methods) text << " none";
    // When there is no post-edit list, the loop runs over an empty vector and only " none" is
    // written.
    for (DDLong method : methods ? *methods : std::vector<DDLong>{}) text << ' ' << method;
    text << " write " << variable->getHandling(DD_HANDLING_WRITE);
    return text.str();
}

TEST(BlocksApartTest, OneTargetModeChangesOnlyItsOwnBlocksQuality) {
    std::vector<DDLong> items;
    // Every ID from the first AI item to the last TOT quality is taken, so items between the two
    // blocks are covered too.
    for (DDLong item = id::func1_AI_simulation_enabled; item <= id::func6_TOT_total_status_quality; ++item)
        items.push_back(item);

    Device device;
    // The baseline passes 8 and the customer access values. Each item's observation here is what
    // later runs must match.
    SetDevice(device, 8, 61955, 2457);
    std::map<DDLong, std::string> allAuto;
    for (DDLong item : items) allAuto[item] = Observed(device, item);

    for (const QualityItem& quality : kQualityItems) {
        // The same baseline arguments are given again before each item, so that only this item's
        // target mode differs from the baseline.
        SetDevice(device, 8, 61955, 2457);
        device.Set(quality.targetMode, 16);
        for (DDLong item : items) {
            if (item == quality.id) {
                // Only the quality item itself may change. Any other item that changes means it
                // followed this target mode too.
                EXPECT_NE(Observed(device, item), allAuto[item]) << quality.name;
            } else {
                EXPECT_EQ(Observed(device, item), allAuto[item]) << quality.name << " changed item " << item;
            }
        }
    }
}

// ---------------------------------------------------------------- defaults

class QualityDefaultTest : public testing::TestWithParam<int> {
protected:
    Device device;
};

// Type, classes, default, unit and actions must not depend on the mode. Valid must also be decided
// without a single host read.
TEST_P(QualityDefaultTest, TypeClassesAndDefaultAreTheSameInEveryMode) {
    SetDevice(device, GetParam(), 61956, 2457);
    for (const QualityItem& item : kQualityItems) {
        SCOPED_TRACE(item.name);
        auto variable = device.Variable(item.id);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
        EXPECT_EQ(type.getSize(), 1);
        // The type has size 1 and a maximum enum index of 0.
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant::INT);
        EXPECT_EQ(type.getDefaultValue().getInt(), item.defaultQuality);
        const auto values = EnumeratorValues(*variable);
        // The default must be offered in this mode's list as well, which includes mode 16 and its
        // shorter list.
        EXPECT_NE(std::find(values.begin(), values.end(), item.defaultQuality), values.end());
        EXPECT_EQ(ClassBitsSet(*variable), (std::vector<int>{DD_CLASS_DYNAMIC, DD_CLASS_OUTPUT}));
        EXPECT_STREQ(variable->getConstantUnit().ptr(), "");
        EXPECT_FALSE(variable->getPostReadActions());
        EXPECT_FALSE(variable->getPostWriteActions());
        EXPECT_TRUE(variable->getAttributesAvailable());
        // Clears the log so that the check below covers only the reads made by Valid.
        device.ClearLog();
        EXPECT_TRUE(device.Valid(item.id));
        EXPECT_TRUE(device.Reads().empty());
    }
}

// Besides the five modes used elsewhere, 0 and 255 are included to cover values outside those.
INSTANTIATE_TEST_SUITE_P(EveryMode, QualityDefaultTest, testing::Values(2, 8, 16, 32, 128, 0, 255));

// ---------------------------------------------------------------- list texts

TEST(QualityListTextsTest, DescriptionsKeepTheirBytesAndTrailingBlank) {
    Device device;
    // First with mode 16, which the ModeCase tests expect to give the manual list, then with
    // func5's target mode set to 8.
    SetDevice(device, 16, 61954, 2457);
    const auto manual = Enumerators(*device.Variable(id::func5_TOT_total_status_quality));
    device.Set(id::func5_TOT_target_mode, 8);
    const auto all = Enumerators(*device.Variable(id::func5_TOT_total_status_quality));
    // The manual list has 23 entries and the full list 25.
    ASSERT_EQ(manual.size(), 23u);
    ASSERT_EQ(all.size(), 25u);

    // The expected texts hold their single bytes as escapes and are compared byte for byte.
    EXPECT_EQ(all.front().second, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");
    EXPECT_EQ(manual[1].second,
              "Good: Update event  |de|Gut: Parametrierung ge\xE4ndert  |fr|Bon : Update event"
              "  |it|Buono: Update event  |es|Bueno: Update event");
    EXPECT_EQ(all[19], (std::pair<DDLong, std::string>{
                           2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison"
                              "  |it|Scarto: nessun collegamento  |es|Malo: sin conexi\xF3n"}));
    // The literal is split after \xDF because a hex escape goes on while hex digits follow, and
    // the 'e' would otherwise join it.
    EXPECT_EQ(all.back().second,
              "Bad: out of service  |de|Schlecht: au\xDF" "er Betrieb  |fr|Mauvais : Hors service"
              "  |it|Scarto: fuori servizio  |es|Malo: Fuera de servicio");
    // Both lists carry the manual entries with the same texts.
    for (const auto& entry : manual) EXPECT_NE(std::find(all.begin(), all.end(), entry), all.end()) << entry.first;
    int endingInBlank = 0;
    for (const auto& [value, text] : all) endingInBlank += text.back() == ' ';
    // Exactly one text in the full list ends in a blank, and the check at the top fixes it as the
    // first entry.
    EXPECT_EQ(endingInBlank, 1);
}

TEST(QualityListTextsTest, OutputAndTotalQualitiesShareLabelAndHelp) {
    Device device;
    SetDevice(device, 16, 61954, 2457);
    for (const QualityItem& item : kQualityItems) {
        auto variable = device.Variable(item.id);
        EXPECT_STREQ(variable->getLabel().ptr(), "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |es|Calidad")
            << item.name;
        const std::string help = variable->getHelp().str();
        // rfind with start 0 tests that the help begins with this English text.
        EXPECT_EQ(help.rfind("Contains the following states of quality: Good, Uncertain, Bad.  |de|Enth\xE4lt", 0), 0u)
            << item.name;
        // The text from the Spanish marker to the end must match exactly, so nothing may follow
        // it.
        EXPECT_EQ(help.substr(help.find("|es|")),
                  "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo")
            << item.name;
    }
}

}  // namespace
