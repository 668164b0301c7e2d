// Builds resource payloads in their Windows layouts and the section that
// carries them (resource_format.h).  Used by the generator at build time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qlx::win::build {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t red, green, blue;
};

// An 8-bit image with its 256-colour palette, rows top-down.  `transparent`
// is used by icons only (one flag per pixel; empty means all opaque).
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> pixels;
    std::vector<bool> transparent;
};

struct VersionResource {
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    std::vector<std::pair<std::string, std::string>> strings;
};

struct ResourceEntry {
    std::uint32_t type;
    std::uint32_t id;
    std::uint32_t language;
    Bytes payload;
};

// Texts are written as UTF-16LE; they must be ASCII (std::invalid_argument otherwise).
Bytes VersionBlock(const VersionResource& version);
Bytes Bitmap(const IndexedImage& image);
Bytes IconImage(const IndexedImage& image);
Bytes IconGroup(const IndexedImage& image, std::uint16_t iconId, std::uint32_t iconImageSize);
Bytes StringTableBlock(const std::array<std::string, 16>& strings);
Bytes ResourceSection(const std::vector<ResourceEntry>& entries);

}  // namespace qlx::win::build
