// The method context of the in-memory host: reads and writes the host's device
// values, answers the other builtins from the script, records every builtin in
// the host's log.
#include "memory_host.h"

namespace {

// Every builtin entry and every caught fault from this file is logged under the method-context
// interface.
constexpr HostInterface kSource = HostInterface::METHOD_CONTEXT;

// Builds a log entry with only the operation and arguments; callers add the result, context or
// item they need before recording it.
HostCall builtin(const char* operation, std::vector<HostArg> args = {}) {
    HostCall entry;
    entry.source = kSource;
    entry.operation = operation;
    entry.args = std::move(args);
    return entry;
}

// The ids arguments are always null; a non-null one shows up in the log.
void noteIds(HostCall& entry, const DDLong* ids) {
    if (ids) entry.args.push_back(HostArg::name("ids"));
}

// Copies the front before popping it, so the answer survives the pop; an empty queue yields a
// value-initialised T, which is 0 for the int and DDLong queues.
template <class T>
T takeFront(std::deque<T>& queue) {
    if (queue.empty()) return T{};
    T front = queue.front();
    queue.pop_front();
    return front;
}

const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

// The count lives in the shared state the context holds by shared_ptr, so the decrement in the
// destructor stays valid even after the host itself is gone.
ScriptedMethodContext::ScriptedMethodContext(std::shared_ptr<HostShared> shared) : m_shared(std::move(shared)) {
    ++m_shared->openMethodContexts;
}

ScriptedMethodContext::~ScriptedMethodContext() { --m_shared->openMethodContexts; }

void ScriptedMethodContext::record(HostCall call) { m_shared->log.record(std::move(call)); }

// The counter belongs to this context object, not to the context number. With abortAtCancellable =
// 3, the first two cancellable builtins leave m_aborted false; the third sets it before answering
// normally, and it is never cleared, so every later isAborted answers true.
void ScriptedMethodContext::countCancellable() {
    ++m_cancellableCalls;
    const int abortAt = m_shared->script.abortAtCancellable;
    if (abortAt > 0 && m_cancellableCalls >= abortAt) m_aborted = true;
}

// A name that belongs to a non-variable object, such as a block, yields 0 here even though idOf
// knows it, so puts and copies to it are refused.
DDLong ScriptedMethodContext::variableId(const CStrPP& variable) const {
    const DDLong id = m_shared->objects.idOf(variable.str());
    return dynamic_cast<const CDDVariable*>(m_shared->objects.find(id)) ? id : 0;
}

// Values put earlier in this run shadow the host's store. Only on a miss is the host asked, using
// the context number that Begin stored (0 if Begin was never called).
std::optional<CDDCommonVariant> ScriptedMethodContext::currentValue(const CStrPP& variable) const {
    const DDLong id = variableId(variable);
    if (id == 0) return std::nullopt;
    for (const auto& [putId, value] : m_pending)
        if (putId == id) return value;
    std::unique_ptr<CDDCommonVariant> hostValue = m_shared->values.read(m_context, id);
    if (!hostValue) return std::nullopt;
    return *hostValue;
}

// A second put to the same variable overwrites the first in place. The variable keeps the position
// of its first put, and SaveValues commits it once, with its latest value.
void ScriptedMethodContext::putPending(DDLong id, const CDDCommonVariant& value) {
    for (auto& [putId, pending] : m_pending)
        if (putId == id) {
            pending = value;
            return;
        }
    m_pending.emplace_back(id, value);
}

// A put to a name that is no variable is refused, as a host refuses it.
bool ScriptedMethodContext::putValue(const char* operation, const CStrPP& variable, const CDDCommonVariant& value,
                                     HostArg shown) {
    // On an exception the guard answers false; a pending value stored before the throw is kept.
    return m_shared->log.guard(kSource, operation, [&] {
        const DDLong id = variableId(variable);
        if (id != 0) putPending(id, value);
        HostCall entry = builtin(operation, {HostArg::name(variable.str()), std::move(shown)});
        entry.result = boolText(id != 0);
        record(std::move(entry));
        return id != 0;
    });
}

// The host argument is ignored. A null method leaves the entry without an item.
void ScriptedMethodContext::Begin(int context, IDDCalculationHost*, const CDDDefinition* method, int parameter) {
    m_shared->log.guard(kSource, "Begin", [&] {
        m_context = context;
        HostCall entry = builtin("Begin", {HostArg::number(parameter)});
        entry.context = context;
        if (method) entry.item = HostItem{method->getID(), method->getName().str()};
        record(std::move(entry));
    });
}

// Ownership is taken before anything else, so if recording throws, the collection is still
// deleted. A later call replaces and deletes the previous locals; a null argument is logged as
// "null" and leaves no locals.
void ScriptedMethodContext::putLocalVariables(CVBCollection* locals) {
    m_shared->log.guard(kSource, "putLocalVariables", [&] {
        std::unique_ptr<CVBCollection> adopted(locals);
        HostCall entry = builtin("putLocalVariables");
        if (!adopted) entry.args.push_back(HostArg::name("null"));
        for (int index = 0; adopted && index < adopted->getCount(); ++index)
            entry.locals.emplace_back(adopted->getName(index).str(), adopted->getValue(index));
        record(std::move(entry));
        m_locals = std::move(adopted);
    });
}

// Answers the last value given to putResult, or 0 before any.
int ScriptedMethodContext::getResult() {
    return m_shared->log.guard(kSource, "getResult", [&] {
        HostCall entry = builtin("getResult");
        entry.result = std::to_string(m_result);
        record(std::move(entry));
        return m_result;
    });
}

void ScriptedMethodContext::putResult(int result) {
    m_shared->log.guard(kSource, "putResult", [&] {
        m_result = result;
        record(builtin("putResult", {HostArg::number(result)}));
    });
}

// Not a cancellable builtin, so polling it does not move the abort countdown.
bool ScriptedMethodContext::isAborted() {
    return m_shared->log.guard(kSource, "isAborted", [&] {
        HostCall entry = builtin("isAborted");
        entry.result = boolText(m_aborted);
        record(std::move(entry));
        return m_aborted;
    });
}

// Only recorded; it does not set the aborted flag.
void ScriptedMethodContext::ProcessAbort(int reason) {
    m_shared->log.guard(kSource, "ProcessAbort", [&] { record(builtin("ProcessAbort", {HostArg::number(reason)})); });
}

// The call is counted before the scripted answer is taken, so the builtin that reaches
// abortAtCancellable still consumes and returns its answer.
int ScriptedMethodContext::Acknowledge(const CStrPP& text, const DDLong* ids) {
    return m_shared->log.guard(kSource, "Acknowledge", [&] {
        countCancellable();
        const int answer = takeFront(m_shared->script.acknowledgeAnswers);
        HostCall entry = builtin("Acknowledge", {HostArg::message(text.str())});
        noteIds(entry, ids);
        entry.result = std::to_string(answer);
        record(std::move(entry));
        return answer;
    });
}

void ScriptedMethodContext::AddAbortMethod(const CStrPP& method) {
    m_shared->log.guard(kSource, "AddAbortMethod",
                        [&] { record(builtin("AddAbortMethod", {HostArg::name(method.str())})); });
}

// No time passes; the builtin always answers 0 after counting toward the abort.
int ScriptedMethodContext::Delay(int seconds, const CStrPP& text, const DDLong* ids) {
    return m_shared->log.guard(kSource, "Delay", [&] {
        countCancellable();
        HostCall entry = builtin("Delay", {HostArg::number(seconds), HostArg::message(text.str())});
        noteIds(entry, ids);
        entry.result = std::string("0");
        record(std::move(entry));
        return 0;
    });
}

bool ScriptedMethodContext::putFloatValue(const CStrPP& variable, float value) {
    return putValue("putFloatValue", variable, CDDCommonVariant(value), HostArg::number(value));
}

// An unknown name or a missing value reads as 0.0. The logged result uses the same number text as
// logged arguments.
float ScriptedMethodContext::getFloatValue(const CStrPP& variable) {
    return m_shared->log.guard(kSource, "getFloatValue", [&] {
        const std::optional<CDDCommonVariant> current = currentValue(variable);
        const float value = current ? current->getFloat() : 0.0f;
        HostCall entry = builtin("getFloatValue", {HostArg::name(variable.str())});
        entry.result = HostArg::number(value).text;
        record(std::move(entry));
        return value;
    });
}

// The variable is only logged, never changed; what the user entered comes later from
// getEditedValue's own queue.
int ScriptedMethodContext::EditDeviceValue(const CStrPP& prompt, const DDLong* ids, const CStrPP& variable) {
    return m_shared->log.guard(kSource, "EditDeviceValue", [&] {
        countCancellable();
        const int answer = takeFront(m_shared->script.editResults);
        HostCall entry = builtin("EditDeviceValue", {HostArg::message(prompt.str())});
        noteIds(entry, ids);
        entry.args.push_back(HostArg::name(variable.str()));
        entry.result = std::to_string(answer);
        record(std::move(entry));
        return answer;
    });
}

bool ScriptedMethodContext::putIntValue(const CStrPP& variable, int value) {
    return putValue("putIntValue", variable, CDDCommonVariant(value), HostArg::number(value));
}

int ScriptedMethodContext::getIntValue(const CStrPP& variable) {
    return m_shared->log.guard(kSource, "getIntValue", [&] {
        const std::optional<CDDCommonVariant> current = currentValue(variable);
        const int value = current ? current->getInt() : 0;
        HostCall entry = builtin("getIntValue", {HostArg::name(variable.str())});
        entry.result = std::to_string(value);
        record(std::move(entry));
        return value;
    });
}

bool ScriptedMethodContext::putLongValue(const CStrPP& variable, DDLong value) {
    return putValue("putLongValue", variable, CDDCommonVariant::FromLong(value), HostArg::number(value));
}

// Not cancellable, and it consumes editedValues independently of editResults, so the two queues
// must be kept in step by the script.
DDLong ScriptedMethodContext::getEditedValue() {
    return m_shared->log.guard(kSource, "getEditedValue", [&] {
        const DDLong value = takeFront(m_shared->script.editedValues);
        HostCall entry = builtin("getEditedValue");
        entry.result = std::to_string(value);
        record(std::move(entry));
        return value;
    });
}

// Reads through the same pending-then-host path as the other getters; unknown or missing gives 0.
DDLong ScriptedMethodContext::getLongValue(const CStrPP& variable) {
    return m_shared->log.guard(kSource, "getLongValue", [&] {
        const std::optional<CDDCommonVariant> current = currentValue(variable);
        const DDLong value = current ? current->getLong() : 0;
        HostCall entry = builtin("getLongValue", {HostArg::name(variable.str())});
        entry.result = std::to_string(value);
        record(std::move(entry));
        return value;
    });
}

// Sets the same flag the abort countdown sets, so isAborted answers true from here on.
void ScriptedMethodContext::Abort() {
    m_shared->log.guard(kSource, "Abort", [&] {
        m_aborted = true;
        record(builtin("Abort"));
    });
}

// Commits in order of first put. Clearing afterwards means a later SaveValues commits only values
// put since, and puts never saved are dropped when the context is deleted.
void ScriptedMethodContext::SaveValues() {
    m_shared->log.guard(kSource, "SaveValues", [&] {
        for (const auto& [id, value] : m_pending) m_shared->values.commit(id, value);
        m_pending.clear();
        record(builtin("SaveValues"));
    });
}

// Resolves any stored object's name, not only variables, and answers 0 for an unknown name; it
// counts as cancellable.
DDLong ScriptedMethodContext::getItemId(const CStrPP& item) {
    return m_shared->log.guard(kSource, "getItemId", [&] {
        countCancellable();
        const DDLong id = m_shared->objects.idOf(item.str());
        HostCall entry = builtin("getItemId", {HostArg::name(item.str())});
        entry.result = std::to_string(id);
        record(std::move(entry));
        return id;
    });
}

// The source read does not get its own log entry. The copy fails, leaving nothing pending, when
// the source is unknown or missing, or when the destination is not a variable.
bool ScriptedMethodContext::CopyValue(const CStrPP& destination, const CStrPP& source) {
    return m_shared->log.guard(kSource, "CopyValue", [&] {
        const std::optional<CDDCommonVariant> value = currentValue(source);
        const DDLong destinationId = variableId(destination);
        const bool copied = value && destinationId != 0;
        if (copied) putPending(destinationId, *value);
        HostCall entry = builtin("CopyValue", {HostArg::name(destination.str()), HostArg::name(source.str())});
        entry.result = boolText(copied);
        record(std::move(entry));
        return copied;
    });
}

// No command is sent; Read and Write only count toward the abort and always answer 0.
int ScriptedMethodContext::sendCommand(const char* operation, const CStrPP& command) {
    return m_shared->log.guard(kSource, operation, [&] {
        countCancellable();
        HostCall entry = builtin(operation, {HostArg::name(command.str())});
        entry.result = std::string("0");
        record(std::move(entry));
        return 0;
    });
}

int ScriptedMethodContext::ReadCommand(const CStrPP& command) { return sendCommand("ReadCommand", command); }

int ScriptedMethodContext::WriteCommand(const CStrPP& command) { return sendCommand("WriteCommand", command); }
