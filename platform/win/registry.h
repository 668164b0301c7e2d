// The registry functions the component calls, with their Win32 names and
// shapes, kept over a file store.
//
// The store:
//   root            $QLX_REGISTRY_ROOT, else /var/lib/qlx-registry
//   <root>/HKEY_LOCAL_MACHINE/        the directory of HKEY_LOCAL_MACHINE
//   <key>/k.<folded name>/            one directory per subkey
//   <key>/k.<folded name>/.name       the subkey's name as first written
//   <key>/v.<folded name>             one file per value
//
// Names are matched without regard to ASCII case: on disk a name is folded to
// lower case, then every byte outside printable ASCII, '/' and '%' is written
// as %XX.  The "k."/"v." prefixes keep "." and ".." from ever being a file
// name, so no name can leave the store.  A value file holds, little-endian:
// "QLXV", the type (u32), the length of the name (u32), the name as first
// written, then the data.  A new value or key is built under a temporary name
// and renamed into place, so readers see either the old or the new state.
//
// '\' separates the keys of a subkey path; a trailing '\' is ignored, an empty
// key name elsewhere is ERROR_BAD_PATHNAME.  A name takes at most 253 bytes
// on disk (an escaped byte counts three); longer is ERROR_INVALID_PARAMETER.
//
// Handles are heap objects that RegCloseKey frees; a handle that is not open
// (null, closed, made up) gives ERROR_INVALID_HANDLE.  HKEY_LOCAL_MACHINE is
// usable directly and closing it is harmless.  A handle must not be closed
// while another thread is using it.
#pragma once

#include "win/win_types.h"

struct QlxRegistryKey;
using HKEY = QlxRegistryKey*;
using REGSAM = DWORD;

// The one predefined key the store keeps: the address of an object that only
// marks it, so that the handle is a constant usable from the first moment of
// static initialisation.
extern QlxRegistryKey qlxLocalMachineMark;
inline constexpr HKEY HKEY_LOCAL_MACHINE = &qlxLocalMachineMark;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
// Accepted, but the key is kept like any other: the store has no volatile part.
inline constexpr DWORD REG_OPTION_VOLATILE = 1;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Only the local machine (null or empty name) and HKEY_LOCAL_MACHINE are
// served.  Creates the store's root directories when they are missing.
LONG RegConnectRegistryA(const char* machineName, HKEY predefinedKey, HKEY* result);

// Opens subKey below key, creating every missing key on the way.  An empty
// subKey gives a new handle to key itself.
LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options,
                     REGSAM access, void* securityAttributes, HKEY* result, DWORD* disposition);

// Opens an existing key; null or empty subKey gives a new handle to key itself.
// Asking for write access to a key the process may not write is
// ERROR_ACCESS_DENIED, as it is on Windows.
LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);

// Writes a value (null or empty name: the key's default value).  The data is
// stored as given, whatever the type.
LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);

// Reads a value with the Win32 buffer rules: data null and size given asks for
// the size; a buffer too small gives ERROR_MORE_DATA and the size needed.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);

// Deletes a key together with its values.  As on Windows, a key that still has
// subkeys is not deleted (ERROR_ACCESS_DENIED); a missing key is
// ERROR_FILE_NOT_FOUND.
LONG RegDeleteKeyA(HKEY key, const char* subKey);

LONG RegCloseKey(HKEY key);
