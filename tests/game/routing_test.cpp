// Moving between full-screen scenes by scene type, and the developer's changes at once.
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "GameFixture.h"
#include "engine/actions/CallbackActions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace {

// The scene is returned without a tag, so a tag found on it later was put there by
// ProjectUtils::createScene().
engine::Scene* makeScene() { return engine::Scene::create(); }

// A platform that attaches its banner view on the first scene change.
class BannerPlatform : public HostPlatform {
public:
    // The flag turns true during the call that changes the scene, and this is what brings on the
    // wait. If it was already true before the call, the scene changes without delay.
    void attachAdsView() override { ProjectUtils::alreadyAttachAds_ = true; }
};

// Each of the five scene types gets a factory for a bare scene, so the tests follow the route
// between scenes without building real ones. The old factories go back in TearDown(), since they
// outlive the test.
class RoutingTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (SCENE_TYPE type : kTypes) saved_[type] = ProjectUtils::setSceneFactory(type, &makeScene);
        runScene(engine::Scene::create());
    }
    void TearDown() override
    {
        for (SCENE_TYPE type : kTypes) ProjectUtils::setSceneFactory(type, saved_[type]);
        GameTest::TearDown();
    }
    engine::Director& director() { return engine::Director::getInstance(); }
    // While a fade runs, the transition is itself the running scene, so its type tells whether the
    // change is still under way.
    bool fading() { return dynamic_cast<engine::TransitionFade*>(director().getRunningScene()) != nullptr; }

    static constexpr SCENE_TYPE kTypes[] = {SCENE_MENU, SCENE_LEVEL, SCENE_SHOP, SCENE_COMPANY_SPLASH, SCENE_GAME_SPLASH};
    // Indexed by the value of the scene type, not by its place in kTypes, so it has six slots for
    // five types; 3 belongs to none of them. A type with a value above 5 would need a larger
    // array.
    ProjectUtils::SceneFactory saved_[6] = {};
};

TEST_F(RoutingTest, OnlyTheFiveSceneTypesMakeAScene)
{
    for (SCENE_TYPE type : kTypes) {
        engine::Scene* scene = ProjectUtils::createScene(type);
        ASSERT_NE(scene, nullptr) << type;
        EXPECT_EQ(scene->getTag(), type);
    }
    // 3 is a gap between the valid types, the others lie outside their range.
    for (int type : {3, -1, 6, 99}) EXPECT_EQ(ProjectUtils::createScene(type), nullptr) << type;
}

TEST_F(RoutingTest, WithoutABannerTheSceneFadesInAtOnce)
{
    ProjectUtils::attachAdsThenReplaceScene(SCENE_SHOP);
    step();
    ASSERT_TRUE(fading());
    EXPECT_FLOAT_EQ(static_cast<engine::TransitionScene*>(director().getRunningScene())->getDuration(), 0.7f);
    // Just over the 0.7 seconds of the fade, after which the new scene itself is running.
    runFor(0.75);
    ASSERT_FALSE(fading());
    EXPECT_EQ(director().getRunningScene()->getTag(), SCENE_SHOP);
}

TEST_F(RoutingTest, TheCallThatAttachesTheBannerWaitsOneSecond)
{
    HostPlatform::setCurrent(std::make_unique<BannerPlatform>());
    engine::Scene* before = director().getRunningScene();

    ProjectUtils::attachAdsThenReplaceScene(SCENE_MENU);
    EXPECT_TRUE(ProjectUtils::alreadyAttachAds_);
    // Sixty frames make up the full second, and the old scene must still be there. Two more frames
    // let the wait run out and the fade begin.
    step(60);
    EXPECT_EQ(director().getRunningScene(), before) << "still waiting at 1.0 s";
    step(2);
    EXPECT_TRUE(fading());
    runFor(0.75);
    EXPECT_EQ(director().getRunningScene()->getTag(), SCENE_MENU);

    // The banner is there now: later changes go at once.
    ProjectUtils::attachAdsThenReplaceScene(SCENE_SHOP);
    step();
    EXPECT_TRUE(fading());
}

TEST_F(RoutingTest, ABannerAttachedEarlierChangesNothing)
{
    // The flag is set before the call, so the same platform brings no wait here and a single step
    // is enough to see the fade.
    ProjectUtils::alreadyAttachAds_ = true;
    HostPlatform::setCurrent(std::make_unique<BannerPlatform>());
    ProjectUtils::attachAdsThenReplaceScene(SCENE_LEVEL);
    step();
    EXPECT_TRUE(fading());
}

TEST_F(RoutingTest, ATypeWithoutASceneKeepsTheRunningOne)
{
    engine::Scene* before = director().getRunningScene();
    // Taking the factory away leaves the shop type without a scene; TearDown() puts the saved one
    // back.
    ProjectUtils::setSceneFactory(SCENE_SHOP, nullptr);
    ProjectUtils::attachAdsThenReplaceScene(SCENE_SHOP);
    step();
    EXPECT_EQ(director().getRunningScene(), before);
    EXPECT_TRUE(logged("no scene is made for scene type 2"));
}

TEST_F(RoutingTest, ADeveloperChangeAtOnceTakesTheStageWithoutATransition)
{
    engine::Scene* developerScene = engine::Scene::create();
    EXPECT_TRUE(ProjectUtils::replaceSceneAtOnce("the test's scene", [developerScene] { return developerScene; }));
    step();
    EXPECT_EQ(director().getRunningScene(), developerScene) << "no fade";
}

TEST_F(RoutingTest, ADeveloperChangeBuildsNoSceneWhileAnotherWaitsAndNoneWhenItsBuildFails)
{
    int built = 0;
    bool second = true;
    // Both changes are asked for inside one action so that they fall into the same frame. The
    // ASSERT leaves only the lambda, and second starts as true, so the check after the step also
    // fails if the lambda was cut short or did not run.
    director().getRunningScene()->runAction(engine::CallFunc::create([&] {
        ASSERT_TRUE(ProjectUtils::attachAdsThenReplaceScene(SCENE_SHOP));
        second = ProjectUtils::replaceSceneAtOnce("the second change", [&built] {
            ++built;
            return engine::Scene::create();
        });
    }));
    step();
    EXPECT_FALSE(second) << "one scene change a frame: the first wins";
    EXPECT_EQ(built, 0) << "the second scene is not begun";
    EXPECT_TRUE(logged("the second change is refused"));

    // One second outlasts the 0.7 second fade, so the scene taken next is the shop and not the
    // transition.
    runFor(1.0);
    engine::Scene* shop = director().getRunningScene();
    // A builder that returns null must make the call report false and leave the stage as it was.
    EXPECT_FALSE(ProjectUtils::replaceSceneAtOnce("a scene that fails", [] { return static_cast<engine::Scene*>(nullptr); }));
    step();
    EXPECT_EQ(director().getRunningScene(), shop) << "the running scene stays";
}

} // namespace
