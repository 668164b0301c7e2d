// The resource section a component file carries, shared by the generator that
// writes it and the reader that takes it apart.
//
// Section ".qlx_rsrc", every number little-endian:
//   header     16 bytes   magic "QLXRSRC1", format version (u32) = 1, entry count (u32)
//   entries    20 bytes each: type, id, language, offset, size (u32 each);
//              offset counts from the start of the section
//   payloads   each starting on a 4-byte boundary, in the layout Windows gives
//              the resource type:
//     RT_VERSION     a VS_VERSIONINFO block
//     RT_BITMAP      a DIB: BITMAPINFOHEADER, palette, pixel rows bottom-up
//     RT_GROUP_ICON  a GRPICONDIR with GRPICONDIRENTRYs naming RT_ICON ids
//     RT_ICON        BITMAPINFOHEADER (height doubled), palette, XOR rows, AND mask
//     RT_STRING      a block of 16 counted UTF-16 strings; string n lives in
//                    block n / 16 + 1 at index n % 16
#pragma once

#include <cstddef>
#include <cstdint>

namespace qlx::win {

inline constexpr char kResourceSectionName[] = ".qlx_rsrc";
inline constexpr char kResourceMagic[8] = {'Q', 'L', 'X', 'R', 'S', 'R', 'C', '1'};
inline constexpr std::uint32_t kResourceFormatVersion = 1;
inline constexpr std::size_t kResourceHeaderSize = 16;
inline constexpr std::size_t kResourceEntrySize = 20;

inline constexpr std::uint32_t RT_BITMAP = 2;
inline constexpr std::uint32_t RT_ICON = 3;
inline constexpr std::uint32_t RT_STRING = 6;
inline constexpr std::uint32_t RT_GROUP_ICON = 14;
inline constexpr std::uint32_t RT_VERSION = 16;

inline constexpr std::uint16_t kLanguageGerman = 0x0407;
inline constexpr std::uint16_t kCodePageUnicode = 1200;
inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
inline constexpr std::size_t kBitmapInfoHeaderSize = 40;
inline constexpr std::uint32_t kStringsPerBlock = 16;

}  // namespace qlx::win
