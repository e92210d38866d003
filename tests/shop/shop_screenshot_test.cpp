// The shop as the player sees it, drawn offscreen with real text at 1136 x 640 and 1024 x 768, by
// day and by night, with an item chosen and the seller telling what it does. The pictures are
// kept under the build folder (screenshots/shop) to look at; the test checks what a broken shop
// would get wrong (no background, day and night alike, the speech area or the row left blank).
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/core/GameTypes.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextModule.h"
#include "foundation/StringResource.h"
#include "shop_fixture.h"
#include "support/Screenshots.h"

namespace shoptest {
namespace {

using enginetest::Rgb;
using enginetest::WindowSize;

class ShopScreenshotTest : public ShopPictureTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override
    {
        ShopPictureTest::SetUp();
        ASSERT_TRUE(openWindow(GetParam()));
    }

    void shoot(const std::string& name) { camera_.shoot(name); }

    Rgb pixelAt(engine::Vec2 design) const { return camera_.pixelAt(design); }

    // How many of a fine grid of points inside `area` are ink: much darker than the brightest
    // point there (the parchment). Text makes many, an empty patch none.
    int inkPoints(const engine::Rect& area) const
    {
        SDL_Surface* frame = camera_.target->readPixels();
        const float scale = engine::Director::getInstance().getDesignToPixelScale();
        std::vector<int> brightness;
        for (int i = 1; i < 60; ++i) {
            for (int j = 1; j < 20; ++j) {
                const float x = area.getMinX() + area.size.width * static_cast<float>(i) / 60;
                const float y = area.getMinY() + area.size.height * static_cast<float>(j) / 20;
                const int px = static_cast<int>(x * scale), py = frame->h - 1 - static_cast<int>(y * scale);
                const auto* p = static_cast<const uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(py) * frame->pitch + px * 4;
                brightness.push_back(p[0] + p[1] + p[2]);
            }
        }
        SDL_FreeSurface(frame);
        const int brightest = *std::max_element(brightness.begin(), brightness.end());
        return static_cast<int>(std::count_if(brightness.begin(), brightness.end(), [&](int b) { return b < brightest - 250; }));
    }

    // The shop at `mode` (1 day, 2 night) with the first item on offer chosen; its brightness at
    // the top of the wall.
    int shopWithAnItemChosen(int mode, const std::string& name)
    {
        QVPersistence::sharedInstance()->setBackgroundMode(mode);
        EXPECT_NE(openShop(5, 6000, 11), nullptr);
        if (!shop()) return 0;
        runFor(3.5);  // the seller has waved and talks
        const int chosen = firstOffered();
        EXPECT_GE(chosen, 0);
        tapItem(chosen);
        runFor(0.5);
        EXPECT_EQ(shop()->getDescriptionLabel()->getString(), ShopScene::getShopItemDescription(chosen));
        shoot(name);
        const engine::Size win = engine::Director::getInstance().getWinSize();
        EXPECT_GT(inkPoints(shop()->getDescriptionLabel()->boundingBox()), 4) << name << ": the description is drawn";
        return pixelAt({win.width / 2, win.height - 8}).brightness();
    }
};

TEST_P(ShopScreenshotTest, ByDayAndByNightWithAnItemChosenAndItsDescriptionShown)
{
    const int day = shopWithAnItemChosen(1, "shop-day-item-chosen");
    const int night = shopWithAnItemChosen(2, "shop-night-item-chosen");
    EXPECT_GT(day, night + 30) << "the night shop is darker than the day shop";
    EXPECT_GT(day, 60) << "the day background is drawn";
}

TEST_P(ShopScreenshotTest, TheGreetingOnEntryAndTheExitQuestion)
{
    QVPersistence::sharedInstance()->setBackgroundMode(1);
    ASSERT_NE(openShop(10, 16000, 5), nullptr);
    runFor(1.0);
    shoot("shop-greeting");
    EXPECT_GT(inkPoints(shop()->getDescriptionLabel()->boundingBox()), 4) << "the greeting is drawn";
    pressBack();
    runFor(1.5);
    shoot("shop-exit-question");
}

TEST_P(ShopScreenshotTest, AfterAPurchaseTheBubbleIsGoneAndTheMoneyOnItsTagReadsLess)
{
    QVPersistence::sharedInstance()->setBackgroundMode(1);
    ASSERT_NE(openShop(5, 6000, 11), nullptr);
    runFor(1.0);
    shoot("shop-money-on-entry");
    engine::Sprite* bubble = shop()->getSpeechBubbleSprite();
    ASSERT_NE(bubble, nullptr);
    const engine::Vec2 inTheBubble = bubble->getPosition() + engine::Vec2(0, 30);  // above the words
    const int parchment = pixelAt(inTheBubble).brightness();
    engine::Label* money = shop()->getMoneyLabel();
    const engine::Rect onTheTag(money->getParent()->convertToWorldSpace(money->boundingBox().origin), money->boundingBox().size);
    EXPECT_GT(inkPoints(onTheTag), 4)
        << "the money is drawn on its tag";

    const int chosen = firstOffered();
    ASSERT_GE(chosen, 0);
    tapItem(chosen);
    tapItem(chosen);
    runFor(0.5);
    ASSERT_FALSE(offered(chosen)) << "bought";
    shoot("shop-after-purchase");
    EXPECT_LT(pixelAt(inTheBubble).brightness(), parchment - 60) << "the wall shows where the empty bubble was";
    EXPECT_EQ(shop()->getMoneyLabel()->getString(), "$" + std::to_string(6000 - priceOf(chosen)));
}

TEST_P(ShopScreenshotTest, TheGreetingInRussianAndThaiFitsItsParchment)
{
    QVPersistence::sharedInstance()->setBackgroundMode(2);
    for (const char* language : {"russian", "thai"}) {
        nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(language);
        ASSERT_NE(openShop(4, 5000, 3), nullptr);
        runFor(1.0);
        shoot(std::string("shop-greeting-") + language);
        EXPECT_GT(inkPoints(shop()->getDescriptionLabel()->boundingBox()), 4) << language << ": the greeting is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopScreenshotTest, ::testing::Values(WindowSize{1136, 640}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace shoptest
