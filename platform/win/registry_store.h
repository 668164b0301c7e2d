// The file store behind the registry functions (layout in registry.h).  Every
// operation works relative to an open key directory, so a key handle keeps
// reaching its own directory, and no path is ever built from a name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win/win_types.h"

namespace qlx::win::store {

// An open key directory; closed on destruction.
class KeyDirectory {
public:
    KeyDirectory() = default;
    explicit KeyDirectory(int fd) : m_fd(fd) {}
    KeyDirectory(KeyDirectory&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    KeyDirectory& operator=(KeyDirectory&& other) noexcept;
    KeyDirectory(const KeyDirectory&) = delete;
    KeyDirectory& operator=(const KeyDirectory&) = delete;
    ~KeyDirectory();

    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// $QLX_REGISTRY_ROOT when set and not empty, else the system default.
std::string StoreRoot();

// Opens the directory of HKEY_LOCAL_MACHINE, creating it and the root first
// when they are missing.
LONG OpenMachineKey(KeyDirectory& result);

// A second descriptor for the same key.
LONG Reopen(int keyFd, KeyDirectory& result);

LONG OpenSubkey(int parentFd, std::string_view name, KeyDirectory& result);
LONG CreateSubkey(int parentFd, std::string_view name, KeyDirectory& result, bool& created);
LONG DeleteSubkey(int parentFd, std::string_view name);

LONG WriteValue(int keyFd, std::string_view name, DWORD type, std::span<const BYTE> data);
LONG ReadValue(int keyFd, std::string_view name, DWORD& type, std::vector<BYTE>& data);

// ERROR_SUCCESS when this process may change the key.
LONG CheckWritable(int keyFd);

// A name for an entry under construction ("tmp" file, "new" key, "del" key
// being removed) that no other writer can hold: it names this boot, PID
// namespace, process and process start, a random number of the process and a
// counter.  Stale entries of writers that are provably gone (IsAbandoned) are
// removed before a writer makes its own in a directory.
std::string TemporaryName(std::string_view kind);
bool IsAbandoned(std::string_view name);

// The name a key or value has on disk: "k." or "v." and the folded, escaped
// name; empty when it would not fit in a file name.
std::string KeyFileName(std::string_view name);
std::string ValueFileName(std::string_view name);

}  // namespace qlx::win::store
