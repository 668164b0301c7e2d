/*
 * Resolves which component file to load and keeps it open with dlopen so that its exports can be
 * looked up by name. Every failure, from a missing file to an absent export, is reported as a
 * UsageError that names the path.
 */
#include "component_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "dd_component.h"
#include "usage_error.h"

namespace {

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    // The running program's path is read through the /proc/self/exe link; if that fails, the
    // current directory is used instead.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : executable.parent_path();
}

}  // namespace

std::string ResolveComponentPath(const std::string& option) {
    // An empty option counts as not given, and an empty environment variable is skipped the same
    // way.
    if (!option.empty()) return option;
    if (const char* fromEnvironment = std::getenv("QLX_COMPONENT"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return (ExecutableDirectory() / (QLX_COMPONENT_NAME ".so")).string();
}

ComponentModule::ComponentModule(const std::string& path) : m_path(path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw UsageError("component not found: " + path);
    // A bare file name would make dlopen search the library path instead.
    const std::string loadPath = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW resolves every symbol at load time, so unresolved dependencies fail here rather
    // than at a first call; RTLD_LOCAL keeps the component's symbols out of later loads.
    m_handle = dlopen(loadPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) throw UsageError("cannot load the component " + path + ": " + dlerror());
}

// The handle is never null here, because the constructor throws before a failed load can produce
// an object.
ComponentModule::~ComponentModule() { dlclose(m_handle); }

void* ComponentModule::Symbol(const char* name) const {
    void* symbol = dlsym(m_handle, name);
    if (!symbol) throw UsageError("the component " + m_path + " does not export " + name);
    return symbol;
}
