// Sprites by pixels, at a 16:9 and a 4:3 frame, on each kind of target: where the picture lands
// for each kind of transform (checked by colour so orientation shows), what opacity and tint do to
// premultiplied pixels, and the fixed-height mapping of the visible design area onto the frame.
#include "RenderFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

class SpritePixelsTest : public RenderTest, public ::testing::WithParamInterface<TargetParam> {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        useTarget(GetParam());
        if (IsSkipped() || HasFatalFailure()) return;
        scene = runScene(Scene::create());
    }

    Scene* scene = nullptr;
};

// A 16 × 16 design-unit quadrant picture under a parent node, and where it must land.
struct TransformCase {
    const char* name = "";
    Vec2 position{};
    Vec2 anchor = {0.5f, 0.5f};
    float scale = 1;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    Vec2 parentPosition{};
    float parentScale = 1;
    float parentRotation = 0;
    // Expected: the picture's centre and half side on screen (design units), and the colours
    // in its upper-left, upper-right, lower-left and lower-right corners as seen on screen.
    Vec2 centre{};
    float half = 8;
    Rgb upperLeft = kRed, upperRight = kGreen, lowerLeft = kBlue, lowerRight = kYellow;
};

const TransformCase kTransformCases[] = {
    {.name = "centred on its position", .position = {100, 100}, .centre = {100, 100}},
    {.name = "anchored at its bottom-left", .position = {100, 100}, .anchor = {0, 0}, .centre = {108, 108}},
    {.name = "anchored top-right, scaled 2", .position = {200, 200}, .anchor = {1, 1}, .scale = 2, .centre = {184, 184}, .half = 16},
    {.name = "turned 90 clockwise", .position = {150, 150}, .rotation = 90, .centre = {150, 150},
     .upperLeft = kBlue, .upperRight = kRed, .lowerLeft = kYellow, .lowerRight = kGreen},
    {.name = "turned about its bottom-left anchor", .position = {100, 200}, .anchor = {0, 0}, .rotation = 90,
     .centre = {108, 192}, .upperLeft = kBlue, .upperRight = kRed, .lowerLeft = kYellow, .lowerRight = kGreen},
    {.name = "flipped in x", .position = {150, 150}, .flipX = true, .centre = {150, 150},
     .upperLeft = kGreen, .upperRight = kRed, .lowerLeft = kYellow, .lowerRight = kBlue},
    {.name = "flipped in y", .position = {150, 150}, .flipY = true, .centre = {150, 150},
     .upperLeft = kBlue, .upperRight = kYellow, .lowerLeft = kRed, .lowerRight = kGreen},
    // The parent's frame: x along the parent's scaled x axis, which the turn points straight down.
    {.name = "under a moved, scaled, turned parent", .position = {10, 0}, .parentPosition = {200, 100},
     .parentScale = 2, .parentRotation = 90, .centre = {200, 80}, .half = 16,
     .upperLeft = kBlue, .upperRight = kRed, .lowerLeft = kYellow, .lowerRight = kGreen},
};

TEST_P(SpritePixelsTest, EachTransformPutsThePictureWhereItSays)
{
    for (const TransformCase& c : kTransformCases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Node* parent = Node::create();
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentRotation);
        Sprite* sprite = Sprite::createWithTexture(makeQuadrantTexture());
        sprite->setPosition(c.position);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        parent->addChild(sprite);
        scene->addChild(parent);
        const Frame frame = drawFrame();

        // Just inside each corner: that corner's colour; just outside each side: nothing.
        const float in = c.half - 1;
        const float out = c.half + 1.5f;
        const Vec2 o = c.centre;
        EXPECT_EQ(designPixel(frame.get(), {o.x - in, o.y + in}), c.upperLeft) << "upper-left";
        EXPECT_EQ(designPixel(frame.get(), {o.x + in, o.y + in}), c.upperRight) << "upper-right";
        EXPECT_EQ(designPixel(frame.get(), {o.x - in, o.y - in}), c.lowerLeft) << "lower-left";
        EXPECT_EQ(designPixel(frame.get(), {o.x + in, o.y - in}), c.lowerRight) << "lower-right";
        EXPECT_EQ(designPixel(frame.get(), {o.x - out, o.y}), kBlack) << "left of it";
        EXPECT_EQ(designPixel(frame.get(), {o.x + out, o.y}), kBlack) << "right of it";
        EXPECT_EQ(designPixel(frame.get(), {o.x, o.y + out}), kBlack) << "above it";
        EXPECT_EQ(designPixel(frame.get(), {o.x, o.y - out}), kBlack) << "below it";
    }
}

// A picture whose left half is opaque white and right half straight red at half alpha, over blue.
struct LookCase {
    const char* name = "";
    Color3B tint;
    uint8_t opacity;
    Rgb opaqueHalf, translucentHalf;
};

// Premultiplied: source = texel·alpha × tint·opacity; result = source + below × (1 − source alpha).
const LookCase kLookCases[] = {
    {"as drawn", {255, 255, 255}, 255, {255, 255, 255}, {128, 0, 127}},
    {"half opacity", {255, 255, 255}, 128, {128, 128, 255}, {64, 0, 191}},
    {"green tint", {0, 255, 0}, 255, {0, 255, 0}, {0, 0, 127}},
    {"orange tint at half opacity", {255, 128, 0}, 128, {128, 64, 127}, {64, 0, 191}},
};

TEST_P(SpritePixelsTest, OpacityAndTintScaleThePremultipliedPixels)
{
    scene->addChild(LayerColor::create({0, 0, 255, 255}), -1);
    Texture2D* picture = makeTexture(16, 16, "halves", [](int x, int) {
        return x < 8 ? SDL_Color{255, 255, 255, 255} : SDL_Color{255, 0, 0, 128};
    });
    Sprite* sprite = Sprite::createWithTexture(picture);
    sprite->setPosition(100, 100);
    sprite->setScale(8);  // 32 × 32 design units
    scene->addChild(sprite);
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(c.name);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        const Frame frame = drawFrame();
        const Rgb opaque = designPixel(frame.get(), {92, 100});
        const Rgb translucent = designPixel(frame.get(), {108, 100});
        EXPECT_TRUE(near(opaque, c.opaqueHalf, 3)) << "opaque half " << opaque << ", expected " << c.opaqueHalf;
        EXPECT_TRUE(near(translucent, c.translucentHalf, 3))
            << "translucent half " << translucent << ", expected " << c.translucentHalf;
        EXPECT_EQ(designPixel(frame.get(), {130, 100}), kBlue) << "beside the sprite";
    }
}

TEST_P(SpritePixelsTest, TheVisibleDesignAreaExactlyFillsTheFrame)
{
    const Size win = Director::getInstance().getWinSize();
    ASSERT_FLOAT_EQ(win.height, 320);
    // Two 2 × 2 design-unit white squares: one on the design origin, one on the far corner.
    Sprite* origin = Sprite::createWithTexture(makeSolidTexture(8, {255, 255, 255, 255}));
    origin->setAnchorPoint({0, 0});
    origin->setPosition(0, 0);
    Sprite* farCorner = Sprite::createWithTexture(makeSolidTexture(8, {255, 255, 255, 255}));
    farCorner->setAnchorPoint({1, 1});
    farCorner->setPosition(win.width, win.height);
    scene->addChild(origin);
    scene->addChild(farCorner);
    const Frame frame = drawFrame();

    const int w = frame->w;
    const int h = frame->h;
    ASSERT_EQ(w, GetParam().wide);
    ASSERT_EQ(h, GetParam().high);
    const int side = static_cast<int>(2 * Director::getInstance().getDesignToPixelScale());  // square side in pixels
    EXPECT_EQ(pixelAt(frame.get(), 0, h - 1), kWhite) << "design (0, 0) is the bottom-left pixel";
    EXPECT_EQ(pixelAt(frame.get(), w - 1, 0), kWhite) << "design (winWidth, 320) is the top-right pixel";
    EXPECT_EQ(pixelAt(frame.get(), side - 1, h - side), kWhite);
    EXPECT_EQ(pixelAt(frame.get(), w - side, side - 1), kWhite);
    EXPECT_EQ(pixelAt(frame.get(), side + 1, h - 1), kBlack);
    EXPECT_EQ(pixelAt(frame.get(), 0, h - side - 2), kBlack);
    EXPECT_EQ(pixelAt(frame.get(), w - side - 2, 0), kBlack);
    EXPECT_EQ(pixelAt(frame.get(), 0, 0), kBlack);
    EXPECT_EQ(pixelAt(frame.get(), w - 1, h - 1), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Targets, SpritePixelsTest, ::testing::ValuesIn(kAllTargets), targetName);

} // namespace
