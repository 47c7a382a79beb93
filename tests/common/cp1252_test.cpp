/*
 * Checks the CP1252 codec against tables that pair byte strings with UTF-8 text. Pairs that
 * convert without loss go through toUtf8 and fromUtf8, and canEncode has to accept them. Text the
 * code page cannot hold goes through fromUtf8, which puts question marks in its place, and
 * canEncode has to refuse it. Two more tests cover the 256 byte values and seeded random noise.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct CodecCase {
    // Becomes part of the test name, so within a table it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::string cp1252;  // bytes in the file
    std::string utf8;    // text in memory
};

std::ostream& operator<<(std::ostream& out, const CodecCase& c) { return out << c.name; }

class Cp1252RoundTrip : public testing::TestWithParam<CodecCase> {};

TEST_P(Cp1252RoundTrip, DecodesBytesToUtf8)
{
    EXPECT_EQ(tess::cp1252::toUtf8(GetParam().cp1252), GetParam().utf8);
}

TEST_P(Cp1252RoundTrip, EncodesUtf8ToBytes)
{
    EXPECT_EQ(tess::cp1252::fromUtf8(GetParam().utf8), GetParam().cp1252);
    EXPECT_TRUE(tess::cp1252::canEncode(GetParam().utf8));
}

// The bytes 81, 8D, 8F, 90 and 9D have no character in the page; they decode to the code point of
// the same number, so they can be written back unchanged. The split in "\x92" "an" ends the hex
// escape, which would otherwise take the a as a further digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp1252RoundTrip,
    testing::Values(
        CodecCase{"ascii", "Docteur Martin", "Docteur Martin"},
        CodecCase{"accents_latin1", "\xC9tienne F\xEAte \xE0 No\xEBl", "Étienne Fête à Noël"},
        CodecCase{"euro_sign", "12 \x80", "12 €"},
        CodecCase{"oe_ligature", "\x9C" "uf \x8C" "UVRE", "œuf ŒUVRE"},
        CodecCase{"typographic_quotes", "\x93l\x92" "an\x94", "“l’an”"},
        CodecCase{"dashes_ellipsis", "\x96\x97\x85", "–—…"},
        CodecCase{"caron_and_y_diaeresis", "\x8A\x9A\x9F\x8E\x9E", "ŠšŸŽž"},
        CodecCase{"nbsp_and_degree", "\xA0\xB0", "\u00A0°"},
        CodecCase{"undefined_bytes_kept_as_c1", "\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        CodecCase{"line_end_untouched", "a\r\nb", "a\r\nb"},
        CodecCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct LossyCase {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

std::ostream& operator<<(std::ostream& out, const LossyCase& c) { return out << c.name; }

class Cp1252Lossy : public testing::TestWithParam<LossyCase> {};

TEST_P(Cp1252Lossy, ReplacesWhatTheCodePageCannotHold)
{
    EXPECT_EQ(tess::cp1252::fromUtf8(GetParam().utf8), GetParam().cp1252);
    EXPECT_FALSE(tess::cp1252::canEncode(GetParam().utf8));
}

// A malformed sequence costs one question mark per byte, so ED A0 80 gives three, while the valid
// four-byte emoji gives one. U+0080 is refused although U+0081 is accepted, because byte 80
// already stands for the euro sign.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp1252Lossy,
    testing::Values(
        LossyCase{"greek_letter", "µg/α", "\xB5g/?"},  // micro sign is in the page, alpha is not
        LossyCase{"emoji_four_bytes", "a\U0001F600b", "a?b"},
        LossyCase{"c1_control_without_byte", "\u0080", "?"},
        LossyCase{"truncated_sequence", "caf\xC3", "caf?"},
        LossyCase{"stray_continuation", "\x80x", "?x"},
        LossyCase{"overlong_slash", "\xC0\xAF", "??"},
        LossyCase{"surrogate_encoded", "\xED\xA0\x80", "???"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Two bytes that decoded to the same character would fail here, since the encoder could give
    // back only one of them.
    EXPECT_EQ(tess::cp1252::fromUtf8(tess::cp1252::toUtf8(all)), all);
}

TEST(Cp1252, RandomBytesNeverBreakTheEncoder)
{
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(1252);
    for (int round = 0; round < 2000; ++round) {
        std::string noise(random() % 64, '\0');
        for (char& c : noise)
            c = static_cast<char>(random() % 256);
        // Random bytes read as UTF-8: each output byte stands for at most one
        // input byte, and the output decodes again.
        const std::string encoded = tess::cp1252::fromUtf8(noise);
        EXPECT_LE(encoded.size(), noise.size());
        // The noise itself is no reference, as its malformed parts were replaced; the encoded
        // bytes are, and must come back unchanged.
        EXPECT_EQ(tess::cp1252::fromUtf8(tess::cp1252::toUtf8(encoded)), encoded);
    }
}

}  // namespace
