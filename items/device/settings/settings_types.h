// Types that several of the device parameters share.  A type with a range is
// a constant of its own: a range list built inside a function would not
// outlive the call.
#pragma once

#include "items/rules/rows.h"

namespace settings {

constexpr int kOff = 61440;
constexpr int kOn = 61441;

inline constexpr EnumeratorRow kOffOn[] = {
    {kOff, "OFF|de|AUS|fr|ARRET|it|INATTIVO"},
    {kOn, "ON|de|EIN|fr|MARCHE|it|ATTIVO"},
};

// OFF and ON without a default, so the largest value is the maximum index.
constexpr TypeRow OffOnType() {
    return {.code = DD_TYPE_ENUMERATED, .size = 2, .maxEnumIndex = kOn, .sharedEnumerators = kOffOn};
}

// A FLOAT shown and edited in one format; without a range where none is given.
constexpr TypeRow FloatType(const char* format, Literal defaultValue = {}) {
    return {.code = DD_TYPE_FLOAT, .displayFormat = format, .editFormat = format, .defaultValue = defaultValue};
}

}  // namespace settings
