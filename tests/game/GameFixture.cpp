#include "GameFixture.h"

#include "Classes/app/GameApplication.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/state/Level.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "Classes/state/Statistics.h"
#include "Classes/host/UtilHelper.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/platform/Application.h"
#include "foundation/DialogDirector.h"
#include "foundation/StringResource.h"

namespace gametest {

void resetGameState()
{
    engine::destroyApplication();
    engine::setApplicationFactory({});
    Level::destroySharedLevel();
    QVPersistence::destroySharedInstance();
    nembrisk::StringResource::destroySharedInstance();
    nembrisk::DialogDirector::destroySharedDirector();
    UtilHelper::destroySharedHelper();
    Statistics::sharedInstance()->reset();
    ProjectUtils::alreadyAttachAds_ = false;
    ProjectUtils::setAchievementObserver(nullptr);
    HostPlatform::setCurrent(nullptr);
    // The developer switches start off with every run of the game.
    DebugOptionScene::setShowExitBtn(false);
    DebugOptionScene::setShowInputLevel(false);
    DebugOptionScene::setShowDebugDraw(false);
    DebugOptionScene::setShowAutoTestBtn(false);
    OptionDialog::setShowDebugOptionBtn(false);
}

void GameTest::SetUp()
{
    // The sound object lives for the whole process: make it before the leak count is taken.
    QVSoundMusic::sharedSoundMusic();
    EngineTest::SetUp();
    resetGameState();
}

void GameTest::TearDown()
{
    // The scenes leave the stage while the game's shared objects still exist, as the desktop host
    // takes the game down: a menu that outlived the dialog director would reach into it.
    engine::Director::getInstance().reset();
    resetGameState();
    EngineTest::TearDown();
}

void GameTest::launchGame(int widthPixels, int heightPixels)
{
    GameApplication::install();
    engine::onSurfaceCreated(widthPixels, heightPixels);
}

engine::NullAudioPlayer& GameTest::recordedAudio()
{
    // The engine fixture installs a fresh recording player for every test.
    return dynamic_cast<engine::NullAudioPlayer&>(engine::AudioPlayer::shared());
}

} // namespace gametest
