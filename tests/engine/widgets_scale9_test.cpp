// The nine-slice sprite: corners keep their size, edges stretch along their length and the centre
// both ways; a box smaller than its two caps squeezes the corners and drops the middle.
#include <SDL.h>

#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Scale9Test : public enginetest::EngineTest {
protected:
    // A 64 x 64 pixel picture (16 design units at the content scale of 4) in the test's folder.
    std::string writePicture()
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 180, 140, 255));
        const std::string path = dataDir() + "/frame.png";
        std::string error;
        EXPECT_TRUE(writePng(*surface, path, error)) << error;
        SDL_FreeSurface(surface);
        return path;
    }

    // The slice's drawn rectangle in the nine-slice node's space: position and scaled size.
    static Rect placed(const Sprite* slice)
    {
        const Size size = slice->getContentSize();
        return Rect(slice->getPosition(), Size(size.width * slice->getScaleX(), size.height * slice->getScaleY()));
    }
};

TEST_F(Scale9Test, CornersKeepTheirSizeWhileEdgesAndCentreStretch)
{
    Scale9Sprite* box = Scale9Sprite::create(writePicture(), 6);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(16, 16)) << "the picture's own size until told otherwise";
    box->setContentSize(Size(80, 40));
    // Rows from the bottom, columns from the left: x 0 | 6 | 74 | 80, y 0 | 6 | 34 | 40.
    const float xs[4] = {0, 6, 74, 80};
    const float ys[4] = {0, 6, 34, 40};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Sprite* slice = box->getSlice(row * 3 + column);
            ASSERT_NE(slice, nullptr);
            const Rect rect = placed(slice);
            const std::string which = "row " + std::to_string(row) + " column " + std::to_string(column);
            EXPECT_NEAR(rect.origin.x, xs[column], 1e-4f) << which;
            EXPECT_NEAR(rect.origin.y, ys[row], 1e-4f) << which;
            EXPECT_NEAR(rect.size.width, xs[column + 1] - xs[column], 1e-4f) << which;
            EXPECT_NEAR(rect.size.height, ys[row + 1] - ys[row], 1e-4f) << which;
            EXPECT_TRUE(slice->isVisible()) << which;
        }
    }
    // The bottom-left corner shows the picture's bottom-left 24 x 24 pixels, unscaled.
    const Sprite* corner = box->getSlice(0);
    EXPECT_EQ(corner->getContentSize(), Size(6, 6));
    EXPECT_FLOAT_EQ(corner->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(corner->getScaleY(), 1.0f);
}

TEST_F(Scale9Test, ABoxSmallerThanItsCapsSqueezesTheCornersAndDropsTheMiddle)
{
    Scale9Sprite* box = Scale9Sprite::create(writePicture(), 6);
    ASSERT_NE(box, nullptr);
    box->setContentSize(Size(8, 20));
    EXPECT_NEAR(placed(box->getSlice(0)).size.width, 4, 1e-4f) << "half the width each";
    EXPECT_NEAR(placed(box->getSlice(2)).origin.x, 4, 1e-4f);
    EXPECT_FALSE(box->getSlice(1)->isVisible()) << "no middle column left";
    EXPECT_TRUE(box->getSlice(3)->isVisible()) << "the left edge still spans the middle rows";
}

TEST_F(Scale9Test, CapsWiderThanHalfThePictureAreCutToHalf)
{
    Scale9Sprite* box = Scale9Sprite::create(writePicture(), 40);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getCapInset(), 8.0f) << "half of the 16-unit picture";
}

TEST_F(Scale9Test, AMissingPictureGivesNoSpriteAndALogLine)
{
    EXPECT_EQ(Scale9Sprite::create("no-such-frame.png", 6), nullptr);
    EXPECT_TRUE(logged("no-such-frame.png"));
}

} // namespace
