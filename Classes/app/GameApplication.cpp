/*
 * Starts the game on the engine and carries it through background and foreground. The engine makes
 * the object through the factory that install hands over. Launching then first fills two tables,
 * the node loaders for scene files and the scene factories for routing, because the first scene
 * already depends on both. Screen, strings, sounds and the random seed follow, and running the
 * first scene comes last. After that the splash scenes move the game on by themselves through
 * ProjectUtils. The background and foreground calls work as a pair and share enterBackgroundTime.
 */
#include "Classes/app/GameApplication.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/scenery/BackgroundSprite.h"
#include "Classes/objects/BoneSprite.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/dialogs/AboutDialog.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/dialogs/ResumeSavedGameDialog.h"
#include "Classes/core/GameConfig.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/objects/GemSprite.h"
#include "Classes/objects/GoldSprite.h"
#include "Classes/state/Level.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/rig/MiningMachineNode.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "Classes/objects/SkullSprite.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/app/SplashScenes.h"
#include "Classes/objects/StoneSprite.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/objects/TreasureBagSprite.h"
#include "Classes/host/UtilHelper.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/DialogDirector.h"
#include "foundation/QuestionDialog.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"

void GameApplication::install()
{
    engine::setApplicationFactory([] { return new GameApplication(); });
}

GameApplication::GameApplication()
{
    // The flag is static and outlives an application object, so a new one in the same process has
    // to clear it to start without a banner view.
    ProjectUtils::alreadyAttachAds_ = false;
}

GameApplication::~GameApplication()
{
    // These shared objects are not members, so they don't end with the application by themselves.
    // The level state goes first, while persistence and strings are still there; check what each
    // destructor uses before changing the order.
    Level::destroySharedLevel();
    QVPersistence::destroySharedInstance();
    nembrisk::StringResource::destroySharedInstance();
    nembrisk::DialogDirector::destroySharedDirector();
    UtilHelper::destroySharedHelper();
}

void GameApplication::registerLoaders()
{
    // The game's own node classes, in the order of the scene-file table; each class joins the list
    // where its row stands.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedLibrary();
    // The string is the class name under which a scene file asks for its node, so it has to match
    // the files letter for letter. Renaming a C++ class alone leaves it as it is.
    library->registerNodeLoader("MenuScene", MenuSceneLoader::loader());
    library->registerNodeLoader("LevelScene", LevelSceneLoader::loader());
    library->registerNodeLoader("GoldSprite", GoldSpriteLoader::loader());
    library->registerNodeLoader("StoneSprite", StoneSpriteLoader::loader());
    library->registerNodeLoader("ClawNode", ClawNodeLoader::loader());
    library->registerNodeLoader("TreasureBagSprite", TreasureBagSpriteLoader::loader());
    library->registerNodeLoader("GemSprite", GemSpriteLoader::loader());
    library->registerNodeLoader("MouseSprite", MouseSpriteLoader::loader());
    library->registerNodeLoader("BoneSprite", BoneSpriteLoader::loader());
    library->registerNodeLoader("SkullSprite", SkullSpriteLoader::loader());
    library->registerNodeLoader("TNTSprite", TNTSpriteLoader::loader());
    library->registerNodeLoader("DynamitePoolNode", DynamitePoolNodeLoader::loader());
    library->registerNodeLoader("ShopScene", ShopSceneLoader::loader());
    library->registerNodeLoader("OptionDialog", OptionDialogLoader::loader());
    library->registerNodeLoader("AboutDialog", AboutDialogLoader::loader());
    library->registerNodeLoader("InstructionDialog", InstructionDialogLoader::loader());
    // The only class here that comes from the nembrisk foundation; scene files can name it just
    // like the game's own.
    library->registerNodeLoader("QuestionDialog", nembrisk::QuestionDialogLoader::loader());
    library->registerNodeLoader("PauseDialog", PauseDialogLoader::loader());
    library->registerNodeLoader("GameSplashScene", GameSplashSceneLoader::loader());
    library->registerNodeLoader("CompanySplashScene", CompanySplashSceneLoader::loader());
    library->registerNodeLoader("DebugOptionScene", DebugOptionSceneLoader::loader());
    library->registerNodeLoader("LanguageDialog", LanguageDialogLoader::loader());
    library->registerNodeLoader("MiningMachineNode", MiningMachineNodeLoader::loader());
    library->registerNodeLoader("MinerSprite", MinerSpriteLoader::loader());
    library->registerNodeLoader("ResumeSavedGameDialog", ResumeSavedGameDialogLoader::loader());
    library->registerNodeLoader("BackgroundSprite", BackgroundSpriteLoader::loader());
}

void GameApplication::registerScenes()
{
    // The splash scenes ask for their successors by type only, so a type without an entry here
    // leads nowhere. The replaced factory that each call returns isn't needed at start-up.
    ProjectUtils::setSceneFactory(SCENE_MENU, &MenuScene::scene);
    // SceneFactory is a plain pointer to a function without parameters. A lambda that captures
    // nothing converts to it, and this one calls LevelScene::scene with no arguments.
    ProjectUtils::setSceneFactory(SCENE_LEVEL, [] { return LevelScene::scene(); });
    ProjectUtils::setSceneFactory(SCENE_SHOP, &ShopScene::scene);
    ProjectUtils::setSceneFactory(SCENE_COMPANY_SPLASH, &CompanySplashScene::scene);
    ProjectUtils::setSceneFactory(SCENE_GAME_SPLASH, &GameSplashScene::scene);
}

bool GameApplication::applicationDidFinishLaunching()
{
    NEMBRISK_TRACE("start-up");
    // Both tables must be filled before createScene below: it finds the company splash through its
    // factory, and the scene file then needs the CompanySplashScene loader. Without that loader
    // only the blank splash would appear.
    registerLoaders();
    registerScenes();

    // The host has attached the view by the time the engine launches us; read its size.
    engine::Director& director = engine::Director::getInstance();
    const engine::Size frame = director.getFrameSize();
    engine::log("ScreenSize is: %f %f", static_cast<double>(frame.width), static_cast<double>(frame.height));

    std::vector<std::string> searchPaths;
    for (const char* path : config::kResourceSearchPaths) {
        // Wrapping the path in std::string compares characters; == on two const char* would
        // compare addresses.
        if (std::string(path) == "resources-ipadhd") engine::log("Resource ipadhd");
        searchPaths.emplace_back(path);
    }
    // 1280 / 320 = 4, so four art pixels make one design unit and a picture 1280 pixels high fills
    // the 320 units of height.
    director.setContentScaleFactor(config::kContentScaleFactor);
    engine::FileUtils::getInstance().setSearchPaths(searchPaths);
    // With the height fixed at 320 units the width follows the screen: a 1920 × 1080 frame shows
    // 320 × 1920 / 1080, about 569 units, not 480.
    director.setDesignResolutionSize(config::kDesignWidth, config::kDesignHeight, engine::ResolutionPolicy::FixedHeight);
    // In design units the limits are about 427 wide (320 × 4 / 3) and about 759 wide (320 × 2560 /
    // 1080).
    director.setLayoutAspectRange(config::kNarrowestLayoutAspect, config::kWidestLayoutAspect);
    director.setDisplayStats(false);
    director.setAnimationInterval(config::kFrameInterval);

    // The saved language has to be read before the string table is set up, since init takes the
    // code to choose the strings file.
    const std::string language = QVPersistence::sharedInstance()->getLanguageCode();
    nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, language.c_str());
    QVSoundMusic::sharedSoundMusic()->init(SOUND_EFFECT_FILES);

    // Seeds the drand48 family from the clock so that runs differ. The clock counts whole seconds,
    // so two starts within the same second draw the same numbers.
    srand48(static_cast<long>(engine::Clock::current().nowSeconds()));

    engine::Scene* first = ProjectUtils::createScene(SCENE_COMPANY_SPLASH);
    if (!first) {
        // Without the maker's splash there is still a stage to run.
        first = engine::Scene::create();
        // Carries the same tag a routed scene would have, so code that reads the running scene's
        // tag still finds a scene type.
        first->setTag(SCENE_COMPANY_SPLASH);
    }
    director.runWithScene(first);
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    // A save that failed earlier gets another try before the process may be ended in the background.
    engine::SettingsStore::getInstance().flush();
    engine::Director::getInstance().stopAnimation();
    engine::AudioPlayer& audio = engine::AudioPlayer::shared();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    // Kept as clock time, not as a running count, because the game's own timers stand still while
    // the animation is stopped.
    enterBackgroundTime = engine::Clock::current().nowSeconds();
}

void GameApplication::applicationWillEnterForeground()
{
    // Takes back the background steps in the same order: first the animation, then music and
    // effects.
    engine::Director::getInstance().startAnimation();
    engine::AudioPlayer& audio = engine::AudioPlayer::shared();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
    // Whole seconds spent away: gone at 1000 and back at 1090 gives 90.
    const int64_t away = engine::Clock::current().nowSeconds() - enterBackgroundTime;
    // Posted last, so observers run after animation and sound have been told to resume. The time
    // travels as an engine::Double object, so an observer has to read a double, not an integer.
    engine::NotificationCenter::getInstance().postNotification("app-goto-foreground",
                                                               engine::Double::create(static_cast<double>(away)));
}
