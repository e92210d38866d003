// The renderer and the textures without the director: a renderer maps design units to pixels by
// the scale its driving frame source gives and reads a frame back without redrawing it, and a
// texture's content size follows the content scale the texture cache holds.
#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/FrameSource.h"

using namespace engine;
using namespace rendertest;

namespace {

// A source that is not the director: a scale of its own, and a red square over design (0, 0)-(5, 5).
class SquareSource final : public FrameSource {
public:
    float designToPixelScale() const override { return 3; }
    void drawFrameContent(Renderer& renderer) override
    {
        ++draws;
        const Color4F red(1, 0, 0, 1);
        const ColoredVertex square[6] = {{{0, 0}, red}, {{5, 0}, red}, {{0, 5}, red},
                                         {{5, 0}, red}, {{5, 5}, red}, {{0, 5}, red}};
        renderer.drawTriangles(square, 6, BlendFunc::alphaPremultiplied());
    }
    int draws = 0;
};

class FrameSourceTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        previous_ = FrameSource::driving();
        previousScale_ = TextureCache::getInstance().getContentScaleFactor();
        FrameSource::setDriving(&source);
    }
    void TearDown() override
    {
        FrameSource::setDriving(previous_);
        TextureCache::getInstance().setContentScaleFactor(previousScale_);
        EngineTest::TearDown();  // the pictures made here are let go
    }

    SquareSource source;

private:
    FrameSource* previous_ = nullptr;
    float previousScale_ = 1;
};

TEST_F(FrameSourceTest, AnOffscreenRendererDrawsAtItsSourcesScale)
{
    std::unique_ptr<SdlRenderer> target = SdlRenderer::createOffscreen(30, 30);
    ASSERT_NE(target, nullptr);
    target->beginFrame();
    source.drawFrameContent(*target);
    target->endFrame();
    const Frame frame(target->readPixels());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(source.draws, 1) << "an offscreen target's frame is read back as it is, not drawn again";
    // Five design units are fifteen pixels at the source's scale; row 0 is the top.
    EXPECT_EQ(pixelAt(frame.get(), 1, 28), kRed);
    EXPECT_EQ(pixelAt(frame.get(), 13, 16), kRed);
    EXPECT_EQ(pixelAt(frame.get(), 17, 28), kBlack);
    EXPECT_EQ(pixelAt(frame.get(), 1, 13), kBlack);
}

TEST_F(FrameSourceTest, TexturesAndFramesAreSizedByTheTextureCachesContentScale)
{
    Texture2D* texture = makeSolidTexture(8, SDL_Color{0, 0, 255, 255});
    ASSERT_NE(texture, nullptr);
    struct Case {
        float scale;
        Size content;
    };
    for (const Case& c : {Case{4, {2, 2}}, Case{2, {4, 4}}, Case{0, {8, 8}}, Case{-1, {8, 8}}}) {
        TextureCache::getInstance().setContentScaleFactor(c.scale);
        EXPECT_EQ(texture->getContentSize(), c.content) << "content scale " << c.scale;
        SpriteFrame* frame = SpriteFrame::create(texture);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getOriginalSize(), c.content) << "content scale " << c.scale;
    }
}

} // namespace
