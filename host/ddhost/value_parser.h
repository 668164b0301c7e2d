// Values given on the command line (--set): an integer literal
// (decimal, or 0x hex up to 32 bits) is an int, a decimal that does not fit
// an int or any other floating literal is a double, "quoted" or any other text
// is a text (converted to Windows-1252).
#pragma once

#include <string>
#include <string_view>

#include "dd_library.h"

// Throws UsageError for an empty value, a malformed hex literal, an unclosed
// quote, or a character that Windows-1252 lacks.
CDDCommonVariant ParseValue(std::string_view text);

struct Assignment {
    std::string name;  // an item name or a numeric ID, as written
    CDDCommonVariant value;
};

// NAME=VALUE, split at the first '='; throws UsageError.
Assignment ParseAssignment(std::string_view text);
