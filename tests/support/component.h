// Loads the built component as a host does and hands out its exports.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "dd_component.h"

// Owns one handle to the component library, closed in the destructor. Copying is deleted, so two
// objects never close the same handle.
class LoadedComponent {
public:
    // RTLD_NOW resolves every symbol at load, so unresolved ones fail here with dlerror's text.
    // RTLD_LOCAL keeps the library's symbols out of later lookups.
    LoadedComponent() : m_handle(dlopen(QLX_COMPONENT_PATH, RTLD_NOW | RTLD_LOCAL)) {
        if (!m_handle) throw std::runtime_error(std::string("cannot load the component: ") + dlerror());
    }
    ~LoadedComponent() { dlclose(m_handle); }
    LoadedComponent(const LoadedComponent&) = delete;
    LoadedComponent& operator=(const LoadedComponent&) = delete;

    static const char* Path() { return QLX_COMPONENT_PATH; }

    template <class Function>
    Function Export(const char* name) const {
        // A name dlsym cannot find gives a null function pointer.
        return reinterpret_cast<Function>(dlsym(m_handle, name));
    }
    IDDAttributeCalculation* NewCalculation() const {
        // The test callers wrap the returned object in a std::unique_ptr.
        return Export<GetAttributeCalculationFn>("GetAttributeCalculation")();
    }
    IDDDeviceInformation* NewInformation() const { return Export<GetInformationFn>("GetInformation")(); }

private:
    void* m_handle;
};
