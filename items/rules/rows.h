// The rows that describe items: plain constant data, one row per item, read
// by one applier per item kind.  Rows refer to other items by id::<name> and
// to shared rules by their names.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "rule_context.h"

// ---------------------------------------------------------------- values

// A text of a row, its length counted when the row is compiled, so that the
// library's copy of it is made without scanning it again.  Reads as the
// plain text pointer it holds (null: no text given).
struct RowText {
    const char* text = nullptr;
    std::size_t length = 0;

    constexpr RowText() = default;
    constexpr RowText(const char* rowText) : text(rowText), length(Length(rowText)) {}  // NOLINT: rows use literals
    constexpr operator const char*() const { return text; }  // NOLINT
    constexpr std::string_view View() const { return {text ? text : "", length}; }
    // The library's text; the empty text where none is given.
    CStrPP ToText() const { return CStrPP(View()); }
    operator CStrPP() const { return ToText(); }  // NOLINT

private:
    // The compiler's own count: constant in a constant row.  (The standard
    // one, like any test of constant evaluation, makes GCC 12 refuse rows in
    // nested lists.)
    static constexpr std::size_t Length(const char* text) { return text ? __builtin_strlen(text) : 0; }
};

// A constant as the description writes it: of int, long, float, double or
// text kind, or none at all.
struct Literal {
    enum Kind { NONE, INT, LONG, FLOAT, DOUBLE, TEXT };
    Kind kind = NONE;
    double number = 0.0;
    const char* text = nullptr;

    constexpr bool IsSet() const { return kind != NONE; }
    CDDCommonVariant ToVariant() const;
};

constexpr Literal Int(int value) { return {Literal::INT, double(value)}; }
constexpr Literal Long(DDLong value) { return {Literal::LONG, double(value)}; }
constexpr Literal Float(float value) { return {Literal::FLOAT, double(value)}; }
constexpr Literal Double(double value) { return {Literal::DOUBLE, value}; }
constexpr Literal Text(const char* text) { return {Literal::TEXT, 0.0, text}; }

// ---------------------------------------------------------------- variables

struct EnumeratorRow {
    DDLong value;
    RowText description;
    RowText help = "";
    // null: always offered.  Consecutive entries with the same condition are
    // offered or left out together, on one evaluation.
    Condition presentIf = nullptr;
};

struct BitEnumeratorRow {
    DDLong bit;
    RowText description;
    RowText help = "";
};

struct DedicatedValueRow {
    Literal value;
    RowText description;
    RowText help = "";
};

// A unit table's entry: the code a unit selector holds, the text a unit chain
// sets, and the selector's enumerator texts.
struct UnitEntry {
    int code;
    RowText unit;
    RowText description;
    RowText help = "";
};

// Range n of a type; a minimum or a maximum may be absent.
struct RangeRow {
    Literal min = {};
    Literal max = {};
};

// A rule that sets attributes no row expresses, run with the callback's context.
using VariableRule = void (*)(RuleContext&, CDDVariable&);

// One of two shared enumerations, chosen by a condition evaluated once per
// request (so the variables it reads are read only as often as it needs).
struct EnumerationChoice {
    Condition condition = nullptr;  // null: no choice to make
    std::span<const EnumeratorRow> whenTrue = {};
    std::span<const EnumeratorRow> whenFalse = {};
};

struct TypeRow {
    enumDDVariableType code;
    int size = 0;
    double scalingFactor = 1.0;
    const char* displayFormat = nullptr;  // null: no format given
    const char* editFormat = nullptr;
    std::initializer_list<RangeRow> ranges = {};  // numbers 0, 1, ...; none: range number -1
    Literal defaultValue = {};
    Literal initialValue = {};
    std::optional<int> maxEnumIndex = {};
    std::optional<int> maxBitEnumIndex = {};
    std::span<const UnitEntry> unitEnumerators = {};  // a unit table offered as the enumeration, first
    std::span<const EnumeratorRow> sharedEnumerators = {};  // a shared enumeration, next
    EnumerationChoice chosenEnumerators = {};                // a shared enumeration chosen by a condition, next
    std::initializer_list<EnumeratorRow> enumerators = {};  // the variable's own, last
    std::span<const BitEnumeratorRow> sharedBitEnumerators = {};  // a shared bit table, first
    std::initializer_list<BitEnumeratorRow> bitEnumerators = {};  // the variable's own, last
    std::initializer_list<DedicatedValueRow> dedicatedValues = {};
    VariableRule rule = nullptr;  // finishes the type from host values, after everything above
};

// An UNSIGNED type as the description gives them all: scaling 1.0, "%u", no range.
constexpr TypeRow UnsignedType(int size, Literal defaultValue = {}) {
    return {.code = DD_TYPE_UNSIGNED, .size = size, .displayFormat = "%u", .editFormat = "%u",
            .defaultValue = defaultValue};
}


struct HandlingRow {
    enum Kind {
        NO_CALL,     // the variable keeps the handling it arrived with
        READ_ONLY,
        READ_WRITE,
        WRITABLE_IF,  // always readable, writable while the condition holds
        RULE,         // a rule of its own sets the handling
    };
    Kind kind = NO_CALL;
    Condition writableIf = nullptr;
    VariableRule rule = nullptr;
    bool reset = true;  // the shared handling reset first
    // Evaluated after the type, unit and action lists, so that the host reads
    // of their conditions come first.
    bool afterType = false;
};

constexpr HandlingRow kNoHandlingCall{HandlingRow::NO_CALL};
constexpr HandlingRow kReadOnly{HandlingRow::READ_ONLY};
constexpr HandlingRow kReadWrite{HandlingRow::READ_WRITE};
constexpr HandlingRow WritableIf(Condition condition) { return {HandlingRow::WRITABLE_IF, condition}; }
constexpr HandlingRow HandlingRule(VariableRule rule) { return {HandlingRow::RULE, nullptr, rule}; }
constexpr HandlingRow AfterType(HandlingRow handling) {
    handling.afterType = true;
    return handling;
}

// The constant unit: none, a fixed text, or a rule (a unit chain).
struct UnitRow {
    const char* constant = nullptr;
    VariableRule rule = nullptr;
};

// A post-edit, post-read or post-write list, or a menu's pre-edit, pre-write
// or post-write list.  Not set at all unless `present`; with a condition the
// methods are listed only while it holds, and otherwise the list is empty or,
// with `omitIfFalse`, not set.
struct ActionListRow {
    bool present = false;
    std::initializer_list<DDLong> methods = {};
    Condition onlyIf = nullptr;
    bool omitIfFalse = false;
};

struct VariableRow {
    RowText label;
    RowText help = nullptr;  // null: the variable has no help text
    std::initializer_list<int> classes = {};
    HandlingRow handling = {};
    TypeRow type = {DD_TYPE_FLOAT};
    UnitRow unit = {};
    ActionListRow postEdit = {};
    ActionListRow postRead = {};
    ActionListRow postWrite = {};
    Condition validity = nullptr;  // null: always valid
};

// ---------------------------------------------------------------- commands

struct CommandDataItemRow {
    DDLong variable;
    DDLong mask = 0;
};

// Status byte of a value split into quality and limit.
constexpr DDLong kQualityMask = 0xFC;
constexpr DDLong kLimitMask = 0x03;

constexpr auto kRead = DD_OPERATION_READ;
constexpr auto kWrite = DD_OPERATION_WRITE;

struct CommandRow {
    DDLong block = 0;  // BlockRelativeAddressing: the block item; 0 with a slot
    int slot = -1;     // SlotIndexAddressing: the slot
    DDLong index = 0;  // relative or absolute index
    enumDDCommandOperationType operation = DD_OPERATION_READ;
    std::initializer_list<CommandDataItemRow> items = {};
};

struct CommandEntry {
    DDLong id;
    const CommandRow* row;
};

// ---------------------------------------------------------------- menus

// Entries with a condition form groups: consecutive entries with the same
// condition share one evaluation, made where the first of them stands.  An
// `otherwise` entry is listed when that evaluation failed, so a group and its
// alternative read the host once.
struct MenuEntryRow {
    DDLong item;                     // the entry's item, or the collection of a member entry
    bool readOnly = false;
    Condition onlyIf = nullptr;      // null: always listed
    const char* member = nullptr;    // a member entry: the member's name in `item`
    bool otherwise = false;          // listed when `onlyIf` does not hold
};

struct MenuRow {
    enumDDAccessType access = DD_ACCESS_ONLINE;
    RowText label = nullptr;
    RowText help = nullptr;
    std::initializer_list<MenuEntryRow> entries = {};
    ActionListRow preEdit = {};
    ActionListRow preWrite = {};
    ActionListRow postWrite = {};
    Condition validity = nullptr;
};

// ---------------------------------------------------------------- other kinds

struct MemberRow {
    RowText name;
    DDLong item;
    RowText description = "";
    RowText help = "";
};

struct CollectionRow {
    RowText label = nullptr;
    RowText help = nullptr;
    std::initializer_list<MemberRow> members = {};
};

struct RefreshRow {
    std::initializer_list<DDLong> reread = {};
    std::initializer_list<DDLong> changed = {};
};

struct UnitRelationRow {
    DDLong unit;
    std::initializer_list<DDLong> reread = {};
};

struct BlockRow {
    enumDDBlockType type;
    int number;
    enumDDBlockKind kind = DD_BLOCK_KIND_STANDARD;
};

struct MethodRow {
    enumDDAccessType access = DD_ACCESS_ONLINE;
    std::initializer_list<int> classes = {};
    RowText label = nullptr;
    RowText help = nullptr;
    Condition validity = nullptr;
};
