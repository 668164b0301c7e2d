/*
 * Turns library objects, variants and host-call logs into ordered JSON with UTF-8 texts. Small
 * code-to-name tables map library codes to readable names and fall back to the raw number for
 * codes they lack. ObjectJson writes the id, name and kind, then AttributesJson. AttributesJson
 * picks the object's class with dynamic_cast and has that class's Add function fill in attributes,
 * built from the part helpers. The log functions split HostCall entries by whether they came
 * through the method context, and convert their compact text from Windows-1252 to UTF-8.
 */
#include "json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "text_encoding.h"

namespace {

// One row of a code-to-name table; the code is compared as an int against the library's code
// values.
struct NamedCode {
    int code;
    const char* name;
};

template <std::size_t N>
Json NameOrCode(const NamedCode (&table)[N], int code) {
    for (const NamedCode& row : table)
        if (row.code == code) return row.name;
    return code;
}

// Also read by KindName, which gives "unknown" instead of the number for unlisted kinds.
const NamedCode kKinds[] = {
    {DD_OBJECT_VARIABLE, "variable"},
    {DD_OBJECT_COMMAND, "command"},
    {DD_OBJECT_MENU, "menu"},
    {DD_OBJECT_EDIT_DISPLAY, "edit_display"},
    {DD_OBJECT_METHOD, "method"},
    {DD_OBJECT_REFRESH, "refresh"},
    {DD_OBJECT_UNIT, "unit"},
    {DD_OBJECT_WRITE_AS_ONE, "write_as_one"},
    {DD_OBJECT_ARRAY, "array"},
    {DD_OBJECT_COLLECTION, "collection"},
    {DD_OBJECT_ITEM_ARRAY, "item_array"},
    {DD_OBJECT_CONNECTION, "connection"},
    {DD_OBJECT_BLOCK, "block"},
    {DD_OBJECT_RECORD, "record"},
    {DD_OBJECT_VARIABLE_LIST, "variable_list"},
    {DD_OBJECT_RESPONSE_CODES, "response_codes"},
};
const NamedCode kTypes[] = {
    {DD_TYPE_FLOAT, "float"},
    {DD_TYPE_INTEGER, "integer"},
    {DD_TYPE_UNSIGNED, "unsigned"},
    {DD_TYPE_ENUMERATED, "enumerated"},
    {DD_TYPE_BIT_ENUMERATED, "bit_enumerated"},
    {DD_TYPE_STRING, "string"},
    {DD_TYPE_TIME_VALUE, "time_value"},
};
const NamedCode kAccess[] = {{DD_ACCESS_ONLINE, "online"}, {DD_ACCESS_OFFLINE, "offline"}};
const NamedCode kOperations[] = {{DD_OPERATION_READ, "read"}, {DD_OPERATION_WRITE, "write"}};
const NamedCode kBlockTypes[] = {
    {DD_BLOCK_PHYSICAL, "physical"}, {DD_BLOCK_TRANSDUCER, "transducer"}, {DD_BLOCK_FUNCTION, "function"}};
const NamedCode kBlockKinds[] = {{DD_BLOCK_KIND_STANDARD, "standard"}};
const NamedCode kDataItemKinds[] = {{DD_DATA_ITEM_REFERENCE, "reference"}};
const NamedCode kQualifiers[] = {{DD_QUALIFIER_READ_ONLY, "read_only"}};

// The shortest text that reads back as the same float, as a double.
double FloatAsShownDouble(float value) {
    // std::to_chars without a format writes the shortest text that parses back to the same float.
    // Parsing that text as a double yields the decimal the text shows rather than the float's
    // exact binary value. If from_chars fails, shown keeps the plain widened value. NaN and
    // infinities come back out of from_chars as the same values, so NumberJson still recognises
    // them.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double shown = value;
    std::from_chars(text.data(), written.ptr, shown);
    return shown;
}

Json NumberJson(double value) {
    // nlohmann would write NaN and infinities as null, so they become strings instead.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// ---------------------------------------------------------------- parts

Json NameJson(const CDDDefinition* definition) {
    // A missing definition becomes null rather than a name.
    return definition ? TextJson(definition->getName()) : Json(nullptr);
}

// Action lists and definition sets: null where none was set.
template <class DefinitionSequence>
Json NamesJson(const DefinitionSequence* sequence) {
    // A null sequence gives null and an empty one gives [], so "none set" and "set but empty" stay
    // apart.
    if (!sequence) return nullptr;
    Json names = Json::array();
    for (int index = 0; index < sequence->getCount(); ++index) names.push_back(NameJson(sequence->getItem(index)));
    return names;
}

Json ClassJson(const CDDVariableClass& classInfo) {
    Json codes = Json::array();
    // Codes are listed in ascending order, and only those for which getClassInfo is true are
    // included.
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
        if (classInfo.getClassInfo(code)) codes.push_back(code);
    return codes;
}

Json DescribedJson(const CStrPP& description, const CStrPP& help) {
    return {{"description", TextJson(description)}, {"help", TextJson(help)}};
}

Json EnumeratorsJson(const CDDEnumeratorSet& set) {
    Json out = Json::array();
    for (int index = 0; index < set.getCount(); ++index) {
        const CDDEnumerator& enumerator = *set.getItem(index);
        Json row = {{"value", enumerator.getValue()}};
        // update appends description and help after "value", and ordered_json keeps that key order
        // in the output.
        row.update(DescribedJson(enumerator.getDescription(), enumerator.getHelp()));
        out.push_back(row);
    }
    return out;
}

Json BitEnumeratorsJson(const CDDBitEnumeratorSet& set) {
    Json out = Json::array();
    for (int index = 0; index < set.getCount(); ++index) {
        const CDDBitEnumerator& enumerator = *set.getItem(index);
        Json row = {{"bit", enumerator.getBit()}};
        row.update(DescribedJson(enumerator.getDescription(), enumerator.getHelp()));
        // The bit enumerator's method goes in by name, or null when it has none.
        row["method"] = NameJson(enumerator.getMethod());
        out.push_back(row);
    }
    return out;
}

Json DedicatedValuesJson(const CDDDedicatedValueSet& set) {
    Json out = Json::array();
    for (int index = 0; index < set.getCount(); ++index) {
        const CDDDedicatedValue& dedicated = *set.getItem(index);
        Json row = {{"value", ValueJson(dedicated.getValue())}};
        row.update(DescribedJson(dedicated.getDescription(), dedicated.getHelp()));
        out.push_back(row);
    }
    return out;
}

Json RangesJson(const CDDType& type) {
    Json out = Json::array();
    // The range number runs from 0 up to getMaxRangeNo inclusive. A maximum of 2 gives three
    // min/max pairs, and a maximum of -1 gives an empty array.
    for (int range = 0; range <= type.getMaxRangeNo(); ++range)
        out.push_back({{"min", ValueJson(type.getMinValue(range))}, {"max", ValueJson(type.getMaxValue(range))}});
    return out;
}

Json TypeJson(const CDDType* type) {
    // A variable without type information shows "type": null.
    if (!type) return nullptr;
    return {
        {"type", NameOrCode(kTypes, type->getType())},
        {"size", type->getSize()},
        {"scaling_factor", NumberJson(type->getScalingFactor())},
        {"display_format", TextJson(type->getDisplayFormat())},
        {"edit_format", TextJson(type->getEditFormat())},
        {"ranges", RangesJson(*type)},
        {"default", ValueJson(type->getDefaultValue())},
        {"initial", ValueJson(type->getInitialValue())},
        {"max_enum_index", type->getMaxEnumIndex()},
        {"enumerators", EnumeratorsJson(*type->getEnumeratorSet())},
        {"max_bit_enum_index", type->getMaxBitEnumIndex()},
        {"bit_enumerators", BitEnumeratorsJson(*type->getBitEnumeratorSet())},
        {"dedicated_values", DedicatedValuesJson(*type->getDedicatedValues())},
    };
}

Json QualifiersJson(int bits) {
    Json out = Json::array();
    // Bits 0 to 30 are tested, and each set bit is looked up by its position. For example, bits =
    // 5 tests true at positions 0 and 2, giving two entries. So DD_QUALIFIER_READ_ONLY is matched
    // as a bit position, not as a mask.
    for (int code = 0; code < 31; ++code)
        if (bits & (1 << code)) out.push_back(NameOrCode(kQualifiers, code));
    return out;
}

Json MenuEntriesJson(const CDDMenuItemList* entries) {
    if (!entries) return nullptr;
    Json out = Json::array();
    for (int index = 0; index < entries->getCount(); ++index) {
        const CDDMenuItem& entry = *entries->getItem(index);
        Json row = {{"item", NameJson(entry.getDefinition())}};
        row.update(DescribedJson(entry.getDescription(), entry.getHelp()));
        row["qualifiers"] = QualifiersJson(entry.getQualifications());
        out.push_back(row);
    }
    return out;
}

Json DataItemsJson(const CDDDataItemList* items) {
    if (!items) return nullptr;
    Json out = Json::array();
    for (int index = 0; index < items->getCount(); ++index) {
        const CDDDataItem& item = *items->getItem(index);
        // Each data item gives its kind, the name of the definition its reference points to, and
        // its mask.
        out.push_back({{"kind", NameOrCode(kDataItemKinds, item.getKind())},
                       {"item", NameJson(item.getReference()->getDefinition())},
                       {"mask", item.getMask()}});
    }
    return out;
}

Json TransactionsJson(const CDDTransactionSet* transactions) {
    if (!transactions) return nullptr;
    Json out = Json::array();
    for (int index = 0; index < transactions->getCount(); ++index) {
        const CDDTransaction& transaction = *transactions->getItem(index);
        out.push_back({{"number", transaction.getNumber()},
                       {"request", DataItemsJson(transaction.getRequest())},
                       {"reply", DataItemsJson(transaction.getReply())}});
    }
    return out;
}

Json MembersJson(const CDDMemberSet* members) {
    if (!members) return nullptr;
    Json out = Json::array();
    for (int index = 0; index < members->getCount(); ++index) {
        const CDDMember& member = *members->getItemAt(index);
        Json row = {{"name", TextJson(member.getName())}, {"item", NameJson(member.getDefinition())}};
        row.update(DescribedJson(member.getDescription(), member.getHelp()));
        out.push_back(row);
    }
    return out;
}

template <class Numbered>
Json NumberOf(const Numbered* part) {
    // The slot or index number, or null when the command has none.
    return part ? Json(part->getNumber()) : Json(nullptr);
}

// ---------------------------------------------------------------- kinds

void AddVariable(Json& out, const CDDVariable& variable) {
    out["label"] = TextJson(variable.getLabel());
    out["help"] = TextJson(variable.getHelp());
    out["class"] = ClassJson(*variable.getClass());
    out["handling"] = {{"read", variable.getHandling(DD_HANDLING_READ)},
                       {"write", variable.getHandling(DD_HANDLING_WRITE)}};
    out["type"] = TypeJson(variable.getTypeInfo());
    out["unit"] = TextJson(variable.getConstantUnit());
    out["post_edit_actions"] = NamesJson(variable.getPostEditActions());
    out["post_read_actions"] = NamesJson(variable.getPostReadActions());
    out["post_write_actions"] = NamesJson(variable.getPostWriteActions());
}

void AddMenu(Json& out, const CDDMenu& menu) {
    out["access"] = NameOrCode(kAccess, menu.getAccess());
    out["label"] = TextJson(menu.getLabel());
    out["help"] = TextJson(menu.getHelp());
    out["entries"] = MenuEntriesJson(menu.getMenuItems());
    out["pre_edit_actions"] = NamesJson(menu.getPreEditActions());
    out["pre_write_actions"] = NamesJson(menu.getPreWriteActions());
    out["post_write_actions"] = NamesJson(menu.getPostWriteActions());
}

void AddMethod(Json& out, const CDDMethod& method) {
    out["access"] = NameOrCode(kAccess, method.getAccess());
    out["label"] = TextJson(method.getLabel());
    out["help"] = TextJson(method.getHelp());
    out["class"] = ClassJson(*method.getClass());
    out["validity"] = method.getValidity();
}

void AddCommand(Json& out, const CDDCommand& command) {
    // The block is named through its own definition; a command without a block shows null.
    out["block"] = command.getBlock() ? NameJson(command.getBlock()->getcDefinition()) : Json(nullptr);
    out["slot"] = NumberOf(command.getSlot());
    out["index"] = NumberOf(command.getIndex());
    // When hasOperation is false the operation is null, whatever getOperation would return.
    out["operation"] = command.hasOperation() ? NameOrCode(kOperations, command.getOperation()) : Json(nullptr);
    out["transactions"] = TransactionsJson(command.getTransactionSet());
}

void AddCollection(Json& out, const CDDCollection& collection) {
    out["label"] = TextJson(collection.getLabel());
    out["help"] = TextJson(collection.getHelp());
    out["members"] = MembersJson(collection.getMemberSet());
}

void AddRefresh(Json& out, const CDDRefresh& refresh) {
    out["reread"] = NamesJson(refresh.getReread());
    out["changed"] = NamesJson(refresh.getChanged());
}

void AddUnit(Json& out, const CDDUnit& unit) {
    out["unit"] = NameJson(unit.getUnit());
    out["reread"] = NamesJson(unit.getReread());
}

void AddBlock(Json& out, const CDDBlock& block) {
    out["type"] = NameOrCode(kBlockTypes, block.getType());
    out["number"] = block.getNumber();
    out["block_kind"] = NameOrCode(kBlockKinds, block.getBlockKind());
}

// Adds the attributes of the object's class when it is a T.
template <class T>
bool AddIf(Json& out, const CDDObject& object, void (*add)(Json&, const T&)) {
    // Returns whether the object is a T, so that callers can stop at the first class that matches.
    const auto* typed = dynamic_cast<const T*>(&object);
    if (typed) add(out, *typed);
    return typed != nullptr;
}

Json AttributesJson(const CDDObject& object) {
    // attributes_available is written first for every object, even one whose class has no Add
    // function.
    Json out = {{"attributes_available", object.getAttributesAvailable()}};
    // The || chain stops at the first cast that succeeds. An object matching several of these
    // classes gets only the attributes of the earliest one in this order, and an object matching
    // none gets only attributes_available.
    AddIf(out, object, AddVariable) || AddIf(out, object, AddMenu) || AddIf(out, object, AddMethod) ||
        AddIf(out, object, AddCommand) || AddIf(out, object, AddCollection) || AddIf(out, object, AddRefresh) ||
        AddIf(out, object, AddUnit) || AddIf(out, object, AddBlock);
    return out;
}

template <class Filter>
Json CompactCalls(const HostCallLog& log, Filter keep) {
    Json out = Json::array();
    for (const HostCall& call : log.calls())
        if (keep(call)) out.push_back(Cp1252ToUtf8(call.compact(HostCall::Results::SHOW)));
    return out;
}

// Builtins are the calls logged as made through the method-context interface.
bool IsBuiltin(const HostCall& call) { return call.source == HostInterface::METHOD_CONTEXT; }

}  // namespace

Json TextJson(const std::string& bytes) { return Cp1252ToUtf8(bytes); }

Json ValueJson(const CDDCommonVariant& value) {
    switch (value.getKind()) {
        // An empty variant is null. A LONG_POINTER variant shows the word "pointer" instead of its
        // value. A kind outside these cases falls through to the null after the switch.
        case CDDCommonVariant::EMPTY: return nullptr;
        case CDDCommonVariant::BOOL: return value.getBool();
        case CDDCommonVariant::INT: return value.getInt();
        case CDDCommonVariant::LONG: return value.getLong();
        // Floats go through their shortest text first, while doubles are written as they are.
        case CDDCommonVariant::FLOAT: return NumberJson(FloatAsShownDouble(value.getFloat()));
        case CDDCommonVariant::DOUBLE: return NumberJson(value.getDouble());
        case CDDCommonVariant::TEXT: return TextJson(value.getText());
        case CDDCommonVariant::LONG_POINTER: return "pointer";
    }
    return nullptr;
}

// Does the same scan as NameOrCode, but returns a C string and gives "unknown" for a kind absent
// from kKinds.
const char* KindName(enumDDObjectKind kind) {
    for (const NamedCode& row : kKinds)
        if (row.code == kind) return row.name;
    return "unknown";
}

Json ObjectJson(const CDDObject& object) {
    const CDDDefinition& definition = *object.getcDefinition();
    return {{"id", definition.getID()},
            {"name", TextJson(definition.getName())},
            {"kind", KindName(definition.getKind())},
            {"attributes", AttributesJson(object)}};
}

Json CallsJson(const HostCallLog& log) {
    // Keeps every call regardless of source and pairs the list with the variable reads the log
    // collected.
    return {{"calls", CompactCalls(log, [](const HostCall&) { return true; })}, {"reads", log.variableReads()}};
}

Json BuiltinsJson(const HostCallLog& log) {
    Json out = Json::array();
    for (const HostCall& call : log.calls()) {
        if (!IsBuiltin(call)) continue;
        // The compact text hides the result, which is added as its own key only when it is
        // non-empty.
        Json row = {{"call", Cp1252ToUtf8(call.compact(HostCall::Results::HIDE))}};
        if (!call.result.empty()) row["result"] = Cp1252ToUtf8(call.result);
        // Only putLocalVariables calls get a locals object. Names are converted to UTF-8, and a
        // repeated name keeps the last value assigned.
        if (call.operation == "putLocalVariables") {
            row["locals"] = Json::object();
            for (const auto& [name, value] : call.locals) row["locals"][Cp1252ToUtf8(name)] = ValueJson(value);
        }
        out.push_back(row);
    }
    return out;
}

Json NonBuiltinCallsJson(const HostCallLog& log) {
    // Exactly the calls that BuiltinsJson skips, shown with their results.
    return CompactCalls(log, [](const HostCall& call) { return !IsBuiltin(call); });
}
