/*
 * Answers the device-information object's text queries from the module's fixed strings, its
 * load-time module paths and two small number-to-name tables. Every getter runs its work inside
 * NewText, so an exception while building a text reaches the host as the empty text instead. Menu
 * and special-item names come from a linear scan of their table. Property names and values come
 * from walking a PropertyTable up to the empty name that ends it.
 */
#include "device_information.h"

#include "module_state.h"
#include "string_helpers.h"

namespace {

// Numbers are unique within each table below, but one name may serve several numbers.
struct NumberedName {
    int number;
    const char* name;
};

// Numbers not listed here, such as 3 or 5, have no menu and give the empty text; 6, 14 and 10007
// all give the same menu name.
constexpr NumberedName kStandardMenus[] = {
    {0, "Menu_Read_from_Device"},      {1, "Menu_Write_to_Device"},
    {2, "DTM_online_menu"},            {4, "DTM_offline_menu"},
    {6, "DTM_observetrend_menu"},      {8, "DTM_simulation_menu"},
    {9, "DTM_diagnosis_menu"},         {14, "DTM_observetrend_menu"},
    {15, "__QLX__CommunicationMenu"},  {10003, "DTM_reset_menu"},
    {10004, "DTM_write_locking"},      {10007, "DTM_observetrend_menu"},
};

// Roles 0 to 2 have names; any other role gives the empty text.
constexpr NumberedName kSpecialItems[] = {
    {0, "__QLX__CommunicationMenu"},
    {1, "__QLX__BusAddress"},
    {2, "phys_tag_desc"},
};

// This device type has no properties: both lists hold only their end marker.
const char* const kNoPropertyNames[] = {""};
// The value list is read index by index alongside the name list, so it must hold at least as many
// entries as the names before their end marker.
const char* const kNoPropertyValues[] = {""};
constexpr PropertyTable kProperties = {kNoPropertyNames, kNoPropertyValues};

// The first entry with the number wins; with no match the result is a default-made string.
template <std::size_t N>
CStrPP NameOf(const NumberedName (&table)[N], int number) {
    for (const NumberedName& entry : table)
        if (entry.number == number) return CStrPP(entry.name);
    return CStrPP();
}

}  // namespace

// The names are joined by putting "," before every name except the first one written, which is
// detected by the result still being empty. Example: names {"a","b","c",""} with values
// {"1","","3",""} give "a,c".
CStrPP PropertyNames(const PropertyTable& table) {
    CStrPP result;
    for (int i = 0; table.names[i][0] != '\0'; ++i) {
        // A property whose value is the empty text is left out of the list entirely.
        if (CStrPP(table.values[i]).strCompare("") == 0) continue;
        if (result.strCompare("") != 0) result = ConcatStringText(result, ",");
        result = ConcatStringText(result, table.names[i]);
    }
    return result;
}

// The first name that matches returns its value, even an empty one.
CStrPP PropertyValue(const PropertyTable& table, const CStrPP& name) {
    for (int i = 0; table.names[i][0] != '\0'; ++i)
        if (name.strCompare(table.names[i]) == 0) return CStrPP(table.values[i]);
    return CStrPP();
}

// Every text is a new string; one that cannot be made is the empty text, so
// that no failed allocation reaches the host.
template <class Make>
CStrPP NewText(Make make) noexcept {
    // Catches everything, including a failed allocation while copying the text.
    try {
        return make();
    } catch (...) {
        return CStrPP();
    }
}

CStrPP CDDDeviceInformation::GetVendorName() { return NewText([] { return g_vendorName; }); }
CStrPP CDDDeviceInformation::GetDeviceName() { return NewText([] { return g_deviceName; }); }
CStrPP CDDDeviceInformation::GetDeviceTypeText() { return NewText([] { return g_deviceTypeText; }); }
CStrPP CDDDeviceInformation::GetHelpFileName() { return NewText([] { return g_helpFileName; }); }
CStrPP CDDDeviceInformation::GetStandardMenuName(int function) {
    return NewText([=] { return NameOf(kStandardMenus, function); });
}
CStrPP CDDDeviceInformation::GetPropertyNames() { return NewText([] { return PropertyNames(kProperties); }); }
CStrPP CDDDeviceInformation::GetPropertyValue(CStrPP& name) {
    // Capturing the name by reference is sound because the lambda runs inside NewText before this
    // call returns.
    return NewText([&] { return PropertyValue(kProperties, name); });
}
CStrPP CDDDeviceInformation::GetSpecialItemName(int role) { return NewText([=] { return NameOf(kSpecialItems, role); }); }
// Reads the path that the application's start-up stored through ComputeModulePaths.
CStrPP CDDDeviceInformation::GetModulePathStem() { return NewText([] { return LoadedModulePathStem(); }); }
CStrPP CDDDeviceInformation::GetModulePath() { return NewText([] { return LoadedModulePath(); }); }
CStrPP CDDDeviceInformation::GetVersionLabel() { return NewText([] { return g_versionLabel; }); }
CStrPP CDDDeviceInformation::GetFileVersion() { return NewText([] { return g_fileVersion; }); }
CStrPP CDDDeviceInformation::GetDeviceTypeVersion() { return NewText([] { return g_deviceTypeVersion; }); }
CStrPP CDDDeviceInformation::GetTechnicalDescription() { return NewText([] { return g_technicalDescription; }); }
CStrPP CDDDeviceInformation::GetGenerationDate() { return NewText([] { return g_generationDate; }); }
