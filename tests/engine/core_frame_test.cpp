// The frame loop: order of the phases inside one frame, timers on the manual clock, pausing and
// stopping the loop.
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An interval action that records every progress value it is given.
class RecordingAction : public ActionInterval {
public:
    // Makes the action in the engine's manner, created, initialised and handed to the pool, so it
    // has to be run or retained before the frame ends. Either recorder may be null when a test
    // does not need it. The vectors are not owned and must outlive the action and its clones.
    static RecordingAction* create(float duration, std::vector<std::string>* journal, std::vector<float>* progress)
    {
        auto* action = new RecordingAction();
        action->initWithDuration(duration);
        action->journal_ = journal;
        action->progress_ = progress;
        action->autorelease();
        return action;
    }
    void update(float t) override
    {
        if (journal_) journal_->push_back("action");
        if (progress_) progress_->push_back(t);
    }
    RecordingAction* clone() const override { return create(duration_, journal_, progress_); }
    // Records the same rising progress as the original, since only the calls matter here and not a
    // direction.
    RecordingAction* reverse() const override { return clone(); }

private:
    std::vector<std::string>* journal_ = nullptr;
    std::vector<float>* progress_ = nullptr;
};

// Writes its updates, entering and leaving to a shared journal, so that their order can be
// compared with other phases of a frame. The journal is set right after creation, and must be,
// because each callback writes to it without a null check.
class JournalNode : public Node {
public:
    static JournalNode* create(std::vector<std::string>* journal)
    {
        auto* node = createAutoreleased<JournalNode>();
        node->journal_ = journal;
        return node;
    }
    void update(float) override { journal_->push_back("update"); }
    void onEnter() override
    {
        // The base comes first on entering and last on leaving, so both journal lines are written
        // while the node is still set up as part of the stage.
        Node::onEnter();
        journal_->push_back("enter");
    }
    void onExit() override
    {
        journal_->push_back("exit");
        Node::onExit();
    }

private:
    std::vector<std::string>* journal_ = nullptr;
};

class FrameTest : public enginetest::EngineTest {
protected:
    // A member, not a local: nodes still on the stage write to it when the fixture tears down.
    std::vector<std::string> journal;
};

TEST_F(FrameTest, PhasesRunInOrderActionsUpdatesTimersThenSceneChange)
{
    Scene* first = runScene(Scene::create());
    auto* node = JournalNode::create(&journal);
    first->addChild(node);
    // Ten seconds is far longer than the test, so the action is still running in the frame that is
    // examined.
    node->runAction(RecordingAction::create(10, &journal, nullptr));
    node->scheduleUpdate();
    // Without an interval the timer is due in each frame. It removes itself from inside its own
    // callback, so it runs once.
    node->schedule("timer", [&](float) {
        journal.push_back("timer");
        // A scene change asked for in a timer takes effect in the same frame, after the timers.
        auto* next = Scene::create();
        next->addChild(JournalNode::create(&journal));
        Director::getInstance().replaceScene(next);
        node->unschedule("timer");
    });
    // Drops the "enter" written when the first node joined the running scene; the one expected
    // below comes from the next scene's node.
    journal.clear();
    step();
    // "exit" follows "timer" although the change was asked for inside the timer, so replaceScene
    // does not switch at once. The new node only enters in this frame and gets no update yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"action", "update", "timer", "exit", "enter"}));
}

TEST_F(FrameTest, IntervalActionStartsAtProgressZeroAndFinishesOnItsLastFrame)
{
    std::vector<float> progress;
    Scene* scene = runScene(Scene::create());
    scene->runAction(RecordingAction::create(0.05f, nullptr, &progress));
    EXPECT_TRUE(progress.empty()) << "an action runs from the frame after runAction";
    step(4);
    // Frames at elapsed 0, 1/60, 2/60, 3/60 (>= 0.05): done on the fourth step.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress[0], 0.0f);
    // One frame of 1/60 s is a third of the 0.05 s duration.
    EXPECT_NEAR(progress[1], (1.0f / 60) / 0.05f, 1e-5);
    EXPECT_FLOAT_EQ(progress[3], 1.0f);
    // The action is removed in the same step that gives it progress 1, not one frame later.
    EXPECT_EQ(scene->numberOfRunningActions(), 0u);
}

TEST_F(FrameTest, ActionRunDuringTheActionPassStartsNextFrame)
{
    std::vector<float> outer, inner;
    Scene* scene = runScene(Scene::create());
    auto* node = Node::create();
    scene->addChild(node);

    // Starts a second action from inside the action pass, on a node that had none. This changes
    // the set of running actions while it is being gone through.
    class Spawner : public ActionInterval {
    public:
        Node* where = nullptr;
        std::vector<float>* innerProgress = nullptr;
        std::vector<float>* outerProgress = nullptr;
        void update(float t) override
        {
            outerProgress->push_back(t);
            // Progress is exactly 0 only on the first update, so just one inner action is started.
            if (t == 0) where->runAction(RecordingAction::create(1, nullptr, innerProgress));
        }
        // Nothing in this test copies or reverses the action, so null is enough to satisfy the
        // base class.
        Spawner* clone() const override { return nullptr; }
        Spawner* reverse() const override { return nullptr; }
    };
    auto* spawner = new Spawner();
    spawner->initWithDuration(1);
    spawner->where = node;
    spawner->innerProgress = &inner;
    spawner->outerProgress = &outer;
    spawner->autorelease();
    scene->runAction(spawner);

    step();
    EXPECT_EQ(outer.size(), 1u);
    // The inner action must not be picked up by the pass that is under way. It gets its progress
    // of 0 in the next frame, just like an action run between frames.
    EXPECT_TRUE(inner.empty());
    step();
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_FLOAT_EQ(inner[0], 0.0f);
}

TEST_F(FrameTest, OneShotTimerFiresExactlyItsDelayLater)
{
    Scene* scene = runScene(Scene::create());
    int fired = 0;
    const uint64_t scheduledAt = Director::getInstance().getTotalFrames();
    uint64_t firedAt = 0;
    scene->scheduleOnce("next", [&](float) {
        ++fired;
        firedAt = Director::getInstance().getTotalFrames();
    }, 3.0f);
    // Runs well past the delay, so that a second firing would be counted too.
    runFor(10);
    EXPECT_EQ(fired, 1);
    // 3 s at 60 frames a second. The frame is noted inside the callback, so a timer that is one
    // frame early or late fails.
    EXPECT_EQ(firedAt - scheduledAt, 180u);
    EXPECT_FALSE(scene->isScheduled("next"));
}

TEST_F(FrameTest, RepeatingTimerCountsAndStopsItself)
{
    Scene* scene = runScene(Scene::create());
    std::vector<uint64_t> frames;
    // The last three arguments are the interval, the repeats after the first firing, and the delay
    // before it.
    scene->schedule("tick", [&](float) { frames.push_back(Director::getInstance().getTotalFrames()); }, 0.5f, 2, 1.0f);
    const uint64_t start = Director::getInstance().getTotalFrames();
    runFor(5);
    // Delay 1 s, then every 0.5 s, 2 repeats after the first: three firings.
    ASSERT_EQ(frames.size(), 3u);
    // The delay takes the place of the first interval and is not added to it: 60 frames for 1 s,
    // then 30 more for each 0.5 s.
    EXPECT_EQ(frames[0] - start, 60u);
    EXPECT_EQ(frames[1] - start, 90u);
    EXPECT_EQ(frames[2] - start, 120u);
}

TEST_F(FrameTest, TimerThatUnschedulesAnotherDuringThePassSkipsIt)
{
    Scene* scene = runScene(Scene::create());
    auto* other = Node::create();
    scene->addChild(other);
    int firstCalls = 0, otherCalls = 0;
    // Both timers are due in the same pass, and this one was scheduled first. The other is removed
    // when the pass has already begun, so the scheduler has to notice the removal before it calls
    // it.
    scene->schedule("first", [&](float) {
        ++firstCalls;
        other->unschedule("victim");
        scene->unschedule("first");
    });
    other->schedule("victim", [&](float) { ++otherCalls; });
    // Further frames show that the removed timers do not come back.
    step(3);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(FrameTest, PausedNodeKeepsActionsAndTimersUntilResumed)
{
    std::vector<float> progress;
    Scene* scene = runScene(Scene::create());
    auto* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; });
    node->runAction(RecordingAction::create(1, nullptr, &progress));
    step(2);
    EXPECT_EQ(ticks, 2);
    // The two values are 0 and 1/60, because an action's first frame counts no time.
    EXPECT_EQ(progress.size(), 2u);

    node->pauseSchedulerAndActions();
    // Paused means paused for what arrives meanwhile too.
    int lateTicks = 0;
    // Scheduled while the node is paused, this timer must wait as the older one does and start
    // with it on resuming.
    node->schedule("late", [&](float) { ++lateTicks; });
    step(30);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(lateTicks, 0);
    EXPECT_EQ(progress.size(), 2u);

    node->resumeSchedulerAndActions();
    step();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(lateTicks, 1);
    ASSERT_EQ(progress.size(), 3u);
    // Frame time while paused does not count: the third step is one frame after the second.
    EXPECT_NEAR(progress[2], 2.0f / 60, 1e-5);
}

TEST_F(FrameTest, StoppedLoopFreezesEverythingWhileTheClockRunsOn)
{
    std::vector<float> progress;
    Scene* scene = runScene(Scene::create());
    int ticks = 0;
    scene->schedule("tick", [&](float) { ++ticks; });
    scene->runAction(RecordingAction::create(1, nullptr, &progress));
    step();
    const double before = now();
    const uint64_t framesBefore = Director::getInstance().getTotalFrames();

    Director::getInstance().stopAnimation();
    step(120);
    // Even with the loop stopped, 120 steps of 1/60 s move the clock by 2 s. Only the frame count,
    // the timers and the actions stand still.
    EXPECT_NEAR(now() - before, 2.0, 1e-9) << "the wall clock keeps running";
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), framesBefore);

    Director::getInstance().startAnimation();
    step();
    // One tick and no burst: the two seconds that passed are not made up for.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(progress.size(), 2u);
}

TEST_F(FrameTest, UpdateCallbacksRunByPriorityThenSchedulingOrder)
{
    Scene* scene = runScene(Scene::create());
    struct Named : Node {
        std::string name;
        std::vector<std::string>* journal = nullptr;
        void update(float) override { journal->push_back(name); }
    };
    // The name comes in as a string and is moved in: GCC 12 at -O3 takes assigning a short
    // literal to a string for an overlapping copy.
    auto make = [&](std::string name, int priority) {
        auto* node = createAutoreleased<Named>();
        node->name = std::move(name);
        node->journal = &journal;
        scene->addChild(node);
        node->scheduleUpdateWithPriority(priority);
    };
    // The order of these calls differs from the expected one on purpose. Lower priorities run
    // first, so -3 leads and 5 comes last, and the two with priority 0 keep the order in which
    // they were scheduled.
    make("b", 0);
    make("c", 5);
    make("a", -3);
    make("b2", 0);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b2", "c"}));
}

// Notes how many settings saves had been written when each frame began to be drawn.
class SaveWatchingRenderer final : public Renderer {
public:
    bool needsFrames() const override { return true; }
    // One entry for each frame drawn, so the length of the list also shows how many frames there
    // were.
    void beginFrame() override { savesAtDraw.push_back(SettingsStore::getInstance().savesWritten()); }
    void drawQuad(const Texture2D*, const TexturedVertex[4], BlendFunc) override {}
    void drawTriangles(const ColoredVertex*, std::size_t, BlendFunc) override {}
    void endFrame() override {}
    std::vector<uint64_t> savesAtDraw;
};

TEST_F(FrameTest, EverySaveAFrameAsksForIsOneSaveMadeBeforeTheFrameIsDrawn)
{
    SettingsStore& settings = SettingsStore::getInstance();
    // Asks for a save with each value, as game code does. Inside a frame the flush is only noted,
    // and outside one it writes at once; the test needs both.
    auto save = [&settings](const char* key, int value) {
        settings.setIntegerForKey(key, value);
        settings.flush();
    };
    Scene* scene = runScene(Scene::create());
    SaveWatchingRenderer watcher;
    // The watcher is a local and the director only gets a pointer to it, so the fixture's own
    // renderer is put back at the end of the test.
    Director::getInstance().setRenderer(&watcher);
    auto* node = JournalNode::create(&journal);
    scene->addChild(node);
    node->schedule("counters", [&](float) {
        // A catch that counts twice, and a checkpoint with its flag, all in one frame.
        save("goldCounter", 1);
        save("fiveValuableThingsCounter", 1);
        save("level", 2);
        save("savedGame", 1);
        node->unschedule("counters");
    });
    // The save counter belongs to the shared store and may not be zero here, so the checks below
    // use the difference.
    const uint64_t before = settings.savesWritten();
    step();
    EXPECT_EQ(settings.savesWritten(), before + 1) << "four flushes in one frame are one save";
    // The braces make a list with one element of that value, so this also checks that the step
    // drew exactly one frame.
    EXPECT_EQ(watcher.savesAtDraw, std::vector<uint64_t>{before + 1}) << "the save is made before the frame is drawn";
    // Reads the settings back from storage, so the two values below come from what was saved and
    // not from memory.
    settings.reload();
    EXPECT_EQ(settings.getIntegerForKey("fiveValuableThingsCounter"), 1);
    EXPECT_EQ(settings.getIntegerForKey("savedGame"), 1);
    step();
    EXPECT_EQ(settings.savesWritten(), before + 1) << "a frame that asks for nothing saves nothing";
    save("goldCounter", 2);
    // No step follows this flush, so the higher count cannot come from a save at the end of a
    // frame.
    EXPECT_EQ(settings.savesWritten(), before + 2) << "outside a frame a flush saves at once";
    Director::getInstance().setRenderer(&renderer);
}

} // namespace
