// One scene change per frame, and input only for the scene on stage: the first request of a frame
// wins, a scene the director lets go of is cleaned up, and touches and the back key wait out a
// change and its fade.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A scene that notes when it enters, leaves and is cleaned up.
class NotedScene : public Scene {
public:
    static NotedScene* create(std::string name, std::vector<std::string>* journal)
    {
        auto* scene = createAutoreleased<NotedScene>();
        scene->name_ = std::move(name);
        scene->journal_ = journal;
        return scene;
    }
    void onEnter() override
    {
        Scene::onEnter();
        journal_->push_back(name_ + " enter");
    }
    void onExit() override
    {
        journal_->push_back(name_ + " exit");
        Scene::onExit();
    }
    void cleanup() override
    {
        journal_->push_back(name_ + " cleanup");
        Scene::cleanup();
    }

private:
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
};

// A layer that counts the touches and back presses it gets and may act on the first touch.
class InputCounter : public Layer {
public:
    int touches = 0;
    int backs = 0;
    std::function<void()> onFirstTouch;
    void touchesBegan(const TouchSet&) override
    {
        if (touches++ == 0 && onFirstTouch) onFirstTouch();
    }
    void keyBackClicked() override { ++backs; }
};

InputCounter* counterOn(Scene* scene)
{
    auto* layer = createAutoreleased<InputCounter>();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    return layer;
}

class SceneChangeTest : public enginetest::EngineTest {
protected:
    Director& director() { return Director::getInstance(); }
    bool has(const std::string& event) const
    {
        return std::find(journal.begin(), journal.end(), event) != journal.end();
    }
    // A member: scenes still on stage write to it when the fixture tears down.
    std::vector<std::string> journal;
};

TEST_F(SceneChangeTest, TheFirstRequestOfAFrameWinsAndTheSecondIsRefusedWithOneLine)
{
    Scene* start = runScene(NotedScene::create("start", &journal));
    RefPtr<Scene> first = NotedScene::create("first", &journal);
    RefPtr<Scene> second = NotedScene::create("second", &journal);
    bool firstTaken = false, secondTaken = true;
    start->runAction(CallFunc::create([&] {
        firstTaken = director().replaceScene(first.get());
        secondTaken = director().replaceScene(second.get());
    }));
    clearLog();
    step();
    EXPECT_TRUE(firstTaken);
    EXPECT_FALSE(secondTaken);
    EXPECT_EQ(director().getRunningScene(), first.get());
    EXPECT_FALSE(has("second enter"));
    EXPECT_EQ(countLogged("the second request is refused"), 1u);
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(SceneChangeTest, BetweenFramesARequestReplacesTheWaitingSceneAndTheDirectorCleansItUp)
{
    runScene(NotedScene::create("start", &journal));
    Scene* waiting = NotedScene::create("waiting", &journal);
    // Something the waiting scene started before it took the stage; only clean-up stops it.
    waiting->runAction(RepeatForever::create(DelayTime::create(1)));
    director().replaceScene(waiting);
    EXPECT_TRUE(director().replaceScene(NotedScene::create("host's choice", &journal)));
    EXPECT_TRUE(has("waiting cleanup"));
    EXPECT_EQ(waiting->numberOfRunningActions(), 0u);
    step();
    EXPECT_FALSE(has("waiting enter"));
    EXPECT_TRUE(has("host's choice enter"));
}

TEST_F(SceneChangeTest, AResetCleansUpTheSceneThatWasWaiting)
{
    runScene(NotedScene::create("start", &journal));
    director().replaceScene(TransitionFade::create(0.7f, NotedScene::create("behind a fade", &journal)));
    director().reset();
    EXPECT_TRUE(has("behind a fade cleanup")) << "the fade's incoming scene too";
    EXPECT_FALSE(has("behind a fade enter"));
}

TEST_F(SceneChangeTest, InputAfterTheRequestAndThroughTheFadeReachesNoSceneThenTheNewOne)
{
    Scene* menu = runScene(Scene::create());
    InputCounter* leaving = counterOn(menu);
    Scene* next = Scene::create();
    InputCounter* coming = counterOn(next);
    leaving->onFirstTouch = [&] { director().replaceScene(TransitionFade::create(0.7f, next)); };

    // Two taps and the back key in one frame: the first tap asks for the change.
    tap({100, 100});
    tap({100, 100});
    pressBack();
    step();
    EXPECT_EQ(leaving->touches, 1) << "the second tap came after the request";
    EXPECT_EQ(leaving->backs, 0);
    EXPECT_FALSE(director().acceptsInput()) << "the fade runs";

    runFor(0.35);
    tap({100, 100});
    pressBack();
    step();
    EXPECT_EQ(leaving->touches + leaving->backs + coming->touches + coming->backs, 1) << "nothing during the fade";

    runFor(0.5);
    ASSERT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(director().acceptsInput());
    tap({100, 100});
    pressBack();
    step();
    EXPECT_EQ(coming->touches, 1);
    EXPECT_EQ(coming->backs, 1);
}

TEST_F(SceneChangeTest, AFingerThatLiftsAfterTheRequestEndsNowhere)
{
    Scene* start = runScene(Scene::create());
    // Holds the fingers that come down on its left half, like a button.
    struct Holder : Layer {
        int ended = 0;
        bool touchBegan(Touch* touch) override { return touch->getLocation().x < 100; }
        void touchEnded(Touch*) override { ++ended; }
    };
    auto* holder = createAutoreleased<Holder>();
    holder->setTouchMode(TouchMode::OneByOne);
    holder->setTouchEnabled(true);
    start->addChild(holder);
    InputCounter* leaver = counterOn(start);
    leaver->onFirstTouch = [&] { director().replaceScene(TransitionFade::create(0.7f, Scene::create())); };
    touchDown({50, 50}, 0);
    step();
    // In one frame: a second finger asks for the change, then the first one lifts.
    touchDown({300, 50}, 1);
    touchUp({300, 50}, 1);
    touchUp({50, 50}, 0);
    step();
    EXPECT_EQ(leaver->touches, 1);
    EXPECT_EQ(holder->ended, 0) << "the end of a touch is input too";
}

TEST_F(SceneChangeTest, ASceneAskedForInTheFrameAFadeEndsCutsItShortInEitherOrder)
{
    for (bool requestFirst : {true, false}) {
        journal.clear();
        runScene(NotedScene::create("old", &journal));
        auto* fade = TransitionFade::create(0.7f, NotedScene::create("fading in", &journal));
        director().replaceScene(fade);
        step();
        fade->runAction(CallFunc::create([&, fade, requestFirst] {
            if (!requestFirst) fade->finish();
            director().replaceScene(NotedScene::create("later", &journal));
            if (requestFirst) fade->finish();
        }));
        clearLog();
        step();
        EXPECT_TRUE(has("later enter")) << requestFirst;
        EXPECT_TRUE(has("fading in exit")) << "the fade's incoming scene leaves with it";
        EXPECT_TRUE(has("old exit"));
        EXPECT_EQ(countLogged("refused"), 0u) << "the fade gives way without a word";
        step();
    }
}

} // namespace
