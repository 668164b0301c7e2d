// The device-description object model: what the header does not define inline.
#include "dd_library.h"

#include <cmath>
#include <compare>
#include <limits>
#include <optional>

namespace {

// Copies a nullable part that the caller keeps.
template <class T>
std::unique_ptr<T> CopyOf(const T* part) {
    // A null part gives a null copy, so a cleared part stays cleared; otherwise the copy is a new
    // T built by T's copy constructor and shares nothing with the caller's object.
    return part ? std::make_unique<T>(*part) : nullptr;
}

// Bounds-checked access shared by every list's getItem: a negative index, or one at or past the
// end, gives null, so getItem(-1) and getItem(getCount()) are both null.
template <class T>
const T* ItemAt(const std::vector<T>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

// Truncates toward zero; NaN gives 0 and values beyond the limits give the limits.
template <class Integer>
Integer ToInteger(double value) {
    // The limits are compared as doubles; for a 32-bit Integer both are exactly representable, so
    // a value of exactly 2147483647.0 still lands on highest.
    constexpr auto lowest = std::numeric_limits<Integer>::min();
    constexpr auto highest = std::numeric_limits<Integer>::max();
    // NaN fails every comparison below, so it must be caught first; otherwise the final cast would
    // receive a value outside Integer's range, which the language leaves undefined.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(lowest)) return lowest;
    if (value >= static_cast<double>(highest)) return highest;
    // The cast truncates toward zero: 3.9 gives 3 and -3.9 gives -3, while 1e10 has already been
    // stopped above at 2147483647 for a 32-bit Integer.
    return static_cast<Integer>(value);
}

// Values beyond the float range become infinite, as an IEEE conversion rounds them.
float ToFloat(double value) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Converting a finite double outside float's range is undefined in C++, so both ends are
    // settled before the cast: 1e39 gives +infinity and -1e39 gives -infinity. NaN fails both
    // tests and reaches the cast, staying NaN.
    if (value > std::numeric_limits<float>::max()) return infinity;
    if (value < std::numeric_limits<float>::lowest()) return -infinity;
    return static_cast<float>(value);
}

// The kinds whose zero divisor makes operator/ return an empty value; FLOAT and DOUBLE divisors
// are left to IEEE.
bool IsIntegerKind(CDDCommonVariant::Kind kind) {
    return kind == CDDCommonVariant::BOOL || kind == CDDCommonVariant::INT || kind == CDDCommonVariant::LONG;
}

// The order of two values, or nothing when they cannot be compared.
std::optional<std::partial_ordering> Order(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    // Numbers of any two kinds meet in double precision, so INT 2 against FLOAT 2.0 orders as
    // equivalent; a NaN on either side yields partial_ordering::unordered, not nullopt.
    if (a.isNumeric() && b.isNumeric()) return a.getDouble() <=> b.getDouble();
    // Texts order byte-wise through std::string's three-way comparison, whose strong ordering
    // converts to a partial one.
    if (a.getKind() == CDDCommonVariant::TEXT && b.getKind() == CDDCommonVariant::TEXT)
        return a.getText().str() <=> b.getText().str();
    // Every other pairing (EMPTY, LONG_POINTER, or a text against a number) has no order, and the
    // operators below turn that into false.
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- CStrPP

CStrPP::CStrPP(const char* text) : m_text(text ? text : "") {}

// Goes through SetStr so that a null pointer becomes the empty text; assigning a null pointer to
// std::string directly is undefined.
CStrPP& CStrPP::operator=(const char* text) {
    SetStr(text);
    return *this;
}

CStrPP& CStrPP::operator=(const CStrPP& other) {
    m_text = other.m_text;  // std::string handles self-assignment
    return *this;
}

// A null text clears the string.
void CStrPP::SetStr(const char* text) { m_text.assign(text ? text : ""); }

void CStrPP::AddStr(const char* text) {
    // A null text leaves the string unchanged.
    if (text) m_text.append(text);
}

void CStrPP::AddStr(const CStrPP& other) { m_text.append(other.m_text); }

int CStrPP::FindLast(const char* text) const {
    // A null or empty needle gives -1; without this check std::string::rfind would report an empty
    // needle as found at the end.
    if (!text || !*text) return -1;
    const auto found = m_text.rfind(text);
    // Searching "a.b.c" for "." gives 3, the start of the last match.
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

CStrPP CStrPP::Left(int n) const {
    // n <= 0 must be caught before the cast to size_t, where -1 would become the largest size and
    // return the whole text.
    if (n <= 0) return CStrPP();
    // substr clamps a count past the end, so Left(10) of "abc" gives "abc".
    return CStrPP(m_text.substr(0, static_cast<std::size_t>(n)));
}

int CStrPP::strCompare(const char* text) const {
    // A null text compares as the empty text, so every nonempty string is greater than null.
    const int order = m_text.compare(text ? text : "");
    // std::string::compare promises only a sign; this narrows it to exactly -1, 0 or 1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// ---------------------------------------------------------------- CDDCommonVariant

CDDCommonVariant::CDDCommonVariant(const char* text) : m_kind(TEXT), m_text(text ? text : "") {}
// The variant keeps its own std::string copy of the bytes, not the CStrPP.
CDDCommonVariant::CDDCommonVariant(const CStrPP& text) : m_kind(TEXT), m_text(text.str()) {}
// Only the address is kept: the variant neither owns nor copies the DDLong it points to, and
// copying the variant copies the address.
CDDCommonVariant::CDDCommonVariant(DDLong* pointer) : m_kind(LONG_POINTER), m_pointer(pointer) {}

bool CDDCommonVariant::isNumeric() const {
    // EMPTY, TEXT and LONG_POINTER are the non-numeric kinds.
    return m_kind == BOOL || m_kind == INT || m_kind == LONG || m_kind == FLOAT || m_kind == DOUBLE;
}

double CDDCommonVariant::getDouble() const {
    // Each kind reads its own field; the fields of the other kinds stay at their defaults and are
    // never consulted.
    switch (m_kind) {
        case BOOL: return m_bool ? 1.0 : 0.0;
        case INT: return m_int;
        case LONG: return m_long;
        case FLOAT: return m_float;
        case DOUBLE: return m_double;
        // EMPTY, TEXT and LONG_POINTER give 0.0, so here they cannot be told apart from a numeric
        // zero.
        default: return 0.0;
    }
}

// Only numeric kinds get past isNumeric, so TEXT "1" is false while DOUBLE 0.5 is true.
bool CDDCommonVariant::getBool() const { return isNumeric() && getDouble() != 0.0; }

int CDDCommonVariant::getInt() const {
    // INT and LONG return their field directly; other kinds go through ToInteger, so FLOAT 2.7
    // gives 2, DOUBLE 1e12 gives 2147483647, and TEXT gives 0.
    if (m_kind == INT) return m_int;
    if (m_kind == LONG) return m_long;
    return ToInteger<int>(getDouble());
}

DDLong CDDCommonVariant::getLong() const {
    // The same path as getInt, clamped to the DDLong limits.
    if (m_kind == INT) return m_int;
    if (m_kind == LONG) return m_long;
    return ToInteger<DDLong>(getDouble());
}

// Only FLOAT is returned as stored; DOUBLE 1e40 becomes +infinity through ToFloat, and non-numeric
// kinds give 0.
float CDDCommonVariant::getFloat() const { return m_kind == FLOAT ? m_float : ToFloat(getDouble()); }

// Numbers are not formatted: INT 5 gives the empty text.
CStrPP CDDCommonVariant::getText() const { return m_kind == TEXT ? CStrPP(m_text) : CStrPP(); }

bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    // Each operator asks Order once and is false whenever Order gives nothing.
    const auto order = Order(a, b);
    return order && *order == 0;
}

bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    const auto order = Order(a, b);
    // Incomparable values make != false as well, so TEXT "1" against INT 1 is neither == nor !=;
    // for a NaN operand Order gives unordered, and unordered != 0 holds.
    return order && *order != 0;
}

bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    const auto order = Order(a, b);
    // INT 2 < DOUBLE 2.5 holds, while TEXT "a" < INT 1 and TEXT "a" >= INT 1 are both false.
    return order && *order < 0;
}

bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    const auto order = Order(a, b);
    return order && *order > 0;
}

bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    const auto order = Order(a, b);
    return order && *order >= 0;
}

bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    const auto order = Order(a, b);
    return order && *order <= 0;
}

CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    // A non-numeric operand on either side gives the empty value.
    if (!a.isNumeric() || !b.isNumeric()) return CDDCommonVariant();
    // Only pairs of integer kinds are guarded against zero: INT 1 over DOUBLE 0.0 reaches the
    // double division below and gives +infinity.
    if (IsIntegerKind(a.getKind()) && IsIntegerKind(b.getKind()) && b.getDouble() == 0.0)
        return CDDCommonVariant();
    // Single precision is kept only when both are FLOAT; FLOAT over INT already divides in double.
    if (a.getKind() == CDDCommonVariant::FLOAT && b.getKind() == CDDCommonVariant::FLOAT)
        return CDDCommonVariant(a.getFloat() / b.getFloat());
    // Integer kinds are not divided as integers: INT 7 over INT 2 gives DOUBLE 3.5.
    return CDDCommonVariant(a.getDouble() / b.getDouble());
}

// ---------------------------------------------------------------- definitions

CDDDefinition::CDDDefinition(DDLong id, CStrPP name, enumDDObjectKind kind)
    : m_id(id), m_name(std::move(name)), m_kind(kind), m_empty(false) {}

void CDDDefinitionList::Add(const CDDDefinition* definition, int, int) {
    // Copies the definition into the list; a null pointer adds nothing.
    if (definition) m_items.push_back(*definition);
}

const CDDDefinition* CDDDefinitionList::getItem(int index) const { return ItemAt(m_items, index); }

void CDDDefinitionSet::Insert(const CDDDefinition* definition) {
    // Copies the definition; a null pointer adds nothing, and duplicates are kept.
    if (definition) m_items.push_back(*definition);
}

const CDDDefinition* CDDDefinitionSet::getItem(int index) const { return ItemAt(m_items, index); }

// ---------------------------------------------------------------- type parts

CDDBitEnumerator::CDDBitEnumerator(const CDDBitEnumerator& other)
    : m_bit(other.m_bit),
      m_description(other.m_description),
      m_help(other.m_help),
      m_method(CopyOf(other.m_method.get())) {}

CDDBitEnumerator& CDDBitEnumerator::operator=(const CDDBitEnumerator& other) {
    if (this != &other) {
        // The method definition is deep-copied, so two enumerators never share one.
        m_bit = other.m_bit;
        m_description = other.m_description;
        m_help = other.m_help;
        m_method = CopyOf(other.m_method.get());
    }
    return *this;
}

// A null method clears the one held.
void CDDBitEnumerator::putMethod(const CDDDefinition* method) { m_method = CopyOf(method); }

namespace {

void PutRangeValue(std::vector<std::pair<int, CDDCommonVariant>>& limits, int rangeNo,
                   const CDDCommonVariant& value) {
    // Linear search over ranges kept in the order they were first set; a second put for the same
    // range number replaces that limit in place.
    for (auto& [number, limit] : limits) {
        if (number == rangeNo) {
            limit = value;
            return;
        }
    }
    // A new range number is appended; nothing ties it to m_maxRangeNo.
    limits.emplace_back(rangeNo, value);
}

CDDCommonVariant RangeValue(const std::vector<std::pair<int, CDDCommonVariant>>& limits, int rangeNo) {
    for (const auto& [number, limit] : limits) {
        if (number == rangeNo) return limit;
    }
    // A range never set gives the empty variant, against which every comparison is false.
    return CDDCommonVariant();
}

}  // namespace

// Only records the number; limits already set for higher ranges are kept.
void CDDType::putMaxRangeNo(int rangeNo) { m_maxRangeNo = rangeNo; }

void CDDType::putMinValues(int rangeNo, const CDDCommonVariant& value) {
    PutRangeValue(m_minValues, rangeNo, value);
}

void CDDType::putMaxValues(int rangeNo, const CDDCommonVariant& value) {
    PutRangeValue(m_maxValues, rangeNo, value);
}

CDDCommonVariant CDDType::getMinValue(int rangeNo) const { return RangeValue(m_minValues, rangeNo); }

CDDCommonVariant CDDType::getMaxValue(int rangeNo) const { return RangeValue(m_maxValues, rangeNo); }

void CDDVariableClass::putClassInfo(int code, bool value) {
    // Codes outside 0 to 18 are ignored without any report.
    if (code >= 0 && code < DD_CLASS_CODE_COUNT) m_bits[code] = value;
}

bool CDDVariableClass::getClassInfo(int code) const {
    // Codes outside 0 to 18 read as false.
    return code >= 0 && code < DD_CLASS_CODE_COUNT && m_bits[code];
}

// ---------------------------------------------------------------- variables and menus

CDDVariable::CDDVariable(const CDDDefinition& definition)
    : CDDObject(definition), m_type(std::make_unique<CDDType>(DD_TYPE_FLOAT)) {}

// The type and the three action lists are deep-copied by CDDCopyPart, so a null list stays null in
// the copy and an empty list stays empty.
CDDVariable::CDDVariable(const CDDVariable& other)
    : CDDObject(other),
      m_label(other.m_label),
      m_help(other.m_help),
      m_constantUnit(other.m_constantUnit),
      m_write(other.m_write),
      m_read(other.m_read),
      m_type(CDDCopyPart(other.m_type)),
      m_class(other.m_class),
      m_postEdit(CDDCopyPart(other.m_postEdit)),
      m_postRead(CDDCopyPart(other.m_postRead)),
      m_postWrite(CDDCopyPart(other.m_postWrite)) {}

void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool value) {
    // Any other handling value changes nothing; getHandling gives false for it.
    if (handling == DD_HANDLING_WRITE) m_write = value;
    if (handling == DD_HANDLING_READ) m_read = value;
}

bool CDDVariable::getHandling(enumDDVariableHandlingType handling) const {
    if (handling == DD_HANDLING_WRITE) return m_write;
    if (handling == DD_HANDLING_READ) return m_read;
    return false;
}

// Adopts the type and deletes the previous one; a null pointer leaves the variable without a type,
// so getTypeInfo returns null.
void CDDVariable::setTypeInfo(CDDType* type) { m_type.reset(type); }

// The definition is copied; a null one gives an entry without a definition.
CDDMenuItem::CDDMenuItem(const CDDDefinition* definition) : m_definition(CopyOf(definition)) {}

CDDMenuItem::CDDMenuItem(const CDDMenuItem& other)
    : m_definition(CopyOf(other.m_definition.get())),
      m_description(other.m_description),
      m_help(other.m_help),
      m_qualifications(other.m_qualifications) {}

CDDMenuItem& CDDMenuItem::operator=(const CDDMenuItem& other) {
    if (this != &other) {
        m_definition = CopyOf(other.m_definition.get());
        m_description = other.m_description;
        m_help = other.m_help;
        m_qualifications = other.m_qualifications;
    }
    return *this;
}

void CDDMenuItem::putDefinition(const CDDDefinition* definition) { m_definition = CopyOf(definition); }

void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qualification, bool value) {
    const int code = qualification;
    // Only codes 0 to 30 keep the shift within int's value bits; others are ignored. READ_ONLY (1)
    // sets or clears the value 2.
    if (code < 0 || code >= std::numeric_limits<int>::digits) return;
    if (value)
        m_qualifications |= 1 << code;
    else
        m_qualifications &= ~(1 << code);
}

void CDDMenuItemList::Add(const CDDMenuItem* item, int, int) {
    // Copies the item, deep-copying its definition; a null pointer adds nothing.
    if (item) m_items.push_back(*item);
}

// Null for an index outside 0 to getCount()-1.
const CDDMenuItem* CDDMenuItemList::getItem(int index) const { return ItemAt(m_items, index); }

// Items and the three action lists are deep-copied; null parts stay null.
CDDMenu::CDDMenu(const CDDMenu& other)
    : CDDObject(other),
      m_access(other.m_access),
      m_label(other.m_label),
      m_help(other.m_help),
      m_items(CDDCopyPart(other.m_items)),
      m_preEdit(CDDCopyPart(other.m_preEdit)),
      m_preWrite(CDDCopyPart(other.m_preWrite)),
      m_postWrite(CDDCopyPart(other.m_postWrite)) {}

// ---------------------------------------------------------------- commands

CDDReference::CDDReference(const CDDReference& other) : m_definition(CopyOf(other.m_definition.get())) {}

CDDReference& CDDReference::operator=(const CDDReference& other) {
    // Self-assignment is skipped; otherwise the definition is copied anew.
    if (this != &other) m_definition = CopyOf(other.m_definition.get());
    return *this;
}

// A null definition clears the one held.
void CDDReference::putDefinition(const CDDDefinition* definition) { m_definition = CopyOf(definition); }

void CDDDataItemList::Add(const CDDDataItem* item, int, int) {
    // Copies the item, including its reference's definition; a null pointer adds nothing.
    if (item) m_items.push_back(*item);
}

const CDDDataItem* CDDDataItemList::getItem(int index) const { return ItemAt(m_items, index); }

CDDTransaction::CDDTransaction(const CDDTransaction& other)
    : m_number(other.m_number), m_request(CDDCopyPart(other.m_request)), m_reply(CDDCopyPart(other.m_reply)) {}

CDDTransaction& CDDTransaction::operator=(const CDDTransaction& other) {
    if (this != &other) {
        m_number = other.m_number;
        // The request and reply lists are deep-copied, so the two transactions never share a list.
        m_request = CDDCopyPart(other.m_request);
        m_reply = CDDCopyPart(other.m_reply);
    }
    return *this;
}

void CDDTransactionSet::Insert(const CDDTransaction* transaction) {
    // Copies the transaction with its lists; a null pointer adds nothing.
    if (transaction) m_items.push_back(*transaction);
}

const CDDTransaction* CDDTransactionSet::getItem(int index) const { return ItemAt(m_items, index); }

// A null command stores the empty definition, whose isEmpty() is true.
CDDTransactionRef::CDDTransactionRef(int number, const CDDDefinition* command)
    : m_number(number), m_command(command ? *command : CDDDefinition()) {}

// Block, index, slot and transactions are deep-copied; the operation and its set flag are copied
// together.
CDDCommand::CDDCommand(const CDDCommand& other)
    : CDDObject(other),
      m_block(CDDCopyPart(other.m_block)),
      m_index(CDDCopyPart(other.m_index)),
      m_slot(CDDCopyPart(other.m_slot)),
      m_operation(other.m_operation),
      m_hasOperation(other.m_hasOperation),
      m_transactions(CDDCopyPart(other.m_transactions)) {}

// Copies the block as a CDDBlock; a null pointer clears it.
void CDDCommand::putBlock(const CDDBlock* block) { m_block = CopyOf(block); }

// ---------------------------------------------------------------- collections

CDDMember::CDDMember(const CDDMember& other)
    : m_name(other.m_name),
      m_definition(CopyOf(other.m_definition.get())),
      m_description(other.m_description),
      m_help(other.m_help) {}

CDDMember& CDDMember::operator=(const CDDMember& other) {
    if (this != &other) {
        m_name = other.m_name;
        // The definition is deep-copied, so the two members never share one.
        m_definition = CopyOf(other.m_definition.get());
        m_description = other.m_description;
        m_help = other.m_help;
    }
    return *this;
}

// A null definition clears the one held.
void CDDMember::putDefinition(const CDDDefinition* definition) { m_definition = CopyOf(definition); }

void CDDMemberSet::Add(const CDDMember* member) {
    // Copies the member; a null pointer adds nothing, and duplicate names are kept.
    if (member) m_items.push_back(*member);
}

// Linear scan in insertion order; the first member whose name compares equal wins, so a later
// duplicate is never found by name. The pointer points into the vector and is invalidated when Add
// grows it.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (auto& member : m_items) {
        if (member.getName().strCompare(name) == 0) return &member;
    }
    return nullptr;
}

const CDDMember* CDDMemberSet::getItem(const CStrPP& name) const {
    // Casting away const only reuses the search, which writes nothing.
    return const_cast<CDDMemberSet*>(this)->getItem(name);
}

// Null for an index outside 0 to getCount()-1.
const CDDMember* CDDMemberSet::getItemAt(int index) const { return ItemAt(m_items, index); }

// The member set is deep-copied; a null set stays null.
CDDCollection::CDDCollection(const CDDCollection& other)
    : CDDObject(other), m_label(other.m_label), m_help(other.m_help), m_members(CDDCopyPart(other.m_members)) {}

// ---------------------------------------------------------------- relations

CDDRefresh::CDDRefresh(const CDDRefresh& other)
    : CDDObject(other), m_reread(CDDCopyPart(other.m_reread)), m_changed(CDDCopyPart(other.m_changed)) {}

// The unit definition and the reread set are deep-copied; null parts stay null.
CDDUnit::CDDUnit(const CDDUnit& other)
    : CDDObject(other), m_unit(CDDCopyPart(other.m_unit)), m_reread(CDDCopyPart(other.m_reread)) {}

// A null definition clears the unit.
void CDDUnit::putUnit(const CDDDefinition* unitVariable) { m_unit = CopyOf(unitVariable); }

// ---------------------------------------------------------------- method locals

void CVBCollection::Add(const CStrPP& name, const CDDCommonVariant& value) { m_items.emplace_back(name, value); }

const CStrPP& CVBCollection::getName(int index) const {
    // A function-local static gives an out-of-range index a reference that stays valid for the
    // whole run: getName(-1) is the empty text.
    static const CStrPP none;
    const auto* item = ItemAt(m_items, index);
    return item ? item->first : none;
}

const CDDCommonVariant& CVBCollection::getValue(int index) const {
    // An out-of-range index gives a shared EMPTY value, never a dangling reference.
    static const CDDCommonVariant none;
    const auto* item = ItemAt(m_items, index);
    return item ? item->second : none;
}
