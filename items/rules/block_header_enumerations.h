// The enumerations of the block header's profile and profile revision, which
// every block of the device repeats word for word.  Include from item sources
// only (their texts reach the library in Windows-1252).
#pragma once

#include "rows.h"

// The profile's texts carry no German segment.
inline constexpr EnumeratorRow kProfileEnumeration[] = {
    {16385, "PROFIBUS PA, Compact Class A"
            "  |fr|PROFIBUS PA, Compact Classe A"
            "  |it|PROFIBUS PA, Compact Class A"
            "  |es|PROFIBUS PA, Compact Class A"},
    {16386, "PROFIBUS PA, Compact Class B"
            "  |fr|PROFIBUS PA, Compact Classe B"
            "  |it|PROFIBUS PA, Compact Class B"
            "  |es|PROFIBUS PA, Compact Class B"},
    {16513, "PROFIBUS PA, Simple Class A"
            "  |fr|PROFIBUS PA, Simple Classe A"
            "  |it|PROFIBUS PA, Simple ClassA"
            "  |es|PROFIBUS PA, Simple Class A"},
    {16514, "PROFIBUS PA, Simple Class B"
            "  |fr|PROFIBUS PA, Simple Classe B"
            "  |it|PROFIBUS PA, Simple Class B"
            "  |es|PROFIBUS PA, Simple Class B"},
};

// The revisions up to 3.0, the default.
inline constexpr EnumeratorRow kProfileRevisionEnumeration[] = {
    {602, "2.90"}, {603, "2.91"}, {604, "2.92"}, {605, "2.93"}, {606, "2.94"}, {607, "2.95"},
    {608, "2.96"}, {609, "2.97"}, {610, "2.98"}, {611, "2.99"}, {768, "3.0"},
};
