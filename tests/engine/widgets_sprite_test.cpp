// Sprites: the quad they draw (world corners, texture coordinates, colour, blend) for transforms,
// flips and packed sheet frames, and the content size their frame gives them.
#include <SDL.h>

#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "widgets_recording_renderer.h"

using namespace engine;
using widgetstest::RecordingRenderer;

namespace {

constexpr float kTolerance = 1e-4f;

Texture2D* makeTexture(int wide, int high, const std::string& name)
{
    return Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, SDL_PIXELFORMAT_RGBA32), name);
}

// Corners in the renderer's order: bottom-left, bottom-right, top-left, top-right.
struct Corners {
    Vec2 bottomLeft, bottomRight, topLeft, topRight;
};

class SpriteQuadTest : public enginetest::EngineTest {
protected:
    RecordingRenderer recorder;

    // Draws `sprite` under a fresh root (and `parent`, when given) and returns the one quad drawn.
    widgetstest::RecordedQuad drawOnce(Sprite* sprite, Node* parent = nullptr)
    {
        Node* root = Node::create();
        if (parent) {
            root->addChild(parent);
            parent->addChild(sprite);
        } else {
            root->addChild(sprite);
        }
        recorder.beginFrame();
        root->visit(recorder, AffineTransform::identity(), 255);
        EXPECT_EQ(recorder.quads.size(), 1u);
        return recorder.quads.empty() ? widgetstest::RecordedQuad{} : recorder.quads.front();
    }

    static void expectPositions(const widgetstest::RecordedQuad& quad, const Corners& expected)
    {
        EXPECT_TRUE(quad.corners[0].position.fuzzyEquals(expected.bottomLeft, kTolerance)) << "bottom-left";
        EXPECT_TRUE(quad.corners[1].position.fuzzyEquals(expected.bottomRight, kTolerance)) << "bottom-right";
        EXPECT_TRUE(quad.corners[2].position.fuzzyEquals(expected.topLeft, kTolerance)) << "top-left";
        EXPECT_TRUE(quad.corners[3].position.fuzzyEquals(expected.topRight, kTolerance)) << "top-right";
    }

    static void expectTexCoords(const widgetstest::RecordedQuad& quad, const Corners& expected)
    {
        EXPECT_TRUE(quad.corners[0].texCoord.fuzzyEquals(expected.bottomLeft, kTolerance)) << "bottom-left";
        EXPECT_TRUE(quad.corners[1].texCoord.fuzzyEquals(expected.bottomRight, kTolerance)) << "bottom-right";
        EXPECT_TRUE(quad.corners[2].texCoord.fuzzyEquals(expected.topLeft, kTolerance)) << "top-left";
        EXPECT_TRUE(quad.corners[3].texCoord.fuzzyEquals(expected.topRight, kTolerance)) << "top-right";
    }
};

TEST_F(SpriteQuadTest, WorldCornersFollowPositionAnchorScaleRotationAndParents)
{
    // A 64 × 32 pixel image is 16 × 8 design units at content scale 4.
    struct Case {
        const char* name;
        Vec2 position;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        bool underScaledParent;  // parent at (200, 100), scale 2
        Corners expected;
    };
    const Case cases[] = {
        {"centred anchor", {100, 50}, {0.5f, 0.5f}, 1, 1, 0, false, {{92, 46}, {108, 46}, {92, 54}, {108, 54}}},
        {"bottom-left anchor", {10, 20}, {0, 0}, 1, 1, 0, false, {{10, 20}, {26, 20}, {10, 28}, {26, 28}}},
        {"uneven scale about the anchor", {100, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, false,
         {{84, 98}, {116, 98}, {84, 102}, {116, 102}}},
        // Clockwise: the top-left corner swings round to the top right.
        {"quarter turn clockwise", {100, 100}, {0.5f, 0.5f}, 1, 1, 90, false,
         {{96, 108}, {96, 92}, {104, 108}, {104, 92}}},
        {"inside a moved, scaled parent", {5, 5}, {0, 0}, 1, 1, 0, true, {{210, 110}, {242, 110}, {210, 126}, {242, 126}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::createWithTexture(makeTexture(64, 32, "plain"));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
        sprite->setPosition(c.position);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        Node* parent = nullptr;
        if (c.underScaledParent) {
            parent = Node::create();
            parent->setPosition(200, 100);
            parent->setScale(2);
        }
        const auto quad = drawOnce(sprite, parent);
        expectPositions(quad, c.expected);
        // The whole image, top row at v = 0.
        expectTexCoords(quad, {{0, 1}, {1, 1}, {0, 0}, {1, 0}});
    }
}

TEST_F(SpriteQuadTest, FlipsMirrorTheImageAndTheTrimOffsetAboutTheContentCentre)
{
    // Sheet 64 × 64 px; frame: the top-left 32 × 16 px, trimmed out of a 64 × 32 px image whose
    // trimmed centre is 8 px right of and 4 px above the image centre.
    struct Case {
        const char* name;
        bool flipX, flipY;
        Corners positions;
        Corners texCoords;
    };
    const Case cases[] = {
        {"unflipped", false, false, {{6, 3}, {14, 3}, {6, 7}, {14, 7}}, {{0, 0.25f}, {0.5f, 0.25f}, {0, 0}, {0.5f, 0}}},
        {"flip x", true, false, {{2, 3}, {10, 3}, {2, 7}, {10, 7}}, {{0.5f, 0.25f}, {0, 0.25f}, {0.5f, 0}, {0, 0}}},
        {"flip both", true, true, {{2, 1}, {10, 1}, {2, 5}, {10, 5}}, {{0.5f, 0}, {0, 0}, {0.5f, 0.25f}, {0, 0.25f}}},
        {"flip y", false, true, {{6, 1}, {14, 1}, {6, 5}, {14, 5}}, {{0, 0}, {0.5f, 0}, {0, 0.25f}, {0.5f, 0.25f}}},
    };
    // One sprite through every case, each changing one flip: what it drew last must not stick
    // once a flip changes.
    SpriteFrame* frame = SpriteFrame::create(makeTexture(64, 64, "sheet"), Rect(0, 0, 32, 16), false, {8, 4}, {64, 32});
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (sprite->getParent()) sprite->removeFromParent();
        if (sprite->isFlipX() != c.flipX) sprite->setFlipX(c.flipX);
        if (sprite->isFlipY() != c.flipY) sprite->setFlipY(c.flipY);
        const auto quad = drawOnce(sprite);
        expectPositions(quad, c.positions);
        expectTexCoords(quad, c.texCoords);
    }
}

TEST_F(SpriteQuadTest, RotatedTrimmedSheetFrameFromTheCacheIsTurnedBackUpright)
{
    // A 64 × 48 px image trimmed to 40 × 24 px, stored turned clockwise at (10, 20) of a 256 px
    // sheet (so it covers 24 px across and 40 px down there); trimmed centre 4 px right, 8 px below.
    SpriteFrame* frame = SpriteFrame::create(makeTexture(256, 256, "packed"), Rect(10, 20, 40, 24), true, {4, -8}, {64, 48});
    SpriteFrameCache::getInstance().addSpriteFrame(frame, "widgets-test/miner.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("widgets-test/miner.png");
    SpriteFrameCache::getInstance().removeSpriteFrameByName("widgets-test/miner.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 12));
    sprite->setAnchorPoint({0, 0});

    const auto quad = drawOnce(sprite);
    // 10 × 6 units, centred on (8 + 1, 6 − 2).
    expectPositions(quad, {{4, 1}, {14, 1}, {4, 7}, {14, 7}});
    const float u0 = 10 / 256.0f, u1 = 34 / 256.0f, v0 = 20 / 256.0f, v1 = 60 / 256.0f;
    // The image's top edge runs down the right side of the stored rect, its left edge along the top.
    expectTexCoords(quad, {{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}});
}

TEST_F(SpriteQuadTest, ColourIsPremultipliedByTheDisplayedOpacityInTheFrameLoop)
{
    Scene* scene = runScene(Scene::create());
    Director::getInstance().setRenderer(&recorder);
    Node* fading = Node::create();
    fading->setOpacity(128);
    Sprite* sprite = Sprite::createWithTexture(makeTexture(8, 8, "dot"));
    sprite->setColor({255, 128, 0});
    sprite->setCascadeOpacityEnabled(true);
    fading->addChild(sprite);
    scene->addChild(fading);
    step();

    ASSERT_EQ(recorder.quads.size(), 1u);
    const auto& quad = recorder.quads.front();
    EXPECT_EQ(quad.texture, sprite->getTexture());
    for (const auto& corner : quad.corners) EXPECT_EQ(corner.color, (Color4B{128, 64, 0, 128}));
    EXPECT_EQ(quad.blend, BlendFunc::alphaPremultiplied());

    sprite->setBlendFunc(BlendFunc::additive());
    step();
    ASSERT_EQ(recorder.quads.size(), 1u);
    EXPECT_EQ(recorder.quads.front().blend, BlendFunc::additive());
}

TEST_F(SpriteQuadTest, ANewDisplayFrameBringsItsOwnSize)
{
    Texture2D* sheet = makeTexture(128, 128, "sheet");
    Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 64, 32), false, {}, {64, 32}));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    SpriteFrame* tall = SpriteFrame::create(sheet, Rect(64, 0, 20, 60), false, {}, {40, 80});
    sprite->setDisplayFrame(tall);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    EXPECT_TRUE(sprite->isFrameDisplayed(tall));
}

TEST_F(SpriteQuadTest, MissingFramesAreLoggedOnceAndChangeNothing)
{
    EXPECT_EQ(Sprite::createWithSpriteFrameName("widgets-test/absent.png"), nullptr);
    EXPECT_EQ(countLogged("widgets-test/absent.png"), 1u);

    Sprite* sprite = Sprite::createWithTexture(makeTexture(64, 32, "plain"));
    SpriteFrame* shown = sprite->displayFrame();
    sprite->setDisplayFrameWithName("widgets-test/also-absent.png");
    EXPECT_EQ(sprite->displayFrame(), shown);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    EXPECT_EQ(countLogged("widgets-test/also-absent.png"), 1u);

    // A sprite without a frame draws nothing.
    Sprite* empty = Sprite::create();
    recorder.beginFrame();
    empty->visit(recorder, AffineTransform::identity(), 255);
    EXPECT_TRUE(recorder.quads.empty());
}

} // namespace
