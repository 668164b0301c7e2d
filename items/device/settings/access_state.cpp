// The access state that the write-access and service-access conditions of the
// whole component read, the access code that sets it, the customer's private
// code with its tool-only copy, the online test and the access-code counter.
#include "items/rules/access_codes.h"
#include "items/rules/access_items.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_patterns.h"
#include "local_edit_copy.h"

namespace {

// The private codes are shown, edited and limited as the access code.
constexpr TypeRow kPrivateCodeType = {.code = DD_TYPE_FLOAT,
                                      .displayFormat = "4.0f",
                                      .editFormat = "4.0f",
                                      .ranges = {{Double(0.0), Double(9999.0)}},
                                      .defaultValue = Double(kPrivateCodeFactoryValue)};

constexpr const char* kPrivateCodeLabel = "DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE UTILISATEUR|it|CODICE PRIVATO";
constexpr const char* kTransferLabel = "Transfer|de|Übertragen";

// Neither write locking nor the hardware write protection counts here.
bool AccessNotLockedCondition(RuleContext& rules) { return rules.ValueIsNot(id::HMISTATELOCKING, kAccessLocked); }

}  // namespace

namespace rows {

constexpr VariableRow HMIACCESSCODE = {
    .label = kAccessCodeLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = kAccessCodeType,
    .postEdit = {.present = true, .methods = {id::UpdateAccessCode}},
};

constexpr MethodRow UpdateAccessCode = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = kTransferLabel};

constexpr MethodRow UpdateAccessCodeAfterRead = {
    .access = DD_ACCESS_ONLINE, .classes = {DD_CLASS_CONTAINED}, .label = kTransferLabel};

constexpr VariableRow HMIPRIVATECODE = {
    .label = kPrivateCodeLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(UnlockedAccessCondition),
    .type = kPrivateCodeType,
};

constexpr VariableRow HMIPRIVATECODE_LOCAL = {
    .label = kPrivateCodeLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = WritableIf(UnlockedAccessCondition),
    .type = kPrivateCodeType,
    .postEdit = {.present = true, .methods = {id::post_edit_HMIPRIVATECODE_LOCAL}},
    .validity = AccessNotLockedCondition,
};

constexpr MethodRow post_edit_HMIPRIVATECODE_LOCAL = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = "Set", .validity = AccessNotLockedCondition};

constexpr MethodRow UpdatePrivateCode = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = kTransferLabel};

constexpr VariableRow HMISTATELOCKING = {
    .label = kAccessStateLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = kAccessStateType,
    .postRead = {.present = true, .methods = {id::post_read_HMISTATELOCKING}},
};

constexpr VariableRow OnlineTest = {
    .label = "Online Test",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_INTEGER, .size = 2, .displayFormat = "%d", .editFormat = "%d", .defaultValue = Int(0)},
};

constexpr VariableRow HMIACCESSCODECOUNTER = {
    .label = "|en|ACCESS CODE CNTR|de|CODE EING.ZÄHLER|fr|CONTROLE CODE|it|ACC. CODICE CNTR",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "7.0f", .editFormat = "7.0f",
             .ranges = {{Double(0.0), Double(1.0E21)}}},
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(HMIACCESSCODE)
DD_METHOD_FROM_ROW(UpdateAccessCode)
DD_METHOD_FROM_ROW(UpdateAccessCodeAfterRead)
DD_VARIABLE_FROM_ROW(HMIPRIVATECODE)
DD_VARIABLE_FROM_ROW(HMIPRIVATECODE_LOCAL)
DD_METHOD_FROM_ROW(post_edit_HMIPRIVATECODE_LOCAL)
DD_METHOD_FROM_ROW(UpdatePrivateCode)
DD_VARIABLE_FROM_ROW(HMISTATELOCKING)
DD_VARIABLE_FROM_ROW(OnlineTest)
DD_VARIABLE_FROM_ROW(HMIACCESSCODECOUNTER)

namespace {

// A private code with a fractional part never equals a whole code: both are
// compared in double precision.
DDLong StateForPrivateCode(MethodRun& run, double code) {
    const double privateCode = GetFloatValue(run, id::HMIPRIVATECODE);
    return privateCode == code ? kAccessCustomer : kAccessLocked;
}

void PutAccessState(MethodRun& run, DDLong state) {
    run.Context().putLongValue(run.Name(id::HMISTATELOCKING), state);
    run.Context().SaveValues();
}

constexpr LocalEditCopy kPrivateCodeCopy = {
    .copy = id::HMIPRIVATECODE_LOCAL,
    .device = id::HMIPRIVATECODE,
    .writeCommand = id::write_HMIPRIVATECODE,
    .restingValue = Float(0.0f),
    .order = LocalEditCopy::Order::SAVE_FIRST_WRITE_ONLINE,
};

}  // namespace

// The service access code is tested before the private code, so a private
// code equal to it never gives customer access.  The code just entered comes
// as the host hands it over: a long integer.
int CDDAttributeCalculation::MethodBody_UpdateAccessCode(int context, CDDMethod* method, int parameter,
                                                         bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        const DDLong code = run.Context().getEditedValue();
        PutAccessState(run, code == kServiceAccessCode ? kAccessService : StateForPrivateCode(run, double(code)));
    });
}

// The same decision on the access code's current value, a float that is read
// once for the service test and once more for the private-code test.
int CDDAttributeCalculation::MethodBody_UpdateAccessCodeAfterRead(int context, CDDMethod* method, int parameter,
                                                                  bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        if (double(GetFloatValue(run, id::HMIACCESSCODE)) == double(kServiceAccessCode)) {
            PutAccessState(run, kAccessService);
        } else {
            PutAccessState(run, StateForPrivateCode(run, GetFloatValue(run, id::HMIACCESSCODE)));
        }
    });
}

int CDDAttributeCalculation::MethodBody_post_edit_HMIPRIVATECODE_LOCAL(int context, CDDMethod* method, int parameter,
                                                                      bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { ApplyLocalEditCopy(run, kPrivateCodeCopy); });
}

int CDDAttributeCalculation::MethodBody_UpdatePrivateCode(int context, CDDMethod* method, int parameter,
                                                          bool abortFlag, IDDCalculationHost* host) {
    return EmptyMethodBody(*this, context, method, parameter, abortFlag, host);
}
