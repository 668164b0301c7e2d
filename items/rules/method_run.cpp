/*
 * Runs a method body's builtins against its method context. Each cancellable call passes the
 * item's name to the host and then checks for an abort. On an aborted context with no abort flag
 * set, the check runs the optional clean-up, calls ProcessAbort(0) and throws the int that
 * RunMethod turns into -2.
 */
#include "method_run.h"

CStrPP MethodRun::Name(DDLong itemId) const {
    const CDDDefinition* definition = m_component.Definition(itemId);
    return definition ? definition->getName() : CStrPP();
}

void MethodRun::CheckAbort(CleanUp cleanUp) {
    // With the abort flag set, an aborted context is ignored here and the body carries on.
    if (m_context.isAborted() && !m_abortFlag) {
        if (cleanUp) cleanUp(*this);
        m_context.ProcessAbort(0);
        throw 0;
    }
}

void MethodRun::Abort() {
    m_context.Abort();
    throw 0;
}

int MethodRun::Acknowledge(const CStrPP& text) {
    const int answer = m_context.Acknowledge(text, nullptr);
    CheckAbort();
    return answer;
}

int MethodRun::Delay(int seconds, const CStrPP& text) {
    const int answer = m_context.Delay(seconds, text, nullptr);
    CheckAbort();
    return answer;
}

int MethodRun::EditDeviceValue(const CStrPP& prompt, DDLong variable) {
    const int answer = m_context.EditDeviceValue(prompt, nullptr, Name(variable));
    CheckAbort();
    return answer;
}

DDLong MethodRun::ItemId(DDLong item) {
    const DDLong answer = m_context.getItemId(Name(item));
    CheckAbort();
    return answer;
}

int MethodRun::ReadCommand(DDLong command, CleanUp cleanUp) {
    const int answer = m_context.ReadCommand(Name(command));
    CheckAbort(cleanUp);
    return answer;
}

int MethodRun::WriteCommand(DDLong command, CleanUp cleanUp) {
    const int answer = m_context.WriteCommand(Name(command));
    CheckAbort(cleanUp);
    return answer;
}

void MethodRun::PutLocals(std::initializer_list<std::pair<const char*, CDDCommonVariant>> locals) {
    auto collection = std::make_unique<CVBCollection>();
    for (const auto& [name, value] : locals) collection->Add(CStrPP(name), value);
    // release hands the collection to the context; until then the unique_ptr frees it if an Add
    // throws.
    m_context.putLocalVariables(collection.release());
}
