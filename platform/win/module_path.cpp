/*
 * Answers the Win32 module-path questions from the dynamic loader and directory listings.
 * GetModuleFileNameA asks the loader for the link-map entry of an address, uses /proc/self/exe for
 * the program itself, and copies the path under the Win32 truncation rules. BuildLongModulePath
 * walks a path from the front. It replaces each component with the name FindStoredName finds in
 * the directory rebuilt so far, so a path reported in another case comes back as stored.
 */
#include "win/module_path.h"

#include <dirent.h>
#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::optional<std::string> ExecutablePath() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink adds no terminating zero, so the returned length builds the string; a result that
    // fills the whole buffer may have been cut and counts as failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return std::nullopt;
    return std::string(path, static_cast<std::size_t>(length));
}

// The loader keeps the name a library was opened by; a relative one is made
// absolute while the working directory still leads to it.
std::string Absolute(const std::string& loaderName) {
    if (loaderName.starts_with('/')) return loaderName;
    // With a null buffer realpath allocates its result, which is copied and freed; when it fails,
    // the loader's name comes back as it is.
    char* resolved = realpath(loaderName.c_str(), nullptr);
    if (resolved == nullptr) return loaderName;
    std::string absolute = resolved;
    std::free(resolved);
    return absolute;
}

std::optional<std::string> ModuleFile(HMODULE module) {
    if (module == nullptr) return ExecutablePath();
    Dl_info info{};
    link_map* map = nullptr;
    // dladdr1 returns 0 when the address lies in no loaded module; RTLD_DL_LINKMAP also fills in
    // the link-map entry, whose l_name is the name the library was opened by.
    if (dladdr1(module, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return std::nullopt;
    // The program itself is the one module the loader lists without a name.
    if (map == nullptr || map->l_name == nullptr || map->l_name[0] == '\0') return ExecutablePath();
    return Absolute(map->l_name);
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
    if (buffer == nullptr || size == 0) return 0;
    buffer[0] = '\0';
    std::optional<std::string> path;
    // Building the path allocates, so a failed allocation is caught and becomes 0 instead of
    // leaving the function.
    try {
        path = ModuleFile(module);
    } catch (...) {
        return 0;
    }
    if (!path) return 0;
    // Example: size 5 with the 8-character path "/usr/lib" copies "/usr" and a zero and returns 5;
    // a path of exactly size characters also lands here, since its zero would not fit.
    if (path->size() >= size) {
        std::memcpy(buffer, path->data(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    std::memcpy(buffer, path->c_str(), path->size() + 1);
    return static_cast<DWORD>(path->size());
}

std::optional<std::string> FindStoredName(const std::string& partialPath) {
    const std::size_t separator = partialPath.rfind('/');
    const std::string name = separator == std::string::npos ? partialPath : partialPath.substr(separator + 1);
    // Example: "/etc" gives directory "/" and name "etc", "lib" gives "." and "lib", and a
    // trailing '/' leaves the name empty.
    const std::string directory = separator == std::string::npos ? "."
                                  : separator == 0               ? "/"
                                                                 : partialPath.substr(0, separator);
    if (name.empty()) return std::nullopt;
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) return std::nullopt;
    bool exact = false;
    std::vector<std::string> caseMatches;
    while (dirent* entry = readdir(listing)) {
        exact = exact || name == entry->d_name;
        if (EqualIgnoringAsciiCase(entry->d_name, name)) caseMatches.emplace_back(entry->d_name);
    }
    closedir(listing);
    if (exact) return name;
    if (caseMatches.size() == 1) return caseMatches.front();
    return std::nullopt;
}

std::string BuildLongModulePath(const char* reported) {
    const std::string path = reported == nullptr ? "" : reported;
    if (path.empty()) return path;
    std::string rebuilt;
    for (std::size_t begin = path.front() == '/' ? 1 : 0;;) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        // Each component is looked up in the directory rebuilt so far: names
        // differ in case from the stored ones, so the reported prefix may not
        // exist as written.
        const std::string separator = begin > 0 ? "/" : "";
        std::optional<std::string> stored = FindStoredName(rebuilt + separator + path.substr(begin, end - begin));
        // A doubled or trailing '/' yields an empty component, which FindStoredName refuses, so
        // such a path also comes back unchanged.
        if (!stored) return path;
        // Example: "/USR/Lib" looks up "/USR" and rebuilds "/usr", then looks up "/usr/Lib" and
        // returns "/usr/lib".
        rebuilt += separator + *stored;
        if (end == path.size()) return rebuilt;
        begin = end + 1;
    }
}

std::string ModulePathStem(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string{} : path.substr(0, dot);
}
