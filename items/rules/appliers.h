// One applier per item kind: it turns an item's row into the library calls
// and host reads of the item's attribute callback.  Each takes the object the
// host passed; an object of another class than the row's kind is handed back
// unchanged.
#pragma once

#include "rows.h"

CDDObject* ApplyVariable(CDDAttributeCalculation& component, int context, CDDObject* object, const VariableRow& row);
CDDObject* ApplyCommand(CDDAttributeCalculation& component, int context, CDDObject* object, const CommandRow& row);
CDDObject* ApplyMenu(CDDAttributeCalculation& component, int context, CDDObject* object, const MenuRow& row);
CDDObject* ApplyMethod(CDDAttributeCalculation& component, int context, CDDObject* object, const MethodRow& row);
CDDObject* ApplyCollection(CDDAttributeCalculation& component, int context, CDDObject* object,
                           const CollectionRow& row);
CDDObject* ApplyRefresh(CDDAttributeCalculation& component, int context, CDDObject* object, const RefreshRow& row);
CDDObject* ApplyUnitRelation(CDDAttributeCalculation& component, int context, CDDObject* object,
                             const UnitRelationRow& row);
CDDObject* ApplyBlock(CDDAttributeCalculation& component, int context, CDDObject* object, const BlockRow& row);

// A validity function: the condition with the request's context, or true.
bool ApplyValidity(CDDAttributeCalculation& component, int context, Condition validity);

// The pieces the appliers share, for hand-written callbacks.
void SetText(void (CDDVariable::*put)(CStrPP), CDDVariable& variable, const char* text);
void ApplyVariableClasses(CDDAttributeCalculation& component, CDDVariable& variable, std::initializer_list<int> classes);
void ApplyHandling(CDDAttributeCalculation& component, RuleContext& rules, CDDVariable& variable,
                   const HandlingRow& handling);
void ApplyType(RuleContext& rules, CDDVariable& variable, const TypeRow& type);
// Adds one enumerator to the type's set, which keeps a copy.
void AddEnumerator(CDDType& type, DDLong value, RowText description, RowText help);
void ApplyUnit(RuleContext& rules, CDDVariable& variable, const UnitRow& unit);
// The list to set, or null where the row leaves it unset.  Like every New/Make
// helper it hands over a new object that the caller adopts at once.
CDDDefinitionList* MakeActionList(RuleContext& rules, const ActionListRow& actions);
// The command's transaction 0 with its data items.
CDDTransactionSet* MakeTransactions(const CDDAttributeCalculation& component, const CommandRow& row);
