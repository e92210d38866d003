// From launch through the two splash screens, headless, as a player would see it.
#include <utility>
#include <vector>

#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/app/SplashScenes.h"
#include "GameFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace {

class RecordingPlatform : public HostPlatform {
public:
    explicit RecordingPlatform(std::vector<std::pair<int, bool>>* banners) : banners_(banners) {}
    void locateBannerAds(int placement, bool show) override { banners_->emplace_back(placement, show); }

private:
    std::vector<std::pair<int, bool>>* banners_;
};

class SplashTest : public gametest::GameTest {
protected:
    engine::Scene* running() { return engine::Director::getInstance().getRunningScene(); }
    // The layer the running scene's file built.
    template <class T>
    T* runningLayer()
    {
        engine::Scene* scene = running();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    std::vector<std::pair<int, bool>> banners;
};

TEST_F(SplashTest, TheMakersSplashThenTheGamesEachForThreeSeconds)
{
    HostPlatform::setCurrent(std::make_unique<RecordingPlatform>(&banners));
    launchGame(1136, 640);
    step();
    ASSERT_EQ(running()->getTag(), SCENE_COMPANY_SPLASH);
    auto* maker = runningLayer<CompanySplashScene>();
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(maker->getChildByTag(CompanySplashScene::kPictureTag), nullptr);
    EXPECT_NEAR(maker->getChildByTag(CompanySplashScene::kPictureTag)->getScaleX(), 568.0f / 480.0f, 1e-4f)
        << "stretched from the 480-wide design to the window";
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().spriteFrameByName("english-btn-0.png"), nullptr)
        << "the sheets wait for the game splash";

    runFor(2.95);
    EXPECT_EQ(running()->getTag(), SCENE_COMPANY_SPLASH);
    runFor(0.1);
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(running()), nullptr) << "fading at 3 s";
    runFor(0.7);
    ASSERT_EQ(running()->getTag(), SCENE_GAME_SPLASH);
    auto* game = runningLayer<GameSplashScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(game->getChildByTag(GameSplashScene::kPictureTag)->getScaleX(), 568.0f / 480.0f, 1e-4f);
    EXPECT_EQ(banners, (std::vector<std::pair<int, bool>>{{0, false}})) << "no banner on the splash";

    // The sheets are there for every scene from now on.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : {"english-btn-0.png", "thai-btn-1.png", "dynamite.png", "tnt-explosion-8.png"}) {
        EXPECT_NE(frames.spriteFrameByName(frame), nullptr) << frame;
    }
}

} // namespace
