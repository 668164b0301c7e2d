// Library objects, values and host-call logs as ddhost prints them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json_writer.h"

namespace {

// Item builds a bare definition from an id, a name and a kind. The tests use such definitions both
// as objects to print and as the items that other objects point to. The expected JSON always names
// those items by their name, never by their id.
CDDDefinition Item(DDLong id, const char* name, enumDDObjectKind kind) { return CDDDefinition(id, name, kind); }

// The attributes part of an object's JSON, checked whole against the text.
void ExpectAttributes(const CDDObject& object, const char* expected) {
    // Only the "attributes" member is compared, against the expected text parsed into a Json
    // value, so spacing and line breaks in the literal do not matter. On a mismatch the whole
    // object JSON is printed with an indent of two.
    EXPECT_EQ(ObjectJson(object)["attributes"], Json::parse(expected)) << ObjectJson(object).dump(2);
}

// Only the read handling is left unset here, yet the expected JSON shows read as true. Help is
// never set and comes out as the empty string rather than null.
TEST(ObjectJsonTest, VariableWithTypeEnumeratorsAndUnit) {
    CDDVariable variable(Item(1415, "flow_cutoff", DD_OBJECT_VARIABLE));
    variable.putAttributesAvailable(true);
    // The label and unit hold Windows-1252 bytes, and the expected JSON holds the same characters
    // as UTF-8, so the writer converts every text it prints.
    variable.putLabel("Cut-off \xB0" "C");
    // Two class flags are set, and "class" is expected as the list [9, 14].
    variable.getClass()->putClassInfo(DD_CLASS_DYNAMIC, true);
    variable.getClass()->putClassInfo(DD_CLASS_CONTAINED, true);
    variable.putHandling(DD_HANDLING_WRITE, false);
    variable.putConstantUnit("m\xB3/h");

    auto* type = new CDDType(DD_TYPE_ENUMERATED);
    type->putSize(1);
    type->putDisplayFormat("%d");
    // A maximum range number of 0 means one range, index 0. It appears as the single entry in
    // "ranges", where the int minimum 0 and the float maximum 2.5 each keep their own kind.
    type->putMaxRangeNo(0);
    type->putMinValues(0, CDDCommonVariant(0));
    type->putMaxValues(0, CDDCommonVariant(2.5f));
    // A default is set but an initial value never is, so "initial" is null.
    type->putDefaultValue(CDDCommonVariant(1));
    // The enumerator index maximum is set to 1. The bit enumerator maximum is never set and is
    // expected as -1.
    type->putMaxEnumIndex(1);
    for (DDLong value : {0, 1}) {
        CDDEnumerator enumerator(value);
        enumerator.putDescription(value == 0 ? "Off" : "On \x80");
        type->getEnumeratorSet()->Add(&enumerator);
    }
    // The bit enumerator gets only a method. Its method is printed by the definition's name, and
    // its unset description and help are printed as empty strings.
    CDDBitEnumerator bit(4);
    const CDDDefinition method = Item(4, "reset_method", DD_OBJECT_METHOD);
    bit.putMethod(&method);
    type->getBitEnumeratorSet()->Add(&bit);
    CDDDedicatedValue dedicated(CDDCommonVariant("n/a"));
    dedicated.putHelp("none");
    type->getDedicatedValues()->Add(&dedicated);
    variable.setTypeInfo(type);

    // The same method is added twice and both entries appear, so the list is not deduplicated. An
    // empty post-read list prints [], while the never-set post-edit list prints null; the writer
    // keeps absent and empty apart.
    auto* actions = new CDDDefinitionList;
    actions->Add(&method);
    actions->Add(&method);
    variable.setPostWriteActions(actions);
    variable.setPostReadActions(new CDDDefinitionList);

    // Id and kind sit at the top level beside "attributes". The kind is a lowercase word,
    // "variable".
    EXPECT_EQ(ObjectJson(variable)["id"], 1415);
    EXPECT_EQ(ObjectJson(variable)["kind"], "variable");
    ExpectAttributes(variable, R"json({
      "attributes_available": true, "label": "Cut-off °C", "help": "", "class": [9, 14],
      "handling": {"read": true, "write": false},
      "type": {"type": "enumerated", "size": 1, "scaling_factor": 1.0, "display_format": "%d", "edit_format": "",
               "ranges": [{"min": 0, "max": 2.5}], "default": 1, "initial": null,
               "max_enum_index": 1,
               "enumerators": [{"value": 0, "description": "Off", "help": ""},
                               {"value": 1, "description": "On €", "help": ""}],
               "max_bit_enum_index": -1,
               "bit_enumerators": [{"bit": 4, "description": "", "help": "", "method": "reset_method"}],
               "dedicated_values": [{"value": "n/a", "description": "", "help": "none"}]},
      "unit": "m³/h",
      "post_edit_actions": null, "post_read_actions": [],
      "post_write_actions": ["reset_method", "reset_method"]})json");
}

TEST(ObjectJsonTest, MenuEntriesCarryTheirQualifiers) {
    CDDMenu menu(Item(1, "Page_diagnosis", DD_OBJECT_MENU));
    menu.putAccess(DD_ACCESS_OFFLINE);
    menu.putLabel("Diagnosis");
    auto* entries = new CDDMenuItemList;
    const CDDDefinition variable = Item(12, "software_rev", DD_OBJECT_VARIABLE);
    CDDMenuItem readOnly(&variable);
    readOnly.putQualification(DD_QUALIFIER_READ_ONLY);
    entries->Add(&readOnly);
    CDDMenuItem separator;  // an entry without an item
    // With no item, the entry's item prints as null and its qualifier list as empty. Its
    // description is still written.
    separator.putDescription("--");
    entries->Add(&separator);
    menu.setMenuItems(entries);

    // The access is written as the word "offline". None of the three action lists is set, so each
    // is null.
    ExpectAttributes(menu, R"json({
      "attributes_available": false, "access": "offline", "label": "Diagnosis", "help": "",
      "entries": [{"item": "software_rev", "description": "", "help": "", "qualifiers": ["read_only"]},
                  {"item": null, "description": "--", "help": "", "qualifiers": []}],
      "pre_edit_actions": null, "pre_write_actions": null, "post_write_actions": null})json");
}

TEST(ObjectJsonTest, CommandWithATransaction) {
    CDDCommand command(Item(20, "read_software_rev", DD_OBJECT_COMMAND));
    // A fresh command prints null for block, slot, index, operation and transactions. The steps
    // below fill each one and check the same keys again.
    ExpectAttributes(command, R"json({"attributes_available": false, "block": null, "slot": null, "index": null,
                                  "operation": null, "transactions": null})json");

    const CDDBlock block(Item(25, "physical_block", DD_OBJECT_BLOCK));
    command.putBlock(&block);
    command.setSlot(new CDDSlot(1));
    command.setIndex(new CDDIndex(42));
    command.putOperation(DD_OPERATION_WRITE);
    auto* request = new CDDDataItemList;
    CDDDataItem item;
    const CDDDefinition variable = Item(12, "software_rev", DD_OBJECT_VARIABLE);
    item.getReference()->putDefinition(&variable);
    // JSON has no hexadecimal, so the mask 0xFF00 is expected as 65280.
    item.putMask(0xFF00);
    request->Add(&item);
    // Only the request is set, so "reply" stays null. The data item, which refers to a definition,
    // prints with the kind "reference" and the item's name.
    CDDTransaction transaction(1);
    transaction.setRequest(request);
    auto* transactions = new CDDTransactionSet;
    transactions->Insert(&transaction);
    command.setTransactionSet(transactions);

    ExpectAttributes(command, R"json({
      "attributes_available": false, "block": "physical_block", "slot": 1, "index": 42, "operation": "write",
      "transactions": [{"number": 1,
                        "request": [{"kind": "reference", "item": "software_rev", "mask": 65280}],
                        "reply": null}]})json");
}

TEST(ObjectJsonTest, CollectionsRelationsAndBlocks) {
    const CDDDefinition variable = Item(12, "software_rev", DD_OBJECT_VARIABLE);
    auto* set = new CDDVariableDefinitionSet;
    set->Insert(&variable);

    CDDCollection collection(Item(30, "collection", DD_OBJECT_COLLECTION));
    auto* members = new CDDMemberSet;
    CDDMember member("REV");
    member.putDefinition(&variable);
    members->Add(&member);
    collection.setMemberSet(members);
    ExpectAttributes(collection, R"json({"attributes_available": false, "label": "", "help": "",
      "members": [{"name": "REV", "item": "software_rev", "description": "", "help": ""}]})json");

    // A refresh prints its "changed" set as item names, and its unset reread set as null. The unit
    // relation below names its unit item the same way.
    CDDRefresh refresh(Item(40, "refresh", DD_OBJECT_REFRESH));
    refresh.setChanged(set);
    ExpectAttributes(refresh,
                     R"json({"attributes_available": false, "reread": null, "changed": ["software_rev"]})json");

    CDDUnit unit(Item(41, "unit_relation", DD_OBJECT_UNIT));
    unit.putUnit(&variable);
    ExpectAttributes(unit, R"json({"attributes_available": false, "unit": "software_rev", "reread": null})json");

    CDDBlock block(Item(25, "physical_block", DD_OBJECT_BLOCK));
    block.putType(DD_BLOCK_FUNCTION);
    block.putNumber(3);
    // The block kind is never set here and prints as "standard".
    ExpectAttributes(block, R"json({"attributes_available": false, "type": "function", "number": 3,
                                "block_kind": "standard"})json");

    // A record has no attributes of its own, so only attributes_available is printed.
    ExpectAttributes(CDDRecord(Item(50, "record", DD_OBJECT_RECORD)), R"json({"attributes_available": false})json");
}

// Empty prints as null, and bools and numbers as JSON values. Since JSON has no NaN or infinity,
// those print as the strings "NaN", "Infinity" and "-Infinity". Texts are converted to UTF-8, and
// a pointer prints as the word "pointer", not an address.
TEST(ValueJsonTest, EveryKind) {
    DDLong pointee = 0;
    const struct {
        CDDCommonVariant value;
        Json expected;
    } cases[] = {
        {CDDCommonVariant(), nullptr},
        {CDDCommonVariant(true), true},
        {CDDCommonVariant(-7), -7},
        {CDDCommonVariant::FromLong(70000), 70000},
        {CDDCommonVariant(0.1f), 0.1},  // the float's shortest text, not 0.100000001490116
        {CDDCommonVariant(1.0 / 3), 1.0 / 3},
        {CDDCommonVariant(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {CDDCommonVariant(std::numeric_limits<double>::infinity()), "Infinity"},
        {CDDCommonVariant(-std::numeric_limits<float>::infinity()), "-Infinity"},
        {CDDCommonVariant("20 \xB0" "C"), "20 °C"},
        {CDDCommonVariant(&pointee), "pointer"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueJson(c.value), c.expected) << c.expected.dump();
    // The dumped text is compared, so this checks that the value stays a floating number and not
    // just that it equals 2.
    EXPECT_EQ(ValueJson(CDDCommonVariant(2.0f)).dump(), "2.0");  // stays a floating number
}

HostCall Call(HostInterface source, const char* operation, std::optional<HostItem> item, std::vector<HostArg> args,
              std::string result) {
    HostCall call;
    call.source = source;
    call.operation = operation;
    call.item = std::move(item);
    call.args = std::move(args);
    call.result = std::move(result);
    return call;
}

// A call prints as its operation. An item id and any arguments go in parentheses, with messages
// quoted. Without either there are no parentheses, as in "getObjectService". An empty result drops
// the "->" part, as with putLocalVariables.
TEST(LogJsonTest, CallsReadsAndBuiltins) {
    HostCallLog log;
    log.record(Call(HostInterface::CALCULATION_HOST, "getObjectService", std::nullopt, {}, "service"));
    log.record(Call(HostInterface::OBJECT_SERVICE, "getVariableValue", HostItem{1493, "locking"}, {}, "61955"));
    log.record(Call(HostInterface::METHOD_CONTEXT, "Acknowledge", std::nullopt, {HostArg::message("20 \xB0" "C")},
                    "1"));
    HostCall locals = Call(HostInterface::METHOD_CONTEXT, "putLocalVariables", std::nullopt, {}, "");
    // Locals print as name=value inside the parentheses, with texts quoted and converted like
    // other values.
    locals.locals = {{"count", CDDCommonVariant(3)}, {"unit", CDDCommonVariant("\xB5s")}};
    log.record(locals);
    log.record(Call(HostInterface::OBJECT_SERVICE, "getVariableValue", HostItem{115, "mode"}, {}, "null"));

    // "reads" lists the ids of the getVariableValue calls in log order, 1493 then 115. It includes
    // the read whose result was "null".
    EXPECT_EQ(CallsJson(log), Json::parse(R"json({
      "calls": ["getObjectService -> service", "getVariableValue(1493) -> 61955", "Acknowledge(\"20 °C\") -> 1",
                "putLocalVariables(count=3, unit=\"µs\")", "getVariableValue(115) -> null"],
      "reads": [1493, 115]})json"));
    // Here the builtins are exactly the two METHOD_CONTEXT calls. "result" appears only for the
    // call with a non-empty result, and "locals" prints as an object of converted values.
    EXPECT_EQ(BuiltinsJson(log), Json::parse(R"json([
      {"call": "Acknowledge(\"20 °C\")", "result": "1"},
      {"call": "putLocalVariables(count=3, unit=\"µs\")", "locals": {"count": 3, "unit": "µs"}}])json"));
    // The other three calls keep their log order and their "-> result" form.
    EXPECT_EQ(NonBuiltinCallsJson(log), Json::parse(R"json(["getObjectService -> service",
      "getVariableValue(1493) -> 61955", "getVariableValue(115) -> null"])json"));
}

}  // namespace
