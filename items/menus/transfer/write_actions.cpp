// The actions around a write of the whole write list: the pre-write action
// opens the device with the service access code after saving the access
// state, the post-write action writes back the code of the saved state.  With
// them the abort method, its flag, the saved access state, and two methods
// that nothing names: a notice and an empty method.
#include <cmath>

#include "items/rules/access_codes.h"
#include "items/rules/access_items.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_patterns.h"

namespace rows {

constexpr VariableRow local_abort = {
    .label = "ABORT",
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_INTEGER, .size = 1, .displayFormat = "%d", .editFormat = "%d", .defaultValue = Int(0)},
};

// The access state as the pre-write action saved it, held in the tool only:
// the access state's label, type and post-read action, but class LOCAL.
constexpr VariableRow HMISTATELOCKING_BACKUP = {
    .label = kAccessStateLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = kAccessStateType,
    .postRead = {.present = true, .methods = {id::post_read_HMISTATELOCKING}},
};

constexpr MethodRow give_update_notice = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Edit Notice",
    .help = "Note to the operator that this information must be sent before further editing.",
};

constexpr MethodRow SetNodeAddress = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Set Address..."
             "  |de|Adresse vergeben..."
             "  |fr|Attribuer adresse..."
             "  |it|Assegna indirizzo ..."
             "  |es|&Asignar dirección...",
};

constexpr MethodRow meth_abort = {.access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

constexpr MethodRow Method_Write_to_Device_PreWriteActions = {
    .access = DD_ACCESS_ONLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Method_Write_to_Device_PreWriteActions",
};

constexpr MethodRow Method_Write_to_Device_PostWriteActions = {
    .access = DD_ACCESS_ONLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

}  // namespace rows

DD_VARIABLE_FROM_ROW(local_abort)
DD_VARIABLE_FROM_ROW(HMISTATELOCKING_BACKUP)
DD_METHOD_FROM_ROW(give_update_notice)
DD_METHOD_FROM_ROW(SetNodeAddress)
DD_METHOD_FROM_ROW(meth_abort)
DD_METHOD_FROM_ROW(Method_Write_to_Device_PreWriteActions)
DD_METHOD_FROM_ROW(Method_Write_to_Device_PostWriteActions)

namespace {

constexpr const char* kWriteProtectedMessage = "Device is write protected!  |de|Gerät verriegelt!";

constexpr const char* kNotice =
    "NOTICE - This information must be sent to the transmitter   to update dependent parameters."
    "|de|Dieser Wert muss zum Geraet   gesendet werden um davon abhaengige Parameter zu aktualisieren.";

constexpr const char* kAbortMessage =
    "Process was aborted,\nsettings are possibly not completed."
    "   |de|Vorgang wurde abgebrochen,\nEinstellungen sind möglicherweise nicht   vollständig."
    "   |fr|Le procédé a été arrêté,\nles réglages sont probablement incomplets."
    "   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete."
    "  |es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos.";

// The access code that opens the access state the pre-write action saved.
// The saved state is read as a float and its whole part compared; a state
// outside the three (an unknown code, a value no integer holds) counts as
// locked, so that the service code is never left open.
float AccessCodeOfSavedState(MethodRun& run) {
    const double saved = std::trunc(double(GetFloatValue(run, id::HMISTATELOCKING_BACKUP)));
    if (saved == kAccessCustomer) return GetFloatValue(run, id::HMIPRIVATECODE);
    if (saved == kAccessService) return float(kServiceAccessCode);
    return 0.0f;
}

// Writes back the code of the saved state and saves it in the tool at once,
// before anything can cancel, so that the service code stays behind neither
// in the device nor in the tool.
void WriteBackSavedAccessCode(MethodRun& run) {
    PutFloatValue(run, id::HMIACCESSCODE, AccessCodeOfSavedState(run));
    run.Context().WriteCommand(run.Name(id::write_HMIACCESSCODE));
    run.Context().SaveValues();
}

// The clean-up of a pre-write action cancelled once the service code went
// to the device; the cancel itself is being handled, so nothing in it is
// checked again.
void CloseAccessOpenedForTheWrite(MethodRun& run) { WriteBackSavedAccessCode(run); }

void RefuseWriteProtectedDevice(MethodRun& run) {
    run.PutLocals({});
    run.Acknowledge(kWriteProtectedMessage);
    run.Abort();
}

}  // namespace

int CDDAttributeCalculation::MethodBody_Method_Write_to_Device_PreWriteActions(int context, CDDMethod* method,
                                                                              int parameter, bool abortFlag,
                                                                              IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        run.Context().AddAbortMethod(run.Name(id::meth_abort));
        run.ReadCommand(id::read_HMISTATELOCKING);
        run.ReadCommand(id::read_phys_hw_write_protection);
        run.ReadCommand(id::read_phys_write_locking);
        // Any value but 0 counts as protected, not only the code 1.
        if (run.Context().getLongValue(run.Name(id::phys_hw_write_protection)) != 0) RefuseWriteProtectedDevice(run);
        run.Context().CopyValue(run.Name(id::HMISTATELOCKING_BACKUP), run.Name(id::HMISTATELOCKING));
        PutFloatValue(run, id::HMIACCESSCODE, float(kServiceAccessCode));
        run.WriteCommand(id::write_HMIACCESSCODE, CloseAccessOpenedForTheWrite);
        run.ReadCommand(id::read_HMISTATELOCKING, CloseAccessOpenedForTheWrite);
        run.ReadCommand(id::read_phys_write_locking, CloseAccessOpenedForTheWrite);
        run.Context().SaveValues();
    });
}

int CDDAttributeCalculation::MethodBody_Method_Write_to_Device_PostWriteActions(int context, CDDMethod* method,
                                                                               int parameter, bool abortFlag,
                                                                               IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        WriteBackSavedAccessCode(run);
        run.CheckAbort();
        run.ReadCommand(id::read_HMISTATELOCKING);
        run.ReadCommand(id::read_phys_write_locking);
    });
}

int CDDAttributeCalculation::MethodBody_meth_abort(int context, CDDMethod* method, int parameter, bool abortFlag,
                                                   IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        PutIntValue(run, id::local_abort, 1);
        run.PutLocals({});
        run.Acknowledge(kAbortMessage);
        run.Context().SaveValues();
    });
}

int CDDAttributeCalculation::MethodBody_give_update_notice(int context, CDDMethod* method, int parameter,
                                                           bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        run.PutLocals({});
        run.Acknowledge(kNotice);
    });
}

int CDDAttributeCalculation::MethodBody_SetNodeAddress(int context, CDDMethod* method, int parameter, bool abortFlag,
                                                       IDDCalculationHost* host) {
    return EmptyMethodBody(*this, context, method, parameter, abortFlag, host);
}
