// The device-description object model: the classes that the component fills
// and that hosts read.  Built as the shared library QLXPBE15StdLibCOM.
//
// Ownership rules, the same for every class:
//   put...      copies what it gets (a null pointer clears the part);
//   set...      adopts the object it gets (and deletes the one it held);
//   Add/Insert  copy the element, the caller keeps (and deletes) its own;
//               given an element by value (an rvalue) they take it over;
//   Emplace     makes the element in the set from its constructor's arguments;
//   Reserve     makes room for that many elements, so that adding them
//               allocates once;
//   get...      returns a part that the owner keeps.
// Every class is polymorphic, copyable (a deep, independent copy) and deleted
// through its virtual destructor.  Texts are byte strings (Windows-1252).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Gives each marked class default symbol visibility under GCC and Clang, so its members are
// exported from the shared library even when the build hides symbols by default.
#define QLX_LIBRARY_API __attribute__((visibility("default")))

// A virtual destructor leaves a class without implicit moves, and a vector of
// it would copy every element each time it grows; these declare them.
#define QLX_MEMBERWISE_MOVE(Class)     \
    Class(Class&&) noexcept = default; \
    Class& operator=(Class&&) noexcept = default;
// For classes whose members already copy deeply by themselves; classes that own parts through
// unique_ptr declare their copies by hand and use QLX_MEMBERWISE_MOVE only.
#define QLX_MEMBERWISE_COPY_AND_MOVE(Class)     \
    Class(const Class&) = default;              \
    Class& operator=(const Class&) = default;   \
    QLX_MEMBERWISE_MOVE(Class)

// What the device description calls a long: 32 bits, as on the original platform.
using DDLong = std::int32_t;

// The numbers are explicit and not contiguous: 14, 16 and 17 have no name here, so code must not
// assume a name for every value from 0 to 18.
enum enumDDObjectKind {
    DD_OBJECT_VARIABLE = 0,
    DD_OBJECT_COMMAND = 1,
    DD_OBJECT_MENU = 2,
    DD_OBJECT_EDIT_DISPLAY = 3,
    DD_OBJECT_METHOD = 4,
    DD_OBJECT_REFRESH = 5,
    DD_OBJECT_UNIT = 6,
    DD_OBJECT_WRITE_AS_ONE = 7,
    DD_OBJECT_ARRAY = 8,
    DD_OBJECT_COLLECTION = 9,
    DD_OBJECT_ITEM_ARRAY = 10,
    DD_OBJECT_CONNECTION = 11,
    DD_OBJECT_BLOCK = 12,
    DD_OBJECT_RECORD = 13,
    DD_OBJECT_VARIABLE_LIST = 15,
    DD_OBJECT_RESPONSE_CODES = 18,
};

// The type codes are sparse in the same way; a new CDDType and a new CDDVariable start at
// DD_TYPE_FLOAT (0).
enum enumDDVariableType {
    DD_TYPE_FLOAT = 0,
    DD_TYPE_INTEGER = 2,
    DD_TYPE_UNSIGNED = 3,
    DD_TYPE_ENUMERATED = 4,
    DD_TYPE_BIT_ENUMERATED = 5,
    DD_TYPE_STRING = 7,
    DD_TYPE_TIME_VALUE = 15,
};

// Class codes 0-18; the named ones are those the description sets.
enum enumDDVariableClassType {
    DD_CLASS_2 = 2,
    DD_CLASS_DYNAMIC = 9,
    DD_CLASS_11 = 11,
    DD_CLASS_LOCAL = 12,
    DD_CLASS_CONTAINED = 14,
    DD_CLASS_OUTPUT = 15,
};
using enumDDMethodClass = enumDDVariableClassType;
// Sizes CDDVariableClass's bit array: codes 0 to 18 fit, and 19 and above are ignored by
// putClassInfo and read as false.
constexpr int DD_CLASS_CODE_COUNT = 19;

enum enumDDVariableHandlingType { DD_HANDLING_WRITE = 0, DD_HANDLING_READ = 1 };
enum enumDDAccessType { DD_ACCESS_ONLINE = 0, DD_ACCESS_OFFLINE = 1 };
// Used as a bit position by putQualification and isReadOnly, so a read-only entry shows the value
// 2 in getQualifications.
enum enumDDMenuItemQualificationType { DD_QUALIFIER_READ_ONLY = 1 };
// DD_OPERATION_READ is also what CDDCommand::getOperation reports before putOperation, so
// hasOperation must be checked first.
enum enumDDCommandOperationType { DD_OPERATION_READ = 2, DD_OPERATION_WRITE = 3 };
enum enumDDDataItemType { DD_DATA_ITEM_REFERENCE = 1 };
enum enumDDBlockType { DD_BLOCK_PHYSICAL = 0, DD_BLOCK_TRANSDUCER = 1, DD_BLOCK_FUNCTION = 2 };
enum enumDDBlockKind { DD_BLOCK_KIND_STANDARD = 0 };

// ---------------------------------------------------------------- strings

class QLX_LIBRARY_API CStrPP {
public:
    // The empty text.
    CStrPP() = default;
    // A null pointer gives the empty text, as it does for SetStr and operator=.
    CStrPP(const char* text);  // NOLINT: implicit, texts pass where strings are expected
    // Takes the string by value and moves it in, so passing a temporary costs no copy.
    CStrPP(std::string text) : m_text(std::move(text)) {}  // NOLINT
    // Explicit, so a string_view never converts silently; the bytes are copied.
    explicit CStrPP(std::string_view text) : m_text(text) {}
    CStrPP(const CStrPP&) = default;
    CStrPP(CStrPP&&) noexcept = default;
    virtual ~CStrPP() = default;

    virtual CStrPP& operator=(const char* text);
    virtual CStrPP& operator=(const CStrPP& other);
    // The moved-from text is left valid but unspecified, as std::string leaves it.
    CStrPP& operator=(CStrPP&& other) noexcept {
        m_text = std::move(other.m_text);
        return *this;
    }

    // The pointer belongs to this text and is valid until the text is next changed or destroyed.
    const char* ptr() const { return m_text.c_str(); }
    // Counts bytes; in Windows-1252 each character is one byte.
    int Length() const { return static_cast<int>(m_text.size()); }
    void AddStr(const char* text);
    void AddStr(const CStrPP& other);
    void SetStr(const char* text);
    // Index of the last occurrence of `text`, -1 when there is none.
    int FindLast(const char* text) const;
    // The first n characters; the empty text for n <= 0, the whole for n >= Length().
    CStrPP Left(int n) const;
    // Byte-wise comparison, case significant: 0 when equal, <0 or >0 otherwise.
    int strCompare(const char* text) const;
    // Compares through ptr(), so a text holding a zero byte takes part in the comparison only up
    // to that byte.
    int strCompare(const CStrPP& other) const { return strCompare(other.ptr()); }

    const std::string& str() const { return m_text; }
    // Exact equality of the whole std::string, embedded zero bytes included.
    bool operator==(const CStrPP& other) const { return m_text == other.m_text; }

private:
    std::string m_text;
};

// ---------------------------------------------------------------- values

class QLX_LIBRARY_API CDDCommonVariant {
public:
    // EMPTY is the default kind; LONG_POINTER carries an address, not a number.
    enum Kind { EMPTY, BOOL, INT, LONG, FLOAT, DOUBLE, TEXT, LONG_POINTER };

    CDDCommonVariant() = default;
    // Explicit like all the value constructors: each kind is chosen by the argument's type, so
    // CDDCommonVariant(1.0f) is FLOAT and CDDCommonVariant(1.0) is DOUBLE.
    explicit CDDCommonVariant(bool value) : m_kind(BOOL), m_bool(value) {}
    explicit CDDCommonVariant(int value) : m_kind(INT), m_int(value) {}
    // A long value.  DDLong and int are one type here, so the kind is asked for by name.
    struct LongTag {};
    CDDCommonVariant(LongTag, DDLong value) : m_kind(LONG), m_long(value) {}
    explicit CDDCommonVariant(float value) : m_kind(FLOAT), m_float(value) {}
    explicit CDDCommonVariant(double value) : m_kind(DOUBLE), m_double(value) {}
    explicit CDDCommonVariant(const char* text);
    explicit CDDCommonVariant(const CStrPP& text);
    // Copies of the variant share the address; the DDLong it points to is not owned.
    explicit CDDCommonVariant(DDLong* pointer);  // a long pointer, kept as an address
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDCommonVariant)
    virtual ~CDDCommonVariant() = default;

    // Shorthand for the LongTag constructor: FromLong(5) has kind LONG, while CDDCommonVariant(5)
    // has kind INT, though both hold 5.
    static CDDCommonVariant FromLong(DDLong value) { return CDDCommonVariant(LongTag{}, value); }

    Kind getKind() const { return m_kind; }
    bool isEmpty() const { return m_kind == EMPTY; }
    bool isNumeric() const;  // bool, int, long, float or double
    // True only for a numeric kind whose value is nonzero.
    bool getBool() const;
    // INT and LONG as stored; other numbers truncated toward zero and clamped to int, NaN to 0;
    // non-numeric kinds give 0.
    int getInt() const;
    DDLong getLong() const;
    // FLOAT as stored; other numbers rounded to float, values beyond its range infinite;
    // non-numeric kinds give 0.
    float getFloat() const;
    double getDouble() const;  // numeric kinds in double precision; 0.0 otherwise
    CStrPP getText() const;    // the text kind; numbers are not formatted
    // Null for every other kind.
    DDLong* getLongPointer() const { return m_kind == LONG_POINTER ? m_pointer : nullptr; }

private:
    // Each kind has its own field rather than sharing a union, so copying stays member-wise and
    // the std::string needs no special care; only the field that matches m_kind means anything.
    Kind m_kind = EMPTY;
    bool m_bool = false;
    int m_int = 0;
    DDLong m_long = 0;
    float m_float = 0.0f;
    double m_double = 0.0;
    DDLong* m_pointer = nullptr;
    // Holds bytes only for the TEXT kind.
    std::string m_text;
};

// Numbers compare numerically across kinds in double precision, texts as
// byte strings; an empty value, a long pointer, or a text against a number
// makes every comparison false (== and != alike).  A NaN compares as in IEEE
// (only != holds).
QLX_LIBRARY_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
QLX_LIBRARY_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
// INT 3 < FLOAT 3.5 holds, and TEXT "10" < TEXT "9" holds too, because texts compare byte by byte.
QLX_LIBRARY_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
QLX_LIBRARY_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);
QLX_LIBRARY_API bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b);
QLX_LIBRARY_API bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b);
// Numeric division: a double (a float when both operands are float).  An
// empty, text or long-pointer operand, or a zero divisor when both operands
// are of integer kinds (bool, int, long), gives an empty value; a floating
// division by zero follows IEEE.
QLX_LIBRARY_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);

// ---------------------------------------------------------------- definitions

class QLX_LIBRARY_API CDDDefinition {
public:
    // The only way to get isEmpty() true.
    CDDDefinition() = default;  // the empty definition: ID 0, no name
    // Marks the definition nonempty whatever its id and name, so CDDDefinition(0, "",
    // DD_OBJECT_VARIABLE) is not empty.
    CDDDefinition(DDLong id, CStrPP name, enumDDObjectKind kind);
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDDefinition)
    virtual ~CDDDefinition() = default;

    DDLong getID() const { return m_id; }
    const CStrPP& getName() const { return m_name; }
    enumDDObjectKind getKind() const { return m_kind; }
    bool isEmpty() const { return m_empty; }

private:
    DDLong m_id = 0;
    CStrPP m_name;
    enumDDObjectKind m_kind = DD_OBJECT_VARIABLE;
    bool m_empty = true;
};

// An ordered list of definitions (action lists); keeps duplicates.
class QLX_LIBRARY_API CDDDefinitionList {
public:
    CDDDefinitionList() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDDefinitionList)
    virtual ~CDDDefinitionList() = default;
    // Copies the definition; a null pointer adds nothing, and duplicates are kept.
    void Add(const CDDDefinition* definition, int = -1, int = -1);
    // A negative count reserves nothing.
    void Reserve(int count) { m_items.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int getCount() const { return static_cast<int>(m_items.size()); }
    // Null for an index outside 0 to getCount()-1; the pointer is invalidated by the next Add that
    // grows the list.
    const CDDDefinition* getItem(int index) const;

private:
    std::vector<CDDDefinition> m_items;
};

// A set of definitions, in insertion order; keeps duplicates.
class QLX_LIBRARY_API CDDDefinitionSet {
public:
    CDDDefinitionSet() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDDefinitionSet)
    virtual ~CDDDefinitionSet() = default;
    void Insert(const CDDDefinition* definition);
    // Clears the elements while std::vector keeps its capacity.
    void RemoveAll() { m_items.clear(); }
    void Reserve(int count) { m_items.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int getCount() const { return static_cast<int>(m_items.size()); }
    const CDDDefinition* getItem(int index) const;

private:
    std::vector<CDDDefinition> m_items;
};

// Behaves exactly as CDDDefinitionSet; CDDRefresh and CDDUnit hold their variable sets in this
// type.
class QLX_LIBRARY_API CDDVariableDefinitionSet : public CDDDefinitionSet {
public:
    using CDDDefinitionSet::CDDDefinitionSet;
};

// ---------------------------------------------------------------- type parts

class QLX_LIBRARY_API CDDEnumerator {
public:
    CDDEnumerator() = default;
    explicit CDDEnumerator(DDLong value) : m_value(value) {}
    // The texts are copied out of the views.
    CDDEnumerator(DDLong value, std::string_view description, std::string_view help)
        : m_value(value), m_description(description), m_help(help) {}
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDEnumerator)
    virtual ~CDDEnumerator() = default;
    void putValue(DDLong value) { m_value = value; }
    void putDescription(CStrPP text) { m_description = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    DDLong getValue() const { return m_value; }
    const CStrPP& getDescription() const { return m_description; }
    const CStrPP& getHelp() const { return m_help; }

private:
    DDLong m_value = 0;
    CStrPP m_description, m_help;
};

class QLX_LIBRARY_API CDDBitEnumerator {
public:
    // The bit value alone, with no description, help or method.
    explicit CDDBitEnumerator(DDLong bit = 0) : m_bit(bit) {}
    CDDBitEnumerator(const CDDBitEnumerator&);
    CDDBitEnumerator& operator=(const CDDBitEnumerator&);
    QLX_MEMBERWISE_MOVE(CDDBitEnumerator)
    virtual ~CDDBitEnumerator() = default;
    void putDescription(CStrPP text) { m_description = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    // Copies the method definition; a null pointer clears it.
    void putMethod(const CDDDefinition* method);
    DDLong getBit() const { return m_bit; }
    const CStrPP& getDescription() const { return m_description; }
    const CStrPP& getHelp() const { return m_help; }
    // Null until a method is put.
    const CDDDefinition* getMethod() const { return m_method.get(); }

private:
    DDLong m_bit = 0;
    CStrPP m_description, m_help;
    // Owned, which is why the copy operations are declared by hand to copy it deeply.
    std::unique_ptr<CDDDefinition> m_method;
};

class QLX_LIBRARY_API CDDDedicatedValue {
public:
    // Defaults to the empty value.
    explicit CDDDedicatedValue(const CDDCommonVariant& value = CDDCommonVariant()) : m_value(value) {}
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDDedicatedValue)
    virtual ~CDDDedicatedValue() = default;
    void putDescription(CStrPP text) { m_description = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    const CDDCommonVariant& getValue() const { return m_value; }
    const CStrPP& getDescription() const { return m_description; }
    const CStrPP& getHelp() const { return m_help; }

private:
    CDDCommonVariant m_value;
    CStrPP m_description, m_help;
};

// An ordered collection that copies what it is given.
template <class T>
class CDDCopyingSet {
public:
    CDDCopyingSet() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDCopyingSet)
    virtual ~CDDCopyingSet() = default;
    // A null element is ignored; otherwise T is copied.
    void Add(const T* element) {
        if (element) m_items.push_back(*element);
    }
    // Takes over an element that the caller gives up.
    void Add(T&& element) { m_items.push_back(std::move(element)); }
    // Adds an element made in place from the arguments of one of its constructors.
    template <class... Parts>
    void Emplace(Parts&&... parts) {
        // Builds the element directly in the vector, so no temporary T is copied or moved.
        m_items.emplace_back(std::forward<Parts>(parts)...);
    }
    void Reserve(int count) { m_items.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int getCount() const { return static_cast<int>(m_items.size()); }
    // Null for an index outside 0 to getCount()-1; the pointer stays valid until the set next
    // grows or is cleared.
    const T* getItem(int index) const {
        return index >= 0 && index < getCount() ? &m_items[static_cast<std::size_t>(index)] : nullptr;
    }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<T> m_items;
};

// The template itself carries no export attribute; hosts use these concrete sets.
class QLX_LIBRARY_API CDDEnumeratorSet : public CDDCopyingSet<CDDEnumerator> {};
class QLX_LIBRARY_API CDDBitEnumeratorSet : public CDDCopyingSet<CDDBitEnumerator> {};
class QLX_LIBRARY_API CDDDedicatedValueSet : public CDDCopyingSet<CDDDedicatedValue> {};

class QLX_LIBRARY_API CDDType {
public:
    // A new type has size 0, scaling factor 1.0, no range, no enumerator indices and empty sets.
    explicit CDDType(enumDDVariableType type = DD_TYPE_FLOAT) : m_type(type) {}
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDType)
    virtual ~CDDType() = default;

    void putSize(int size) { m_size = size; }
    void putScalingFactor(double factor) { m_scalingFactor = factor; }
    void putDisplayFormat(CStrPP format) { m_displayFormat = std::move(format); }
    void putEditFormat(CStrPP format) { m_editFormat = std::move(format); }
    // Number of the highest range: -1 no range, 0 one range (number 0), ...
    void putMaxRangeNo(int rangeNo);
    // Sets the limit of one range; setting the same range again replaces it, and limits may be set
    // for range numbers beyond getMaxRangeNo.
    void putMinValues(int rangeNo, const CDDCommonVariant& value);
    void putMaxValues(int rangeNo, const CDDCommonVariant& value);
    void putDefaultValue(const CDDCommonVariant& value) { m_default = value; }
    void putInitialValue(const CDDCommonVariant& value) { m_initial = value; }
    // -1 means no index has been set.
    void putMaxEnumIndex(int index) { m_maxEnumIndex = index; }
    void putMaxBitEnumIndex(int index) { m_maxBitEnumIndex = index; }

    // Never null: the sets live inside the type, so these pointers last as long as the CDDType
    // itself.
    CDDEnumeratorSet* getEnumeratorSet() { return &m_enumerators; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &m_bitEnumerators; }
    CDDDedicatedValueSet* getDedicatedValues() { return &m_dedicatedValues; }
    const CDDEnumeratorSet* getEnumeratorSet() const { return &m_enumerators; }
    const CDDBitEnumeratorSet* getBitEnumeratorSet() const { return &m_bitEnumerators; }
    const CDDDedicatedValueSet* getDedicatedValues() const { return &m_dedicatedValues; }

    enumDDVariableType getType() const { return m_type; }
    int getSize() const { return m_size; }
    double getScalingFactor() const { return m_scalingFactor; }
    const CStrPP& getDisplayFormat() const { return m_displayFormat; }
    const CStrPP& getEditFormat() const { return m_editFormat; }
    int getMaxRangeNo() const { return m_maxRangeNo; }
    // The limit of a range; an empty value where none was set.
    CDDCommonVariant getMinValue(int rangeNo) const;
    CDDCommonVariant getMaxValue(int rangeNo) const;
    const CDDCommonVariant& getDefaultValue() const { return m_default; }
    const CDDCommonVariant& getInitialValue() const { return m_initial; }
    int getMaxEnumIndex() const { return m_maxEnumIndex; }
    int getMaxBitEnumIndex() const { return m_maxBitEnumIndex; }

private:
    // Fixed by the constructor; nothing changes it later.
    enumDDVariableType m_type;
    int m_size = 0;
    double m_scalingFactor = 1.0;
    CStrPP m_displayFormat, m_editFormat;
    // -1 until putMaxRangeNo is called.
    int m_maxRangeNo = -1;
    // Kept as (range number, limit) pairs in first-set order and searched linearly by getMinValue
    // and getMaxValue.
    std::vector<std::pair<int, CDDCommonVariant>> m_minValues, m_maxValues;
    CDDCommonVariant m_default, m_initial;
    // -1 for both until set, matching a type with no enumerators.
    int m_maxEnumIndex = -1;
    int m_maxBitEnumIndex = -1;
    CDDEnumeratorSet m_enumerators;
    CDDBitEnumeratorSet m_bitEnumerators;
    CDDDedicatedValueSet m_dedicatedValues;
};

// Class bits 0-18; codes outside that range are ignored.
class QLX_LIBRARY_API CDDVariableClass {
public:
    CDDVariableClass() = default;
    CDDVariableClass(const CDDVariableClass&) = default;
    virtual ~CDDVariableClass() = default;
    // Codes outside 0 to 18 are ignored.
    void putClassInfo(int code, bool value);
    bool getClassInfo(int code) const;

private:
    // Every bit starts false.
    bool m_bits[DD_CLASS_CODE_COUNT] = {};
};

// The same 19 bits, held by CDDMethod.
class QLX_LIBRARY_API CDDMethodClass : public CDDVariableClass {};

// ---------------------------------------------------------------- objects

class QLX_LIBRARY_API CDDObject {
public:
    // The definition is copied, and attributes start marked unavailable.
    explicit CDDObject(const CDDDefinition& definition) : m_definition(definition) {}
    CDDObject(const CDDObject&) = default;
    virtual ~CDDObject() = default;
    // A deep, independent copy of the whole object, of its own class.
    virtual CDDObject* Clone() const { return new CDDObject(*this); }

    // Mutable access to the object's own copy; changes affect this object only.
    CDDDefinition* getDefinition() { return &m_definition; }
    // A read-only view of the same definition that getDefinition exposes.
    virtual const CDDDefinition* getcDefinition() const { return &m_definition; }
    void putAttributesAvailable(bool available) { m_attributesAvailable = available; }
    bool getAttributesAvailable() const { return m_attributesAvailable; }

private:
    CDDDefinition m_definition;
    bool m_attributesAvailable = false;
};

// Copies a nullable owned part.
template <class T>
std::unique_ptr<T> CDDCopyPart(const std::unique_ptr<T>& part) {
    // The part is copied as T, through T's own copy constructor.
    return part ? std::make_unique<T>(*part) : nullptr;
}

class QLX_LIBRARY_API CDDVariable : public CDDObject {
public:
    // A new variable is readable and writable and has an empty type of FLOAT.
    explicit CDDVariable(const CDDDefinition& definition);
    CDDVariable(const CDDVariable&);
    // Every derived class overrides Clone, so a copy made through a CDDObject pointer keeps its
    // class; a new object kind needs its own override. The returned object is new and the caller
    // deletes it.
    CDDObject* Clone() const override { return new CDDVariable(*this); }

    void putLabel(CStrPP text) { m_label = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    void putConstantUnit(CStrPP text) { m_constantUnit = std::move(text); }
    void putHandling(enumDDVariableHandlingType handling, bool value);
    // Adopts the type and deletes the previous one; a null pointer leaves no type, and getTypeInfo
    // then returns null.
    void setTypeInfo(CDDType* type);
    // Adopts the list and deletes the previous one; a null pointer removes it, which
    // getPostEditActions reports differently from an empty list.
    void setPostEditActions(CDDDefinitionList* actions) { m_postEdit.reset(actions); }
    void setPostReadActions(CDDDefinitionList* actions) { m_postRead.reset(actions); }
    void setPostWriteActions(CDDDefinitionList* actions) { m_postWrite.reset(actions); }
    // Null only after setTypeInfo(nullptr); the constructor always makes a type.
    CDDType* getTypeInfo() { return m_type.get(); }
    const CDDType* getTypeInfo() const { return m_type.get(); }
    CDDVariableClass* getClass() { return &m_class; }
    const CDDVariableClass* getClass() const { return &m_class; }

    const CStrPP& getLabel() const { return m_label; }
    const CStrPP& getHelp() const { return m_help; }
    const CStrPP& getConstantUnit() const { return m_constantUnit; }
    // Only WRITE and READ are stored; any other value gives false.
    bool getHandling(enumDDVariableHandlingType handling) const;
    // Null where no list was ever set; an empty list where an empty one was.
    const CDDDefinitionList* getPostEditActions() const { return m_postEdit.get(); }
    const CDDDefinitionList* getPostReadActions() const { return m_postRead.get(); }
    const CDDDefinitionList* getPostWriteActions() const { return m_postWrite.get(); }

private:
    CStrPP m_label, m_help, m_constantUnit;
    // getHandling gives true for both until putHandling clears one; copies carry both.
    bool m_write = true, m_read = true;
    // Made by the constructor as a FLOAT type, so it is not null for a new variable.
    std::unique_ptr<CDDType> m_type;
    CDDVariableClass m_class;
    std::unique_ptr<CDDDefinitionList> m_postEdit, m_postRead, m_postWrite;
};

class QLX_LIBRARY_API CDDMenuItem {
public:
    CDDMenuItem() = default;  // an entry without a definition
    // Copies the definition; a null pointer gives an entry without one.
    explicit CDDMenuItem(const CDDDefinition* definition);
    CDDMenuItem(const CDDMenuItem&);
    CDDMenuItem& operator=(const CDDMenuItem&);
    QLX_MEMBERWISE_MOVE(CDDMenuItem)
    virtual ~CDDMenuItem() = default;
    void putDefinition(const CDDDefinition* definition);
    void putDescription(CStrPP text) { m_description = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    // value false clears the bit; codes outside 0 to 30 are ignored.
    void putQualification(enumDDMenuItemQualificationType qualification, bool value = true);
    const CDDDefinition* getDefinition() const { return m_definition.get(); }
    const CStrPP& getDescription() const { return m_description; }
    const CStrPP& getHelp() const { return m_help; }
    // The qualifiers set so far, as bits (1 << code).
    int getQualifications() const { return m_qualifications; }
    // Tests the value 2, the bit that putQualification(DD_QUALIFIER_READ_ONLY) sets.
    bool isReadOnly() const { return (m_qualifications & (1 << DD_QUALIFIER_READ_ONLY)) != 0; }

private:
    // Owned and deep-copied, hence the hand-written copy operations.
    std::unique_ptr<CDDDefinition> m_definition;
    CStrPP m_description, m_help;
    // One bit per qualifier code, all clear at first.
    int m_qualifications = 0;
};

class QLX_LIBRARY_API CDDMenuItemList {
public:
    CDDMenuItemList() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDMenuItemList)
    virtual ~CDDMenuItemList() = default;
    // Copies the item with its definition; a null pointer adds nothing.
    void Add(const CDDMenuItem* item, int = -1, int = -1);
    // Moves the item in without copying its definition.
    void Add(CDDMenuItem&& item) { m_items.push_back(std::move(item)); }
    void Reserve(int count) { m_items.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int getCount() const { return static_cast<int>(m_items.size()); }
    const CDDMenuItem* getItem(int index) const;

private:
    std::vector<CDDMenuItem> m_items;
};

class QLX_LIBRARY_API CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDMenu(const CDDMenu&);
    CDDObject* Clone() const override { return new CDDMenu(*this); }

    void putAccess(enumDDAccessType access) { m_access = access; }
    void putLabel(CStrPP text) { m_label = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    // Adopts the list and deletes the previous one; a menu has no item list until this is called.
    void setMenuItems(CDDMenuItemList* items) { m_items.reset(items); }
    void setPreEditActions(CDDDefinitionList* actions) { m_preEdit.reset(actions); }
    void setPreWriteActions(CDDDefinitionList* actions) { m_preWrite.reset(actions); }
    void setPostWriteActions(CDDDefinitionList* actions) { m_postWrite.reset(actions); }
    // Null until setMenuItems.
    CDDMenuItemList* getMenuItems() { return m_items.get(); }
    const CDDMenuItemList* getMenuItems() const { return m_items.get(); }

    enumDDAccessType getAccess() const { return m_access; }
    const CStrPP& getLabel() const { return m_label; }
    const CStrPP& getHelp() const { return m_help; }
    const CDDDefinitionList* getPreEditActions() const { return m_preEdit.get(); }
    const CDDDefinitionList* getPreWriteActions() const { return m_preWrite.get(); }
    const CDDDefinitionList* getPostWriteActions() const { return m_postWrite.get(); }

private:
    // Online unless putAccess says otherwise.
    enumDDAccessType m_access = DD_ACCESS_ONLINE;
    CStrPP m_label, m_help;
    std::unique_ptr<CDDMenuItemList> m_items;
    std::unique_ptr<CDDDefinitionList> m_preEdit, m_preWrite, m_postWrite;
};

class QLX_LIBRARY_API CDDMethod : public CDDObject {
public:
    // Copies with the implicit copy constructor, which is deep because every member copies by
    // value.
    explicit CDDMethod(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDObject* Clone() const override { return new CDDMethod(*this); }

    void putAccess(enumDDAccessType access) { m_access = access; }
    void putLabel(CStrPP text) { m_label = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    // Validity starts true.
    void putValidity(bool valid) { m_validity = valid; }
    CDDMethodClass* getClass() { return &m_class; }
    const CDDMethodClass* getClass() const { return &m_class; }

    enumDDAccessType getAccess() const { return m_access; }
    const CStrPP& getLabel() const { return m_label; }
    const CStrPP& getHelp() const { return m_help; }
    bool getValidity() const { return m_validity; }

private:
    enumDDAccessType m_access = DD_ACCESS_ONLINE;
    CStrPP m_label, m_help;
    bool m_validity = true;
    CDDMethodClass m_class;
};

class QLX_LIBRARY_API CDDBlock : public CDDObject {
public:
    // A new block is physical and numbered 0 unless the putters say otherwise.
    CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind = DD_BLOCK_KIND_STANDARD)
        : CDDObject(definition), m_blockKind(kind) {}
    CDDObject* Clone() const override { return new CDDBlock(*this); }

    void putType(enumDDBlockType type) { m_type = type; }
    void putNumber(int number) { m_number = number; }
    void putBlockKind(enumDDBlockKind kind) { m_blockKind = kind; }
    enumDDBlockType getType() const { return m_type; }
    int getNumber() const { return m_number; }
    enumDDBlockKind getBlockKind() const { return m_blockKind; }

private:
    enumDDBlockType m_type = DD_BLOCK_PHYSICAL;
    int m_number = 0;
    // Always set by the constructor, so it has no default here.
    enumDDBlockKind m_blockKind;
};

// ---------------------------------------------------------------- commands

class QLX_LIBRARY_API CDDIndex {
public:
    // Number 0 unless given.
    explicit CDDIndex(DDLong number = 0) : m_number(number) {}
    virtual ~CDDIndex() = default;
    CDDIndex(const CDDIndex&) = default;
    DDLong getNumber() const { return m_number; }

private:
    DDLong m_number;
};

class QLX_LIBRARY_API CDDSlot {
public:
    explicit CDDSlot(DDLong number = 0) : m_number(number) {}
    virtual ~CDDSlot() = default;
    CDDSlot(const CDDSlot&) = default;
    DDLong getNumber() const { return m_number; }

private:
    DDLong m_number;
};

class QLX_LIBRARY_API CDDReference {
public:
    // Holds no definition; getDefinition returns null.
    CDDReference() = default;
    CDDReference(const CDDReference&);
    CDDReference& operator=(const CDDReference&);
    QLX_MEMBERWISE_MOVE(CDDReference)
    virtual ~CDDReference() = default;
    // Copies the definition; a null pointer clears it.
    void putDefinition(const CDDDefinition* definition);
    const CDDDefinition* getDefinition() const { return m_definition.get(); }

private:
    std::unique_ptr<CDDDefinition> m_definition;
};

class QLX_LIBRARY_API CDDDataItem {
public:
    CDDDataItem() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDDataItem)
    virtual ~CDDDataItem() = default;
    void putKind(enumDDDataItemType kind) { m_kind = kind; }
    void putMask(DDLong mask) { m_mask = mask; }
    // The reference lives inside the item, so this is never null.
    CDDReference* getReference() { return &m_reference; }
    const CDDReference* getReference() const { return &m_reference; }
    enumDDDataItemType getKind() const { return m_kind; }
    DDLong getMask() const { return m_mask; }

private:
    enumDDDataItemType m_kind = DD_DATA_ITEM_REFERENCE;
    DDLong m_mask = 0;
    CDDReference m_reference;
};

class QLX_LIBRARY_API CDDDataItemList {
public:
    CDDDataItemList() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDDataItemList)
    virtual ~CDDDataItemList() = default;
    void Add(const CDDDataItem* item, int = -1, int = -1);
    void Add(CDDDataItem&& item) { m_items.push_back(std::move(item)); }
    void Reserve(int count) { m_items.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int getCount() const { return static_cast<int>(m_items.size()); }
    const CDDDataItem* getItem(int index) const;

private:
    std::vector<CDDDataItem> m_items;
};

class QLX_LIBRARY_API CDDTransaction {
public:
    explicit CDDTransaction(int number = 0) : m_number(number) {}
    CDDTransaction(const CDDTransaction&);
    CDDTransaction& operator=(const CDDTransaction&);
    QLX_MEMBERWISE_MOVE(CDDTransaction)
    virtual ~CDDTransaction() = default;
    // Adopts the list and deletes the previous one; a null pointer removes it.
    void setRequest(CDDDataItemList* list) { m_request.reset(list); }
    void setReply(CDDDataItemList* list) { m_reply.reset(list); }
    // Null until setRequest; the same holds for getReply and setReply.
    CDDDataItemList* getRequest() { return m_request.get(); }
    CDDDataItemList* getReply() { return m_reply.get(); }
    const CDDDataItemList* getRequest() const { return m_request.get(); }
    const CDDDataItemList* getReply() const { return m_reply.get(); }
    int getNumber() const { return m_number; }

private:
    int m_number;
    std::unique_ptr<CDDDataItemList> m_request, m_reply;
};

class QLX_LIBRARY_API CDDTransactionSet {
public:
    CDDTransactionSet() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDTransactionSet)
    virtual ~CDDTransactionSet() = default;
    // Copies the transaction with deep copies of its lists; a null pointer adds nothing.
    void Insert(const CDDTransaction* transaction);
    // Moves the transaction in, lists and all, without copying them.
    void Insert(CDDTransaction&& transaction) { m_items.push_back(std::move(transaction)); }
    int getCount() const { return static_cast<int>(m_items.size()); }
    const CDDTransaction* getItem(int index) const;

private:
    std::vector<CDDTransaction> m_items;
};

// Names a command's transaction when its variable sets are handed over.
class QLX_LIBRARY_API CDDTransactionRef {
public:
    // Copies the command definition; a null pointer stores the empty definition.
    CDDTransactionRef(int number, const CDDDefinition* command);
    CDDTransactionRef(const CDDTransactionRef&) = default;
    virtual ~CDDTransactionRef() = default;
    int getNumber() const { return m_number; }
    // Always a valid reference; isEmpty tells whether a command was given.
    const CDDDefinition& getCommand() const { return m_command; }

private:
    int m_number;
    CDDDefinition m_command;
};

class QLX_LIBRARY_API CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDCommand(const CDDCommand&);
    CDDObject* Clone() const override { return new CDDCommand(*this); }

    // Copies the block; a null pointer clears it.
    void putBlock(const CDDBlock* block);
    // Adopts the index and deletes the previous one; setSlot does the same for the slot.
    void setIndex(CDDIndex* index) { m_index.reset(index); }
    void setSlot(CDDSlot* slot) { m_slot.reset(slot); }
    // Also marks the operation as set; nothing clears that mark.
    void putOperation(enumDDCommandOperationType operation) { m_operation = operation; m_hasOperation = true; }
    void setTransactionSet(CDDTransactionSet* set) { m_transactions.reset(set); }
    CDDTransactionSet* getTransactionSet() { return m_transactions.get(); }
    const CDDTransactionSet* getTransactionSet() const { return m_transactions.get(); }

    const CDDBlock* getBlock() const { return m_block.get(); }
    const CDDIndex* getIndex() const { return m_index.get(); }
    const CDDSlot* getSlot() const { return m_slot.get(); }
    // False until putOperation; until then getOperation returns DD_OPERATION_READ, which was never
    // set.
    bool hasOperation() const { return m_hasOperation; }
    enumDDCommandOperationType getOperation() const { return m_operation; }

private:
    std::unique_ptr<CDDBlock> m_block;
    std::unique_ptr<CDDIndex> m_index;
    std::unique_ptr<CDDSlot> m_slot;
    enumDDCommandOperationType m_operation = DD_OPERATION_READ;
    bool m_hasOperation = false;
    std::unique_ptr<CDDTransactionSet> m_transactions;
};

// ---------------------------------------------------------------- collections

class QLX_LIBRARY_API CDDMember {
public:
    // The name is fixed at construction; nothing changes it.
    explicit CDDMember(CStrPP name = CStrPP()) : m_name(std::move(name)) {}
    CDDMember(const CDDMember&);
    CDDMember& operator=(const CDDMember&);
    QLX_MEMBERWISE_MOVE(CDDMember)
    virtual ~CDDMember() = default;
    void putDefinition(const CDDDefinition* definition);
    void putDescription(CStrPP text) { m_description = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    const CStrPP& getName() const { return m_name; }
    const CDDDefinition* getDefinition() const { return m_definition.get(); }
    // Returns a copy, unlike getName, which returns a reference.
    CStrPP getDescription() const { return m_description; }
    CStrPP getHelp() const { return m_help; }

private:
    CStrPP m_name;
    std::unique_ptr<CDDDefinition> m_definition;
    CStrPP m_description, m_help;
};

class QLX_LIBRARY_API CDDMemberSet {
public:
    CDDMemberSet() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CDDMemberSet)
    virtual ~CDDMemberSet() = default;
    // Copies the member; a null pointer adds nothing.
    void Add(const CDDMember* member);
    void Add(CDDMember&& member) { m_items.push_back(std::move(member)); }
    void Reserve(int count) { m_items.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    // The first member of that name (compared with CStrPP::strCompare), or null.
    CDDMember* getItem(const CStrPP& name);
    // The same search, for a const set.
    const CDDMember* getItem(const CStrPP& name) const;
    int getCount() const { return static_cast<int>(m_items.size()); }
    // By position, null outside 0 to getCount()-1.
    const CDDMember* getItemAt(int index) const;

private:
    std::vector<CDDMember> m_items;
};

class QLX_LIBRARY_API CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDCollection(const CDDCollection&);
    CDDObject* Clone() const override { return new CDDCollection(*this); }

    void putLabel(CStrPP text) { m_label = std::move(text); }
    void putHelp(CStrPP text) { m_help = std::move(text); }
    // Adopts the set and deletes the previous one; a collection has no member set until this is
    // called.
    void setMemberSet(CDDMemberSet* members) { m_members.reset(members); }
    CDDMemberSet* getMemberSet() { return m_members.get(); }
    const CDDMemberSet* getMemberSet() const { return m_members.get(); }
    const CStrPP& getLabel() const { return m_label; }
    const CStrPP& getHelp() const { return m_help; }

private:
    CStrPP m_label, m_help;
    std::unique_ptr<CDDMemberSet> m_members;
};

// ---------------------------------------------------------------- relations

class QLX_LIBRARY_API CDDRefresh : public CDDObject {
public:
    explicit CDDRefresh(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDRefresh(const CDDRefresh&);
    CDDObject* Clone() const override { return new CDDRefresh(*this); }

    // Adopts the set and deletes the previous one; a null pointer removes it.
    void setReread(CDDVariableDefinitionSet* set) { m_reread.reset(set); }
    void setChanged(CDDVariableDefinitionSet* set) { m_changed.reset(set); }
    CDDVariableDefinitionSet* getReread() { return m_reread.get(); }
    CDDVariableDefinitionSet* getChanged() { return m_changed.get(); }
    const CDDVariableDefinitionSet* getReread() const { return m_reread.get(); }
    const CDDVariableDefinitionSet* getChanged() const { return m_changed.get(); }

private:
    std::unique_ptr<CDDVariableDefinitionSet> m_reread, m_changed;
};

class QLX_LIBRARY_API CDDUnit : public CDDObject {
public:
    explicit CDDUnit(const CDDDefinition& definition) : CDDObject(definition) {}
    CDDUnit(const CDDUnit&);
    CDDObject* Clone() const override { return new CDDUnit(*this); }

    // Copies the unit variable's definition; a null pointer clears it.
    void putUnit(const CDDDefinition* unitVariable);
    void setReread(CDDVariableDefinitionSet* set) { m_reread.reset(set); }
    CDDVariableDefinitionSet* getReread() { return m_reread.get(); }
    const CDDVariableDefinitionSet* getReread() const { return m_reread.get(); }
    // Null until putUnit.
    const CDDDefinition* getUnit() const { return m_unit.get(); }

private:
    std::unique_ptr<CDDDefinition> m_unit;
    std::unique_ptr<CDDVariableDefinitionSet> m_reread;
};

// ---------------------------------------------------------------- kinds this description does not use

#define QLX_PLAIN_OBJECT_KIND(ClassName)                                                 \
    class QLX_LIBRARY_API ClassName : public CDDObject {                                 \
    public:                                                                              \
        explicit ClassName(const CDDDefinition& definition) : CDDObject(definition) {}   \
        CDDObject* Clone() const override { return new ClassName(*this); }               \
    };
// Each expands to a CDDObject subclass holding only the definition and the availability flag, with
// its own Clone so that a clone keeps its class.
QLX_PLAIN_OBJECT_KIND(CDDEditDisplay)
QLX_PLAIN_OBJECT_KIND(CDDWriteAsOne)
QLX_PLAIN_OBJECT_KIND(CDDArray)
QLX_PLAIN_OBJECT_KIND(CDDItemArray)
QLX_PLAIN_OBJECT_KIND(CDDConnection)
QLX_PLAIN_OBJECT_KIND(CDDRecord)
QLX_PLAIN_OBJECT_KIND(CDDVariableList)
QLX_PLAIN_OBJECT_KIND(CDDResponseCodes)
QLX_PLAIN_OBJECT_KIND(CDDDomain)
QLX_PLAIN_OBJECT_KIND(CDDProgram)
#undef QLX_PLAIN_OBJECT_KIND

// ---------------------------------------------------------------- method locals

// Named values in insertion order; Add copies both.
class QLX_LIBRARY_API CVBCollection {
public:
    CVBCollection() = default;
    QLX_MEMBERWISE_COPY_AND_MOVE(CVBCollection)
    virtual ~CVBCollection() = default;
    // Duplicate names are kept; each entry is found only by position.
    void Add(const CStrPP& name, const CDDCommonVariant& value);
    int getCount() const { return static_cast<int>(m_items.size()); }
    // An out-of-range index gives a reference to a shared empty text, never a dangling one.
    const CStrPP& getName(int index) const;
    const CDDCommonVariant& getValue(int index) const;

private:
    // Name and value pairs in insertion order.
    std::vector<std::pair<CStrPP, CDDCommonVariant>> m_items;
};
