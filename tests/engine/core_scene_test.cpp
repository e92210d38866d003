// Scenes on the stage: entering and leaving order, replacement with a fade, the visible design area.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Checks what happens as nodes and scenes come onto the stage and leave it, how a fade replacement
// runs frame by frame, and how the design area and node coordinates are worked out. The tracked
// classes append a line to a journal from onEnter and onExit, and the tests compare those lines
// with the expected order. The journals are borrowed and belong to the fixture, since scenes may
// still leave during tear-down. The last case changes a child list from inside onEnter, while the
// scene is being entered.
struct StageJournal {
    std::vector<std::string> events;
};

// Stamps its entries with the total frame count, so a test can check in which frame a scene came
// or went and not just the order.
class TrackedScene : public Scene {
public:
    static TrackedScene* create(const std::string& name, StageJournal* journal)
    {
        auto* scene = createAutoreleased<TrackedScene>();
        scene->name_ = name;
        scene->journal_ = journal;
        return scene;
    }
    void onEnter() override
    {
        Scene::onEnter();
        journal_->events.push_back(name_ + " enter @" + std::to_string(Director::getInstance().getTotalFrames()));
    }
    void onExit() override
    {
        journal_->events.push_back(name_ + " exit @" + std::to_string(Director::getInstance().getTotalFrames()));
        Scene::onExit();
    }

private:
    std::string name_;
    StageJournal* journal_ = nullptr;
};

// Writes its entry after Node::onEnter, which brings in the children, and before Node::onExit,
// which takes them out. That placement makes a parent come last on the way in and first on the way
// out.
class TrackedNode : public Node {
public:
    static TrackedNode* create(const std::string& name, std::vector<std::string>* journal)
    {
        auto* node = createAutoreleased<TrackedNode>();
        node->name_ = name;
        node->journal_ = journal;
        return node;
    }
    void onEnter() override
    {
        Node::onEnter();
        journal_->push_back(name_ + " enter");
    }
    void onExit() override
    {
        journal_->push_back(name_ + " exit");
        Node::onExit();
    }

private:
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
};

class SceneTest : public enginetest::EngineTest {
protected:
    // Members, not locals: scenes still on the stage write to them when the fixture tears down.
    StageJournal journal;
    std::vector<std::string> nodeJournal;
};

TEST_F(SceneTest, ChildrenEnterBeforeTheirParentAndLeaveAfterIt)
{
    // Hides the fixture's StageJournal member behind the plain string list that TrackedNode writes
    // to.
    auto& journal = nodeJournal;
    Scene* scene = runScene(Scene::create());
    auto* parent = TrackedNode::create("parent", &journal);
    // The parent is still off the stage here, so neither node enters and nothing is written until
    // the parent is added to the scene.
    parent->addChild(TrackedNode::create("child", &journal));
    scene->addChild(parent);  // enters during the add, the parent being on stage
    EXPECT_EQ(journal, (std::vector<std::string>{"child enter", "parent enter"}));
    journal.clear();
    parent->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"parent exit", "child exit"}));
}

TEST_F(SceneTest, RemovalWithCleanupStopsTimersButWithoutKeepsThem)
{
    Scene* scene = runScene(Scene::create());
    // Held by a RefPtr because the node is taken off its parent twice and has to live on to be
    // added again.
    RefPtr<Node> kept = Node::create();
    scene->addChild(kept);
    int ticks = 0;
    kept->schedule("tick", [&](float) { ++ticks; });
    kept->removeFromParentAndCleanup(false);
    step(5);
    EXPECT_EQ(ticks, 0) << "off the stage, timers are paused";
    scene->addChild(kept);
    step();
    EXPECT_EQ(ticks, 1) << "back on the stage, they resume";
    // This call cleans up, unlike the one above that passes false, so adding the node again brings
    // no timer back.
    kept->removeFromParent();
    scene->addChild(kept);
    step(5);
    EXPECT_EQ(ticks, 1) << "clean-up stopped them for good";
}

TEST_F(SceneTest, FadeReplacementEntersAtTheStartAndLeavesAtTheEndWithTouchesOff)
{
    runScene(TrackedScene::create("old", &journal));
    // The replacement asked for below is carried out by the next step, so the transition starts in
    // frame start + 1.
    const uint64_t start = Director::getInstance().getTotalFrames();
    auto* incoming = TrackedScene::create("new", &journal);
    Director::getInstance().replaceScene(TransitionFade::create(0.7f, incoming));
    // Drops the entry of "old" entering, so that index 0 is the first event of the transition.
    journal.events.clear();

    step();
    // A single entry: the incoming scene has entered, while the old one stays on the stage until
    // the fade is over.
    ASSERT_EQ(journal.events.size(), 1u);
    EXPECT_EQ(journal.events[0], "new enter @" + std::to_string(start + 1));
    EXPECT_FALSE(Director::getInstance().getTouchDispatcher().isDispatchEvents());
    // During the fade the running scene is the transition itself, not yet the incoming scene.
    auto* transition = dynamic_cast<TransitionFade*>(Director::getInstance().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_FALSE(transition->isShowingInScene());

    // 0.35 s is 21 of the fade's 42 frames, so the halfway point has been reached.
    runFor(0.35);
    EXPECT_TRUE(transition->isShowingInScene()) << "the second half shows the incoming scene";

    // 0.7 s at 60 fps: 42 frames after the transition started.
    while (Director::getInstance().getRunningScene() != incoming && Director::getInstance().getTotalFrames() < start + 100) step();
    // If the fade never ended, the loop above would give up at start + 100 and this check would
    // fail instead of the test hanging.
    EXPECT_EQ(Director::getInstance().getTotalFrames(), start + 1 + 42);
    ASSERT_EQ(journal.events.size(), 2u);
    // The old scene leaves in the same frame in which the incoming one becomes the running scene.
    EXPECT_EQ(journal.events[1], "old exit @" + std::to_string(start + 1 + 42));
    EXPECT_TRUE(Director::getInstance().getTouchDispatcher().isDispatchEvents());
    EXPECT_TRUE(incoming->isRunning());
}

TEST_F(SceneTest, TouchesAreDroppedDuringTheTransition)
{
    struct Counter : Layer {
        int began = 0;
        void touchesBegan(const TouchSet&) override { ++began; }
    };
    runScene(Scene::create());
    auto* incoming = Scene::create();
    auto* layer = createAutoreleased<Counter>();
    layer->setTouchEnabled(true);
    incoming->addChild(layer);
    Director::getInstance().replaceScene(TransitionFade::create(0.7f, incoming));
    // Starts the transition first, so that the tap below falls into the fade.
    step();
    tap({100, 100});
    step();
    EXPECT_EQ(layer->began, 0);
    runFor(1);
    tap({100, 100});
    step();
    // One and not two: the tap made during the fade was dropped, not kept for later.
    EXPECT_EQ(layer->began, 1);
}

TEST_F(SceneTest, VisibleDesignAreaFollowsTheWindowAspectAtFixedHeight)
{
    struct Case {
        Size frame;
        float expectedWidth;
    };
    // With the height fixed at 320, the width is 320 times the frame's aspect: 1920 / 1080 * 320 =
    // 568.89 and 1024 / 768 * 320 = 426.67.
    const Case cases[] = {{{1136, 640}, 568.0f}, {{1920, 1080}, 568.89f}, {{1024, 768}, 426.67f}, {{2400, 1080}, 711.11f}};
    Director& director = Director::getInstance();
    for (const Case& c : cases) {
        director.setFrameSize(c.frame);
        // The 480 has no effect on the expected width, which under FixedHeight follows from the
        // frame alone.
        director.setDesignResolutionSize(480, 320, ResolutionPolicy::FixedHeight);
        EXPECT_NEAR(director.getWinSize().width, c.expectedWidth, 0.01f) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(director.getWinSize().height, 320);
        // The scale depends on the height only: a frame 1080 high gives 1080 / 320 = 3.375 pixels
        // per design unit.
        EXPECT_FLOAT_EQ(director.getDesignToPixelScale(), c.frame.height / 320);
    }
}

// Parent and child combine position, rotation and scale, and the child adds an anchor and uneven
// scales. A conversion that left out one of these or undid them in the wrong order would miss the
// starting point.
TEST_F(SceneTest, NodeAndWorldSpaceAreExactInverses)
{
    Scene* scene = runScene(Scene::create());
    auto* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setRotation(30);
    parent->setScale(2);
    scene->addChild(parent);
    auto* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, -5);
    child->setRotation(-75);
    child->setScaleX(0.5f);
    child->setScaleY(1.5f);
    parent->addChild(child);

    // Two opposite corners of the child's 40 x 20 box and one point outside it, as conversion is
    // not limited to the content area.
    for (Vec2 p : {Vec2(0, 0), Vec2(40, 20), Vec2(-13.5f, 7.25f)}) {
        const Vec2 world = child->convertToWorldSpace(p);
        EXPECT_TRUE(child->convertToNodeSpace(world).fuzzyEquals(p, 1e-3f));
    }
    // The anchor point sits on the position in the parent's space.
    const Vec2 anchorWorld = child->convertToWorldSpace({20, 10});
    // {20, 10} is the 0.5 anchor of the 40 x 20 box and {10, -5} the child's position. The
    // parent's own rotation and scale drop out because the comparison is made in its space.
    EXPECT_TRUE(parent->convertToNodeSpace(anchorWorld).fuzzyEquals({10, -5}, 1e-3f));
    // Clockwise rotation with y up: (1, 0) turned by 90 goes to (0, -1).
    auto* turned = Node::create();
    turned->setRotation(90);
    scene->addChild(turned);
    EXPECT_TRUE(turned->convertToWorldSpace({1, 0}).fuzzyEquals({0, -1}, 1e-5f));
}

} // namespace

namespace {

// A node whose enter code adds a sibling in front of itself in the z order.
class SiblingMaker : public Node {
public:
    void onEnter() override
    {
        Node::onEnter();
        // The flag keeps a second entering from adding another sibling.
        if (getParent() && !made) {
            made = true;
            sibling = Node::create();
            // This changes the parent's child list while the parent may be going through it to
            // enter its children. With z -10 the new node lands before this one, in a part of the
            // list already passed.
            getParent()->addChild(sibling, -10);
        }
    }
    bool made = false;
    // Not owned: the pointer is good only while the parent holds the sibling.
    Node* sibling = nullptr;
};

// The scene is put together off the stage, so the maker enters as part of the scene's own entering
// and not through a single addChild on a running parent.
TEST_F(SceneTest, ASiblingAddedByAChildsEnterCodeEntersToo)
{
    runScene(Scene::create());
    auto* scene = Scene::create();
    auto* maker = createAutoreleased<SiblingMaker>();
    scene->addChild(maker);
    Director::getInstance().replaceScene(scene);
    step();
    ASSERT_NE(maker->sibling, nullptr);
    EXPECT_TRUE(maker->sibling->isRunning());
}

} // namespace
