// The numeric software revision: the split software revision parameter
// (one unsigned variable per leading character and a text for the rest) and
// the method that folds its decimal digits into phys_software_rev_numeric.
#include "items/rules/item_macros.h"
#include "items/rules/method_run.h"

namespace rows {

constexpr const char* kSoftwareRevisionLabel = "Software Revision"
                                               "  |de|Software-Revision"
                                               "  |fr|Révision logiciel"
                                               "  |it|Versione software"
                                               "  |es|Revisión de software";

constexpr VariableRow phys_software_rev_numeric = {
    .label = kSoftwareRevisionLabel,
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = UnsignedType(2, Int(0)),
};

// One character of the revision text, held as its 8-bit code.
constexpr VariableRow kRevisionCharacter = {
    .label = kSoftwareRevisionLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

constexpr VariableRow phys_software_rev_000 = kRevisionCharacter;
constexpr VariableRow phys_software_rev_001 = kRevisionCharacter;
constexpr VariableRow phys_software_rev_002 = kRevisionCharacter;
constexpr VariableRow phys_software_rev_003 = kRevisionCharacter;
constexpr VariableRow phys_software_rev_004 = kRevisionCharacter;
constexpr VariableRow phys_software_rev_005 = kRevisionCharacter;

constexpr VariableRow phys_software_rev_rest = {
    .label = kSoftwareRevisionLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 10},
};

constexpr MethodRow GetNumericSoftwareRevision = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "GetNumericSoftwareRevision",
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(phys_software_rev_numeric)
DD_VARIABLE_FROM_ROW(phys_software_rev_000)
DD_VARIABLE_FROM_ROW(phys_software_rev_001)
DD_VARIABLE_FROM_ROW(phys_software_rev_002)
DD_VARIABLE_FROM_ROW(phys_software_rev_003)
DD_VARIABLE_FROM_ROW(phys_software_rev_004)
DD_VARIABLE_FROM_ROW(phys_software_rev_005)
DD_VARIABLE_FROM_ROW(phys_software_rev_rest)
DD_METHOD_FROM_ROW(GetNumericSoftwareRevision)

namespace {

// Characters 2 to 6 of the revision text; character 1 and the rest are read
// from the device but take no part.
constexpr DDLong kFoldedCharacters[] = {id::phys_software_rev_001, id::phys_software_rev_002,
                                        id::phys_software_rev_003, id::phys_software_rev_004,
                                        id::phys_software_rev_005};

constexpr int kDigitZero = 48;  // '0'
constexpr int kAfterDigitNine = 58;

// Every decimal digit among the characters, in order, is appended to the
// number; any other character is passed over.  Each test asks the context anew,
// so the value appended is the third answer, whatever it is: the number wraps
// as a 32-bit int rather than overflow.
int FoldRevisionDigits(MethodRun& run) {
    unsigned revision = 0;
    for (DDLong character : kFoldedCharacters) {
        const CStrPP name = run.Name(character);
        if (run.Context().getIntValue(name) < kDigitZero) continue;
        if (!(run.Context().getIntValue(name) < kAfterDigitNine)) continue;
        revision = revision * 10u + unsigned(run.Context().getIntValue(name)) - unsigned(kDigitZero);
    }
    return int(revision);
}

}  // namespace

int CDDAttributeCalculation::MethodBody_GetNumericSoftwareRevision(int context, CDDMethod* method, int parameter,
                                                                   bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        run.ReadCommand(id::read_phys_software_rev_numeric);
        run.Context().putIntValue(run.Name(id::phys_software_rev_numeric), FoldRevisionDigits(run));
    });
}
