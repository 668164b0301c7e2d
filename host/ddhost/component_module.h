// The component file, loaded with dlopen as a host loads it.
#pragma once

#include <string>

// --component when given, else $QLX_COMPONENT, else the component file next
// to the ddhost executable.
std::string ResolveComponentPath(const std::string& option);

class ComponentModule {
public:
    // Throws UsageError when the file is missing or cannot be loaded.
    explicit ComponentModule(const std::string& path);
    ~ComponentModule();
    ComponentModule(const ComponentModule&) = delete;
    ComponentModule& operator=(const ComponentModule&) = delete;

    const std::string& path() const { return m_path; }

    // The exported function of that name; throws UsageError when it is missing.
    template <class Function>
    Function Export(const char* name) const {
        return reinterpret_cast<Function>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    std::string m_path;
    void* m_handle = nullptr;
};
