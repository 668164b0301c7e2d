// The physical block's bus address, user display and configuration
// parameters.  IDENTNUMBER shows, as its one enumerator, the ident number that
// belongs to the current choice of the ident number selector.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace {

constexpr TypeRow IntegerType(int size) {
    return {.code = DD_TYPE_INTEGER, .size = size, .displayFormat = "%d", .editFormat = "%d"};
}

}  // namespace

namespace rows {

constexpr VariableRow PB_DEV_BUS_ADDR = {
    .label = "FIELDBUS ADDRESS|de|BUS-ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = IntegerType(1),
};

constexpr VariableRow PH_USER_DISP_VALUE = {
    .label = "PH_USER_DISP_VALUE",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
    .validity = ServiceAccessCondition,
};

constexpr VariableRow USER_DISP_VALUE_TEXT = {
    .label = "USER_DISP_VALUE_TEXT",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_STRING, .size = 16, .defaultValue = Text("")},
    .validity = ServiceAccessCondition,
};

constexpr VariableRow CLEAR_LAST_ERROR = {
    .label = "CLEAR_LAST_ERROR",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(2),
    .validity = ServiceAccessCondition,
};

// The label repeats that of DEVICETYPESTORED.
constexpr VariableRow DEV_BUS_ADDR_CONFIG = {
    .label = "DEVICETYPESTORED",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = IntegerType(1),
};

// The enumerator comes from the ident number rule below.
constexpr VariableRow IDENTNUMBER = {
    .label = "IDENT. NUMBER|de|IDENT. NUMMER",
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED, .size = 1, .defaultValue = Int(0), .maxEnumIndex = 0},
};

constexpr VariableRow CHECK_CFG = {
    .label = "CHECK CONFIG.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(1),
             .maxEnumIndex = 0,
             .enumerators = {{1, "ACCEPTED"}, {0, "NOT ACCEPTED"}}},
};

constexpr VariableRow DEVICETYPESTORED = {
    .label = "DEVICETYPESTORED",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = IntegerType(2),
};

}  // namespace rows

namespace {

// The ident number that each choice of phys_ident_number stands for: the
// profile's 0x9740, the device's own 0x153C, and for the two earlier models
// (choices 128 and 129) their own numbers.
struct IdentNumberText {
    int selector;
    const char* text;
};

constexpr IdentNumberText kIdentNumberTexts[] = {
    {0, "0x9740"},   {1, "0x153C"},   {2, "0x153C"},   {128, "0x153A"}, {129, "0x153B"},   {130, "0x153C"},
    {131, "0x9740"}, {132, "0x9740"}, {133, "0x9740"}, {134, "0x9740"}, {255, "AUTOMATIC"},
};

// Reads the selector once; the first equal choice gives the one enumerator,
// value 0.  Any other choice leaves the enumeration empty.
void AddIdentNumberText(RuleContext& rules, CDDType& type) {
    const CDDCommonVariant* selector = rules.Read(id::phys_ident_number);
    if (!selector) return;
    for (const IdentNumberText& entry : kIdentNumberTexts) {
        if (*selector == CDDCommonVariant(entry.selector)) {
            AddEnumerator(type, 0, entry.text, "");
            return;
        }
    }
}

}  // namespace

CDDObject* CDDAttributeCalculation::CalcAttributes_IDENTNUMBER(int context, CDDObject* object) {
    auto* variable = dynamic_cast<CDDVariable*>(object);
    if (!variable) return object;
    const VariableRow& row = rows::IDENTNUMBER;
    CTempObjectChain chain;
    RuleContext rules(*this, context, chain);
    SetText(&CDDVariable::putLabel, *variable, row.label);
    ApplyVariableClasses(*this, *variable, row.classes);
    ApplyHandling(*this, rules, *variable, row.handling);
    ApplyType(rules, *variable, row.type);
    AddIdentNumberText(rules, *variable->getTypeInfo());
    variable->putAttributesAvailable(true);
    return object;
}

bool CDDAttributeCalculation::CalcValidity_IDENTNUMBER(int context, CDDObject*) {
    return ApplyValidity(*this, context, rows::IDENTNUMBER.validity);
}

DD_VARIABLE_FROM_ROW(PB_DEV_BUS_ADDR)
DD_VARIABLE_FROM_ROW(PH_USER_DISP_VALUE)
DD_VARIABLE_FROM_ROW(USER_DISP_VALUE_TEXT)
DD_VARIABLE_FROM_ROW(CLEAR_LAST_ERROR)
DD_VARIABLE_FROM_ROW(DEV_BUS_ADDR_CONFIG)
DD_VARIABLE_FROM_ROW(CHECK_CFG)
DD_VARIABLE_FROM_ROW(DEVICETYPESTORED)
