// Invariants of the item list and of the definition-set order, checked on the
// data files alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "dd_library.h"

namespace {

// Marks rows that are not variables, so they compare equal to expected rows written with no type
// code.
constexpr int kNoType = -1;

// The defaulted == compares every field, name and mask included, which is what ItemsSingledOut
// relies on.
struct Item {
    DDLong id;
    std::string_view name;
    enumDDObjectKind kind;
    int type;
    int mask;
    bool operator==(const Item&) const = default;
};

// Both macros expand items.def in file order; non-variable items get kNoType and mask 0. findItem
// depends on this order being ascending by ID, which
// IdsRunFromOneTo1881WithOnlyTheGap1706To1715Missing checks.
constexpr Item kItems[] = {
#define DD_ITEM(id, name, kind) {id, #name, kind, kNoType, 0},
#define DD_VARIABLE(id, name, type, mask) {id, #name, DD_OBJECT_VARIABLE, type, mask},
#include "catalogue/items.def"
};

// The variable IDs in definition-set order; kSetOrder[0] is position 1.
constexpr DDLong kSetOrder[] = {
#define DD_VARIABLE_SET(id) id,
#include "catalogue/variable_set_order.def"
};

// Binary search, valid only because kItems is sorted by ID; an absent ID such as 1710 lands on the
// row for 1716, fails the equality and gives null.
const Item* findItem(DDLong id) {
    const auto it = std::lower_bound(std::begin(kItems), std::end(kItems), id,
                                     [](const Item& item, DDLong key) { return item.id < key; });
    return it != std::end(kItems) && it->id == id ? it : nullptr;
}

// Collected in kItems order and therefore ascending, the form the permutation test compares the
// sorted set order against.
std::vector<DDLong> variableIds() {
    std::vector<DDLong> ids;
    for (const Item& item : kItems)
        if (item.kind == DD_OBJECT_VARIABLE) ids.push_back(item.id);
    return ids;
}

// Tallies variables only, keyed by whatever select returns; the ordered map makes the comparison
// independent of item order.
template <typename Key, typename Select>
std::map<Key, int> countVariablesBy(Select select) {
    std::map<Key, int> counts;
    for (const Item& item : kItems)
        if (item.kind == DD_OBJECT_VARIABLE) ++counts[select(item)];
    return counts;
}

TEST(ItemList, IdsRunFromOneTo1881WithOnlyTheGap1706To1715Missing) {
    std::vector<DDLong> expected;
    for (DDLong id = 1; id <= 1881; ++id)
        if (id < 1706 || id > 1715) expected.push_back(id);

    std::vector<DDLong> actual;
    for (const Item& item : kItems) actual.push_back(item.id);

    // 1881 IDs less the ten in 1706 to 1715 leaves 1871.
    EXPECT_EQ(std::size(kItems), 1871u);
    EXPECT_EQ(actual, expected);  // ascending, complete, nothing in the gap
}

TEST(ItemList, NamesAreUnique) {
    std::set<std::string_view> names;
    for (const Item& item : kItems)
        EXPECT_TRUE(names.insert(item.name).second) << item.name << " (" << item.id << ")";
}

TEST(ItemList, CountsPerKind) {
    // The kinds add up to 1871, the full item count: 743 + 676 + 360 + 51 + 21 + 2 + 10 + 8.
    const std::map<enumDDObjectKind, int> expected = {
        {DD_OBJECT_VARIABLE, 743}, {DD_OBJECT_COMMAND, 676},   {DD_OBJECT_MENU, 360},
        {DD_OBJECT_METHOD, 51},    {DD_OBJECT_COLLECTION, 21}, {DD_OBJECT_REFRESH, 2},
        {DD_OBJECT_UNIT, 10},      {DD_OBJECT_BLOCK, 8},
    };
    std::map<enumDDObjectKind, int> actual;
    for (const Item& item : kItems) ++actual[item.kind];
    EXPECT_EQ(actual, expected);
}

TEST(ItemList, TypeAndMaskPairsOfTheVariables) {
    using Pair = std::pair<int, int>;  // type code, class mask
    // The pair counts add up to 743, so every variable falls in exactly one listed pair.
    const std::map<Pair, int> expected = {
        {{0, 512}, 18},    {{0, 516}, 1},     {{0, 4096}, 4},    {{0, 16384}, 151}, {{0, 16896}, 35},
        {{0, 18432}, 10},  {{0, 33280}, 6},   {{2, 4096}, 3},    {{2, 16384}, 10},  {{2, 16896}, 1},
        {{3, 4096}, 1},    {{3, 16384}, 116}, {{3, 16896}, 48},  {{4, 4}, 1},       {{4, 4096}, 31},
        {{4, 16384}, 133}, {{4, 16896}, 38},  {{4, 18432}, 12},  {{4, 33280}, 12},  {{5, 16384}, 9},
        {{5, 16896}, 33},  {{7, 4}, 1},       {{7, 16384}, 42},  {{7, 16896}, 3},   {{15, 16896}, 24},
    };
    EXPECT_EQ(countVariablesBy<Pair>([](const Item& v) { return Pair{v.type, v.mask}; }), expected);
}

TEST(ItemList, VariablesPerTypeAndPerMask) {
    // Both tables add up to 743, e.g. 225 + 14 + 165 + 227 + 42 + 46 + 24 by type.
    const std::map<int, int> perType = {
        {DD_TYPE_FLOAT, 225},         {DD_TYPE_INTEGER, 14},        {DD_TYPE_UNSIGNED, 165},
        {DD_TYPE_ENUMERATED, 227},    {DD_TYPE_BIT_ENUMERATED, 42}, {DD_TYPE_STRING, 46},
        {DD_TYPE_TIME_VALUE, 24},
    };
    const std::map<int, int> perMask = {
        {16384, 461}, {16896, 182}, {4096, 39}, {18432, 22}, {33280, 18}, {512, 18}, {4, 2}, {516, 1},
    };
    EXPECT_EQ(countVariablesBy<int>([](const Item& v) { return v.type; }), perType);
    EXPECT_EQ(countVariablesBy<int>([](const Item& v) { return v.mask; }), perMask);
}

TEST(ItemList, ItemsSingledOut) {
    // Rows chosen at the edges of the list (ID 1, 1705 and 1716 around the gap, 1881 last) and at
    // least one of each kind.
    const Item expected[] = {
        {1, "Page_diagnosis_phys_block", DD_OBJECT_MENU, kNoType, 0},
        {12, "phys_software_rev_numeric", DD_OBJECT_VARIABLE, 3, 4096},
        {20, "read_phys_software_rev_numeric", DD_OBJECT_COMMAND, kNoType, 0},
        {25, "physical_block", DD_OBJECT_BLOCK, kNoType, 0},
        {173, "VERSIONINFOINPOUTPSWID", DD_OBJECT_VARIABLE, 7, 4},
        {333, "LINEARIZATIONFLOWCHECKVAL_Refresh", DD_OBJECT_REFRESH, kNoType, 0},
        {471, "AI_1_OUT_SCALE_UNIT", DD_OBJECT_UNIT, kNoType, 0},
        {1036, "method_set_status_limit_1", DD_OBJECT_METHOD, kNoType, 0},
        {1422, "Method_Synchronize_unit_lenghts", DD_OBJECT_METHOD, kNoType, 0},
        {1493, "HMISTATELOCKING", DD_OBJECT_VARIABLE, 4, 16384},
        {1523, "PROCPARAASSIGNLOWFLOW", DD_OBJECT_VARIABLE, 4, 4},
        {1687, "STDVOLFLOW", DD_OBJECT_VARIABLE, 0, 516},
        {1705, "read_HMIACCESSCODECOUNTER", DD_OBJECT_COMMAND, kNoType, 0},
        {1716, "SERVICEVORTEXKINVISCOSITY", DD_OBJECT_VARIABLE, 0, 16384},
        {1728, "pc", DD_OBJECT_COLLECTION, kNoType, 0},
        {1743, "OnlineDialog_ServiceBlock2", DD_OBJECT_MENU, kNoType, 0},
        {1744, "OnlineDialog_ServiceBlock2_", DD_OBJECT_MENU, kNoType, 0},
        {1863, "HMIACCESSCODE_to_HMISTATELOCKING", DD_OBJECT_REFRESH, kNoType, 0},
        {1873, "__QLX__dummy__8bit", DD_OBJECT_VARIABLE, 3, 16384},
        {1877, "read__QLX__profile_rev", DD_OBJECT_COMMAND, kNoType, 0},
        {1881, "_QLXGSD_C1_Timeout", DD_OBJECT_VARIABLE, 2, 4096},
    };
    for (const Item& want : expected) {
        const Item* got = findItem(want.id);
        // ASSERT ends the test on a missing ID, so *got below is never dereferenced as null.
        ASSERT_NE(got, nullptr) << want.id;
        EXPECT_EQ(*got, want) << want.id << " " << want.name;
    }
}

TEST(VariableSetOrder, IsAPermutationOfTheVariables) {
    std::vector<DDLong> ordered(std::begin(kSetOrder), std::end(kSetOrder));
    std::sort(ordered.begin(), ordered.end());
    // Equality with the ascending variable IDs proves each variable appears exactly once and no
    // other ID appears.
    EXPECT_EQ(ordered, variableIds());
}

TEST(VariableSetOrder, Positions) {
    const std::pair<int, DDLong> expected[] = {
        {1, 114}, {51, 1493}, {80, 1412}, {117, 266}, {176, 543}, {205, 455},
        {206, 545}, {250, 429}, {265, 496}, {743, 1881},
    };
    // Checked first so that indexing up to position 743 stays inside the array; positions are
    // 1-based, hence the minus one.
    ASSERT_EQ(std::size(kSetOrder), 743u);
    for (const auto& [position, id] : expected) EXPECT_EQ(kSetOrder[position - 1], id) << position;
}

}  // namespace
