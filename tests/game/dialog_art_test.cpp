// The dialogs' pictures in the general sheet: each at the size the dialog files lay out for, and
// every pressed button on the canvas of its resting one, its face one unit lower.
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kPixelsPerUnit = 4;

class DialogArtTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({"resources-ipadhd"});
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("general-sheet.plist"));
    }
    static const engine::SpriteFrame* frame(const std::string& name)
    {
        return engine::SpriteFrameCache::getInstance().spriteFrameByName(name);
    }
};

TEST_F(DialogArtTest, EveryPictureIsThereAtItsLaidOutSize)
{
    const struct {
        const char* name;
        float width, height;  // the drawing, design units
    } pictures[] = {
        {"dialog-panel.png", 296, 184},         {"dialog-button-gold-0.png", 100, 34}, {"dialog-button-green-0.png", 100, 34},
        {"dialog-button-red-0.png", 100, 34},   {"dialog-close-0.png", 26, 26},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const engine::SpriteFrame* found = frame(picture.name);
        ASSERT_NE(found, nullptr);
        const engine::Size visible = found->getRectInPixels().size;
        EXPECT_NEAR(visible.width / kPixelsPerUnit, picture.width, picture.width * 0.06f);
        EXPECT_NEAR(visible.height / kPixelsPerUnit, picture.height, picture.height * 0.12f);
    }
}

TEST_F(DialogArtTest, PressedButtonsSitOneUnitLowerOnTheSameCanvas)
{
    // Top edge of the visible drawing in its untrimmed picture, y down, in pixels.
    const auto topEdge = [](const engine::SpriteFrame* f) {
        return (f->getOriginalSizeInPixels().height - f->getRectInPixels().size.height) / 2 - f->getOffsetInPixels().y;
    };
    for (const char* stem : {"dialog-button-gold", "dialog-button-green", "dialog-button-red", "dialog-close"}) {
        SCOPED_TRACE(stem);
        const engine::SpriteFrame* resting = frame(std::string(stem) + "-0.png");
        const engine::SpriteFrame* pressed = frame(std::string(stem) + "-1.png");
        ASSERT_NE(resting, nullptr);
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(pressed->getOriginalSizeInPixels().width, resting->getOriginalSizeInPixels().width);
        EXPECT_EQ(pressed->getOriginalSizeInPixels().height, resting->getOriginalSizeInPixels().height);
        EXPECT_FLOAT_EQ(topEdge(pressed) - topEdge(resting), kPixelsPerUnit);
    }
}

} // namespace
