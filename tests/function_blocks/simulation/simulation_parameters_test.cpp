// The simulation parameters and target modes of the function blocks: fixed
// attributes, writable under write access alone, whatever any block's mode.
#include <gtest/gtest.h>

#include <optional>

#include "block_parameters.h"

namespace {

using namespace block_parameters;

// ---------------------------------------------------------------- fixed attributes

struct Family {
    // One parameter kind across the blocks, with the attributes every one of its items must show.
    const char* name;
    std::vector<DDLong> items;  // one per block
    enumDDVariableType type;
    int size;
    CDDCommonVariant defaultValue;
    std::vector<int> classes;
    std::vector<DDLong> enumerators;
};

// The three simulation families cover four blocks and target_mode six; defaults are compared by
// kind and as doubles, so target_mode's 8 checks as 8.0.
const Family kFamilies[] = {
    {"simulation_enabled",
     {id::func1_AI_simulation_enabled, id::func2_AI_simulation_enabled, id::func3_AI_simulation_enabled,
      id::func4_AI_simulation_enabled},
     DD_TYPE_ENUMERATED, 1, CDDCommonVariant(0), {DD_CLASS_CONTAINED}, {0, 1}},
    {"simulate_value",
     {id::func1_AI_simulate_value, id::func2_AI_simulate_value, id::func3_AI_simulate_value,
      id::func4_AI_simulate_value},
     DD_TYPE_FLOAT, 0, CDDCommonVariant(0.0), {DD_CLASS_11, DD_CLASS_CONTAINED}, {}},
    {"simulate_status_quality",
     {id::func1_AI_simulate_status_quality, id::func2_AI_simulate_status_quality,
      id::func3_AI_simulate_status_quality, id::func4_AI_simulate_status_quality},
     DD_TYPE_ENUMERATED, 1, CDDCommonVariant(0), {DD_CLASS_11, DD_CLASS_CONTAINED}, kManualQualities},
    {"target_mode",
     {id::func1_AI_target_mode, id::func2_AI_target_mode, id::func3_AI_target_mode, id::func4_AI_target_mode,
      id::func5_TOT_target_mode, id::func6_TOT_target_mode},
     DD_TYPE_ENUMERATED, 1, CDDCommonVariant(8), {DD_CLASS_CONTAINED}, {8, 16, 128}},
};

// Lets gtest print a family by its name in parameter descriptions and failure messages.
void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

class FixedAttributesTest : public testing::TestWithParam<Family> {
protected:
    Device device;
};

TEST_P(FixedAttributesTest, EveryBlockCarriesTheSameAttributes) {
    const Family& family = GetParam();
    // Mode 16, state 61956 and locking 2457 match the writable "service" case below; the
    // attributes must hold in that state.
    SetDevice(device, 16, 61956, 2457);
    for (DDLong item : family.items) {
        auto variable = device.Variable(item);
        ASSERT_TRUE(variable) << item;
        EXPECT_TRUE(variable->getAttributesAvailable());
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), family.type) << item;
        EXPECT_EQ(type.getSize(), family.size) << item;
        EXPECT_EQ(type.getDefaultValue().getKind(), family.defaultValue.getKind()) << item;
        EXPECT_EQ(type.getDefaultValue().getDouble(), family.defaultValue.getDouble()) << item;
        EXPECT_EQ(ClassBitsSet(*variable), family.classes) << item;
        EXPECT_EQ(EnumeratorValues(*variable), family.enumerators) << item;
        EXPECT_TRUE(EveryEnumeratorHelpEmpty(*variable)) << item;
        EXPECT_STREQ(variable->getConstantUnit().ptr(), "") << item;
        EXPECT_FALSE(variable->getPostReadActions()) << item;
        EXPECT_FALSE(variable->getPostWriteActions()) << item;
        EXPECT_EQ(type.getDedicatedValues()->getCount(), 0) << item;
        // Enumerated items report a maximum index of 0, while float items are checked for unit
        // scaling, "%G" formats and no ranges instead.
        if (family.type == DD_TYPE_ENUMERATED) {
            EXPECT_EQ(type.getMaxEnumIndex(), 0) << item;
        } else {
            EXPECT_EQ(type.getScalingFactor(), 1.0);
            EXPECT_STREQ(type.getDisplayFormat().ptr(), "%G");
            EXPECT_STREQ(type.getEditFormat().ptr(), "%G");
            // -1 means no range is defined, and the empty min and max at index 0 agree with that.
            EXPECT_EQ(type.getMaxRangeNo(), -1);
            EXPECT_TRUE(type.getMinValue(0).isEmpty());
            EXPECT_TRUE(type.getMaxValue(0).isEmpty());
        }
    }
}

TEST_P(FixedAttributesTest, ValidInEveryStateWithoutReadingTheHost) {
    for (int state : {61954, 61955, 61956}) {
        // State 61955 gets mode 16 and the others 128, and 61954 gets locking 0, so modes and
        // locking vary with the state.
        SetDevice(device, state == 61955 ? 16 : 128, state, state == 61954 ? 0 : 2457);
        for (DDLong item : GetParam().items) EXPECT_TRUE(device.Valid(item)) << item;
    }
    // The log is never cleared here, so this covers every Valid call across all three states and
    // passes only if the Set calls log no reads.
    EXPECT_TRUE(device.Reads().empty());
}

INSTANTIATE_TEST_SUITE_P(Families, FixedAttributesTest, testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- write access

// The items writable under write access alone: every block's simulation
// parameters and target mode.
const std::vector<DDLong> kWriteAccessItems = [] {
    // Flattened in kFamilies order: 4 + 4 + 4 + 6 = 18 items.
    std::vector<DDLong> items;
    for (const Family& family : kFamilies) items.insert(items.end(), family.items.begin(), family.items.end());
    return items;
}();

// Each block's simulated quality paired with the single reset method its post-edit list must hold;
// ids are used as they stand.
const std::vector<std::pair<DDLong, DDLong>> kSimulateQualityResets = {
    {id::func1_AI_simulate_status_quality, id::method_set_status_limit_func1},
    {id::func2_AI_simulate_status_quality, id::method_set_status_limit_func2},
    {id::func3_AI_simulate_status_quality, id::method_set_status_limit_func3},
    {id::func4_AI_simulate_status_quality, id::method_set_status_limit_1},
};

struct AccessCase {
    const char* name;
    int accessState;
    int writeLocking;
    bool writable;
    std::vector<DDLong> reads;
};

// Access is read once for 61955 and twice otherwise; locking is read only after 61955 or 61956.
// Only 2457 permits writing, so 0 and 2458 deny; "no_state" (0) stops after two access reads.
const AccessCase kAccessCases[] = {
    {"customer", 61955, 2457, true, {id::HMISTATELOCKING, id::phys_write_locking}},
    {"service", 61956, 2457, true, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}},
    {"locked", 61954, 2457, false, {id::HMISTATELOCKING, id::HMISTATELOCKING}},
    {"no_state", 0, 2457, false, {id::HMISTATELOCKING, id::HMISTATELOCKING}},
    {"customer_write_locked", 61955, 0, false, {id::HMISTATELOCKING, id::phys_write_locking}},
    {"service_write_locked", 61956, 2458, false,
     {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}},
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

// Each instance pairs one target mode with one access case.
class WriteAccessTest : public testing::TestWithParam<std::tuple<int, AccessCase>> {
protected:
    Device device;
};

TEST_P(WriteAccessTest, HandlingFollowsAccessAloneInAnyTargetMode) {
    const auto& [mode, access] = GetParam();
    SetDevice(device, mode, access.accessState, access.writeLocking);
    for (DDLong item : kWriteAccessItems) {
        // Cleared per item, so each item's reads are compared alone; ids here are absolute, so no
        // block mapping is applied.
        device.ClearLog();
        auto variable = device.Variable(item);
        ASSERT_TRUE(variable) << item;
        EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), access.writable) << item;
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << item;
        // The same reads for every item and every mode: the target mode is never read.
        EXPECT_EQ(device.Reads(), access.reads) << item;
    }
}

TEST_P(WriteAccessTest, SimulatedQualityOffersTheManualListAndItsBlocksReset) {
    const auto& [mode, access] = GetParam();
    SetDevice(device, mode, access.accessState, access.writeLocking);
    // The list must exist and hold exactly that block's reset, in any mode and access case.
    for (const auto& [item, reset] : kSimulateQualityResets) {
        auto variable = device.Variable(item);
        EXPECT_EQ(EnumeratorValues(*variable), kManualQualities) << item;
        auto methods = PostEditMethods(*variable);
        ASSERT_TRUE(methods) << item;
        EXPECT_EQ(*methods, std::vector<DDLong>{reset}) << item;
    }
}

// Combine gives 3 modes times 6 cases, 18 instances named like "mode_16_customer".
INSTANTIATE_TEST_SUITE_P(ModesAndAccess, WriteAccessTest,
                         testing::Combine(testing::Values(8, 16, 128), testing::ValuesIn(kAccessCases)),
                         [](const auto& info) {
                             return "mode_" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST(WriteAccessItemsTest, MissingAccessValuesLeaveTheItemsReadOnly) {
    Device device;
    SetDevice(device, 16, 61955, 2457);
    // Marked missing after SetDevice, overriding the 61955 just set, so no access value can be
    // read.
    device.host().values().setMissing(id::HMISTATELOCKING);
    for (DDLong item : kWriteAccessItems) {
        auto variable = device.Variable(item);
        EXPECT_FALSE(variable->getHandling(DD_HANDLING_WRITE)) << item;
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << item;
    }
}

// ---------------------------------------------------------------- texts

TEST(SimulationTextsTest, TextsReachTheLibraryAsWindows1252Bytes) {
    // The escapes such as \xF3 are single bytes, so these checks fail if the texts arrive in a
    // multi-byte encoding.
    Device device;
    SetDevice(device, 8, 61954, 2457);
    EXPECT_STREQ(device.Variable(id::func3_AI_simulation_enabled)->getLabel().ptr(),
                 "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulaci\xF3n");

    const std::string valueHelp = device.Variable(id::func2_AI_simulate_value)->getHelp().str();
    // rfind from position 0 returns 0 only when the help starts with this prefix.
    EXPECT_EQ(valueHelp.rfind("Simulation Value: Instead of the transmitter output value, the simulation   value", 0), 0u);
    EXPECT_NE(valueHelp.find("Me\xDF" "umformer"), std::string::npos);
    const std::string valueEnd = "al bloque funcional. ";
    // Compares the last valueEnd.size() bytes, checking the help ends with this text including its
    // trailing space.
    EXPECT_EQ(valueHelp.substr(valueHelp.size() - valueEnd.size()), valueEnd);

    const std::string qualityHelp = device.Variable(id::func4_AI_simulate_status_quality)->getHelp().str();
    // Takes everything from the first "|es|" to the end, so the Spanish section must be the last
    // one.
    EXPECT_EQ(qualityHelp.substr(qualityHelp.find("|es|")),
              "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo");

    const auto modes = Enumerators(*device.Variable(id::func6_TOT_target_mode));
    // The literal is split after \xDF because the following e is a hex digit and would otherwise
    // extend the escape; only the O/S text carries language sections.
    const std::vector<std::pair<DDLong, std::string>> expected = {
        {8, "AUTO"},
        {16, "MAN"},
        {128, "Out of Service (O/S)  |de|Au\xDF" "er Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"},
    };
    EXPECT_EQ(modes, expected);
    // Split after \xE9 for the same reason, since the next letter f is a hex digit.
    EXPECT_STREQ(device.Variable(id::func1_AI_target_mode)->getHelp().ptr(),
                 "Defines the target mode of the block.  |de|Einstellbarer Modus f\xFCr den Block."
                 "  |fr|Mode pouvant \xEAtre d\xE9" "fini pour un bloc.  |it|Modo operativo per il blocco."
                 "  |es|Modos de destino: Modo ajustable para el bloque.");
}

}  // namespace
