/*
 * Serialises resource payloads into the layouts resource_format.h lists, then packs them into the
 * section behind a directory. Each builder appends little-endian fields to a ByteWriter. Lengths
 * and offsets known only later get zero placeholders, patched once the following bytes exist.
 * IconImage's payload size and an RT_ICON id feed IconGroup. ResourceSection aligns each entry's
 * payload to 4 bytes and fills in its offset and size.
 */
#include "win/resource_builder.h"

#include <stdexcept>

#include "win/resource_format.h"

namespace qlx::win::build {
namespace {

// Growable byte buffer; U16 and U32 store the low byte first, so U32(0x11223344) appends 44 33 22
// 11.
class ByteWriter {
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    void Append(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // Each ASCII character becomes one UTF-16LE unit, so "ab" appends 61 00 62 00; a byte of 0x80
    // or above throws, leaving the characters before it in the buffer.
    void Utf16(std::string_view ascii) {
        for (char c : ascii) {
            if (static_cast<unsigned char>(c) >= 0x80) throw std::invalid_argument("resource text is not ASCII");
            U16(static_cast<std::uint16_t>(c));
        }
    }
    void Utf16WithZero(std::string_view ascii) {
        Utf16(ascii);
        U16(0);
    }
    // Pads with zero bytes; a buffer of 38 bytes grows to 40.
    void AlignTo4() {
        while (m_bytes.size() % 4 != 0) U8(0);
    }
    // Overwrites two bytes already written; the range check comes first, so an oversize node
    // throws instead of storing a truncated length.
    void PatchU16(std::size_t at, std::size_t value) {
        if (value > 0xFFFF) throw std::length_error("resource block longer than 64 KiB");
        m_bytes[at] = static_cast<std::uint8_t>(value);
        m_bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // Overwrites four existing bytes at `at`, low byte first; those bytes must already have been
    // written.
    void PatchU32(std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::size_t Size() const { return m_bytes.size(); }
    // Moves the buffer out; each builder calls this last.
    Bytes Take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

// ------------------------------------------------------------ version block

constexpr std::uint16_t kBinaryNode = 0;
constexpr std::uint16_t kTextNode = 1;
constexpr std::uint16_t kFixedFileInfoSize = 52;

// A version node starts with its length (patched by EndNode), the length of its
// value, its type and its key; value and children follow on 4-byte boundaries.
std::size_t BeginNode(ByteWriter& out, std::string_view key, std::uint16_t valueLength, std::uint16_t type) {
    // Aligning first puts every node on a 4-byte boundary, even after a value of odd length. For
    // the root, 6 header bytes plus "VS_VERSION_INFO" with its zero (32 bytes) give 38, padded to
    // 40 before the 52-byte fixed info.
    out.AlignTo4();
    const std::size_t start = out.Size();
    out.U16(0);
    out.U16(valueLength);
    out.U16(type);
    out.Utf16WithZero(key);
    out.AlignTo4();
    return start;
}

// The length spans from the node's start to now, children included, so inner nodes must be ended
// before their parents, as StringFileInfo does with entry, table and info.
void EndNode(ByteWriter& out, std::size_t start) { out.PatchU16(start, out.Size() - start); }

// Packs the four version parts into two u32s: {1, 2, 3, 4} gives High 0x00010002 and Low
// 0x00030004.
std::uint32_t High(const std::array<std::uint16_t, 4>& v) { return std::uint32_t{v[0]} << 16 | v[1]; }
std::uint32_t Low(const std::array<std::uint16_t, 4>& v) { return std::uint32_t{v[2]} << 16 | v[3]; }

void FixedFileInfo(ByteWriter& out, const VersionResource& version) {
    // Thirteen u32 fields, 52 bytes, matching the value length kFixedFileInfoSize that the root
    // node declares.
    for (std::uint32_t field : {kFixedFileInfoSignature, 0x00010000u, High(version.fileVersion),
                                Low(version.fileVersion), High(version.productVersion), Low(version.productVersion),
                                version.fileFlagsMask, version.fileFlags, version.fileOs, version.fileType,
                                version.fileSubtype, 0u, 0u}) {
        out.U32(field);
    }
}

// Eight lowercase hex digits, language then code page: 0x0407 and 1200 (0x04B0) give "040704b0".
std::string TableKey(std::uint16_t language, std::uint16_t codePage) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint32_t key = std::uint32_t{language} << 16 | codePage;
    std::string text(8, '0');
    for (int i = 0; i < 8; ++i) text[7 - i] = kHex[(key >> (4 * i)) & 0xF];
    return text;
}

void StringFileInfo(ByteWriter& out, const VersionResource& version) {
    const std::size_t info = BeginNode(out, "StringFileInfo", 0, kTextNode);
    const std::size_t table = BeginNode(out, TableKey(version.language, version.codePage), 0, kTextNode);
    for (const auto& [key, value] : version.strings) {
        // The value length counts UTF-16 units with the terminating zero.
        const std::size_t entry = BeginNode(out, key, static_cast<std::uint16_t>(value.size() + 1), kTextNode);
        out.Utf16WithZero(value);
        EndNode(out, entry);
    }
    EndNode(out, table);
    EndNode(out, info);
}

void VarFileInfo(ByteWriter& out, const VersionResource& version) {
    const std::size_t info = BeginNode(out, "VarFileInfo", 0, kTextNode);
    // Value length 4 covers the two u16s written next.
    const std::size_t translation = BeginNode(out, "Translation", 4, kBinaryNode);
    out.U16(version.language);
    out.U16(version.codePage);
    EndNode(out, translation);
    EndNode(out, info);
}

// ------------------------------------------------------------ images

std::uint32_t RowStride(int width, int bitsPerPixel) {
    // Rounds a row's bits up to whole 32-bit words and returns bytes: width 10 at 8 bits gives (80
    // + 31) / 32 * 4 = 12, width 16 at 1 bit gives 4.
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Writes the 40-byte header; a positive height field marks the rows as bottom-up.
void InfoHeader(ByteWriter& out, int width, int heightField, std::uint32_t imageSize) {
    out.U32(kBitmapInfoHeaderSize);
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(heightField));
    out.U16(1);  // planes
    out.U16(8);  // bits per pixel
    out.U32(0);  // uncompressed
    out.U32(imageSize);
    out.U32(0);  // horizontal resolution
    out.U32(0);  // vertical resolution
    // Colours used: 256, matching the full palette that Palette always writes.
    out.U32(256);
    out.U32(0);  // colours important: all
}

// 256 entries of blue, green, red and a zero byte, 1024 bytes in all.
void Palette(ByteWriter& out, const IndexedImage& image) {
    for (const Rgb& colour : image.palette) {
        out.U8(colour.blue);
        out.U8(colour.green);
        out.U8(colour.red);
        out.U8(0);
    }
}

// Pixel rows bottom-up, each padded to four bytes.
void PixelRows(ByteWriter& out, const IndexedImage& image) {
    // Padding is the stride minus the width in bytes; width 10 pads each row with 2 zeros.
    const std::uint32_t padding = RowStride(image.width, 8) - static_cast<std::uint32_t>(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        out.Append({image.pixels.data() + static_cast<std::size_t>(y) * image.width, static_cast<std::size_t>(image.width)});
        for (std::uint32_t i = 0; i < padding; ++i) out.U8(0);
    }
}

// The AND mask: one bit per pixel, set where the icon is transparent.
void MaskRows(ByteWriter& out, const IndexedImage& image) {
    // The leftmost pixel is the top bit of the first byte: x = 9 sets 0x40 in row[1]. An empty
    // transparent vector leaves every bit clear, so all pixels stay opaque.
    const std::uint32_t stride = RowStride(image.width, 1);
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            if (!image.transparent.empty() && image.transparent[at]) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.Append(row);
    }
}

// Only Bitmap and IconImage run this check; IconGroup takes the image as given.
void CheckImage(const IndexedImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
        throw std::invalid_argument("image size and pixels disagree");
    }
}

}  // namespace

Bytes VersionBlock(const VersionResource& version) {
    ByteWriter out;
    // Fixed info, StringFileInfo and VarFileInfo follow in this order, and the root is ended last
    // so its length spans them all.
    const std::size_t root = BeginNode(out, "VS_VERSION_INFO", kFixedFileInfoSize, kBinaryNode);
    FixedFileInfo(out, version);
    StringFileInfo(out, version);
    VarFileInfo(out, version);
    EndNode(out, root);
    return out.Take();
}

Bytes Bitmap(const IndexedImage& image) {
    CheckImage(image);
    ByteWriter out;
    // Image size is stride times height; the payload opens with the info header, with no file
    // header before it.
    InfoHeader(out, image.width, image.height, RowStride(image.width, 8) * image.height);
    Palette(out, image);
    PixelRows(out, image);
    return out.Take();
}

Bytes IconImage(const IndexedImage& image) {
    CheckImage(image);
    ByteWriter out;
    // The height field is doubled because pixel rows and AND mask are stacked. A 16 × 16 icon
    // gives (16 + 4) × 16 = 320 image bytes, a height field of 32 and a payload of 40 + 1024 + 256
    // + 64 = 1384 bytes.
    const std::uint32_t imageSize = (RowStride(image.width, 8) + RowStride(image.width, 1)) * image.height;
    InfoHeader(out, image.width, 2 * image.height, imageSize);
    Palette(out, image);
    PixelRows(out, image);
    MaskRows(out, image);
    return out.Take();
}

// A 6-byte header and one 14-byte entry recording the byte size and RT_ICON id of the icon image
// it names; width and height are cut to one byte, so 256 becomes 0.
Bytes IconGroup(const IndexedImage& image, std::uint16_t iconId, std::uint32_t iconImageSize) {
    ByteWriter out;
    out.U16(0);  // reserved
    out.U16(1);  // icons
    out.U16(1);  // count
    out.U8(static_cast<std::uint8_t>(image.width));
    out.U8(static_cast<std::uint8_t>(image.height));
    out.U8(0);  // colour count: 0 stands for 256 and more
    out.U8(0);  // reserved
    out.U16(1);  // planes
    out.U16(8);  // bits per pixel
    out.U32(iconImageSize);
    out.U16(iconId);
    return out.Take();
}

Bytes StringTableBlock(const std::array<std::string, 16>& strings) {
    ByteWriter out;
    // Each string is a u16 count of UTF-16 units followed by its characters, with no terminator;
    // an empty string is just a zero count, so 16 empty strings make 32 bytes.
    for (const std::string& text : strings) {
        out.U16(static_cast<std::uint16_t>(text.size()));
        out.Utf16(text);
    }
    return out.Take();
}

Bytes ResourceSection(const std::vector<ResourceEntry>& entries) {
    ByteWriter out;
    // Magic, version and count form the 16-byte header, so the directory starts at offset 16.
    out.Append({reinterpret_cast<const std::uint8_t*>(kResourceMagic), sizeof kResourceMagic});
    out.U32(kResourceFormatVersion);
    out.U32(static_cast<std::uint32_t>(entries.size()));
    const std::size_t directory = out.Size();
    for (const ResourceEntry& entry : entries) {
        // Offset and size are zero placeholders, patched below once each payload's position is
        // known.
        for (std::uint32_t field : {entry.type, entry.id, entry.language, 0u, 0u}) out.U32(field);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out.AlignTo4();
        // Offset sits at +12 and size at +16 in the 20-byte entry. With two entries the directory
        // ends at 16 + 40 = 56, where the first payload starts; a 1384-byte payload ends at 1440,
        // where the second starts, already aligned.
        const std::size_t fields = directory + i * kResourceEntrySize;
        out.PatchU32(fields + 12, static_cast<std::uint32_t>(out.Size()));
        out.PatchU32(fields + 16, static_cast<std::uint32_t>(entries[i].payload.size()));
        out.Append(entries[i].payload);
    }
    return out.Take();
}

}  // namespace qlx::win::build
