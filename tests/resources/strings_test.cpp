// The game's texts, and the desktop's game-service words in the host's texts beside them: every
// language defines exactly the keys the game looks up, each as plain, non-empty text, in clean UTF-8
// that the label renderer can draw.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/core/StringKeys.h"
#include "desktop/services/ServiceTexts.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Checks each language's strings.plist in two ways: as a parsed Dictionary, for its keys and
// values, and as raw bytes, for repeated keys and bad encoding. The keys come from kStringKeys and
// the languages from LANGUAGE_FILES, so an entry added to either is tested without a change here.
// The parameterised tests run once per language, and a further test compares each language with
// English. The helpers return sets or text instead of asserting, so that a failure can print what
// differs, and textFault is itself tested on made-up bytes.
const std::vector<std::string> kGameKeys(kStringKeys.begin(), kStringKeys.end());

// Buttons, titles and the words the game puts a number after: they sit on one line.
const std::set<std::string> kSingleLineKeys = {
    "about", "instruction", "automatic", "day", "night", "random", "next_level", "exit_level",
    "choose_language", "game_name", "next", "level", "your_saved_game_is", "resume", "new_game",
    "yes", "no", "the_goal_is", "game_saved_at", "this_level_beginning_moment", "game_over",
    "total_money_earned", "new_high_score", "level_completed", "money_earned",
};

// The language folders of the string files the game loads ("en" of "en.lproj/strings.plist").
const std::vector<std::string> kLanguages = [] {
    std::vector<std::string> folders;
    // Cuts "en.lproj/strings.plist" down to "en". A name without ".lproj" is kept whole, because
    // substr takes everything when find returns npos.
    for (const char* file : LANGUAGE_FILES) folders.push_back(std::string(file).substr(0, std::string(file).find(".lproj")));
    return folders;
}();

// Joins the path from the resource folder itself instead of asking the search paths, so the parser
// and the byte reader open the same file.
std::string stringsPath(const std::string& language)
{
    return std::string(QZ_RESOURCE_DIR) + "/" + language + ".lproj/strings.plist";
}

// Binary mode keeps a "\r\n" as it is on every platform, so textFault can see the '\r'. A file
// that cannot be opened gives an empty string, which callers have to check for.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::set<std::string> keysOf(const Dictionary& strings)
{
    const auto keys = strings.allKeys();
    return {keys.begin(), keys.end()};
}

// Puts the keys in sorted order with commas between them, as in "day, next". An empty set reads
// "(none)", so that a failure message never ends in nothing.
std::string listed(const std::set<std::string>& keys)
{
    std::string text;
    for (const auto& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text.empty() ? "(none)" : text;
}

// Returns `want` minus `have`, so the order of the arguments matters: with {a, b} and {b, c} it
// gives {c}, and swapped it gives {a}. The tests call it both ways to tell missing keys from extra
// ones.
std::set<std::string> missingFrom(const std::set<std::string>& have, const std::set<std::string>& want)
{
    std::set<std::string> missing;
    for (const auto& key : want) {
        if (!have.count(key)) missing.insert(key);
    }
    return missing;
}

// Moves on by the whole length of each match, so matches do not overlap: "aa" is found once in
// "aaa". `part` must not be empty, or the search would stay in place and the loop would not end.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Empty when `bytes` is well-formed UTF-8 with no control characters but newline and tab,
// else what is wrong and at which byte.
std::string textFault(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            // One-byte characters need only the control check. Carriage return counts as a fault
            // here, so "Yes\r\n" is reported as character 13 at byte 3.
            if ((lead < 0x20 && lead != '\n' && lead != '\t') || lead == 0x7f) {
                return "control character " + std::to_string(lead) + " at byte " + std::to_string(i);
            }
            ++i;
            continue;
        }
        // `length` counts the lead byte too, and `smallest` is the lowest code that needs that
        // many bytes. The lead gives the top bits and each further byte adds six: e0 b8 94 goes
        // from 0 to 0x38 to 0xe14, a Thai letter.
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if ((lead & 0xe0) == 0xc0) { length = 2; code = lead & 0x1f; smallest = 0x80; }
        else if ((lead & 0xf0) == 0xe0) { length = 3; code = lead & 0x0f; smallest = 0x800; }
        else if ((lead & 0xf8) == 0xf0) { length = 4; code = lead & 0x07; smallest = 0x10000; }
        else return "bad UTF-8 lead byte at byte " + std::to_string(i);
        // Has to come before the loop below, which reads bytes[i + k] without a bounds check of
        // its own.
        if (i + length > bytes.size()) return "UTF-8 sequence cut short at byte " + std::to_string(i);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80) return "bad UTF-8 continuation at byte " + std::to_string(i + k);
            code = (code << 6) | (next & 0x3f);
        }
        // The bytes c0 af decode to 0x2f, which fits in one byte and lies below the 0x80 that a
        // two-byte form must reach.
        if (code < smallest) return "overlong UTF-8 at byte " + std::to_string(i);
        // Surrogates are halves of UTF-16 pairs, not characters: ed a0 80 decodes to 0xd800. The
        // upper limit also stops the leads f5 to f7, which pass the four-byte mask above.
        if ((code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
            return "no Unicode character at byte " + std::to_string(i);
        }
        i += length;
    }
    return {};
}

class StringsFileTest : public enginetest::EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StringsFileTest, DefinesExactlyTheGameKeysEachOnceAsNonEmptyText)
{
    const std::string path = stringsPath(GetParam());
    Dictionary* strings = PropertyList::readDictionaryFromFile(path);
    ASSERT_NE(strings, nullptr) << path << " does not parse";

    // Both sides become sets, so neither the order in the file nor the order in kStringKeys
    // matters.
    const std::set<std::string> gameKeys(kGameKeys.begin(), kGameKeys.end());
    const std::set<std::string> keys = keysOf(*strings);
    EXPECT_EQ(keys, gameKeys) << path << "\n  missing: " << listed(missingFrom(keys, gameKeys))
                              << "\n  unused: " << listed(missingFrom(gameKeys, keys));
    // The reader keeps the last of two equal keys; a second entry would silently win.
    EXPECT_EQ(occurrences(readBytes(path), "<key>"), strings->count()) << path << " repeats a key";

    // The casts find entries that parsed as another type, such as a nested dictionary. The ASSERT
    // stops at the first of these, since the next line reads through the pointer.
    for (const auto& [key, value] : strings->stringEntries()) {
        const auto* text = dynamic_cast<const String*>(value.get());
        ASSERT_NE(text, nullptr) << path << ": \"" << key << "\" is not a <string>";
        EXPECT_FALSE(text->getString().empty()) << path << ": \"" << key << "\" is empty";
    }
    // A file can parse and still draw a complaint from the reader, so the log must be empty as
    // well.
    EXPECT_TRUE(logLines().empty());
}

TEST_P(StringsFileTest, HoldsPlainTextTheGameCanShowAsItIs)
{
    const std::string path = stringsPath(GetParam());
    Dictionary* strings = PropertyList::readDictionaryFromFile(path);
    ASSERT_NE(strings, nullptr) << path << " does not parse";

    for (const auto& [key, value] : strings->stringEntries()) {
        const auto* text = dynamic_cast<const String*>(value.get());
        if (!text || text->getString().empty()) continue;  // reported by the key test
        // The skip above guarantees at least one character, which front() and back() below need.
        // Their casts to unsigned char matter because isspace is undefined for negative values,
        // which bytes from 0x80 up can be.
        const std::string& s = text->getString();
        // Labels draw the text literally: a written-out "\n" or a "%d" would show on screen.
        EXPECT_EQ(s.find('\\'), std::string::npos) << path << ": \"" << key << "\" holds a backslash";
        EXPECT_EQ(s.find('%'), std::string::npos) << path << ": \"" << key << "\" holds a format sign";
        // The game adds " 5" or " $1230" itself; edge blanks would double the gap or misalign.
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(s.front())) ||
                     std::isspace(static_cast<unsigned char>(s.back())))
            << path << ": \"" << key << "\" starts or ends with a blank";
        // Keys outside this set may hold line breaks.
        if (kSingleLineKeys.count(key)) {
            EXPECT_EQ(s.find('\n'), std::string::npos) << path << ": \"" << key << "\" must stay on one line";
        }
    }
    const auto* name = strings->objectForKeyAs<String>("game_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Quarvelin Zantor") << path << ": the name is the same in every language";
}

TEST_P(StringsFileTest, IsCleanUtf8WithoutControlCharacters)
{
    const std::string path = stringsPath(GetParam());
    const std::string bytes = readBytes(path);
    // Without this check a missing file would pass, as textFault finds nothing wrong with an empty
    // string.
    ASSERT_FALSE(bytes.empty()) << path << " is missing or empty";
    EXPECT_EQ(textFault(bytes), "") << path;
}

// The folder name becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores. A folder such as "pt-BR" would need its hyphen replaced in the lambda.
INSTANTIATE_TEST_SUITE_P(Languages, StringsFileTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

class StringsTest : public enginetest::EngineTest {};

// Compares the files with one another and does not use the game's key list, so it shows which
// language has drifted from English even when that list has changed.
TEST_F(StringsTest, EveryLanguageDefinesTheSameKeysAsEnglish)
{
    Dictionary* english = PropertyList::readDictionaryFromFile(stringsPath("en"));
    ASSERT_NE(english, nullptr);
    const std::set<std::string> englishKeys = keysOf(*english);
    for (const auto& language : kLanguages) {
        Dictionary* strings = PropertyList::readDictionaryFromFile(stringsPath(language));
        ASSERT_NE(strings, nullptr) << language;
        const std::set<std::string> keys = keysOf(*strings);
        EXPECT_EQ(keys, englishKeys) << language << "\n  lacks: " << listed(missingFrom(keys, englishKeys))
                                     << "\n  adds: " << listed(missingFrom(englishKeys, keys));
    }
}

// The byte check must catch the faults an editor or a bad copy brings in.
TEST(StringsTextCheck, FindsBrokenUtf8AndControlCharacters)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool clean;
    };
    // The NUL case gives its length because a string built from the bare literal would end at the
    // NUL, leaving a clean "a". The cut-short case has a lead that promises three bytes and only
    // two bytes in all, so the length check catches it.
    const std::vector<Case> cases = {
        {"Vietnamese, Thai, Cyrillic, Turkish", "Màn tiếp ด่าน ё ış\n\t", true},
        {"four-byte character", "\xf0\x9f\x92\x8e", true},
        {"Windows line end", "Yes\r\n", false},
        {"NUL", std::string("a\0b", 3), false},
        {"DEL", "a\x7f", false},
        {"Latin-1 byte", "Gr\xfcn", false},
        {"stray continuation", "\x80", false},
        {"cut-short sequence", "\xe0\xb8", false},
        {"overlong slash", "\xc0\xaf", false},
        {"UTF-16 surrogate", "\xed\xa0\x80", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textFault(c.bytes).empty(), c.clean) << c.what << ": " << textFault(c.bytes);
    }
}

} // namespace

// ---- the desktop's game services, in the host's texts beside each string file ---------------

namespace {

std::string hostTextsPath(const std::string& language)
{
    return std::string(QZ_RESOURCE_DIR) + "/" + language + ".lproj/desktop.plist";
}

// The number each achievement is won at, as its text must say it (0: it says none, "a stone").
constexpr int kWonAt[config::kAchievementSlotCount] = {
    5000, 25000, 100000, 500000, 2500000,  // money in one game
    20, 250, 1000,                         // gold nuggets
    10, 150, 500,                          // diamonds
    1, 10, 50, 200,                        // levels completed
    0, 30, 100,                            // stones blown up on the claw
    0, 30, 100, 0, 30, 100, 0, 30, 100, 0, 30, 100, 0, 30, 100,  // the five shop items
    0, 30, 100, 0, 30, 100,                // stones with the book, diamonds with the polish
    500,                                   // five catches of $500 or more in a row
    0, 800, 0, 0,                          // a level cleared; the bag's $800, drink, dynamite
};

std::string digitsOf(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

class ServicesTextsTest : public enginetest::EngineTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        texts = PropertyList::readDictionaryFromFile(hostTextsPath(GetParam()));
        ASSERT_NE(texts, nullptr) << hostTextsPath(GetParam()) << " does not parse";
    }
    void TearDown() override
    {
        texts = nullptr;  // before the leak check
        EngineTest::TearDown();
    }
    std::string textOf(const std::string& key) const
    {
        const auto* text = texts->objectForKeyAs<String>(key);
        return text ? text->getString() : std::string();
    }

    RefPtr<Dictionary> texts;
};

TEST_P(ServicesTextsTest, NamesEveryAchievementAndHowToWinItWithTheNumberItIsWonAt)
{
    for (const char* word : desktop::kServiceWords) EXPECT_FALSE(textOf(word).empty()) << GetParam() << ": " << word;
    for (int slot = 1; slot <= config::kAchievementSlotCount; ++slot) {
        const std::string name = textOf(desktop::achievementKey(slot, "name"));
        const std::string how = textOf(desktop::achievementKey(slot, "how"));
        ASSERT_FALSE(name.empty() || how.empty()) << GetParam() << ": slot " << slot;
        EXPECT_EQ(name.find('\n'), std::string::npos) << GetParam() << ": a name stands on one line, slot " << slot;
        const int number = kWonAt[slot - 1];
        EXPECT_EQ(digitsOf(how), number ? std::to_string(number) : "") << GetParam() << ": slot " << slot << " is won at " << number << ": \"" << how << "\"";
    }
}

TEST_P(ServicesTextsTest, HoldsPlainTextWithItsPlaceholdersTwelveMonthsAndAYearOffset)
{
    EXPECT_EQ(textFault(readBytes(hostTextsPath(GetParam()))), "") << GetParam();
    for (const auto& [key, value] : texts->stringEntries()) {
        const auto* text = dynamic_cast<const String*>(value.get());
        ASSERT_NE(text, nullptr) << GetParam() << ": \"" << key << "\" is not a <string>";
        const std::string& s = text->getString();
        if (s.empty()) continue;  // the host's own test says so
        EXPECT_EQ(s.find('\\'), std::string::npos) << GetParam() << ": \"" << key << "\"";
        EXPECT_EQ(s.find('%'), std::string::npos) << GetParam() << ": \"" << key << "\"";
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(s.front())) || std::isspace(static_cast<unsigned char>(s.back())))
            << GetParam() << ": \"" << key << "\" starts or ends with a blank";
    }
    for (const char* mark : {"{won}", "{all}"}) EXPECT_NE(textOf("won_count").find(mark), std::string::npos) << GetParam() << " " << mark;
    for (const char* mark : {"{day}", "{month}", "{year}"}) EXPECT_NE(textOf("date_format").find(mark), std::string::npos) << GetParam() << " " << mark;
    const std::string months = textOf("months");
    EXPECT_EQ(std::count(months.begin(), months.end(), '|'), 11) << GetParam() << ": twelve months";
    EXPECT_EQ(months.find("||"), std::string::npos) << GetParam() << ": no month is empty";
    // The Thai calendar counts from the Buddha's death; the others from the Christian era.
    EXPECT_EQ(textOf("year_offset"), GetParam() == "th" ? "543" : "0");
}

INSTANTIATE_TEST_SUITE_P(Languages, ServicesTextsTest, ::testing::ValuesIn(kLanguages), [](const auto& info) { return info.param; });

} // namespace
