// The local display: its language, the damping of the shown values, the
// contrast, and the display test, which the user starts through a tool-only
// copy.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "local_edit_copy.h"
#include "settings_types.h"

namespace {

// HMITST and its local copy HMITST_LOCAL share this label, so the user sees the same text in each
// language for both.
constexpr const char* kTestDisplayLabel = "TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY";

}  // namespace

namespace rows {

// The enumerator values are not contiguous, and maxEnumIndex is the largest of them, 62005. Each
// text has only an |en| entry, which holds the language's own name.
constexpr VariableRow HMILANGUAGE = {
    .label = "LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 62005,
             .enumerators = {{61952, "|en|ENGLISH"},
                             {61953, "|en|DEUTSCH"},
                             {61973, "|en|FRANCAIS"},
                             {61974, "|en|ESPANOL"},
                             {61975, "|en|ITALIANO"},
                             {61976, "|en|NEDERLANDS"},
                             {61978, "|en|NORSK"},
                             {61979, "|en|SVENSKA"},
                             {61980, "|en|SUOMI"},
                             {61982, "|en|PORTUGUESE"},
                             {61997, "|en|POLSKI"},
                             {62005, "|en|CESKI"}}},
};

// The 4.0f format shows and edits whole seconds only. The range is 0 to 100 and the default is 1.
constexpr VariableRow HMI_DAMPING = {
    .label = "DISPLAY DAMPING|de|DÄMPFUNG ANZEIGE|fr|AMORTISS.AFFICH.|it|SMORZAM. DISPLAY",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "4.0f",
             .editFormat = "4.0f",
             .ranges = {{Double(0.0), Double(100.0)}},
             .defaultValue = Double(1.0)},
    .unit = {.constant = "s"},
};

// Unlike the damping, the range starts at 10 rather than 0. The default of 50 lies inside the 10
// to 100 range.
constexpr VariableRow HMILCDCONTRAST = {
    .label = "CONTRAST LCD|de|KONTRAST LCD|fr|CONTRASTE LCD|it|CONTRASTO LCD",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "4.0f",
             .editFormat = "4.0f",
             .ranges = {{Double(10.0), Double(100.0)}},
             .defaultValue = Double(50.0)},
    .unit = {.constant = "%"},
};

// The device's test switch. The post-edit of HMITST_LOCAL puts ON into it and sends write_HMITST.
constexpr VariableRow HMITST = {
    .label = kTestDisplayLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::OffOnType(),
};

// Declared with offline access. The write it sends does not wait for a connection, because
// kDisplayTestCopy keeps the default WRITE_FIRST order.
constexpr MethodRow HMITST_LOCAL_PostEdit = {.access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

// A tool-only copy (DD_CLASS_LOCAL). After each edit, HMITST_LOCAL_PostEdit sets HMITST to ON and
// writes it. It then sets this copy back to OFF and saves the values, so the copy rests at OFF
// between edits.
constexpr VariableRow HMITST_LOCAL = {
    .label = kTestDisplayLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::OffOnType(),
    .postEdit = {.present = true, .methods = {id::HMITST_LOCAL_PostEdit}},
};

}  // namespace rows

// DD_VARIABLE_FROM_ROW and DD_METHOD_FROM_ROW turn each row in rows into its item.
DD_VARIABLE_FROM_ROW(HMILANGUAGE)
DD_VARIABLE_FROM_ROW(HMI_DAMPING)
DD_VARIABLE_FROM_ROW(HMILCDCONTRAST)
DD_VARIABLE_FROM_ROW(HMITST)
DD_METHOD_FROM_ROW(HMITST_LOCAL_PostEdit)
DD_VARIABLE_FROM_ROW(HMITST_LOCAL)

namespace {

// Every edit of the copy switches the test on, also one to OFF: the choice
// is never read.  The write goes out whether or not the tool is connected.
constexpr LocalEditCopy kDisplayTestCopy = {
    .copy = id::HMITST_LOCAL,
    .device = id::HMITST,
    .writeCommand = id::write_HMITST,
    .restingValue = Long(settings::kOff),
    .fixedValue = settings::kOn,
};

}  // namespace

// The body of the post-edit method named by HMITST_LOCAL. RunMethod receives the call's context,
// method, parameter, abort flag and host, and runs the lambda with a MethodRun.
int CDDAttributeCalculation::MethodBody_HMITST_LOCAL_PostEdit(int context, CDDMethod* method, int parameter,
                                                              bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { ApplyLocalEditCopy(run, kDisplayTestCopy); });
}
