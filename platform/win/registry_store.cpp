#include "win/registry_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>
#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace qlx::win::store {
namespace {

constexpr const char* kDefaultRoot = "/var/lib/qlx-registry";
constexpr const char* kMachineFolder = "HKEY_LOCAL_MACHINE";
constexpr const char* kKeyNameFile = ".name";
// Put into a key renamed aside for deletion: writers that still hold the key
// see it and stop instead of writing into a key that is going.
constexpr const char* kDeletedMark = ".deleted";
constexpr const char* kTemporaryKinds[] = {"tmp", "new", "del"};
// Rounds of emptying a key that writers keep filling, or of making a key that
// others keep deleting, before the failure is reported.
constexpr int kRemoveAttempts = 100;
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

// ---------------------------------------------------------------- writers

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The start time of a process in clock ticks since boot; 0 when unknown.
unsigned long long ProcessStartTime(const std::string& pid) {
    const std::string stat = FirstLine(("/proc/" + pid + "/stat").c_str());
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos) return 0;
    // Field 22 of the line; the fields after the name start with field 3.
    std::size_t position = afterName + 2;
    for (int field = 3; field < 22 && position != std::string::npos; ++field) {
        position = stat.find(' ', position);
        if (position != std::string::npos) ++position;
    }
    unsigned long long start = 0;
    if (position != std::string::npos) std::from_chars(stat.data() + position, stat.data() + stat.size(), start);
    return start;
}

std::string Alphanumerics(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

// Who writes: this boot of the machine, the PID namespace, the process and its
// start time, and a random number of the process.  The first four let a later
// writer prove that the writer of a temporary entry is gone; the random
// number keeps names apart where the system does not tell them.
struct WriterIdentity {
    std::string boot;
    std::string pidNamespace;
    pid_t pid = 0;
    unsigned long long startTime = 0;
    std::string nonce;
};

WriterIdentity CurrentWriter() {
    WriterIdentity writer;
    writer.boot = Alphanumerics(FirstLine("/proc/sys/kernel/random/boot_id"));
    char link[64] = {};
    if (readlink("/proc/self/ns/pid", link, sizeof link - 1) > 0) writer.pidNamespace = Alphanumerics(link);
    writer.pid = getpid();
    writer.startTime = ProcessStartTime(std::to_string(writer.pid));
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
        random = reinterpret_cast<std::uintptr_t>(&random) ^ static_cast<std::uint64_t>(time(nullptr));
    char hex[17] = {};
    std::to_chars(hex, hex + 16, random, 16);
    writer.nonce = hex;
    return writer;
}

// The writer of this process, found again after a fork.
WriterIdentity ThisWriter() {
    static std::mutex mutex;
    static WriterIdentity writer;
    std::lock_guard<std::mutex> lock(mutex);
    if (writer.pid != getpid()) writer = CurrentWriter();
    return writer;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsTemporaryKind(std::string_view kind) {
    for (const char* known : kTemporaryKinds)
        if (kind == known) return true;
    return false;
}

// ---------------------------------------------------------------- temporaries

// Removes every temporary entry of the directory whose writer is provably gone.
void RemoveAbandoned(int dirFd);

// Any open descriptor, closed when it goes.
using Descriptor = KeyDirectory;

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
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(listFd), closedir);
    if (!dir) {
        close(listFd);
        return entries;
    }
    while (dirent* entry = readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            entries.emplace_back(entry->d_name);
        }
    }
    return entries;
}

bool HasSubkeys(int keyFd) {
    for (const std::string& entry : ListEntries(keyFd)) {
        if (entry.starts_with("k.")) return true;
    }
    return false;
}

// Removes a directory with everything below it; symbolic links are removed,
// never followed.  It also cleans up after failures, so it throws nothing:
// what a failed allocation leaves is removed as abandoned later.
void RemoveTree(int parentFd, const std::string& name) noexcept {
    try {
        const Descriptor directory(openat(parentFd, name.c_str(), kDirectoryFlags));
        for (const std::string& entry : directory.fd() < 0 ? std::vector<std::string>() : ListEntries(directory.fd())) {
            struct stat info {};
            if (fstatat(directory.fd(), entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
                RemoveTree(directory.fd(), entry);
            } else {
                unlinkat(directory.fd(), entry.c_str(), 0);
            }
        }
    } catch (...) {
    }
    unlinkat(parentFd, name.c_str(), AT_REMOVEDIR);
}

bool IsMarkedDeleted(int keyFd) {
    struct stat info {};
    return fstatat(keyFd, kDeletedMark, &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Makes a new entry under a temporary name of this writer, after clearing the
// directory of abandoned ones; `make` answers false with errno set.  A name
// that is taken after all is passed over.
template <class Make>
bool MakeTemporary(int dirFd, const char* kind, std::string& name, Make make) {
    RemoveAbandoned(dirFd);
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = TemporaryName(kind);
        if (make(name)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// Creates a new file under a temporary name in dirFd, fills it and renames it
// to finalName in one step.  Into a key being deleted nothing is written.
LONG WriteFileAtomically(int dirFd, const std::string& finalName, std::span<const BYTE> content) {
    if (IsMarkedDeleted(dirFd)) return ERROR_KEY_DELETED;
    std::string temporary;
    int fd = -1;
    if (!MakeTemporary(dirFd, "tmp", temporary, [&](const std::string& name) {
            fd = openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            return fd >= 0;
        }))
        return LastWriteError();
    bool written = WriteAll(fd, content) && fsync(fd) == 0;
    LONG status = written ? ERROR_SUCCESS : LastError();
    close(fd);
    if (status == ERROR_SUCCESS && renameat(dirFd, temporary.c_str(), dirFd, finalName.c_str()) != 0) {
        status = LastWriteError();
    }
    if (status != ERROR_SUCCESS) {
        unlinkat(dirFd, temporary.c_str(), 0);
    } else if (IsMarkedDeleted(dirFd)) {
        unlinkat(dirFd, finalName.c_str(), 0);  // the key went while this write was under way
        status = ERROR_KEY_DELETED;
    }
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
    const Descriptor file(openat(keyFd, fileName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.fd() < 0) return LastError();
    std::vector<BYTE> content;
    if (!ReadAll(file.fd(), content)) return ERROR_REGISTRY_IO_FAILED;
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
    if (IsMarkedDeleted(parentFd)) return ERROR_KEY_DELETED;
    std::string temporary;
    if (!MakeTemporary(parentFd, "new", temporary,
                       [&](const std::string& entry) { return mkdirat(parentFd, entry.c_str(), 0755) == 0; }))
        return LastWriteError();
    LONG status = ERROR_SUCCESS;
    try {
        const KeyDirectory building(openat(parentFd, temporary.c_str(), kDirectoryFlags));
        status = building.fd() < 0 ? LastError()
                                   : WriteFileAtomically(building.fd(), kKeyNameFile,
                                                         {reinterpret_cast<const BYTE*>(name.data()), name.size()});
    } catch (...) {
        RemoveTree(parentFd, temporary);
        throw;
    }
    if (status == ERROR_SUCCESS) {
        if (renameat(parentFd, temporary.c_str(), parentFd, fileName.c_str()) == 0) {
            if (!IsMarkedDeleted(parentFd)) {
                created = true;
                return ERROR_SUCCESS;
            }
            RemoveTree(parentFd, fileName);  // the parent went while the key was made
            return ERROR_KEY_DELETED;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) status = LastWriteError();
    }
    RemoveTree(parentFd, temporary);
    return status;
}

void RemoveAbandoned(int dirFd) {
    for (const std::string& entry : ListEntries(dirFd)) {
        if (entry.size() < 5 || entry[0] != '.' || !IsAbandoned(entry)) continue;
        struct stat info {};
        if (fstatat(dirFd, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            RemoveTree(dirFd, entry);
        } else {
            unlinkat(dirFd, entry.c_str(), 0);
        }
    }
}

// Empties and removes a key renamed aside for deletion.  A writer that still
// holds the key may add an entry while it goes: the mark turns writers away,
// and the next round takes what one added before it saw the mark.
LONG RemoveDoomedKey(int parentFd, const std::string& doomed) {
    KeyDirectory key(openat(parentFd, doomed.c_str(), kDirectoryFlags));
    if (key.fd() < 0) return LastError();
    for (int attempt = 0; attempt < kRemoveAttempts; ++attempt) {
        const int mark = openat(key.fd(), kDeletedMark, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (mark < 0) return LastError();
        close(mark);
        for (const std::string& entry : ListEntries(key.fd())) {
            if (entry == kDeletedMark) continue;
            struct stat info {};
            if (fstatat(key.fd(), entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
                RemoveTree(key.fd(), entry);
            } else {
                unlinkat(key.fd(), entry.c_str(), 0);
            }
        }
        unlinkat(key.fd(), kDeletedMark, 0);
        if (unlinkat(parentFd, doomed.c_str(), AT_REMOVEDIR) == 0) return ERROR_SUCCESS;
        if (errno != ENOTEMPTY && errno != EEXIST) return LastError();
        sched_yield();
    }
    return ERROR_REGISTRY_IO_FAILED;
}

}  // namespace

std::string TemporaryName(std::string_view kind) {
    static std::atomic<unsigned> counter{0};
    const WriterIdentity writer = ThisWriter();
    std::string name = ".";
    name.append(kind);
    for (const std::string& part : {writer.boot, writer.pidNamespace, std::to_string(writer.pid),
                                    std::to_string(writer.startTime), writer.nonce, std::to_string(counter++)}) {
        name += '.';
        name += part;
    }
    return name;
}

// Provably gone: written in this boot and this PID namespace by a process
// that no longer runs, or whose ID now belongs to a process started later.
// Anything else (another machine or namespace, a name of another form, a
// writer that cannot be looked at) may still be at work and stays.
bool IsAbandoned(std::string_view name) {
    const std::vector<std::string_view> parts = Split(name, '.');
    if (parts.size() != 8 || !parts[0].empty() || !IsTemporaryKind(parts[1])) return false;
    const WriterIdentity self = ThisWriter();
    if (self.boot.empty() || self.pidNamespace.empty()) return false;
    if (parts[2] != self.boot || parts[3] != self.pidNamespace) return false;
    pid_t pid = 0;
    unsigned long long startTime = 0;
    if (std::from_chars(parts[4].data(), parts[4].data() + parts[4].size(), pid).ec != std::errc() || pid <= 0 ||
        std::from_chars(parts[5].data(), parts[5].data() + parts[5].size(), startTime).ec != std::errc())
        return false;
    if (kill(pid, 0) != 0 && errno == ESRCH) return true;
    const unsigned long long running = ProcessStartTime(std::string(parts[4]));
    return running != 0 && startTime != 0 && running != startTime;
}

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

// A key that another writer deletes between its making and its opening is
// made anew, as often as that happens within reason.
LONG CreateSubkey(int parentFd, std::string_view name, KeyDirectory& result, bool& created) {
    created = false;
    LONG status = OpenSubkey(parentFd, name, result);
    for (int attempt = 0; status == ERROR_FILE_NOT_FOUND && attempt < kRemoveAttempts; ++attempt) {
        status = CreateKeyDirectory(parentFd, KeyFileName(name), name, created);
        if (status == ERROR_SUCCESS) status = OpenSubkey(parentFd, name, result);
    }
    return status;
}

LONG DeleteSubkey(int parentFd, std::string_view name) {
    const std::string fileName = KeyFileName(name);
    if (fileName.empty()) return ERROR_INVALID_PARAMETER;
    KeyDirectory key;
    LONG status = OpenSubkey(parentFd, name, key);
    if (status != ERROR_SUCCESS) return status;
    if (HasSubkeys(key.fd())) return ERROR_ACCESS_DENIED;
    // Renaming first makes the key vanish at once; its files go afterwards.
    RemoveAbandoned(parentFd);
    const std::string doomed = TemporaryName("del");
    if (renameat(parentFd, fileName.c_str(), parentFd, doomed.c_str()) != 0) return LastError();
    try {
        return RemoveDoomedKey(parentFd, doomed);
    } catch (...) {
        RemoveTree(parentFd, doomed);
        throw;
    }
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
