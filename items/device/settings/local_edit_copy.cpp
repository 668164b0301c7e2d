/*
 * Carries out the post-edit steps that a LocalEditCopy describes. The device variable is always
 * set first. The write command and the reset-and-save then run in the order that edit.order picks.
 * With SAVE_FIRST_WRITE_ONLINE the write also depends on the tool being online.
 */
#include "local_edit_copy.h"

#include "catalogue/item_ids.h"
#include "items/rules/method_patterns.h"

namespace {

// The results of the copy and of the puts are not acted upon.
void SetDeviceVariable(MethodRun& run, const LocalEditCopy& edit) {
    if (edit.fixedValue) {
        run.Context().putLongValue(run.Name(edit.device), *edit.fixedValue);
    } else {
        run.Context().CopyValue(run.Name(edit.device), run.Name(edit.copy));
    }
}

void ResetCopy(MethodRun& run, const LocalEditCopy& edit) {
    // A restingValue of any kind other than FLOAT is put as a long.
    if (edit.restingValue.kind == Literal::FLOAT) {
        PutFloatValue(run, edit.copy, float(edit.restingValue.number));
    } else {
        run.Context().putLongValue(run.Name(edit.copy), DDLong(edit.restingValue.number));
    }
}

}  // namespace

void ApplyLocalEditCopy(MethodRun& run, const LocalEditCopy& edit) {
    SetDeviceVariable(run, edit);
    if (edit.order == LocalEditCopy::Order::WRITE_FIRST) {
        run.WriteCommand(edit.writeCommand);
        ResetCopy(run, edit);
        run.Context().SaveValues();
        return;
    }
    ResetCopy(run, edit);
    run.Context().SaveValues();
    // GetIntValue reads isOnlineLocal through the run. Any value other than 1 skips the write, so
    // the new device value stays saved in the tool but is not sent.
    if (GetIntValue(run, id::isOnlineLocal) == 1) run.WriteCommand(edit.writeCommand);
}
