// The block modes that every mode item of the system offers a subset of, in
// ascending code.  Each code is a single bit, so one number serves as the
// enumerator value of a target, actual or normal mode and as the bit of a
// permitted mode.  Every entry's help text is empty.
//
// The texts are written in UTF-8 like all item texts: include this header only
// from item sources, which hand their texts to the library in Windows-1252.
#pragma once

#include <array>

#include "rows.h"

// Every item source compiles its texts to Windows-1252, one byte per character.
static_assert(sizeof("é") == 2, "include the mode enumeration from item sources only");

namespace mode {
constexpr DDLong kRemoteCascade = 2;
constexpr DDLong kAuto = 8;
constexpr DDLong kManual = 16;
constexpr DDLong kLocalOverride = 32;
constexpr DDLong kOutOfService = 128;
}  // namespace mode

inline constexpr EnumeratorRow kModeEnumeration[] = {
    {mode::kRemoteCascade, "Remote Cascade (RCAS)"
                             "  |de|Fernkaskade"
                             "  |fr|Cascade déportée"
                             "  |it|Cascata remota"
                             "  |es|Cascada remota "},
    {mode::kAuto, "AUTO"},
    {mode::kManual, "MAN"},
    {mode::kLocalOverride, "Local Override (LO)"
                             "  |de|Lokale Überlagerung"
                             "  |fr|Commande de hevauchement locale prioritaire"
                             "  |it|Comando locale (il comando locale ha priorità sul comando automatico)"
                             "  |es|Superposición local"},
    {mode::kOutOfService, "Out of Service (O/S)"
                             "  |de|Außer Betrieb"
                             "  |fr|Hors service"
                             "  |it|Fuori servizio"
                             "  |es|Fuera de servicio"},
};

// The entry of one mode; a code that names no mode does not compile where the
// entry is built as a constant.
constexpr EnumeratorRow ModeEnumerator(DDLong code) {
    for (const EnumeratorRow& entry : kModeEnumeration)
        if (entry.value == code) return entry;
    throw "not a block mode";
}

// The same mode as the bit entry of a permitted mode item.
constexpr BitEnumeratorRow ModeBitEnumerator(DDLong code) {
    const EnumeratorRow entry = ModeEnumerator(code);
    return {entry.value, entry.description, entry.help};
}

template <DDLong... codes>
constexpr bool ModeCodesAscend() {
    const DDLong list[] = {codes...};
    for (std::size_t i = 1; i < sizeof...(codes); ++i)
        if (list[i - 1] >= list[i]) return false;
    return true;
}

// The enumerators of a mode item that offers the modes `codes`, for
// TypeRow::sharedEnumerators:  .sharedEnumerators = kModeEnumerators<mode::kAuto, mode::kManual>
template <DDLong... codes>
    requires(sizeof...(codes) > 0 && ModeCodesAscend<codes...>())
inline constexpr std::array<EnumeratorRow, sizeof...(codes)> kModeEnumerators = {ModeEnumerator(codes)...};
