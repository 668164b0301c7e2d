/*
 * Implements the test host's commands against a loaded component module: info, show, dump, run and
 * registration. Every command except registration opens a Session from the module and settings,
 * which supplies the host, its object store, its call log and the component's calculation object.
 * Show and dump run a kind's calculate request, and its validity request where one exists, on a
 * clone of a stored item, clearing the log before each so that every request's host calls are
 * reported separately. Run loads scripted answers into the host, executes a clone of a method, and
 * reports the result, the built-in calls, the values saved and the other host calls.
 */
#include "commands.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "session.h"
#include "text_encoding.h"
#include "usage_error.h"

namespace {

// Every request is sent with this one context.
constexpr int kContext = 0;

// ---------------------------------------------------------------- info

// The numbers probed for standard menus and special items; a host asks for
// its own numbers, so every one that has a name is listed.
constexpr int kStandardMenuNumbers[][2] = {{0, 99}, {10000, 10099}};
// Special-item roles 0 to 99 are probed.
constexpr int kSpecialItemRoles[][2] = {{0, 99}};

using NameOfNumber = CStrPP (IDDDeviceInformation::*)(int);

// {"number": name} for every probed number that has a name.
template <std::size_t N>
Json NamedNumbersJson(IDDDeviceInformation& info, NameOfNumber nameOf, const int (&ranges)[N][2]) {
    // Keys are the numbers as strings, because JSON object keys are strings; a name of length zero
    // means the number has none and is left out.
    Json out = Json::object();
    for (const auto& range : ranges)
        for (int number = range[0]; number <= range[1]; ++number)
            if (const CStrPP name = (info.*nameOf)(number); name.Length() > 0)
                out[std::to_string(number)] = TextJson(name);
    return out;
}

// Each name of the comma-separated list with the value the component gives it.
Json PropertiesJson(IDDDeviceInformation& info) {
    Json out = Json::object();
    // The list is split on ","; empty pieces, as from "a,,b" or an empty list, are skipped.
    std::istringstream names(info.GetPropertyNames().str());
    for (std::string name; std::getline(names, name, ',');) {
        if (name.empty()) continue;
        // GetPropertyValue takes a non-const reference, so each name needs its own CStrPP.
        CStrPP property(name);
        out[Cp1252ToUtf8(name)] = TextJson(info.GetPropertyValue(property));
    }
    return out;
}

Json DeviceJson(IDDDeviceInformation& info) {
    return {
        {"identity_scheme", info.GetIdentityScheme()},
        {"manufacturer_id", info.GetManufacturerId()},
        {"logo_icon_id", info.GetLogoIconId()},
        {"logo_bitmap_id", info.GetLogoBitmapId()},
        {"vendor_name", TextJson(info.GetVendorName())},
        {"device_type_id", info.GetDeviceTypeId()},
        {"device_icon_id", info.GetDeviceIconId()},
        {"device_bitmap_id", info.GetDeviceBitmapId()},
        {"device_name", TextJson(info.GetDeviceName())},
        {"device_type_text", TextJson(info.GetDeviceTypeText())},
        {"device_class_id", info.GetDeviceClassId()},
        {"help_file_name", TextJson(info.GetHelpFileName())},
        {"standard_menus", NamedNumbersJson(info, &IDDDeviceInformation::GetStandardMenuName, kStandardMenuNumbers)},
        {"property_names", TextJson(info.GetPropertyNames())},
        {"properties", PropertiesJson(info)},
        {"special_items", NamedNumbersJson(info, &IDDDeviceInformation::GetSpecialItemName, kSpecialItemRoles)},
        {"module_path_stem", TextJson(info.GetModulePathStem())},
        {"module_path", TextJson(info.GetModulePath())},
        {"version_label", TextJson(info.GetVersionLabel())},
        {"file_version", TextJson(info.GetFileVersion())},
        {"device_type_version", TextJson(info.GetDeviceTypeVersion())},
        {"technical_description", TextJson(info.GetTechnicalDescription())},
        {"generation_date", TextJson(info.GetGenerationDate())},
    };
}

// The table's length and its entries other than 0, by item ID.
Json DataCategoriesJson(const ComponentModule& module) {
    // The loop also checks the table pointer, so a component that leaves it null yields no entries
    // whatever the count. Example: a 1882-entry table whose only non-zero entry is 3 at ID 1881
    // gives {"count":1882,"non_zero":{"1881":3}}.
    const std::uint16_t* table = nullptr;
    int count = 0;
    module.Export<GetAttributeCalcDataCategoryFn>("GetAttributeCalcDataCategory")(&table, &count);
    Json nonZero = Json::object();
    for (int id = 0; table && id < count; ++id)
        if (table[id] != 0) nonZero[std::to_string(id)] = table[id];
    return {{"count", count}, {"non_zero", nonZero}};
}

Json ItemCountsJson(const MemoryObjectStore& objects) {
    std::map<int, int> countByKind;
    // Counting in a std::map keeps the kinds in ascending numeric order before KindName turns them
    // into keys.
    for (const CDDObject* object : objects.inArrivalOrder()) ++countByKind[object->getcDefinition()->getKind()];
    Json out = {{"total", objects.size()}};
    for (const auto& [kind, count] : countByKind) out[KindName(static_cast<enumDDObjectKind>(kind))] = count;
    return out;
}

// ---------------------------------------------------------------- show

using CalculateRequest = CDDObject* (IDDAttributeCalculation::*)(int, CDDObject*);
using ValidityRequest = bool (IDDAttributeCalculation::*)(int, CDDObject*);

struct KindRequests {
    enumDDObjectKind kind;
    CalculateRequest calculate;
    ValidityRequest validity;  // null for kinds without one
};

using Calc = IDDAttributeCalculation;
// Kinds missing from this table get no requests, and ShowItem then reports the unmodified copy's
// attributes.
const KindRequests kRequestsByKind[] = {
    {DD_OBJECT_VARIABLE, &Calc::CalculateVariable, &Calc::CalculateVariableValidity},
    {DD_OBJECT_COMMAND, &Calc::CalculateCommand, nullptr},
    {DD_OBJECT_MENU, &Calc::CalculateMenu, &Calc::CalculateMenuValidity},
    {DD_OBJECT_EDIT_DISPLAY, &Calc::CalculateEditDisplay, nullptr},
    {DD_OBJECT_METHOD, &Calc::CalculateMethod, &Calc::CalculateMethodValidity},
    {DD_OBJECT_REFRESH, &Calc::CalculateRefresh, nullptr},
    {DD_OBJECT_UNIT, &Calc::CalculateUnit, nullptr},
    {DD_OBJECT_WRITE_AS_ONE, &Calc::CalculateWriteAsOne, nullptr},
    {DD_OBJECT_ARRAY, &Calc::CalculateArray, nullptr},
    {DD_OBJECT_COLLECTION, &Calc::CalculateCollection, nullptr},
    {DD_OBJECT_ITEM_ARRAY, &Calc::CalculateItemArray, nullptr},
    {DD_OBJECT_CONNECTION, &Calc::CalculateConnection, nullptr},
    {DD_OBJECT_BLOCK, &Calc::CalculateBlock, nullptr},
    {DD_OBJECT_RECORD, &Calc::CalculateRecord, nullptr},
    {DD_OBJECT_VARIABLE_LIST, &Calc::CalculateVariableList, nullptr},
    {DD_OBJECT_RESPONSE_CODES, &Calc::CalculateResponseCodes, nullptr},
};

// Linear search; null for a kind that is not listed.
const KindRequests* RequestsFor(enumDDObjectKind kind) {
    for (const KindRequests& requests : kRequestsByKind)
        if (requests.kind == kind) return &requests;
    return nullptr;
}

// Runs the item's requests on a copy of the stored object, as a host does
// when it shows the item.
Json ShowItem(Session& session, const CDDObject& stored) {
    HostCallLog& log = session.host().log();
    IDDAttributeCalculation& calculation = session.calculation();
    const KindRequests* requests = RequestsFor(stored.getcDefinition()->getKind());
    // Working on a clone leaves the stored object unchanged, so every show of an item starts from
    // the same state.
    const std::unique_ptr<CDDObject> object(stored.Clone());

    // Clearing before each request makes "calculate" list only the host calls made by this
    // request.
    log.clear();
    // The component hands back the object it was given (or null); the copy stays ours.
    const CDDObject* calculated = requests ? (calculation.*requests->calculate)(kContext, object.get()) : object.get();
    Json out = ObjectJson(stored);
    // A null answer from the component is reported as null attributes.
    out["attributes"] = calculated ? ObjectJson(*calculated)["attributes"] : Json(nullptr);
    Json host = {{"calculate", CallsJson(log)}};
    // Validity runs on the same copy after calculate, so it sees whatever calculate changed.
    if (requests && requests->validity) {
        log.clear();
        out["validity"] = (calculation.*requests->validity)(kContext, object.get());
        host["validity"] = CallsJson(log);
    }
    out["host"] = host;
    return out;
}

// The store hands items out in arrival order; sorting by definition ID gives dump an order that
// does not depend on how the items arrived.
std::vector<const CDDObject*> ItemsInIdOrder(const MemoryObjectStore& objects) {
    std::vector<const CDDObject*> items = objects.inArrivalOrder();
    std::sort(items.begin(), items.end(), [](const CDDObject* a, const CDDObject* b) {
        return a->getcDefinition()->getID() < b->getcDefinition()->getID();
    });
    return items;
}

// ---------------------------------------------------------------- run

void LoadScript(Session& session, const RunOptions& options) {
    // Each list replaces the script's previous contents rather than appending to them.
    MethodScript& script = session.host().script();
    script.acknowledgeAnswers.assign(options.answers.begin(), options.answers.end());
    script.editResults.assign(options.editResults.begin(), options.editResults.end());
    script.editedValues.assign(options.editedValues.begin(), options.editedValues.end());
    script.abortAtCancellable = options.abortAt;
}

// What the run committed to the host's store, in the order of saving.
Json SavedValuesJson(MemoryHost& host) {
    Json out = Json::array();
    // When a saved ID matches no stored object, the entry shows the numeric ID in place of a name.
    for (const auto& [id, value] : host.values().saved()) {
        const CDDObject* variable = host.objects().find(id);
        out.push_back({{"item", variable ? TextJson(variable->getcDefinition()->getName()) : Json(id)},
                       {"value", ValueJson(value)}});
    }
    return out;
}

}  // namespace

Json InfoCommand(const ComponentModule& module, const std::vector<std::string>& settings) {
    Session session(module, settings);
    const std::unique_ptr<IDDDeviceInformation> info(module.Export<GetInformationFn>("GetInformation")());
    // GetInformation allocates with nothrow new, so a failed allocation reaches this point as
    // null.
    if (!info) throw std::runtime_error("the component made no device-information object");
    return {{"component", module.path()},
            {"device", DeviceJson(*info)},
            {"data_categories", DataCategoriesJson(module)},
            {"items", ItemCountsJson(session.host().objects())}};
}

Json ShowCommand(const ComponentModule& module, const std::vector<std::string>& settings, const std::string& item) {
    Session session(module, settings);
    return ShowItem(session, session.Item(item));
}

Json DumpCommand(const ComponentModule& module, const std::vector<std::string>& settings) {
    Session session(module, settings);
    Json out = Json::array();
    for (const CDDObject* item : ItemsInIdOrder(session.host().objects())) out.push_back(ShowItem(session, *item));
    return out;
}

Json RunCommand(const ComponentModule& module, const std::vector<std::string>& settings, const RunOptions& options) {
    Session session(module, settings);
    // dynamic_cast yields null for an item of any other kind, which is reported as a usage error.
    const auto* method = dynamic_cast<const CDDMethod*>(&session.Item(options.method));
    if (!method) throw UsageError("not a method: " + options.method);
    LoadScript(session, options);

    // The static_cast relies on Clone of a method returning a method.
    const std::unique_ptr<CDDMethod> copy(static_cast<CDDMethod*>(method->Clone()));
    HostCallLog& log = session.host().log();
    // Clearing after LoadScript leaves only the calls made by ExecuteMethod; the built-in and
    // other host calls are both split out of this one log.
    log.clear();
    const int result = session.calculation().ExecuteMethod(kContext, copy.get(), options.parameter, options.abortFlag);
    return {{"id", method->getcDefinition()->getID()},
            {"name", TextJson(method->getcDefinition()->getName())},
            {"parameter", options.parameter},
            {"abort_flag", options.abortFlag},
            {"result", result},
            {"builtins", BuiltinsJson(log)},
            {"saved_values", SavedValuesJson(session.host())},
            {"host_calls", NonBuiltinCallsJson(log)}};
}

Json RegistrationCommand(const ComponentModule& module, Registration registration) {
    const char* name = registration == Registration::REGISTER ? "DllRegisterServer" : "DllUnregisterServer";
    // Both exports share the DllRegisterServer signature, so either is fetched by name and its
    // code is returned unchanged, 0 meaning success.
    return {{"result", module.Export<DllRegisterServerFn>(name)()}};
}
