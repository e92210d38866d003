// Line breaking and font choice on their own, with a fixed-width measure: where lines end, and
// which font of a chain each character goes to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/CodePoints.h"
#include "engine/text/FaceChoice.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/UnicodeInfo.h"
#include "text/BreakingSupport.h"

using namespace engine::text;

namespace {

using texttest::broken;

struct BreakCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

TEST(LineBreaking, BreaksWhereAReaderExpects)
{
    const BreakCase cases[] = {
        {"fits", "Gold 100", 20, {"Gold 100"}},
        {"no width: newlines only", "Tap to\nshoot", 0, {"Tap to", "shoot"}},
        {"empty lines kept", "a\n\nb", 0, {"a", "", "b"}},
        {"greedy at spaces", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
        {"spaces at a wrap dropped", "aa    bb", 3, {"aa", "bb"}},
        {"word longer than the line", "abcdefg hi", 3, {"abc", "def", "g", "hi"}},
        {"newline inside wrapped text", "aa bb\ncc dd ee", 5, {"aa bb", "cc dd", "ee"}},
        // Thai: no spaces between words; marks (zero width here) stay on their consonant.
        {"thai breaks between characters", "ที่นี่น้ำ", 2, {"ที่นี่", "น้ำ"}},
        {"thai leading vowel stays with its consonant", "เกเกเ", 3, {"เก", "เกเ"}},
        {"thai leading vowel never ends a line", "เกเก", 1, {"เก", "เก"}},
        // Thai words by dictionary: "what" is one word, never "ทำอะ|ไร" (do + half of "what").
        {"thai between words", "ทำอะไร", 4, {"ทำ", "อะไร"}},
        {"thai greeting by words", "แตะหนึ่งครั้งเพื่อดูสินค้า", 8, {"แตะหนึ่ง", "ครั้งเพื่อดู", "สินค้า"}},
        // A dash stays at the end of its line; UAX #14 alone would start the next line with it.
        {"spaced dash", "aa bb — cc", 6, {"aa", "bb —", "cc"}},
        {"closing marks never start a line", "aa (bb) cc!", 8, {"aa (bb)", "cc!"}},
        {"a hyphen breaks after itself", "aa well-known", 8, {"aa well-", "known"}},
        {"a range of numbers stays whole", "Level 50-500", 9, {"Level", "50-500"}},
        // Vietnamese writes a word's syllables apart: a no-break space keeps "kim cương" whole.
        {"no-break space", "Giá kim\u00A0cương", 9, {"Giá", "kim\u00A0cương"}},
    };
    for (const BreakCase& c : cases) EXPECT_EQ(broken(c.text, c.width), c.lines) << c.name;
}

TEST(LineBreaking, SaysWhenAWordHadToBeCut)
{
    const auto wholeWords = [](const std::string& text, float width) {
        const std::vector<CodePoint> points = decodeUtf8(text);
        std::vector<LineSpan> lines;
        LineBreakScratch scratch;
        return breakLines(points, width, [](std::size_t begin, std::size_t end) { return static_cast<float>(end - begin); }, lines, scratch);
    };
    EXPECT_TRUE(wholeWords("aa bb cc", 5));
    EXPECT_TRUE(wholeWords("aa bb cc", 0)) << "no width, no wrap";
    EXPECT_FALSE(wholeWords("abcdefg hi", 3));
    EXPECT_FALSE(wholeWords("ok\nabcdefg", 4)) << "in any paragraph";
}

TEST(LineBreaking, NoLineStartsWithADashOrAClosingMark)
{
    for (char32_t c : {U'-', U'\u2013', U'\u2014', U')', U']', U'\u00BB', U'\u201D', U'!', U'?', U',', U'.', U':', U';'}) {
        EXPECT_TRUE(neverStartsLine(c)) << static_cast<unsigned>(c);
    }
    for (char32_t c : {U'a', U'(', U'$', U'5', U'\u0E01', U'\u0416'}) EXPECT_FALSE(neverStartsLine(c)) << static_cast<unsigned>(c);
    BreakOpportunities opportunities;
    EXPECT_TRUE(opportunities.usesIcu()) << "ICU's data is there";
}

// Width 1 forces a break after nearly every letter, the hardest case for the two accents stacked
// on the "e".
TEST(LineBreaking, NoLineStartsWithAMark)
{
    // Vietnamese written with combining accents, in a line one character wide.
    const std::string text = "Vie\u0302\u0301t Nam";
    for (const std::string& line : broken(text, 1)) {
        // Calling front() on an empty line would be undefined, so the test stops here first.
        ASSERT_FALSE(line.empty());
        EXPECT_FALSE(isExtendingMark(decodeUtf8(line).front().value)) << line;
    }
}

// Three fonts: Latin only, Latin with Cyrillic, Thai only (with its marks).
bool fakeProvides(int font, char32_t c)
{
    // The ranges do not overlap, and the space falls in the Latin one, so font 2 does not provide
    // it. The expected choices below still give it spaces, as in the leading-space case.
    const bool latin = c < 0x250;
    const bool cyrillic = c >= 0x400 && c < 0x500;
    const bool thai = c >= 0xE00 && c < 0xE80;
    switch (font) {
    case 0: return latin;
    case 1: return latin || cyrillic;
    case 2: return thai;
    default: return false;
    }
}

std::vector<int> fontsOf(const std::string& text)
{
    // The 3 must match the fonts handled in fakeProvides; the result holds one font index per code
    // point, not per byte.
    return chooseFaces(decodeUtf8(text), 3, fakeProvides);
}

struct ChoiceCase {
    const char* name;
    std::string text;
    std::vector<int> fonts;
};

// The cases step from coarse to fine. "Hi Жук" goes wholly to font 1, even the letters font 0 has,
// because font 1 covers everything. In "aЖก" no font covers the single word, so each character
// takes the first font that has it: 0, 1, 2.
TEST(FontChoice, TheCoarsestChoiceCoverageAllows)
{
    const ChoiceCase cases[] = {
        {"all in the first font", "Gold!", {0, 0, 0, 0, 0}},
        {"one font for the whole text when one has it all", "Hi Жук", {1, 1, 1, 1, 1, 1}},
        {"else word by word, spaces with the word before", "Go ทอง", {0, 0, 0, 2, 2, 2}},
        {"else character by character", "aЖก", {0, 1, 2}},
        {"a mark goes with its base", "xก\u0E34", {0, 2, 2}},
        {"missing everywhere: the first font", "a\u4E00", {0, 0}},
        {"leading spaces take the font after them", " ก", {2, 2}},
    };
    for (const ChoiceCase& c : cases) EXPECT_EQ(fontsOf(c.text), c.fonts) << c.name;
    // With no font to fall back on, each character gets -1, which callers must not use as an
    // index.
    EXPECT_EQ(chooseFaces(decodeUtf8("ab"), 0, fakeProvides), (std::vector<int>{-1, -1})) << "no fonts at all";
}

// A lead byte without its continuation costs one replacement, and the "(" after it survives. The
// valid three-byte sequence decodes to U+0E01. The overlong four-byte sequence at the end is
// rejected byte by byte, giving four replacements instead of one.
TEST(Utf8, BrokenBytesBecomeReplacementCharacters)
{
    const std::vector<CodePoint> points = decodeUtf8("a\xC3(\xE0\xB8\x81\xF0\x80\x80\x80");
    std::vector<char32_t> values;
    for (const CodePoint& point : points) values.push_back(point.value);
    EXPECT_EQ(values, (std::vector<char32_t>{'a', 0xFFFD, '(', 0x0E01, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}));
}

} // namespace
