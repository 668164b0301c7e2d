/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points. One table gives the code
 * points of bytes 0x80-0x9F, and every other byte is its own code point. Decoding goes from byte
 * to code point to UTF-8. Encoding reads one well-formed UTF-8 character at a time, maps it back
 * through the same table, and fails the whole text at the first character that does not fit.
 */
#include "text_encoding.h"

#include <array>

namespace {

// Code points of the bytes 0x80-0x9F; unassigned bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControlRow[byte - 0x80] : char32_t(byte);
}

// Picks the length from the code point's range. E.g. 0xE9 is below 0x800, so it becomes
// 0xC0|(0xE9>>6)=0xC3 and then 0x80|(0xE9&0x3F)=0xA9.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Inverse of CodePointOf: code points below 0x80 and in 0xA0-0xFF are their own byte. Any other
// code point is found by a linear search of the table, and its index gives the byte.
std::optional<char> Cp1252ByteOf(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (std::size_t index = 0; index < kHighControlRow.size(); ++index)
        if (kHighControlRow[index] == code) return static_cast<char>(0x80 + index);
    return std::nullopt;
}

// Decodes the character at `position` and moves past it; nothing when the
// bytes there are no well-formed UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    // The lead byte's high bits give the length; a continuation byte (10xxxxxx) or any byte from
    // 0xF8 up gives 0 and fails.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || position + length > text.size()) return std::nullopt;
    // 0x7F >> length keeps only the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[position + index]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as C0 80, which decodes to 0, below the two-byte minimum 0x80.
    // Also rejects code points above 0x10FFFF and surrogates.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    position += length;
    return code;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each byte yields one to three UTF-8 bytes, so the reserve is only a lower bound.
    for (char byte : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    std::string out;
    for (std::size_t position = 0; position < text.size();) {
        const std::optional<char32_t> code = NextCodePoint(text, position);
        const std::optional<char> byte = code ? Cp1252ByteOf(*code) : std::nullopt;
        if (!byte) return std::nullopt;
        out += *byte;
    }
    return out;
}
