// What a skeleton node hands the renderer. Worked by hand for the hero's "hand" slot in the
// setup pose: the hand bone maps (x, y) to (100 - y, 50 + 2x); the "open" attachment (40 × 20,
// turned 90° and moved 5 along the bone) shows the packed 8 × 4 of its 10 × 5 region, one pixel
// in from the left and bottom, so its bone-space corners are (11, -16), (11, 16), (-5, -16),
// (-5, 16).
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "skeleton/AllocationCounter.h"
#include "skeleton/SkeletonTestSupport.h"

using engine::SkeletonAnimation;
using engine::Vec2;

namespace {

struct RecordedQuad {
    const engine::Texture2D* texture;
    engine::TexturedVertex corners[4];
    engine::BlendFunc blend;
};

class RecordingRenderer final : public engine::Renderer {
public:
    bool needsFrames() const override { return true; }
    void beginFrame() override { quads.clear(); }
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend) override
    {
        if (quads.size() < quads.capacity()) quads.push_back({texture, {corners[0], corners[1], corners[2], corners[3]}, blend});
        ++count;
    }
    void drawTriangles(const engine::ColoredVertex*, std::size_t, engine::BlendFunc) override {}
    void endFrame() override {}

    std::vector<RecordedQuad> quads;
    std::size_t count = 0;
};

class SkeletonDrawTest : public skeletontest::SkeletonTest {
protected:
    void SetUp() override
    {
        SkeletonTest::SetUp();
        recorder.quads.reserve(16);
    }
    // One frame of drawing, the node at the top of the world.
    void drawNode(SkeletonAnimation* node)
    {
        recorder.beginFrame();
        node->visit(recorder, engine::AffineTransform::identity(), 255);
    }

    RecordingRenderer recorder;
};

void expectCorners(const RecordedQuad& quad, const Vec2 (&positions)[4], const Vec2 (&texCoords)[4])
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(quad.corners[i].position.fuzzyEquals(positions[i], 1e-3f))
            << "corner " << i << ": " << quad.corners[i].position.x << ", " << quad.corners[i].position.y;
        EXPECT_TRUE(quad.corners[i].texCoord.fuzzyEquals(texCoords[i], 1e-6f))
            << "corner " << i << ": " << quad.corners[i].texCoord.x << ", " << quad.corners[i].texCoord.y;
    }
}

TEST_F(SkeletonDrawTest, SetupPoseDrawsOneQuadPerVisibleRegionInSlotOrder)
{
    SkeletonAnimation* node = hero();
    drawNode(node);
    // body and hand; the ghost's region is missing from the atlas and the mesh is never shown.
    ASSERT_EQ(recorder.quads.size(), 2u);
    const RecordedQuad& body = recorder.quads[0];
    expectCorners(body, {{-40, -40}, {40, -40}, {-40, 40}, {40, 40}}, {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}});
    ASSERT_NE(body.texture, nullptr);
    EXPECT_TRUE(body.texture->hasPremultipliedAlpha());
    EXPECT_EQ(body.blend, engine::BlendFunc::alphaPremultiplied());
    EXPECT_EQ(body.corners[0].color, (engine::Color4B{255, 255, 255, 255}));
}

TEST_F(SkeletonDrawTest, CornersGoThroughTheNodeTheBoneAndTheAttachment)
{
    SkeletonAnimation* node = hero();
    node->setPosition(200, 100);
    drawNode(node);
    ASSERT_EQ(recorder.quads.size(), 2u);
    expectCorners(recorder.quads[1], {{316, 172}, {284, 172}, {316, 140}, {284, 140}},
                  {{0.5f, 0.25f}, {1, 0.25f}, {0.5f, 0}, {1, 0}});

    // A node turned 90° clockwise takes the skeleton with it: (x, y) becomes (y, -x).
    node->setPosition(0, 0);
    node->setRotation(90);
    drawNode(node);
    expectCorners(recorder.quads[1], {{72, -116}, {72, -84}, {40, -116}, {40, -84}},
                  {{0.5f, 0.25f}, {1, 0.25f}, {0.5f, 0}, {1, 0}});
}

TEST_F(SkeletonDrawTest, RegionsTurnedInTheAtlasAreTurnedBack)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "grip", false);
    node->update(0.5f);
    drawNode(node);
    ASSERT_EQ(recorder.quads.size(), 2u);
    // "closed": 16 × 8 centred on the hand; stored turned in the page at (8, 8), 4 wide and 8 high.
    expectCorners(recorder.quads[1], {{104, 34}, {104, 66}, {96, 34}, {96, 66}},
                  {{0.5f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}, {0.75f, 1}});
}

TEST_F(SkeletonDrawTest, SlotColourTimesNodeColourAndOpacityPremultiplied)
{
    SkeletonAnimation* node = hero();
    node->setOpacity(128);
    node->setColor({255, 255, 128});
    drawNode(node);
    ASSERT_EQ(recorder.quads.size(), 2u);
    // Slot FF8040 at alpha 128/255: (255, 128, 64) · 128/255, the blue halved again by the node.
    EXPECT_EQ(recorder.quads[1].corners[0].color, (engine::Color4B{128, 64, 16, 128}));
    EXPECT_EQ(recorder.quads[1].corners[3].color, recorder.quads[1].corners[0].color);
}

TEST_F(SkeletonDrawTest, HiddenSlotsAndTransparentOnesDrawNothing)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "grip", false);
    node->update(1);
    drawNode(node);
    EXPECT_EQ(recorder.quads.size(), 1u);

    node->setOpacity(0);
    drawNode(node);
    EXPECT_EQ(recorder.quads.size(), 0u);
}

TEST_F(SkeletonDrawTest, SteadyFramesDoNotAllocate)
{
    if (!skeletontest::canCountAllocations()) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", true);
    node->setAnimation(1, "grip", true);
    node->addAnimation(2, "grow", true, 0.5f);
    node->update(0.6f);
    drawNode(node);  // warmed up
    const engine::SkeletonBoneView hand = node->findBone("hand");

    skeletontest::startCountingAllocations();
    float sum = 0;
    for (int frame = 0; frame < 120; ++frame) {
        node->update(1 / 60.0f);
        drawNode(node);
        sum += hand.x();
    }
    EXPECT_EQ(skeletontest::stopCountingAllocations(), 0u);
    EXPECT_GT(sum, 0);
    EXPECT_GT(recorder.count, 120u);
}

} // namespace
