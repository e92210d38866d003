// The director's overlay node: drawn over every scene and through scene changes and fades, on the
// stage while set (its actions run), and taken off the stage by a reset.
#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "support/EngineFixture.h"
#include "widgets_recording_renderer.h"

using namespace engine;

namespace {

// The two colours differ in red, green and blue alike, so sameColour cannot take one for the
// other.
constexpr Color4B kSceneColour{10, 20, 30, 255};
constexpr Color4B kOverlayColour{200, 100, 50, 255};

class OverlayNodeTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The director gets the address of a fixture member, which stays alive through TearDown
        // because members are destroyed only after it.
        Director::getInstance().setRenderer(&drawn);
    }

    static Scene* colouredScene()
    {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(kSceneColour, 480, 320));
        return scene;
    }

    // The colours of the last frame's triangle batches, in drawing order.
    std::vector<Color4F> batchColours() const
    {
        std::vector<Color4F> colours;
        for (const widgetstest::RecordedTriangles& batch : drawn.batches) {
            // An empty batch has no front vertex to read, so it is skipped. The first vertex
            // stands for the whole batch, which is enough for a layer of one colour.
            if (!batch.vertices.empty()) colours.push_back(batch.vertices.front().color);
        }
        return colours;
    }

    widgetstest::RecordingRenderer drawn;
};

// Alpha is left out of the comparison. On a 0 to 1 scale one byte step is about 0.0039, so the
// 0.001 tolerance absorbs rounding yet still tells neighbouring byte values apart.
bool sameColour(const Color4F& drawn, const Color4B& wanted)
{
    const Color4F expected = Color4F::from({wanted.r, wanted.g, wanted.b});
    return std::abs(drawn.r - expected.r) < 1e-3f && std::abs(drawn.g - expected.g) < 1e-3f && std::abs(drawn.b - expected.b) < 1e-3f;
}

TEST_F(OverlayNodeTest, IsDrawnOverTheRunningSceneAndThroughAFadeToTheNextOne)
{
    runScene(colouredScene());
    LayerColor* overlay = LayerColor::create(kOverlayColour, 40, 20);
    Director::getInstance().setOverlayNode(overlay);
    step();
    std::vector<Color4F> colours = batchColours();
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_TRUE(sameColour(colours[0], kSceneColour)) << "the scene first";
    EXPECT_TRUE(sameColour(colours[1], kOverlayColour)) << "the overlay on top";

    Director::getInstance().replaceScene(TransitionFade::create(0.5f, colouredScene()));
    for (int frame = 0; frame < 40; ++frame) {
        step();
        // How many batches a fade draws is left open; only the last one matters, and the assertion
        // keeps back() off an empty vector.
        colours = batchColours();
        ASSERT_FALSE(colours.empty());
        EXPECT_TRUE(sameColour(colours.back(), kOverlayColour)) << "frame " << frame << " of the fade and after: the overlay is last";
    }
}

TEST_F(OverlayNodeTest, RunsItsActionsWhileSetAndLeavesTheStageWhenReplacedOrReset)
{
    runScene(colouredScene());
    // The RefPtr keeps the node alive after the director drops it, so it can still be queried
    // below.
    RefPtr<Node> overlay = Node::create();
    Director::getInstance().setOverlayNode(overlay.get());
    EXPECT_TRUE(overlay->isRunning());
    overlay->runAction(MoveTo::create(0.5f, Vec2(100, 0)));
    // Runs 0.1 s past the 0.5 s move, so the node rests exactly on its target.
    runFor(0.6);
    EXPECT_FLOAT_EQ(overlay->getPositionX(), 100) << "its actions ran without any scene holding it";

    RefPtr<Node> next = Node::create();
    // Started before the node is on the stage, and 10 s long with no frame stepped afterwards, so
    // the action cannot end by itself: the zero count at the end comes from the reset.
    next->runAction(MoveTo::create(10, Vec2(100, 0)));
    Director::getInstance().setOverlayNode(next.get());
    EXPECT_FALSE(overlay->isRunning()) << "the one it replaced left the stage";
    Director::getInstance().reset();
    EXPECT_FALSE(next->isRunning());
    EXPECT_EQ(Director::getInstance().getOverlayNode(), nullptr);
    EXPECT_EQ(Director::getInstance().getActionManager().numberOfRunningActionsInTarget(next.get()), 0u) << "a reset cleans it up";
}

} // namespace
