// Method bodies that several methods share, each one function with the
// method's own data as parameters.  They follow the protocol of RunMethod.
#pragma once

#include <span>

#include "method_run.h"

// Sends the read commands in order, each followed by the abort check.
int RereadMethod(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter, bool abortFlag,
                 IDDCalculationHost* host, std::span<const DDLong> readCommands);

// Only creates and begins its method context and returns the context's result.
int EmptyMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                    bool abortFlag, IDDCalculationHost* host);

// A post-edit body that sets unit variables from a selector (what `sync`
// does) and then always saves the values.  It sends no command, so nothing
// in it is cancelled and it makes no abort check.
template <class Sync>
int UnitSyncMethod(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                   bool abortFlag, IDDCalculationHost* host, Sync sync) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [&](MethodRun& run) {
        sync(run);
        run.Context().SaveValues();
    });
}

// Puts 0 (OK) into a status limit when the block's target mode is MAN and
// the quality is good (32 or 48); both are read first, the mode before the
// quality.  Nothing here can be cancelled.
void StatusLimitReset(MethodRun& run, DDLong targetMode, DDLong quality, DDLong limit);

// Values of the method's data, named by the item's definition.
int GetIntValue(MethodRun& run, DDLong variable);
void PutIntValue(MethodRun& run, DDLong variable, int value);
float GetFloatValue(MethodRun& run, DDLong variable);
void PutFloatValue(MethodRun& run, DDLong variable, float value);
