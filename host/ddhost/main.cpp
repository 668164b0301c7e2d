// ddhost: loads the component, drives it through the in-memory host and
// prints what it answers as JSON.  Exit codes: 0 done; 1 a registration
// export reported failure, or an unexpected error; 2 a usage error (bad
// option, unknown item, bad value, component not found).
#include <CLI/CLI.hpp>

#include <iostream>

#include "commands.h"
#include "usage_error.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

struct Options {
    std::string component;
    std::vector<std::string> settings;
    std::string item;
    RunOptions run;
};

// Options that may be given once per value, each occurrence taking one.
template <class T>
CLI::Option* AddRepeatable(CLI::App& command, const std::string& name, std::vector<T>& values,
                           const std::string& description) {
    return command.add_option(name, values, description)->allow_extra_args(false);
}

CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& description, Options& options) {
    CLI::App* command = app.add_subcommand(name, description);
    AddRepeatable(*command, "--set", options.settings,
                  "store a host value first: NAME=VALUE, NAME an item name or ID (repeatable)");
    return command;
}

void AddRunOptions(CLI::App& run, RunOptions& options) {
    run.add_option("METHOD", options.method, "the method, by name or ID")->required();
    AddRepeatable(run, "--answer", options.answers, "what Acknowledge answers, in order (repeatable)");
    AddRepeatable(run, "--edit-result", options.editResults, "what EditDeviceValue answers, in order (repeatable)");
    AddRepeatable(run, "--edited-value", options.editedValues, "what getEditedValue answers, in order (repeatable)");
    run.add_option("--abort-at", options.abortAt, "abort from the Nth cancellable builtin on (0: never)")
        ->check(CLI::NonNegativeNumber);
    run.add_flag("--abort-flag", options.abortFlag, "the abort flag passed to ExecuteMethod");
    run.add_option("--parameter", options.parameter, "the parameter passed to ExecuteMethod");
    AddRepeatable(run, "--value", options.values,
                  "a value the value builtins read: NAME=VALUE, NAME a variable name or ID (repeatable)");
}

// Texts from the library are UTF-8 by now; a file path that is not comes out
// with replacement characters rather than failing the output.
void Print(const Json& json) { std::cout << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n'; }

int PrintRegistration(const ComponentModule& module, Registration registration) {
    const Json answer = RegistrationCommand(module, registration);
    Print(answer);
    return answer["result"] == 0 ? 0 : kFailed;
}

int Dispatch(const CLI::App& app, const Options& options) {
    const ComponentModule module(ResolveComponentPath(options.component));
    if (app.got_subcommand("register")) return PrintRegistration(module, Registration::REGISTER);
    if (app.got_subcommand("unregister")) return PrintRegistration(module, Registration::UNREGISTER);
    if (app.got_subcommand("info")) Print(InfoCommand(module, options.settings));
    if (app.got_subcommand("show")) Print(ShowCommand(module, options.settings, options.item));
    if (app.got_subcommand("dump")) Print(DumpCommand(module, options.settings));
    if (app.got_subcommand("run")) Print(RunCommand(module, options.settings, options.run));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Loads the device-description component, drives it through an in-memory host and prints JSON."};
    app.require_subcommand(1);
    app.fallthrough();  // --component may follow the command
    Options options;
    app.add_option("--component", options.component,
                   "the component module (default: $QLX_COMPONENT, else " QLX_COMPONENT_NAME ".so beside ddhost)");

    AddCommand(app, "info", "device information and item counts per kind", options);
    AddCommand(app, "show", "one item: attributes, validity and the host calls they caused", options)
        ->add_option("ITEM", options.item, "the item, by name or ID")
        ->required();
    AddCommand(app, "dump", "every item in ID order, as show prints it", options);
    AddRunOptions(*AddCommand(app, "run", "run a method with scripted answers; print its result and builtins", options),
                  options.run);
    app.add_subcommand("register", "call DllRegisterServer");
    app.add_subcommand("unregister", "call DllUnregisterServer");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kUsageError;
    }
    try {
        return Dispatch(app, options);
    } catch (const UsageError& error) {
        std::cerr << "ddhost: " << error.what() << '\n';
        return kUsageError;
    } catch (const std::exception& error) {
        std::cerr << "ddhost: " << error.what() << '\n';
        return kFailed;
    }
}
