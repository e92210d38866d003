/*
 * Puts a main menu on the stage with the game's own loaders, scenes and search paths, and gives
 * the tests ways to press it and look at it. Set-up fills the gaps in the resources with generated
 * pictures and frames, then installs a host and a string-call backend that both write into
 * hostCalls. showMenu settles the window, the settings and the clock before it makes the scene,
 * and keeps the menu it finds for later checks. Tear-down undoes this in order: the backend first,
 * then the stage, and the base fixture last.
 */
#include "menu_fixture.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/state/QVPersistence.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "foundation/Dialog.h"
#include "foundation/DialogDirector.h"
#include "foundation/HostCalls.h"
#include "foundation/StringResource.h"

namespace menutest {

namespace {

// Every frame the menu's file and code name; the shipped sheets hold them once the art is in.
constexpr const char* kMenuFrames[] = {
    "cave-0.png", "cave-1.png", "cave-2.png", "cloud.png", "cloud-night.png", "quarvelin-title.png", "menu-miner.png",
    "miner-face-normal.png", "miner-face-smile.png", "miner-face-whistle-0.png", "miner-face-whistle-1.png",
    "miner-face-whistle-2.png", "miner-leg-0.png", "miner-leg-1.png", "miner-leg-2.png", "start-item-0.png", "start-item-1.png",
    "menu1-close-btn-0.png", "menu1-close-btn-1.png", "menu1-open-btn-0.png", "menu1-open-btn-1.png", "menu2-close-btn-0.png",
    "menu2-close-btn-1.png", "menu2-open-btn-0.png", "menu2-open-btn-1.png", "option-btn-0.png", "option-btn-1.png",
    "achievement-android-btn-0.png", "achievement-android-btn-1.png", "leaderboard-btn-0.png", "leaderboard-btn-1.png",
    "facebook-btn-0.png", "facebook-btn-1.png", "rate-btn-0.png", "rate-btn-1.png", "more-games-btn-0.png", "more-games-btn-1.png",
    "exit-item-0.png", "exit-item-1.png", "input-level-btn-0.png", "input-level-btn-1.png",
    // The same world by night.
    "cave-night-0.png", "cave-night-1.png", "cave-night-2.png", "menu-miner-night.png", "miner-face-normal-night.png",
    "miner-face-smile-night.png", "miner-face-whistle-night-0.png", "miner-face-whistle-night-1.png", "miner-face-whistle-night-2.png",
    "miner-leg-night-0.png", "miner-leg-night-1.png", "miner-leg-night-2.png", "start-item-night-0.png", "start-item-night-1.png",
};
// The whole pictures the menu shows as textures.
constexpr const char* kMenuPictures[] = {
    "menu-background-sky.jpg", "menu-background-sky-night.png", "menu-background.png", "menu-background-night.png",
    "menu-start-gold.png", "menu-start-gold-night.png", "editbox_bg_normal.png",
};
// When the whistle's particle file is missing, the second file is copied under the first one's
// name, so the menu still finds a valid particle description.
constexpr const char* kWhistleParticle = "whistle-particle.plist";
constexpr const char* kStandInParticle = "star-sky-particle.plist";
constexpr const char* kSheets[] = {"general-sheet.plist", "level-sheet.plist", "explosion-sheet.plist", "scenery-sheet.plist",
                                   "menu-sheet.plist"};

// A small opaque picture, written as PNG whatever the name's extension (the engine reads PNGs by
// their header).
void writeStandInPicture(const std::string& path)
{
    // An ASSERT returns from this function alone, so set-up would go on after a failure here, with
    // the test already marked as failed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 120, 160, 200, 255));
    std::string error;
    // EXPECT rather than ASSERT, so that the surface is freed even when the file cannot be
    // written.
    EXPECT_TRUE(engine::writePng(*surface, path, error)) << error;
    SDL_FreeSurface(surface);
}

// A host that writes down the requests made of it and answers from the fixture. It keeps
// references, not copies, so a test can change hostHasBanner or hostMoreGamesLink after set-up and
// the next question gets the new answer. The fixture must outlive any call made to it.
class RecordingHost : public HostPlatform {
public:
    RecordingHost(std::vector<std::string>& calls, const bool& hasBanner, const std::string& moreGames)
        : calls_(calls), hasBanner_(hasBanner), moreGames_(moreGames)
    {
    }
    void locateBannerAds(int placement, bool show) override
    {
        // Tests compare whole lines, so the format counts: placement 0 with show set gives
        // "locateBannerAds 0 1".
        calls_.push_back("locateBannerAds " + std::to_string(placement) + " " + (show ? "1" : "0"));
    }
    // Answers without leaving a line, as getMoreGamesLink does; a count of host calls is not
    // changed by these questions.
    bool hasBannerAds() override { return hasBanner_; }
    bool isAppInstalled() override
    {
        calls_.push_back("isAppInstalled");
        return true;
    }
    void testInternetConnection() override { calls_.push_back("testInternetConnection"); }
    void finishActivity() override { calls_.push_back("finishActivity"); }
    std::string getMoreGamesLink() override { return moreGames_; }
    void performFullScreen() override { calls_.push_back("performFullScreen"); }
    void showAchievements() override { calls_.push_back("showAchievements"); }

private:
    std::vector<std::string>& calls_;
    const bool& hasBanner_;
    const std::string& moreGames_;
};

// Keeps what follows the last slash, so "a/b/Name" becomes "Name". A name without a slash stays
// whole, and null becomes an empty string.
std::string shortClassName(const char* className)
{
    const std::string name(className ? className : "");
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

void MenuTest::SetUp()
{
    GameTest::SetUp();
    // Stand-in pictures live after the real resources: a shipped picture always wins.
    const std::string standIns = dataDir() + "/stand-ins";
    std::filesystem::create_directories(standIns);
    std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    paths.push_back(standIns);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The paths must be set before the lookups below, which decide by them what is missing.
    files.setSearchPaths(paths);
    for (const char* picture : kMenuPictures) {
        if (files.fullPathForFilename(picture).empty()) writeStandInPicture(standIns + "/" + picture);
    }
    if (files.fullPathForFilename(kWhistleParticle).empty()) {
        std::filesystem::copy_file(files.fullPathForFilename(kStandInParticle), standIns + "/" + kWhistleParticle);
    }

    // Loaders and scenes must be registered before showMenu asks for a menu scene.
    GameApplication().registerLoaders();
    GameApplication::registerScenes();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) {
        // A sheet that is not among the resources is passed over; the loop below then supplies the
        // menu's frames it would have held.
        if (!files.fullPathForFilename(sheet).empty()) frames.addSpriteFramesWithFile(sheet);
    }
    for (const char* name : kMenuFrames) {
        if (!frames.spriteFrameByName(name)) enginetest::addStandInFrame(name, 104);
    }

    nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, "english");
    HostPlatform::setCurrent(std::make_unique<RecordingHost>(hostCalls, hostHasBanner, hostMoreGamesLink));
    // Calls through this backend land in the same list as the host's, which keeps the order
    // between the two. A null parameter leaves the line ending in a space after the method name,
    // and a test that counts such a line must include that space.
    nembrisk::setHostStringCallBackend([this](const char* className, const char* methodName, const char* param) {
        hostCalls.push_back(shortClassName(className) + " " + methodName + " " + (param ? param : ""));
    });
    // Messages logged during set-up would otherwise be found by a test that asks what the menu
    // logged.
    clearLog();
}

void MenuTest::TearDown()
{
    // The backend holds a pointer to this fixture, so it has to go before the fixture does.
    nembrisk::setHostStringCallBackend({});
    // The pointer does not own the menu, which may be destroyed when the stage is emptied below.
    menu = nullptr;
    // The scenes leave the stage while the game's objects still exist (a level scene clears the
    // level state as it goes).
    engine::Director::getInstance().reset();
    GameTest::TearDown();
}

void MenuTest::advanceToTimeOfDay(int hour, int minute)
{
    // The manual clock starts at 12:00 UTC; the local hour follows it when no override is set.
    clock.setHourOverride(-1);
    const double wanted = hour * 3600.0 + minute * 60.0;
    // Seconds since the midnight before the clock started. This grows past 24 hours when a test
    // moves the clock often, which is why whole days are added in a loop.
    const double current = 12 * 3600.0 + now();
    // From the start at 12:00 to 5:59: 21540 - 43200 is -21660, and a day more makes 64740 s, or
    // 17 h 59 min ahead. A time equal to the present one moves nothing.
    double ahead = wanted - current;
    while (ahead < 0) ahead += 24 * 3600.0;
    advanceClock(ahead);
}

MenuScene* MenuTest::showMenu(int hour, int minute, int mode, bool firstVisit, int widthPixels, int heightPixels)
{
    engine::Director& director = engine::Director::getInstance();
    // Window, mode and time are in place before the scene is made, so the menu opens with them and
    // needs no change afterwards.
    director.setFrameSize({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
    director.setDesignResolutionSize(config::kDesignWidth, config::kDesignHeight, engine::ResolutionPolicy::FixedHeight);
    QVPersistence* settings = QVPersistence::sharedInstance();
    settings->setBackgroundMode(mode);
    // The flag is only ever cleared here. Passing true leaves it as it stands and does not bring
    // it back after an earlier call has cleared it.
    if (!firstVisit) settings->setRunMenuFirstTime(false);
    if (hour >= 0) advanceToTimeOfDay(hour, minute);

    engine::Scene* scene = MenuScene::scene();
    if (!scene) return nullptr;
    runScene(scene);
    // The menu is expected as the first child of its scene. Anything else there gives null, which
    // the callers catch with ASSERT_NE.
    menu = scene->getChildrenCount() > 0 ? dynamic_cast<MenuScene*>(scene->getChildren().front()) : nullptr;
    return menu;
}

void MenuTest::press(engine::Node* node)
{
    ASSERT_NE(node, nullptr);
    // The centre is taken in the node's own space and then converted, so its anchor, scale and
    // parents need no separate account.
    const engine::Size size = node->getContentSize();
    tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    step();
}

engine::Scene* MenuTest::running() const
{
    return engine::Director::getInstance().getRunningScene();
}

std::string pictureOf(const engine::Sprite* sprite)
{
    // An empty name matches no picture, so a missing sprite or texture fails the comparison
    // instead of crashing the test.
    if (!sprite || !sprite->getTexture()) return "";
    return std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
}

bool MenuTest::showsPictures(const engine::ControlButton* button, const std::string& normal, const std::string& pressed)
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // The frame must exist first: otherwise a button without a frame and a name without one would
    // both give null and count as a match.
    return button && frames.spriteFrameByName(normal) &&
           button->getBackgroundSpriteFrameForState(engine::kControlStateNormal) == frames.spriteFrameByName(normal) &&
           button->getBackgroundSpriteFrameForState(engine::kControlStateHighlighted) == frames.spriteFrameByName(pressed);
}

engine::Vec2 MenuTest::worldPositionOf(const engine::Node* node)
{
    // A position is given in the parent's space, so the parent converts it. A node without a
    // parent gives its position unchanged, and null gives a default vector.
    const engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertToWorldSpace(node->getPosition()) : (node ? node->getPosition() : engine::Vec2());
}

float MenuTest::windowWidth()
{
    return engine::Director::getInstance().getWinSize().width;
}

nembrisk::Dialog* MenuTest::topDialog()
{
    return nembrisk::DialogDirector::sharedDirector()->getCurrentDialog();
}

std::size_t MenuTest::countHostCalls(const std::string& line) const
{
    // Counts lines equal to the whole text; a beginning or a part of a line does not match.
    return static_cast<std::size_t>(std::count(hostCalls.begin(), hostCalls.end(), line));
}

} // namespace menutest
