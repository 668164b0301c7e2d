// CDDType: ranges per range number, defaults and the enumerator, bit
// enumerator and dedicated value sets.
#include <gtest/gtest.h>

#include "dd_library.h"

namespace {

using V = CDDCommonVariant;

// A fresh type reports -1 as its highest range number, meaning it has no ranges. Limit and default
// getters return an empty variant rather than failing. Each of the three sets starts with no
// items, and getItem past the end returns nullptr.
TEST(DDType, NewTypeHasNoRangeNoDefaultAndEmptySets) {
    const CDDType type(DD_TYPE_UNSIGNED);
    EXPECT_EQ(type.getType(), DD_TYPE_UNSIGNED);
    EXPECT_EQ(type.getMaxRangeNo(), -1);
    EXPECT_TRUE(type.getMinValue(0).isEmpty());
    EXPECT_TRUE(type.getMaxValue(0).isEmpty());
    EXPECT_TRUE(type.getDefaultValue().isEmpty());
    EXPECT_TRUE(type.getInitialValue().isEmpty());
    EXPECT_EQ(type.getEnumeratorSet()->getCount(), 0);
    EXPECT_EQ(type.getBitEnumeratorSet()->getCount(), 0);
    EXPECT_EQ(type.getDedicatedValues()->getCount(), 0);
    EXPECT_EQ(type.getEnumeratorSet()->getItem(0), nullptr);
}

// Range numbers 0 to getMaxRangeNo() each hold an independent minimum and maximum. Either one may
// stay empty. Numbers outside that span (2, -1) read back as empty.
TEST(DDType, RangeLimitsAreKeptPerRangeNumberAndEitherMayBeAbsent) {
    CDDType type;
    type.putMaxRangeNo(1);
    type.putMinValues(0, V(0.1));
    type.putMaxValues(1, V(9999.0f));
    EXPECT_EQ(type.getMaxRangeNo(), 1);

    // Limits keep the kind they were stored with: the double stays DOUBLE and the float stays
    // FLOAT, with no widening to a common kind.
    EXPECT_EQ(type.getMinValue(0).getKind(), V::DOUBLE);
    EXPECT_EQ(type.getMinValue(0).getDouble(), 0.1);
    EXPECT_TRUE(type.getMaxValue(0).isEmpty()) << "range 0 has only a minimum";
    EXPECT_TRUE(type.getMinValue(1).isEmpty()) << "range 1 has only a maximum";
    EXPECT_EQ(type.getMaxValue(1).getKind(), V::FLOAT);
    EXPECT_TRUE(type.getMinValue(2).isEmpty());
    EXPECT_TRUE(type.getMinValue(-1).isEmpty());

    type.putMinValues(0, V(5));
    type.putMaxValues(0, V(10));
    EXPECT_EQ(type.getMinValue(0).getKind(), V::INT) << "a second put replaces the first";
    EXPECT_EQ(type.getMinValue(0).getInt(), 5);
    EXPECT_EQ(type.getMaxValue(0).getInt(), 10);
    EXPECT_EQ(type.getMaxValue(1).getFloat(), 9999.0f) << "other ranges keep their values";

    // -1 can be put back, returning the type to having no ranges.
    type.putMaxRangeNo(-1);
    EXPECT_EQ(type.getMaxRangeNo(), -1);
}

// Each put stores its own copy, so later changes to the caller's variant or CStrPP do not reach
// the type. For the same attribute, a later put replaces the earlier one.
TEST(DDType, AttributesAreCopiedAndTheLastPutCounts) {
    CDDType type(DD_TYPE_FLOAT);
    V value(0.0);
    type.putDefaultValue(value);
    type.putInitialValue(V("init"));
    value = V(7);
    EXPECT_EQ(type.getDefaultValue().getKind(), V::DOUBLE) << "the type keeps its own copy";

    CStrPP format("%G");
    type.putDisplayFormat(format);
    type.putEditFormat(format);
    type.putDisplayFormat("7.4f");
    format = "changed";
    // The second putDisplayFormat replaced "%G". The edit format still holds "%G" even though
    // format was reassigned, which shows it was copied.
    EXPECT_STREQ(type.getDisplayFormat().ptr(), "7.4f");
    EXPECT_STREQ(type.getEditFormat().ptr(), "%G");
    EXPECT_STREQ(type.getInitialValue().getText().ptr(), "init");

    type.putSize(4);
    type.putScalingFactor(1.0);
    type.putMaxEnumIndex(0);
    type.putMaxBitEnumIndex(7);
    EXPECT_EQ(type.getSize(), 4);
    EXPECT_EQ(type.getScalingFactor(), 1.0);
    EXPECT_EQ(type.getMaxEnumIndex(), 0);
    EXPECT_EQ(type.getMaxBitEnumIndex(), 7);
}

// Add copies the element it is given. The same object, changed and added twice, yields two entries
// with different values. The sets stay valid after the caller deletes its objects. Add(nullptr)
// adds nothing, so the count stays 2.
TEST(DDType, SetsKeepCopiesOfTheirElementsInOrder) {
    CDDType type(DD_TYPE_ENUMERATED);
    auto* enumerator = new CDDEnumerator;
    enumerator->putValue(61955);
    enumerator->putDescription("ACCESS CUSTOMER");
    type.getEnumeratorSet()->Add(enumerator);
    enumerator->putValue(61956);
    enumerator->putDescription("ACCESS SERVICE");
    type.getEnumeratorSet()->Add(enumerator);
    type.getEnumeratorSet()->Add(nullptr);
    delete enumerator;

    auto* bit = new CDDBitEnumerator(3);
    bit->putDescription("Bit 3");
    type.getBitEnumeratorSet()->Add(bit);
    delete bit;

    auto* dedicated = new CDDDedicatedValue(V(2));
    dedicated->putDescription("Two");
    type.getDedicatedValues()->Add(dedicated);
    delete dedicated;

    // A const reference to the same object checks that the const getters see what the non-const
    // ones added. After RemoveAll, the count is 0 through it as well.
    const CDDType& held = type;
    ASSERT_EQ(held.getEnumeratorSet()->getCount(), 2);
    EXPECT_EQ(held.getEnumeratorSet()->getItem(0)->getValue(), 61955);
    EXPECT_STREQ(held.getEnumeratorSet()->getItem(1)->getDescription().ptr(), "ACCESS SERVICE");
    EXPECT_EQ(held.getBitEnumeratorSet()->getItem(0)->getBit(), 3);
    EXPECT_STREQ(held.getBitEnumeratorSet()->getItem(0)->getDescription().ptr(), "Bit 3");
    // A bit enumerator built with only a bit number has no method, so getMethod gives nullptr.
    EXPECT_EQ(held.getBitEnumeratorSet()->getItem(0)->getMethod(), nullptr);
    EXPECT_EQ(held.getDedicatedValues()->getItem(0)->getValue().getInt(), 2);
    // The dedicated set holds one item, so index 1 is past the end.
    EXPECT_EQ(held.getDedicatedValues()->getItem(1), nullptr);

    type.getEnumeratorSet()->RemoveAll();
    EXPECT_EQ(held.getEnumeratorSet()->getCount(), 0);
}

// Copying a type clones each bit enumerator's method definition. The copy holds a distinct object
// with the same ID. The original's range values and set count survive later changes made to the
// copy.
TEST(DDType, CopyIsDeepIncludingBitEnumeratorMethods) {
    CDDType original(DD_TYPE_BIT_ENUMERATED);
    CDDBitEnumerator bit(0);
    const CDDDefinition method(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD);
    bit.putMethod(&method);
    // Adding a stack object works because the set stores a copy, as the earlier test shows.
    original.getBitEnumeratorSet()->Add(&bit);
    original.putMinValues(0, V(1));

    CDDType copy(original);
    const CDDDefinition* originalMethod = original.getBitEnumeratorSet()->getItem(0)->getMethod();
    const CDDDefinition* copiedMethod = copy.getBitEnumeratorSet()->getItem(0)->getMethod();
    ASSERT_NE(copiedMethod, nullptr);
    EXPECT_NE(copiedMethod, originalMethod);
    EXPECT_EQ(copiedMethod->getID(), 4);

    copy.putMinValues(0, V(2));
    copy.getBitEnumeratorSet()->RemoveAll();
    EXPECT_EQ(original.getMinValue(0).getInt(), 1);
    EXPECT_EQ(original.getBitEnumeratorSet()->getCount(), 1);

    // Assignment clones the method as well, and self-assignment must not release the method before
    // copying it.
    CDDBitEnumerator assigned;
    assigned = *original.getBitEnumeratorSet()->getItem(0);
    assigned = assigned;  // self-assignment keeps the method
    ASSERT_NE(assigned.getMethod(), nullptr);
    EXPECT_NE(assigned.getMethod(), originalMethod);
    EXPECT_STREQ(assigned.getMethod()->getName().ptr(), "method_phys_factory_reset_params");
}

}  // namespace
