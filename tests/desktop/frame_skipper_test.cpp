// The window's frame skipper: a frame that repeats the one on screen is not drawn again; any
// change, a new texture or a lost window picture draws.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/UnchangedFrameSkipper.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"

namespace {

// Counts what reaches the window, and what it was.
class CountingRenderer final : public engine::Renderer {
public:
    bool needsFrames() const override { return true; }
    void beginFrame() override
    {
        ++begun;
        quads.clear();
        triangles = 0;
    }
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc) override
    {
        quads.push_back({texture, corners[0].position});
    }
    void drawTriangles(const engine::ColoredVertex*, std::size_t count, engine::BlendFunc) override { triangles += count; }
    void endFrame() override { ++presented; }

    struct Quad {
        const engine::Texture2D* texture;
        engine::Vec2 corner;
    };
    int begun = 0;
    int presented = 0;
    std::vector<Quad> quads;
    std::size_t triangles = 0;
};

// A texture held by the test alone.
engine::RefPtr<engine::Texture2D> newTexture()
{
    engine::RefPtr<engine::Texture2D> held(new engine::Texture2D());
    held->release();  // the creation's own reference: the field holds the only one
    return held;
}

class FrameSkipperTest : public ::testing::Test {
protected:
    // One frame: a quad of `texture` with its bottom-left corner at `x`, and a triangle.
    void drawFrame(const engine::Texture2D* texture, float x, float triangleX = 0)
    {
        skipper.beginFrame();
        engine::TexturedVertex corners[4] = {{{x, 0}, {0, 1}, {255, 255, 255, 255}}, {{x + 10, 0}, {1, 1}, {255, 255, 255, 255}},
                                             {{x, 10}, {0, 0}, {255, 255, 255, 255}}, {{x + 10, 10}, {1, 0}, {255, 255, 255, 255}}};
        skipper.drawQuad(texture, corners, engine::BlendFunc::alphaPremultiplied());
        engine::ColoredVertex triangle[3] = {{{triangleX, 0}, {1, 0, 0, 1}}, {{triangleX + 5, 0}, {1, 0, 0, 1}}, {{triangleX, 5}, {1, 0, 0, 1}}};
        skipper.drawTriangles(triangle, 3, engine::BlendFunc::alphaPremultiplied());
        skipper.endFrame();
    }

    engine::RefPtr<engine::Texture2D> texture = newTexture();
    CountingRenderer window;
    desktop::UnchangedFrameSkipper skipper{window};
};

TEST_F(FrameSkipperTest, ARepeatedFrameIsDrawnOnce)
{
    for (int frame = 0; frame < 5; ++frame) drawFrame(texture.get(), 20);
    EXPECT_EQ(window.presented, 1) << "only the first of five equal frames reaches the window";
    EXPECT_EQ(skipper.framesDrawn(), 1u);
    EXPECT_EQ(skipper.framesSkipped(), 4u);
    EXPECT_FALSE(skipper.lastFrameDrawn());
    ASSERT_EQ(window.quads.size(), 1u) << "the frame went through whole";
    EXPECT_EQ(window.quads[0].corner, engine::Vec2(20, 0));
    EXPECT_EQ(window.triangles, 3u);
}

TEST_F(FrameSkipperTest, AnyChangeDrawsTheNewFrame)
{
    drawFrame(texture.get(), 20);
    drawFrame(texture.get(), 21);
    EXPECT_EQ(window.presented, 2) << "a moved quad";
    EXPECT_EQ(window.quads[0].corner, engine::Vec2(21, 0));
    drawFrame(texture.get(), 21, 3);
    EXPECT_EQ(window.presented, 3) << "a moved triangle";
    engine::RefPtr<engine::Texture2D> other = newTexture();
    drawFrame(other.get(), 21, 3);
    EXPECT_EQ(window.presented, 4) << "another texture";
    EXPECT_TRUE(skipper.lastFrameDrawn());
    skipper.beginFrame();
    skipper.endFrame();
    EXPECT_EQ(window.presented, 5) << "an empty frame after a full one";
}

TEST_F(FrameSkipperTest, ATextureWhoseWindowCopyChangedDrawsAgain)
{
    drawFrame(texture.get(), 20);
    // The texture object at the same address now has another window copy: a freed texture's
    // address reused by a new one looks like this.
    static int copy = 0;
    texture->setBackendHandle(&copy, nullptr);
    drawFrame(texture.get(), 20);
    EXPECT_EQ(window.presented, 2);
    drawFrame(texture.get(), 20);
    EXPECT_EQ(window.presented, 2) << "the same copy again is the same frame";
    texture->setBackendHandle(nullptr, nullptr);
}

TEST_F(FrameSkipperTest, AWindowThatLostItsPictureIsDrawnAgain)
{
    drawFrame(texture.get(), 20);
    skipper.invalidate();
    drawFrame(texture.get(), 20);
    EXPECT_EQ(window.presented, 2) << "exposed, resized or reset: the same frame is drawn";
    drawFrame(texture.get(), 20);
    EXPECT_EQ(window.presented, 2) << "and then skipped again";
}

} // namespace
