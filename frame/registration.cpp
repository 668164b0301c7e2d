// Self-registration: the component's key under the converter's branch of
// HKEY_LOCAL_MACHINE, named after the device, with its path and description.
#include "registration.h"

#include <cstring>
#include <memory>

#include "module_state.h"
#include "registry.h"
#include "string_helpers.h"

namespace {

// RegisterComponent creates a subkey of this branch named after the device, and
// UnregisterComponent deletes that same subkey.
const char kDeviceBranch[] = "SOFTWARE\\Quorlex\\PB\\DTMs\\E15";

// The length plus one makes the stored REG_SZ data include the terminating NUL.
LONG SetText(HKEY key, const char* name, const CStrPP& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.ptr()),
                          static_cast<DWORD>(text.Length() + 1));
}

LONG SetNumber(HKEY key, const char* name, DWORD number) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

// A key handle closed when it goes, on every path.
struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<QlxRegistryKey, KeyCloser>;

// All five writes are attempted before any result is examined, since the initializer evaluates
// every element in order; the first failure in list order is returned.
LONG WriteComponentValues(HKEY key) {
    const LONG results[] = {
        SetText(key, "DLLPATH", LoadedModulePath()),
        SetText(key, "Description", g_deviceTypeText),
        SetText(key, "TechnicalDescription", g_technicalDescription),
        SetNumber(key, "BottomBarStyle", 1),
        SetNumber(key, "WriteNotAvailableVariablesToDevice", 1),
    };
    for (LONG result : results)
        if (result != ERROR_SUCCESS) return result;
    return ERROR_SUCCESS;
}

}  // namespace

std::int32_t RegisterComponent() {
    HKEY machine = nullptr;
    // A null machine name connects to the local registry.
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine) != ERROR_SUCCESS) return SELFREG_E_CLASS;
    const OpenKey machineKey(machine);
    const CStrPP keyName = ConcatTextString(kDeviceBranch, ConcatTextString("\\", g_deviceName));
    HKEY key = nullptr;
    // An existing key is opened rather than recreated, so registering again overwrites the values.
    LONG result = RegCreateKeyExA(machine, keyName.ptr(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                  nullptr, &key, nullptr);
    if (result == ERROR_SUCCESS) {
        // The device key is closed when this block ends, after the writes.
        const OpenKey deviceKey(key);
        result = WriteComponentValues(key);
    }
    // Any failing registry code is reported as SELFREG_E_CLASS, not as itself.
    return result == ERROR_SUCCESS ? 0 : SELFREG_E_CLASS;
}

std::int32_t UnregisterComponent() {
    HKEY machine = nullptr;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine) != ERROR_SUCCESS) return SELFREG_E_CLASS;
    const OpenKey machineKey(machine);
    HKEY branch = nullptr;
    // A missing branch fails here with ERROR_FILE_NOT_FOUND, which the return below counts as
    // success.
    LONG result = RegOpenKeyExA(machine, kDeviceBranch, 0, KEY_WRITE, &branch);
    if (result == ERROR_SUCCESS) {
        const OpenKey branchKey(branch);
        result = RegDeleteKeyA(branch, g_deviceName.ptr());
    }
    // A key that is not there is as unregistered as it can be.
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND ? 0 : SELFREG_E_CLASS;
}
