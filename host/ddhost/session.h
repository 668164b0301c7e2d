// One run of the component: the in-memory host, the attribute-calculation
// object initialised on it, the catalogue built and the --set values stored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "component_module.h"
#include "memory_host.h"

class Session {
public:
    // Throws UsageError for a --set that names no variable or has a bad value.
    Session(const ComponentModule& module, const std::vector<std::string>& settings);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MemoryHost& host() { return m_host; }
    IDDAttributeCalculation& calculation() { return *m_calculation; }

    // The stored item of that name or decimal ID; throws UsageError when none.
    const CDDObject& Item(std::string_view nameOrId);
    // The stored variable; throws UsageError when the item is of another kind.
    const CDDVariable& Variable(std::string_view nameOrId);

private:
    // A --set NAME=VALUE with NAME a variable's name or ID; throws UsageError
    // that names the option and its text.
    std::pair<const CDDVariable*, CDDCommonVariant> Setting(const std::string& text);

    MemoryHost m_host;
    std::unique_ptr<IDDAttributeCalculation> m_calculation;
};
