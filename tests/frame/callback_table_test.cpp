// The callback table after Init: every item's own callback under its ID.
#include <gtest/gtest.h>

#include <set>

#include "frame/attribute_calculation.h"

namespace {

using Callback = CDDAttributeCalculation::AttributeCallback;

struct ItemCallback {
    DDLong id;
    Callback callback;
};

// Expanded from the items catalogue, one entry per DD_ITEM line, each pairing the item's ID with
// the callback named after it.
constexpr ItemCallback kItemCallbacks[] = {
#define DD_ITEM(id, name, kind) {id, &CDDAttributeCalculation::CalcAttributes_##name},
#include "catalogue/items.def"
};

// Answers null to every request; the table checks need a host pointer but none of its services.
class NoHost : public IDDCalculationHost {
    IDDMethodContext* CreateMethodContext(int) override { return nullptr; }
    IDDObjectService* getObjectService() override { return nullptr; }
    IDDErrorReporter* getErrorReporter() override { return nullptr; }
};

// Each catalogued ID must map to its own callback, and every other ID below kTableSize to none.
void ExpectEveryItemHasItsOwnCallback(const CDDAttributeCalculation& calculation) {
    std::set<DDLong> itemIds;
    for (const ItemCallback& item : kItemCallbacks) {
        EXPECT_TRUE(calculation.Callback(item.id) == item.callback) << "item " << item.id;
        itemIds.insert(item.id);
    }
    for (DDLong id = 0; id < CDDAttributeCalculation::kTableSize; ++id)
        if (!itemIds.count(id)) {
            EXPECT_EQ(calculation.Callback(id), nullptr) << "ID " << id;
        }
}

TEST(CallbackTableTest, EmptyBeforeInit) {
    CDDAttributeCalculation calculation;
    for (DDLong id = 0; id < CDDAttributeCalculation::kTableSize; ++id) EXPECT_EQ(calculation.Callback(id), nullptr);
    EXPECT_TRUE(calculation.IsReady());
    EXPECT_EQ(calculation.Host(), nullptr);
}

// A second Init with another host replaces the stored host and still leaves the same table; Exit
// drops the host and leaves the object ready.
TEST(CallbackTableTest, InitStoresEachItemsCallbackAndAgainOnSecondInit) {
    NoHost first, second;
    CDDAttributeCalculation calculation;
    calculation.Init(&first);
    // Pins the number of catalogued items, so adding or removing one in the catalogue means
    // updating this count.
    EXPECT_EQ(std::size(kItemCallbacks), 1871u);
    ExpectEveryItemHasItsOwnCallback(calculation);
    calculation.Init(&second);
    EXPECT_EQ(calculation.Host(), &second);
    ExpectEveryItemHasItsOwnCallback(calculation);
    calculation.Exit();
    EXPECT_EQ(calculation.Host(), nullptr);
    EXPECT_TRUE(calculation.IsReady());
}

TEST(CallbackTableTest, OutOfTableIdsHaveNoCallbackOrDefinition) {
    CDDAttributeCalculation calculation;
    // A negative ID and IDs past the table must give null for both lookups.
    for (DDLong id : {-1, 1882, 100000}) {
        EXPECT_EQ(calculation.Callback(id), nullptr);
        EXPECT_EQ(calculation.Definition(id), nullptr);
    }
}

}  // namespace
