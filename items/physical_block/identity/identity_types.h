// Types that many rows of the physical block's identity, diagnosis and
// process parameters share.
#pragma once

#include "items/rules/rows.h"

namespace identity {

// A FLOAT without range: scaling 1.0, the same display and edit format.
constexpr TypeRow FloatType(const char* format, Literal defaultValue = Double(0.0)) {
    return {.code = DD_TYPE_FLOAT, .displayFormat = format, .editFormat = format, .defaultValue = defaultValue};
}

// A unit selector of size 2 that offers a unit table as its enumeration.
constexpr TypeRow UnitSelectorType(std::span<const UnitEntry> table, int defaultCode) {
    return {.code = DD_TYPE_ENUMERATED,
            .size = 2,
            .defaultValue = Int(defaultCode),
            .maxEnumIndex = 0,
            .unitEnumerators = table};
}

}  // namespace identity
