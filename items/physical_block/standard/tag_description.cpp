// The tag description and the maker's second variable for the same device
// parameter: editing either copies its value into the other and saves the
// values, so that both show the same tag.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_run.h"

namespace rows {

constexpr const char* kTagLabel = "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG";
constexpr const char* kTagHelp = "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant."
                                 "  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben."
                                 "  |fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil."
                                 "  |it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto."
                                 "  |es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. ";

constexpr VariableRow phys_tag_desc = {
    .label = kTagLabel,
    .help = kTagHelp,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_STRING, .size = 32},
    .postEdit = {.present = true, .methods = {id::phys_tag_desc_post_edit}},
};

constexpr VariableRow phys_tag_desc_vn = {
    .label = kTagLabel,
    .help = kTagHelp,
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
