// The registry functions over their file store: values round-trip, names match
// without regard to case and never leave the store, deletion follows Win32,
// bad handles and an unwritable store give clean errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "win/registry.h"
#include "win/registry_store.h"

namespace fs = std::filesystem;
namespace store = qlx::win::store;

namespace {

// The RegSetValueExA data parameter takes bytes; this only reinterprets the pointer.
const BYTE* AsBytes(const char* text) { return reinterpret_cast<const BYTE*>(text); }

// Points QLX_REGISTRY_ROOT at a folder under a fresh temporary directory, so each test starts with
// an empty store. SetUp only names m_root; it does not create that folder.
class RegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qlx-registry-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_temp = pattern;
        m_root = m_temp / "store";
        // Keeps any value from the caller's environment so TearDown can restore it and not leak
        // the test root into later tests.
        if (const char* previous = std::getenv("QLX_REGISTRY_ROOT")) m_previousRoot = previous;
        setenv("QLX_REGISTRY_ROOT", m_root.c_str(), 1);
    }

    // The read-only test leaves folders at 0555 and files at 0444. Owner rights are added back
    // first, or remove_all could not delete the entries. The error_code overloads keep teardown
    // from throwing on a half-built tree.
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(m_temp, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(m_temp, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(m_temp, ignored);
        if (m_previousRoot) {
            setenv("QLX_REGISTRY_ROOT", m_previousRoot->c_str(), 1);
        } else {
            unsetenv("QLX_REGISTRY_ROOT");
        }
    }

    // Uses EXPECT, not ASSERT, so on failure it returns nullptr and the calling test carries on
    // and reports later failures too.
    HKEY Connect() {
        HKEY machine = nullptr;
        EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
        return machine;
    }

    HKEY Create(HKEY parent, const char* path, DWORD* disposition = nullptr) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                  disposition),
                  ERROR_SUCCESS)
            << path;
        return key;
    }

    // The size counts the terminating NUL, e.g. "abcdef" is stored as 7 bytes.
    static LONG SetString(HKEY key, const char* name, const char* text) {
        return RegSetValueExA(key, name, 0, REG_SZ, AsBytes(text), static_cast<DWORD>(std::strlen(text) + 1));
    }

    // Passing one byte less than the buffer keeps its last byte zero, so the result stays
    // terminated even if stored data lacks a NUL. Failures come back as "<error N>" so a mismatch
    // shows the status.
    static std::string QueryString(HKEY key, const char* name) {
        char buffer[256] = {};
        DWORD size = sizeof buffer - 1;
        DWORD type = REG_NONE;
        LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        return status == ERROR_SUCCESS && type == REG_SZ ? std::string(buffer) : "<error " + std::to_string(status) + ">";
    }

    fs::path MachineFolder() const { return m_root / "HKEY_LOCAL_MACHINE"; }

    // Every file and folder below `folder`, relative to it.
    static std::set<std::string> Tree(const fs::path& folder) {
        std::set<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            entries.insert(fs::relative(entry.path(), folder).string());
        }
        return entries;
    }

    fs::path m_temp;
    fs::path m_root;
    std::optional<std::string> m_previousRoot;
};

TEST_F(RegistryStoreTest, ValuesRoundTripThroughKeysOpenedInAnyCase) {
    HKEY machine = Connect();
    DWORD disposition = 0;
    HKEY key = Create(machine, "SOFTWARE\\Quorlex\\PB", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(SetString(key, "DLLPATH", "/opt/dtm/QLXVNPB153C0101.so"), ERROR_SUCCESS);
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExA(key, "BottomBarStyle", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    HKEY again = Create(machine, "software\\QUORLEX\\pb", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(RegCloseKey(again), ERROR_SUCCESS);

    HKEY reader = nullptr;
    ASSERT_EQ(RegOpenKeyExA(machine, "Software\\quorlex\\Pb", 0, KEY_READ, &reader), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(reader, "dllpath"), "/opt/dtm/QLXVNPB153C0101.so");
    DWORD type = REG_NONE, value = 0, size = sizeof value;
    EXPECT_EQ(RegQueryValueExA(reader, "BOTTOMBARSTYLE", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(RegCloseKey(reader), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
}

// The second create spells the path differently and opens the same key. "VALUE" overwrites the
// file of "Value", and a null name and "" both mean the default value, stored as "v.". The exact
// tree shows the folder layout: lower-cased k./v. entries with a .name file per key, and no
// temporary left over.
TEST_F(RegistryStoreTest, NamesAreKeptAsFirstWrittenAndWritesLeaveNoTemporaries) {
    HKEY machine = Connect();
    RegCloseKey(Create(machine, "Software\\Vendor"));
    HKEY key = Create(machine, "SOFTWARE\\VENDOR");
    EXPECT_EQ(SetString(key, "Value", "first"), ERROR_SUCCESS);
    EXPECT_EQ(SetString(key, "VALUE", "second"), ERROR_SUCCESS);
    EXPECT_EQ(SetString(key, nullptr, "default"), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(key, "value"), "second");
    EXPECT_EQ(QueryString(key, ""), "default");
    RegCloseKey(key);
    RegCloseKey(machine);

    EXPECT_EQ(Tree(MachineFolder()), (std::set<std::string>{"k.software", "k.software/.name", "k.software/k.vendor",
                                                             "k.software/k.vendor/.name", "k.software/k.vendor/v.value",
                                                             "k.software/k.vendor/v."}));
    std::ifstream name(MachineFolder() / "k.software" / ".name");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(name), {}), "Software");
    std::ifstream value(MachineFolder() / "k.software" / "k.vendor" / "v.value", std::ios::binary);
    const std::string content(std::istreambuf_iterator<char>(value), {});
    // The value file keeps the name in the case it was first written with, even after being
    // overwritten as "VALUE".
    EXPECT_EQ(content.substr(12, 5), "Value") << "the value keeps the name it was first written with";
}

// Each name is used three ways: as a key under T, as a value name inside that key, and as a value
// name in T itself. The list includes separators, dot names, look-alikes of the store's own
// prefixes and control and non-ASCII bytes.
TEST_F(RegistryStoreTest, NoNameCanLeaveTheStoreOrCollide) {
    const std::vector<std::string> names = {"..", ".", "a/b", "a%2fb", "../../escape", "\x01\xff", "\xc3\x84rger",
                                            "v.x", "k.x", ".name", std::string(80, '/')};
    HKEY machine = Connect();
    HKEY parent = Create(machine, "T");
    for (const std::string& name : names) {
        HKEY key = Create(parent, name.c_str());
        EXPECT_EQ(SetString(key, name.c_str(), name.c_str()), ERROR_SUCCESS) << name;
        EXPECT_EQ(SetString(parent, name.c_str(), ("value " + name).c_str()), ERROR_SUCCESS) << name;
        RegCloseKey(key);
    }
    for (const std::string& name : names) {
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS) << name;
        EXPECT_EQ(QueryString(key, name.c_str()), name);
        EXPECT_EQ(QueryString(parent, name.c_str()), "value " + name);
        RegCloseKey(key);
    }
    RegCloseKey(parent);
    RegCloseKey(machine);
    // The only entry of the temporary folder outside the store tree is the store folder itself.
    EXPECT_EQ(Tree(m_temp).size(), Tree(m_root).size() + 1) << "everything lies inside the store";
    // The extra 1 is T's own .name file.
    EXPECT_EQ(Tree(MachineFolder() / "k.t").size(), 1 + 4 * names.size()) << "per name: a key, its name file, its value, a value in T";
}

// A single trailing backslash is accepted. A leading one or an empty component between backslashes
// is refused, and then no handle is returned.
TEST_F(RegistryStoreTest, PathSyntaxAndNameLength) {
    HKEY machine = Connect();
    struct Case {
        const char* path;
        LONG expected;
    };
    const Case cases[] = {
        {"A\\B\\", ERROR_SUCCESS},      {"\\A", ERROR_BAD_PATHNAME}, {"A\\\\B", ERROR_BAD_PATHNAME},
        {"A\\\\", ERROR_BAD_PATHNAME}, {"", ERROR_SUCCESS},
    };
    for (const Case& c : cases) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(machine, c.path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), c.expected)
            << c.path;
        EXPECT_EQ(key != nullptr, c.expected == ERROR_SUCCESS) << c.path;
        if (key != nullptr) RegCloseKey(key);
    }
    // A name fits when its on-disk form does; escaped bytes take three.
    HKEY key = nullptr;
    // Per the rule above, 85 slashes escape to 255 characters, more than the 253 that plain
    // letters may use. The 80 slashes of the previous test take 240 and fit.
    EXPECT_EQ(RegCreateKeyExA(machine, std::string(253, 'n').c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegCreateKeyExA(machine, std::string(254, 'n').c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyExA(machine, std::string(85, '/').c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_INVALID_PARAMETER);

    // An empty path is a new handle to the same key.
    HKEY same = nullptr;
    // Unlike RegDeleteKeyA, an empty subkey path is valid here. The new handle is distinct but
    // writes through it are seen through the old one.
    ASSERT_EQ(RegOpenKeyExA(machine, "", 0, KEY_ALL_ACCESS, &same), ERROR_SUCCESS);
    EXPECT_NE(same, machine);
    EXPECT_EQ(SetString(same, "shared", "yes"), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(machine, "shared"), "yes");
    RegCloseKey(same);
    RegCloseKey(machine);
}

// Deletion refuses a key that still has subkeys, and an empty or null path.
TEST_F(RegistryStoreTest, DeleteRemovesOnlyALeafKey) {
    HKEY machine = Connect();
    RegCloseKey(Create(machine, "SOFTWARE\\E15\\Device\\Child"));
    HKEY leaf = Create(machine, "SOFTWARE\\E15\\Other");
    EXPECT_EQ(SetString(leaf, "Description", "Flow"), ERROR_SUCCESS);

    struct Case {
        const char* path;
        LONG expected;
    };
    const Case cases[] = {
        {"SOFTWARE\\E15\\Missing", ERROR_FILE_NOT_FOUND},
        {"SOFTWARE\\Nowhere\\Missing", ERROR_FILE_NOT_FOUND},
        {"SOFTWARE\\E15\\Device", ERROR_ACCESS_DENIED},  // it still has a subkey
        {"software\\e15\\OTHER", ERROR_SUCCESS},
        {"SOFTWARE\\E15\\Other", ERROR_FILE_NOT_FOUND},
        {"", ERROR_INVALID_PARAMETER},
        {nullptr, ERROR_INVALID_PARAMETER},
    };
    // The cases run in order: the second "Other" delete fails because the case-insensitive one
    // before it succeeded.
    for (const Case& c : cases) EXPECT_EQ(RegDeleteKeyA(machine, c.path), c.expected) << (c.path ? c.path : "null");

    // A handle to the deleted key can no longer write.
    EXPECT_EQ(SetString(leaf, "Description", "again"), ERROR_KEY_DELETED);
    RegCloseKey(leaf);
    EXPECT_EQ(Tree(MachineFolder() / "k.software" / "k.e15"),
              (std::set<std::string>{".name", "k.device", "k.device/.name", "k.device/k.child", "k.device/k.child/.name"}));
    RegCloseKey(machine);
}

// Creates directly under the predefined HKEY_LOCAL_MACHINE, with no connect first. A null data
// pointer asks only for the size, 7 for "abcdef" plus its NUL.
TEST_F(RegistryStoreTest, QueryFollowsTheWin32BufferRules) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, "Q");
    ASSERT_EQ(SetString(key, "Text", "abcdef"), ERROR_SUCCESS);
    DWORD type = REG_NONE, size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(type, REG_SZ);
    BYTE small[3] = {};
    size = sizeof small;
    // A buffer too small returns ERROR_MORE_DATA and sets size to the bytes needed, not the bytes
    // copied.
    EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 7u);
    BYTE exact[7] = {};
    size = sizeof exact;
    EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, nullptr, exact, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::memcmp(exact, "abcdef", 7), 0);
    EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, nullptr, exact, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegSetValueExA(key, "Empty", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
    // Size starts at 99 so the check proves the call writes 0 for an empty value rather than
    // leaving it alone.
    size = 99;
    EXPECT_EQ(RegQueryValueExA(key, "Empty", nullptr, &type, exact, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(type, REG_BINARY);

    // A value file that is not one of ours is reported, not misread.
    std::ofstream(MachineFolder() / "k.q" / "v.broken") << "QLXV\x01";
    // "Broken" finds v.broken by the case-insensitive name rule; its content cannot be parsed, so
    // the status is ERROR_BADDB.
    EXPECT_EQ(RegQueryValueExA(key, "Broken", nullptr, &type, nullptr, &size), ERROR_BADDB);
    RegCloseKey(key);
}

// Rights follow the mask given at open: a KEY_READ handle cannot set a value or create a subkey,
// and a KEY_WRITE handle cannot query. A refused create leaves the out handle null.
TEST_F(RegistryStoreTest, AccessAskedForIsEnforced) {
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, "Rights"));
    HKEY reader = nullptr, writer = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Rights", 0, KEY_READ, &reader), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Rights", 0, KEY_WRITE, &writer), ERROR_SUCCESS);
    EXPECT_EQ(SetString(reader, "v", "x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetString(writer, "v", "x"), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(writer, "v", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
    HKEY child = nullptr;
    EXPECT_EQ(RegCreateKeyExA(reader, "Child", 0, nullptr, 0, KEY_WRITE, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(child, nullptr);
    RegCloseKey(reader);
    RegCloseKey(writer);
}

// Checked handles: null, one already closed, and an address never handed out. Every call, even
// closing again, gives ERROR_INVALID_HANDLE. Closing the predefined key succeeds.
TEST_F(RegistryStoreTest, BadHandlesAndNullPointersAreRefused) {
    HKEY closed = Create(HKEY_LOCAL_MACHINE, "H");
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    int notAKey = 0;
    const HKEY badHandles[] = {nullptr, closed, reinterpret_cast<HKEY>(&notAKey)};
    for (HKEY bad : badHandles) {
        HKEY result = nullptr;
        DWORD size = 0;
        EXPECT_EQ(RegCreateKeyExA(bad, "x", 0, nullptr, 0, KEY_WRITE, nullptr, &result, nullptr), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegOpenKeyExA(bad, "x", 0, KEY_READ, &result), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegSetValueExA(bad, "x", 0, REG_SZ, AsBytes("x"), 2), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueExA(bad, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteKeyA(bad, "x"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCloseKey(bad), ERROR_INVALID_HANDLE);
    }
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);

    HKEY result = nullptr;
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegConnectRegistryA("\\\\elsewhere", HKEY_LOCAL_MACHINE, &result), ERROR_BAD_NETPATH);
    // A handle value that is not HKEY_LOCAL_MACHINE is refused for a local connect.
    EXPECT_EQ(RegConnectRegistryA(nullptr, reinterpret_cast<HKEY>(std::uintptr_t{0x80000001u}), &result),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "x", 0, nullptr, 0, KEY_WRITE, nullptr, nullptr, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, nullptr, 0, nullptr, 0, KEY_WRITE, nullptr, &result, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "x", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExA(HKEY_LOCAL_MACHINE, "x", 0, REG_SZ, nullptr, 4), ERROR_INVALID_PARAMETER);
    // None of the refused calls handed out a handle through `result`.
    EXPECT_EQ(result, nullptr);
}

// The root now lies under a regular file, so its folders cannot be made. Changing the variable
// after SetUp takes effect, so the store reads it when a call runs.
TEST_F(RegistryStoreTest, StoreRootThatCannotBeMadeIsAnError) {
    std::ofstream(m_temp / "plain-file") << "x";
    setenv("QLX_REGISTRY_ROOT", (m_temp / "plain-file" / "store").c_str(), 1);
    // A non-null dummy, so the check below proves that a failed connect clears the out handle.
    HKEY machine = reinterpret_cast<HKEY>(&m_temp);
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(machine, nullptr);
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "A", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_PATH_NOT_FOUND);
}

// Runs the operations in a child process without the right to write the store
// (as user nobody when the tests run as root) and reports their results.
template <std::size_t N, typename Operations>
std::array<LONG, N> RunWithoutWriteRights(Operations operations) {
    // Results stay zero if the pipe cannot be made; the caller then sees a mismatch.
    std::array<LONG, N> results{};
    int channel[2];
    if (pipe(channel) != 0) return results;
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The group is dropped before the user, since after setuid a process without root can no
        // longer change its group. Root ignores file modes, so without this the read-only store
        // would still be writable.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(1);
        const std::array<LONG, N> found = operations();
        // _exit skips the test framework's exit handling in the child. A short write exits 1,
        // which the parent reports.
        _exit(write(channel[1], found.data(), sizeof found) == sizeof found ? 0 : 1);
    }
    close(channel[1]);
    // A crash before the write gives a short read, caught by `complete`.
    const bool complete = read(channel[0], results.data(), sizeof results) == sizeof results;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(complete && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return results;
}

// Folders become 0555 and files 0444, the temporary folder too, so nothing in the store can be
// created, renamed or removed. Connect and a read-only open must still succeed, and the file tree
// must be identical afterwards.
TEST_F(RegistryStoreTest, ReadOnlyStoreGivesAccessDeniedAndStaysUnchanged) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Existing");
    ASSERT_EQ(SetString(key, "Kept", "yes"), ERROR_SUCCESS);
    RegCloseKey(key);
    for (const auto& entry : fs::recursive_directory_iterator(m_temp)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
    }
    fs::permissions(m_temp, fs::perms(0555));
    const std::set<std::string> before = Tree(m_root);

    const auto results = RunWithoutWriteRights<5>([] {
        HKEY machine = nullptr, created = nullptr, writer = nullptr, reader = nullptr;
        std::array<LONG, 5> found{};
        found[0] = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine);
        found[1] = RegCreateKeyExA(machine, "SOFTWARE\\New", 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr);
        found[2] = RegOpenKeyExA(machine, "SOFTWARE\\Existing", 0, KEY_WRITE, &writer);
        found[3] = RegDeleteKeyA(machine, "SOFTWARE\\Existing");
        found[4] = RegOpenKeyExA(machine, "SOFTWARE\\Existing", 0, KEY_READ, &reader);
        return found;
    });
    EXPECT_EQ(results, (std::array<LONG, 5>{ERROR_SUCCESS, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED,
                                             ERROR_ACCESS_DENIED, ERROR_SUCCESS}));
    EXPECT_EQ(Tree(m_root), before);
}

// Eight threads create the same two-level key with differing case at once, and each writes its own
// value v0 to v7.
TEST_F(RegistryStoreTest, ConcurrentCreatorsShareOneKey) {
    const std::vector<std::string> spellings = {"Race\\Key", "RACE\\KEY", "race\\key", "rAcE\\kEy",
                                                "Race\\key", "race\\KEY", "RACE\\key", "race\\Key"};
    std::vector<LONG> results(spellings.size(), -1);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        threads.emplace_back([&, i] {
            HKEY key = nullptr;
            results[i] = RegCreateKeyExA(HKEY_LOCAL_MACHINE, spellings[i].c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                         &key, nullptr);
            // When the create failed, key stays null and the close below just returns an ignored
            // error.
            if (results[i] == ERROR_SUCCESS) results[i] = SetString(key, ("v" + std::to_string(i)).c_str(), "x");
            RegCloseKey(key);
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(results, std::vector<LONG>(spellings.size(), ERROR_SUCCESS));
    const std::set<std::string> tree = Tree(MachineFolder());
    // The four entries are k.race, its .name, k.race/k.key and its .name; any duplicate folder
    // from a race would add more.
    EXPECT_EQ(tree.size(), 4 + spellings.size()) << "one key per level, its name file and eight values";
    for (const std::string& entry : tree) {
        const std::string file = fs::path(entry).filename().string();
        // Any other dot entry would be a temporary that a racing writer left behind.
        EXPECT_TRUE(!file.starts_with('.') || file == ".name") << "left behind: " << entry;
    }
}


// Dot entries other than a key's name file: temporaries left in the store.
std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with('.') && file != ".name") found.push_back(fs::relative(entry.path(), folder).string());
    }
    return found;
}

// Runs `work` in a child process and waits for it; true when it exited 0.
template <typename Work>
bool InChildProcess(Work work) {
    pid_t child = fork();
    // The child shares no memory with the caller, so what work() changes stays in the child; only
    // the exit status returns.
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What registering and unregistering do to the store: the device key with
// its values, and the key removed again.
LONG RegisterKey() {
    // Writes the five values one by one and stops at the first failure. The size 6 is "value" plus
    // its NUL.
    HKEY key = nullptr;
    LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Branch\\Device", 0, nullptr, 0, KEY_WRITE, nullptr,
                                  &key, nullptr);
    for (const char* name : {"DLLPATH", "Description", "TechnicalDescription", "BottomBarStyle", "Other"}) {
        if (status != ERROR_SUCCESS) break;
        status = RegSetValueExA(key, name, 0, REG_SZ, AsBytes("value"), 6);
    }
    if (key) RegCloseKey(key);
    return status;
}

LONG UnregisterKey() {
    HKEY branch = nullptr;
    LONG status = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Branch", 0, KEY_WRITE, &branch);
    if (status == ERROR_SUCCESS) status = RegDeleteKeyA(branch, "Device");
    if (branch) RegCloseKey(branch);
    // ERROR_FILE_NOT_FOUND, from a missing branch or device key, counts as success, since the
    // other process may have removed it first.
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

// Two processes register and unregister one key against one store.  A write
// into the key that the other process deleted meanwhile is reported; nothing
// half-deleted or temporary stays, and the key is either whole or gone.
TEST_F(RegistryStoreTest, ConcurrentRegisterAndUnregisterLeaveNoTemporaries) {
    ASSERT_EQ(RegisterKey(), ERROR_SUCCESS);
    // ERROR_KEY_DELETED is accepted for registering: the other process can delete the key between
    // this create and one of the value writes.
    const auto pairs = [] {
        for (int round = 0; round < 100; ++round) {
            const LONG registered = RegisterKey();
            const LONG unregistered = UnregisterKey();
            if ((registered != ERROR_SUCCESS && registered != ERROR_KEY_DELETED) || unregistered != ERROR_SUCCESS) {
                std::fprintf(stderr, "round %d: register %ld, unregister %ld\n", round, long(registered),
                             long(unregistered));
                return false;
            }
        }
        return true;
    };
    // Parent and child run the same 100 rounds at once against the one store.
    pid_t other = fork();
    if (other == 0) _exit(pairs() ? 0 : 1);
    const bool mine = pairs();
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(mine);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Temporaries(m_root), std::vector<std::string>{});
    const fs::path device = MachineFolder() / "k.software" / "k.branch" / "k.device";
    // Which process finished last decides whether the key exists; if it does, it must be complete.
    if (fs::exists(device)) {
        EXPECT_EQ(Tree(device).size(), 6u) << "the name file and five values";
    }
}

// A writer that died while building left a temporary value, a new key and a
// key half deleted.  The next writer in that key succeeds and removes them;
// what a live writer is building, and entries of a form the store cannot
// read, stay.
TEST_F(RegistryStoreTest, StaleTemporariesOfADeadWriterAreRemoved) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Stale");
    RegCloseKey(Create(key, "Doomed"));
    const fs::path folder = MachineFolder() / "k.software" / "k.stale";
    std::string left[3];
    // The names are made in the child, so they carry the child's process identity and are
    // abandoned once it has exited. The rename turns the Doomed key into a half-deleted one.
    ASSERT_TRUE(InChildProcess([&] {
        left[0] = store::TemporaryName("tmp");
        left[1] = store::TemporaryName("new");
        left[2] = store::TemporaryName("del");
        std::ofstream(folder / left[0]) << "half a value";
        fs::create_directory(folder / left[1]);
        fs::rename(folder / "k.doomed", folder / left[2]);
        std::ofstream(folder / left[2] / "v.value") << "a value";
        // A file passes the names back, because the strings assigned in the child never reach this
        // process.
        std::ofstream names(folder / "names");
        names << left[0] << '\n' << left[1] << '\n' << left[2] << '\n';
        return true;  // and dies without finishing
    }));
    std::ifstream names(folder / "names");
    for (std::string& name : left) std::getline(names, name);
    fs::remove(folder / "names");
    // Made by this live process, so cleanup must leave it.
    const std::string mine = store::TemporaryName("tmp");
    std::ofstream(folder / mine) << "being written";
    std::ofstream(folder / ".tmp.1234.0") << "another form";

    // A write into the key is what triggers removal of abandoned temporaries in its folder.
    EXPECT_EQ(SetString(key, "Value", "written"), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(key, "Value"), "written");
    RegCloseKey(key);
    std::vector<std::string> remaining = Temporaries(folder);
    std::sort(remaining.begin(), remaining.end());
    std::vector<std::string> expected = {mine, ".tmp.1234.0"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(remaining, expected) << "left by the dead writer: " << left[0] << ' ' << left[1] << ' ' << left[2];
}

// Field 4 of a temporary name is the writer's process, field 5 its start.
std::string WithField(const std::string& name, int field, const std::string& value) {
    // Names begin with '.', so field 0 is the empty text before it; e.g. WithField(".a.b", 1, "c")
    // gives ".c.b". parts.at throws for a field the name lacks.
    std::vector<std::string> parts;
    std::stringstream stream(name);
    for (std::string part; std::getline(stream, part, '.');) parts.push_back(part);
    parts.at(static_cast<std::size_t>(field)) = value;
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? "." : "") + parts[i];
    return joined;
}

TEST(TemporaryNameTest, OnlyWritersProvablyGoneAreAbandoned) {
    const std::string mine = store::TemporaryName("tmp");
    // The child is reaped before its PID is used, so that process has surely ended.
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    struct Case {
        std::string name;
        bool abandoned;
    };
    const Case cases[] = {
        {mine, false},                                               // this process
        {store::TemporaryName("del"), false},                        // a second name of it
        {WithField(mine, 4, std::to_string(child)), true},           // a process that has ended
        {WithField(WithField(mine, 4, "1"), 5, "1"), true},          // its ID now runs a later process
        {WithField(mine, 2, "0123456789abcdef0123456789abcdef"), false},  // another boot or machine
        {WithField(mine, 3, "pid1"), false},                         // another PID namespace
        {WithField(mine, 1, "other"), false},                        // not a temporary
        {".tmp.1234.0", false},                                      // a form the store cannot read
        {"v.value", false},
    };
    for (const Case& c : cases) EXPECT_EQ(store::IsAbandoned(c.name), c.abandoned) << c.name;
    // Two calls in a row give different names, so one process can hold several temporaries at
    // once.
    EXPECT_NE(store::TemporaryName("tmp"), store::TemporaryName("tmp"));
}

}  // namespace
