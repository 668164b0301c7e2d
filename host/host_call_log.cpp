// The call log of the in-memory host and the compact text of its entries.
#include <algorithm>
#include <array>
#include <charconv>

#include "memory_host.h"

namespace {

template <class Number>
std::string shortestText(Number value) {
    // to_chars without a precision writes the shortest text that reads back as the same value; if
    // it fails, the log shows "?".
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The separator goes only between parts, so a single part has none and no parts give an empty
// string.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

// Calls that hand a definition over show its name too; look-ups show the ID only.
bool showsItemName(std::string_view operation) {
    static constexpr std::array<std::string_view, 5> kHandOvers = {
        "AddObject", "putRequestDefinitions", "putReplyDefinitions", "putVariableDefinitions", "Begin"};
    return std::find(kHandOvers.begin(), kHandOvers.end(), operation) != kHandOvers.end();
}

std::string itemText(const HostItem& item, std::string_view operation) {
    // For an AddObject of item 7 named x this gives "7 x"; for a getBlock of the same item it
    // gives just "7".
    std::string text = std::to_string(item.id);
    if (showsItemName(operation)) text += " " + item.name;
    return text;
}

// Only TEXT arguments are quoted; every other kind is written as stored.
std::string argumentText(const HostArg& arg) { return arg.kind == HostArg::TEXT ? quoted(arg.text) : arg.text; }

std::string definitionsText(const std::vector<DDLong>& ids) {
    std::vector<std::string> parts;
    for (DDLong id : ids) parts.push_back(std::to_string(id));
    // The IDs are joined by spaces inside brackets, e.g. "[3 4 0]"; an empty list gives "[]".
    return "[" + joined(parts, " ") + "]";
}

}  // namespace

// The text keeps the int's exact decimal, and the value holds the same number as a double for
// numbers().
HostArg HostArg::number(int value) { return {NUMBER, std::to_string(value), static_cast<double>(value)}; }

// 0.1f is written as "0.1" from its shortest float form, while its stored double is
// 0.10000000149011612.
HostArg HostArg::number(float value) { return {NUMBER, shortestText(value), static_cast<double>(value)}; }

std::string describeValue(const CDDCommonVariant& value) {
    switch (value.getKind()) {
        case CDDCommonVariant::EMPTY: return "empty";
        case CDDCommonVariant::BOOL: return value.getBool() ? "true" : "false";
        case CDDCommonVariant::INT: return std::to_string(value.getInt());
        case CDDCommonVariant::LONG: return std::to_string(value.getLong());
        case CDDCommonVariant::FLOAT: return shortestText(value.getFloat());
        case CDDCommonVariant::DOUBLE: return shortestText(value.getDouble());
        case CDDCommonVariant::TEXT: return quoted(value.getText().str());
        case CDDCommonVariant::LONG_POINTER: return "pointer";
    }
    // Reached only for a kind outside the listed cases.
    return "?";
}

std::vector<std::string> HostCall::texts() const {
    std::vector<std::string> out;
    for (const HostArg& arg : args)
        if (arg.kind != HostArg::NUMBER) out.push_back(arg.text);
    return out;
}

std::vector<double> HostCall::numbers() const {
    std::vector<double> out;
    for (const HostArg& arg : args)
        if (arg.kind == HostArg::NUMBER) out.push_back(arg.value);
    return out;
}

// Joins item, arguments, definition IDs and locals in that order. E.g. getVariableValue with
// serial 2 on item 7 answering 3 gives "getVariableValue#2(7) -> 3". With Results other than SHOW,
// or with an empty result, it gives just "getVariableValue#2(7)".
std::string HostCall::compact(Results results) const {
    std::vector<std::string> parts;
    if (item) parts.push_back(itemText(*item, operation));
    for (const HostArg& arg : args) parts.push_back(argumentText(arg));
    if (definitions) parts.push_back(definitionsText(*definitions));
    // Each local prints as name=value through describeValue, so a text local appears quoted.
    for (const auto& [name, value] : locals) parts.push_back(name + "=" + describeValue(value));

    std::string out = operation;
    // Serial 0 is left out, so calls through a service of serial 0 show no "#".
    if (serial != 0) out += "#" + std::to_string(serial);
    if (!parts.empty()) out += "(" + joined(parts, ", ") + ")";
    if (results == Results::SHOW && !result.empty()) out += " -> " + result;
    return out;
}

void HostCallLog::record(HostCall call) {
    // While m_paused is non-zero the call is dropped.
    if (m_paused == 0) m_calls.push_back(std::move(call));
}

void HostCallLog::recordFault(HostInterface source, std::string_view operation, std::string_view what) noexcept {
    try {
        HostCall fault;
        fault.source = source;
        fault.operation = "fault";
        fault.args = {HostArg::name(std::string(operation)), HostArg::message(std::string(what))};
        // Pushed straight into the list, so a fault is kept even while recording is paused.
        m_calls.push_back(std::move(fault));
    } catch (...) {
        // Out of memory while recording: the fault stays unrecorded.
    }
}

std::vector<std::string> HostCallLog::compact(Results results) const {
    std::vector<std::string> out;
    for (const HostCall& call : m_calls) out.push_back(call.compact(results));
    return out;
}

std::vector<std::string> HostCallLog::compact(HostInterface source, Results results) const {
    std::vector<std::string> out;
    for (const HostCall& call : m_calls)
        if (call.source == source) out.push_back(call.compact(results));
    return out;
}

// Keeps log order, not the order in which the operations are listed.
std::vector<std::string> HostCallLog::compactOf(std::initializer_list<std::string_view> operations,
                                                Results results) const {
    std::vector<std::string> out;
    for (const HostCall& call : m_calls)
        if (std::find(operations.begin(), operations.end(), call.operation) != operations.end())
            out.push_back(call.compact(results));
    return out;
}

std::vector<HostCall> HostCallLog::only(std::string_view operation) const {
    std::vector<HostCall> out;
    for (const HostCall& call : m_calls)
        if (call.operation == operation) out.push_back(call);
    return out;
}

std::size_t HostCallLog::count(std::string_view operation) const {
    return static_cast<std::size_t>(std::count_if(m_calls.begin(), m_calls.end(),
                                                  [&](const HostCall& call) { return call.operation == operation; }));
}

std::vector<DDLong> HostCallLog::variableReads() const {
    std::vector<DDLong> ids;
    for (const HostCall& call : m_calls)
        if (call.operation == "getVariableValue") ids.push_back(call.item ? call.item->id : 0);
    return ids;
}

std::string HostCallLog::text() const {
    std::string out;
    // Every line ends in a newline and shows results; an empty log gives an empty string.
    for (const HostCall& call : m_calls) out += call.compact(Results::SHOW) + "\n";
    return out;
}
