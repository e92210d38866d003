// Every character the game can show in any of its languages has a font in the chain of both faces
// the game uses: no missing-glyph boxes anywhere in the string files.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/PropertyList.h"
#include "engine/base/Value.h"
#include "engine/text/CodePoints.h"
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

} // namespace
