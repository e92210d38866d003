// Text between UTF-8 and Java's UTF-16: characters outside the BMP become surrogate pairs, and
// malformed input becomes U+FFFD without losing what follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/JniUtf16.h"

namespace {

using Units = std::vector<std::uint16_t>;

// One row of the decoding table: the bytes go in and utf16 is the full expected output, so a row
// also fixes how many replacement units malformed bytes cost.
struct Utf8Case {
    const char* what;
    std::string utf8;
    Units utf16;
};

TEST(JniUtf16, DecodesUtf8)
{
    // U+1F600 less 0x10000 is 0xF600; its top ten bits, 0x3D, give 0xD83D and its low ten, 0x200,
    // give 0xDE00. A hex escape swallows every hex digit after it, so the malformed rows continue
    // with z, not with a letter from a to f.
    const std::vector<Utf8Case> cases = {
        {"ascii", "ab", {0x61, 0x62}},
        {"two bytes", "\u00fc", {0x00FC}},
        {"three bytes", "\u20ac", {0x20AC}},
        {"outside the BMP", "\U0001F600", {0xD83D, 0xDE00}},
        {"the last code point", "\U0010FFFF", {0xDBFF, 0xDFFF}},
        {"a stray continuation byte", "a\x80z", {0x61, 0xFFFD, 0x7A}},
        {"a cut-off sequence at the end", "a\xE2\x82", {0x61, 0xFFFD, 0xFFFD}},
        {"a lead byte before ascii", "\xC3z", {0xFFFD, 0x7A}},
        {"an overlong form", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"an encoded surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16);
        // Only rows without U+FFFD are taken back to UTF-8, since a replaced byte cannot be
        // recovered.
        if (c.utf16.end() == std::find(c.utf16.begin(), c.utf16.end(), 0xFFFD)) {
            EXPECT_EQ(engine::utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8);
        }
    }
}

TEST(JniUtf16, HalfPairsBecomeReplacementCharacters)
{
    // An unpaired half costs one U+FFFD, and the unit after it must still come through.
    const Units loneHigh = {0x61, 0xD83D, 0x62};
    const Units loneLow = {0xDE00, 0x61};
    const Units highAtEnd = {0x61, 0xD83D};
    EXPECT_EQ(engine::utf16ToUtf8(loneHigh.data(), loneHigh.size()), "a\uFFFDb");
    EXPECT_EQ(engine::utf16ToUtf8(loneLow.data(), loneLow.size()), "\uFFFDa");
    EXPECT_EQ(engine::utf16ToUtf8(highAtEnd.data(), highAtEnd.size()), "a\uFFFD");
}

} // namespace
