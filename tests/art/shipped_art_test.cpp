// The pictures the game ships: the sheets load in the engine with every frame the game names, each
// of a plausible size and none on top of another; the splash pictures, the level's landscapes and
// the shop's room fill the 480 x 320 design screen at the content scale.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kPixelsPerUnit = 4;

const char* const kSwitchStems[] = {"sound-on-btn", "sound-off-btn", "music-on-btn", "music-off-btn"};
const char* const kLinkButtonStems[] = {"about-email-btn", "about-website-btn", "about-video-btn", "about-forum-btn", "about-twitter-btn",
                                        "about-community-btn"};
const char* const kPageButtonStems[] = {"page-back-btn", "page-forward-btn"};
const char* const kWideButtonStems[] = {"dialog-button-wide-gold", "dialog-button-wide-green", "dialog-button-wide-red"};
const char* const kMenuButtonStems[] = {"start-item",      "menu1-close-btn",         "menu1-open-btn",  "menu2-close-btn", "menu2-open-btn",
                                        "option-btn",      "achievement-android-btn", "leaderboard-btn", "facebook-btn",    "rate-btn",
                                        "more-games-btn",  "exit-item",               "input-level-btn"};

struct ExpectedFrame {
    std::string name;
    float width, height;  // the drawing's size in design units
};

struct ExpectedSheet {
    const char* plist;
    std::vector<ExpectedFrame> frames;
};

std::vector<ExpectedSheet> shippedSheets()
{
    ExpectedSheet general{"general-sheet.plist", {}};
    for (const char* language : {"english", "vietnamese", "turkish", "russian", "thai"}) {
        for (const char* state : {"0", "1"}) general.frames.push_back({std::string(language) + "-btn-" + state + ".png", 64, 28});
    }
    // The pause dialog's round switches and wide title buttons, the instruction dialog's board
    // and the pictures of its pages.
    for (const char* stem : kSwitchStems) {
        for (const char* state : {"0", "1"}) general.frames.push_back({std::string(stem) + "-" + state + ".png", 40, 40});
    }
    for (const char* stem : kWideButtonStems) {
        for (const char* state : {"0", "1"}) general.frames.push_back({std::string(stem) + "-" + state + ".png", 120, 34});
    }
    general.frames.push_back({"dialog-button-wide-disabled.png", 120, 34});
    general.frames.push_back({"dialog-panel-large.png", 360, 232});
    // The about dialog's round link buttons, the options dialog's background badge and its
    // developer's button.
    for (const char* stem : kLinkButtonStems) {
        for (const char* state : {"0", "1"}) general.frames.push_back({std::string(stem) + "-" + state + ".png", 40, 40});
    }
    general.frames.push_back({"background-mode-badge.png", 26, 26});
    general.frames.push_back({"debug-option-btn-0.png", 28, 28});
    general.frames.push_back({"debug-option-btn-1.png", 28, 28});
    general.frames.push_back({"instruction-shoot.png", 176, 99});
    general.frames.push_back({"instruction-dynamite.png", 176, 99});
    ExpectedSheet level{"level-sheet.plist",
                        {{"dynamite.png", 10, 26},
                         // The shop alone shows these four, at 1.0 and 1.25 on its counter.
                         {"strength-drink.png", 36, 36},
                         {"lucky-clover.png", 36, 36},
                         {"rock-collectors-book.png", 36, 36},
                         {"diamond-polish.png", 36, 36},
                         // The rig's parts (docs/art-direction.md lists their anchors); the level
                         // objects are held to their outlines in level_objects_art_test.cpp.
                         {"claw-left.png", 17, 22},
                         {"claw-right.png", 17, 22},
                         {"claw-front.png", 12, 15},
                         {"claw-rope.png", 3.5f, 15},
                         {"winch.png", 52, 38},
                         // The level's interface (LevelScene.scene lays it out): the banner is
                         // two signs on ropes, 40 high, the ropes above them.
                         {"pause-btn-0.png", 28, 28},
                         {"pause-btn-1.png", 28, 28},
                         {"time-banner.png", 300, 62},
                         {"banner-icon-time.png", 14, 14},
                         {"banner-icon-money.png", 14, 14},
                         {"banner-icon-goal.png", 14, 14},
                         {"banner-icon-level.png", 14, 14},
                         {"goal-symbol.png", 40, 40},
                         {"pass-goal-sign.png", 44, 44},
                         {"opaque-canvas.png", 480, 4},
                         {"dynamite-shelf.png", 66, 52},
                         {"blink-text-back.png", 120, 24},
                         {"highscore-plate.png", 100, 28}}};
    ExpectedSheet explosion{"explosion-sheet.plist", {}};
    for (int i = 0; i < 9; ++i) explosion.frames.push_back({"tnt-explosion-" + std::to_string(i) + ".png", 80, 80});
    // The landscapes' sprites; the dolphin's frames hold it at every point of its jump.
    ExpectedSheet scenery{"scenery-sheet.plist",
                          {{"sun.png", 44, 44},
                           {"moon.png", 30, 30},
                           {"cloud-0.png", 68, 30},
                           {"cloud-1.png", 50, 24},
                           {"forest-tree.png", 60, 84},
                           {"forest-tree-1.png", 50, 70},
                           {"orchard-tree.png", 48, 56},
                           {"leaf-cluster.png", 24, 16},
                           {"apple.png", 10, 11},
                           {"falling-leaf.png", 12, 9}}};
    for (int i = 0; i < 9; ++i) scenery.frames.push_back({"owl-eye-" + std::to_string(i) + ".png", 16, 10});
    for (int i = 0; i < 15; ++i) scenery.frames.push_back({"dolphin-" + std::to_string(i) + ".png", 48, 36});
    for (int i = 0; i < 4; ++i) scenery.frames.push_back({"helicopter-" + std::to_string(i) + ".png", 40, 22});
    // The menu's sprites (MenuScene.scene lays them out); the whistling miner's parts share a
    // larger canvas and are held to it in menu_art_test.cpp.
    ExpectedSheet menu{"menu-sheet.plist",
                       {{"cave-0.png", 102, 86},
                        {"cave-1.png", 102, 86},
                        {"cave-2.png", 102, 86},
                        {"cave-night-0.png", 102, 86},
                        {"cave-night-1.png", 102, 86},
                        {"cave-night-2.png", 102, 86},
                        {"cloud.png", 80, 37},
                        {"cloud-night.png", 80, 37},
                        {"quarvelin-title.png", 300, 57}}};
    // The start sign on its posts, the corner toggles, the exit and level buttons, the fold-outs.
    const auto menuButtonSize = [](const std::string& stem) {
        if (stem == "start-item") return std::pair{113.0f, 96.0f};
        if (stem.rfind("menu", 0) == 0) return std::pair{33.5f, 33.5f};
        if (stem == "exit-item" || stem == "input-level-btn") return std::pair{29.5f, 29.5f};
        return std::pair{27.5f, 27.5f};
    };
    for (const char* stem : kMenuButtonStems) {
        const auto [width, height] = menuButtonSize(stem);
        for (const char* state : {"0", "1"}) menu.frames.push_back({std::string(stem) + "-" + state + ".png", width, height});
    }
    // The start sign stands in the world: by night in cool light too.
    for (const char* state : {"0", "1"}) menu.frames.push_back({std::string("start-item-night-") + state + ".png", 113, 96});
    // The shop's: the next-level signboard and the seller's speech bubble (its tail reaches out
    // of the lower left corner). The price tag's frame is held apart below: its card hangs in the
    // middle of a taller frame.
    ExpectedSheet shop{"shop-sheet.plist", {{"next-level-btn-0.png", 120, 34}, {"next-level-btn-1.png", 120, 34}, {"speech-bubble.png", 212, 103}}};
    // The desktop's achievements and best scores: the board of their lists, the unlock notice's
    // plank, the medallions, the tier star, the page buttons and the three medals.
    ExpectedSheet services{"services-sheet.plist",
                           {{"services-board.png", 406, 294},
                            {"notice-plank.png", 234, 50},
                            {"medallion-won.png", 37.5f, 37.5f},
                            {"medallion-locked.png", 37.5f, 37.5f},
                            {"tier-star.png", 10, 10},
                            {"medal-gold.png", 19, 19},
                            {"medal-silver.png", 19, 19},
                            {"medal-bronze.png", 19, 19}}};
    for (const char* stem : kPageButtonStems) {
        for (const char* state : {"0", "1"}) services.frames.push_back({std::string(stem) + "-" + state + ".png", 29.5f, 29.5f});
    }
    return {general, level, explosion, scenery, menu, shop, services};
}

class ShippedArtTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(QZ_RESOURCE_DIR);
        files.setSearchPaths({"resources-ipadhd"});
    }

    static engine::SpriteFrameCache& cache() { return engine::SpriteFrameCache::getInstance(); }
};

TEST_F(ShippedArtTest, EverySheetHoldsItsFramesAtAPlausibleSize)
{
    for (const ExpectedSheet& sheet : shippedSheets()) {
        SCOPED_TRACE(sheet.plist);
        ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet.plist));
        for (const ExpectedFrame& expected : sheet.frames) {
            SCOPED_TRACE(expected.name);
            const engine::SpriteFrame* frame = cache().spriteFrameByName(expected.name);
            ASSERT_NE(frame, nullptr) << "missing frame";
            const engine::Size original = frame->getOriginalSizeInPixels();
            const engine::Size visible = frame->getRectInPixels().size;
            EXPECT_GT(visible.width, 0);
            EXPECT_GT(visible.height, 0);
            EXPECT_LE(visible.width, original.width);
            EXPECT_LE(visible.height, original.height);
            // The picture's canvas holds its drawing with a little room for the outline...
            EXPECT_GE(original.width, expected.width * kPixelsPerUnit);
            EXPECT_GE(original.height, expected.height * kPixelsPerUnit);
            EXPECT_LE(original.width, expected.width * kPixelsPerUnit * 1.3f);
            EXPECT_LE(original.height, expected.height * kPixelsPerUnit * 1.3f);
        }
    }
}

TEST_F(ShippedArtTest, IconsAndButtonsFillMostOfTheirSize)
{
    // Trimmed, the drawing itself is about the size the screens lay out for it (the explosion's
    // frames grow and shrink, and the scenery's are drawn loose on their canvas, so they are not held to it).
    for (const ExpectedSheet& sheet : shippedSheets()) {
        if (std::string(sheet.plist) == "explosion-sheet.plist" || std::string(sheet.plist) == "scenery-sheet.plist") continue;
        ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet.plist));
        for (const ExpectedFrame& expected : sheet.frames) {
            SCOPED_TRACE(expected.name);
            const engine::Size visible = cache().spriteFrameByName(expected.name)->getRectInPixels().size;
            EXPECT_NEAR(visible.width / kPixelsPerUnit, expected.width, expected.width * 0.2f);
            EXPECT_NEAR(visible.height / kPixelsPerUnit, expected.height, expected.height * 0.2f);
        }
    }
}

TEST_F(ShippedArtTest, FramesLieInsideTheirPageWithoutOverlapping)
{
    for (const ExpectedSheet& sheet : shippedSheets()) {
        SCOPED_TRACE(sheet.plist);
        ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet.plist));
        std::vector<std::pair<std::string, engine::Rect>> placed;
        for (const ExpectedFrame& expected : sheet.frames) {
            const engine::SpriteFrame* frame = cache().spriteFrameByName(expected.name);
            ASSERT_NE(frame, nullptr) << expected.name;
            engine::Rect rect = frame->getRectInPixels();
            if (frame->isRotated()) std::swap(rect.size.width, rect.size.height);
            const engine::Texture2D* page = frame->getTexture();
            ASSERT_NE(page, nullptr);
            EXPECT_GE(rect.origin.x, 0) << expected.name;
            EXPECT_GE(rect.origin.y, 0) << expected.name;
            EXPECT_LE(rect.origin.x + rect.size.width, page->getPixelsWide()) << expected.name;
            EXPECT_LE(rect.origin.y + rect.size.height, page->getPixelsHigh()) << expected.name;
            for (const auto& [otherName, other] : placed) {
                const bool apart = rect.origin.x >= other.origin.x + other.size.width || other.origin.x >= rect.origin.x + rect.size.width ||
                                   rect.origin.y >= other.origin.y + other.size.height || other.origin.y >= rect.origin.y + rect.size.height;
                EXPECT_TRUE(apart) << expected.name << " overlaps " << otherName;
            }
            placed.emplace_back(expected.name, rect);
        }
    }
}

TEST_F(ShippedArtTest, PressedButtonSitsOneUnitLowerThanItsRestingFrame)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("general-sheet.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("level-sheet.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("menu-sheet.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("shop-sheet.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("services-sheet.plist"));
    // Top edge of the visible drawing in its untrimmed picture, y down, in pixels.
    const auto topEdge = [](const engine::SpriteFrame* frame) {
        const float height = frame->getRectInPixels().size.height;
        return (frame->getOriginalSizeInPixels().height - height) / 2 - frame->getOffsetInPixels().y;
    };
    std::vector<std::string> stems;
    for (const char* language : {"english", "vietnamese", "turkish", "russian", "thai"}) stems.push_back(std::string(language) + "-btn");
    stems.push_back("pause-btn");
    stems.insert(stems.end(), std::begin(kSwitchStems), std::end(kSwitchStems));
    stems.insert(stems.end(), std::begin(kWideButtonStems), std::end(kWideButtonStems));
    stems.insert(stems.end(), std::begin(kMenuButtonStems), std::end(kMenuButtonStems));
    stems.push_back("next-level-btn");
    stems.insert(stems.end(), std::begin(kPageButtonStems), std::end(kPageButtonStems));
    for (const std::string& stem : stems) {
        SCOPED_TRACE(stem);
        const engine::SpriteFrame* resting = cache().spriteFrameByName(stem + "-0.png");
        const engine::SpriteFrame* pressed = cache().spriteFrameByName(stem + "-1.png");
        ASSERT_NE(resting, nullptr);
        ASSERT_NE(pressed, nullptr);
        EXPECT_FLOAT_EQ(pressed->getOriginalSizeInPixels().width, resting->getOriginalSizeInPixels().width);
        EXPECT_FLOAT_EQ(pressed->getOriginalSizeInPixels().height, resting->getOriginalSizeInPixels().height);
        EXPECT_FLOAT_EQ(topEdge(pressed) - topEdge(resting), kPixelsPerUnit);
    }
}

// Each language button letters its name as tall as the others: a long name with stacked accents
// ("Tiếng Việt") is narrowed, not drawn smaller.
TEST_F(ShippedArtTest, LanguageButtonsLetterTheirNamesAtOneHeight)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("general-sheet.plist"));
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface decoded(IMG_Load(files.fullPathForFilename("general-sheet.png").c_str()), SDL_FreeSurface);
    ASSERT_NE(decoded, nullptr);
    const Surface page(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // The rows in which the cream lettering is dense (the letters' bodies, not the thin accents or
    // descenders): from the capitals' tops to the baseline.
    const auto letterHeight = [&](const char* frameName) {
        const engine::SpriteFrame* frame = cache().spriteFrameByName(frameName);
        EXPECT_NE(frame, nullptr) << frameName;
        if (!frame || frame->isRotated()) return 0;
        const engine::Rect rect = frame->getRectInPixels();
        std::vector<int> cream;
        for (int y = static_cast<int>(rect.getMinY()); y < static_cast<int>(rect.getMaxY()); ++y) {
            int count = 0;
            // Right of the shine on the upper left.
            for (int x = static_cast<int>(rect.getMinX() + rect.size.width * 0.3f); x < static_cast<int>(rect.getMaxX()); ++x) {
                const auto* p = static_cast<const uint8_t*>(page->pixels) + static_cast<std::ptrdiff_t>(y) * page->pitch + x * 4;
                count += p[0] > 235 && p[1] > 220 && p[2] > 180 && p[3] > 200;
            }
            cream.push_back(count);
        }
        const int densest = *std::max_element(cream.begin(), cream.end());
        int first = -1, last = -1;
        for (int row = 0; row < static_cast<int>(cream.size()); ++row) {
            if (cream[static_cast<std::size_t>(row)] * 4 < densest) continue;
            if (first < 0) first = row;
            last = row;
        }
        return last - first + 1;
    };
    const int english = letterHeight("english-btn-0.png");
    ASSERT_GT(english, 8 * kPixelsPerUnit) << "the lettering is found";
    for (const char* language : {"vietnamese", "turkish", "russian"}) {
        EXPECT_NEAR(letterHeight((std::string(language) + "-btn-0.png").c_str()), english, english * 0.12) << language;
    }
}

// The tag's card (46 x 18) is centred on the sprite, so a tag placed where its "$%d" label stands
// frames it; its string rises above the card to a nail.
TEST_F(ShippedArtTest, PriceTagHangsItsCardOnTheSpriteCentre)
{
    ASSERT_TRUE(cache().addSpriteFramesWithFile("shop-sheet.plist"));
    const engine::SpriteFrame* tag = cache().spriteFrameByName("price-tag.png");
    ASSERT_NE(tag, nullptr);
    const engine::Size visible = tag->getRectInPixels().size;
    const float bottom = (tag->getOffsetInPixels().y - visible.height / 2) / kPixelsPerUnit;  // from the centre, y up
    const float top = (tag->getOffsetInPixels().y + visible.height / 2) / kPixelsPerUnit;
    EXPECT_NEAR(visible.width / kPixelsPerUnit, 47, 1.5f) << "the card's width with its outline";
    EXPECT_NEAR(bottom, -9.7f, 0.8f) << "the card's lower edge, half its height below the centre";
    EXPECT_GT(top, 14) << "the string and its nail above the card";
    EXPECT_LT(top, 18);
}

TEST_F(ShippedArtTest, SplashPicturesFillTheDesignScreenAtContentScale)
{
    for (const char* picture : {"company-splash.png", "game-splash.png", "level-bg-day.png", "level-bg-night.png", "shop-background.jpg",
                                "shop-background-night.jpg", "shop-desk.png", "shop-desk-night.png"}) {
        SCOPED_TRACE(picture);
        const engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), 1920);
        EXPECT_EQ(texture->getPixelsHigh(), 1280);
    }
}

struct Rgb {
    int r, g, b;
};

// The level's landscape by day and by night: sky above the grass line the winch stands on (251
// design units up), soil below, and at night the very same ground, only about 35 % darker and
// tinted towards the night sky (away from the lamp light round the winch).
TEST_F(ShippedArtTest, LevelLandscapeIsTheSamePlaceByDayAndByNight)
{
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const auto load = [&](const char* name) {
        Surface decoded(IMG_Load(files.fullPathForFilename(name).c_str()), SDL_FreeSurface);
        return Surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    };
    const Surface day = load("level-bg-day.png"), night = load("level-bg-night.png");
    ASSERT_NE(day, nullptr);
    ASSERT_NE(night, nullptr);
    // The pixel under a design point, y up as the game counts it.
    const auto at = [](const Surface& picture, float x, float y) {
        const int px = static_cast<int>(x * kPixelsPerUnit), py = picture->h - 1 - static_cast<int>(y * kPixelsPerUnit);
        const auto* p = static_cast<const uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(py) * picture->pitch + px * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    for (const float x : {20.0f, 130.0f, 240.0f, 350.0f, 460.0f}) {
        SCOPED_TRACE(x);
        const Rgb daySky = at(day, x, 312), nightSky = at(night, x, 312);
        EXPECT_GT(daySky.b, 200) << "a bright blue day sky";
        EXPECT_GT(daySky.b, daySky.r + 40);
        EXPECT_LT(nightSky.r + nightSky.g, 90) << "a dark night sky";
        EXPECT_GT(nightSky.b, nightSky.r + 15);
        const Rgb grass = at(day, x, 251);
        EXPECT_GT(grass.g, grass.r + 20) << "grass on the line the winch stands on";
        EXPECT_GT(grass.g, grass.b + 10);
        const Rgb soil = at(day, x, 200);
        EXPECT_GT(soil.r, soil.g) << "brown soil below";
        EXPECT_GT(soil.g, soil.b);
    }
    // Night = 0.65 x day mixed 22 % with the night horizon (2D3D70), channel by channel.
    constexpr int kHorizon[3] = {0x2D, 0x3D, 0x70};
    int compared = 0;
    for (float y = 254; y > 0; y -= 7) {
        for (float x = 3; x < 480; x += 11) {
            if (x > 130 && x < 350 && y > 190) continue;  // the lamp light
            const Rgb d = at(day, x, y), n = at(night, x, y);
            const int expected[3] = {d.r, d.g, d.b};
            const int got[3] = {n.r, n.g, n.b};
            for (int c = 0; c < 3; ++c) {
                const double lit = 0.78 * 0.65 * expected[c] + 0.22 * kHorizon[c];
                ASSERT_NEAR(got[c], lit, 4) << "channel " << c << " at (" << x << ", " << y << ")";
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000);
    // Deeper is darker.
    const Rgb top = at(day, 240, 230), deep = at(day, 240, 12);
    EXPECT_GT(top.r + top.g + top.b, deep.r + deep.g + deep.b + 120);
}

// The shop's room: the back wall shows the sky through its window strip, blue by day and dark by
// night; the counter is opaque below its top edge (112 design units up) and clear above it, where
// the seller and the wall show; the shelf strip is 480 x 72. Day and night share the layout.
TEST_F(ShippedArtTest, ShopRoomIsTheSameRoomByDayAndByNight)
{
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const auto load = [&](const char* name) {
        Surface decoded(IMG_Load(files.fullPathForFilename(name).c_str()), SDL_FreeSurface);
        return Surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    };
    const auto at = [](const Surface& picture, float x, float y) {
        const int px = static_cast<int>(x * kPixelsPerUnit), py = picture->h - 1 - static_cast<int>(y * kPixelsPerUnit);
        return static_cast<const uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(py) * picture->pitch + px * 4;
    };
    const Surface wall = load("shop-background.jpg"), wallNight = load("shop-background-night.jpg");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(wallNight, nullptr);
    for (const float x : {70.0f, 200.0f, 300.0f, 400.0f}) {
        SCOPED_TRACE(x);
        const uint8_t* day = at(wall, x, 292);
        const uint8_t* night = at(wallNight, x, 292);
        EXPECT_GT(day[2], 200) << "blue sky through the window by day";
        EXPECT_LT(night[0] + night[1], 90) << "a dark sky by night";
        EXPECT_GT(night[2], night[0] + 10);
        const uint8_t* plank = at(wall, x, 160);
        EXPECT_GT(plank[0], plank[2] + 30) << "warm wooden planks";
    }
    // Lamp light warms the middle at night, but the room as a whole is darker.
    const auto brightness = [&](const Surface& picture) {
        double sum = 0;
        for (float y = 2; y < 320; y += 9) {
            for (float x = 2; x < 480; x += 9) {
                const uint8_t* p = at(picture, x, y);
                sum += p[0] + p[1] + p[2];
            }
        }
        return sum;
    };
    EXPECT_LT(brightness(wallNight), 0.8 * brightness(wall)) << "the wall darker at night";
    for (const char* name : {"shop-desk.png", "shop-desk-night.png"}) {
        SCOPED_TRACE(name);
        const Surface desk = load(name);
        ASSERT_NE(desk, nullptr);
        for (float x = 2; x < 480; x += 17) {
            EXPECT_EQ(at(desk, x, 125)[3], 0) << "clear above the counter at x " << x;
            EXPECT_EQ(at(desk, x, 109)[3], 255) << "the counter's top at x " << x;
            EXPECT_EQ(at(desk, x, 40)[3], 255) << "the counter's front at x " << x;
        }
    }
    for (const char* name : {"shop-shelf.png", "shop-shelf-night.png"}) {
        SCOPED_TRACE(name);
        const Surface shelf = load(name);
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(shelf->w, 1920);
        EXPECT_EQ(shelf->h, 72 * 4);
    }
}

} // namespace
