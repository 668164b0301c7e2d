// The component loaded, initialised and catalogued against an in-memory host:
// what item tests start from.  Requests go through the exported interface,
// each on a fresh copy of the object the catalogue handed over.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/item_ids.h"
#include "memory_host.h"
#include "support/component.h"

class Device {
public:
    Device() : m_calculation(m_component.NewCalculation()) {
        m_calculation->Init(&m_host);
        m_host.setComponent(m_calculation.get());
        m_calculation->CreateObjects();
        m_host.log().clear();
    }
    ~Device() {
        m_host.setComponent(nullptr);
        m_calculation->Exit();
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    MemoryHost& host() { return m_host; }
    IDDAttributeCalculation& component() { return *m_calculation; }

    // The host's value of a variable for the next requests and method runs.
    void Set(DDLong variable, const CDDCommonVariant& value) { m_host.values().set(variable, value); }
    void Set(DDLong variable, int value) { Set(variable, CDDCommonVariant(value)); }
    void Set(std::string_view variable, const CDDCommonVariant& value) { Set(IdOf(variable), value); }
    void Set(std::string_view variable, int value) { Set(variable, CDDCommonVariant(value)); }
    // What the host holds for a variable (set, or saved by a method); null if nothing.
    const CDDCommonVariant* Stored(std::string_view variable) { return m_host.values().stored(IdOf(variable)); }

    // A fresh copy of the catalogued object with its attributes calculated.
    template <class T>
    std::unique_ptr<T> Calculate(DDLong item, int context = 0) {
        std::unique_ptr<T> object(m_host.objects().cloneAs<T>(item));
        if (!object) return nullptr;
        CDDObject* result = CalculateByKind(context, object.get());
        if (result != object.get()) return nullptr;
        return object;
    }
    std::unique_ptr<CDDVariable> Variable(DDLong item) { return Calculate<CDDVariable>(item); }
    std::unique_ptr<CDDMenu> Menu(DDLong item) { return Calculate<CDDMenu>(item); }
    std::unique_ptr<CDDCommand> Command(DDLong item) { return Calculate<CDDCommand>(item); }
    std::unique_ptr<CDDMethod> Method(DDLong item) { return Calculate<CDDMethod>(item); }

    // The validity of a variable, menu or method.
    bool Valid(DDLong item, int context = 0);
    // Runs a method and answers its result.
    int Execute(DDLong method, bool abortFlag = false, int parameter = 0, int context = 0);

    // What the last requests made of the host, and then a clean log.
    std::vector<std::string> Calls() { return m_host.log().compact(); }
    std::vector<DDLong> Reads() { return m_host.log().variableReads(); }
    void ClearLog() { m_host.log().clear(); }

private:
    CDDObject* CalculateByKind(int context, CDDObject* object);
    DDLong IdOf(std::string_view name) {
        const DDLong id = m_host.objects().idOf(name);
        if (id == 0) throw std::invalid_argument("no item named " + std::string(name));
        return id;
    }

    LoadedComponent m_component;
    MemoryHost m_host;
    std::unique_ptr<IDDAttributeCalculation> m_calculation;
};

inline CDDObject* Device::CalculateByKind(int context, CDDObject* object) {
    switch (object->getcDefinition()->getKind()) {
        case DD_OBJECT_VARIABLE: return m_calculation->CalculateVariable(context, object);
        case DD_OBJECT_COMMAND: return m_calculation->CalculateCommand(context, object);
        case DD_OBJECT_MENU: return m_calculation->CalculateMenu(context, object);
        case DD_OBJECT_METHOD: return m_calculation->CalculateMethod(context, object);
        case DD_OBJECT_COLLECTION: return m_calculation->CalculateCollection(context, object);
        case DD_OBJECT_REFRESH: return m_calculation->CalculateRefresh(context, object);
        case DD_OBJECT_UNIT: return m_calculation->CalculateUnit(context, object);
        case DD_OBJECT_BLOCK: return m_calculation->CalculateBlock(context, object);
        default: return nullptr;
    }
}

inline bool Device::Valid(DDLong item, int context) {
    std::unique_ptr<CDDObject> object(m_host.objects().cloneAs<CDDObject>(item));
    if (!object) return false;
    switch (object->getcDefinition()->getKind()) {
        case DD_OBJECT_VARIABLE: return m_calculation->CalculateVariableValidity(context, object.get());
        case DD_OBJECT_MENU: return m_calculation->CalculateMenuValidity(context, object.get());
        case DD_OBJECT_METHOD: return m_calculation->CalculateMethodValidity(context, object.get());
        default: return false;
    }
}

inline int Device::Execute(DDLong method, bool abortFlag, int parameter, int context) {
    std::unique_ptr<CDDMethod> object(m_host.objects().cloneAs<CDDMethod>(method));
    if (!object) return -99;
    return m_calculation->ExecuteMethod(context, object.get(), parameter, abortFlag);
}

// Texts of an enumeration, value and description, for comparing with tables.
inline std::vector<std::pair<DDLong, std::string>> Enumerators(const CDDVariable& variable) {
    std::vector<std::pair<DDLong, std::string>> entries;
    const CDDEnumeratorSet* set = variable.getTypeInfo()->getEnumeratorSet();
    for (int i = 0; i < set->getCount(); ++i)
        entries.emplace_back(set->getItem(i)->getValue(), set->getItem(i)->getDescription().str());
    return entries;
}

// The item IDs of a menu's entries, in order.
inline std::vector<DDLong> EntryIds(const CDDMenu& menu) {
    std::vector<DDLong> ids;
    const CDDMenuItemList* items = menu.getMenuItems();
    for (int i = 0; items && i < items->getCount(); ++i)
        ids.push_back(items->getItem(i)->getDefinition() ? items->getItem(i)->getDefinition()->getID() : 0);
    return ids;
}
