// The physical block's four reset methods: each puts a reset code into
// phys_factory_reset, or lets the user edit it, and sends
// write_phys_factory_reset.
#include "items/rules/item_macros.h"
#include "items/rules/method_run.h"

namespace rows {

// Serves twice: as the label of method_phys_factory_reset_params and as the text that this
// method's body asks the user to acknowledge.
constexpr const char* kFactoryResetLabel = "Factory Reset"
                                           "  |de|Rücksetzen in Auslieferzustand"
                                           "  |fr|Remise à l'état de livraison"
                                           "  |it|Reset allo stato d fornitura"
                                           "  |es|Reposición al estado original de suministro";

// Its body stores reset code 1 after the acknowledgement.
constexpr MethodRow method_phys_factory_reset_params = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = kFactoryResetLabel,
};

// Its body sends code 2506 after showing the text phys_device_reset_cmd.
constexpr MethodRow method_phys_factory_reset_warm = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Warm start"
             "  |de|Warmstart"
             "  |fr|Démarrage à chaud"
             "  |it|Avvio a caldo"
             "  |es|Arranque en caliente",
};

// The '126' appears only in the label. The body sends code 2712, and nothing in it handles an
// address.
constexpr MethodRow method_phys_factory_reset_address = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Reset Address to '126'"
             "  |de|Rücksetzen der Adresse auf '126'"
             "  |fr|Remise de l'adresse à '126'"
             "  |it|Riportare l'indirizzo su '126'"
             "  |es|Reponer dirección a '126'",
};

// Has no fixed code: its body sends whatever value the user leaves in phys_factory_reset.
constexpr MethodRow method_phys_factory_reset_device_specific = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Reset (device specific)"
             "  |de|Rücksetzen (Gerätespezifisch)"
             "  |fr|Remise à zéro (spécifique à l'appareil)"
             "  |it|Reset (specifico per il tipo di dispositivo)"
             "  |es|Reset (específ. aparato)",
};

}  // namespace rows

// Each method row becomes an item here; each has a matching MethodBody_ member below that carries
// its name.
DD_METHOD_FROM_ROW(method_phys_factory_reset_params)
DD_METHOD_FROM_ROW(method_phys_factory_reset_warm)
DD_METHOD_FROM_ROW(method_phys_factory_reset_address)
DD_METHOD_FROM_ROW(method_phys_factory_reset_device_specific)

namespace {

// Used as the prompt only by the device-specific body; the other bodies acknowledge their own
// texts.
constexpr const char* kEditPrompt = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";

// The locals of the bodies that list more than the status; no statement sets
// status or iLen, so they stay 0.
void PutStatusTextAndLength(MethodRun& run, const char* text) {
    // sz carries the text passed in. For the warm-start and address methods it therefore holds the
    // same text they acknowledge.
    run.PutLocals({{"status", CDDCommonVariant(0)}, {"sz", CDDCommonVariant(text)}, {"iLen", CDDCommonVariant(0)}});
}

// Writes the reset code the user has confirmed; the put is not cancellable,
// the write command is.
void SendResetCode(MethodRun& run, int code) {
    // The put must come first. write_phys_factory_reset carries only phys_factory_reset, so it
    // sends whatever the context holds when it runs, and swapping the two lines would send the
    // previous code.
    run.Context().putIntValue(run.Name(id::phys_factory_reset), code);
    run.WriteCommand(id::write_phys_factory_reset);
}

// Methods 5 and 6 show their buffer's text, as it stands, before the reset.
void AcknowledgedReset(MethodRun& run, const char* text, int code) {
    PutStatusTextAndLength(run, text);
    run.Acknowledge(text);
    SendResetCode(run, code);
}

}  // namespace

int CDDAttributeCalculation::MethodBody_method_phys_factory_reset_params(int context, CDDMethod* method,
                                                                        int parameter, bool abortFlag,
                                                                        IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        // Puts only status, unlike the other three bodies, which also put sz and iLen through
        // PutStatusTextAndLength.
        run.PutLocals({{"status", CDDCommonVariant(0)}});
        run.Acknowledge(rows::kFactoryResetLabel);
        // Example: after the user acknowledges, phys_factory_reset becomes 1 and relative index 19
        // of the physical block is written.
        SendResetCode(run, 1);
    });
}

int CDDAttributeCalculation::MethodBody_method_phys_factory_reset_warm(int context, CDDMethod* method,
                                                                      int parameter, bool abortFlag,
                                                                      IDDCalculationHost* host) {
    // Trace: sz and the acknowledged text are both phys_device_reset_cmd, then code 2506 is put
    // and written.
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { AcknowledgedReset(run, "phys_device_reset_cmd", 2506); });
}

int CDDAttributeCalculation::MethodBody_method_phys_factory_reset_address(int context, CDDMethod* method,
                                                                         int parameter, bool abortFlag,
                                                                         IDDCalculationHost* host) {
    // Follows the same path as the warm start, with the text factory_reset_ADDRESS and code 2712.
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { AcknowledgedReset(run, "factory_reset_ADDRESS", 2712); });
}

// The user edits the reset code in place; whatever the edit leaves is sent.
int CDDAttributeCalculation::MethodBody_method_phys_factory_reset_device_specific(int context, CDDMethod* method,
                                                                                 int parameter, bool abortFlag,
                                                                                 IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        // Keeps the same three locals as the warm-start and address methods, with an empty text.
        PutStatusTextAndLength(run, "");
        // The edit works on phys_factory_reset itself, so no separate put is needed before the
        // write.
        run.EditDeviceValue(kEditPrompt, id::phys_factory_reset);
        // Written directly rather than through SendResetCode, which would overwrite the edited
        // value with a fixed code.
        run.WriteCommand(id::write_phys_factory_reset);
    });
}
