// The seller's words in every language: the greeting says that one tap tells and the next buys,
// and it and the five descriptions fit the speech area as the label lays them out.
#include <string>

#include "Classes/core/GameConfig.h"
#include "Classes/shop/ShopScene.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/text/TextModule.h"
#include "foundation/StringResource.h"
#include "shop_fixture.h"

namespace shoptest {
namespace {

// Measures the seller's texts with the text module installed against the label of an open shop,
// and checks their wording straight from the string resources. The keys listed here are looked up
// once for every language code, and each text is laid out in a label with the speech area's font,
// size, alignment and width. Further tests open the shop at several window shapes and search the
// greeting for the words that explain the two taps.
constexpr const char* kSpeechKeys[] = {"seller_talk", "dynamite_desc", "strength_desc", "lucky_clover_desc", "rock_desc",
                                       "diamond_polish_desc"};
constexpr float kLegibleSize = 11;

class ShopTextsTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        // The texts are measured by real layout, so the module has to be in place before a test
        // opens its shop. TearDown removes it only after the base fixture has finished.
        engine::text::install();
    }
    void TearDown() override
    {
        ShopTest::TearDown();
        engine::text::uninstall();
    }
    static std::string textIn(const char* key, const char* language)
    {
        const engine::String* text = nembrisk::StringResource::sharedInstance()->getString(key, language);
        // A missing text comes back as an empty string, which the caller reports with its language
        // and key instead of reading through a null pointer.
        return text ? text->getString() : std::string();
    }
};

TEST_F(ShopTextsTest, EveryLanguagesGreetingAndDescriptionsFitTheSpeechArea)
{
    ASSERT_NE(openShop(2, 1000), nullptr);
    engine::Label* speech = shop()->getDescriptionLabel();
    ASSERT_NE(speech, nullptr);
    const engine::Size box = speech->getDimensions();
    ASSERT_GT(box.width, 0) << "the speech area wraps its text";
    ASSERT_GT(box.height, 0);
    EXPECT_GE(speech->getFontSize(), kLegibleSize) << "the seller's words are readable";
    // The table of codes ends with a null pointer, so a language added before it is tested without
    // a change here.
    for (int language = 0; LANGUAGE_CODES[language]; ++language) {
        const char* code = LANGUAGE_CODES[language];
        for (const char* key : kSpeechKeys) {
            const std::string words = textIn(key, code);
            ASSERT_FALSE(words.empty()) << code << " " << key;
            // Height 0 leaves the block free to grow downwards while it wraps at the speech area's
            // width, so its content height is what the words really need.
            engine::Label* block = engine::Label::create(words, speech->getFontName(), speech->getFontSize(),
                                                         {box.width, 0}, speech->getHorizontalAlignment());
            EXPECT_LE(block->getContentSize().height, box.height)
                << code << " " << key << ": \"" << words << "\" needs more lines than the speech area holds";
        }
    }
}

TEST_F(ShopTextsTest, TheSpeechAreaStaysOnScreenAtFourThreeAndTwentyOneNine)
{
    for (float width : {1024.0f, 1136.0f, 1680.0f}) {
        const float height = width == 1024 ? 768 : width == 1136 ? 640 : 720;
        // The frame size is set before the shop opens, so that the scene is laid out for this
        // window.
        engine::Director::getInstance().setFrameSize({width, height});
        ASSERT_NE(openShop(2, 1000), nullptr);
        const engine::Size win = engine::Director::getInstance().getWinSize();
        const engine::Rect area = shop()->getDescriptionLabel()->boundingBox();
        EXPECT_GE(area.getMinX(), 0) << width << "x" << height;
        EXPECT_LE(area.getMaxX(), win.width) << width << "x" << height;
        EXPECT_LE(area.getMaxY(), win.height) << width << "x" << height;
        const engine::Rect button = shop()->getNextLevelButton()->boundingBox();
        EXPECT_LE(button.getMaxX(), win.width) << "the next-level button is on screen at " << width << "x" << height;
        EXPECT_FALSE(area.intersectsRect(button)) << "speech and button apart at " << width << "x" << height;
    }
}

// What the greeting must tell in each language: one tap shows, a second tap buys.
struct Greeting {
    const char* code;
    std::vector<const char*> words;
};

TEST_F(ShopTextsTest, TheGreetingTellsToTapOnceToSeeAndAgainToBuyInEveryLanguage)
{
    const Greeting greetings[] = {
        {"english", {"once", "again", "buy"}},
        {"russian", {"Нажми", "ещё раз", "твой"}},
        {"turkish", {"bir kez", "bir kez daha", "senin olsun"}},
        {"vietnamese", {"một lần", "lần nữa", "mua"}},
        {"thai", {"หนึ่งครั้ง", "อีกครั้ง", "ซื้อ"}},
    };
    for (const Greeting& greeting : greetings) {
        // A no-break space (which holds a Vietnamese word's syllables on one line) reads as a space.
        std::string text = textIn("seller_talk", greeting.code);
        // The no-break space takes two bytes in UTF-8, hence the length of 2. The search goes on
        // from the same position, which now holds a plain space, so the loop moves forward and
        // ends.
        for (std::size_t at = text.find("\u00A0"); at != std::string::npos; at = text.find("\u00A0", at)) text.replace(at, 2, " ");
        for (const char* word : greeting.words) {
            EXPECT_NE(text.find(word), std::string::npos) << greeting.code << ": \"" << text << "\" lacks \"" << word << "\"";
        }
    }
}

} // namespace
} // namespace shoptest
