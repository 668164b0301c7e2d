// The module's own path from the loader, and its rebuilding with the names
// stored in the file system.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "win/module_path.h"

namespace fs = std::filesystem;

namespace {

// base/Program Files/Vendor.Dir/Component.so, plus a folder holding "abc"
// and "ABC", and a plain file.
class StoredNamesTest : public ::testing::Test {
protected:
    // mkdtemp replaces the trailing X characters in place, so the pattern must be a writable
    // array; each test gets its own fresh folder, which TearDown removes with everything in it.
    void SetUp() override {
        char pattern[] = "/tmp/qlx-module-path-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_base = pattern;
        fs::create_directories(m_base / "Program Files" / "Vendor.Dir");
        std::ofstream(m_base / "Program Files" / "Vendor.Dir" / "Component.so") << "x";
        // Folders that differ only in case can both exist only on a case-sensitive file system;
        // the ambiguous look-ups below depend on both being there.
        fs::create_directories(m_base / "Twins" / "abc");
        fs::create_directories(m_base / "Twins" / "ABC");
        std::ofstream(m_base / "plain") << "x";
    }
    void TearDown() override { fs::remove_all(m_base); }

    // Joins as text rather than with path operator/, so a trailing or doubled slash in `relative`
    // reaches the function exactly as written, e.g. "Twins/" becomes base + "/Twins/".
    std::string Under(const std::string& relative) const { return m_base.string() + "/" + relative; }

    fs::path m_base;
};

// FindStoredName looks up only the last component, in its parent taken as written. An exact name
// wins, then a single case-insensitive match. No match, two matches, an unreadable parent or an
// empty last component give nullopt.
TEST_F(StoredNamesTest, FindStoredNamePrefersTheExactNameThenTheOneCaseMatch) {
    struct Case {
        const char* relative;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"Program Files", "Program Files"},
        {"PROGRAM FILES", "Program Files"},
        {"Program Files/vendor.DIR", "Vendor.Dir"},
        {"program files/Vendor.Dir", std::nullopt},  // the directory is taken as written
        {"Program Files/Vendor.Dir/COMPONENT.SO", "Component.so"},
        {"Twins/abc", "abc"},
        {"Twins/ABC", "ABC"},
        {"Twins/Abc", std::nullopt},  // two entries match without case
        {"Missing", std::nullopt},
        {"plain/anything", std::nullopt},  // the directory cannot be read
        {"Twins/", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindStoredName(Under(c.relative)), c.stored) << c.relative;
}

// BuildLongModulePath replaces every component with its stored spelling, or returns the input
// unchanged if any component fails. Doubled and trailing slashes, missing entries, a bare name not
// found in the working directory, and the empty string all stay as given; a null pointer gives "".
TEST_F(StoredNamesTest, BuildLongModulePathTakesStoredNamesOrKeepsTheReportedPath) {
    const std::string stored = Under("Program Files/Vendor.Dir/Component.so");
    struct Case {
        std::string reported;
        std::string expected;
    };
    const Case cases[] = {
        {Under("PROGRAM FILES/vendor.dir/component.SO"), stored},
        {stored, stored},
        // Any failed look-up keeps the reported text, character for character.
        {Under("PROGRAM FILES/Missing/component.SO"), Under("PROGRAM FILES/Missing/component.SO")},
        {Under("PROGRAM FILES/vendor.dir/absent.so"), Under("PROGRAM FILES/vendor.dir/absent.so")},
        {Under("program files//vendor.dir"), Under("program files//vendor.dir")},
        {Under("program files/"), Under("program files/")},
        {"Component.so", "Component.so"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildLongModulePath(c.reported.c_str()), c.expected) << c.reported;
    EXPECT_EQ(BuildLongModulePath(nullptr), "");
}

// Changes the process working directory, so only EXPECT is used: a failed check must not skip the
// restore at the end. "twins/Abc" is ambiguous in its last part, so even the correctable "twins"
// stays lower case.
TEST_F(StoredNamesTest, RelativePathIsLookedUpFromTheWorkingDirectory) {
    const fs::path previous = fs::current_path();
    fs::current_path(m_base);
    EXPECT_EQ(BuildLongModulePath("program files/VENDOR.DIR/component.so"), "Program Files/Vendor.Dir/Component.so");
    EXPECT_EQ(BuildLongModulePath("twins"), "Twins");
    EXPECT_EQ(BuildLongModulePath("twins/Abc"), "twins/Abc");
    fs::current_path(previous);
}

// The cut is at the last dot in the whole string, not just the file name, so "/opt/v1.5/component"
// gives "/opt/v1". Without a dot the result is empty. A dot at index 0 leaves an empty prefix, as
// with ".hidden".
TEST(ModulePathStem, CutsBeforeTheLastDotAnywhere) {
    struct Case {
        const char* path;
        const char* stem;
    };
    const Case cases[] = {
        {"/opt/dtm/QLXVNPB153C0101.so", "/opt/dtm/QLXVNPB153C0101"},
        {"/opt/v1.5/component", "/opt/v1"},
        {"/opt/a.b/c.tar.gz", "/opt/a.b/c.tar"},
        {"/opt/dtm/component", ""},
        {".hidden", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ModulePathStem(c.path), c.stem) << c.path;
}

// Loads the shared library named by the build macro. The address of its exported anchor symbol is
// then a pointer that lies inside that module.
class ModuleFileNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol at load, so a broken test module fails here with the
        // dlerror text rather than later inside a test.
        m_handle = dlopen(QLX_RESOURCE_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
        m_anchor = dlsym(m_handle, "qlx_resource_test_anchor");
        ASSERT_NE(m_anchor, nullptr);
    }
    void TearDown() override {
        if (m_handle != nullptr) dlclose(m_handle);
    }

    void* m_handle = nullptr;
    void* m_anchor = nullptr;
};

// Both an interior address and the module's load base (dli_fbase from dladdr) must resolve to the
// same file. The return value is the length without the terminator.
TEST_F(ModuleFileNameTest, AnyAddressInTheModuleNamesItsFile) {
    const std::string expected = QLX_RESOURCE_TEST_MODULE;
    Dl_info info{};
    ASSERT_NE(dladdr(m_anchor, &info), 0);
    for (HMODULE module : {static_cast<HMODULE>(m_anchor), static_cast<HMODULE>(info.dli_fbase)}) {
        char buffer[PATH_MAX] = {};
        EXPECT_EQ(GetModuleFileNameA(module, buffer, sizeof buffer), expected.size());
        EXPECT_EQ(std::string(buffer), expected);
    }
}

// Cases: length+1 fits with its terminator. A buffer of exactly `length` gets length-1 characters
// plus a terminator and returns the buffer size. Size 2 keeps one character; size 1 keeps only the
// terminator.
TEST_F(ModuleFileNameTest, ShortBuffersAreTruncatedAsOnWindows) {
    const std::string path = QLX_RESOURCE_TEST_MODULE;
    const auto length = static_cast<DWORD>(path.size());
    struct Case {
        DWORD size;
        DWORD result;
        std::string text;
    };
    const Case cases[] = {
        {length + 1, length, path},
        {length, length, path.substr(0, length - 1)},
        {2, 2, path.substr(0, 1)},
        {1, 1, ""},
    };
    for (const Case& c : cases) {
        // Eight guard bytes of '#' after the stated size reveal any write past it.
        std::string buffer(c.size + 8, '#');
        EXPECT_EQ(GetModuleFileNameA(m_anchor, buffer.data(), c.size), c.result) << c.size;
        EXPECT_EQ(std::string(buffer.c_str()), c.text) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "nothing written past the buffer";
    }
    // A null buffer or a zero size yields 0 and writes nothing.
    EXPECT_EQ(GetModuleFileNameA(m_anchor, nullptr, 100), 0u);
    char untouched = '#';
    EXPECT_EQ(GetModuleFileNameA(m_anchor, &untouched, 0), 0u);
    EXPECT_EQ(untouched, '#');
}

// The first call fills `buffer` with the executable path. So buffer[0] being '\0' after the
// stack-address call shows that call wrote an empty string, not just that the buffer started
// empty.
TEST(ModuleFileName, NullIsTheProgramAndAStrayAddressIsNoModule) {
    char buffer[PATH_MAX] = {};
    const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    // The returned length bounds the compared text, since /proc/self/exe is read back as a symlink
    // target.
    EXPECT_EQ(std::string(buffer, length), fs::read_symlink("/proc/self/exe").string());
    int onTheStack = 0;
    EXPECT_EQ(GetModuleFileNameA(&onTheStack, buffer, sizeof buffer), 0u);
    EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
