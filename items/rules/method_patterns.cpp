#include "method_patterns.h"

int RereadMethod(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter, bool abortFlag,
                 IDDCalculationHost* host, std::span<const DDLong> readCommands) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [&](MethodRun& run) {
        for (DDLong command : readCommands) run.ReadCommand(command);
    });
}

int EmptyMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                    bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [](MethodRun&) {});
}

int GetIntValue(MethodRun& run, DDLong variable) { return run.Context().getIntValue(run.Name(variable)); }

// The put's result tells nothing the body acts on.
void PutIntValue(MethodRun& run, DDLong variable, int value) { run.Context().putIntValue(run.Name(variable), value); }

float GetFloatValue(MethodRun& run, DDLong variable) { return run.Context().getFloatValue(run.Name(variable)); }

void PutFloatValue(MethodRun& run, DDLong variable, float value) {
    run.Context().putFloatValue(run.Name(variable), value);
}
