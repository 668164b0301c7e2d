/*
 * Sends a totalizer command through RunMethod: the command code is put into the control and
 * written, then, after a delay with the same text, kTotalize is put and written so the device goes
 * on totalizing.
 */
#include "totalizer_methods.h"

namespace totalizer {

int SendTotalizerCommand(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                         bool abortFlag, IDDCalculationHost* host, const char* text, int code, DDLong control,
                         DDLong writeCommand) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [&](MethodRun& run) {
        // The locals as the body keeps them: the text shown and its buffer length.
        const CStrPP sz(text);
        const int iLen = 250;
        auto putLocals = [&] {
            run.PutLocals({{"sz", CDDCommonVariant(sz.ptr())}, {"iLen", CDDCommonVariant(iLen)}});
        };
        putLocals();
        run.Acknowledge(sz);
        PutIntValue(run, control, code);
        run.WriteCommand(writeCommand);
        // The locals are put again before the delay, so the acknowledgement and the delay prompt
        // are both given sz and iLen.
        putLocals();
        run.Delay(1, sz);
        PutIntValue(run, control, kTotalize);
        run.WriteCommand(writeCommand);
    });
}

}  // namespace totalizer
