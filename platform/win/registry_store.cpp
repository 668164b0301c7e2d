#include "win/registry_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace qlx::win::store {
namespace {

constexpr const char* kDefaultRoot = "/var/lib/qlx-registry";
constexpr const char* kMachineFolder = "HKEY_LOCAL_MACHINE";
constexpr const char* kKeyNameFile = ".name";
constexpr char kValueMagic[4] = {'Q', 'L', 'X', 'V'};
constexpr std::size_t kValueHeaderSize = 12;
constexpr std::size_t kMaxFileName = 255;
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct ErrnoMapping {
    int error;
    LONG win32;
};

constexpr ErrnoMapping kErrnoMappings[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {ELOOP, ERROR_PATH_NOT_FOUND},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_ACCESS_DENIED},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_FULL},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
};

LONG ErrorFromErrno(int error) {
    for (const ErrnoMapping& mapping : kErrnoMappings) {
        if (mapping.error == error) return mapping.win32;
    }
    return ERROR_REGISTRY_IO_FAILED;
}

LONG LastError() { return ErrorFromErrno(errno); }

// Writing into a key whose directory has gone means the key was deleted.
LONG LastWriteError() { return errno == ENOENT ? ERROR_KEY_DELETED : LastError(); }

bool IsPlainByte(unsigned char byte) { return byte >= 0x20 && byte < 0x7F && byte != '/' && byte != '%'; }

std::string EncodedFileName(char prefix, std::string_view name) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string encoded{prefix, '.'};
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte - 'A' + 'a');
        if (IsPlainByte(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded.size() <= kMaxFileName ? encoded : std::string{};
}

// A name for a file or directory under construction; unique within the host.
std::string TemporaryName(const char* kind) {
    static std::atomic<unsigned> counter{0};
    return std::string(".") + kind + "." + std::to_string(getpid()) + "." + std::to_string(counter++);
}

bool WriteAll(int fd, std::span<const BYTE> bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReadAll(int fd, std::vector<BYTE>& bytes) {
    BYTE chunk[4096];
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

// Every entry of a directory but "." and "..".
std::vector<std::string> ListEntries(int dirFd) {
    std::vector<std::string> entries;
    int listFd = openat(dirFd, ".", kDirectoryFlags);
    if (listFd < 0) return entries;
    DIR* dir = fdopendir(listFd);
    if (dir == nullptr) {
        close(listFd);
        return entries;
    }
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            entries.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    return entries;
}

bool HasSubkeys(int keyFd) {
    for (const std::string& entry : ListEntries(keyFd)) {
        if (entry.starts_with("k.")) return true;
    }
    return false;
}

// Removes a directory with everything below it; symbolic links are removed,
// never followed.
void RemoveTree(int parentFd, const std::string& name) {
    int fd = openat(parentFd, name.c_str(), kDirectoryFlags);
    if (fd >= 0) {
        for (const std::string& entry : ListEntries(fd)) {
            struct stat info {};
            if (fstatat(fd, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
                RemoveTree(fd, entry);
            } else {
                unlinkat(fd, entry.c_str(), 0);
            }
        }
        close(fd);
    }
    unlinkat(parentFd, name.c_str(), AT_REMOVEDIR);
}

// Creates a new file under a temporary name in dirFd, fills it and renames it
// to finalName in one step.
LONG WriteFileAtomically(int dirFd, const std::string& finalName, std::span<const BYTE> content) {
    const std::string temporary = TemporaryName("tmp");
    int fd = openat(dirFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return LastWriteError();
    bool written = WriteAll(fd, content) && fsync(fd) == 0;
    LONG status = written ? ERROR_SUCCESS : LastError();
    close(fd);
    if (status == ERROR_SUCCESS && renameat(dirFd, temporary.c_str(), dirFd, finalName.c_str()) != 0) {
        status = LastWriteError();
    }
    if (status != ERROR_SUCCESS) unlinkat(dirFd, temporary.c_str(), 0);
    return status;
}

void AppendU32(std::vector<BYTE>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(value >> shift));
}

std::uint32_t ReadU32(const BYTE* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

struct StoredValue {
    DWORD type = 0;
    std::string name;
    std::vector<BYTE> data;
};

LONG ReadValueFile(int keyFd, const std::string& fileName, StoredValue& value) {
    int fd = openat(keyFd, fileName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::vector<BYTE> content;
    bool read = ReadAll(fd, content);
    close(fd);
    if (!read) return ERROR_REGISTRY_IO_FAILED;
    if (content.size() < kValueHeaderSize || std::memcmp(content.data(), kValueMagic, 4) != 0) return ERROR_BADDB;
    value.type = ReadU32(content.data() + 4);
    std::uint32_t nameLength = ReadU32(content.data() + 8);
    if (nameLength > content.size() - kValueHeaderSize) return ERROR_BADDB;
    auto nameStart = content.begin() + kValueHeaderSize;
    value.name.assign(nameStart, nameStart + nameLength);
    value.data.assign(nameStart + nameLength, content.end());
    return ERROR_SUCCESS;
}

std::vector<BYTE> ValueFileContent(std::string_view name, DWORD type, std::span<const BYTE> data) {
    std::vector<BYTE> content(kValueMagic, kValueMagic + 4);
    AppendU32(content, type);
    AppendU32(content, static_cast<std::uint32_t>(name.size()));
    content.insert(content.end(), name.begin(), name.end());
    content.insert(content.end(), data.begin(), data.end());
    return content;
}

// Builds a new key directory under a temporary name, with its name file, and
// renames it into place.  When another writer got there first, theirs stays.
LONG CreateKeyDirectory(int parentFd, const std::string& fileName, std::string_view name, bool& created) {
    const std::string temporary = TemporaryName("new");
    if (mkdirat(parentFd, temporary.c_str(), 0755) != 0) return LastWriteError();
    KeyDirectory building(openat(parentFd, temporary.c_str(), kDirectoryFlags));
    LONG status = building.fd() < 0 ? LastError()
                                    : WriteFileAtomically(building.fd(), kKeyNameFile,
                                                          {reinterpret_cast<const BYTE*>(name.data()), name.size()});
    if (status == ERROR_SUCCESS) {
        if (renameat(parentFd, temporary.c_str(), parentFd, fileName.c_str()) == 0) {
            created = true;
            return ERROR_SUCCESS;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) status = LastWriteError();
    }
    RemoveTree(parentFd, temporary);
    return status;
}

}  // namespace

KeyDirectory& KeyDirectory::operator=(KeyDirectory&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

KeyDirectory::~KeyDirectory() {
    if (m_fd >= 0) close(m_fd);
}

std::string StoreRoot() {
    const char* root = std::getenv("QLX_REGISTRY_ROOT");
    return root != nullptr && *root != '\0' ? root : kDefaultRoot;
}

std::string KeyFileName(std::string_view name) { return EncodedFileName('k', name); }
std::string ValueFileName(std::string_view name) { return EncodedFileName('v', name); }

LONG OpenMachineKey(KeyDirectory& result) {
    const std::filesystem::path machine = std::filesystem::path(StoreRoot()) / kMachineFolder;
    int fd = open(machine.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        std::error_code error;
        std::filesystem::create_directories(machine, error);
        if (error) return ErrorFromErrno(error.value());
        fd = open(machine.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) return LastError();
    result = KeyDirectory(fd);
    return ERROR_SUCCESS;
}

LONG Reopen(int keyFd, KeyDirectory& result) {
    int fd = openat(keyFd, ".", kDirectoryFlags);
    if (fd < 0) return LastError();
    result = KeyDirectory(fd);
    return ERROR_SUCCESS;
}

LONG OpenSubkey(int parentFd, std::string_view name, KeyDirectory& result) {
    const std::string fileName = KeyFileName(name);
    if (fileName.empty()) return ERROR_INVALID_PARAMETER;
    int fd = openat(parentFd, fileName.c_str(), kDirectoryFlags);
    if (fd < 0) return LastError();
    result = KeyDirectory(fd);
    return ERROR_SUCCESS;
}

LONG CreateSubkey(int parentFd, std::string_view name, KeyDirectory& result, bool& created) {
    created = false;
    LONG status = OpenSubkey(parentFd, name, result);
    if (status != ERROR_FILE_NOT_FOUND) return status;
    status = CreateKeyDirectory(parentFd, KeyFileName(name), name, created);
    return status == ERROR_SUCCESS ? OpenSubkey(parentFd, name, result) : status;
}

LONG DeleteSubkey(int parentFd, std::string_view name) {
    const std::string fileName = KeyFileName(name);
    if (fileName.empty()) return ERROR_INVALID_PARAMETER;
    KeyDirectory key;
    LONG status = OpenSubkey(parentFd, name, key);
    if (status != ERROR_SUCCESS) return status;
    if (HasSubkeys(key.fd())) return ERROR_ACCESS_DENIED;
    // Renaming first makes the key vanish at once; its files go afterwards.
    const std::string doomed = TemporaryName("del");
    if (renameat(parentFd, fileName.c_str(), parentFd, doomed.c_str()) != 0) return LastError();
    RemoveTree(parentFd, doomed);
    return ERROR_SUCCESS;
}

LONG WriteValue(int keyFd, std::string_view name, DWORD type, std::span<const BYTE> data) {
    const std::string fileName = ValueFileName(name);
    if (fileName.empty()) return ERROR_INVALID_PARAMETER;
    StoredValue existing;
    bool keepsName = ReadValueFile(keyFd, fileName, existing) == ERROR_SUCCESS;
    return WriteFileAtomically(keyFd, fileName, ValueFileContent(keepsName ? existing.name : name, type, data));
}

LONG ReadValue(int keyFd, std::string_view name, DWORD& type, std::vector<BYTE>& data) {
    const std::string fileName = ValueFileName(name);
    if (fileName.empty()) return ERROR_INVALID_PARAMETER;
    StoredValue value;
    LONG status = ReadValueFile(keyFd, fileName, value);
    if (status != ERROR_SUCCESS) return status;
    type = value.type;
    data = std::move(value.data);
    return ERROR_SUCCESS;
}

LONG CheckWritable(int keyFd) {
    return faccessat(keyFd, ".", W_OK, AT_EACCESS) == 0 ? ERROR_SUCCESS : LastError();
}

}  // namespace qlx::win::store
