// The item engine's appliers on rows made for the test: the patterns of the
// description, the host reads they make and what they leave on the object.
#include <gtest/gtest.h>

#include <memory>

#include "items/rules/appliers.h"
#include "items/rules/conditions.h"
#include "items/rules/unit_chain.h"
#include "memory_host.h"
#include "support/commands.h"

namespace {

constexpr UnitEntry kTestUnits[] = {
    {1000, "K", "Kelvin"},
    {1001, "\xB0" "C", "degree Celsius"},
    {1001, "second match", "never chosen"},
};

namespace rows {

// A range with a minimum and no maximum. The unit is looked up by the value of SYSUNITTEMPERATURE
// in kTestUnits, and write handling depends on WriteAccessCondition.
constexpr VariableRow float_with_minimum_only = {
    .label = "Low flow",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .size = 4, .displayFormat = "5.1f", .editFormat = "%G",
             .ranges = {{.min = Double(0.5)}}, .defaultValue = Double(2.5), .initialValue = Double(0.0)},
    .unit = {.rule = UnitChain<id::SYSUNITTEMPERATURE, kTestUnits>},
    .validity = ServiceAccessCondition,
};

// kNoHandlingCall leaves the object's handling as it was. Enumerator 2 appears only under service
// access. The post-read list has omitIfFalse, so a false condition removes the list, while the
// post-edit list stays present but empty.
constexpr VariableRow enumeration_with_conditional_entry = {
    .label = "Choice",
    .help = "",
    .handling = kNoHandlingCall,
    .type = {.code = DD_TYPE_ENUMERATED, .size = 2, .defaultValue = Int(1), .maxEnumIndex = 0,
             .enumerators = {{1, "one"}, {2, "two, at service access", "", ServiceAccessCondition}, {3, "three"}},
             .bitEnumerators = {{0x8000, "bit"}},
             .dedicatedValues = {{Int(7), "seven", "help"}}},
    .unit = {.constant = "m/s"},
    .postEdit = {.present = true, .methods = {id::phys_tag_desc_post_edit}, .onlyIf = WriteAccessCondition},
    .postRead = {.present = true, .methods = {id::post_read_phys_device_id}, .onlyIf = WriteAccessCondition,
                 .omitIfFalse = true},
    .postWrite = {.present = true},
};

constexpr EnumeratorRow kFewChoices[] = {{0, "zero"}, {3, "three"}};
constexpr EnumeratorRow kAllChoices[] = {{0, "zero"}, {1, "one"}, {2, "two"}, {3, "three"}};
constexpr BitEnumeratorRow kSharedBits[] = {{0x01, "shared one"}, {0x02, "shared two"}};

bool GoodTemperatureUnit(RuleContext& rules) {
    return rules.ValueIs(id::SYSUNITTEMPERATURE, 32) || rules.ValueIs(id::SYSUNITTEMPERATURE, 48);
}

// A shared bit table before the variable's own bits, an enumeration chosen
// once, a rule that finishes the type, and the handling settled after the
// type and the action lists.
constexpr VariableRow chosen_enumeration_handled_last = {
    .label = "Chosen",
    .handling = AfterType(WritableIf(WriteAccessCondition)),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 3,
             .chosenEnumerators = {GoodTemperatureUnit, kFewChoices, kAllChoices},
             .sharedBitEnumerators = kSharedBits,
             .bitEnumerators = {{0x80, "own"}},
             .rule = [](RuleContext& rules, CDDVariable& variable) {
                 // The extra read puts SYSUNITDENSITY into the read log between the choice and the
                 // post-edit condition, and the display format it sets is what the test checks as
                 // "rule".
                 rules.Read(id::SYSUNITDENSITY);
                 variable.getTypeInfo()->putDisplayFormat("rule");
             }},
    .postEdit = {.present = true, .methods = {id::meth_abort}, .onlyIf = WriteProtectionOffCondition},
};

// Two entries in one conditional group, then a group of one under another condition.
constexpr VariableRow enumeration_with_conditional_groups = {
    .label = "Groups",
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 5,
             .enumerators = {{1, "one"},
                             {2, "two", "", ServiceAccessCondition},
                             {3, "three", "", ServiceAccessCondition},
                             {4, "four", "", WriteProtectionOffCondition},
                             {5, "five", "", ServiceAccessCondition}}},
};

// The func1 entry names the collection member "OUT", which resolves to func1_AI_out_value and
// carries the collection's label and help.
constexpr MenuRow menu_with_member_entries = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Menu",
    .entries = {{.item = id::phys_tag_desc, .readOnly = true},
                {.item = id::func1, .member = "OUT"},
                {.item = id::phys_write_locking, .onlyIf = WriteProtectionOffCondition}},
    .preEdit = {.present = true, .methods = {id::meth_abort}},
};

// Two groups on one condition, split by an unconditional entry: each group
// decides once, and the `otherwise` entry goes with the first.
constexpr MenuRow menu_with_condition_groups = {
    .entries = {{.item = id::phys_tag_desc, .onlyIf = WriteProtectionOffCondition},
                {.item = id::phys_descriptor, .onlyIf = WriteProtectionOffCondition},
                {.item = id::phys_message, .readOnly = true, .onlyIf = WriteProtectionOffCondition, .otherwise = true},
                {.item = id::phys_st_rev},
                {.item = id::phys_strategy, .onlyIf = WriteProtectionOffCondition},
                {.item = id::func1, .readOnly = true, .member = "OUT"}},
};

// The second member has no label or help, so only the first supplies the description used by
// member entries in menus.
constexpr CollectionRow collection_of_two = {
    .label = "Block",
    .members = {{"OUT", id::func1_AI_out_value, "Out", "Out help"}, {"PV", id::func1_AI_pv_ftime}},
};

constexpr RefreshRow refresh_relation = {.reread = {id::HMISTATELOCKING, id::HMIACCESSCODE}, .changed = {id::HMIACCESSCODE}};
constexpr UnitRelationRow unit_relation = {.unit = id::func1_AI_out_unit, .reread = {id::func1_AI_out_value, id::func1_AI_out_value}};
// A command addressed by slot and index, not by block. The second item carries kQualityMask along
// with its id.
constexpr CommandRow slot_command = {.slot = 1, .index = 77, .operation = kWrite,
                                     .items = {{id::func1_AI_out_value}, {id::DynDummyInt1, kQualityMask}}};

}  // namespace rows

class AppliersTest : public testing::Test {
protected:
    // The log is cleared after setup, so each test sees only the host calls made by the code under
    // test.
    AppliersTest() {
        component.Init(&host);
        component.CreateObjects();
        host.log().clear();
    }
    // Sets both values that WriteAccessCondition consults: the state and the write-locking value.
    void SetAccess(int state, int writeLocking) {
        host.values().set(id::HMISTATELOCKING, CDDCommonVariant(state));
        host.values().set(id::phys_write_locking, CDDCommonVariant(writeLocking));
    }

    MemoryHost host;
    CDDAttributeCalculation component;
    // The default target object for the variable tests; tests that loop reapply rows to this same
    // object, so earlier results can carry over unless overwritten.
    CDDVariable variable{CDDDefinition(id::trans1_low_flow_cutoff_vn, "trans1_low_flow_cutoff_vn", DD_OBJECT_VARIABLE)};
};

// Under state 61956, the state is read twice and locking once before the unit is looked up. A
// single range index 0 has only a minimum, and there is no post-edit list because the row declares
// none.
TEST_F(AppliersTest, FloatTypeWithMinimumOnlyUnitChainAndConditionalWrite) {
    SetAccess(61956, 2457);
    host.values().set(id::SYSUNITTEMPERATURE, CDDCommonVariant(1001));
    ASSERT_EQ(ApplyVariable(component, 5, &variable, rows::float_with_minimum_only), &variable);
    EXPECT_EQ(host.log().variableReads(),
              (std::vector<DDLong>{id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking,
                                   id::SYSUNITTEMPERATURE}));
    EXPECT_TRUE(variable.getHandling(DD_HANDLING_WRITE));
    EXPECT_TRUE(variable.getHandling(DD_HANDLING_READ));
    const CDDType& type = *variable.getTypeInfo();
    EXPECT_EQ(type.getMaxRangeNo(), 0);
    EXPECT_EQ(type.getMinValue(0).getDouble(), 0.5);
    EXPECT_TRUE(type.getMaxValue(0).isEmpty());
    EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant::DOUBLE);
    EXPECT_STREQ(type.getDisplayFormat().ptr(), "5.1f");
    EXPECT_STREQ(variable.getConstantUnit().ptr(), "\xB0" "C");
    EXPECT_TRUE(variable.getClass()->getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_TRUE(variable.getAttributesAvailable());
    EXPECT_EQ(variable.getPostEditActions(), nullptr);
}

// Both an unknown code (4711) and a missing value must overwrite the old "stale" text with an
// empty unit, not leave it in place.
TEST_F(AppliersTest, UnitChainWithoutMatchOrValueLeavesTheEmptyText) {
    for (bool missing : {false, true}) {
        host.values().set(id::SYSUNITTEMPERATURE, CDDCommonVariant(4711));
        host.values().setMissing(id::SYSUNITTEMPERATURE, missing);
        variable.putConstantUnit("stale");
        ApplyVariable(component, 0, &variable, rows::float_with_minimum_only);
        EXPECT_STREQ(variable.getConstantUnit().ptr(), "") << missing;
    }
}

struct AccessCase {
    int state;
    int writeLocking;
    bool writable;
    std::vector<DDLong> reads;
};

// The state is read again for each comparison it takes part in, and locking only after a state
// comparison passes. 61954 gives two state reads and no locking read, 61955 gives one of each, and
// 61956 gives two then one. A locking value of 0 still makes the result false.
TEST_F(AppliersTest, WriteAccessReadsStateAnewPerComparisonAndLockingOnlyWhenNeeded) {
    const AccessCase cases[] = {
        {61954, 2457, false, {1493, 1493}},
        {61955, 2457, true, {1493, 115}},
        {61956, 2457, true, {1493, 1493, 115}},
        {61956, 0, false, {1493, 1493, 115}},
    };
    for (const AccessCase& c : cases) {
        SetAccess(c.state, c.writeLocking);
        host.log().clear();
        CTempObjectChain chain;
        RuleContext rules(component, 0, chain);
        EXPECT_EQ(WriteAccessCondition(rules), c.writable) << c.state;
        EXPECT_EQ(host.log().variableReads(), c.reads) << c.state;
    }
}

// With every value missing, each condition fails, including the negated "not locked" one. A null
// validity condition counts as valid.
TEST_F(AppliersTest, MissingValuesMakeConditionsFail) {
    host.values().setAllMissing(true);
    CTempObjectChain chain;
    RuleContext rules(component, 0, chain);
    EXPECT_FALSE(WriteAccessCondition(rules));
    EXPECT_FALSE(UnlockedAccessCondition(rules));  // "not LOCKED" is false too when nothing is known
    EXPECT_FALSE(LowFlowCutOffAssignedCondition(rules));
    EXPECT_FALSE((FluidNotSelectedCondition<62280, 62281>(rules)));
    EXPECT_FALSE(ApplyValidity(component, 0, ServiceAccessCondition));
    EXPECT_TRUE(ApplyValidity(component, 0, nullptr));
}

// Write handling is set before the loop to show that kNoHandlingCall leaves it alone. The
// post-read list is cleared at the end of each pass, so the service pass cannot see the previous
// pass's list.
TEST_F(AppliersTest, ConditionalEnumeratorsBitEntriesDedicatedValuesAndActionLists) {
    variable.putHandling(DD_HANDLING_WRITE, true);
    for (bool service : {false, true}) {
        SetAccess(service ? 61956 : 61954, 2457);
        ApplyVariable(component, 0, &variable, rows::enumeration_with_conditional_entry);
        std::vector<DDLong> values;
        const CDDEnumeratorSet& enumerators = *variable.getTypeInfo()->getEnumeratorSet();
        for (int i = 0; i < enumerators.getCount(); ++i) values.push_back(enumerators.getItem(i)->getValue());
        EXPECT_EQ(values, (service ? std::vector<DDLong>{1, 2, 3} : std::vector<DDLong>{1, 3}));
        ASSERT_EQ(variable.getTypeInfo()->getBitEnumeratorSet()->getCount(), 1);
        EXPECT_NE(variable.getTypeInfo()->getBitEnumeratorSet()->getItem(0)->getMethod(), nullptr);
        EXPECT_EQ(variable.getTypeInfo()->getDedicatedValues()->getItem(0)->getValue().getInt(), 7);
        EXPECT_STREQ(variable.getConstantUnit().ptr(), "m/s");
        EXPECT_TRUE(variable.getHandling(DD_HANDLING_WRITE)) << "no handling call keeps what the object had";
        ASSERT_NE(variable.getPostEditActions(), nullptr);
        EXPECT_EQ(variable.getPostEditActions()->getCount(), service ? 1 : 0);
        EXPECT_EQ(variable.getPostReadActions() != nullptr, service);
        ASSERT_NE(variable.getPostWriteActions(), nullptr);
        EXPECT_EQ(variable.getPostWriteActions()->getCount(), 0);
        variable.setPostReadActions(nullptr);
    }
}

// State 61955 needs only one state read before locking. Shared bits come before the variable's own
// bits, so the expected order is 0x01, 0x02, then 0x80.
TEST_F(AppliersTest, ChosenEnumerationSharedBitsTypeRuleAndHandlingAfterType) {
    struct ChoiceCase {
        int unitCode;
        std::vector<DDLong> values;
        std::vector<DDLong> choiceReads;
    };
    const ChoiceCase cases[] = {
        {32, {0, 3}, {id::SYSUNITTEMPERATURE}},
        {48, {0, 3}, {id::SYSUNITTEMPERATURE, id::SYSUNITTEMPERATURE}},
        {33, {0, 1, 2, 3}, {id::SYSUNITTEMPERATURE, id::SYSUNITTEMPERATURE}},
    };
    SetAccess(61955, 2457);
    host.values().set(id::phys_hw_write_protection, CDDCommonVariant(0));
    for (const ChoiceCase& c : cases) {
        host.values().set(id::SYSUNITTEMPERATURE, CDDCommonVariant(c.unitCode));
        host.log().clear();
        ApplyVariable(component, 0, &variable, rows::chosen_enumeration_handled_last);
        std::vector<DDLong> values;
        const CDDEnumeratorSet& enumerators = *variable.getTypeInfo()->getEnumeratorSet();
        for (int i = 0; i < enumerators.getCount(); ++i) values.push_back(enumerators.getItem(i)->getValue());
        EXPECT_EQ(values, c.values) << c.unitCode;
        // The choice, the type's rule, the post-edit condition, then the handling.
        std::vector<DDLong> reads = c.choiceReads;
        for (DDLong read : {id::SYSUNITDENSITY, id::phys_hw_write_protection, id::HMISTATELOCKING,
                            id::phys_write_locking})
            reads.push_back(read);
        EXPECT_EQ(host.log().variableReads(), reads) << c.unitCode;
        EXPECT_TRUE(variable.getHandling(DD_HANDLING_WRITE));
        EXPECT_STREQ(variable.getTypeInfo()->getDisplayFormat().ptr(), "rule");
    }
    const CDDBitEnumeratorSet& bits = *variable.getTypeInfo()->getBitEnumeratorSet();
    ASSERT_EQ(bits.getCount(), 3);
    EXPECT_EQ(bits.getItem(0)->getBit(), 0x01);
    EXPECT_EQ(bits.getItem(1)->getBit(), 0x02);
    EXPECT_EQ(bits.getItem(2)->getBit(), 0x80);
    EXPECT_NE(bits.getItem(1)->getMethod(), nullptr) << "shared bits name their empty method too";
}

// With 61956, entries 2 and 3 share one decision, 4 has its own, and 5 starts a new group because
// 4 breaks the run. That gives three decisions where four conditional entries would give four.
// With 61955 the service checks fail after a single state read each.
TEST_F(AppliersTest, ConsecutiveEntriesUnderOneConditionAreDecidedOnce) {
    struct Case {
        int state;
        std::vector<DDLong> values;
        std::vector<DDLong> reads;
    };
    const Case cases[] = {
        {61956, {1, 2, 3, 4, 5}, {1493, 115, 116, 1493, 115}},
        {61955, {1, 4}, {1493, 116, 1493}},
    };
    for (const Case& c : cases) {
        SetAccess(c.state, 2457);
        host.values().set(id::phys_hw_write_protection, CDDCommonVariant(0));
        host.log().clear();
        ApplyVariable(component, 0, &variable, rows::enumeration_with_conditional_groups);
        std::vector<DDLong> values;
        const CDDEnumeratorSet& enumerators = *variable.getTypeInfo()->getEnumeratorSet();
        for (int i = 0; i < enumerators.getCount(); ++i) values.push_back(enumerators.getItem(i)->getValue());
        EXPECT_EQ(values, c.values) << c.state;
        EXPECT_EQ(host.log().variableReads(), c.reads) << c.state;
    }
}

// Each host lookup is preceded by getObjectService. The collection is fetched twice around the
// member lookup. The conditional entry's value read comes last, and protection 0 lets that entry
// in, giving three items.
TEST_F(AppliersTest, MenuWithReadOnlyConditionalAndMemberEntries) {
    CDDMenu menu(CDDDefinition(id::Page_reset, "Page_reset", DD_OBJECT_MENU));
    // The collection the member entry names, as the host keeps it.
    CDDCollection collection(*component.Definition(id::func1));
    ApplyCollection(component, 0, &collection, rows::collection_of_two);
    host.objects().add(collection);
    host.values().set(id::phys_hw_write_protection, CDDCommonVariant(0));
    ApplyMenu(component, 3, &menu, rows::menu_with_member_entries);
    const CDDMenuItemList& items = *menu.getMenuItems();
    ASSERT_EQ(items.getCount(), 3);
    EXPECT_TRUE(items.getItem(0)->isReadOnly());
    EXPECT_EQ(items.getItem(1)->getDefinition()->getID(), id::func1_AI_out_value);
    EXPECT_STREQ(items.getItem(1)->getDescription().ptr(), "Out");
    EXPECT_STREQ(items.getItem(1)->getHelp().ptr(), "Out help");
    EXPECT_FALSE(items.getItem(1)->isReadOnly());
    EXPECT_EQ(items.getItem(2)->getDefinition()->getID(), id::phys_write_locking);
    EXPECT_EQ(menu.getAccess(), DD_ACCESS_OFFLINE);
    EXPECT_EQ(menu.getPreEditActions()->getCount(), 1);
    EXPECT_EQ(host.log().compactOf({"getObjectService", "getCollection", "getCollectionMember", "getVariableValue"}),
              (std::vector<std::string>{"getObjectService", "getCollection(394)", "getObjectService",
                                        "getCollectionMember(394, OUT)", "getObjectService", "getCollection(394)",
                                        "getObjectService", "getVariableValue(116)"}));
}

// Protection 0 admits the first group and drops its `otherwise` entry. Protection 1 does the
// reverse. The member entry takes its read-only flag from its own qualifier. One read per group
// makes two reads per pass.
TEST_F(AppliersTest, ConditionGroupsDecideOnceAndMemberEntriesTakeTheReadOnlyQualifier) {
    CDDCollection collection(*component.Definition(id::func1));
    ApplyCollection(component, 0, &collection, rows::collection_of_two);
    host.objects().add(collection);
    struct Case {
        int protection;
        std::vector<std::pair<DDLong, bool>> entries;
    };
    const Case cases[] = {
        {0, {{id::phys_tag_desc, false}, {id::phys_descriptor, false}, {id::phys_st_rev, false},
             {id::phys_strategy, false}, {id::func1_AI_out_value, true}}},
        {1, {{id::phys_message, true}, {id::phys_st_rev, false}, {id::func1_AI_out_value, true}}},
    };
    for (const Case& c : cases) {
        host.values().set(id::phys_hw_write_protection, CDDCommonVariant(c.protection));
        host.log().clear();
        CDDMenu menu(CDDDefinition(id::Page_reset, "Page_reset", DD_OBJECT_MENU));
        ApplyMenu(component, 0, &menu, rows::menu_with_condition_groups);
        std::vector<std::pair<DDLong, bool>> entries;
        for (int i = 0; i < menu.getMenuItems()->getCount(); ++i)
            entries.emplace_back(menu.getMenuItems()->getItem(i)->getDefinition()->getID(),
                                 menu.getMenuItems()->getItem(i)->isReadOnly());
        EXPECT_EQ(entries, c.entries) << c.protection;
        EXPECT_EQ(host.log().variableReads(),
                  (std::vector<DDLong>{id::phys_hw_write_protection, id::phys_hw_write_protection}));
    }
}

// With the collection lookups failing, the member entry is dropped, and protection 1 also drops
// the conditional entry, leaving only the read-only first entry.
TEST_F(AppliersTest, AMemberEntryWhoseCollectionIsMissingIsLeftOut) {
    CDDMenu menu(CDDDefinition(id::Page_reset, "Page_reset", DD_OBJECT_MENU));
    host.objects().setLookupsMissing(true);
    host.values().set(id::phys_hw_write_protection, CDDCommonVariant(1));
    ApplyMenu(component, 0, &menu, rows::menu_with_member_entries);
    EXPECT_EQ(menu.getMenuItems()->getCount(), 1);
}

// The refresh keeps the order of its reread list, so the second item is HMIACCESSCODE. The unit
// relation keeps its duplicate reread.
TEST_F(AppliersTest, RelationsAndSlotCommands) {
    CDDRefresh refresh(*component.Definition(id::HMIACCESSCODE_to_HMISTATELOCKING));
    ApplyRefresh(component, 0, &refresh, rows::refresh_relation);
    ASSERT_EQ(refresh.getReread()->getCount(), 2);
    EXPECT_EQ(refresh.getReread()->getItem(1)->getID(), id::HMIACCESSCODE);
    EXPECT_EQ(refresh.getChanged()->getCount(), 1);

    CDDUnit unit(*component.Definition(id::AI_1_OUT_SCALE_UNIT));
    ApplyUnitRelation(component, 0, &unit, rows::unit_relation);
    EXPECT_EQ(unit.getUnit()->getID(), id::func1_AI_out_unit);
    EXPECT_EQ(unit.getReread()->getCount(), 2) << "duplicates are kept";

    CDDCommand command(*component.Definition(id::write_phys_tag_desc));
    ApplyCommand(component, 0, &command, rows::slot_command);
    EXPECT_EQ(command.getBlock(), nullptr);
    EXPECT_EQ(command.getSlot()->getNumber(), 1);
    EXPECT_EQ(command.getOperation(), DD_OPERATION_WRITE);
    EXPECT_EQ(TransferredItems(command),
              (std::vector<DataItemView>{{id::func1_AI_out_value}, {id::DynDummyInt1, kQualityMask}}));
    EXPECT_TRUE(UntransferredListEmpty(command));
    EXPECT_TRUE(host.log().empty()) << "slot addressing asks the host for nothing";
}

// Applying a variable row to a menu returns the menu itself, without marking attributes available
// and without any host call.
TEST_F(AppliersTest, AnObjectOfAnotherKindIsHandedBackUntouched) {
    CDDMenu menu(CDDDefinition(id::Page_reset, "Page_reset", DD_OBJECT_MENU));
    EXPECT_EQ(ApplyVariable(component, 0, &menu, rows::float_with_minimum_only), &menu);
    EXPECT_FALSE(menu.getAttributesAvailable());
    EXPECT_TRUE(host.log().empty());
}

}  // namespace
