/*
 * Turns the constant rows that describe items into library objects for the host's attribute
 * callbacks. Each public Apply function goes through WithObject, which casts the host's object to
 * the row's class. On a match it opens a temporary object chain and a RuleContext for that one
 * call, runs the filler for that kind of item, and marks the object's attributes available. The
 * fillers share helpers that build types, enumerators, handling, action lists, transactions and
 * menu entries, and they evaluate row conditions through the RuleContext as they go. Objects
 * fetched from the host during a call are pushed onto that call's chain, a local that is destroyed
 * when the Apply function returns.
 */
#include "appliers.h"

// Builds the library variant by the literal's kind. INT and FLOAT narrow the stored number with a
// cast. LONG goes through FromLong as a DDLong, DOUBLE passes the number as it is, and TEXT wraps
// the text. NONE falls through to a default-constructed variant.
CDDCommonVariant Literal::ToVariant() const {
    switch (kind) {
        case INT: return CDDCommonVariant(int(number));
        case LONG: return CDDCommonVariant::FromLong(DDLong(number));
        case FLOAT: return CDDCommonVariant(float(number));
        case DOUBLE: return CDDCommonVariant(number);
        case TEXT: return CDDCommonVariant(text);
        case NONE: break;
    }
    return CDDCommonVariant();
}

namespace {

// Common frame of every Apply function. On a class match it builds a fresh chain and RuleContext
// for this call only, runs the filler, and only then marks the object's attributes as available.
// The chain is declared before the context, so the context is destroyed first.
template <class Object, class Row, class Apply>
CDDObject* WithObject(CDDAttributeCalculation& component, int context, CDDObject* object, const Row& row,
                      Apply apply) {
    auto* typed = dynamic_cast<Object*>(object);
    if (!typed) return object;
    CTempObjectChain chain;
    RuleContext rules(component, context, chain);
    apply(rules, *typed, row);
    typed->putAttributesAvailable(true);
    return object;
}

// Labels and help texts are cleared first, then set.
template <class Object>
void SetLabelAndHelp(Object& object, RowText label, RowText help) {
    // An empty RowText leaves the object's current text untouched; only a text that is set gets
    // cleared and replaced.
    if (label) {
        object.putLabel("");
        object.putLabel(label.ToText());
    }
    if (help) {
        object.putHelp("");
        object.putHelp(help.ToText());
    }
}

// Consecutive entries under the same condition are one conditional group:
// the condition is evaluated once, where the group begins.
template <class Entries>
void AddConditionalEnumerators(RuleContext& rules, CDDType& type, const Entries& entries) {
    // Starting from a null group that counts as present lets leading entries without a condition
    // through without evaluating anything.
    Condition group = nullptr;
    bool groupPresent = true;
    for (const EnumeratorRow& entry : entries) {
        // Example: entries under c1, c1, none, c1. c1 is evaluated at the first entry and reused
        // for the second. The third is taken unconditionally. c1 is evaluated again at the fourth,
        // because the group changed in between.
        if (entry.presentIf != group) {
            group = entry.presentIf;
            groupPresent = !group || group(rules);
        }
        if (groupPresent) AddEnumerator(type, entry.value, entry.description, entry.help);
    }
}

// The most enumerators a row can offer, whatever its conditions decide.
std::size_t MostEnumerators(const TypeRow& row) {
    const EnumerationChoice& choice = row.chosenEnumerators;
    // Only one branch of the choice is ever added, so the larger branch bounds it. Example: 2
    // unit, 3 shared, branches of 4 and 1, and 0 own entries give 2 + 3 + 4 + 0 = 9.
    return row.unitEnumerators.size() + row.sharedEnumerators.size() +
           std::max(choice.whenTrue.size(), choice.whenFalse.size()) + row.enumerators.size();
}

// Fills the enumerator set in a fixed order: unit entries without conditions, then shared entries,
// then one branch of the choice, then the row's own entries. Reserving the upper bound first can
// leave spare capacity when conditions drop entries.
void AddEnumerators(RuleContext& rules, CDDType& type, const TypeRow& row) {
    type.getEnumeratorSet()->Reserve(int(MostEnumerators(row)));
    for (const UnitEntry& entry : row.unitEnumerators) AddEnumerator(type, entry.code, entry.description, entry.help);
    AddConditionalEnumerators(rules, type, row.sharedEnumerators);
    // Without a choice condition neither branch is added. With one, the condition is evaluated
    // once and picks whenTrue or whenFalse as a whole.
    if (const EnumerationChoice& choice = row.chosenEnumerators; choice.condition)
        AddConditionalEnumerators(rules, type, choice.condition(rules) ? choice.whenTrue : choice.whenFalse);
    AddConditionalEnumerators(rules, type, row.enumerators);
}

// Every bit entry names its method by an empty definition.
void AddBitEnumerator(CDDType& type, const BitEnumeratorRow& entry) {
    // A function-local static, so every bit enumerator points at the same definition object, which
    // lives for the rest of the program.
    static const CDDDefinition kNoMethod;
    CDDBitEnumerator bit(entry.bit);
    bit.putDescription(entry.description.ToText());
    bit.putHelp(entry.help.ToText());
    bit.putMethod(&kNoMethod);
    type.getBitEnumeratorSet()->Add(std::move(bit));
}

void AddBitEnumerators(CDDType& type, const TypeRow& row) {
    // Shared bits come before the row's own. The reservation is the exact total, because bit
    // entries carry no conditions.
    type.getBitEnumeratorSet()->Reserve(int(row.sharedBitEnumerators.size() + row.bitEnumerators.size()));
    for (const BitEnumeratorRow& entry : row.sharedBitEnumerators) AddBitEnumerator(type, entry);
    for (const BitEnumeratorRow& entry : row.bitEnumerators) AddBitEnumerator(type, entry);
}

void AddDedicatedValues(CDDType& type, const TypeRow& row) {
    // Dedicated values keep row order, and their count is reserved exactly.
    type.getDedicatedValues()->Reserve(int(row.dedicatedValues.size()));
    for (const DedicatedValueRow& entry : row.dedicatedValues) {
        CDDDedicatedValue value(entry.value.ToVariant());
        value.putDescription(entry.description.ToText());
        value.putHelp(entry.help.ToText());
        type.getDedicatedValues()->Add(std::move(value));
    }
}

// Order of steps: classes, then handling unless it is marked afterType, then type and unit, then
// the three action lists. When afterType is set, handling runs last, on a variable whose type and
// lists are already in place.
void ApplyVariableRow(RuleContext& rules, CDDVariable& variable, const VariableRow& row) {
    CDDAttributeCalculation& component = rules.Component();
    SetLabelAndHelp(variable, row.label, row.help);
    ApplyVariableClasses(component, variable, row.classes);
    if (!row.handling.afterType) ApplyHandling(component, rules, variable, row.handling);
    ApplyType(rules, variable, row.type);
    ApplyUnit(rules, variable, row.unit);
    // Each list is set only when MakeActionList returns one, so a row without that list leaves the
    // variable's existing list alone.
    if (CDDDefinitionList* list = MakeActionList(rules, row.postEdit)) variable.setPostEditActions(list);
    if (CDDDefinitionList* list = MakeActionList(rules, row.postRead)) variable.setPostReadActions(list);
    if (CDDDefinitionList* list = MakeActionList(rules, row.postWrite)) variable.setPostWriteActions(list);
    if (row.handling.afterType) ApplyHandling(component, rules, variable, row.handling);
}

// A data item that refers to the row's variable by its definition and carries the row's mask.
CDDDataItem Reference(const CDDAttributeCalculation& component, const CommandDataItemRow& item) {
    CDDDataItem dataItem;
    dataItem.putKind(DD_DATA_ITEM_REFERENCE);
    dataItem.getReference()->putDefinition(component.Definition(item.variable));
    dataItem.putMask(item.mask);
    return dataItem;
}

void ApplyCommandRow(RuleContext& rules, CDDCommand& command, const CommandRow& row) {
    // A nonzero block takes precedence; the slot is used only when the row names no block. The
    // slot and index objects are allocated here and adopted by their setters.
    if (row.block) {
        command.putBlock(rules.Block(row.block));
    } else {
        command.setSlot(new CDDSlot(row.slot));
    }
    command.setIndex(new CDDIndex(row.index));
    command.putOperation(row.operation);
    command.setTransactionSet(MakeTransactions(rules.Component(), row));
}

// A member entry: the member object's definition, and the member's
// description and help from a second look at the collection, which goes at
// once.  A collection or member the host does not have leaves the entry out.
std::optional<CDDMenuItem> MemberEntry(RuleContext& rules, const MenuEntryRow& entry) {
    IDDCalculationHost* host = rules.Component().Host();
    CDDDefinition* collectionDefinition = rules.Definition(entry.item);
    if (!host || !collectionDefinition) return std::nullopt;
    IDDObjectService* service = host->getObjectService();
    // The collection fetched here is pushed onto the call's chain, so it lasts until WithObject
    // returns.
    CDDCollection* collection = service ? rules.Chain().Push(service->getCollection(rules.Context(), collectionDefinition)) : nullptr;
    if (!collection) return std::nullopt;
    // The object service is fetched from the host again before each call. A null service at this
    // point drops the entry; at the third fetch it only skips the description and help.
    service = host->getObjectService();
    CDDObject* member =
        service ? rules.Chain().Push(service->getCollectionMember(rules.Context(), collection, CStrPP(entry.member)))
                : nullptr;
    if (!member) return std::nullopt;
    std::optional<CDDMenuItem> item(std::in_place, member->getDefinition());
    service = host->getObjectService();
    // This second copy of the collection is owned locally and freed on return. If it, its member
    // set or the member is missing, the item keeps only its definition.
    std::unique_ptr<CDDCollection> again(service ? service->getCollection(rules.Context(), collectionDefinition)
                                                 : nullptr);
    if (CDDMemberSet* members = again ? again->getMemberSet() : nullptr) {
        if (CDDMember* found = members->getItem(CStrPP(entry.member))) {
            item->putDescription(found->getDescription());
            item->putHelp(found->getHelp());
        }
    }
    return item;
}

std::optional<CDDMenuItem> Entry(RuleContext& rules, const MenuEntryRow& entry) {
    // Plain entries always yield an item from the row's definition; only member entries can come
    // back empty.
    std::optional<CDDMenuItem> item =
        entry.member ? MemberEntry(rules, entry) : std::optional<CDDMenuItem>(std::in_place, rules.Definition(entry.item));
    if (item && entry.readOnly) item->putQualification(DD_QUALIFIER_READ_ONLY, true);
    return item;
}

// Whether a menu entry is listed: a condition is evaluated once per group of
// consecutive entries that name it (see MenuEntryRow).
class EntryGroups {
public:
    // An entry without a condition clears the remembered condition. The next conditional entry is
    // then evaluated again, even if it names the same condition as before the gap.
    bool Listed(RuleContext& rules, const MenuEntryRow& entry) {
        if (!entry.onlyIf) {
            m_condition = nullptr;
            return true;
        }
        if (entry.onlyIf != m_condition) {
            m_condition = entry.onlyIf;
            m_holds = m_condition(rules);
        }
        // otherwise inverts the outcome. Example: the condition holds and otherwise is true, so
        // true != true is false and the entry is not listed. With the condition false, the same
        // entry is listed.
        return m_holds != entry.otherwise;
    }

private:
    Condition m_condition = nullptr;
    bool m_holds = false;
};

void ApplyMenuRow(RuleContext& rules, CDDMenu& menu, const MenuRow& row) {
    menu.putAccess(row.access);
    SetLabelAndHelp(menu, row.label, row.help);
    menu.setMenuItems(new CDDMenuItemList);
    // Reserves room for every entry, though skipped or empty entries add fewer items.
    menu.getMenuItems()->Reserve(int(row.entries.size()));
    // A new EntryGroups for each menu, so grouping never carries over from another menu.
    EntryGroups groups;
    for (const MenuEntryRow& entry : row.entries) {
        if (!groups.Listed(rules, entry)) continue;
        if (std::optional<CDDMenuItem> item = Entry(rules, entry)) menu.getMenuItems()->Add(std::move(*item));
    }
    if (CDDDefinitionList* list = MakeActionList(rules, row.preEdit)) menu.setPreEditActions(list);
    if (CDDDefinitionList* list = MakeActionList(rules, row.preWrite)) menu.setPreWriteActions(list);
    if (CDDDefinitionList* list = MakeActionList(rules, row.postWrite)) menu.setPostWriteActions(list);
}

// Adopted by the caller's setter at once.
CDDVariableDefinitionSet* NewDefinitionSet(const RuleContext& rules, std::initializer_list<DDLong> variables) {
    // Held in a unique_ptr while it is filled and released only on return, so nothing leaks before
    // the caller's setter adopts it.
    auto set = std::make_unique<CDDVariableDefinitionSet>();
    set->Reserve(int(variables.size()));
    for (DDLong variable : variables) set->Insert(rules.Definition(variable));
    return set.release();
}

}  // namespace

void AddEnumerator(CDDType& type, DDLong value, RowText description, RowText help) {
    type.getEnumeratorSet()->Emplace(value, description.View(), help.View());
}

// Clears the text through the given setter before writing the new one, the same clear-then-set
// order used for labels.
void SetText(void (CDDVariable::*put)(CStrPP), CDDVariable& variable, const char* text) {
    (variable.*put)("");
    (variable.*put)(text);
}

void ApplyVariableClasses(CDDAttributeCalculation& component, CDDVariable& variable,
                          std::initializer_list<int> classes) {
    // The class is reset before any code is set, so only the row's class codes end up set.
    component.ResetVariableClass(variable.getClass());
    for (int code : classes) variable.getClass()->putClassInfo(code, true);
}

void ApplyHandling(CDDAttributeCalculation& component, RuleContext& rules, CDDVariable& variable,
                   const HandlingRow& handling) {
    // NO_CALL returns before any reset, leaving the variable's handling exactly as it was.
    if (handling.kind == HandlingRow::NO_CALL) return;
    if (handling.reset) component.ResetVariableHandling(&variable);
    switch (handling.kind) {
        case HandlingRow::READ_ONLY: variable.putHandling(DD_HANDLING_READ, true); break;
        case HandlingRow::READ_WRITE:
            variable.putHandling(DD_HANDLING_READ, true);
            variable.putHandling(DD_HANDLING_WRITE, true);
            break;
        case HandlingRow::WRITABLE_IF:
            // Read is always granted; write is granted only when the condition holds at this call.
            if (handling.writableIf(rules)) variable.putHandling(DD_HANDLING_WRITE, true);
            variable.putHandling(DD_HANDLING_READ, true);
            break;
        case HandlingRow::RULE: handling.rule(rules, variable); break;
        case HandlingRow::NO_CALL: break;
    }
}

void ApplyType(RuleContext& rules, CDDVariable& variable, const TypeRow& row) {
    // A new CDDType replaces the variable's type info and is adopted by it; every step below fills
    // that object.
    variable.setTypeInfo(new CDDType(row.code));
    CDDType& type = *variable.getTypeInfo();
    type.putSize(row.size);
    type.putScalingFactor(row.scalingFactor);
    if (row.displayFormat) type.putDisplayFormat(row.displayFormat);
    if (row.editFormat) type.putEditFormat(row.editFormat);
    // The library takes the highest range number, not the count: two ranges give 1, and no ranges
    // give -1.
    type.putMaxRangeNo(int(row.ranges.size()) - 1);
    int rangeNo = 0;
    for (const RangeRow& range : row.ranges) {
        // Bounds that are not set are skipped, so a range can have only a minimum or only a
        // maximum.
        if (range.min.IsSet()) type.putMinValues(rangeNo, range.min.ToVariant());
        if (range.max.IsSet()) type.putMaxValues(rangeNo, range.max.ToVariant());
        ++rangeNo;
    }
    if (row.defaultValue.IsSet()) type.putDefaultValue(row.defaultValue.ToVariant());
    if (row.initialValue.IsSet()) type.putInitialValue(row.initialValue.ToVariant());
    if (row.maxEnumIndex) type.putMaxEnumIndex(*row.maxEnumIndex);
    if (row.maxBitEnumIndex) type.putMaxBitEnumIndex(*row.maxBitEnumIndex);
    AddEnumerators(rules, type, row);
    AddBitEnumerators(type, row);
    AddDedicatedValues(type, row);
    // The row's rule runs last, after every table-driven attribute, so it can adjust any of them.
    if (row.rule) row.rule(rules, variable);
}

void ApplyUnit(RuleContext& rules, CDDVariable& variable, const UnitRow& unit) {
    if (unit.constant) SetText(&CDDVariable::putConstantUnit, variable, unit.constant);
    if (unit.rule) unit.rule(rules, variable);
}

// Three outcomes. There is no list when the row has none, or when its condition fails and
// omitIfFalse is set. There is an empty list when the condition fails otherwise. Otherwise the
// list holds every method in row order. A null condition counts as true.
CDDDefinitionList* MakeActionList(RuleContext& rules, const ActionListRow& actions) {
    if (!actions.present) return nullptr;
    const bool listed = !actions.onlyIf || actions.onlyIf(rules);
    if (!listed && actions.omitIfFalse) return nullptr;
    auto list = std::make_unique<CDDDefinitionList>();
    if (listed) {
        list->Reserve(int(actions.methods.size()));
        for (DDLong method : actions.methods) list->Add(rules.Definition(method), -1, -1);
    }
    return list.release();
}

CDDTransactionSet* MakeTransactions(const CDDAttributeCalculation& component, const CommandRow& row) {
    auto transactions = std::make_unique<CDDTransactionSet>();
    // One transaction, numbered 0, with both lists created. The references go into the request for
    // write commands and into the reply for every other operation, so the other list stays empty.
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    transaction.setReply(new CDDDataItemList);
    CDDDataItemList* list = row.operation == DD_OPERATION_WRITE ? transaction.getRequest() : transaction.getReply();
    list->Reserve(int(row.items.size()));
    for (const CommandDataItemRow& item : row.items) list->Add(Reference(component, item));
    transactions->Insert(std::move(transaction));
    return transactions.release();
}

CDDObject* ApplyVariable(CDDAttributeCalculation& component, int context, CDDObject* object, const VariableRow& row) {
    return WithObject<CDDVariable>(component, context, object, row, ApplyVariableRow);
}

CDDObject* ApplyCommand(CDDAttributeCalculation& component, int context, CDDObject* object, const CommandRow& row) {
    return WithObject<CDDCommand>(component, context, object, row, ApplyCommandRow);
}

CDDObject* ApplyMenu(CDDAttributeCalculation& component, int context, CDDObject* object, const MenuRow& row) {
    return WithObject<CDDMenu>(component, context, object, row, ApplyMenuRow);
}

CDDObject* ApplyMethod(CDDAttributeCalculation& component, int context, CDDObject* object, const MethodRow& row) {
    return WithObject<CDDMethod>(component, context, object, row,
                                 [](RuleContext& rules, CDDMethod& method, const MethodRow& methodRow) {
                                     method.putAccess(methodRow.access);
                                     rules.Component().ResetMethodClass(method.getClass());
                                     for (int code : methodRow.classes) method.getClass()->putClassInfo(code, true);
                                     if (methodRow.label) method.putLabel(methodRow.label.ToText());
                                     if (methodRow.help) method.putHelp(methodRow.help.ToText());
                                     IDDAttributeCalculation& self = rules.Component();
                                     // Validity is computed last, through the component's
                                     // interface, after access, classes, label and help are
                                     // already set on the method.
                                     method.putValidity(self.CalculateMethodValidity(rules.Context(), &method));
                                 });
}

CDDObject* ApplyCollection(CDDAttributeCalculation& component, int context, CDDObject* object,
                           const CollectionRow& row) {
    return WithObject<CDDCollection>(
        component, context, object, row, [](RuleContext& rules, CDDCollection& collection, const CollectionRow& r) {
            SetLabelAndHelp(collection, r.label, r.help);
            collection.setMemberSet(new CDDMemberSet);
            collection.getMemberSet()->Reserve(int(r.members.size()));
            // Members keep row order, each with its name, target definition, description and help.
            for (const MemberRow& memberRow : r.members) {
                CDDMember member(memberRow.name.ToText());
                member.putDefinition(rules.Definition(memberRow.item));
                member.putDescription(memberRow.description.ToText());
                member.putHelp(memberRow.help.ToText());
                collection.getMemberSet()->Add(std::move(member));
            }
        });
}

CDDObject* ApplyRefresh(CDDAttributeCalculation& component, int context, CDDObject* object, const RefreshRow& row) {
    return WithObject<CDDRefresh>(component, context, object, row,
                                  [](RuleContext& rules, CDDRefresh& refresh, const RefreshRow& r) {
                                      // Reread and changed each get a new set built from the row's
                                      // variable list.
                                      refresh.setReread(NewDefinitionSet(rules, r.reread));
                                      refresh.setChanged(NewDefinitionSet(rules, r.changed));
                                  });
}

CDDObject* ApplyUnitRelation(CDDAttributeCalculation& component, int context, CDDObject* object,
                             const UnitRelationRow& row) {
    return WithObject<CDDUnit>(component, context, object, row,
                               [](RuleContext& rules, CDDUnit& unit, const UnitRelationRow& r) {
                                   unit.putUnit(rules.Definition(r.unit));
                                   unit.setReread(NewDefinitionSet(rules, r.reread));
                               });
}

CDDObject* ApplyBlock(CDDAttributeCalculation& component, int context, CDDObject* object, const BlockRow& row) {
    return WithObject<CDDBlock>(component, context, object, row,
                                [](RuleContext&, CDDBlock& block, const BlockRow& r) {
                                    block.putType(r.type);
                                    block.putNumber(r.number);
                                    block.putBlockKind(r.kind);
                                });
}

// Uses its own chain and context rather than WithObject's. It returns true without evaluating
// anything when validity is null.
bool ApplyValidity(CDDAttributeCalculation& component, int context, Condition validity) {
    CTempObjectChain chain;
    RuleContext rules(component, context, chain);
    return !validity || validity(rules);
}
