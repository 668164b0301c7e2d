// The access-code dialog: the device's access state beside the tool-side
// access and private codes, the access state read again before the dialog is
// edited, and the relation that has the host read it again whenever the
// device's access code changes.
#include "items/rules/access_items.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_patterns.h"

namespace rows {

constexpr const char* kAccessCodeDialogLabel = "Access code|de|Code Eingabe|fr|Entrée code|it|Codice accesso";

// The device's access code held in the tool only; no action carries it to the device.
constexpr VariableRow HMIACCESSCODE_LOCAL = {
    .label = kAccessCodeLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadWrite,
    .type = kAccessCodeType,
};

constexpr MenuRow OnlineDialog_access_code = {
    .access = DD_ACCESS_OFFLINE,
    .label = kAccessCodeDialogLabel,
    .entries = {{id::Page_access_code}},
    .preEdit = {.present = true, .methods = {id::pre_edit_OnlineDialog_access_code}},
};

constexpr MenuRow Page_access_code = {
    .access = DD_ACCESS_OFFLINE,
    .label = kAccessCodeDialogLabel,
    .entries = {{id::HMISTATELOCKING}, {id::Group_access_code}},
};

constexpr MenuRow Group_access_code = {
    .access = DD_ACCESS_OFFLINE,
    .label = kAccessCodeDialogLabel,
    .entries = {{id::HMIACCESSCODE_LOCAL}, {id::HMIPRIVATECODE_LOCAL}},
};

constexpr MethodRow pre_edit_OnlineDialog_access_code = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

// Writing the access code changes the access state on the device.
constexpr RefreshRow HMIACCESSCODE_to_HMISTATELOCKING = {.reread = {id::HMISTATELOCKING},
                                                         .changed = {id::HMIACCESSCODE}};

}  // namespace rows

DD_VARIABLE_FROM_ROW(HMIACCESSCODE_LOCAL)
DD_MENU_FROM_ROW(OnlineDialog_access_code)
DD_MENU_FROM_ROW(Page_access_code)
DD_MENU_FROM_ROW(Group_access_code)
DD_METHOD_FROM_ROW(pre_edit_OnlineDialog_access_code)
DD_REFRESH_FROM_ROW(HMIACCESSCODE_to_HMISTATELOCKING)

int CDDAttributeCalculation::MethodBody_pre_edit_OnlineDialog_access_code(int context, CDDMethod* method,
                                                                         int parameter, bool abortFlag,
                                                                         IDDCalculationHost* host) {
    static constexpr DDLong kRereads[] = {id::read_HMISTATELOCKING};
    return RereadMethod(*this, context, method, parameter, abortFlag, host, kRereads);
}
