// The resources carried in a module file, read back from the file: the
// version block, the pictures, the icon and the string; damaged files give
// clean errors.
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "win/resource_format.h"
#include "win/resource_reader.h"

namespace fs = std::filesystem;
using namespace qlx::win;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The module is parsed once, on first use, into a function-local static, so every test below
// shares one read of the file that QLX_RESOURCE_TEST_MODULE names.
const ModuleResources& TestModule() {
    static const ModuleResources resources = ReadModuleResources(QLX_RESOURCE_TEST_MODULE);
    return resources;
}

// Reads the whole file as raw bytes; a path that cannot be opened leaves the stream failed, so the
// result is an empty vector rather than an error.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A scratch file that is removed again.
class ScratchFile {
public:
    // mkstemp replaces the XXXXXX in the pattern and creates the file, so the name is unique per
    // test; the descriptor is closed at once and the bytes are written through an ofstream at that
    // name.
    explicit ScratchFile(const Bytes& bytes) {
        char pattern[] = "/tmp/qlx-resource-test-XXXXXX";
        int fd = mkstemp(pattern);
        m_path = pattern;
        if (fd >= 0) close(fd);
        std::ofstream(m_path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // Removing the file on destruction means a test that builds many damaged copies leaves nothing
    // behind in /tmp.
    ~ScratchFile() { fs::remove(m_path); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The scratch file lives until the function returns, so it is still on disk while
// ReadModuleResources reads it; only the status is kept.
ResourceStatus StatusOf(const Bytes& bytes) {
    ScratchFile file(bytes);
    return ReadModuleResources(file.path()).status;
}

// A failed lookup is recorded as a test failure, but a static empty Resource is returned instead
// of a null dereference, so the calling test can run on and report its own mismatches.
const Resource& Get(std::uint32_t type, std::uint32_t id) {
    static const Resource missing;
    const Resource* resource = TestModule().Find(type, id, kLanguageGerman);
    EXPECT_NE(resource, nullptr) << "type " << type << " id " << id;
    return resource != nullptr ? *resource : missing;
}

// Comparing (type, id) pairs as a set makes the check independent of the order of
// module.resources, while the loop requires each entry to be German.
TEST(ModuleResources, TheModuleCarriesItsSixResourcesInGerman) {
    const ModuleResources& module = TestModule();
    ASSERT_EQ(module.status, ResourceStatus::Ok) << module.error;
    std::set<std::pair<std::uint32_t, std::uint32_t>> found;
    for (const Resource& resource : module.resources) {
        EXPECT_EQ(resource.language, kLanguageGerman);
        found.emplace(resource.type, resource.id);
    }
    EXPECT_EQ(found, (std::set<std::pair<std::uint32_t, std::uint32_t>>{
                         {RT_VERSION, 1}, {RT_ICON, 1}, {RT_GROUP_ICON, 102}, {RT_BITMAP, 103}, {RT_BITMAP, 104},
                         {RT_STRING, 63}}));
}

// The string-table key is the language and code page in hex, so "040704b0" must agree with the
// single translation pair 0x0407 / 0x04B0. Comparing strings as a vector also fixes their order,
// including the empty values.
TEST(ModuleResources, VersionBlockHoldsTheNumbersStringsAndTranslation) {
    std::optional<VersionInfo> version = ParseVersionInfo(Get(RT_VERSION, 1).data);
    ASSERT_TRUE(version);
    const std::array<std::uint16_t, 4> number{1, 5, 153, 348};
    EXPECT_EQ(version->fileVersion, number);
    EXPECT_EQ(version->productVersion, number);
    EXPECT_EQ(version->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(version->fileFlags, 0u);
    EXPECT_EQ(version->fileOs, 0x40004u);
    EXPECT_EQ(version->fileType, 2u);
    EXPECT_EQ(version->fileSubtype, 0u);
    ASSERT_EQ(version->stringTables.size(), 1u);
    EXPECT_EQ(version->stringTables[0].key, "040704b0");
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"CompanyName", "VARNHOLM"},
        {"FileDescription", "QLXPBAttrCalc"},
        {"FileVersion", "1,5,153,348"},
        {"InternalName", "QLXVNPB153C0101"},
        {"OriginalFilename", "QLXVNPB153C0101.dll"},
        {"ProductName", "Quorlex generated DTM"},
        {"ProductVersion", "1,5,153,348"},
        {"OLESelfRegister", ""},
        {"Comments", ""},
        {"LegalTrademarks", ""},
        {"PrivateBuild", ""},
        {"SpecialBuild", ""},
    };
    EXPECT_EQ(version->stringTables[0].strings, strings);
    EXPECT_EQ(version->translations, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0x0407, 0x04B0}}));
}

// For an 8-bit picture, the palette holds 256 entries of 4 bytes (1024), and each pixel is one
// palette index, so bitmap 103 has 128 × 147 = 18816 pixel bytes. At least 20 distinct indices
// shows real image content.
TEST(ModuleResources, BitmapsAre256ColourPicturesOfTheirSize) {
    struct Case {
        std::uint32_t id;
        std::int32_t width;
        std::int32_t height;
    };
    for (const Case& c : {Case{103, 128, 147}, Case{104, 128, 189}}) {
        std::optional<ImageInfo> image = ParseBitmap(Get(RT_BITMAP, c.id).data);
        ASSERT_TRUE(image) << c.id;
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_FALSE(image->topDown);
        EXPECT_EQ(image->bitCount, 8);
        EXPECT_EQ(image->paletteColours, 256u);
        EXPECT_EQ(image->palette.size(), 1024u);
        EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(c.width) * c.height);
        const std::set<std::uint8_t> colours(image->pixels.begin(), image->pixels.end());
        EXPECT_GE(colours.size(), 20u) << "bitmap " << c.id << " is drawn, not blank";
    }
}

// The group entry links to the image by iconId, and its bytesInResource must equal that RT_ICON
// payload's length. The 1-bit mask of a 16 × 16 icon has 16 bits per row, padded to 4 bytes, so 16
// rows × 4 = 64 bytes.
TEST(ModuleResources, IconGroupNamesOne16By16IconOf256Colours) {
    std::optional<std::vector<IconGroupEntry>> group = ParseIconGroup(Get(RT_GROUP_ICON, 102).data);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->size(), 1u);
    const IconGroupEntry& entry = group->front();
    EXPECT_EQ(entry.width, 16u);
    EXPECT_EQ(entry.height, 16u);
    EXPECT_EQ(entry.colourCount, 0);  // 256 colours do not fit the byte
    EXPECT_EQ(entry.bitCount, 8);
    const Resource& imageResource = Get(RT_ICON, entry.iconId);
    EXPECT_EQ(entry.bytesInResource, imageResource.data.size());
    std::optional<ImageInfo> image = ParseIconImage(imageResource.data);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 16);
    EXPECT_EQ(image->bitCount, 8);
    EXPECT_EQ(image->paletteColours, 256u);
    EXPECT_EQ(image->mask.size(), 64u);
    const std::set<std::uint8_t> maskBytes(image->mask.begin(), image->mask.end());
    EXPECT_TRUE(maskBytes.count(0) == 1 && maskBytes.size() > 1) << "opaque middle, transparent corners";
}

// String tables hold 16 strings per block, and the block id is id / 16 + 1, so 1000 lies in block
// 63 at slot 8. 992 to 1007 are that block's first and last slots, 999 and 1001 are its
// neighbours, and 0 and 5000 fall in blocks the module does not have.
TEST(ModuleResources, String1000IsTheVendorAndNeighboursAreAbsent) {
    EXPECT_EQ(LoadStringResource(TestModule(), 1000), "VARNHOLM");
    for (std::uint32_t id : {999u, 1001u, 992u, 1007u, 0u, 5000u}) {
        EXPECT_EQ(LoadStringResource(TestModule(), id), std::nullopt) << id;
    }
}

// Copying only the EI_NIDENT identification bytes into a zeroed header gives a valid 64-bit ELF
// whose section-table offset and count are zero, so it must be reported as having no resource
// section, not as malformed.
TEST(ModuleResourceErrors, FilesThatAreNotModulesWithTheSection) {
    struct Case {
        const char* what;
        Bytes bytes;
        ResourceStatus expected;
    };
    Bytes elfWithoutSections(sizeof(Elf64_Ehdr), 0);
    std::memcpy(elfWithoutSections.data(), ReadFile(QLX_RESOURCE_TEST_MODULE).data(), EI_NIDENT);
    const Case cases[] = {
        {"empty", {}, ResourceStatus::NotElf64},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, ResourceStatus::NotElf64},
        {"32-bit", Bytes{0x7F, 'E', 'L', 'F', ELFCLASS32, ELFDATA2LSB, 1, 0}, ResourceStatus::NotElf64},
        {"no section table", elfWithoutSections, ResourceStatus::NoResourceSection},
    };
    for (const Case& c : cases) EXPECT_EQ(StatusOf(c.bytes), c.expected) << c.what;
    // The running test binary is a real 64-bit ELF without the resource section, and /tmp is a
    // directory, which must count as unopenable.
    EXPECT_EQ(ReadModuleResources("/proc/self/exe").status, ResourceStatus::NoResourceSection);
    EXPECT_EQ(ReadModuleResources("/nonexistent/module.so").status, ResourceStatus::CannotOpen);
    EXPECT_EQ(ReadModuleResources("/tmp").status, ResourceStatus::CannotOpen);
    EXPECT_FALSE(ReadModuleResources("/nonexistent/module.so").error.empty());
}

// The fixed lengths probe an empty file, a cut inside the 4-byte magic, and 63/64/65 around the
// 64-byte Elf64_Ehdr, plus a file missing only its last byte.
TEST(ModuleResourceErrors, EveryTruncationOfTheModuleIsRefused) {
    const Bytes module = ReadFile(QLX_RESOURCE_TEST_MODULE);
    ASSERT_GT(module.size(), 4096u);
    std::vector<std::size_t> lengths = {0, 4, 63, 64, 65, module.size() - 1};
    // The size check above makes the step module.size() / 97 at least 42, so it is never zero and
    // the loop ends after about 97 evenly spaced cuts.
    for (std::size_t length = 128; length < module.size(); length += module.size() / 97) lengths.push_back(length);
    for (std::size_t length : lengths) {
        const Bytes cut(module.begin(), module.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_NE(StatusOf(cut), ResourceStatus::Ok) << "cut at " << length;
    }
}

// Offset of the resource section inside the module file.
std::size_t SectionOffset(const Bytes& module) {
    // If the magic is not found, std::search returns end, and the result equals module.size(),
    // which the caller's ASSERT_LT rejects.
    auto found = std::search(module.begin(), module.end(), std::begin(kResourceMagic), std::end(kResourceMagic));
    return static_cast<std::size_t>(found - module.begin());
}

// Writes the value in host byte order over four bytes at `at`; the caller must keep at + 4 within
// the vector.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) { std::memcpy(&bytes[at], &value, sizeof value); }

// The original header is kept in `header` so that the damage lambdas can use the undamaged e_shoff
// and e_shnum after the copy has been changed.
TEST(ModuleResourceErrors, DamagedHeadersAndDirectoriesGiveTheirError) {
    const Bytes module = ReadFile(QLX_RESOURCE_TEST_MODULE);
    Elf64_Ehdr header{};
    std::memcpy(&header, module.data(), sizeof header);
    const std::size_t section = SectionOffset(module);
    ASSERT_LT(section, module.size());
    // Directory entries start right after the fixed directory header; the entry cases below write
    // at offsets 12 and 16 of the first entry.
    const std::size_t firstEntry = section + kResourceHeaderSize;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        ResourceStatus expected;
    };
    const Case cases[] = {
        {"section table past the end",
         [&](Bytes& b) { PutU32(b, offsetof(Elf64_Ehdr, e_shoff), static_cast<std::uint32_t>(b.size())); },
         ResourceStatus::Malformed},
        {"huge section count", [&](Bytes& b) { std::memset(&b[offsetof(Elf64_Ehdr, e_shnum)], 0xFF, 2); },
         ResourceStatus::Malformed},
        {"wrong header size", [&](Bytes& b) { b[offsetof(Elf64_Ehdr, e_shentsize)] = 40; }, ResourceStatus::Malformed},
        {"name table index out of range",
         [&](Bytes& b) { std::memcpy(&b[offsetof(Elf64_Ehdr, e_shstrndx)], &header.e_shnum, 2); },
         ResourceStatus::Malformed},
        {"name offset outside the table",
         [&](Bytes& b) { PutU32(b, header.e_shoff + sizeof(Elf64_Shdr), 0xFFFFFFF0u); }, ResourceStatus::Malformed},
        {"wrong magic", [&](Bytes& b) { b[section] = 'X'; }, ResourceStatus::BadDirectory},
        {"unknown format", [&](Bytes& b) { PutU32(b, section + 8, 2); }, ResourceStatus::BadDirectory},
        {"entry count too large", [&](Bytes& b) { PutU32(b, section + 12, 0x10000000u); }, ResourceStatus::BadDirectory},
        {"payload past the section", [&](Bytes& b) { PutU32(b, firstEntry + 12, 0x00100000u); },
         ResourceStatus::BadDirectory},
        {"offset and size wrap around",
         [&](Bytes& b) {
             // 0xFFFFFFF0 + 0x20 = 0x1_0000_0010, which wraps to 0x10 in 32 bits, so an end check
             // done in 32-bit arithmetic would wrongly pass.
             PutU32(b, firstEntry + 12, 0xFFFFFFF0u);
             PutU32(b, firstEntry + 16, 0x20u);
         },
         ResourceStatus::BadDirectory},
    };
    // Each case damages a fresh copy of the intact module, so exactly one field differs from the
    // good file.
    for (const Case& c : cases) {
        Bytes damaged = module;
        c.damage(damaged);
        EXPECT_EQ(StatusOf(damaged), c.expected) << c.what;
    }
}

// Every payload is exactly as long as it must be, so each shorter prefix is
// refused by its parser, without reading past what it was given.
TEST(ModuleResourceErrors, EveryShortenedPayloadIsRefused) {
    struct Case {
        std::uint32_t type;
        std::uint32_t id;
        std::function<bool(std::span<const std::uint8_t>)> parses;
    };
    const Case cases[] = {
        {RT_VERSION, 1, [](auto bytes) { return ParseVersionInfo(bytes).has_value(); }},
        {RT_BITMAP, 103, [](auto bytes) { return ParseBitmap(bytes).has_value(); }},
        {RT_ICON, 1, [](auto bytes) { return ParseIconImage(bytes).has_value(); }},
        {RT_GROUP_ICON, 102, [](auto bytes) { return ParseIconGroup(bytes).has_value(); }},
    };
    // Requiring the full payload to parse first keeps the prefix checks meaningful: a parser that
    // refuses everything would otherwise pass.
    for (const Case& c : cases) {
        const Bytes& payload = Get(c.type, c.id).data;
        ASSERT_TRUE(c.parses(payload)) << c.type;
        for (std::size_t length = 0; length < payload.size(); ++length) {
            // A copy of exactly that length, so that a read past it is caught.
            const Bytes prefix(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_FALSE(c.parses(prefix)) << "type " << c.type << " cut at " << length;
        }
    }
}

// The bitmap offsets are BITMAPINFOHEADER fields: 0 header size, 4 width, 8 height, 16 compression
// (1 is RLE8), and 32 colours used. 0x80000000 is the most negative int32, whose negation, the
// usual way of reading a top-down height, does not fit.
TEST(ModuleResourceErrors, DamagedPayloadFieldsAreRefused) {
    const Bytes bitmap = Get(RT_BITMAP, 104).data;
    const Bytes version = Get(RT_VERSION, 1).data;
    struct Case {
        const char* what;
        Bytes payload;
        std::function<void(Bytes&)> damage;
        std::function<bool(const Bytes&)> parses;
    };
    auto bitmapParses = [](const Bytes& b) { return ParseBitmap(b).has_value(); };
    auto versionParses = [](const Bytes& b) { return ParseVersionInfo(b).has_value(); };
    // In the version block, bytes 0 to 1 are the root block's length. A 6-byte header plus the
    // UTF-16 key "VS_VERSION_INFO" with its terminator (32 bytes) ends at 38, padded to 40, where
    // the fixed-info signature starts.
    const Case cases[] = {
        {"huge width", bitmap, [](Bytes& b) { PutU32(b, 4, 0x7FFFFFFF); }, bitmapParses},
        {"most negative height", bitmap, [](Bytes& b) { PutU32(b, 8, 0x80000000u); }, bitmapParses},
        {"huge palette", bitmap, [](Bytes& b) { PutU32(b, 32, 0x40000000u); }, bitmapParses},
        {"header size past the payload", bitmap, [](Bytes& b) { PutU32(b, 0, 0xFFFFFF00u); }, bitmapParses},
        {"compressed", bitmap, [](Bytes& b) { PutU32(b, 16, 1); }, bitmapParses},
        {"block longer than payload", version, [](Bytes& b) { b[0] = 0xFF, b[1] = 0xFF; }, versionParses},
        {"wrong signature", version, [](Bytes& b) { b[40] ^= 0xFF; }, versionParses},
        {"key without end", version,
         [](Bytes& b) {
             // Filling everything from the key onward with 'A' bytes leaves no zero UTF-16 unit,
             // so the key never ends inside the payload.
             std::fill(b.begin() + 6, b.end(), std::uint8_t{'A'});
         },
         versionParses},
    };
    for (const Case& c : cases) {
        Bytes damaged = c.payload;
        c.damage(damaged);
        EXPECT_FALSE(c.parses(damaged)) << c.what;
    }
}

}  // namespace
