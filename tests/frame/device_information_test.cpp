// The device-information object: constant facts, the standard menus, the
// special items, the property table and the module path.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/device_information.h"
#include "support/component.h"

namespace {

// A number handed to a name lookup and the text it must return; an empty text marks a number with
// no name.
struct NumberedText {
    int number;
    const char* text;
};

class DeviceInformationTest : public testing::Test {
protected:
    LoadedComponent component;
    // Each test gets its own information object from the loaded component, deleted with the
    // fixture.
    std::unique_ptr<IDDDeviceInformation> info{component.NewInformation()};
};

// Every fixed number and text the object reports is pinned, so changing any of them in the
// component fails here.
TEST_F(DeviceInformationTest, ConstantNumbersAndTexts) {
    EXPECT_EQ(info->GetIdentityScheme(), 1);
    EXPECT_EQ(info->GetManufacturerId(), 17);
    EXPECT_EQ(info->GetLogoIconId(), 101);
    EXPECT_EQ(info->GetLogoBitmapId(), 103);
    EXPECT_EQ(info->GetDeviceTypeId(), 5436);
    EXPECT_EQ(info->GetDeviceIconId(), 102);
    EXPECT_EQ(info->GetDeviceBitmapId(), 104);
    EXPECT_EQ(info->GetDeviceClassId(), 11);
    EXPECT_STREQ(info->GetVendorName().ptr(), "Varnholm");
    EXPECT_STREQ(info->GetDeviceName().ptr(), "Talven / M3 / PA / V1.01.00");
    EXPECT_STREQ(info->GetDeviceTypeText().ptr(), "Flow (Vortex)");
    EXPECT_STREQ(info->GetHelpFileName().ptr(), "QLXVNPB153C0101.html");
    EXPECT_STREQ(info->GetVersionLabel().ptr(), "Version:");
    EXPECT_STREQ(info->GetFileVersion().ptr(), "1.5.153.348");
    EXPECT_STREQ(info->GetDeviceTypeVersion().ptr(), "1.0.1");
    EXPECT_STREQ(info->GetTechnicalDescription().ptr(), "1:17;5436,1,1");
    EXPECT_STREQ(info->GetGenerationDate().ptr(), "Wed Oct 21 19:58:05 2015");
}

TEST_F(DeviceInformationTest, StandardMenuNames) {
    // Several numbers share one menu name, and each number between or beyond the named ones,
    // including -1, must give an empty name rather than an error.
    const NumberedText cases[] = {
        {0, "Menu_Read_from_Device"}, {1, "Menu_Write_to_Device"},    {2, "DTM_online_menu"},
        {4, "DTM_offline_menu"},      {6, "DTM_observetrend_menu"},   {8, "DTM_simulation_menu"},
        {9, "DTM_diagnosis_menu"},    {14, "DTM_observetrend_menu"},  {15, "__QLX__CommunicationMenu"},
        {10003, "DTM_reset_menu"},    {10004, "DTM_write_locking"},   {10007, "DTM_observetrend_menu"},
        {3, ""},  {5, ""},  {7, ""},  {10, ""}, {11, ""}, {12, ""}, {13, ""}, {16, ""},
        {10001, ""}, {10002, ""}, {10005, ""}, {10006, ""}, {10008, ""}, {-1, ""},
    };
    for (const NumberedText& c : cases) EXPECT_STREQ(info->GetStandardMenuName(c.number).ptr(), c.text) << c.number;
}

TEST_F(DeviceInformationTest, SpecialItemNames) {
    // Only 0 to 2 are named; 3 and -1 fall outside and give empty names.
    const NumberedText cases[] = {
        {0, "__QLX__CommunicationMenu"}, {1, "__QLX__BusAddress"}, {2, "phys_tag_desc"}, {3, ""}, {-1, ""}};
    for (const NumberedText& c : cases) EXPECT_STREQ(info->GetSpecialItemName(c.number).ptr(), c.text) << c.number;
}

// With no properties, the name list is empty and every lookup, even of an empty name, gives an
// empty value.
TEST_F(DeviceInformationTest, HasNoProperties) {
    EXPECT_STREQ(info->GetPropertyNames().ptr(), "");
    for (const char* name : {"", "DLLPATH", "anything"}) {
        CStrPP property(name);
        EXPECT_STREQ(info->GetPropertyValue(property).ptr(), "") << name;
    }
}

TEST_F(DeviceInformationTest, ModulePathIsTheLoadedFileAndStemDropsTheExtension) {
    const std::string path = info->GetModulePath().ptr();
    EXPECT_EQ(path, LoadedComponent::Path());
    // The expected stem is the path up to, not including, its last dot.
    EXPECT_EQ(std::string(info->GetModulePathStem().ptr()), path.substr(0, path.rfind('.')));
}

// Duplicate names are each listed, comma-separated, while names whose value is empty are left out;
// a lookup returns the value of the first matching name, so Alpha gives 1, not 4.
TEST(PropertyTableTest, NamesSkipEmptyValuesAndTheFirstOfTwoNamesWins) {
    const char* const names[] = {"Alpha", "Beta", "Gamma", "Alpha", ""};
    const char* const values[] = {"1", "", "3", "4", ""};
    const PropertyTable table = {names, values};
    EXPECT_STREQ(PropertyNames(table).ptr(), "Alpha,Gamma,Alpha");
    EXPECT_STREQ(PropertyValue(table, "Alpha").ptr(), "1");
    EXPECT_STREQ(PropertyValue(table, "Beta").ptr(), "");
    EXPECT_STREQ(PropertyValue(table, "Gamma").ptr(), "3");
    // An absent name, like an empty one, gives an empty value.
    EXPECT_STREQ(PropertyValue(table, "Delta").ptr(), "");
    EXPECT_STREQ(PropertyValue(table, "").ptr(), "");
}

}  // namespace
