// Every character the game can show in any of its languages has a font in the chain of both faces
// the game uses: no missing-glyph boxes anywhere in the string files.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/PropertyList.h"
#include "engine/base/Value.h"
#include "engine/text/CodePoints.h"
#include "engine/text/FaceChoice.h"
#include "engine/text/TextLayout.h"
#include "engine/text/UnicodeInfo.h"
#include "TextTestSupport.h"

using namespace engine;
using namespace texttest;

namespace {

class CoverageTest : public TextTest {};

constexpr const char* kLanguages[] = {"en", "ru", "th", "tr", "vi"};

std::string codePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

TEST_F(CoverageTest, TheStagedChainsAreComplete)
{
    for (const char* face : {kTitleFont, kThinFont}) {
        const text::FontChain& chain = text::fonts()->chainFor(face);
        EXPECT_EQ(chain.size(), 4u) << face << ": its own face and three fallbacks, all staged by the build";
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(CoverageTest, EveryCharacterOfEveryStringFileHasAFont)
{
    text::FontLibrary& fonts = *text::fonts();
    for (const char* face : {kTitleFont, kThinFont}) {
        const text::FontChain& chain = fonts.chainFor(face);
        ASSERT_FALSE(chain.empty()) << face;
        for (const char* language : kLanguages) {
            const std::string file = std::string(language) + ".lproj/strings.plist";
            Dictionary* strings = PropertyList::readDictionaryFromFile(file);
            ASSERT_NE(strings, nullptr) << file;
            ASSERT_GT(strings->count(), 30u) << file;

            std::vector<std::string> missing;
            std::size_t checked = 0;
            for (const auto& [key, value] : strings->stringEntries()) {
                const auto* entry = dynamic_cast<const String*>(value.get());
                ASSERT_NE(entry, nullptr) << file << " " << key;
                for (const text::CodePoint& point : text::decodeUtf8(entry->getString())) {
                    if (text::needsNoGlyph(point.value)) continue;
                    ++checked;
                    bool found = false;
                    for (const text::ChainFont& font : chain) found = found || fonts.provides(*font.file, point.value);
                    if (!found) missing.push_back(key + " " + codePointName(point.value));
                }
            }
            EXPECT_GT(checked, 100u) << file;
            EXPECT_TRUE(missing.empty()) << face << ", " << file << ": no font for " << missing.size()
                                         << " characters, first " << missing.front();
        }
    }
}

// The shaper builds a letter the font lacks from its parts: Turkish stays in the label's own face,
// while Vietnamese letters with a dot below (not in it) come from the next font.
TEST_F(CoverageTest, LettersBuiltFromTheirPartsCountAsTheFacesOwn)
{
    text::FontLibrary& fonts = *text::fonts();
    const text::FontChain& chain = fonts.chainFor(kTitleFont);
    ASSERT_GE(chain.size(), 2u);
    struct Case {
        char32_t letter;
        bool inOwnFace;
    };
    const Case cases[] = {{U'ğ', true}, {U'İ', true}, {U'ş', true}, {U'ạ', false}, {U'ơ', false}, {U'Ж', false}};
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.provides(*chain[0].file, c.letter), c.inOwnFace) << codePointName(c.letter);
        EXPECT_TRUE(fonts.provides(*chain[1].file, c.letter)) << codePointName(c.letter);
    }
}

// Every text of a language, with the digits and "$" shown beside them, as the string table hands
// them to the text module.
std::string languageSample(const char* language)
{
    Dictionary* strings = PropertyList::readDictionaryFromFile(std::string(language) + ".lproj/strings.plist");
    std::string sample = "0123456789$";
    if (!strings) return sample;
    for (const auto& [key, value] : strings->stringEntries()) {
        if (const auto* entry = dynamic_cast<const String*>(value.get())) sample += entry->getString();
    }
    return sample;
}

// One face per language: the label's own face where it has every letter of the language (English;
// Turkish, whose ğ and İ it builds from their parts), else the first fallback that has them all.
TEST_F(CoverageTest, EachLanguageShowsInOneFaceTheLabelsOwnWhereItCoversTheLanguage)
{
    text::FontLibrary& fonts = *text::fonts();
    const struct {
        const char* language;
        int face;   // in the chain without a language: 0 the label's own, 1 Latin and Cyrillic, 2 Thai
    } cases[] = {{"en", 0}, {"tr", 0}, {"vi", 1}, {"ru", 1}, {"th", 2}};
    for (const char* face : {kTitleFont, kThinFont}) {
        text::setLanguageSample({});
        const text::FontChain plain = fonts.chainFor(face);
        ASSERT_EQ(plain.size(), 4u) << face;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(face) + " in " + c.language);
            const unsigned before = fonts.generation();
            const std::string sample = languageSample(c.language);
            text::setLanguageSample(sample);
            EXPECT_NE(fonts.generation(), before) << "laid-out labels are laid out again";
            const text::FontChain& chain = fonts.chainFor(face);
            ASSERT_EQ(chain.size(), plain.size());
            EXPECT_EQ(chain[0].file, plain[static_cast<std::size_t>(c.face)].file);
            EXPECT_FLOAT_EQ(chain[0].sizeScale, plain[static_cast<std::size_t>(c.face)].sizeScale) << "sized as when it stood in";
            const std::vector<text::CodePoint> points = text::decodeUtf8(sample);
            const std::vector<int> faces = text::chooseFaces(points, static_cast<int>(chain.size()),
                                                             [&](int font, char32_t ch) { return fonts.provides(*chain[static_cast<std::size_t>(font)].file, ch); });
            EXPECT_EQ(std::count(faces.begin(), faces.end(), 0), static_cast<long>(faces.size())) << "every text in the one face";
        }
    }
}

// "Thoát màn" has no letter the main face lacks, "Màn tiếp theo" has: in Vietnamese both show in
// the same face, side by side in the pause dialog.
TEST_F(CoverageTest, NeighbouringLabelsOfOneLanguageShareTheirFace)
{
    text::FontLibrary& fonts = *text::fonts();
    const auto facesOf = [&](const std::string& words) {
        const text::FontChain& chain = fonts.chainFor(kTitleFont);
        text::LayoutRequest request{};
        request.text = words;
        request.chain = &chain;
        request.pixelSize = 64;
        request.alignment = TextAlignment::Center;
        std::vector<TTF_Font*> used;
        for (const text::LaidRun& run : text::layOutText(fonts, request).runs) used.push_back(run.fill);
        return used;
    };
    text::setLanguageSample(languageSample("vi"));
    const std::vector<TTF_Font*> exitLevel = facesOf("Thoát màn");
    const std::vector<TTF_Font*> nextLevel = facesOf("Màn tiếp theo");
    ASSERT_FALSE(exitLevel.empty());
    ASSERT_FALSE(nextLevel.empty());
    for (TTF_Font* font : exitLevel) EXPECT_EQ(font, exitLevel.front());
    for (TTF_Font* font : nextLevel) EXPECT_EQ(font, exitLevel.front()) << "one face for the whole screen";
}

} // namespace
