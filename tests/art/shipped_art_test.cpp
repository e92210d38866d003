// The pictures the game ships: the three sheets load in the engine with every frame the game
// names, each of a plausible size and none on top of another; the splash pictures fill the
// 480 x 320 design screen at the content scale.
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kPixelsPerUnit = 4;

const char* const kSwitchStems[] = {"sound-on-btn", "sound-off-btn", "music-on-btn", "music-off-btn"};
const char* const kWideButtonStems[] = {"dialog-button-wide-gold", "dialog-button-wide-green", "dialog-button-wide-red"};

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
    general.frames.push_back({"instruction-shoot.png", 176, 99});
    general.frames.push_back({"instruction-dynamite.png", 176, 99});
    ExpectedSheet level{"level-sheet.plist",
                        {{"dynamite.png", 10, 26},
                         {"strength-drink.png", 30, 30},
                         {"lucky-clover.png", 30, 30},
                         {"rock-collectors-book.png", 30, 30},
                         {"diamond-polish.png", 30, 30},
                         // The rig's parts (docs/art-direction.md lists their anchors); the level
                         // objects are held to their outlines in level_objects_art_test.cpp.
                         {"claw-left.png", 17, 22},
                         {"claw-right.png", 17, 22},
                         {"claw-front.png", 12, 15},
                         {"claw-rope.png", 3.5f, 15},
                         {"winch.png", 52, 38}}};
    ExpectedSheet explosion{"explosion-sheet.plist", {}};
    for (int i = 0; i < 9; ++i) explosion.frames.push_back({"tnt-explosion-" + std::to_string(i) + ".png", 80, 80});
    return {general, level, explosion};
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
    // frames grow and shrink, so they are not held to it).
    for (const ExpectedSheet& sheet : shippedSheets()) {
        if (std::string(sheet.plist) == "explosion-sheet.plist") continue;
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
    // Top edge of the visible drawing in its untrimmed picture, y down, in pixels.
    const auto topEdge = [](const engine::SpriteFrame* frame) {
        const float height = frame->getRectInPixels().size.height;
        return (frame->getOriginalSizeInPixels().height - height) / 2 - frame->getOffsetInPixels().y;
    };
    std::vector<std::string> stems;
    for (const char* language : {"english", "vietnamese", "turkish", "russian", "thai"}) stems.push_back(std::string(language) + "-btn");
    stems.insert(stems.end(), std::begin(kSwitchStems), std::end(kSwitchStems));
    stems.insert(stems.end(), std::begin(kWideButtonStems), std::end(kWideButtonStems));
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

TEST_F(ShippedArtTest, SplashPicturesFillTheDesignScreenAtContentScale)
{
    for (const char* picture : {"company-splash.png", "game-splash.png"}) {
        SCOPED_TRACE(picture);
        const engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), 1920);
        EXPECT_EQ(texture->getPixelsHigh(), 1280);
    }
}

} // namespace
