// The attribute-calculation object: the device model the host drives.  It
// keeps the host pointer, one attribute callback per item ID and one owned
// definition per item ID, and routes every request by the item ID of the
// object's definition.  Every item's callback, validity function, execute
// wrapper and method body is a member, declared here from the item list and
// defined in the folder of the item's subsystem.
#pragma once

#include <memory>

#include "dd_component.h"

class CDDAttributeCalculation : public IDDAttributeCalculation {
public:
    static constexpr int kTableSize = 1882;  // the highest item ID plus one
    using AttributeCallback = CDDObject* (CDDAttributeCalculation::*)(int context, CDDObject* object);

    CDDAttributeCalculation();
    ~CDDAttributeCalculation() override;
    CDDAttributeCalculation(const CDDAttributeCalculation&) = delete;
    CDDAttributeCalculation& operator=(const CDDAttributeCalculation&) = delete;

    void Init(IDDCalculationHost* host) override;
    bool IsReady() override;
    void Exit() override;
    void CreateObjects() override;
    CDDObject* CalculateArray(int context, CDDObject* object) override;
    CDDObject* CalculateBlock(int context, CDDObject* object) override;
    CDDObject* CalculateCollection(int context, CDDObject* object) override;
    CDDObject* CalculateCommand(int context, CDDObject* object) override;
    CDDObject* CalculateConnection(int context, CDDObject* object) override;
    CDDObject* CalculateDomain(int context, CDDObject* object) override;
    CDDObject* CalculateEditDisplay(int context, CDDObject* object) override;
    CDDObject* CalculateItemArray(int context, CDDObject* object) override;
    CDDObject* CalculateMenu(int context, CDDObject* object) override;
    bool CalculateMenuValidity(int context, CDDObject* object) override;
    CDDObject* CalculateMethod(int context, CDDObject* object) override;
    bool CalculateMethodValidity(int context, CDDObject* object) override;
    int ExecuteMethod(int context, CDDMethod* method, int parameter, bool abortFlag) override;
    CDDObject* CalculateProgram(int context, CDDObject* object) override;
    CDDObject* CalculateRecord(int context, CDDObject* object) override;
    CDDObject* CalculateRefresh(int context, CDDObject* object) override;
    CDDObject* CalculateUnit(int context, CDDObject* object) override;
    CDDObject* CalculateVariable(int context, CDDObject* object) override;
    bool CalculateVariableValidity(int context, CDDObject* object) override;
    CDDObject* CalculateVariableList(int context, CDDObject* object) override;
    CDDObject* CalculateWriteAsOne(int context, CDDObject* object) override;
    CDDObject* CalculateResponseCodes(int context, CDDObject* object) override;

    // What item code reads of the object.
    IDDCalculationHost* Host() const { return m_host; }
    // The definition of an item, null before the catalogue made it or for an
    // ID that names no item.
    CDDDefinition* Definition(DDLong id) const;
    AttributeCallback Callback(DDLong id) const;

    // The shared resets every variable and method callback runs first.
    void ResetVariableClass(CDDVariableClass* classInfo);
    void ResetMethodClass(CDDMethodClass* classInfo);
    void ResetVariableHandling(CDDVariable* variable);

    // Item functions, one set per item of the list.
#define DD_ITEM(id, name, kind) CDDObject* CalcAttributes_##name(int context, CDDObject* object);
#define DD_VARIABLE(id, name, type, mask)                          \
    CDDObject* CalcAttributes_##name(int context, CDDObject* object); \
    bool CalcValidity_##name(int context, CDDObject* object);
#define DD_MENU(id, name)                                          \
    CDDObject* CalcAttributes_##name(int context, CDDObject* object); \
    bool CalcValidity_##name(int context, CDDObject* object);
#define DD_METHOD(id, name)                                                              \
    CDDObject* CalcAttributes_##name(int context, CDDObject* object);                   \
    bool CalcValidity_##name(int context, CDDObject* object);                           \
    int ExecuteMethod_##name(int context, CDDMethod* method, int parameter, bool abortFlag); \
    int MethodBody_##name(int context, CDDMethod* method, int parameter, bool abortFlag, IDDCalculationHost* host);
#include "catalogue/items.def"

    // The catalogue: the list functions walk the item list in ascending ID and
    // call the create function of each item's kind.
    void CreateVariableListItems();
    void CreateBlockItems();
    void CreateConnectionItems();
    void CreateItemArrayItems();
    void CreateArrayItems();
    void CreateRecordItems();
    void CreateVariableItems();
    void CreateCommandItems();
    void CreateMenuItems();
    void CreateMethodItems();
    void CreateCollectionItems();
    void CreateRelationItems();
    void CreateResponseCodesItems();
    void CreateBlock(CStrPP name, DDLong id);
    void CreateVariable(CStrPP name, DDLong id, enumDDVariableType type, int classMask);
    void CreateCommand(CStrPP name, DDLong id);
    void CreateMenu(CStrPP name, DDLong id);
    void CreateMethod(CStrPP name, DDLong id);
    void CreateCollection(CStrPP name, DDLong id);
    void CreateRefresh(CStrPP name, DDLong id);
    void CreateUnit(CStrPP name, DDLong id);
    void RegisterCommandTransactions1();
    void RegisterVariableDefinitionSets();

private:
    void FillCallbackTable();
    CDDObject* Dispatch(int context, CDDObject* object);
    // The route's answer for the object's ID, or `refused` without an ID or a
    // host, or when the route throws.
    template <class Answer, class Route>
    Answer Routed(const CDDObject* object, Answer refused, Route route) noexcept;
    // The item ID of an object's definition; -1 for a null object.
    static DDLong ItemId(const CDDObject* object);
    void ReportInvalidId(const char* text, const CDDObject* object);
    // Keeps the definition under its ID and answers where it lives.
    CDDDefinition* StoreDefinition(CDDDefinition definition);
    void HandOver(CDDObject& object);

    IDDCalculationHost* m_host = nullptr;
    AttributeCallback m_callbacks[kTableSize] = {};
    // One slot per ID, made with the catalogue; an item's slot holds its
    // definition, the others stay empty.
    std::unique_ptr<CDDDefinition[]> m_definitions;
    bool m_catalogueBuilt = false;
};
