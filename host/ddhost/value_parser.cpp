/*
 * Turns --set text into a variant by trying forms in a fixed order: a quoted text, a 0x hex
 * pattern, a decimal int, a double, and otherwise plain text. Every text is converted to
 * Windows-1252 before it is stored. ParseAssignment splits NAME=VALUE and passes the value on.
 */
#include "value_parser.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "text_encoding.h"
#include "usage_error.h"

namespace {

bool IsDecimalInteger(std::string_view text) {
    // A sign alone is not an integer, because after stripping it the rest must be a non-empty run
    // of digits.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool HasHexPrefix(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A floating-point literal; one whose value a double cannot hold (1e999,
// 1e-999) is an error rather than a text.
std::optional<double> ParseDouble(std::string_view text) {
    const std::string_view literal = text;
    // The floating-point from_chars does not accept a leading '+', so it is dropped.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checked before the error code: a partial parse such as "1e999x" becomes text, while a fully
    // consumed "1e999" is out of range and throws.
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) throw UsageError("number out of range: " + std::string(literal));
    // Reached with an empty rest, as for "+" alone, which then becomes the text "+".
    if (error != std::errc()) return std::nullopt;
    return value;
}

// The hex literal as a 32-bit pattern: 0xFFFFFFFF is -1.
CDDCommonVariant ParseHex(std::string_view text) {
    const std::optional<std::uint32_t> bits = ParseWhole<std::uint32_t>(text.substr(2), 16);
    if (!bits) throw UsageError("not a 32-bit hex number: " + std::string(text));
    // 0xFFFFFFFF parses to 4294967295 and converts to -1; "0x100000000" or a bare "0x" fails to
    // parse and throws.
    return CDDCommonVariant(static_cast<int>(*bits));
}

CDDCommonVariant ParseText(std::string_view text) {
    const std::optional<std::string> bytes = Utf8ToCp1252(text);
    if (!bytes) throw UsageError("text has a character that Windows-1252 lacks: " + std::string(text));
    return CDDCommonVariant(bytes->c_str());
}

}  // namespace

CDDCommonVariant ParseValue(std::string_view text) {
    if (text.empty()) throw UsageError("empty value");
    if (text.front() == '"') {
        // A lone quote counts as unclosed, and a pair of quotes with nothing between them gives an
        // empty text; nothing inside the quotes is unescaped.
        if (text.size() < 2 || text.back() != '"') throw UsageError("unclosed quote: " + std::string(text));
        return ParseText(text.substr(1, text.size() - 2));
    }
    if (HasHexPrefix(text)) return ParseHex(text);
    if (IsDecimalInteger(text)) {
        std::string_view digits = text.front() == '+' ? text.substr(1) : text;
        // A decimal beyond int, such as 3000000000, fails here and falls through to ParseDouble as
        // 3e9.
        if (const std::optional<int> value = ParseWhole<int>(digits)) return CDDCommonVariant(*value);
    }
    if (const std::optional<double> value = ParseDouble(text)) return CDDCommonVariant(*value);
    return ParseText(text);
}

Assignment ParseAssignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    // Splits at the first '=', so the value may itself hold '='. "=5" has no name, and "x=" fails
    // in ParseValue as an empty value.
    if (equals == std::string_view::npos || equals == 0) throw UsageError("expected NAME=VALUE");
    return {std::string(text.substr(0, equals)), ParseValue(text.substr(equals + 1))};
}
