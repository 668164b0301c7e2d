// Resets of the temperature extremes.  The user edits a tool-only copy of each
// device reset parameter; the copy's post-edit method copies a choice other
// than NO into the device parameter, writes it, sets the copy back to NO and
// saves the values.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_run.h"

namespace {

// Value of the NO choice. It is the default of every reset variable, the value ApplyLocalEditCopy
// checks for, and the value it writes back into the copy.
constexpr int kNo = 61444;

constexpr EnumeratorRow kResetChoices[] = {
    {kNo, "|en|NO|de|NEIN|fr|NON|it|NO"},
    {61445, "|en|YES|de|JA|fr|OUI|it|SI"},
};

// Two-byte enumerated type over kResetChoices with NO as the default. Device parameters and their
// local copies share it, so both accept the same values.
constexpr TypeRow ResetChoiceType() {
    return {.code = DD_TYPE_ENUMERATED,
            .size = 2,
            .defaultValue = Int(kNo),
            .maxEnumIndex = 0,
            .sharedEnumerators = kResetChoices};
}

// Each label serves a device parameter and its local copy alike, so the user sees the same text on
// both.
constexpr const char* kFluidResetLabel = "|en|RESET T FLUID|de|RESET T MESSST.|fr|RAZ T FLUIDE|it|RESET T FLUIDO";
constexpr const char* kElectronicsResetLabel =
    "|en|RESET T ELECTR.|de|RESET T ELEKTR.|fr|RAZ T ELECTR.|it|RESET T ELETTRON";

}  // namespace

namespace rows {

constexpr VariableRow PB_MAINTVORTEX_RESETTEMPFLUID = {
    .label = kFluidResetLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = ResetChoiceType(),
    .validity = ServiceAccessCondition,
};

// Tool-only copy of the fluid reset, class LOCAL. Its post-edit entry names the method whose body
// below calls ApplyLocalEditCopy with kFluidReset.
constexpr VariableRow PB_MAINTVORTEX_RESETTEMPFLUID_local = {
    .label = kFluidResetLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = WritableIf(WriteAccessCondition),
    .type = ResetChoiceType(),
    .postEdit = {.present = true, .methods = {id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local}},
    .validity = ServiceAccessCondition,
};

// Offline method row that the fluid copy's postEdit refers to by id. Its body is the matching
// MethodBody function at the end of this file.
constexpr MethodRow Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Edit PB_MAINTVORTEX_RESETTEMPFLUID",
    .help = "Used to update PB_MAINTVORTEX_RESETTEMPFLUID",
};

constexpr VariableRow PB_MAINTVORTEX_RESETTEMPELECTR = {
    .label = kElectronicsResetLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = ResetChoiceType(),
    .validity = ServiceAccessCondition,
};

// Tool-only copy of the electronics reset. Its post-edit method applies kElectronicsReset the same
// way as for the fluid.
constexpr VariableRow PB_MAINTVORTEX_RESETTEMPELECTR_local = {
    .label = kElectronicsResetLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = WritableIf(WriteAccessCondition),
    .type = ResetChoiceType(),
    .postEdit = {.present = true, .methods = {id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPELECTR_local}},
    .validity = ServiceAccessCondition,
};

// Offline method row that the electronics copy's postEdit refers to.
constexpr MethodRow Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPELECTR_local = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Edit PB_MAINTVORTEX_RESETTEMPELECTR",
    .help = "Used to update PB_MAINTVORTEX_RESETTEMPELECTR",
};

}  // namespace rows

namespace {

// A tool-only copy, the device variable it stands for and that variable's
// write command.
struct LocalEditCopy {
    // Id of the LOCAL variable the user edits.
    DDLong copy;
    // Id of the device parameter that receives the choice.
    DDLong device;
    // Id of the command sent once the device parameter holds the choice.
    DDLong writeCommand;
};

// Leaves the statements after a cancelled write; the copy then keeps its
// value and nothing is saved.
void ApplyLocalEditCopy(MethodRun& run, const LocalEditCopy& edit) {
    IDDMethodContext& context = run.Context();
    // The choice is read from the copy, never from the device parameter.
    const DDLong choice = context.getLongValue(run.Name(edit.copy));
    // NO means there is nothing to reset. The device parameter and the copy stay untouched, no
    // command is sent and nothing is saved.
    if (choice == kNo) return;
    // The device parameter must hold the choice before the write command, so the command carries
    // the new value.
    context.putLongValue(run.Name(edit.device), choice);
    run.WriteCommand(edit.writeCommand);
    // Setting the copy back to NO means a later run of this method without a new edit stops at the
    // NO check instead of resetting a second time.
    context.putLongValue(run.Name(edit.copy), kNo);
    // Saving comes last, so it stores the device parameter's new choice together with the copy's
    // NO.
    context.SaveValues();
}

// Ties the fluid copy, its device parameter and its write command together. The order must match
// the fields of LocalEditCopy: copy, device, writeCommand.
constexpr LocalEditCopy kFluidReset = {id::PB_MAINTVORTEX_RESETTEMPFLUID_local, id::PB_MAINTVORTEX_RESETTEMPFLUID,
                                       id::write_PB_MAINTVORTEX_RESETTEMPFLUID};
// Same triple for the electronics reset, in the same field order.
constexpr LocalEditCopy kElectronicsReset = {id::PB_MAINTVORTEX_RESETTEMPELECTR_local,
                                             id::PB_MAINTVORTEX_RESETTEMPELECTR,
                                             id::write_PB_MAINTVORTEX_RESETTEMPELECTR};

}  // namespace

// Each local copy is registered next to its device parameter and its post-edit method.
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_RESETTEMPFLUID)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_RESETTEMPFLUID_local)
DD_METHOD_FROM_ROW(Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_RESETTEMPELECTR)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_RESETTEMPELECTR_local)
DD_METHOD_FROM_ROW(Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPELECTR_local)

int CDDAttributeCalculation::MethodBody_Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local(
    int context, CDDMethod* method, int parameter, bool abortFlag, IDDCalculationHost* host) {
    // Hands this calculation and the host's arguments to RunMethod together with a lambda that
    // applies kFluidReset, and returns RunMethod's result.
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { ApplyLocalEditCopy(run, kFluidReset); });
}

int CDDAttributeCalculation::MethodBody_Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPELECTR_local(
    int context, CDDMethod* method, int parameter, bool abortFlag, IDDCalculationHost* host) {
    // Same as the fluid method, with kElectronicsReset.
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { ApplyLocalEditCopy(run, kElectronicsReset); });
}
