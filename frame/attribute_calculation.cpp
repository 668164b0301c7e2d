/*
 * Routes the host's calculate, validity and execute requests to per-item functions, chosen by the
 * ID in each object's definition. Calculate requests use a callback table that Init fills;
 * validity and execute requests use switches generated from the item list, and an ID with no case
 * is reported to the host's error reporter. Every request goes through Routed, which answers with
 * a fixed refusal when there is no ID or no host, or when anything throws. Init must run before
 * any request is answered, and Exit drops the host so later requests are refused.
 */
#include "attribute_calculation.h"

#include "string_helpers.h"

namespace {
// Texts for ReportInvalidId: the validity texts get kErrorPrefix in front and the item's name
// after, while kExecuteText is sent as it stands.
const char kErrorPrefix[] = ":   0,  0 : ";
const char kVariableValidityText[] = "illegal object ID (calculate Variable validity) for object ";
const char kMethodValidityText[] = "illegal object ID (calculate Method validity) for object ";
const char kMenuValidityText[] = "illegal object ID (calculate Menu validity) for object ";
const char kExecuteText[] = ":   0,  0 : illegal method ID (execute)";

// The class codes the shared resets clear, in the order they clear them.
constexpr int kResetClassCodes[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};
}  // namespace

CDDAttributeCalculation::CDDAttributeCalculation() = default;

CDDAttributeCalculation::~CDDAttributeCalculation() {
    m_host = nullptr;
}

void CDDAttributeCalculation::Init(IDDCalculationHost* host) {
    m_host = host;
    // Calling Init again only swaps the host and rewrites the same callbacks; the definitions made
    // by CreateObjects stay as they were.
    FillCallbackTable();
}

bool CDDAttributeCalculation::IsReady() { return true; }

void CDDAttributeCalculation::Exit() { m_host = nullptr; }

void CDDAttributeCalculation::FillCallbackTable() {
// Each listed item's callback goes into the slot of its ID; slots that no item names are not
// written here.
#define DD_ITEM(id, name, kind) m_callbacks[id] = &CDDAttributeCalculation::CalcAttributes_##name;
#include "catalogue/items.def"
}

CDDDefinition* CDDAttributeCalculation::Definition(DDLong id) const {
    // Null before CreateObjects has made the table, for an ID outside it, and for a slot
    // StoreDefinition never filled.
    if (!m_definitions || id < 0 || id >= kTableSize || m_definitions[id].isEmpty()) return nullptr;
    return &m_definitions[id];
}

CDDAttributeCalculation::AttributeCallback CDDAttributeCalculation::Callback(DDLong id) const {
    // The range check comes first so a stray ID never indexes past the table; in range, the slot
    // is returned as it is, null included.
    return id >= 0 && id < kTableSize ? m_callbacks[id] : nullptr;
}

// -1 stands for an object with no definition, and Routed refuses any negative ID.
DDLong CDDAttributeCalculation::ItemId(const CDDObject* object) {
    if (!object) return -1;
    const CDDDefinition* definition = object->getcDefinition();
    return definition ? definition->getID() : -1;
}

// Every request routes by ID within one catch, which for validity and execute
// also holds the report of an ID without a function of the request's kind:
// nothing the item code throws, no allocation that fails while a report is
// built and no exception from the host's reporter may reach the host.
template <class Answer, class Route>
Answer CDDAttributeCalculation::Routed(const CDDObject* object, Answer refused, Route route) noexcept {
    const DDLong id = ItemId(object);
    if (id < 0 || !m_host) return refused;
    try {
        // Anything thrown inside route, including from ReportInvalidId, comes back as the refused
        // answer.
        return route(id);
    } catch (...) {
        return refused;
    }
}

// Requests without a host (before Init, after Exit) or for an ID without a
// callback hand the object back unchanged, and so does a callback that throws.
CDDObject* CDDAttributeCalculation::Dispatch(int context, CDDObject* object) {
    return Routed(object, object, [&](DDLong id) {
        const AttributeCallback callback = Callback(id);
        // The callback's return value, not the object passed in, is what the host receives.
        return callback ? (this->*callback)(context, object) : object;
    });
}

// Each kind's entry point runs the same dispatch by ID and ignores the kind, so a block's ID sent
// through CalculateVariable still reaches the block's callback.
CDDObject* CDDAttributeCalculation::CalculateArray(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateBlock(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateCollection(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateCommand(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateConnection(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateDomain(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateEditDisplay(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateItemArray(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateMenu(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateMethod(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateProgram(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateRecord(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateRefresh(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateUnit(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateVariable(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateVariableList(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateWriteAsOne(int context, CDDObject* object) { return Dispatch(context, object); }
CDDObject* CDDAttributeCalculation::CalculateResponseCodes(int context, CDDObject* object) { return Dispatch(context, object); }

void CDDAttributeCalculation::ReportInvalidId(const char* text, const CDDObject* object) {
    if (!m_host) return;
    CStrPP message(text);
    if (object) {
        // With no object the text goes out alone; with one, e.g. an item named X, the message is
        // kErrorPrefix, then the text, then X.
        const CStrPP prefixed = ConcatStrings(CStrPP(kErrorPrefix), message);
        // The definition is not null here, because Routed only calls route after ItemId has found
        // one.
        message = ConcatStrings(prefixed, object->getcDefinition()->getName());
    }
    // With no reporter, the message is built and then dropped.
    if (IDDErrorReporter* reporter = m_host->getErrorReporter()) reporter->ReportError(message);
}

bool CDDAttributeCalculation::CalculateVariableValidity(int context, CDDObject* object) {
    return Routed(object, false, [&](DDLong id) {
        // There is one case per catalogued variable, so a valid menu or method ID asked for
        // variable validity falls through, is reported and answers false.
        switch (id) {
#define DD_VARIABLE(id, name, type, mask) \
        case id:                              \
            return CalcValidity_##name(context, object);
#include "catalogue/items.def"
        }
        ReportInvalidId(kVariableValidityText, object);
        return false;
    });
}

bool CDDAttributeCalculation::CalculateMethodValidity(int context, CDDObject* object) {
    return Routed(object, false, [&](DDLong id) {
        // Only method IDs have a case, so any other catalogued ID is reported.
        switch (id) {
#define DD_METHOD(id, name) \
        case id:                \
            return CalcValidity_##name(context, object);
#include "catalogue/items.def"
        }
        ReportInvalidId(kMethodValidityText, object);
        return false;
    });
}

bool CDDAttributeCalculation::CalculateMenuValidity(int context, CDDObject* object) {
    return Routed(object, false, [&](DDLong id) {
        // Only menu IDs have a case, so any other catalogued ID is reported.
        switch (id) {
#define DD_MENU(id, name) \
        case id:              \
            return CalcValidity_##name(context, object);
#include "catalogue/items.def"
        }
        ReportInvalidId(kMenuValidityText, object);
        return false;
    });
}

int CDDAttributeCalculation::ExecuteMethod(int context, CDDMethod* method, int parameter, bool abortFlag) {
    // -1 is the answer for a missing ID or host, for a thrown exception and for an ID with no
    // method case.
    return Routed(method, -1, [&](DDLong id) {
        switch (id) {
#define DD_METHOD(id, name) \
        case id:                \
            return ExecuteMethod_##name(context, method, parameter, abortFlag);
#include "catalogue/items.def"
        }
        // No object is passed, so the report carries no item name.
        ReportInvalidId(kExecuteText, nullptr);
        return -1;
    });
}

// Every execute wrapper hands its request and the host to its method's body.
#define DD_METHOD(id, name)                                                                           \
    int CDDAttributeCalculation::ExecuteMethod_##name(int context, CDDMethod* method, int parameter, \
                                                      bool abortFlag) {                             \
        return MethodBody_##name(context, method, parameter, abortFlag, m_host);                    \
    }
#include "catalogue/items.def"

void CDDAttributeCalculation::ResetVariableClass(CDDVariableClass* classInfo) {
    // Clears only the codes in kResetClassCodes, in that order, and leaves every other class code
    // as it was.
    for (int code : kResetClassCodes) classInfo->putClassInfo(code, false);
}

void CDDAttributeCalculation::ResetMethodClass(CDDMethodClass* classInfo) {
    // Uses the same code list as ResetVariableClass, so a change to the list affects both.
    for (int code : kResetClassCodes) classInfo->putClassInfo(code, false);
}

void CDDAttributeCalculation::ResetVariableHandling(CDDVariable* variable) {
    // Only write and read handling are cleared; any other handling flag stays as it was.
    variable->putHandling(DD_HANDLING_WRITE, false);
    variable->putHandling(DD_HANDLING_READ, false);
}
