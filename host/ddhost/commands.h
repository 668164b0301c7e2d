// The ddhost commands.  Each returns the JSON it prints; errors in what was
// asked for throw UsageError.
#pragma once

#include <string>
#include <vector>

#include "component_module.h"
#include "json_writer.h"

// Device information and item counts per kind.
Json InfoCommand(const ComponentModule& module, const std::vector<std::string>& settings);
// One item (name or ID): attributes after its calculate request, validity,
// and the host calls of both requests.
Json ShowCommand(const ComponentModule& module, const std::vector<std::string>& settings, const std::string& item);
// Every item, in ID order, as show gives it.
Json DumpCommand(const ComponentModule& module, const std::vector<std::string>& settings);

struct RunOptions {
    std::string method;
    std::vector<int> answers;           // Acknowledge, in order
    std::vector<int> editResults;       // EditDeviceValue, in order
    std::vector<DDLong> editedValues;   // getEditedValue, in order
    int abortAt = 0;                    // the cancellable builtin from which isAborted holds; 0 never
    bool abortFlag = false;
    int parameter = 0;
};
// A method run: its result, the builtins it called and the values it saved.
Json RunCommand(const ComponentModule& module, const std::vector<std::string>& settings, const RunOptions& options);

enum class Registration { REGISTER, UNREGISTER };
// {"result": <int>} of DllRegisterServer or DllUnregisterServer.
Json RegistrationCommand(const ComponentModule& module, Registration registration);
