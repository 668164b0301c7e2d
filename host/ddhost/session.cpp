/*
 * Loads one component run. The constructor takes the attribute-calculation object from the module,
 * initialises it and attaches it on the in-memory host, and lets it create its objects in the
 * host's store. It then stores each --set value by variable ID. Item and Variable resolve a name
 * or decimal ID against that store.
 */
#include "session.h"

#include <charconv>
#include <stdexcept>

#include "usage_error.h"
#include "value_parser.h"

namespace {

// Answers 0 unless the whole text is a decimal number, so "12" gives 12, while "12a", "0" and
// plain names fall through to a look-up by name.
DDLong ParseId(std::string_view text) {
    DDLong id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

}  // namespace

Session::Session(const ComponentModule& module, const std::vector<std::string>& settings)
    : m_calculation(module.Export<GetAttributeCalculationFn>("GetAttributeCalculation")()) {
    if (!m_calculation) throw std::runtime_error("the component made no attribute-calculation object");
    m_calculation->Init(&m_host);
    m_host.setComponent(m_calculation.get());
    // Objects must exist before the settings are applied, because each setting's name is looked up
    // in the store.
    m_calculation->CreateObjects();
    for (const std::string& setting : settings) {
        const auto [variable, value] = Setting(setting);
        m_host.values().set(variable->getcDefinition()->getID(), value);
    }
}

Session::~Session() {
    m_host.setComponent(nullptr);
    m_calculation->Exit();
}

const CDDObject& Session::Item(std::string_view nameOrId) {
    const DDLong id = ParseId(nameOrId);
    const CDDObject* object = id != 0 ? m_host.objects().find(id) : m_host.objects().findByName(nameOrId);
    if (!object) throw UsageError("unknown item: " + std::string(nameOrId));
    return *object;
}

const CDDVariable& Session::Variable(std::string_view nameOrId) {
    const auto* variable = dynamic_cast<const CDDVariable*>(&Item(nameOrId));
    if (!variable) throw UsageError("not a variable: " + std::string(nameOrId));
    return *variable;
}

std::pair<const CDDVariable*, CDDCommonVariant> Session::Setting(const std::string& text) {
    try {
        Assignment assignment = ParseAssignment(text);
        return {&Variable(assignment.name), std::move(assignment.value)};
    } catch (const UsageError& error) {
        // Adds the option and its text in front of the inner message, e.g. "--set x=: empty
        // value".
        throw UsageError("--set " + text + ": " + error.what());
    }
}
