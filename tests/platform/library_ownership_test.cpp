// Ownership and copy semantics of the object model: put... copies, set...
// adopts, Add/Insert copy, get... hands out parts the owner keeps, and every
// copy of an object is deep and independent.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "dd_library.h"

// Ids and numbers throughout are compared with int literals and to_string, which relies on DDLong
// being a signed 32-bit type.
static_assert(sizeof(DDLong) == 4 && std::is_signed_v<DDLong>, "a description's long is a signed 32-bit integer");

// The fold expression is true only if each listed type has a virtual destructor.
template <class... T>
constexpr bool AllDeletedThroughVirtualDestructor = (std::has_virtual_destructor_v<T> && ...);
// This lets the tests delete any of these types through a base pointer. Examples are a
// unique_ptr<CDDObject> holding a Clone result, and Counted, whose override must run when the
// owner deletes a Part pointer.
static_assert(AllDeletedThroughVirtualDestructor<
              CStrPP, CDDCommonVariant, CDDDefinition, CDDDefinitionList, CDDDefinitionSet,
              CDDVariableDefinitionSet, CDDEnumerator, CDDBitEnumerator, CDDDedicatedValue, CDDEnumeratorSet,
              CDDBitEnumeratorSet, CDDDedicatedValueSet, CDDType, CDDVariableClass, CDDMethodClass, CDDObject,
              CDDVariable, CDDMenuItem, CDDMenuItemList, CDDMenu, CDDMethod, CDDBlock, CDDIndex, CDDSlot,
              CDDReference, CDDDataItem, CDDDataItemList, CDDTransaction, CDDTransactionSet, CDDTransactionRef,
              CDDCommand, CDDMember, CDDMemberSet, CDDCollection, CDDRefresh, CDDUnit, CVBCollection>);

namespace {

// Builds a definition by value, with the variable kind unless another kind is given.
CDDDefinition Def(DDLong id, const char* name, enumDDObjectKind kind = DD_OBJECT_VARIABLE) {
    return CDDDefinition(id, name, kind);
}

// ---------------------------------------------------------------- put copies

// A put... that takes a definition keeps its own copy and clears on null.
struct PutDefinitionRow {
    const char* name;
    // Stores the given definition, or null, into an owner kept by the row and returns what the
    // owner then hands back.
    std::function<const CDDDefinition*(const CDDDefinition*)> putThenGet;  // on one owner kept by the row
};

// Used by gtest to print a parameter in failure messages; it shows only the row name, since the
// lambda cannot be printed.
void PrintTo(const PutDefinitionRow& row, std::ostream* out) { *out << row.name; }

class PutDefinition : public testing::TestWithParam<PutDefinitionRow> {};

// The caller's definition is deleted before kept is read. The id 42 and the name therefore pass
// only if the owner holds its own copy. Putting null afterwards must make the getter return null.
TEST_P(PutDefinition, KeepsACopyThatOutlivesTheCallersAndClearsOnNull) {
    auto* given = new CDDDefinition(Def(42, "phys_tag_desc"));
    const CDDDefinition* kept = GetParam().putThenGet(given);
    delete given;
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, given);
    EXPECT_EQ(kept->getID(), 42);
    EXPECT_STREQ(kept->getName().ptr(), "phys_tag_desc");
    EXPECT_EQ(GetParam().putThenGet(nullptr), nullptr);
}

// The owners are function-local statics, so the capture-free lambdas can reach them. Each owner
// lives for the whole program and keeps what the last row call put into it.
std::vector<PutDefinitionRow> PutDefinitionRows() {
    static CDDMenuItem item;
    static CDDReference reference;
    static CDDMember member("m");
    static CDDBitEnumerator bit(3);
    static CDDUnit unit(Def(1, "unit", DD_OBJECT_UNIT));
    static CDDCommand command(Def(2, "cmd", DD_OBJECT_COMMAND));
    return {
        {"MenuItem", [](auto* d) { item.putDefinition(d); return item.getDefinition(); }},
        {"Reference", [](auto* d) { reference.putDefinition(d); return reference.getDefinition(); }},
        {"Member", [](auto* d) { member.putDefinition(d); return member.getDefinition(); }},
        {"BitEnumeratorMethod", [](auto* d) { bit.putMethod(d); return bit.getMethod(); }},
        {"UnitVariable", [](auto* d) { unit.putUnit(d); return unit.getUnit(); }},
        {"CommandBlock",
         [](const CDDDefinition* d) -> const CDDDefinition* {
             // putBlock takes a block, so the definition is wrapped in a temporary block that is
             // destroyed when the lambda returns. The pointer returned into the command's block
             // stays readable only if the command kept its own copy.
             std::unique_ptr<CDDBlock> block(d ? new CDDBlock(*d) : nullptr);
             command.putBlock(block.get());
             return command.getBlock() ? command.getBlock()->getcDefinition() : nullptr;
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(LibraryOwnership, PutDefinition, testing::ValuesIn(PutDefinitionRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The constructors that take a definition pointer must copy it as well, since it is deleted before
// either object is read. Null gives a menu item with no definition and a transaction ref with an
// empty command.
TEST(LibraryOwnership, MenuItemAndTransactionRefCopyTheDefinitionTheyAreBuiltFrom) {
    auto* definition = new CDDDefinition(Def(7, "cmd", DD_OBJECT_COMMAND));
    CDDMenuItem item(definition);
    CDDTransactionRef reference(0, definition);
    delete definition;
    EXPECT_EQ(item.getDefinition()->getID(), 7);
    EXPECT_STREQ(reference.getCommand().getName().ptr(), "cmd");
    EXPECT_EQ(CDDMenuItem(nullptr).getDefinition(), nullptr);
    EXPECT_TRUE(CDDTransactionRef(0, nullptr).getCommand().isEmpty());
}

// ---------------------------------------------------------------- set adopts

int g_alive = 0;

// A part that counts its live instances, to see what the owner frees.
template <class T>
struct Counted final : T {
    // Construction and destruction adjust g_alive. Because T's destructor is virtual, an owner
    // deleting through a Part pointer reaches this override and the count drops.
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
};

// Sets two parts in a row and then null: the owner hands back what it holds,
// frees the part it replaces, and frees the last one when it is destroyed.
template <class Part, class Owner, class Set, class Get>
void ExpectAdopts(const char* what, std::function<Owner*()> make, Set set, Get get) {
    // g_alive is reset per call, so only parts created here are counted. Any default part the
    // owner made for itself is not a Counted and never shows.
    SCOPED_TRACE(what);
    g_alive = 0;
    std::unique_ptr<Owner> owner(make());
    auto* first = new Counted<Part>;
    set(*owner, first);
    // The getter must return the very pointer handed in, showing that the part was adopted and not
    // copied.
    EXPECT_EQ(get(*owner), first);
    auto* second = new Counted<Part>;
    set(*owner, second);
    // Two parts have been created. A count of 1 means the owner deleted the first when the second
    // replaced it.
    EXPECT_EQ(g_alive, 1) << "the replaced part is freed";
    EXPECT_EQ(get(*owner), second);
    set(*owner, static_cast<Part*>(nullptr));
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(get(*owner), nullptr);
    set(*owner, new Counted<Part>);
    owner.reset();
    EXPECT_EQ(g_alive, 0) << "the owner frees what it holds";
}

// Each factory makes a fresh owner on every call, so the rows share no state. They cover the
// adopting setters of variables, menus, commands, transactions, collections, refreshes and units.
TEST(LibraryOwnership, SetAdoptsThePartAndFreesTheOneItHeld) {
    auto variable = [] { return new CDDVariable(Def(1, "v")); };
    auto menu = [] { return new CDDMenu(Def(2, "m", DD_OBJECT_MENU)); };
    auto command = [] { return new CDDCommand(Def(3, "c", DD_OBJECT_COMMAND)); };
    auto refresh = [] { return new CDDRefresh(Def(4, "r", DD_OBJECT_REFRESH)); };
    auto unit = [] { return new CDDUnit(Def(5, "u", DD_OBJECT_UNIT)); };
    using List = CDDDefinitionList;
    using VarSet = CDDVariableDefinitionSet;

    ExpectAdopts<CDDType, CDDVariable>(
        "type", variable, [](auto& o, auto* p) { o.setTypeInfo(p); }, [](auto& o) { return o.getTypeInfo(); });
    ExpectAdopts<List, CDDVariable>(
        "post edit", variable, [](auto& o, auto* p) { o.setPostEditActions(p); },
        [](auto& o) { return o.getPostEditActions(); });
    ExpectAdopts<List, CDDVariable>(
        "post read", variable, [](auto& o, auto* p) { o.setPostReadActions(p); },
        [](auto& o) { return o.getPostReadActions(); });
    ExpectAdopts<List, CDDVariable>(
        "post write", variable, [](auto& o, auto* p) { o.setPostWriteActions(p); },
        [](auto& o) { return o.getPostWriteActions(); });
    ExpectAdopts<CDDMenuItemList, CDDMenu>(
        "menu items", menu, [](auto& o, auto* p) { o.setMenuItems(p); }, [](auto& o) { return o.getMenuItems(); });
    ExpectAdopts<List, CDDMenu>(
        "menu pre edit", menu, [](auto& o, auto* p) { o.setPreEditActions(p); },
        [](auto& o) { return o.getPreEditActions(); });
    ExpectAdopts<List, CDDMenu>(
        "menu pre write", menu, [](auto& o, auto* p) { o.setPreWriteActions(p); },
        [](auto& o) { return o.getPreWriteActions(); });
    ExpectAdopts<List, CDDMenu>(
        "menu post write", menu, [](auto& o, auto* p) { o.setPostWriteActions(p); },
        [](auto& o) { return o.getPostWriteActions(); });
    ExpectAdopts<CDDIndex, CDDCommand>(
        "index", command, [](auto& o, auto* p) { o.setIndex(p); }, [](auto& o) { return o.getIndex(); });
    ExpectAdopts<CDDSlot, CDDCommand>(
        "slot", command, [](auto& o, auto* p) { o.setSlot(p); }, [](auto& o) { return o.getSlot(); });
    ExpectAdopts<CDDTransactionSet, CDDCommand>(
        "transactions", command, [](auto& o, auto* p) { o.setTransactionSet(p); },
        [](auto& o) { return o.getTransactionSet(); });
    ExpectAdopts<CDDDataItemList, CDDTransaction>(
        "request", [] { return new CDDTransaction(0); }, [](auto& o, auto* p) { o.setRequest(p); },
        [](auto& o) { return o.getRequest(); });
    ExpectAdopts<CDDDataItemList, CDDTransaction>(
        "reply", [] { return new CDDTransaction(0); }, [](auto& o, auto* p) { o.setReply(p); },
        [](auto& o) { return o.getReply(); });
    ExpectAdopts<CDDMemberSet, CDDCollection>(
        "members", [] { return new CDDCollection(Def(6, "col", DD_OBJECT_COLLECTION)); },
        [](auto& o, auto* p) { o.setMemberSet(p); }, [](auto& o) { return o.getMemberSet(); });
    ExpectAdopts<VarSet, CDDRefresh>(
        "refresh reread", refresh, [](auto& o, auto* p) { o.setReread(p); }, [](auto& o) { return o.getReread(); });
    ExpectAdopts<VarSet, CDDRefresh>(
        "refresh changed", refresh, [](auto& o, auto* p) { o.setChanged(p); },
        [](auto& o) { return o.getChanged(); });
    ExpectAdopts<VarSet, CDDUnit>(
        "unit reread", unit, [](auto& o, auto* p) { o.setReread(p); }, [](auto& o) { return o.getReread(); });
}

// ---------------------------------------------------------------- Add and Insert copy

TEST(LibraryOwnership, AddAndInsertKeepCopiesInOrderWithDuplicates) {
    auto* first = new CDDDefinition(Def(10, "a"));
    auto* second = new CDDDefinition(Def(11, "b"));
    CDDDefinitionList list;
    CDDDefinitionSet set;
    CDDVariableDefinitionSet variables;
    // first appears twice and null once. Null adds nothing, while the duplicate is kept, so each
    // container ends with three elements.
    for (const CDDDefinition* d : {first, second, first, static_cast<CDDDefinition*>(nullptr)}) {
        list.Add(d, -1, -1);
        set.Insert(d);
        variables.Insert(d);
    }
    // The originals are deleted before any read, so every element read below must be the
    // container's own copy.
    delete first;
    delete second;
    // The variable set is viewed through the CDDDefinitionSet base. Insert keeps insertion order
    // and duplicates, so index 2 holds id 10 again. An index past the end, or negative, yields
    // null.
    for (const CDDDefinitionSet* held : std::initializer_list<const CDDDefinitionSet*>{&set, &variables}) {
        ASSERT_EQ(held->getCount(), 3) << "null is not an element";
        EXPECT_EQ(held->getItem(0)->getID(), 10);
        EXPECT_EQ(held->getItem(1)->getID(), 11);
        EXPECT_EQ(held->getItem(2)->getID(), 10);
        EXPECT_EQ(held->getItem(3), nullptr);
        EXPECT_EQ(held->getItem(-1), nullptr);
    }
    ASSERT_EQ(list.getCount(), 3);
    EXPECT_STREQ(list.getItem(2)->getName().ptr(), "a");
    EXPECT_EQ(list.getItem(3), nullptr);
}

// Add copies at call time. Element 0 keeps "first" despite the later change, and both elements
// survive the source's destruction.
TEST(LibraryOwnership, ElementsAddedToAListAreCopiesIndependentOfTheCallers) {
    auto entry = std::make_unique<CDDMenuItem>();
    entry->putDescription("first");
    CDDMenuItemList entries;
    entries.Add(entry.get(), -1, -1);
    entry->putDescription("changed after Add");
    entries.Add(entry.get(), -1, -1);
    entry.reset();
    EXPECT_STREQ(entries.getItem(0)->getDescription().ptr(), "first");
    EXPECT_STREQ(entries.getItem(1)->getDescription().ptr(), "changed after Add");

    auto data = std::make_unique<CDDDataItem>();
    data->putMask(0xFC);
    CDDDataItemList items;
    items.Add(data.get(), -1, -1);
    // Changing the mask after Add leaves the stored copy at 0xFC.
    data->putMask(0x03);
    EXPECT_EQ(items.getItem(0)->getMask(), 0xFC);

    auto transaction = std::make_unique<CDDTransaction>(0);
    transaction->setReply(new CDDDataItemList(items));
    CDDTransactionSet transactions;
    // The transaction is inserted and then destroyed. The reply's data item still reads 0xFC, so
    // the copy reaches down through the nested list.
    transactions.Insert(transaction.get());
    transaction.reset();
    EXPECT_EQ(transactions.getItem(0)->getReply()->getItem(0)->getMask(), 0xFC);
}

// An element given by value is taken over whole, and the elements a set holds
// keep their texts and parts when it grows past the room made for it.
TEST(LibraryOwnership, ElementsGivenByValueAreTakenOverWithTheirParts) {
    const CDDDefinition method = Def(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD);
    const std::string longText(100, 'x');  // beyond any in-place short text
    CDDBitEnumeratorSet bits;
    CDDMenuItemList entries;
    CDDDataItemList data;
    CDDMemberSet members;
    // Room is reserved for one element and then five are added. The later Adds must grow the
    // storage and move the held elements, and the checks after the loop show that moving keeps
    // their long texts and definition copies.
    bits.Reserve(1);
    entries.Reserve(1);
    data.Reserve(1);
    members.Reserve(1);
    constexpr int kCount = 5;
    for (int i = 0; i < kCount; ++i) {
        // Each source element is built with copies of method, moved into its container, and
        // destroyed at the end of the iteration. Reads below therefore see only what the
        // containers took over.
        CDDBitEnumerator bit(i);
        bit.putDescription(longText);
        bit.putMethod(&method);
        bits.Add(std::move(bit));
        CDDMenuItem entry(&method);
        entry.putHelp(longText);
        entries.Add(std::move(entry));
        CDDDataItem item;
        // getReference hands out the item's own reference part, so the definition is put directly
        // into the item.
        item.getReference()->putDefinition(&method);
        item.putMask(i);
        data.Add(std::move(item));
        CDDMember member(std::to_string(i));
        member.putDefinition(&method);
        member.putDescription(longText);
        members.Add(std::move(member));
    }
    ASSERT_EQ(bits.getCount(), kCount);
    ASSERT_EQ(entries.getCount(), kCount);
    ASSERT_EQ(data.getCount(), kCount);
    ASSERT_EQ(members.getCount(), kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(bits.getItem(i)->getBit(), i);
        EXPECT_EQ(bits.getItem(i)->getDescription().str(), longText);
        EXPECT_EQ(bits.getItem(i)->getMethod()->getName().str(), method.getName().str());
        EXPECT_EQ(entries.getItem(i)->getHelp().str(), longText);
        EXPECT_EQ(entries.getItem(i)->getDefinition()->getID(), 4);
        EXPECT_EQ(data.getItem(i)->getMask(), i);
        EXPECT_EQ(data.getItem(i)->getReference()->getDefinition()->getID(), 4);
        EXPECT_EQ(members.getItemAt(i)->getName().str(), std::to_string(i));
        EXPECT_EQ(members.getItemAt(i)->getDescription().str(), longText);
        EXPECT_EQ(members.getItemAt(i)->getDefinition()->getID(), 4);
    }
    CDDTransaction transaction(3);
    // The moved list is adopted by the transaction, and the transaction is then moved into the
    // set. The last mask, kCount - 1 = 4, must still be readable through both moves.
    transaction.setRequest(new CDDDataItemList(std::move(data)));
    CDDTransactionSet transactions;
    transactions.Insert(std::move(transaction));
    ASSERT_EQ(transactions.getCount(), 1);
    EXPECT_EQ(transactions.getItem(0)->getNumber(), 3);
    EXPECT_EQ(transactions.getItem(0)->getRequest()->getItem(kCount - 1)->getMask(), kCount - 1);
}

// Add copies both name and value. Renaming name and reassigning value afterwards leave entry 0 as
// "fValue" with the float 2.5. A repeated name is appended as a new entry, not merged. An empty
// variant is kept as an entry.
TEST(LibraryOwnership, VBCollectionCopiesNameAndValueInOrder) {
    CStrPP name("fValue");
    CDDCommonVariant value(2.5f);
    CVBCollection locals;
    locals.Add(name, value);
    name = "changed";
    value = CDDCommonVariant(7);
    locals.Add("iCount", value);
    locals.Add("fValue", CDDCommonVariant());
    ASSERT_EQ(locals.getCount(), 3);
    EXPECT_STREQ(locals.getName(0).ptr(), "fValue");
    EXPECT_EQ(locals.getValue(0).getKind(), CDDCommonVariant::FLOAT);
    EXPECT_EQ(locals.getValue(0).getFloat(), 2.5f);
    EXPECT_STREQ(locals.getName(1).ptr(), "iCount");
    EXPECT_EQ(locals.getValue(1).getInt(), 7);
    EXPECT_TRUE(locals.getValue(2).isEmpty());
    // Index 3 is one past the last entry and index -1 is before the first; both read as empty.
    EXPECT_STREQ(locals.getName(3).ptr(), "") << "out of range reads as empty";
    EXPECT_TRUE(locals.getValue(-1).isEmpty());
}

// ---------------------------------------------------------------- small parts

TEST(LibraryOwnership, NewVariableIsReadableAndWritableUntilHandlingIsPut) {
    // A new variable starts readable and writable and already owns a float type.
    CDDVariable variable(Def(1415, "trans1_low_flow_cutoff_vn"));
    EXPECT_TRUE(variable.getHandling(DD_HANDLING_READ));
    EXPECT_TRUE(variable.getHandling(DD_HANDLING_WRITE));
    ASSERT_NE(variable.getTypeInfo(), nullptr);
    EXPECT_EQ(variable.getTypeInfo()->getType(), DD_TYPE_FLOAT);

    variable.putHandling(DD_HANDLING_WRITE, false);
    EXPECT_FALSE(variable.getHandling(DD_HANDLING_WRITE));
    EXPECT_TRUE(variable.getHandling(DD_HANDLING_READ));
    variable.putHandling(DD_HANDLING_READ, false);
    // Handling code 7 is not a known handling. Putting it has no effect, and reading it gives
    // false.
    variable.putHandling(static_cast<enumDDVariableHandlingType>(7), true);
    EXPECT_FALSE(variable.getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(variable.getHandling(DD_HANDLING_WRITE));
    EXPECT_FALSE(variable.getHandling(static_cast<enumDDVariableHandlingType>(7)));
}

TEST(LibraryOwnership, ClassInfoKeepsCodesZeroToEighteenAndIgnoresOthers) {
    CDDVariableClass bits;
    // Only even codes are set. The out-of-range codes -1, 19, 64 and -1000 must neither be stored
    // nor read back as true.
    for (int code = 0; code < DD_CLASS_CODE_COUNT; code += 2) bits.putClassInfo(code, true);
    for (int outside : {-1, 19, 64, -1000}) bits.putClassInfo(outside, true);
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) EXPECT_EQ(bits.getClassInfo(code), code % 2 == 0) << code;
    for (int outside : {-1, 19, 64, -1000}) EXPECT_FALSE(bits.getClassInfo(outside)) << outside;
    // Clearing one code leaves the other set codes in place; code 16 is one of them.
    bits.putClassInfo(DD_CLASS_CONTAINED, false);
    EXPECT_FALSE(bits.getClassInfo(DD_CLASS_CONTAINED));
    EXPECT_TRUE(bits.getClassInfo(16));
}

TEST(LibraryOwnership, MemberSetFindsTheFirstMemberOfAName) {
    CDDMemberSet members;
    CDDMember member("MEASVARFREQ");
    member.putDescription("first");
    // Add copies the member, so the set holds two MEASVARFREQ entries with different descriptions,
    // followed by the lower-case name.
    members.Add(&member);
    member.putDescription("second");
    members.Add(&member);
    CDDMember other("measvarfreq");
    members.Add(&other);

    // getItem returns the first element whose name matches exactly, and it is the set's own
    // element, the same pointer as getItemAt(0). A prefix or an empty name yields null.
    CDDMember* found = members.getItem("MEASVARFREQ");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->getDescription().ptr(), "first");
    EXPECT_EQ(found, members.getItemAt(0)) << "the set keeps the member it hands out";
    EXPECT_EQ(members.getItem("measvarfreq"), members.getItemAt(2)) << "names are case significant";
    EXPECT_EQ(members.getItem("MEASVAR"), nullptr);
    EXPECT_EQ(std::as_const(members).getItem(""), nullptr);
}

TEST(LibraryOwnership, MenuItemQualificationRecordsReadOnly) {
    const CDDDefinition definition = Def(115, "phys_write_locking");
    CDDMenuItem entry(&definition);
    EXPECT_FALSE(entry.isReadOnly());
    entry.putQualification(DD_QUALIFIER_READ_ONLY);
    EXPECT_TRUE(entry.isReadOnly());
    // Qualifications are kept as a bit mask with bit number equal to the code, so read-only alone
    // gives 1 << DD_QUALIFIER_READ_ONLY.
    EXPECT_EQ(entry.getQualifications(), 1 << DD_QUALIFIER_READ_ONLY);
    // Codes -1, 32 and 1000 fall outside the 32-bit mask and must leave it unchanged.
    for (int outside : {-1, 32, 1000}) entry.putQualification(static_cast<enumDDMenuItemQualificationType>(outside));
    EXPECT_EQ(entry.getQualifications(), 1 << DD_QUALIFIER_READ_ONLY) << "codes beyond the bit width are ignored";
    entry.putQualification(DD_QUALIFIER_READ_ONLY, false);
    EXPECT_FALSE(entry.isReadOnly());

    CDDMenuItem empty;
    EXPECT_EQ(empty.getDefinition(), nullptr);
    EXPECT_FALSE(empty.isReadOnly());
}

// Emptiness tracks default construction, not content: id 0 with an empty name still counts as not
// empty.
TEST(LibraryOwnership, DefinitionIsEmptyOnlyWhenDefaultConstructed) {
    EXPECT_TRUE(CDDDefinition().isEmpty());
    EXPECT_EQ(CDDDefinition().getID(), 0);
    const CDDDefinition definition = Def(0, "", DD_OBJECT_BLOCK);
    EXPECT_FALSE(definition.isEmpty());
    EXPECT_EQ(definition.getKind(), DD_OBJECT_BLOCK);
}

// ---------------------------------------------------------------- deep copies

// A text that shows every attribute of an object, to compare before and after.
std::string Show(const CDDCommonVariant& v) {
    // The text is kind, then text only for TEXT variants, then the double value. It is enough to
    // tell the variants used in these tests apart.
    std::ostringstream out;
    out << v.getKind() << ':' << (v.getKind() == CDDCommonVariant::TEXT ? v.getText().str() : "")
        << v.getDouble();
    return out.str();
}

std::string Show(const CDDDefinition* d) {
    // Concatenates id, name and kind, with "-" for null, so an absent definition differs from any
    // present one.
    return d ? std::to_string(d->getID()) + d->getName().str() + std::to_string(d->getKind()) : "-";
}

std::string Show(const CDDDefinitionSet* set) {
    // "none" marks an absent set, so a cleared part differs from an empty one.
    if (!set) return "none";
    std::string text = "{";
    for (int i = 0; i < set->getCount(); ++i) text += Show(set->getItem(i)) + ",";
    return text + "}";
}

std::string Show(const CDDDefinitionList* list) {
    if (!list) return "none";
    std::string text = "[";
    for (int i = 0; i < list->getCount(); ++i) text += Show(list->getItem(i)) + ",";
    return text + "]";
}

std::string Show(const CDDVariableClass& bits) {
    std::string text;
    // One character per class code, so any single code change alters the text.
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) text += bits.getClassInfo(code) ? '1' : '0';
    return text;
}

std::string Show(const CDDType* type) {
    if (!type) return "none";
    std::ostringstream out;
    // Only range 0 is shown for the minimum and maximum. The enumerator, bit enumerator and
    // dedicated value sets are listed after the scalar fields.
    out << type->getType() << '/' << type->getSize() << '/' << type->getScalingFactor() << '/'
        << type->getDisplayFormat().str() << '/' << type->getEditFormat().str() << '/' << type->getMaxRangeNo() << '/'
        << Show(type->getMinValue(0)) << '/' << Show(type->getMaxValue(0)) << '/' << Show(type->getDefaultValue())
        << '/' << Show(type->getInitialValue()) << '/' << type->getMaxEnumIndex() << '/'
        << type->getMaxBitEnumIndex() << " enum:";
    for (int i = 0; i < type->getEnumeratorSet()->getCount(); ++i) {
        const CDDEnumerator* e = type->getEnumeratorSet()->getItem(i);
        out << e->getValue() << e->getDescription().str() << e->getHelp().str() << ',';
    }
    out << " bits:";
    for (int i = 0; i < type->getBitEnumeratorSet()->getCount(); ++i) {
        const CDDBitEnumerator* b = type->getBitEnumeratorSet()->getItem(i);
        out << b->getBit() << b->getDescription().str() << b->getHelp().str() << Show(b->getMethod()) << ',';
    }
    out << " dedicated:";
    for (int i = 0; i < type->getDedicatedValues()->getCount(); ++i) {
        const CDDDedicatedValue* d = type->getDedicatedValues()->getItem(i);
        out << Show(d->getValue()) << d->getDescription().str() << d->getHelp().str() << ',';
    }
    return out.str();
}

std::string Show(const CDDMenuItemList* items) {
    if (!items) return "none";
    std::string text = "[";
    for (int i = 0; i < items->getCount(); ++i) {
        const CDDMenuItem* item = items->getItem(i);
        text += Show(item->getDefinition()) + item->getDescription().str() + item->getHelp().str() +
                std::to_string(item->getQualifications()) + ",";
    }
    return text + "]";
}

std::string Show(const CDDDataItemList* items) {
    if (!items) return "none";
    std::string text = "[";
    for (int i = 0; i < items->getCount(); ++i) {
        const CDDDataItem* item = items->getItem(i);
        text += std::to_string(item->getKind()) + "/" + std::to_string(item->getMask()) + "/" +
                Show(item->getReference()->getDefinition()) + ",";
    }
    return text + "]";
}

std::string ShowObject(const CDDObject& object) {
    // Starts with the definition and the attributes flag. The per-kind attributes follow, chosen
    // by the first dynamic_cast that matches; other kinds contribute only this prefix.
    std::string text = Show(object.getcDefinition()) + (object.getAttributesAvailable() ? " avail " : " - ");
    if (auto* v = dynamic_cast<const CDDVariable*>(&object)) {
        text += v->getLabel().str() + v->getHelp().str() + v->getConstantUnit().str() +
                std::to_string(v->getHandling(DD_HANDLING_READ)) + std::to_string(v->getHandling(DD_HANDLING_WRITE)) +
                Show(*v->getClass()) + Show(v->getTypeInfo()) + Show(v->getPostEditActions()) +
                Show(v->getPostReadActions()) + Show(v->getPostWriteActions());
    } else if (auto* m = dynamic_cast<const CDDMenu*>(&object)) {
        text += std::to_string(m->getAccess()) + m->getLabel().str() + m->getHelp().str() +
                Show(m->getMenuItems()) + Show(m->getPreEditActions()) + Show(m->getPreWriteActions()) +
                Show(m->getPostWriteActions());
    } else if (auto* me = dynamic_cast<const CDDMethod*>(&object)) {
        text += std::to_string(me->getAccess()) + me->getLabel().str() + me->getHelp().str() +
                std::to_string(me->getValidity()) + Show(*me->getClass());
    } else if (auto* b = dynamic_cast<const CDDBlock*>(&object)) {
        text += std::to_string(b->getType()) + std::to_string(b->getNumber()) + std::to_string(b->getBlockKind());
    } else if (auto* c = dynamic_cast<const CDDCommand*>(&object)) {
        // The command's block is shown through ShowObject itself. Index and slot appear as numbers
        // or "-", and each transaction adds its number, request and reply.
        text += (c->getBlock() ? ShowObject(*c->getBlock()) : "-") + "/" +
                (c->getIndex() ? std::to_string(c->getIndex()->getNumber()) : "-") + "/" +
                (c->getSlot() ? std::to_string(c->getSlot()->getNumber()) : "-") + "/" +
                std::to_string(c->hasOperation()) + std::to_string(c->getOperation()) + "/";
        const CDDTransactionSet* transactions = c->getTransactionSet();
        for (int i = 0; transactions && i < transactions->getCount(); ++i) {
            const CDDTransaction* t = transactions->getItem(i);
            text += std::to_string(t->getNumber()) + Show(t->getRequest()) + Show(t->getReply());
        }
    } else if (auto* co = dynamic_cast<const CDDCollection*>(&object)) {
        text += co->getLabel().str() + co->getHelp().str();
        const CDDMemberSet* members = co->getMemberSet();
        for (int i = 0; members && i < members->getCount(); ++i) {
            const CDDMember* member = members->getItemAt(i);
            text += member->getName().str() + Show(member->getDefinition()) + member->getDescription().str() +
                    member->getHelp().str() + ",";
        }
    } else if (auto* r = dynamic_cast<const CDDRefresh*>(&object)) {
        text += Show(r->getReread()) + Show(r->getChanged());
    } else if (auto* u = dynamic_cast<const CDDUnit*>(&object)) {
        text += Show(u->getUnit()) + Show(u->getReread());
    }
    return text;
}

// A new list holding one method definition with id 400 under the given name. The caller passes it
// to a set... call, which adopts it.
CDDDefinitionList* Actions(const char* method) {
    auto* list = new CDDDefinitionList;
    const CDDDefinition definition = Def(400, method, DD_OBJECT_METHOD);
    list->Add(&definition, -1, -1);
    return list;
}

// A new set of definitions, all named "var", with the given ids in order, for adoption by a
// refresh or unit.
CDDVariableDefinitionSet* Variables(std::initializer_list<DDLong> ids) {
    auto* set = new CDDVariableDefinitionSet;
    for (DDLong id : ids) {
        const CDDDefinition definition = Def(id, "var");
        set->Insert(&definition);
    }
    return set;
}

// Puts a value into each part that ShowObject prints. If a clone shares any of these parts with
// the original, the change step then shows up in the original's text. The stack-built enumerators,
// method and dedicated value are added by copy.
CDDObject* FilledVariable() {
    auto* v = new CDDVariable(Def(1384, "trans1_low_flow_cutoff"));
    v->putLabel("Low flow cut off");
    v->putConstantUnit("m\xB3/h");
    v->putHandling(DD_HANDLING_WRITE, false);
    v->getClass()->putClassInfo(DD_CLASS_CONTAINED, true);
    auto* type = new CDDType(DD_TYPE_ENUMERATED);
    type->putMaxRangeNo(0);
    type->putMinValues(0, CDDCommonVariant(0.0));
    type->putDefaultValue(CDDCommonVariant(2));
    CDDEnumerator enumerator(61457);
    enumerator.putDescription("VOLUME FLOW");
    type->getEnumeratorSet()->Add(&enumerator);
    CDDBitEnumerator bit(4);
    const CDDDefinition method = Def(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD);
    bit.putMethod(&method);
    type->getBitEnumeratorSet()->Add(&bit);
    CDDDedicatedValue dedicated(CDDCommonVariant(3));
    type->getDedicatedValues()->Add(&dedicated);
    v->setTypeInfo(type);
    v->setPostEditActions(Actions("post_edit"));
    v->setPostReadActions(Actions("post_read"));
    v->putAttributesAvailable(true);
    return v;
}

// Touches every part the variable owns: handling, class, type range, size, each enumeration set
// and both action lists (one cleared, one added). A shared part would therefore leak into the
// original.
void ChangeVariable(CDDObject& object) {
    auto& v = dynamic_cast<CDDVariable&>(object);
    v.putHandling(DD_HANDLING_READ, false);
    v.getClass()->putClassInfo(DD_CLASS_LOCAL, true);
    CDDType* type = v.getTypeInfo();
    type->putMinValues(0, CDDCommonVariant(5.0));
    type->putSize(4);
    CDDEnumerator enumerator(61440);
    type->getEnumeratorSet()->Add(&enumerator);
    const CDDDefinition other = Def(5, "other", DD_OBJECT_METHOD);
    CDDBitEnumerator bit(9);
    bit.putMethod(&other);
    type->getBitEnumeratorSet()->Add(&bit);
    // Emptying the dedicated values alters the type text even though FilledVariable added only one
    // value.
    type->getDedicatedValues()->RemoveAll();
    v.setPostEditActions(nullptr);
    v.setPostWriteActions(Actions("post_write"));
}

CDDObject* FilledMenu() {
    auto* m = new CDDMenu(Def(1, "Page_diagnosis_phys_block", DD_OBJECT_MENU));
    m->putLabel("Diagnosis");
    auto* items = new CDDMenuItemList;
    const CDDDefinition target = Def(115, "phys_write_locking");
    CDDMenuItem item(&target);
    item.putQualification(DD_QUALIFIER_READ_ONLY);
    items->Add(&item, -1, -1);
    m->setMenuItems(items);
    m->setPreEditActions(Actions("pre_edit"));
    return m;
}

void ChangeMenu(CDDObject& object) {
    auto& m = dynamic_cast<CDDMenu&>(object);
    m.putAccess(DD_ACCESS_OFFLINE);
    CDDMenuItem item;
    item.putDescription("member");
    m.getMenuItems()->Add(&item, -1, -1);
    m.setPreEditActions(Actions("other_pre_edit"));
    m.setPostWriteActions(Actions("post_write"));
}

// The block is put by copy, the index and transaction set are adopted, and the single
// transaction's reply holds one data item with mask 0xFC.
CDDObject* FilledCommand() {
    auto* c = new CDDCommand(Def(20, "read_phys_software_rev_numeric", DD_OBJECT_COMMAND));
    CDDBlock block(Def(25, "physical_block", DD_OBJECT_BLOCK));
    block.putNumber(1);
    c->putBlock(&block);
    c->setIndex(new CDDIndex(8));
    c->putOperation(DD_OPERATION_READ);
    auto* reply = new CDDDataItemList;
    CDDDataItem data;
    const CDDDefinition variable = Def(12, "phys_software_rev_numeric");
    data.getReference()->putDefinition(&variable);
    data.putMask(0xFC);
    reply->Add(&data, -1, -1);
    CDDTransaction transaction(0);
    transaction.setReply(reply);
    auto* transactions = new CDDTransactionSet;
    transactions->Insert(&transaction);
    c->setTransactionSet(transactions);
    return c;
}

// Replaces the block, index and operation, adds a slot where there was none, and inserts a second
// transaction into the set that FilledCommand gave.
void ChangeCommand(CDDObject& object) {
    auto& c = dynamic_cast<CDDCommand&>(object);
    CDDBlock block(Def(26, "transducer_block", DD_OBJECT_BLOCK));
    c.putBlock(&block);
    c.setIndex(new CDDIndex(9));
    c.setSlot(new CDDSlot(1));
    c.putOperation(DD_OPERATION_WRITE);
    CDDTransaction transaction(1);
    transaction.setRequest(new CDDDataItemList);
    c.getTransactionSet()->Insert(&transaction);
}

CDDObject* FilledCollection() {
    auto* c = new CDDCollection(Def(1727, "patch", DD_OBJECT_COLLECTION));
    c->putLabel("Patch");
    auto* members = new CDDMemberSet;
    CDDMember member("MEASVARFREQ");
    const CDDDefinition target = Def(1400, "trans1_volume_flow_upper_limit");
    member.putDefinition(&target);
    member.putDescription("Frequency");
    members->Add(&member);
    c->setMemberSet(members);
    return c;
}

// getItem hands out the set's own member, so its description and definition change in place. A new
// member is then appended.
void ChangeCollection(CDDObject& object) {
    auto& c = dynamic_cast<CDDCollection&>(object);
    CDDMember* member = c.getMemberSet()->getItem("MEASVARFREQ");
    member->putDescription("changed");
    member->putDefinition(nullptr);
    CDDMember added("OTHER");
    c.getMemberSet()->Add(&added);
}

CDDObject* FilledRefresh() {
    auto* r = new CDDRefresh(Def(1878, "relation", DD_OBJECT_REFRESH));
    r->setReread(Variables({1, 2}));
    r->setChanged(Variables({3}));
    return r;
}

// Adds the same definition to both sets; Insert copies it each time.
void ChangeRefresh(CDDObject& object) {
    auto& r = dynamic_cast<CDDRefresh&>(object);
    const CDDDefinition added = Def(9, "added");
    r.getReread()->Insert(&added);
    r.getChanged()->Insert(&added);
}

CDDObject* FilledUnit() {
    auto* u = new CDDUnit(Def(1879, "unit_relation", DD_OBJECT_UNIT));
    const CDDDefinition unitVariable = Def(1425, "trans1_volume_flow_units_vn");
    u->putUnit(&unitVariable);
    u->setReread(Variables({1415}));
    return u;
}

void ChangeUnit(CDDObject& object) {
    auto& u = dynamic_cast<CDDUnit&>(object);
    // Clearing the unit definition shows as "-" in place of the copied unit variable.
    u.putUnit(nullptr);
    const CDDDefinition added = Def(9, "added");
    u.getReread()->Insert(&added);
}

CDDObject* FilledMethod() {
    auto* m = new CDDMethod(Def(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD));
    m->putLabel("Factory reset");
    m->getClass()->putClassInfo(DD_CLASS_2, true);
    return m;
}

void ChangeMethod(CDDObject& object) {
    auto& m = dynamic_cast<CDDMethod&>(object);
    m.putValidity(false);
    m.getClass()->putClassInfo(DD_CLASS_CONTAINED, true);
}

CDDObject* FilledBlock() {
    auto* b = new CDDBlock(Def(25, "physical_block", DD_OBJECT_BLOCK));
    b->putType(DD_BLOCK_TRANSDUCER);
    b->putNumber(1);
    return b;
}

// Only the number differs, so the block's text changes from 1 to 2.
void ChangeBlock(CDDObject& object) { dynamic_cast<CDDBlock&>(object).putNumber(2); }

// fill returns a new object the test takes ownership of, and change edits the given object in
// place.
struct DeepCopyRow {
    const char* kind;
    CDDObject* (*fill)();
    void (*change)(CDDObject&);
};

void PrintTo(const DeepCopyRow& row, std::ostream* out) { *out << row.kind; }

class DeepCopy : public testing::TestWithParam<DeepCopyRow> {};

// Copies through Clone and through the copy constructor (the latter by
// cloning: Clone is the copy constructor of the object's own class).
TEST_P(DeepCopy, CloneIsFaithfulAndIndependentOfTheOriginal) {
    std::unique_ptr<CDDObject> original(GetParam().fill());
    const std::string before = ShowObject(*original);

    std::unique_ptr<CDDObject> copy(original->Clone());
    EXPECT_EQ(typeid(*copy), typeid(*original));
    EXPECT_EQ(ShowObject(*copy), before);

    GetParam().change(*copy);
    copy->putAttributesAvailable(!copy->getAttributesAvailable());
    EXPECT_NE(ShowObject(*copy), before) << "the change shows in the copy";
    EXPECT_EQ(ShowObject(*original), before) << "and not in the original";

    std::unique_ptr<CDDObject> copyOfChanged(copy->Clone());
    const std::string changed = ShowObject(*copy);
    copy.reset();
    EXPECT_EQ(ShowObject(*copyOfChanged), changed) << "a copy outlives its source";
}

INSTANTIATE_TEST_SUITE_P(LibraryOwnership, DeepCopy,
                         testing::Values(DeepCopyRow{"Variable", FilledVariable, ChangeVariable},
                                         DeepCopyRow{"Menu", FilledMenu, ChangeMenu},
                                         DeepCopyRow{"Command", FilledCommand, ChangeCommand},
                                         DeepCopyRow{"Collection", FilledCollection, ChangeCollection},
                                         DeepCopyRow{"Refresh", FilledRefresh, ChangeRefresh},
                                         DeepCopyRow{"Unit", FilledUnit, ChangeUnit},
                                         DeepCopyRow{"Method", FilledMethod, ChangeMethod},
                                         DeepCopyRow{"Block", FilledBlock, ChangeBlock}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(LibraryOwnership, CopyConstructorsOfObjectsAreDeep) {
    std::unique_ptr<CDDObject> filled(FilledVariable());
    const auto& original = dynamic_cast<const CDDVariable&>(*filled);
    CDDVariable copy(original);
    // The copy must hold its own type and action list. Setting a display format on the copy's type
    // leaves the original's empty.
    EXPECT_NE(copy.getTypeInfo(), original.getTypeInfo());
    EXPECT_NE(copy.getPostEditActions(), original.getPostEditActions());
    copy.getTypeInfo()->putDisplayFormat("%G");
    EXPECT_STREQ(original.getTypeInfo()->getDisplayFormat().ptr(), "");

    std::unique_ptr<CDDObject> menu(FilledMenu());
    CDDMenu menuCopy(dynamic_cast<const CDDMenu&>(*menu));
    // The menu copy owns a separate item list whose text equals the original's.
    EXPECT_NE(menuCopy.getMenuItems(), dynamic_cast<const CDDMenu&>(*menu).getMenuItems());
    EXPECT_EQ(ShowObject(menuCopy), ShowObject(*menu));
}

// These kinds are built from one definition, and no extra attributes are shown here. Each clone
// keeps the class and the id 1 but holds its own definition object at a different address.
TEST(LibraryOwnership, EveryKindClonesToItsOwnClass) {
    const CDDDefinition d = Def(1, "x");
    const std::vector<std::shared_ptr<CDDObject>> objects = {
        std::make_shared<CDDObject>(d),       std::make_shared<CDDEditDisplay>(d), std::make_shared<CDDWriteAsOne>(d),
        std::make_shared<CDDArray>(d),        std::make_shared<CDDItemArray>(d),   std::make_shared<CDDConnection>(d),
        std::make_shared<CDDRecord>(d),       std::make_shared<CDDVariableList>(d),
        std::make_shared<CDDResponseCodes>(d), std::make_shared<CDDDomain>(d),     std::make_shared<CDDProgram>(d),
    };
    for (const auto& object : objects) {
        std::unique_ptr<CDDObject> copy(object->Clone());
        EXPECT_EQ(typeid(*copy), typeid(*object));
        EXPECT_EQ(copy->getcDefinition()->getID(), 1);
        EXPECT_NE(copy->getcDefinition(), object->getcDefinition());
    }
}

}  // namespace
