/*
 * Maps the Win32 registry calls onto the file store: each call checks its arguments, resolves its
 * handle to a directory descriptor and passes that descriptor to a store function. Opening and
 * creating share one path: Resolve, SplitKeyPath, Walk, a writability check, and only then a heap
 * handle recorded in the open-handle set. HKEY_LOCAL_MACHINE is never in that set; each use opens
 * the machine directory anew, creating it when missing, with all access. Every call but
 * RegCloseKey runs inside Guarded, so exceptions turn into error codes.
 */
#include "win/registry.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "win/registry_store.h"

using qlx::win::store::KeyDirectory;

// The object behind each handle: it owns the key's directory descriptor, closed when RegCloseKey
// deletes the object, and the access mask asked for at opening.
struct QlxRegistryKey {
    KeyDirectory directory;
    REGSAM access;
};

// Only its address matters; Add never inserts it, and Resolve and RegCloseKey test for it before
// consulting the set.
QlxRegistryKey qlxLocalMachineMark{KeyDirectory{}, 0};

namespace store = qlx::win::store;

namespace {

// Access bits that require the key's directory to be writable at the time the key is opened.
constexpr REGSAM kWriteAccess = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// Every handle handed out and not yet closed, so that a stale or made-up handle
// is refused instead of followed.
class OpenHandles {
public:
    HKEY Add(KeyDirectory directory, REGSAM access) {
        // Allocated before locking and released only after insertion succeeds, so a throw from
        // either step leaves no leak and no set entry for a freed object.
        auto key = std::make_unique<QlxRegistryKey>(QlxRegistryKey{std::move(directory), access});
        std::lock_guard lock(m_mutex);
        m_keys.insert(key.get());
        return key.release();
    }
    bool Remove(HKEY key) {
        std::lock_guard lock(m_mutex);
        // A second close of the same handle finds nothing to erase and fails.
        return m_keys.erase(key) == 1;
    }
    bool Contains(HKEY key) {
        std::lock_guard lock(m_mutex);
        return m_keys.count(key) == 1;
    }

private:
    std::mutex m_mutex;
    std::unordered_set<HKEY> m_keys;
};

OpenHandles& Handles() {
    static OpenHandles handles;
    return handles;
}

// The directory a handle stands for: borrowed from an open handle, or opened
// for the predefined key.
struct ResolvedKey {
    // Owns a descriptor only for HKEY_LOCAL_MACHINE; for an open handle, fd is borrowed and valid
    // only while that handle stays open.
    KeyDirectory opened;
    int fd = -1;
    REGSAM access = 0;
};

LONG Resolve(HKEY key, ResolvedKey& resolved) {
    if (key == HKEY_LOCAL_MACHINE) {
        LONG status = store::OpenMachineKey(resolved.opened);
        resolved.fd = resolved.opened.fd();
        resolved.access = KEY_ALL_ACCESS;
        return status;
    }
    // An unknown pointer is only compared, never dereferenced, until the set confirms it.
    if (key == nullptr || !Handles().Contains(key)) return ERROR_INVALID_HANDLE;
    resolved.fd = key->directory.fd();
    resolved.access = key->access;
    return ERROR_SUCCESS;
}

// Splits "a\b\c" into its key names; one trailing '\' is allowed.
LONG SplitKeyPath(const char* path, std::vector<std::string_view>& names) {
    std::string_view rest = path == nullptr ? std::string_view{} : std::string_view{path};
    if (rest.ends_with('\\')) rest.remove_suffix(1);
    while (!rest.empty()) {
        std::size_t separator = rest.find('\\');
        std::string_view name = rest.substr(0, separator);
        if (name.empty()) return ERROR_BAD_PATHNAME;
        names.push_back(name);
        rest = separator == std::string_view::npos ? std::string_view{} : rest.substr(separator + 1);
        if (separator != std::string_view::npos && rest.empty()) return ERROR_BAD_PATHNAME;
    }
    return ERROR_SUCCESS;
}

enum class Missing { Fail, Create };

// Walks from a key down a list of key names.  `created` tells whether the last
// key was made by this walk.
LONG Walk(const ResolvedKey& start, const std::vector<std::string_view>& names, Missing missing,
          KeyDirectory& result, bool& created) {
    created = false;
    // The walk starts from a descriptor of its own, so the result does not depend on a borrowed
    // one; with no names it is a second descriptor of the start key itself.
    LONG status = store::Reopen(start.fd, result);
    for (std::string_view name : names) {
        // Checked at the top, so a failed Reopen or step stops before its descriptor is used.
        if (status != ERROR_SUCCESS) return status;
        created = false;
        KeyDirectory next;
        status = store::OpenSubkey(result.fd(), name, next);
        if (status == ERROR_FILE_NOT_FOUND && missing == Missing::Create) {
            // The right to create comes from the starting handle and is only demanded when a key
            // is actually missing.
            if ((start.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
            status = store::CreateSubkey(result.fd(), name, next, created);
        }
        result = std::move(next);
    }
    return status;
}

LONG OpenKeyForAccess(HKEY key, const char* subKey, REGSAM access, Missing missing, HKEY* result,
                      DWORD* disposition) {
    ResolvedKey start;
    std::vector<std::string_view> names;
    LONG status = Resolve(key, start);
    if (status == ERROR_SUCCESS) status = SplitKeyPath(subKey, names);
    KeyDirectory opened;
    bool created = false;
    if (status == ERROR_SUCCESS) status = Walk(start, names, missing, opened, created);
    // CheckWritable tests the directory with the effective IDs, so asking for write access fails
    // at opening, before any write is tried.
    if (status == ERROR_SUCCESS && (access & kWriteAccess) != 0 && store::CheckWritable(opened.fd()) != ERROR_SUCCESS) {
        status = ERROR_ACCESS_DENIED;
    }
    if (status != ERROR_SUCCESS) return status;
    *result = Handles().Add(std::move(opened), access);
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

// No exception leaves a registry function: allocation failures become the
// Win32 error for them.
template <typename Operation>
LONG Guarded(Operation operation) {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (...) {
        return ERROR_REGISTRY_IO_FAILED;
    }
}

}  // namespace

LONG RegConnectRegistryA(const char* machineName, HKEY predefinedKey, HKEY* result) {
    return Guarded([&] {
        if (result == nullptr) return ERROR_INVALID_PARAMETER;
        *result = nullptr;
        if (machineName != nullptr && *machineName != '\0') return ERROR_BAD_NETPATH;
        if (predefinedKey != HKEY_LOCAL_MACHINE) return ERROR_INVALID_HANDLE;
        KeyDirectory machine;
        LONG status = store::OpenMachineKey(machine);
        // Unlike HKEY_LOCAL_MACHINE itself, this result is a real handle that must be closed.
        if (status == ERROR_SUCCESS) *result = Handles().Add(std::move(machine), KEY_ALL_ACCESS);
        return status;
    });
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* /*keyClass*/, DWORD options,
                     REGSAM access, void* /*securityAttributes*/, HKEY* result, DWORD* disposition) {
    return Guarded([&] {
        if (result == nullptr) return ERROR_INVALID_PARAMETER;
        *result = nullptr;
        // Unlike RegOpenKeyExA, a null subKey is refused here; options may hold no bit but
        // REG_OPTION_VOLATILE.
        if (subKey == nullptr || reserved != 0 || (options & ~REG_OPTION_VOLATILE) != 0) {
            return ERROR_INVALID_PARAMETER;
        }
        return OpenKeyForAccess(key, subKey, access, Missing::Create, result, disposition);
    });
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD /*options*/, REGSAM access, HKEY* result) {
    return Guarded([&] {
        if (result == nullptr) return ERROR_INVALID_PARAMETER;
        *result = nullptr;
        return OpenKeyForAccess(key, subKey, access, Missing::Fail, result, nullptr);
    });
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    return Guarded([&] {
        ResolvedKey resolved;
        LONG status = Resolve(key, resolved);
        if (status != ERROR_SUCCESS) return status;
        // The handle is checked before the parameters, so an invalid handle is reported first;
        // null data with size 0 stores an empty value.
        if (reserved != 0 || (data == nullptr && size != 0)) return ERROR_INVALID_PARAMETER;
        if ((resolved.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
        return store::WriteValue(resolved.fd, valueName == nullptr ? "" : valueName, type, {data, size});
    });
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size) {
    return Guarded([&] {
        ResolvedKey resolved;
        LONG status = Resolve(key, resolved);
        if (status != ERROR_SUCCESS) return status;
        if (reserved != nullptr || (data != nullptr && size == nullptr)) return ERROR_INVALID_PARAMETER;
        if ((resolved.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
        DWORD storedType = 0;
        std::vector<BYTE> stored;
        status = store::ReadValue(resolved.fd, valueName == nullptr ? "" : valueName, storedType, stored);
        if (status != ERROR_SUCCESS) return status;
        if (type != nullptr) *type = storedType;
        // With no size, only the type is reported, once the value is known to exist.
        if (size == nullptr) return ERROR_SUCCESS;
        const DWORD needed = static_cast<DWORD>(stored.size());
        // Example: a 10-byte value with *size 4 copies nothing, sets *size to 10 and gives
        // ERROR_MORE_DATA; with data null the same call gives success and 10.
        const bool fits = data == nullptr || *size >= needed;
        if (data != nullptr && fits && needed != 0) std::memcpy(data, stored.data(), needed);
        *size = needed;
        return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
    });
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
    return Guarded([&] {
        ResolvedKey start;
        LONG status = Resolve(key, start);
        if (status != ERROR_SUCCESS) return status;
        std::vector<std::string_view> names;
        status = SplitKeyPath(subKey, names);
        if (status != ERROR_SUCCESS) return status;
        // An empty path would name the key itself and is refused; for a\b the walk stops at a, and
        // b is deleted from it.
        if (names.empty()) return ERROR_INVALID_PARAMETER;
        const std::string_view doomed = names.back();
        names.pop_back();
        KeyDirectory parent;
        bool created = false;
        status = Walk(start, names, Missing::Fail, parent, created);
        return status == ERROR_SUCCESS ? store::DeleteSubkey(parent.fd(), doomed) : status;
    });
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
    // Removed from the set before delete, so a handle is freed at most once; deleting it closes
    // its descriptor.
    if (key == nullptr || !Handles().Remove(key)) return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}
