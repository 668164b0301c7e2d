// The tag description and the maker's second variable for the same device
// parameter: editing either copies its value into the other and saves the
// values, so that both show the same tag.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_run.h"
#include "items/rules/standard_parameter_rows.h"

namespace rows {

constexpr VariableRow phys_tag_desc = kTagDescriptionRow;

constexpr VariableRow phys_tag_desc_vn = {
    .label = kTagDescription.label,
    .help = kTagDescription.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_STRING, .size = 32},
    .postEdit = {.present = true, .methods = {id::phys_tag_desc_vn_post_edit}},
};

constexpr MethodRow phys_tag_desc_post_edit = {.access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};
constexpr MethodRow phys_tag_desc_vn_post_edit = {.access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

}  // namespace rows

DD_VARIABLE_FROM_ROW(phys_tag_desc)
DD_VARIABLE_FROM_ROW(phys_tag_desc_vn)
DD_METHOD_FROM_ROW(phys_tag_desc_post_edit)
DD_METHOD_FROM_ROW(phys_tag_desc_vn_post_edit)

namespace {

// Copies one tag variable into the other and saves; nothing here can be
// cancelled.
void TagCopy(MethodRun& run, DDLong destination, DDLong source) {
    run.Context().CopyValue(run.Name(destination), run.Name(source));
    run.Context().SaveValues();
}

}  // namespace

// Also the post-edit method of every function block's tag description: it
// copies the physical block's tag whatever was edited.
int CDDAttributeCalculation::MethodBody_phys_tag_desc_post_edit(int context, CDDMethod* method, int parameter,
                                                                bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { TagCopy(run, id::phys_tag_desc_vn, id::phys_tag_desc); });
}

int CDDAttributeCalculation::MethodBody_phys_tag_desc_vn_post_edit(int context, CDDMethod* method, int parameter,
                                                                   bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { TagCopy(run, id::phys_tag_desc, id::phys_tag_desc_vn); });
}
