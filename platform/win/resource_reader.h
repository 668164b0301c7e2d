// Reads the resources a component file carries (resource_format.h) straight
// from the file: the ELF section headers are parsed, nothing is loaded or run.
// Every offset and length in the file is checked before it is used, so a
// damaged file gives an error, never a read outside what was read in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qlx::win {

enum class ResourceStatus {
    Ok,
    CannotOpen,         // missing, unreadable or not a regular file
    NotElf64,           // not a 64-bit ELF file of this machine's byte order
    Malformed,          // section headers or names lie outside the file
    NoResourceSection,  // a sound ELF file without the section
    BadDirectory,       // the section is there but its directory is damaged
};

struct Resource {
    std::uint32_t type = 0;
    std::uint32_t id = 0;
    std::uint32_t language = 0;
    std::vector<std::uint8_t> data;
};

struct ModuleResources {
    ResourceStatus status = ResourceStatus::Ok;
    std::string error;  // what went wrong, for people; empty when status is Ok
    std::vector<Resource> resources;

    // The first resource of that type and id, in any language / in that language.
    const Resource* Find(std::uint32_t type, std::uint32_t id) const;
    const Resource* Find(std::uint32_t type, std::uint32_t id, std::uint32_t language) const;
};

// The resources of a 64-bit ELF file.
ModuleResources ReadModuleResources(const std::string& path);

// The resources in the bytes of a resource section.
ModuleResources ParseResourceSection(std::span<const std::uint8_t> section);

// ------------------------------------------------------------ payloads
// Each parser returns nothing when the payload is damaged.  Texts come back
// as UTF-8.

struct VersionInfo {
    struct StringTable {
        std::string key;  // language and code page in hex, "040704b0"
        std::vector<std::pair<std::string, std::string>> strings;
    };
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::vector<StringTable> stringTables;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;  // language, code page
};

std::optional<VersionInfo> ParseVersionInfo(std::span<const std::uint8_t> payload);

// A device-independent bitmap, or an icon image with its mask.
struct ImageInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;  // of the picture: an icon's doubled height is halved
    bool topDown = false;
    std::uint16_t bitCount = 0;
    std::uint32_t paletteColours = 0;
    std::vector<std::uint8_t> palette;  // RGBQUADs: blue, green, red, 0
    std::vector<std::uint8_t> pixels;   // rows as stored, each padded to 4 bytes
    std::vector<std::uint8_t> mask;     // icons: the AND mask rows; empty for bitmaps
};

std::optional<ImageInfo> ParseBitmap(std::span<const std::uint8_t> payload);
std::optional<ImageInfo> ParseIconImage(std::span<const std::uint8_t> payload);

struct IconGroupEntry {
    std::uint32_t width = 0;   // 256 where the directory says 0
    std::uint32_t height = 0;
    std::uint8_t colourCount = 0;  // 0 for 256 colours and more
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t bytesInResource = 0;
    std::uint16_t iconId = 0;
};

std::optional<std::vector<IconGroupEntry>> ParseIconGroup(std::span<const std::uint8_t> payload);

// String `id` from the string tables; nothing when it is missing or empty (as
// Windows' LoadString has it).
std::optional<std::string> LoadStringResource(const ModuleResources& resources, std::uint32_t id);

}  // namespace qlx::win
