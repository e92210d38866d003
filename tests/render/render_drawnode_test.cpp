// DrawNode shapes by pixels, on each kind of target: a half-transparent filled square with an
// opaque border (bevelled corners) and a round-capped segment.
#include "RenderFixture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace rendertest;

namespace {

class DrawNodePixelsTest : public RenderTest, public ::testing::WithParamInterface<TargetParam> {};

TEST_P(DrawNodePixelsTest, PolygonWithBorderAndSegment)
{
    useTarget(GetParam());
    // A skip or fatal failure inside useTarget returns only from that helper; without this line
    // the test would go on with no usable target.
    if (IsSkipped() || HasFatalFailure()) return;
    Scene* scene = runScene(Scene::create());
    DrawNode* shapes = DrawNode::create();
    const Vec2 square[4] = {{100, 100}, {160, 100}, {160, 160}, {100, 160}};
    // The border of 4 lies half on each side of the edge, covering x 98 to 102 on the left. The
    // bevel joins (98, 100) to (100, 98), so (99.4, 99.4) is just inside it.
    shapes->drawPolygon(square, 4, {1, 0, 0, 0.5f}, 4, {0, 1, 0, 1});
    // Radius 3 covers y 97 to 103 and, with the round cap, reaches x 303 at the right end.
    shapes->drawSegment({220, 100}, {300, 100}, 3, {1, 1, 1, 1});
    scene->addChild(shapes);
    const Frame frame = drawFrame();
    const SDL_Surface* f = frame.get();

    // Half of 255 is 127.5, which may round either way, hence a tolerance here and exact matches
    // for the opaque colours.
    EXPECT_TRUE(near(designPixel(f, {130, 130}), {128, 0, 0}, 2)) << "half-transparent red fill: " << designPixel(f, {130, 130});
    EXPECT_EQ(designPixel(f, {100, 130}), kGreen) << "border centred on the left edge";
    EXPECT_EQ(designPixel(f, {130, 161}), kGreen) << "border outside the top edge";
    EXPECT_EQ(designPixel(f, {99.4f, 99.4f}), kGreen) << "bevel closing the corner";
    EXPECT_EQ(designPixel(f, {96.5f, 130}), kBlack) << "beyond the border";

    EXPECT_EQ(designPixel(f, {260, 100}), kWhite) << "on the segment";
    EXPECT_EQ(designPixel(f, {260, 102}), kWhite) << "within its radius";
    EXPECT_EQ(designPixel(f, {260, 105}), kBlack) << "beyond its radius";
    EXPECT_EQ(designPixel(f, {302, 100}), kWhite) << "in the round cap";
    EXPECT_EQ(designPixel(f, {305, 100}), kBlack) << "beyond the cap";
}

INSTANTIATE_TEST_SUITE_P(Targets, DrawNodePixelsTest, ::testing::ValuesIn(kAllTargets), targetName);

} // namespace
