/*
 * Answers the component's host calls from two tables of its own. Values set by ID are read back as
 * new copies. When keeping is on, handed-over objects are cloned into a map by ID, and look-ups
 * hand out fresh clones of the requested type.
 */
#include "lean_host.h"

void LeanHost::SetValue(DDLong id, const CDDCommonVariant& value) {
    if (id < 0) return;
    // The table grows to cover the ID. E.g. SetValue(5) on an empty table makes six slots, and IDs
    // 0-4 stay empty and read as null.
    if (static_cast<std::size_t>(id) >= m_values.size()) m_values.resize(static_cast<std::size_t>(id) + 1);
    m_values[static_cast<std::size_t>(id)] = value;
}

int LeanHost::AddObject(CDDObject* object) {
    // Counted before any check, so null objects and objects that are not kept are counted too.
    ++m_objectsHandedOver;
    if (!m_keepObjects || !object) return 0;
    try {
        // A later object with the same definition ID replaces the copy kept earlier; a clone that
        // throws answers 1.
        m_objects[object->getcDefinition()->getID()].reset(object->Clone());
        return 0;
    } catch (...) {
        return 1;
    }
}

const CDDObject* LeanHost::Kept(DDLong id) const {
    auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : found->second.get();
}

template <class T>
T* LeanHost::CopyOfKept(DDLong id) const noexcept {
    auto found = m_objects.find(id);
    // The type check comes before cloning, so getBlock on a collection's ID answers null. The
    // static_cast relies on the clone having the kept object's type.
    if (found == m_objects.end() || !dynamic_cast<const T*>(found->second.get())) return nullptr;
    try {
        return static_cast<T*>(found->second->Clone());
    } catch (...) {
        return nullptr;
    }
}

CDDBlock* LeanHost::getBlock(int, CDDDefinition* block) {
    return block ? CopyOfKept<CDDBlock>(block->getID()) : nullptr;
}

CDDCollection* LeanHost::getCollection(int, CDDDefinition* collection) {
    return collection ? CopyOfKept<CDDCollection>(collection->getID()) : nullptr;
}

// The context is ignored. The member name is resolved through the collection's member set to a
// definition, and any null step answers null.
CDDObject* LeanHost::getCollectionMember(int, CDDCollection* collection, CStrPP memberName) {
    const CDDMemberSet* members = collection ? collection->getMemberSet() : nullptr;
    const CDDMember* member = members ? members->getItem(memberName) : nullptr;
    const CDDDefinition* definition = member ? member->getDefinition() : nullptr;
    return definition ? CopyOfKept<CDDObject>(definition->getID()) : nullptr;
}

CDDCommonVariant* LeanHost::getVariableValue(int, CDDDefinition* variable) {
    if (!variable || variable->getID() < 0) return nullptr;
    const auto index = static_cast<std::size_t>(variable->getID());
    if (index >= m_values.size() || !m_values[index]) return nullptr;
    try {
        return new CDDCommonVariant(*m_values[index]);
    } catch (...) {
        return nullptr;
    }
}
