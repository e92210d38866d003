#include "shop_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "Classes/app/SplashScenes.h"
#include "Classes/core/GameConfig.h"
#include "Classes/core/Texts.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/TextModule.h"

namespace shoptest {

namespace {

// The stand-ins' book: how often and when each scene type was asked for.
int asked[6];
// Game time of the latest request for each scene type, -1 before the first. It is copied from
// clockNow, which only secondsUntilAsked moves on.
double askedAt[6];
double clockNow = 0;

// The scene type is a template argument so that each type gets its own plain function, which can
// be handed over as a factory without captures. It is also the array index, so it must be below 6.
template <int Type>
engine::Scene* standIn()
{
    ++asked[Type];
    askedAt[Type] = clockNow;
    return engine::Scene::create();
}

// The platform owns this object, while the log is shared with the test, which can go on reading it
// whatever becomes of the host.
class RecordingHost : public HostPlatform {
public:
    explicit RecordingHost(std::shared_ptr<HostLog> log) : log_(std::move(log)) {}
    void locateBannerAds(int placement, bool show) override
    {
        // Arguments become part of the text, the flag as 0 or 1: placement 0 shown gives
        // "locateBannerAds 0 1".
        log_->calls.push_back("locateBannerAds " + std::to_string(placement) + " " + std::to_string(show ? 1 : 0));
    }
    void showInterstitial() override { log_->calls.push_back("showInterstitial"); }
    void showRateAppPrompt() override { log_->calls.push_back("showRateAppPrompt"); }
    void performFullScreen() override { log_->calls.push_back("performFullScreen"); }

private:
    std::shared_ptr<HostLog> log_;
};

} // namespace

// Counts whole-string matches, so "locateBannerAds" without its arguments finds nothing.
std::size_t HostLog::count(const std::string& call) const
{
    std::size_t n = 0;
    for (const std::string& made : calls) n += made == call;
    return n;
}

void ShopTest::SetUp()
{
    GameTest::SetUp();
    launchGame();
    std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    // The search paths have to be in place before the sprite sheets are loaded through them.
    engine::FileUtils::getInstance().setSearchPaths(paths);
    GameSplashScene::loadSpriteSheets();
    host = std::make_shared<HostLog>();
    HostPlatform::setCurrent(std::make_unique<RecordingHost>(host));
    ProjectUtils::setAchievementObserver([this](ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE item) {
        reports.push_back({type, value, item});
    });
    // These arrays outlive a test; without the reset a request from the test before would count in
    // this one.
    for (int type = 0; type < 6; ++type) asked[type] = 0, askedAt[type] = -1;
    ProjectUtils::setSceneFactory(SCENE_LEVEL, &standIn<SCENE_LEVEL>);
    ProjectUtils::setSceneFactory(SCENE_MENU, &standIn<SCENE_MENU>);
}

void ShopTest::TearDown()
{
    // The shop leaves the stage while the game's shared state still exists, as on the desktop.
    engine::Director::getInstance().reset();
    // Factories and the dialog flag are shared by the whole process, so they are put back for the
    // next test.
    ProjectUtils::setSceneFactory(SCENE_LEVEL, nullptr);
    ProjectUtils::setSceneFactory(SCENE_MENU, nullptr);
    dialogVisibility__ = false;
    GameTest::TearDown();
}

// The order matters: changeMoney adds to the balance, so it follows the reset, and the goal is
// worked out after the level is set. Seeding comes last before the scene is made, so the same seed
// gives the same offer. Null when the scene cannot be made.
ShopScene* ShopTest::openShop(int level, float money, long seed)
{
    Level* state = Level::sharedLevel();
    state->resetGame();
    state->setCurLevel(level);
    state->calculateGoal();
    state->changeMoney(money);
    srand48(seed);
    engine::Scene* scene = ShopScene::scene();
    if (!scene) return nullptr;
    engine::Director::getInstance().replaceScene(scene);
    step();
    return shop();
}

ShopScene* ShopTest::shop() const
{
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    if (!running || running->getChildren().empty()) return nullptr;
    return dynamic_cast<ShopScene*>(running->getChildren().front());
}

engine::Vec2 ShopTest::slotCentre(int type, float y) const
{
    // Slots are one spacing apart from the row's own position, so with a spacing of 60 type 4 lies
    // 240 to the right of type 0.
    return {shop()->getShopNode()->getPositionX() + ShopScene::kItemSpacing * static_cast<float>(type), y};
}

void ShopTest::tapItem(int type, float y)
{
    tap(slotCentre(type, y));
    step();
}

int ShopTest::priceOf(int type) const
{
    engine::Node* item = shop() ? shop()->getShopItem(type) : nullptr;
    return item ? item->getTag() : -1;
}

bool ShopTest::offered(int type) const
{
    engine::Node* item = shop() ? shop()->getShopItem(type) : nullptr;
    return item && item->isVisible();
}

int ShopTest::firstOffered() const
{
    for (int type = 0; type < ShopScene::kItemCount; ++type) {
        if (offered(type)) return type;
    }
    return -1;
}

// Changes the price tag and visibility only; the price label keeps its old text. The item must
// exist.
void ShopTest::offer(int type, int price)
{
    engine::Node* item = shop()->getShopItem(type);
    item->setTag(price);
    item->setVisible(true);
}

// Meant for a scene not asked for since SetUp: an earlier request skips the loop and yields the
// old time. The result is the start of the frame that asked, so a request in the frame from 10.9,
// waited for since 10.0, gives 0.9.
double ShopTest::secondsUntilAsked(int sceneType, double limit)
{
    const double start = now();
    while (asked[sceneType] == 0 && now() - start < limit) {
        clockNow = now();
        step();
    }
    return asked[sceneType] == 0 ? -1 : askedAt[sceneType] - start;
}

int ShopTest::timesAsked(int sceneType) const
{
    return asked[sceneType];
}

std::string ShopTest::text(const char* key) const
{
    return localizedText(key);
}

std::string ShopTest::sellerAnimation() const
{
    engine::SkeletonAnimation* seller = shop() ? shop()->getSellerAnimation() : nullptr;
    // The fallback is no animation's name, so a comparison fails with a readable message instead
    // of a crash.
    return seller ? seller->getCurrentAnimationName(0) : "(no seller)";
}

void ShopPictureTest::TearDown()
{
    // Text and camera go only after the stage is empty, the camera last.
    engine::Director::getInstance().reset();
    ShopTest::TearDown();
    engine::text::uninstall();
    camera_.close();
}

bool ShopPictureTest::openWindow(enginetest::WindowSize size)
{
    engine::text::install();
    return camera_.open(size, std::filesystem::path(QZ_SCREENSHOT_DIR) / "shop", "shop screenshot");
}

} // namespace shoptest
