// The interfaces through which the component reaches its host.  The host
// implements them; the component only calls them.  No exception crosses them:
// an implementation catches its own.
#pragma once

#include "dd_library.h"

class IDDMethodContext;
class IDDCalculationHost;

class IDDErrorReporter {
public:
    virtual ~IDDErrorReporter() = default;
    virtual int ReportError(const CStrPP& text) = 0;
};

// Objects handed to the put/Add operations stay the caller's: the host copies
// what it keeps.  Every get operation returns a new object that the caller
// owns, or null when the host has none.
class IDDObjectService {
public:
    virtual ~IDDObjectService() = default;
    virtual int AddObject(CDDObject* object) = 0;
    virtual int putRequestDefinitions(CDDTransactionRef* transaction, CDDDefinitionSet* set) = 0;
    virtual int putReplyDefinitions(CDDTransactionRef* transaction, CDDDefinitionSet* set) = 0;
    virtual int putVariableDefinitions(CDDDefinition* variable, CDDDefinitionSet* set) = 0;
    virtual CDDBlock* getBlock(int context, CDDDefinition* block) = 0;
    virtual CDDCollection* getCollection(int context, CDDDefinition* collection) = 0;
    virtual CDDObject* getCollectionMember(int context, CDDCollection* collection, CStrPP memberName) = 0;
    virtual CDDCommonVariant* getVariableValue(int context, CDDDefinition* variable) = 0;
};

// The builtins a method body calls.  Values and commands go by item name;
// the ids arguments are always null.
class IDDMethodContext {
public:
    virtual ~IDDMethodContext() = default;
    virtual void Begin(int context, IDDCalculationHost* host, const CDDDefinition* method, int parameter) = 0;
    // Adopts the collection.
    virtual void putLocalVariables(CVBCollection* locals) = 0;
    virtual int getResult() = 0;
    virtual void putResult(int result) = 0;
    virtual bool isAborted() = 0;
    virtual void ProcessAbort(int reason) = 0;
    virtual int Acknowledge(const CStrPP& text, const DDLong* ids) = 0;
    virtual void AddAbortMethod(const CStrPP& method) = 0;
    virtual int Delay(int seconds, const CStrPP& text, const DDLong* ids) = 0;
    virtual bool putFloatValue(const CStrPP& variable, float value) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    virtual int EditDeviceValue(const CStrPP& prompt, const DDLong* ids, const CStrPP& variable) = 0;
    virtual bool putIntValue(const CStrPP& variable, int value) = 0;
    virtual int getIntValue(const CStrPP& variable) = 0;
    virtual bool putLongValue(const CStrPP& variable, DDLong value) = 0;
    virtual DDLong getEditedValue() = 0;
    virtual DDLong getLongValue(const CStrPP& variable) = 0;
    virtual void Abort() = 0;
    virtual void SaveValues() = 0;
    virtual DDLong getItemId(const CStrPP& item) = 0;
    virtual bool CopyValue(const CStrPP& destination, const CStrPP& source) = 0;
    virtual int ReadCommand(const CStrPP& command) = 0;
    virtual int WriteCommand(const CStrPP& command) = 0;
};

class IDDCalculationHost {
public:
    virtual ~IDDCalculationHost() = default;
    // A new context that the calling method body owns and deletes.
    virtual IDDMethodContext* CreateMethodContext(int context) = 0;
    // Services that stay the host's.
    virtual IDDObjectService* getObjectService() = 0;
    virtual IDDErrorReporter* getErrorReporter() = 0;
};
