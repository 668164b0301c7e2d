// What the component file carries and what registration leaves in the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/component.h"
#include "win/registry.h"
#include "win/resource_format.h"
#include "win/resource_reader.h"

namespace fs = std::filesystem;
using namespace qlx::win;

namespace {

// Reads the resources of the component file at LoadedComponent::Path() and checks the version
// block, two bitmaps, one icon group with its image, the language of every resource and one
// string. The status check comes first, so a failed read stops the test and prints the reader's
// error text.
TEST(ComponentResourcesTest, VersionBlockPicturesAndString) {
    const ModuleResources resources = ReadModuleResources(LoadedComponent::Path());
    ASSERT_EQ(resources.status, ResourceStatus::Ok) << resources.error;

    // The version block is looked up by type, ID 1 and kLanguageGerman. ASSERT_NE stops the test
    // before the dereference below if the block is absent.
    const Resource* versionBlock = resources.Find(RT_VERSION, 1, kLanguageGerman);
    ASSERT_NE(versionBlock, nullptr);
    const auto version = ParseVersionInfo(versionBlock->data);
    ASSERT_TRUE(version);
    // The four 16-bit parts of the file version; the product version must equal them part by part.
    EXPECT_EQ(version->fileVersion, (std::array<std::uint16_t, 4>{1, 5, 153, 348}));
    EXPECT_EQ(version->productVersion, version->fileVersion);
    EXPECT_EQ(version->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(version->fileOs, 0x40004u);
    EXPECT_EQ(version->fileType, 2u);
    EXPECT_EQ(version->fileFlags, 0u);
    EXPECT_EQ(version->fileSubtype, 0u);
    // One translation pair, 0x0407 with 0x04B0. The string table key checked next is the same pair
    // written as eight lowercase hex digits, 0407 followed by 04b0.
    EXPECT_EQ(version->translations, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0x0407, 0x04B0}}));
    ASSERT_EQ(version->stringTables.size(), 1u);
    EXPECT_EQ(version->stringTables[0].key, "040704b0");
    // The pairs are compared as an ordered vector, so the order of the table is checked too. The
    // five empty values must be present with empty text, not left out.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"CompanyName", "VARNHOLM"},
        {"FileDescription", "QLXPBAttrCalc"},
        {"FileVersion", "1,5,153,348"},
        {"InternalName", "QLXVNPB153C0101"},
        {"OriginalFilename", "QLXVNPB153C0101.dll"},
        {"ProductName", "Quorlex generated DTM"},
        {"ProductVersion", "1,5,153,348"},
        {"OLESelfRegister", ""},
        {"Comments", ""},
        {"LegalTrademarks", ""},
        {"PrivateBuild", ""},
        {"SpecialBuild", ""},
    };
    EXPECT_EQ(version->stringTables[0].strings, strings);

    // Expected size of each bitmap resource, keyed by its resource ID.
    struct Picture {
        std::uint32_t id;
        std::int32_t width, height;
    };
    // Both bitmaps must have an 8-bit depth and a full 256-entry palette. The ID is streamed into
    // each assertion so that a failure names the bitmap.
    for (const Picture& picture : {Picture{103, 128, 147}, Picture{104, 128, 189}}) {
        const Resource* bitmap = resources.Find(RT_BITMAP, picture.id, kLanguageGerman);
        ASSERT_NE(bitmap, nullptr) << picture.id;
        const auto image = ParseBitmap(bitmap->data);
        ASSERT_TRUE(image) << picture.id;
        EXPECT_EQ(image->width, picture.width);
        EXPECT_EQ(image->height, picture.height);
        EXPECT_EQ(image->bitCount, 8);
        EXPECT_EQ(image->paletteColours, 256u);
    }

    // The group holds the ID of its image, so the group is parsed first and the image is then
    // looked up under that iconId. The 16 by 16 size is checked once in the group entry and once
    // in the image itself.
    const Resource* iconGroup = resources.Find(RT_GROUP_ICON, 102, kLanguageGerman);
    ASSERT_NE(iconGroup, nullptr);
    const auto icons = ParseIconGroup(iconGroup->data);
    ASSERT_TRUE(icons);
    ASSERT_EQ(icons->size(), 1u);
    EXPECT_EQ((*icons)[0].width, 16u);
    EXPECT_EQ((*icons)[0].height, 16u);
    EXPECT_EQ((*icons)[0].bitCount, 8);
    const Resource* iconImage = resources.Find(RT_ICON, (*icons)[0].iconId, kLanguageGerman);
    ASSERT_NE(iconImage, nullptr);
    const auto icon = ParseIconImage(iconImage->data);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 16);
    EXPECT_EQ(icon->height, 16);
    EXPECT_EQ(icon->paletteColours, 256u);

    // Every resource in the file is checked, not only those looked up above. A resource under
    // another language fails here with its type and ID.
    for (const Resource& resource : resources.resources)
        EXPECT_EQ(resource.language, kLanguageGerman) << "type " << resource.type << " id " << resource.id;

    // String ID 1000 must hold the same text as the version block's CompanyName.
    EXPECT_EQ(LoadStringResource(resources, 1000), "VARNHOLM");
}

// A registry store of its own, removed again.
class RegistrationTest : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in the writable pattern array and creates a new directory for
    // each test. QLX_REGISTRY_ROOT is overwritten with that path, and the third test shows the
    // store follows this variable by pointing it at a file.
    void SetUp() override {
        char pattern[] = "/tmp/qlx-registration-XXXXXX";
        root = mkdtemp(pattern);
        setenv("QLX_REGISTRY_ROOT", root.c_str(), 1);
    }
    // The variable is unset before the directory is removed, so no later test sees a path that no
    // longer exists.
    void TearDown() override {
        unsetenv("QLX_REGISTRY_ROOT");
        fs::remove_all(root);
    }

    // Each call looks up the exported entry point by name and returns its 32-bit result; the tests
    // expect 0 on success.
    std::int32_t Register() { return component.Export<DllRegisterServerFn>("DllRegisterServer")(); }
    std::int32_t Unregister() { return component.Export<DllUnregisterServerFn>("DllUnregisterServer")(); }

    // Opens a key under HKEY_LOCAL_MACHINE for reading through a connection handle, which is
    // closed right after the open. Returns nullptr on any failure; the caller must close a
    // returned key.
    static HKEY Open(const char* path) {
        HKEY machine = nullptr, key = nullptr;
        if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine) != ERROR_SUCCESS) return nullptr;
        const LONG result = RegOpenKeyExA(machine, path, 0, KEY_READ, &key);
        RegCloseKey(machine);
        return result == ERROR_SUCCESS ? key : nullptr;
    }
    // Returns "<missing>" when the value is absent, larger than the 4096-byte buffer, or not
    // REG_SZ. size comes back as the byte count including the terminating zero, which is why the
    // expectations append '\0'.
    static std::string Text(HKEY key, const char* name) {
        char data[4096] = {};
        DWORD type = 0, size = sizeof data;
        if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS ||
            type != REG_SZ)
            return "<missing>";
        return std::string(data, size);  // keeps the terminating zero
    }
    // 0xFFFFFFFF marks a missing or non-DWORD value; no test expects that value.
    static DWORD Number(HKEY key, const char* name) {
        DWORD data = 0, type = 0, size = sizeof data;
        if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS ||
            type != REG_DWORD)
            return 0xFFFFFFFF;
        return data;
    }

    // The device key's path. Its last element holds spaces and slashes, which are ordinary
    // characters in a registry key name.
    static constexpr char kKey[] = "SOFTWARE\\Quorlex\\PB\\DTMs\\E15\\Talven / M3 / PA / V1.01.00";
    LoadedComponent component;
    std::string root;
};

// A second registration must also return 0 and leave the five values in place. DLLPATH is compared
// with the module path that the component's own information object reports.
TEST_F(RegistrationTest, RegisteringTwiceLeavesOneKeyWithTheFiveValues) {
    ASSERT_EQ(Register(), 0);
    ASSERT_EQ(Register(), 0);
    HKEY key = Open(kKey);
    ASSERT_NE(key, nullptr);
    // The unique_ptr deletes the information object at the end of the test.
    std::unique_ptr<IDDDeviceInformation> info(component.NewInformation());
    EXPECT_EQ(Text(key, "DLLPATH"), std::string(info->GetModulePath().ptr()) + '\0');
    EXPECT_EQ(Text(key, "Description"), std::string("Flow (Vortex)") + '\0');
    EXPECT_EQ(Text(key, "TechnicalDescription"), std::string("1:17;5436,1,1") + '\0');
    EXPECT_EQ(Number(key, "BottomBarStyle"), 1u);
    EXPECT_EQ(Number(key, "WriteNotAvailableVariablesToDevice"), 1u);
    RegCloseKey(key);
}

// Unregister must return 0 when there is no key yet, remove the device key after a registration,
// and leave its parent branch E15 in place. It must return 0 again once the key is gone.
TEST_F(RegistrationTest, UnregisterRemovesOnlyTheDeviceKeyAndAMissingKeyIsNoError) {
    EXPECT_EQ(Unregister(), 0);  // nothing there yet
    ASSERT_EQ(Register(), 0);
    EXPECT_EQ(Unregister(), 0);
    EXPECT_EQ(Open(kKey), nullptr);
    HKEY branch = Open("SOFTWARE\\Quorlex\\PB\\DTMs\\E15");
    EXPECT_NE(branch, nullptr);
    RegCloseKey(branch);
    EXPECT_EQ(Unregister(), 0);
}

// A regular file is created inside the temporary root and the store is pointed below it, so the
// store cannot be opened. Both entry points must then return the same code, compared as unsigned
// so the negative 32-bit result matches the hex constant.
TEST_F(RegistrationTest, AStoreThatCannotBeOpenedIsReportedAsAClassError) {
    const std::string blocker = root + "/plain-file";
    std::ofstream(blocker) << "not a directory";
    setenv("QLX_REGISTRY_ROOT", (blocker + "/store").c_str(), 1);
    EXPECT_EQ(static_cast<std::uint32_t>(Register()), 0x80040201u);
    EXPECT_EQ(static_cast<std::uint32_t>(Unregister()), 0x80040201u);
}

}  // namespace
