// The library as a phone's host runs it: the banner entry called from the host's own threads
// reaches the game on the engine's thread; the load hook keeps the VM and the host's class loader;
// the folder the settings are kept in is the one the host's activity names (SDL's getContext()
// .getFilesDir(), the app's internal storage); and a first game played through the glue leaves
// its settings there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Classes/host/HostPlatform.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "cpp/AndroidStart.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/HostCalls.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"
#include "support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;
using jnitest::JniTest;

constexpr const char* kMain = "com/nembrisk/android/Main";

TEST_F(JniTest, BannersFromTheHostsOwnThreadsArePostedOnTheEnginesThreadOnceEach)
{
    std::vector<std::thread::id> postedOn;
    engine::RefPtr<engine::Node> observer(engine::Node::create());
    engine::NotificationCenter::getInstance().addObserver(observer.get(), "has-banner-ads-notification",
                                                          [&](engine::Ref*) { postedOn.push_back(std::this_thread::get_id()); });

    // Four of the host's threads, 50 banners each, while the engine's thread runs no frame.
    jnitest::callJavaStatic(kMain, "bannersArriveOnOtherThreads", 4, 50);
    EXPECT_TRUE(postedOn.empty()) << "nothing reaches the notification centre from the host's threads";

    step();
    ASSERT_EQ(postedOn.size(), 200u) << "each banner once, at the start of the next frame";
    for (const std::thread::id& thread : postedOn) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(countLogged("Func = Java_com_nembrisk_android_Main_onReceivedBannerAds: a banner has arrived"), 200u);

    step();
    EXPECT_EQ(postedOn.size(), 200u) << "and never again";
    engine::NotificationCenter::getInstance().removeAllObservers(observer.get());
}

TEST_F(JniTest, ABannerWaitsWhileTheFrameLoopIsStopped)
{
    engine::Director& director = engine::Director::getInstance();
    director.stopAnimation();  // the app in the background
    jnitest::callJavaStatic(kMain, "bannerArrived");
    step();
    EXPECT_EQ(countPosted("has-banner-ads-notification"), 0u);
    director.startAnimation();
    step();
    EXPECT_EQ(countPosted("has-banner-ads-notification"), 1u);
}

TEST_F(JniTest, TheLoadHookKeepsTheVmAndTheHostsClassLoader)
{
    JavaVM* vm = engine::JniHelper::getJavaVM();
    engine::JniHelper::setClassLoader(env, nullptr);  // as when the library has just been loaded

    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);

    EXPECT_EQ(engine::JniHelper::getJavaVM(), vm);
    jclass found = engine::JniHelper::findClass(env, "com/nembrisk/android/utils/ActivityUtils");
    EXPECT_NE(found, nullptr) << "host classes are found through Main's class loader";
    if (found) env->DeleteLocalRef(found);
}

TEST_F(JniTest, TheFilesFolderIsTheOneTheHostsContextNames)
{
    const std::string folder = (fs::path(dataDir()) / "files").string();
    jnitest::setFilesFolder(folder.c_str());
    EXPECT_EQ(hostFilesFolder(), folder);

    struct Case {
        const char* what;
        bool classes;
    };
    for (const Case& c : {Case{"a host whose activity has no context yet", true}, Case{"a host without its classes", false}}) {
        clearLog();
        jnitest::setFilesFolder(nullptr);
        useHostClasses(c.classes);
        EXPECT_EQ(hostFilesFolder(), "") << c.what;
        EXPECT_TRUE(logged("android: the host names no files folder")) << c.what;
    }
}

engine::Vec2 centreOf(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

engine::Node* runningLayer()
{
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    return running && !running->getChildren().empty() ? running->getChildren().front() : nullptr;
}

TEST_F(JniTest, AFirstGameOnAPhoneKeepsItsSettingsInTheFilesFolderTheHostNames)
{
    const fs::path phoneFiles = fs::path(dataDir()) / "phone" / "files";
    const fs::path xdg = fs::path(dataDir()) / "xdg";
    // The desktop's folder pointed into the test's while it runs: a phone must write nothing there.
    enginetest::ScopedEnvironment xdgHere("XDG_DATA_HOME", xdg.string());
    jnitest::setFilesFolder(phoneFiles.c_str());
    engine::FileUtils::getInstance().setWritablePath("");  // a phone has no --data-dir
    HostPlatform::setCurrent(nullptr);
    nembrisk::setHostStringCallBackend({});

    // The host's surface: the glue starts the game, its data folder the host's.
    jnitest::callJavaStatic(kMain, "surfaceCreated", 1136, 640);
    runFor(7.5);
    auto* menu = dynamic_cast<MenuScene*>(runningLayer());
    ASSERT_NE(menu, nullptr) << "the splashes lead to the menu";
    pressBack();  // the language dialog of a first launch closes
    runFor(1.5);
    tap(centreOf(menu->getStartMenuItem()));
    runFor(2);
    ASSERT_NE(dynamic_cast<LevelScene*>(runningLayer()), nullptr) << "start opens level 1";
    pressBack();  // the instructions of a first level
    runFor(8);
    for (int shot = 0; shot < 8; ++shot) {
        tap({240, 120});
        runFor(7);
    }
    // The clock runs out with the goal missed: the game is over and the menu comes back.
    for (int second = 0; second < 60 && !dynamic_cast<MenuScene*>(runningLayer()); ++second) runFor(1);
    ASSERT_NE(dynamic_cast<MenuScene*>(runningLayer()), nullptr) << "a lost game ends in the menu";

    const fs::path settings = phoneFiles / "settings.json";
    ASSERT_TRUE(fs::is_regular_file(settings)) << "the settings are kept in the host's files folder";
    std::ifstream in(settings);
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(saved.is_discarded()) << "a whole settings file";
    EXPECT_EQ(saved.value("runMenuFirstTime", nlohmann::json()).value("value", true), false) << saved.dump();
    EXPECT_EQ(saved.value("runLevelFirstTime", nlohmann::json()).value("value", true), false) << saved.dump();
    EXPECT_FALSE(fs::exists(xdg / "quarvelin-zantor")) << "nothing in the desktop's data folder";
    EXPECT_FALSE(fs::exists(fs::path(dataDir()) / "settings.json"));

    const int highScore = saved.value("_highScore", nlohmann::json()).value("value", 0);
    EXPECT_GT(highScore, 0) << "the catches of the lost game are its high score: " << saved.dump();
    const std::vector<std::string> calls = jnitest::takeHostCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Main.locateBannerAds(1, true)"), calls.end())
        << "the level asked the host for its banner through the glue";
    const std::string submitted = "Main.submitHighScore(\"QZ_LB_BEST_MONEY\", " + std::to_string(highScore) + ")";
    EXPECT_NE(std::find(calls.begin(), calls.end(), submitted), calls.end()) << "and handed it the high score it kept";
}

} // namespace
