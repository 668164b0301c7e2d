// ddhost: loads the component, drives it through the in-memory host and
// prints what it answers as JSON.  Exit codes: 0 done; 1 a registration
// export reported failure, the output could not be written, or an unexpected
// error; 2 a usage error (bad command, option or value, unknown item,
// component not found).  Every error is one line "ddhost: MESSAGE" on stderr.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "commands.h"
#include "usage_error.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kCommands[] = {"info", "show", "dump", "run", "register", "unregister"};

// The output could not be written (a full disk, a closed pipe).
class OutputError : public std::runtime_error {
public:
    explicit OutputError(const std::string& message) : std::runtime_error(message) {}
};

// Numbers are taken as text and converted here, so that a mistake names the
// option and the range in plain numbers.
struct Options {
    std::string component;
    std::vector<std::string> settings;
    std::string item;
    RunOptions run;
    std::vector<std::string> answers, editResults, editedValues;
    std::string abortAt = "0", parameter = "0";
};

int ToInt(const std::string& option, const std::string& text, long long min, long long max) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= min && value <= max)
        return static_cast<int>(value);
    throw UsageError(option + ": " + (text.empty() ? "empty" : text) + " is not a whole number from " +
                     std::to_string(min) + " to " + std::to_string(max));
}

template <class T>
std::vector<T> ToInts(const std::string& option, const std::vector<std::string>& texts) {
    std::vector<T> values;
    for (const std::string& text : texts) values.push_back(static_cast<T>(ToInt(option, text, INT_MIN, INT_MAX)));
    return values;
}

void ConvertRunNumbers(Options& options) {
    options.run.answers = ToInts<int>("--answer", options.answers);
    options.run.editResults = ToInts<int>("--edit-result", options.editResults);
    options.run.editedValues = ToInts<DDLong>("--edited-value", options.editedValues);
    options.run.abortAt = ToInt("--abort-at", options.abortAt, 0, INT_MAX);
    options.run.parameter = ToInt("--parameter", options.parameter, INT_MIN, INT_MAX);
}

// Options that may be given once per value, each occurrence taking one.
CLI::Option* AddRepeatable(CLI::App& command, const std::string& name, std::vector<std::string>& values,
                           const std::string& description) {
    return command.add_option(name, values, description)->allow_extra_args(false);
}

CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& description, Options& options) {
    CLI::App* command = app.add_subcommand(name, description);
    command->allow_extras();  // reported by ddhost itself, in order
    AddRepeatable(*command, "--set", options.settings,
                  "store a host value first: NAME=VALUE, NAME an item name or ID (repeatable)");
    return command;
}

void AddRunOptions(CLI::App& run, Options& options) {
    run.add_option("METHOD", options.run.method, "the method, by name or ID")->required();
    AddRepeatable(run, "--answer", options.answers, "what Acknowledge answers, in order (repeatable)");
    AddRepeatable(run, "--edit-result", options.editResults, "what EditDeviceValue answers, in order (repeatable)");
    AddRepeatable(run, "--edited-value", options.editedValues, "what getEditedValue answers, in order (repeatable)");
    run.add_option("--abort-at", options.abortAt, "abort from the Nth cancellable builtin on (0: never)");
    run.add_flag("--abort-flag", options.run.abortFlag, "the abort flag passed to ExecuteMethod");
    run.add_option("--parameter", options.parameter, "the parameter passed to ExecuteMethod");
}

// Writes the whole text to stdout; output that cannot be written is a failure.
void WriteOut(const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0)
            throw OutputError(std::string("cannot write the output: ") +
                              (written < 0 ? std::strerror(errno) : "nothing was written"));
        done += static_cast<std::size_t>(written);
    }
}

// Texts from the library are UTF-8 by now; a file path that is not comes out
// with replacement characters rather than failing the output.
void Print(const Json& json) { WriteOut(json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'); }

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

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// What was left over after the parse, in the order given: an unknown command,
// an unknown option, or stray arguments.
void CheckLeftOver(const CLI::App& app, const Options& options) {
    std::vector<std::string> leftOver;
    for (const CLI::App* command : app.get_subcommands())
        for (const std::string& argument : command->remaining()) leftOver.push_back(argument);
    for (const std::string& argument : app.remaining()) leftOver.push_back(argument);
    if (app.get_subcommands().empty()) {
        for (const std::string& argument : leftOver)
            if (!argument.starts_with("-")) throw UsageError("unknown command: " + argument);
        throw UsageError("a command is required: " + Joined({std::begin(kCommands), std::end(kCommands)}));
    }
    for (const std::string& argument : leftOver)
        if (argument.starts_with("-")) throw UsageError("unknown option: " + argument);
    if (!leftOver.empty())
        throw UsageError(std::string(leftOver.size() == 1 ? "unexpected argument: " : "unexpected arguments: ") +
                         Joined(leftOver));
    if (app.get_option("--component")->count() > 0 && options.component.empty())
        throw UsageError("--component: the path is empty");
}

// CLI11's own message for what it finds itself: a missing value or argument.
std::string ParseErrorMessage(const CLI::ParseError& error) {
    std::string message = error.what();
    if (!message.empty() && message.back() == '\n') message.pop_back();
    return message;
}

int Fail(int code, const std::string& message) {
    std::cerr << "ddhost: " << message << '\n';
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Loads the device-description component, drives it through an in-memory host and prints JSON."};
    app.require_subcommand(0, 1);
    app.allow_extras();
    app.fallthrough();  // --component may follow the command
    Options options;
    app.add_option("--component", options.component,
                   "the component module (default: $QLX_COMPONENT, else " QLX_COMPONENT_NAME ".so beside ddhost)");

    AddCommand(app, "info", "device information and item counts per kind", options);
    AddCommand(app, "show", "one item: attributes, validity and the host calls they caused", options)
        ->add_option("ITEM", options.item, "the item, by name or ID")
        ->required();
    AddCommand(app, "dump", "every item in ID order, as show prints it", options);
    AddRunOptions(*AddCommand(app, "run",
                              "run a method on the host's values with scripted answers; "
                              "print its result, builtins and saved values",
                              options),
                  options);
    app.add_subcommand("register", "call DllRegisterServer")->allow_extras();
    app.add_subcommand("unregister", "call DllUnregisterServer")->allow_extras();

    try {
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp& help) {
            std::ostringstream text;
            app.exit(help, text, std::cerr);
            WriteOut(text.str());
            return 0;
        } catch (const CLI::ParseError& error) {
            return Fail(kUsageError, ParseErrorMessage(error));
        }
        CheckLeftOver(app, options);
        ConvertRunNumbers(options);
        return Dispatch(app, options);
    } catch (const UsageError& error) {
        return Fail(kUsageError, error.what());
    } catch (const std::exception& error) {
        return Fail(kFailed, error.what());
    }
}
