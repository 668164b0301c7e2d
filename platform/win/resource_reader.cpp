/*
 * Opens a component file, walks its 64-bit ELF section headers to the first section named
 * kResourceSectionName, and splits that section's directory into resources, each with a type, id,
 * language and its own copy of its bytes. Separate parsers then decode one resource's payload as a
 * version block, a DIB bitmap, an icon image with its mask, an icon group directory or one string
 * of a string-table block. Offsets and lengths go through Inside, U16At, U32At or ElfFile::Read
 * before any byte is touched, so a short or damaged buffer gives nullopt or a Failure status.
 * ElfFile owns the descriptor during the read. Version nodes and payload parsers hold spans into
 * the caller's buffer.
 */
#include "win/resource_reader.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "win/resource_format.h"

namespace qlx::win {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

// Builds an error result whose resources list stays empty, so status and error alone describe it.
ModuleResources Failure(ResourceStatus status, std::string error) {
    ModuleResources result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// Whether [offset, offset + length) lies inside [0, size), without overflow.
bool Inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // Testing offset <= size first makes size - offset non-negative, so offset + length is never
    // computed and cannot wrap: offset 8, length 2^64-4, size 16 fails because 2^64-4 > 8.
    return offset <= size && length <= size - offset;
}

std::optional<std::uint16_t> U16At(ByteSpan bytes, std::size_t at) {
    if (!Inside(at, 2, bytes.size())) return std::nullopt;
    // Bytes are joined little-endian whatever the host's order, e.g. 0x34, 0x12 gives 0x1234; both
    // bytes promote to int before the shift.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::optional<std::uint32_t> U32At(ByteSpan bytes, std::size_t at) {
    if (!Inside(at, 4, bytes.size())) return std::nullopt;
    // Each byte is widened to 32 bits before its shift, so << 24 cannot overflow a signed int.
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

// Rounds up to a multiple of 4, e.g. 13 becomes 16 and 16 stays 16; version nodes pad keys, values
// and children to such boundaries.
std::size_t AlignTo4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// Chooses 1 to 4 bytes by range; e.g. U+00E9 takes the two-byte branch: 0xC0|3 = 0xC3, then
// 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& text, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | codePoint >> 6);
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | codePoint >> 12);
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | codePoint >> 18);
        text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// UTF-16LE units to UTF-8, stopping at a zero unit; a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(ByteSpan bytes) {
    std::string text;
    // at + 1 < size stops before a trailing odd byte, so the U16At below always has both bytes and
    // its dereference cannot fail.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        std::uint32_t unit = *U16At(bytes, at);
        if (unit == 0) break;
        // A high surrogate joins the next unit only if that is a low surrogate, e.g. D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00) {
            std::optional<std::uint16_t> low = U16At(bytes, at + 2);
            if (low && *low >= 0xDC00 && *low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (*low - 0xDC00);
                // Consumes the low unit here; left for the next round, it would be taken as a lone
                // low surrogate.
                at += 2;
            } else {
                unit = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            unit = 0xFFFD;
        }
        AppendUtf8(text, unit);
    }
    return text;
}

// ------------------------------------------------------------ the ELF file

class ElfFile {
public:
    // Takes over fd and closes it in the destructor; copying is deleted so it is closed once.
    // m_size is the fstat length that bounds every Read.
    explicit ElfFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    ~ElfFile() { close(m_fd); }
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    std::uint64_t Size() const { return m_size; }

    // pread may return fewer bytes than asked, so this loops, advancing buffer and offset. EINTR
    // retries; an error or a zero return (end of file before length bytes) fails the whole read.
    bool Read(std::uint64_t offset, std::uint64_t length, void* into) const {
        if (!Inside(offset, length, m_size)) return false;
        auto* out = static_cast<char*>(into);
        while (length > 0) {
            ssize_t got = pread(m_fd, out, length, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            out += got;
            offset += static_cast<std::uint64_t>(got);
            length -= static_cast<std::uint64_t>(got);
        }
        return true;
    }

    // Checks the range before allocating, so a large sh_size cannot allocate more than the file
    // could hold.
    std::optional<std::vector<std::uint8_t>> ReadBlock(std::uint64_t offset, std::uint64_t length) const {
        if (!Inside(offset, length, m_size)) return std::nullopt;
        std::vector<std::uint8_t> bytes(length);
        if (!Read(offset, length, bytes.data())) return std::nullopt;
        return bytes;
    }

private:
    int m_fd;
    std::uint64_t m_size;
};

// The Elf64 structs are read raw into host memory and their fields used unswapped, so besides the
// magic and 64-bit class the data encoding must match the host's byte order.
bool IsElf64OfThisMachine(const Elf64_Ehdr& header) {
    const unsigned char byteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
           header.e_ident[EI_DATA] == byteOrder;
}

struct SectionTable {
    std::vector<Elf64_Shdr> sections;
    std::uint32_t namesIndex = SHN_UNDEF;
};

// The section headers; the count and the name table index may sit in
// section 0 when they do not fit in the file header.
std::optional<SectionTable> ReadSectionTable(const ElfFile& file, const Elf64_Ehdr& header) {
    SectionTable table;
    // No section header table yields an empty table, which ReadFromElf reports as
    // NoResourceSection.
    if (header.e_shoff == 0) return table;
    // A different entry size would not match the raw struct array read below.
    if (header.e_shentsize != sizeof(Elf64_Shdr)) return std::nullopt;
    Elf64_Shdr first{};
    if (!file.Read(header.e_shoff, sizeof first, &first)) return std::nullopt;
    // Extended numbering: e_shnum 0 moves the real count into section 0's sh_size, and SHN_XINDEX
    // moves the name table index into its sh_link.
    const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    table.namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;
    // Bounds count by how many headers the file could hold before resizing, so count * sizeof
    // cannot overflow and the vector is never larger than the file.
    if (count > file.Size() / sizeof(Elf64_Shdr)) return std::nullopt;
    table.sections.resize(count);
    if (!file.Read(header.e_shoff, count * sizeof(Elf64_Shdr), table.sections.data())) return std::nullopt;
    return table;
}

std::optional<std::vector<std::uint8_t>> SectionBytes(const ElfFile& file, const Elf64_Shdr& section) {
    // SHT_NOBITS takes no bytes in the file, so its offset and size are not read.
    if (section.sh_type == SHT_NOBITS) return std::vector<std::uint8_t>{};
    return file.ReadBlock(section.sh_offset, section.sh_size);
}

// The name at `offset` in the name table, which must end inside the table.
std::optional<std::string_view> SectionName(const std::vector<std::uint8_t>& names, std::uint32_t offset) {
    // strnlen stops at the table's end; if no terminator is found there the name would run past it
    // and is rejected.
    if (offset >= names.size()) return std::nullopt;
    const auto* start = reinterpret_cast<const char*>(names.data()) + offset;
    const std::size_t length = strnlen(start, names.size() - offset);
    if (length == names.size() - offset) return std::nullopt;
    return std::string_view(start, length);
}

// Order: file header, section table, name table, then a scan by name. The first matching section
// is parsed and later ones are ignored; a bad name in any section before the match fails the read.
ModuleResources ReadFromElf(const ElfFile& file) {
    Elf64_Ehdr header{};
    if (!file.Read(0, sizeof header, &header) || !IsElf64OfThisMachine(header)) {
        return Failure(ResourceStatus::NotElf64, "not a 64-bit ELF file of this byte order");
    }
    std::optional<SectionTable> table = ReadSectionTable(file, header);
    if (!table) return Failure(ResourceStatus::Malformed, "section headers lie outside the file");
    // An empty table or SHN_UNDEF name index leaves no way to find the section by name.
    if (table->sections.empty() || table->namesIndex == SHN_UNDEF) {
        return Failure(ResourceStatus::NoResourceSection, "the file has no named sections");
    }
    if (table->namesIndex >= table->sections.size()) {
        return Failure(ResourceStatus::Malformed, "the section name table is missing");
    }
    std::optional<std::vector<std::uint8_t>> names = SectionBytes(file, table->sections[table->namesIndex]);
    if (!names) return Failure(ResourceStatus::Malformed, "the section name table lies outside the file");
    for (const Elf64_Shdr& section : table->sections) {
        std::optional<std::string_view> name = SectionName(*names, section.sh_name);
        if (!name) return Failure(ResourceStatus::Malformed, "a section name lies outside the name table");
        if (*name != kResourceSectionName) continue;
        std::optional<std::vector<std::uint8_t>> bytes = SectionBytes(file, section);
        if (!bytes) return Failure(ResourceStatus::Malformed, "the resource section lies outside the file");
        // The parsed resources copy their bytes, so this local buffer may be freed on return.
        return ParseResourceSection(*bytes);
    }
    return Failure(ResourceStatus::NoResourceSection, std::string("no section ") + kResourceSectionName);
}

// ------------------------------------------------------------ version blocks

// One node of a version block: length, value length, type, key, value, children.
struct VersionNode {
    // length is the node's own size from its header; ParseChildren uses it to step to the next
    // sibling. value and children are spans into the buffer given to ParseNode and live only as
    // long as it.
    std::size_t length = 0;
    std::string key;
    ByteSpan value;
    ByteSpan children;
};

// Type 1 marks a text value, whose value length counts UTF-16 units rather than bytes.
constexpr std::uint16_t kTextNode = 1;
constexpr std::size_t kNodeHeaderSize = 6;
// The fixed file info record is 13 32-bit fields.
constexpr std::size_t kFixedFileInfoSize = 52;

// Layout: 6-byte header, zero-terminated UTF-16 key, padding to 4, value, padding to 4, then
// children up to length. The span is cut to length first so key, value and children cannot read
// into a sibling.
std::optional<VersionNode> ParseNode(ByteSpan bytes) {
    std::optional<std::uint16_t> length = U16At(bytes, 0);
    std::optional<std::uint16_t> valueLength = U16At(bytes, 2);
    std::optional<std::uint16_t> type = U16At(bytes, 4);
    if (!length || !valueLength || !type || *length < kNodeHeaderSize || *length > bytes.size()) return std::nullopt;
    const ByteSpan node = bytes.first(*length);
    std::size_t keyEnd = kNodeHeaderSize;
    // A key with no zero unit inside the node fails the node.
    while (true) {
        std::optional<std::uint16_t> unit = U16At(node, keyEnd);
        if (!unit) return std::nullopt;
        keyEnd += 2;
        if (*unit == 0) break;
    }
    VersionNode parsed;
    parsed.length = *length;
    parsed.key = Utf8FromUtf16(node.subspan(kNodeHeaderSize, keyEnd - kNodeHeaderSize));
    // min keeps the start inside the node when padding would pass its end, leaving an empty value.
    const std::size_t valueStart = std::min(AlignTo4(keyEnd), node.size());
    // E.g. a text node with value length 5 takes 10 bytes; a binary node's length is already in
    // bytes.
    std::size_t valueBytes = *type == kTextNode ? std::size_t{*valueLength} * 2 : *valueLength;
    // Some writers count a text value in bytes; take what the node holds.
    if (*type == kTextNode) valueBytes = std::min(valueBytes, node.size() - valueStart);
    // A binary value longer than its node fails here; a text value was clipped above.
    if (!Inside(valueStart, valueBytes, node.size())) return std::nullopt;
    parsed.value = node.subspan(valueStart, valueBytes);
    // E.g. key ending at 38: value starts at 40; with 52 value bytes the children start at 92.
    parsed.children = node.subspan(std::min(AlignTo4(valueStart + valueBytes), node.size()));
    return parsed;
}

std::optional<std::vector<VersionNode>> ParseChildren(ByteSpan bytes) {
    std::vector<VersionNode> children;
    // Each sibling starts at the previous length rounded up to 4; fewer than 6 bytes left ends the
    // list. ParseNode accepts only lengths of at least 6, so each step moves forward, and back()
    // runs only after a push.
    for (std::size_t at = 0; at + kNodeHeaderSize <= bytes.size(); at = AlignTo4(at + children.back().length)) {
        std::optional<VersionNode> child = ParseNode(bytes.subspan(at));
        // One damaged child fails the whole list.
        if (!child) return std::nullopt;
        children.push_back(std::move(*child));
    }
    return children;
}

bool ReadFixedFileInfo(ByteSpan value, VersionInfo& info) {
    // The size check covers field 10 (bytes 40 to 43), so the dereferences in field below cannot
    // fail.
    if (value.size() < kFixedFileInfoSize || U32At(value, 0) != kFixedFileInfoSignature) return false;
    auto field = [&](std::size_t index) { return *U32At(value, 4 * index); };
    // Splits a high and low 32-bit word into four 16-bit parts, e.g. 0x00010002 and 0x00030004
    // give {1, 2, 3, 4}.
    auto halves = [](std::uint32_t high, std::uint32_t low) {
        return std::array<std::uint16_t, 4>{static_cast<std::uint16_t>(high >> 16), static_cast<std::uint16_t>(high),
                                            static_cast<std::uint16_t>(low >> 16), static_cast<std::uint16_t>(low)};
    };
    info.fileVersion = halves(field(2), field(3));
    info.productVersion = halves(field(4), field(5));
    info.fileFlagsMask = field(6);
    info.fileFlags = field(7);
    info.fileOs = field(8);
    info.fileType = field(9);
    info.fileSubtype = field(10);
    return true;
}

// Each child is a string table keyed by language and code page, whose children are key/value
// string nodes; a table is appended even when it has no strings.
bool ReadStringFileInfo(const VersionNode& node, VersionInfo& info) {
    std::optional<std::vector<VersionNode>> tables = ParseChildren(node.children);
    if (!tables) return false;
    for (const VersionNode& table : *tables) {
        std::optional<std::vector<VersionNode>> strings = ParseChildren(table.children);
        if (!strings) return false;
        VersionInfo::StringTable& parsed = info.stringTables.emplace_back();
        parsed.key = table.key;
        for (const VersionNode& string : *strings) parsed.strings.emplace_back(string.key, Utf8FromUtf16(string.value));
    }
    return true;
}

// Only the Translation var is read; its value is pairs of 16-bit language and code page, and a
// trailing part shorter than 4 bytes is dropped.
bool ReadVarFileInfo(const VersionNode& node, VersionInfo& info) {
    std::optional<std::vector<VersionNode>> vars = ParseChildren(node.children);
    if (!vars) return false;
    for (const VersionNode& var : *vars) {
        if (var.key != "Translation") continue;
        for (std::size_t at = 0; at + 4 <= var.value.size(); at += 4) {
            info.translations.emplace_back(*U16At(var.value, at), *U16At(var.value, at + 2));
        }
    }
    return true;
}

// ------------------------------------------------------------ images

struct InfoHeader {
    std::uint32_t size;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
};

// coloursUsed comes from byte 32, past the fields this reader skips. A declared header size larger
// than the base one is accepted, since the palette is then found at header.size.
std::optional<InfoHeader> ReadInfoHeader(ByteSpan payload) {
    if (payload.size() < kBitmapInfoHeaderSize) return std::nullopt;
    InfoHeader header{*U32At(payload, 0), static_cast<std::int32_t>(*U32At(payload, 4)),
                      static_cast<std::int32_t>(*U32At(payload, 8)), *U16At(payload, 12), *U16At(payload, 14),
                      *U32At(payload, 16), *U32At(payload, 32)};
    if (header.size < kBitmapInfoHeaderSize || header.size > payload.size()) return std::nullopt;
    return header;
}

constexpr std::uint32_t kUncompressed = 0;
constexpr std::int32_t kMaxImageSide = 1 << 15;

bool ValidBitCount(std::uint16_t bits) {
    for (std::uint16_t valid : {1, 4, 8, 16, 24, 32}) {
        if (bits == valid) return true;
    }
    return false;
}

// Rows pad to 32 bits: width 5 at 24 bits is 120 bits, (120 + 31) / 32 = 4 words, 16 bytes.
std::size_t Stride(std::int32_t width, std::uint16_t bitsPerPixel) {
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// Header, palette and pixel rows of a DIB whose picture is `rows` rows high;
// `after` receives the offset just past the pixels.
std::optional<ImageInfo> ReadDib(ByteSpan payload, const InfoHeader& header, std::int32_t rows, std::size_t& after) {
    // Only uncompressed, single-plane data with a listed bit count is taken, since only then do
    // rows have the fixed size Stride gives.
    if (header.planes != 1 || !ValidBitCount(header.bitCount) || header.compression != kUncompressed) {
        return std::nullopt;
    }
    // Capping each side at 32768 keeps Stride times rows well inside 64 bits.
    if (header.width <= 0 || header.width > kMaxImageSide || rows <= 0 || rows > kMaxImageSide) return std::nullopt;
    ImageInfo image;
    image.width = header.width;
    image.height = rows;
    image.bitCount = header.bitCount;
    // Zero colours used means the full palette for 8 bits or fewer (4 bits gives 16 entries) and
    // none above.
    image.paletteColours = header.coloursUsed != 0 ? header.coloursUsed
                           : header.bitCount <= 8 ? 1u << header.bitCount
                                                  : 0u;
    const std::uint64_t paletteBytes = std::uint64_t{image.paletteColours} * 4;
    const std::uint64_t pixelBytes = Stride(header.width, header.bitCount) * static_cast<std::uint64_t>(rows);
    // Palette and pixels are checked as two ranges, so header.size + paletteBytes is formed only
    // once it is known to fit.
    if (!Inside(header.size, paletteBytes, payload.size()) ||
        !Inside(header.size + paletteBytes, pixelBytes, payload.size())) {
        return std::nullopt;
    }
    const auto palette = payload.subspan(header.size, paletteBytes);
    const auto pixels = payload.subspan(header.size + paletteBytes, pixelBytes);
    image.palette.assign(palette.begin(), palette.end());
    image.pixels.assign(pixels.begin(), pixels.end());
    // ParseIconImage reads the mask from here.
    after = header.size + paletteBytes + pixelBytes;
    return image;
}

}  // namespace

// ------------------------------------------------------------ public

const Resource* ModuleResources::Find(std::uint32_t type, std::uint32_t id) const {
    // Scans in directory order, so among duplicates the first entry wins; nullptr when none
    // matches.
    for (const Resource& resource : resources) {
        if (resource.type == type && resource.id == id) return &resource;
    }
    return nullptr;
}

const Resource* ModuleResources::Find(std::uint32_t type, std::uint32_t id, std::uint32_t language) const {
    for (const Resource& resource : resources) {
        if (resource.type == type && resource.id == id && resource.language == language) return &resource;
    }
    return nullptr;
}

ModuleResources ReadModuleResources(const std::string& path) {
    // O_CLOEXEC keeps the descriptor from passing into child processes started later.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure(ResourceStatus::CannotOpen, "cannot open " + path + ": " + std::strerror(errno));
    struct stat info {};
    // Directories, pipes and devices are turned away because st_size then gives no readable length
    // to bound the reads.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Closed by hand here because no ElfFile owns the descriptor yet.
        close(fd);
        return Failure(ResourceStatus::CannotOpen, path + " is not a regular file");
    }
    try {
        // From here the temporary ElfFile owns fd and closes it on every way out, an exception
        // included; a std::exception such as bad_alloc becomes a Malformed result instead of
        // leaving.
        return ReadFromElf(ElfFile(fd, static_cast<std::uint64_t>(info.st_size)));
    } catch (const std::exception& error) {
        return Failure(ResourceStatus::Malformed, std::string("cannot read the file: ") + error.what());
    }
}

ModuleResources ParseResourceSection(ByteSpan section) {
    // Header: magic, format version at 8, entry count at 12; the fixed-size entries hold type, id,
    // language, offset and size at 0, 4, 8, 12 and 16.
    if (section.size() < kResourceHeaderSize || std::memcmp(section.data(), kResourceMagic, sizeof kResourceMagic) != 0) {
        return Failure(ResourceStatus::BadDirectory, "the resource section does not start with its magic");
    }
    if (U32At(section, 8) != kResourceFormatVersion) {
        return Failure(ResourceStatus::BadDirectory, "unknown resource format version");
    }
    const std::uint32_t count = *U32At(section, 12);
    // Widening count to 64 bits before multiplying keeps a huge count from wrapping to a small
    // size.
    if (!Inside(kResourceHeaderSize, std::uint64_t{count} * kResourceEntrySize, section.size())) {
        return Failure(ResourceStatus::BadDirectory, "the resource directory is longer than its section");
    }
    ModuleResources result;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = kResourceHeaderSize + std::size_t{i} * kResourceEntrySize;
        const std::uint32_t offset = *U32At(section, entry + 12);
        const std::uint32_t size = *U32At(section, entry + 16);
        // Each resource is checked against the whole section, and one bad entry fails the section
        // rather than being skipped.
        if (!Inside(offset, size, section.size())) {
            return Failure(ResourceStatus::BadDirectory, "a resource lies outside its section");
        }
        const ByteSpan data = section.subspan(offset, size);
        result.resources.push_back({*U32At(section, entry), *U32At(section, entry + 4), *U32At(section, entry + 8),
                                    std::vector<std::uint8_t>(data.begin(), data.end())});
    }
    return result;
}

std::optional<VersionInfo> ParseVersionInfo(ByteSpan payload) {
    std::optional<VersionNode> root = ParseNode(payload);
    VersionInfo info;
    // The root must be keyed VS_VERSION_INFO and carry a valid fixed file info; other children
    // than StringFileInfo and VarFileInfo are skipped below, and a failing one fails the result.
    if (!root || root->key != "VS_VERSION_INFO" || !ReadFixedFileInfo(root->value, info)) return std::nullopt;
    std::optional<std::vector<VersionNode>> children = ParseChildren(root->children);
    if (!children) return std::nullopt;
    for (const VersionNode& child : *children) {
        const bool read = child.key == "StringFileInfo" ? ReadStringFileInfo(child, info)
                          : child.key == "VarFileInfo"  ? ReadVarFileInfo(child, info)
                                                        : true;
        if (!read) return std::nullopt;
    }
    return info;
}

std::optional<ImageInfo> ParseBitmap(ByteSpan payload) {
    std::optional<InfoHeader> header = ReadInfoHeader(payload);
    // A negative height marks top-down rows with its magnitude as the row count; INT32_MIN is
    // refused because negating it overflows.
    if (!header || header->height == 0 || header->height == INT32_MIN) return std::nullopt;
    std::size_t after = 0;
    std::optional<ImageInfo> image = ReadDib(payload, *header, header->height < 0 ? -header->height : header->height, after);
    if (image) image->topDown = header->height < 0;
    return image;
}

std::optional<ImageInfo> ParseIconImage(ByteSpan payload) {
    std::optional<InfoHeader> header = ReadInfoHeader(payload);
    // An icon's header height counts the colour rows and the 1-bit AND mask rows together, so it
    // must be positive and even: a 32 x 32 icon says 64.
    if (!header || header->height <= 0 || header->height % 2 != 0) return std::nullopt;
    std::size_t after = 0;
    std::optional<ImageInfo> image = ReadDib(payload, *header, header->height / 2, after);
    if (!image) return std::nullopt;
    // The mask has 1 bit per pixel with rows padded to 4 bytes: width 32 gives 4 bytes a row, 128
    // bytes for 32 rows.
    const std::uint64_t maskBytes = Stride(image->width, 1) * static_cast<std::uint64_t>(image->height);
    if (!Inside(after, maskBytes, payload.size())) return std::nullopt;
    const auto mask = payload.subspan(after, maskBytes);
    image->mask.assign(mask.begin(), mask.end());
    return image;
}

std::optional<std::vector<IconGroupEntry>> ParseIconGroup(ByteSpan payload) {
    constexpr std::size_t kDirectorySize = 6;
    constexpr std::size_t kEntrySize = 14;
    std::optional<std::uint16_t> reserved = U16At(payload, 0);
    std::optional<std::uint16_t> type = U16At(payload, 2);
    std::optional<std::uint16_t> count = U16At(payload, 4);
    // Directory: reserved 0, type 1, count; then count 14-byte entries of width, height, colour
    // count, a skipped byte, planes, bit count, byte size and a 16-bit id.
    if (!reserved || !type || !count || *reserved != 0 || *type != 1) return std::nullopt;
    if (!Inside(kDirectorySize, std::size_t{*count} * kEntrySize, payload.size())) return std::nullopt;
    std::vector<IconGroupEntry> entries;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::size_t at = kDirectorySize + i * kEntrySize;
        IconGroupEntry entry;
        // A one-byte side reaches only 255, so 0 is taken as 256.
        entry.width = payload[at] == 0 ? 256u : payload[at];
        entry.height = payload[at + 1] == 0 ? 256u : payload[at + 1];
        entry.colourCount = payload[at + 2];
        entry.planes = *U16At(payload, at + 4);
        entry.bitCount = *U16At(payload, at + 6);
        entry.bytesInResource = *U32At(payload, at + 8);
        entry.iconId = *U16At(payload, at + 12);
        entries.push_back(entry);
    }
    return entries;
}

std::optional<std::string> LoadStringResource(const ModuleResources& resources, std::uint32_t id) {
    // Block ids start at 1 and each block holds kStringsPerBlock length-prefixed UTF-16 strings;
    // with 16 per block, id 35 is in block 3 at index 3. The first block of that id in any
    // language is used.
    const Resource* block = resources.Find(RT_STRING, id / kStringsPerBlock + 1);
    if (block == nullptr) return std::nullopt;
    const ByteSpan bytes(block->data);
    std::size_t at = 0;
    for (std::uint32_t index = 0;; ++index) {
        std::optional<std::uint16_t> length = U16At(bytes, at);
        // Strings before the wanted index are skipped by their lengths; a block cut short before
        // the index gives nothing, and since at grows each round the loop cannot run forever.
        if (!length || !Inside(at + 2, std::size_t{*length} * 2, bytes.size())) return std::nullopt;
        if (index == id % kStringsPerBlock) {
            if (*length == 0) return std::nullopt;
            return Utf8FromUtf16(bytes.subspan(at + 2, std::size_t{*length} * 2));
        }
        at += 2 + std::size_t{*length} * 2;
    }
}

}  // namespace qlx::win
