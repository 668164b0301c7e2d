/*
 * Implements the shared method bodies over RunMethod, and typed helpers that turn an item id into
 * the run's variable name before using its context.
 */
#include "method_patterns.h"

#include "conditions.h"

int RereadMethod(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter, bool abortFlag,
                 IDDCalculationHost* host, std::span<const DDLong> readCommands) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [&](MethodRun& run) {
        // An empty span sends no command.
        for (DDLong command : readCommands) run.ReadCommand(command);
    });
}

int EmptyMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                    bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [](MethodRun&) {});
}

void StatusLimitReset(MethodRun& run, DDLong targetMode, DDLong quality, DDLong limit) {
    const int mode = GetIntValue(run, targetMode);
    const int qualityValue = GetIntValue(run, quality);
    // Mode and quality are both read before the test, so both reads happen even when the mode is
    // not MAN. For example, mode 16 with quality 48 puts 0, while quality 64 leaves the limit
    // unchanged.
    if (mode == kModeManual && (qualityValue == 32 || qualityValue == 48)) PutIntValue(run, limit, 0);
}

int GetIntValue(MethodRun& run, DDLong variable) { return run.Context().getIntValue(run.Name(variable)); }

// The put's result tells nothing the body acts on.
void PutIntValue(MethodRun& run, DDLong variable, int value) { run.Context().putIntValue(run.Name(variable), value); }

float GetFloatValue(MethodRun& run, DDLong variable) { return run.Context().getFloatValue(run.Name(variable)); }

void PutFloatValue(MethodRun& run, DDLong variable, float value) {
    run.Context().putFloatValue(run.Name(variable), value);
}
