// A host that does only what it is asked and records nothing: variable values
// come from a table by ID, handed-over objects are dropped unless kept for the
// block and collection look-ups, and no method context is offered.  It
// measures the component alone and keeps allocation counts to the component's.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dd_host.h"

class LeanHost final : public IDDCalculationHost, public IDDObjectService, public IDDErrorReporter {
public:
    // Every read of the variable answers a copy of the value; a variable
    // without one reads as null.
    void SetValue(DDLong id, const CDDCommonVariant& value);
    // Keep a copy of each object handed over, for getBlock, getCollection and
    // getCollectionMember; off by default (those answer null).
    void KeepObjects(bool keep) { m_keepObjects = keep; }
    int ObjectsHandedOver() const { return m_objectsHandedOver; }
    // The copy kept of an object handed over; null when none is.
    const CDDObject* Kept(DDLong id) const;
    int ErrorsReported() const { return m_errorsReported; }

    IDDMethodContext* CreateMethodContext(int) override { return nullptr; }
    IDDObjectService* getObjectService() override { return this; }
    IDDErrorReporter* getErrorReporter() override { return this; }

    int AddObject(CDDObject* object) override;
    int putRequestDefinitions(CDDTransactionRef*, CDDDefinitionSet*) override { return 0; }
    int putReplyDefinitions(CDDTransactionRef*, CDDDefinitionSet*) override { return 0; }
    int putVariableDefinitions(CDDDefinition*, CDDDefinitionSet*) override { return 0; }
    CDDBlock* getBlock(int context, CDDDefinition* block) override;
    CDDCollection* getCollection(int context, CDDDefinition* collection) override;
    CDDObject* getCollectionMember(int context, CDDCollection* collection, CStrPP memberName) override;
    CDDCommonVariant* getVariableValue(int context, CDDDefinition* variable) override;

    int ReportError(const CStrPP&) override { return ++m_errorsReported, 0; }

private:
    template <class T>
    T* CopyOfKept(DDLong id) const noexcept;

    std::vector<std::optional<CDDCommonVariant>> m_values;
    std::unordered_map<DDLong, std::unique_ptr<CDDObject>> m_objects;
    bool m_keepObjects = false;
    int m_objectsHandedOver = 0;
    int m_errorsReported = 0;
};
