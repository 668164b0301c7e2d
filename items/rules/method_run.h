// The protocol every method body follows: a fresh method context, Begin, the
// statements with an abort check after each builtin that can be cancelled,
// the result -2 after an abort, and the context deleted on every path.
#pragma once

#include <initializer_list>
#include <utility>

#include "rule_context.h"

class MethodRun {
public:
    MethodRun(CDDAttributeCalculation& component, IDDMethodContext& context, bool abortFlag, CTempObjectChain& chain)
        : m_component(component), m_context(context), m_abortFlag(abortFlag), m_chain(chain) {}

    IDDMethodContext& Context() { return m_context; }
    CTempObjectChain& Chain() { return m_chain; }
    // The name of an item as its definition carries it; empty for an unknown ID.
    CStrPP Name(DDLong itemId) const;

    // What a body does before it leaves after a cancelled builtin.
    using CleanUp = void (*)(MethodRun&);

    // After a cancelled builtin, unless the abort flag was set: the clean-up
    // (if any), ProcessAbort(0) and leave the statements.
    void CheckAbort(CleanUp cleanUp = nullptr);
    // The description's own abort: the context's Abort, then leave the statements.
    [[noreturn]] void Abort();

    // The cancellable builtins, each followed by the abort check.
    int Acknowledge(const CStrPP& text);
    int Delay(int seconds, const CStrPP& text);
    int EditDeviceValue(const CStrPP& prompt, DDLong variable);
    DDLong ItemId(DDLong item);
    int ReadCommand(DDLong command, CleanUp cleanUp = nullptr);
    int WriteCommand(DDLong command, CleanUp cleanUp = nullptr);

    // Hands the context a new collection of the body's locals, in order.
    void PutLocals(std::initializer_list<std::pair<const char*, CDDCommonVariant>> locals);

private:
    CDDAttributeCalculation& m_component;
    IDDMethodContext& m_context;
    bool m_abortFlag;
    CTempObjectChain& m_chain;
};

using MethodStatements = void (*)(MethodRun&);

// Runs a body: the method's result, -2 after an abort, -1 when the host gives
// no method context.
template <class Statements>
int RunMethod(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter, bool abortFlag,
              IDDCalculationHost* host, Statements statements) {
    if (!host || !method) return -1;
    std::unique_ptr<IDDMethodContext> methodContext(host->CreateMethodContext(context));
    if (!methodContext) return -1;
    CTempObjectChain chain;
    int result = -1;
    try {
        methodContext->Begin(context, host, method->getcDefinition(), parameter);
        MethodRun run(component, *methodContext, abortFlag, chain);
        try {
            statements(run);
        } catch (int) {
            methodContext->putResult(-2);
        }
        result = methodContext->getResult();
    } catch (...) {
        result = -1;  // nothing a body meets may leave it
    }
    return result;
}
