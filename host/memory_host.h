// An in-memory host for the component: it keeps objects and device values in
// memory, runs method builtins against the same values (other answers come from
// a script), and records every call the component makes to it.  Tests and
// ddhost drive the component through it.
//
//   MemoryHost host;
//   calc->Init(&host);
//   host.setComponent(calc);            // enables default values and collection attributes
//   calc->CreateObjects();              // fills host.objects()
//   host.values().setByName("HMISTATELOCKING", CDDCommonVariant(61955));  // calculations and methods read it
//   host.log().clear();
//   calc->CalculateVariable(0, object);
//   host.log().variableReads();         // {1493, 115, ...}
#pragma once

#include <deque>
#include <exception>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dd_component.h"
#include "dd_host.h"
#include "dd_library.h"

// ---------------------------------------------------------------- call log

enum class HostInterface { CALCULATION_HOST, OBJECT_SERVICE, ERROR_REPORTER, METHOD_CONTEXT };

// One argument of a call, with the text it is shown as.
struct HostArg {
    enum Kind { NAME, TEXT, NUMBER };
    Kind kind = NAME;
    std::string text;     // the name, the text, or the number as written
    double value = 0.0;  // NUMBER only

    static HostArg name(std::string text) { return {NAME, std::move(text), 0.0}; }
    static HostArg message(std::string text) { return {TEXT, std::move(text), 0.0}; }
    static HostArg number(int value);
    static HostArg number(float value);
};

// The definition a call refers to.
struct HostItem {
    DDLong id = 0;
    std::string name;
};

using HostLocal = std::pair<std::string, CDDCommonVariant>;

// One call to the host, as the component made it.
struct HostCall {
    HostInterface source = HostInterface::CALCULATION_HOST;
    std::string operation;
    std::optional<int> context;                      // the request's context, where the call takes one
    std::optional<HostItem> item;                    // the definition argument, where there is one
    std::vector<HostArg> args;                       // the other arguments, in order
    std::optional<std::vector<DDLong>> definitions;  // IDs of a definition set handed over
    std::vector<HostLocal> locals;                   // putLocalVariables: copy of the collection
    std::string result;                              // what the host answered; empty for void
    int serial = 0;                                  // the service proxy that took the call; 0 = the shared one

    std::vector<std::string> texts() const;  // NAME and TEXT arguments
    std::vector<double> numbers() const;     // NUMBER arguments
    // "getVariableValue(1493)", "AddObject(25 physical_block)", "Acknowledge(\"Done\")",
    // "AddObject#2(...)" for proxy 2, and " -> result" appended on request.
    enum class Results { HIDE, SHOW };
    std::string compact(Results results = Results::HIDE) const;
};

// A value as the log shows it: 5, 1.5, "text", true, empty.
std::string describeValue(const CDDCommonVariant& value);

class HostCallLog {
public:
    using Results = HostCall::Results;

    void record(HostCall call);  // dropped while paused
    // Recorded even while paused: an exception the host caught in `operation`.
    void recordFault(HostInterface source, std::string_view operation, std::string_view what) noexcept;

    const std::vector<HostCall>& calls() const { return m_calls; }
    std::size_t size() const { return m_calls.size(); }
    bool empty() const { return m_calls.empty(); }
    const HostCall& operator[](std::size_t index) const { return m_calls.at(index); }
    void clear() { m_calls.clear(); }
    bool paused() const { return m_paused != 0; }

    std::vector<std::string> compact(Results results = Results::HIDE) const;
    std::vector<std::string> compact(HostInterface source, Results results = Results::HIDE) const;
    std::vector<std::string> compactOf(std::initializer_list<std::string_view> operations,
                                       Results results = Results::HIDE) const;
    std::vector<HostCall> only(std::string_view operation) const;
    std::size_t count(std::string_view operation) const;
    // The variable IDs of every getVariableValue, in order.
    std::vector<DDLong> variableReads() const;
    // One compact line per call, results shown: for failure messages.
    std::string text() const;

    // Runs `body`; an exception it throws is recorded as a fault and the
    // call answers the empty value of its type (null, 0, false).
    template <class Body>
    auto guard(HostInterface source, std::string_view operation, Body&& body) noexcept -> decltype(body());

    // While a Pause lives, calls are not recorded (faults still are).
    class Pause {
    public:
        explicit Pause(HostCallLog& log) : m_log(log) { ++m_log.m_paused; }
        ~Pause() { --m_log.m_paused; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        HostCallLog& m_log;
    };

private:
    std::vector<HostCall> m_calls;
    int m_paused = 0;
};

template <class Body>
auto HostCallLog::guard(HostInterface source, std::string_view operation, Body&& body) noexcept
    -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& error) {
        recordFault(source, operation, error.what());
    } catch (...) {
        recordFault(source, operation, "unknown exception");
    }
    if constexpr (!std::is_void_v<decltype(body())>) return {};
}

// ---------------------------------------------------------------- objects

struct TransactionSetRecord {
    DDLong command = 0;
    int transaction = 0;
    std::vector<DDLong> variables;  // in the order of the set
};

struct VariableSetRecord {
    DDLong variable = 0;
    int size = 0;
};

// The objects the component handed over, as independent copies, and what it
// registered for commands and variables.
class MemoryObjectStore {
public:
    // Keeps a copy; an object of a known ID replaces the stored one in its place.
    void add(const CDDObject& object);
    const CDDObject* find(DDLong id) const;
    const CDDObject* findByName(std::string_view name) const;
    DDLong idOf(std::string_view name) const;  // 0 when unknown
    // A new copy that the caller owns; null when absent or of another class.
    template <class T = CDDObject>
    T* cloneAs(DDLong id) const;
    // Every stored object, in the order of arrival.
    std::vector<const CDDObject*> inArrivalOrder() const;
    std::size_t size() const { return m_objects.size(); }
    void clear();

    // AddObject answers non-zero and keeps nothing.
    void setRefuseAdds(bool refuse) { m_refuseAdds = refuse; }
    bool refusesAdds() const { return m_refuseAdds; }
    // getBlock, getCollection and getCollectionMember answer null.
    void setLookupsMissing(bool missing) { m_lookupsMissing = missing; }
    bool lookupsMissing() const { return m_lookupsMissing; }

    std::vector<TransactionSetRecord> requestSets;
    std::vector<TransactionSetRecord> replySets;
    std::vector<VariableSetRecord> variableSets;

private:
    std::vector<std::unique_ptr<CDDObject>> m_objects;
    std::unordered_map<DDLong, std::size_t> m_indexById;
    std::map<std::string, DDLong, std::less<>> m_idByName;
    bool m_refuseAdds = false;
    bool m_lookupsMissing = false;
};

template <class T>
T* MemoryObjectStore::cloneAs(DDLong id) const {
    const CDDObject* stored = find(id);
    if (!stored || !dynamic_cast<const T*>(stored)) return nullptr;
    return static_cast<T*>(stored->Clone());
}

// ---------------------------------------------------------------- values

// Current values of variables by ID.  A variable without a stored value has
// the default its own attributes give, computed once through the component.
class MemoryValueStore {
public:
    MemoryValueStore(const MemoryObjectStore& objects, HostCallLog& log) : m_objects(objects), m_log(log) {}

    void set(DDLong id, const CDDCommonVariant& value) { m_values[id] = value; }
    bool setByName(std::string_view name, const CDDCommonVariant& value);  // false: no such item
    void erase(DDLong id) { m_values.erase(id); }
    const CDDCommonVariant* stored(DDLong id) const;

    // getVariableValue answers null for this variable, or for every variable.
    void setMissing(DDLong id, bool missing = true);
    void setAllMissing(bool missing) { m_allMissing = missing; }

    // The component that computes defaults and collection attributes; null
    // turns both off.
    void setComponent(IDDAttributeCalculation* component);
    void clearDefaults() { m_defaults.clear(); }
    CDDCommonVariant defaultValue(int context, DDLong id);

    // What getVariableValue answers: a new value, or null when missing.
    std::unique_ptr<CDDCommonVariant> read(int context, DDLong id);
    // Fills a collection that getCollection hands out with the attributes the
    // component's own callback gives it, as a host does; unlogged.
    void calculateCollection(int context, CDDCollection& collection);

    // Stores a value that a method saved, and keeps it in the list of saved values.
    void commit(DDLong id, const CDDCommonVariant& value);
    // Every value methods saved, in the order of saving (a variable saved twice
    // is listed twice).
    const std::vector<std::pair<DDLong, CDDCommonVariant>>& saved() const { return m_saved; }

private:
    CDDCommonVariant computeDefault(int context, const CDDVariable& variable);

    const MemoryObjectStore& m_objects;
    HostCallLog& m_log;
    IDDAttributeCalculation* m_component = nullptr;
    std::unordered_map<DDLong, CDDCommonVariant> m_values;
    std::unordered_map<DDLong, CDDCommonVariant> m_defaults;
    std::set<DDLong> m_missing;
    std::set<DDLong> m_computing;
    std::vector<std::pair<DDLong, CDDCommonVariant>> m_saved;
    bool m_allMissing = false;
};

// ---------------------------------------------------------------- method script

// What the method builtins answer besides device values, which come from the
// host's value store.  Queues are consumed front first; an empty queue answers 0.
struct MethodScript {
    std::deque<int> acknowledgeAnswers;
    std::deque<int> editResults;     // EditDeviceValue
    // getEditedValue: the entered value as this host turns it into a long;
    // an entered float is truncated toward zero (47.9 gives 47, -47.9 gives -47).
    std::deque<DDLong> editedValues;
    // isAborted answers true from the Nth cancellable builtin of a context on
    // (Acknowledge, Delay, EditDeviceValue, getItemId, ReadCommand, WriteCommand,
    // counted from 1); 0 never.
    int abortAtCancellable = 0;
};

// What the host and the method contexts it creates share; a context keeps it
// alive, so it may outlive the host.
struct HostShared {
    HostShared() : values(objects, log) {}
    HostShared(const HostShared&) = delete;
    HostShared& operator=(const HostShared&) = delete;

    HostCallLog log;
    MemoryObjectStore objects;
    MemoryValueStore values;
    MethodScript script;
    int openMethodContexts = 0;
};

// ---------------------------------------------------------------- interfaces

class MemoryObjectService : public IDDObjectService {
public:
    MemoryObjectService(HostShared& shared, int serial) : m_shared(shared), m_serial(serial) {}

    int AddObject(CDDObject* object) override;
    int putRequestDefinitions(CDDTransactionRef* transaction, CDDDefinitionSet* set) override;
    int putReplyDefinitions(CDDTransactionRef* transaction, CDDDefinitionSet* set) override;
    int putVariableDefinitions(CDDDefinition* variable, CDDDefinitionSet* set) override;
    CDDBlock* getBlock(int context, CDDDefinition* block) override;
    CDDCollection* getCollection(int context, CDDDefinition* collection) override;
    CDDObject* getCollectionMember(int context, CDDCollection* collection, CStrPP memberName) override;
    CDDCommonVariant* getVariableValue(int context, CDDDefinition* variable) override;

    int serial() const { return m_serial; }

private:
    int putTransactionSet(const char* operation, std::vector<TransactionSetRecord>& records,
                          const CDDTransactionRef* transaction, const CDDDefinitionSet* set);
    template <class T>
    T* lookUp(const char* operation, int context, const CDDDefinition* definition);
    CDDObject* findMember(const CDDCollection* collection, const CStrPP& memberName) const;
    HostCall call(const char* operation) const;

    HostShared& m_shared;
    int m_serial;
};

class MemoryErrorReporter : public IDDErrorReporter {
public:
    explicit MemoryErrorReporter(HostCallLog& log) : m_log(log) {}
    int ReportError(const CStrPP& text) override;
    const std::vector<std::string>& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    HostCallLog& m_log;
    std::vector<std::string> m_texts;
};

// A method context that reads and writes the host's device values, answers the
// other builtins from the host's script and records every builtin.  Values put
// during a run are seen by the later builtins of that run; SaveValues commits
// them to the host's store, and those not saved are dropped with the context.
// The method body owns and deletes it.
class ScriptedMethodContext : public IDDMethodContext {
public:
    explicit ScriptedMethodContext(std::shared_ptr<HostShared> shared);
    ~ScriptedMethodContext() override;
    ScriptedMethodContext(const ScriptedMethodContext&) = delete;
    ScriptedMethodContext& operator=(const ScriptedMethodContext&) = delete;

    void Begin(int context, IDDCalculationHost* host, const CDDDefinition* method, int parameter) override;
    void putLocalVariables(CVBCollection* locals) override;
    int getResult() override;
    void putResult(int result) override;
    bool isAborted() override;
    void ProcessAbort(int reason) override;
    int Acknowledge(const CStrPP& text, const DDLong* ids) override;
    void AddAbortMethod(const CStrPP& method) override;
    int Delay(int seconds, const CStrPP& text, const DDLong* ids) override;
    bool putFloatValue(const CStrPP& variable, float value) override;
    float getFloatValue(const CStrPP& variable) override;
    int EditDeviceValue(const CStrPP& prompt, const DDLong* ids, const CStrPP& variable) override;
    bool putIntValue(const CStrPP& variable, int value) override;
    int getIntValue(const CStrPP& variable) override;
    bool putLongValue(const CStrPP& variable, DDLong value) override;
    DDLong getEditedValue() override;
    DDLong getLongValue(const CStrPP& variable) override;
    void Abort() override;
    void SaveValues() override;
    DDLong getItemId(const CStrPP& item) override;
    bool CopyValue(const CStrPP& destination, const CStrPP& source) override;
    int ReadCommand(const CStrPP& command) override;
    int WriteCommand(const CStrPP& command) override;

    const CVBCollection* locals() const { return m_locals.get(); }

private:
    void countCancellable();
    DDLong variableId(const CStrPP& variable) const;  // 0 when no variable has that name
    // The value the run sees: put during the run, else the host's; null when
    // unknown or missing.
    std::optional<CDDCommonVariant> currentValue(const CStrPP& variable) const;
    void putPending(DDLong id, const CDDCommonVariant& value);
    bool putValue(const char* operation, const CStrPP& variable, const CDDCommonVariant& value, HostArg shown);
    int sendCommand(const char* operation, const CStrPP& command);
    void record(HostCall call);

    std::shared_ptr<HostShared> m_shared;
    std::unique_ptr<CVBCollection> m_locals;
    std::vector<std::pair<DDLong, CDDCommonVariant>> m_pending;  // put and not yet saved, in order
    int m_context = 0;
    int m_result = 0;
    int m_cancellableCalls = 0;
    bool m_aborted = false;
};

// ---------------------------------------------------------------- the host

enum class HostService { OBJECT_SERVICE, ERROR_REPORTER, METHOD_CONTEXT };

class MemoryHost : public IDDCalculationHost {
public:
    MemoryHost();
    ~MemoryHost() override;
    MemoryHost(const MemoryHost&) = delete;
    MemoryHost& operator=(const MemoryHost&) = delete;

    IDDMethodContext* CreateMethodContext(int context) override;
    IDDObjectService* getObjectService() override;
    IDDErrorReporter* getErrorReporter() override;

    HostCallLog& log() { return m_shared->log; }
    MemoryObjectStore& objects() { return m_shared->objects; }
    MemoryValueStore& values() { return m_shared->values; }
    MethodScript& script() { return m_shared->script; }
    const std::vector<std::string>& reportedErrors() const { return m_errors.texts(); }

    // The component whose callbacks give default values and the attributes of
    // the collections getCollection answers; not owned.
    void setComponent(IDDAttributeCalculation* component) { m_shared->values.setComponent(component); }
    // Each getObjectService hands out a new service with its own serial (1, 2, ...);
    // fetches while the host computes a default use the shared service.
    void setServicePerFetch(bool perFetch) { m_servicePerFetch = perFetch; }
    // The getter of that service answers null.
    void setUnavailable(HostService service, bool unavailable = true);
    // Contexts created and not yet deleted.
    int openMethodContexts() const { return m_shared->openMethodContexts; }

protected:
    // For hosts that make method contexts of their own on the same values and log.
    const std::shared_ptr<HostShared>& shared() const { return m_shared; }

private:
    bool isUnavailable(HostService service) const { return m_unavailable.count(service) != 0; }
    MemoryObjectService* nextService();

    std::shared_ptr<HostShared> m_shared;
    MemoryObjectService m_service;
    std::vector<std::unique_ptr<MemoryObjectService>> m_proxies;
    MemoryErrorReporter m_errors;
    std::set<HostService> m_unavailable;
    bool m_servicePerFetch = false;
};
