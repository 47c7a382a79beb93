/*
 * Converts text between Windows-1252 and UTF-8, one character at a time, with Unicode code points
 * as the middle step. Towards UTF-8, each byte goes through decodeByte and then appendUtf8. The
 * other way, nextCodePoint takes one sequence off the input and encodeCodePoint looks for its
 * byte. Both directions share the HighControls table, so a byte decoded and encoded again comes
 * back unchanged. No state is kept between calls.
 */
#include "common/cp1252.h"

#include <array>
#include <cstdint>

namespace tess::cp1252 {
namespace {

// Unicode code points of bytes 0x80-0x9F. The undefined bytes map to the C1
// control of the same number (Windows' own choice).
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControls[byte - 0x80];
    return byte;
}

// The byte for a code point, or -1 when the code page has none.
int encodeCodePoint(char32_t cp)
{
    // U+0080 to U+009F must not take this shortcut: most of those bytes stand for other
    // characters. U+0081 is found in the table and gives 0x81, while U+0080 is not there and gives
    // -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Three bytes are the longest form needed, because the highest code point decodeByte returns is
// U+2122. A code point above U+FFFF would need a fourth branch.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; advances `pos`. Returns -1 for a
// malformed sequence (one byte consumed).
long long nextCodePoint(std::string_view s, std::size_t& pos)
{
    // The caller must make sure that `pos` is inside `s`; both loops below test it first.
    const auto lead = static_cast<unsigned char>(s[pos]);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // Leads 0xC0 and 0xC1 could only start overlong forms, so the range begins at 0xC2 and
        // two-byte sequences need no overlong test later.
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++pos;
        return -1;
    }
    if (pos + length > s.size()) {
        ++pos;
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const auto cont = static_cast<unsigned char>(s[pos + i]);
        if ((cont & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (cont & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    // `pos` is still on the lead byte here, so a refused sequence is stepped over byte by byte. E0
    // 80 AF, an overlong 0x2F, gives -1 three times.
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return -1;
    }
    pos += length;
    return cp;
}

}  // namespace

char16_t toUnicode(unsigned char byte) { return static_cast<char16_t>(decodeByte(byte)); }

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        appendUtf8(out, decodeByte(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view utf8, char replacement)
{
    std::string out;
    // Each sequence yields one byte, so the result is never longer than the input.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const long long cp = nextCodePoint(utf8, pos);
        const int byte = cp < 0 ? -1 : encodeCodePoint(static_cast<char32_t>(cp));
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

bool canEncode(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const long long cp = nextCodePoint(utf8, pos);
        if (cp < 0 || encodeCodePoint(static_cast<char32_t>(cp)) < 0)
            return false;
    }
    return true;
}

}  // namespace tess::cp1252
