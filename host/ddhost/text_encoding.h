// Conversion between the library's Windows-1252 texts and the UTF-8 that
// ddhost reads from its command line and writes as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every byte has a character, so the result is always valid UTF-8.  The five
// bytes that Windows-1252 leaves unassigned become the control characters of
// the same code point.
std::string Cp1252ToUtf8(std::string_view bytes);

// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot represent.
std::optional<std::string> Utf8ToCp1252(std::string_view text);
