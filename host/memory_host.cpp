// The in-memory host: object and value stores, the object service, the error
// reporter and the calculation host itself.
#include "memory_host.h"

namespace {

// Copies the ID and name for the log; a null definition leaves the entry with no item.
std::optional<HostItem> itemOf(const CDDDefinition* definition) {
    if (!definition) return std::nullopt;
    return HostItem{definition->getID(), definition->getName().str()};
}

std::vector<DDLong> idsOf(const CDDDefinitionSet* set) {
    std::vector<DDLong> ids;
    if (!set) return ids;
    // A null entry becomes ID 0, so each position still matches the set.
    for (int index = 0; index < set->getCount(); ++index) {
        const CDDDefinition* definition = set->getItem(index);
        ids.push_back(definition ? definition->getID() : 0);
    }
    return ids;
}

std::string objectResult(const CDDObject* object) {
    // Logs the answered object's ID, or "null".
    return object ? std::to_string(object->getcDefinition()->getID()) : "null";
}

// Marks a variable as having its default computed, for as long as it lives.
class ComputingMark {
public:
    // Inserted on construction and erased on destruction, so the mark ends even when the
    // calculation throws.
    ComputingMark(std::set<DDLong>& computing, DDLong id) : m_computing(computing), m_id(id) {
        m_computing.insert(id);
    }
    ~ComputingMark() { m_computing.erase(m_id); }
    ComputingMark(const ComputingMark&) = delete;
    ComputingMark& operator=(const ComputingMark&) = delete;

private:
    std::set<DDLong>& m_computing;
    DDLong m_id;
};

}  // namespace

// ---------------------------------------------------------------- object store

void MemoryObjectStore::add(const CDDObject& object) {
    // Stores its own clone. An ID seen before keeps its first arrival position while the object is
    // replaced, and any name that pointed at it is dropped before the new name is mapped. E.g.
    // adding 7 as "a" and then 7 as "b" leaves one slot, named by "b", with "a" unknown.
    std::unique_ptr<CDDObject> copy(object.Clone());
    const DDLong id = copy->getcDefinition()->getID();
    const std::string name = copy->getcDefinition()->getName().str();
    if (auto known = m_indexById.find(id); known != m_indexById.end()) {
        std::erase_if(m_idByName, [&](const auto& entry) { return entry.second == id; });
        m_objects[known->second] = std::move(copy);
    } else {
        m_indexById[id] = m_objects.size();
        m_objects.push_back(std::move(copy));
    }
    // A name already mapped to another ID now names this object instead.
    m_idByName[name] = id;
}

const CDDObject* MemoryObjectStore::find(DDLong id) const {
    auto found = m_indexById.find(id);
    return found == m_indexById.end() ? nullptr : m_objects[found->second].get();
}

const CDDObject* MemoryObjectStore::findByName(std::string_view name) const { return find(idOf(name)); }

DDLong MemoryObjectStore::idOf(std::string_view name) const {
    auto found = m_idByName.find(name);
    return found == m_idByName.end() ? 0 : found->second;
}

// The pointers stay valid only until an add of the same ID or a clear replaces the owned objects.
std::vector<const CDDObject*> MemoryObjectStore::inArrivalOrder() const {
    std::vector<const CDDObject*> objects;
    for (const auto& object : m_objects) objects.push_back(object.get());
    return objects;
}

void MemoryObjectStore::clear() {
    m_objects.clear();
    m_indexById.clear();
    m_idByName.clear();
    // The transaction and variable set records are cleared too, so the store starts over empty.
    requestSets.clear();
    replySets.clear();
    variableSets.clear();
}

// ---------------------------------------------------------------- value store

bool MemoryValueStore::setByName(std::string_view name, const CDDCommonVariant& value) {
    const DDLong id = m_objects.idOf(name);
    // 0 is idOf's answer for an unknown name.
    if (id == 0) return false;
    set(id, value);
    return true;
}

const CDDCommonVariant* MemoryValueStore::stored(DDLong id) const {
    auto found = m_values.find(id);
    return found == m_values.end() ? nullptr : &found->second;
}

void MemoryValueStore::setMissing(DDLong id, bool missing) {
    if (missing)
        m_missing.insert(id);
    else
        m_missing.erase(id);
}

void MemoryValueStore::setComponent(IDDAttributeCalculation* component) {
    m_component = component;
    // Defaults cached from the previous component are dropped, since its calculation produced
    // them.
    m_defaults.clear();
}

std::unique_ptr<CDDCommonVariant> MemoryValueStore::read(int context, DDLong id) {
    // Missing wins over a stored value: a variable marked missing, or any variable while all are
    // missing, reads as null.
    if (m_allMissing || m_missing.count(id) != 0) return nullptr;
    if (const CDDCommonVariant* value = stored(id)) return std::make_unique<CDDCommonVariant>(*value);
    // With no stored value the read falls back on the computed default, which is empty when none
    // can be computed.
    return std::make_unique<CDDCommonVariant>(defaultValue(context, id));
}

// A read of the variable whose default is being computed (directly or through
// other variables) answers empty, which cuts the recursion.
CDDCommonVariant MemoryValueStore::defaultValue(int context, DDLong id) {
    // Cached per ID, so each default is calculated once until setComponent clears the cache.
    if (auto cached = m_defaults.find(id); cached != m_defaults.end()) return cached->second;
    // E.g. A's default reads B, whose default reads A. The inner read of A answers empty, B's
    // default is cached with that, and then A's default is cached.
    if (!m_component || m_computing.count(id) != 0) return {};
    // Only stored variables have defaults; an unknown ID or another kind of object answers empty
    // and nothing is cached.
    const auto* variable = dynamic_cast<const CDDVariable*>(m_objects.find(id));
    if (!variable) return {};
    CDDCommonVariant value = computeDefault(context, *variable);
    m_defaults[id] = value;
    // Cached even when empty, so an empty default is not calculated again.
    return value;
}

// Runs the component's own calculation on a copy of the stored variable.  The
// calls it makes to the host are the host's doing, so the log skips them.
CDDCommonVariant MemoryValueStore::computeDefault(int context, const CDDVariable& variable) {
    ComputingMark mark(m_computing, variable.getcDefinition()->getID());
    // The pause lasts until computeDefault returns, so the reads the component makes while
    // calculating stay out of the log.
    HostCallLog::Pause pause(m_log);
    return m_log.guard(HostInterface::OBJECT_SERVICE, "default value", [&] {
        // The component works on a copy, freed on return, so the stored variable is left
        // untouched.
        std::unique_ptr<CDDObject> copy(variable.Clone());
        const auto* calculated = dynamic_cast<const CDDVariable*>(m_component->CalculateVariable(context, copy.get()));
        const CDDType* type = calculated ? calculated->getTypeInfo() : nullptr;
        // The default is the calculated variable's type default; no variable or no type gives
        // empty.
        return type ? type->getDefaultValue() : CDDCommonVariant();
    });
}

void MemoryValueStore::commit(DDLong id, const CDDCommonVariant& value) {
    set(id, value);
    // m_saved keeps every commit in order, duplicates included, in addition to the current value
    // set above.
    m_saved.emplace_back(id, value);
}

void MemoryValueStore::calculateCollection(int context, CDDCollection& collection) {
    // Without a component the collection copy is returned as stored.
    if (!m_component) return;
    HostCallLog::Pause pause(m_log);
    m_log.guard(HostInterface::OBJECT_SERVICE, "collection attributes",
                [&] { m_component->CalculateCollection(context, &collection); });
}

// ---------------------------------------------------------------- object service

HostCall MemoryObjectService::call(const char* operation) const {
    HostCall entry;
    entry.source = HostInterface::OBJECT_SERVICE;
    entry.operation = operation;
    // The serial of this service object; the host's shared service has 0.
    entry.serial = m_serial;
    return entry;
}

int MemoryObjectService::AddObject(CDDObject* object) {
    return m_shared.log.guard(HostInterface::OBJECT_SERVICE, "AddObject", [&] {
        HostCall entry = call("AddObject");
        if (object) entry.item = itemOf(object->getcDefinition());
        // A null object, or a store that refuses adds, answers 1 and stores nothing; the call is
        // logged either way.
        const bool keep = object && !m_shared.objects.refusesAdds();
        if (keep) m_shared.objects.add(*object);
        const int result = keep ? 0 : 1;
        entry.result = std::to_string(result);
        m_shared.log.record(std::move(entry));
        return result;
    });
}

int MemoryObjectService::putRequestDefinitions(CDDTransactionRef* transaction, CDDDefinitionSet* set) {
    return putTransactionSet("putRequestDefinitions", m_shared.objects.requestSets, transaction, set);
}

int MemoryObjectService::putReplyDefinitions(CDDTransactionRef* transaction, CDDDefinitionSet* set) {
    return putTransactionSet("putReplyDefinitions", m_shared.objects.replySets, transaction, set);
}

int MemoryObjectService::putTransactionSet(const char* operation, std::vector<TransactionSetRecord>& records,
                                           const CDDTransactionRef* transaction, const CDDDefinitionSet* set) {
    return m_shared.log.guard(HostInterface::OBJECT_SERVICE, operation, [&] {
        HostCall entry = call(operation);
        // Without a transaction the record keeps command and transaction 0, and the log entry has
        // no item and no number.
        TransactionSetRecord record{0, 0, idsOf(set)};
        if (transaction) {
            entry.item = itemOf(&transaction->getCommand());
            record.command = transaction->getCommand().getID();
            record.transaction = transaction->getNumber();
            entry.args.push_back(HostArg::number(record.transaction));
        }
        entry.definitions = record.variables;
        entry.result = std::string("0");
        // Records accumulate in call order; nothing is merged by command or transaction.
        records.push_back(std::move(record));
        m_shared.log.record(std::move(entry));
        return 0;
    });
}

int MemoryObjectService::putVariableDefinitions(CDDDefinition* variable, CDDDefinitionSet* set) {
    return m_shared.log.guard(HostInterface::OBJECT_SERVICE, "putVariableDefinitions", [&] {
        HostCall entry = call("putVariableDefinitions");
        entry.item = itemOf(variable);
        entry.definitions = idsOf(set);
        entry.result = std::string("0");
        // Only the variable's ID (0 for null) and the number of definitions are kept, not the IDs
        // themselves.
        m_shared.objects.variableSets.push_back(
            {variable ? variable->getID() : 0, static_cast<int>(entry.definitions->size())});
        m_shared.log.record(std::move(entry));
        return 0;
    });
}

template <class T>
T* MemoryObjectService::lookUp(const char* operation, int context, const CDDDefinition* definition) {
    return m_shared.log.guard(HostInterface::OBJECT_SERVICE, operation, [&]() -> T* {
        HostCall entry = call(operation);
        entry.context = context;
        entry.item = itemOf(definition);
        // While look-ups are set missing, every answer is null, but the call is still logged.
        const bool answer = definition && !m_shared.objects.lookupsMissing();
        T* found = answer ? m_shared.objects.cloneAs<T>(definition->getID()) : nullptr;
        entry.result = objectResult(found);
        m_shared.log.record(std::move(entry));
        return found;
    });
}

CDDBlock* MemoryObjectService::getBlock(int context, CDDDefinition* block) {
    return lookUp<CDDBlock>("getBlock", context, block);
}

CDDCollection* MemoryObjectService::getCollection(int context, CDDDefinition* collection) {
    CDDCollection* found = lookUp<CDDCollection>("getCollection", context, collection);
    // The copy gets its collection attributes from the component, with the log paused, before the
    // caller sees it.
    if (found) m_shared.values.calculateCollection(context, *found);
    return found;
}

CDDObject* MemoryObjectService::getCollectionMember(int context, CDDCollection* collection, CStrPP memberName) {
    return m_shared.log.guard(HostInterface::OBJECT_SERVICE, "getCollectionMember", [&] {
        HostCall entry = call("getCollectionMember");
        entry.context = context;
        if (collection) entry.item = itemOf(collection->getcDefinition());
        // The member name is logged even when the collection is null.
        entry.args.push_back(HostArg::name(memberName.str()));
        CDDObject* member = findMember(collection, memberName);
        entry.result = objectResult(member);
        m_shared.log.record(std::move(entry));
        return member;
    });
}

// The stored object that the member of that name refers to, as a new copy.
CDDObject* MemoryObjectService::findMember(const CDDCollection* collection, const CStrPP& memberName) const {
    // Resolves name to member to definition; a null at any step, or missing look-ups, answers
    // null.
    if (!collection || m_shared.objects.lookupsMissing()) return nullptr;
    const CDDMemberSet* members = collection->getMemberSet();
    const CDDMember* member = members ? members->getItem(memberName) : nullptr;
    const CDDDefinition* definition = member ? member->getDefinition() : nullptr;
    return definition ? m_shared.objects.cloneAs<CDDObject>(definition->getID()) : nullptr;
}

CDDCommonVariant* MemoryObjectService::getVariableValue(int context, CDDDefinition* variable) {
    return m_shared.log.guard(HostInterface::OBJECT_SERVICE, "getVariableValue", [&] {
        HostCall entry = call("getVariableValue");
        entry.context = context;
        entry.item = itemOf(variable);
        std::unique_ptr<CDDCommonVariant> value =
            variable ? m_shared.values.read(context, variable->getID()) : std::make_unique<CDDCommonVariant>();
        entry.result = value ? describeValue(*value) : "null";
        m_shared.log.record(std::move(entry));
        // Releasing hands ownership of the value to the caller.
        return value.release();
    });
}

// ---------------------------------------------------------------- error reporter

int MemoryErrorReporter::ReportError(const CStrPP& text) {
    return m_log.guard(HostInterface::ERROR_REPORTER, "ReportError", [&] {
        // Each text is kept in m_texts as well as in the log entry, so texts reported while the
        // log is paused are still kept.
        m_texts.push_back(text.str());
        HostCall entry;
        entry.source = HostInterface::ERROR_REPORTER;
        entry.operation = "ReportError";
        entry.args.push_back(HostArg::message(text.str()));
        entry.result = std::string("0");
        m_log.record(std::move(entry));
        return 0;
    });
}

// ---------------------------------------------------------------- the host

namespace {

HostCall hostCall(const char* operation) {
    HostCall entry;
    entry.source = HostInterface::CALCULATION_HOST;
    entry.operation = operation;
    return entry;
}

}  // namespace

// m_service uses serial 0, so its log entries show no "#"; m_errors records into the shared log.
MemoryHost::MemoryHost()
    : m_shared(std::make_shared<HostShared>()),
      m_service(*m_shared, 0),
      m_errors(m_shared->log) {}

MemoryHost::~MemoryHost() = default;

void MemoryHost::setUnavailable(HostService service, bool unavailable) {
    if (unavailable)
        m_unavailable.insert(service);
    else
        m_unavailable.erase(service);
}

MemoryObjectService* MemoryHost::nextService() {
    // Without per-fetch mode, or while the log is paused, the shared service is answered, so
    // unlogged fetches use up no serial.
    if (!m_servicePerFetch || log().paused()) return &m_service;
    // Proxies are numbered 1, 2, 3 in fetch order and owned by the host, so each answered pointer
    // lives as long as the host.
    const int serial = static_cast<int>(m_proxies.size()) + 1;
    m_proxies.push_back(std::make_unique<MemoryObjectService>(*m_shared, serial));
    return m_proxies.back().get();
}

IDDObjectService* MemoryHost::getObjectService() {
    return log().guard(HostInterface::CALCULATION_HOST, "getObjectService", [&]() -> IDDObjectService* {
        HostCall entry = hostCall("getObjectService");
        MemoryObjectService* service = nullptr;
        if (!isUnavailable(HostService::OBJECT_SERVICE)) service = nextService();
        // The entry shows the serial of the service answered, or 0 when none is.
        entry.serial = service ? service->serial() : 0;
        entry.result = service ? "service" : "null";
        log().record(std::move(entry));
        return service;
    });
}

IDDErrorReporter* MemoryHost::getErrorReporter() {
    return log().guard(HostInterface::CALCULATION_HOST, "getErrorReporter", [&]() -> IDDErrorReporter* {
        HostCall entry = hostCall("getErrorReporter");
        // An unavailable reporter answers null; otherwise every fetch gets the same single
        // reporter.
        IDDErrorReporter* reporter = isUnavailable(HostService::ERROR_REPORTER) ? nullptr : &m_errors;
        entry.result = reporter ? "reporter" : "null";
        log().record(std::move(entry));
        return reporter;
    });
}

IDDMethodContext* MemoryHost::CreateMethodContext(int context) {
    return log().guard(HostInterface::CALCULATION_HOST, "CreateMethodContext", [&]() -> IDDMethodContext* {
        HostCall entry = hostCall("CreateMethodContext");
        entry.context = context;
        std::unique_ptr<IDDMethodContext> created;
        // Each call makes a new context on the shared state. Release hands ownership to the
        // caller, and the answer is null when contexts are unavailable.
        if (!isUnavailable(HostService::METHOD_CONTEXT)) created = std::make_unique<ScriptedMethodContext>(m_shared);
        entry.result = created ? "context" : "null";
        log().record(std::move(entry));
        return created.release();
    });
}
