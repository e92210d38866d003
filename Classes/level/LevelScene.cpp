/*
 * Runs one playable level as a layer. init subscribes to the dialog, foreground and pause-dialog
 * posts and fetches the shared services; onEnter then loads the layout, starts the timers and runs
 * one sequence of instruction, intro, play and completion on the layer. A touch is passed on as a
 * notification, and only while play is not blocked. The state shared with other classes sits in
 * globals: dialogVisibility__, the play flags in bitwise__ and startLevelMoment__, which is pushed
 * forward by time that must not count. onExit takes the registrations back and clears the level's
 * state.
 */
#include "Classes/level/LevelScene.h"

#include <cstdio>
#include <cstring>

#include "Classes/core/GameConfig.h"
#include "Classes/core/GameTypes.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/dialogs/SceneSteps.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LSPlayerPlayingAction.h"
#include "Classes/level/LSRunInstructionAction.h"
#include "Classes/level/LSRunLevelCompleteAction.h"
#include "Classes/level/LSRunLevelIntroAction.h"
#include "Classes/level/LevelFileName.h"
#include "Classes/objects/GemSprite.h"
#include "Classes/objects/GoldSprite.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/rig/MiningMachineNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "Classes/state/SSPoint.h"
#include "Classes/state/Statistics.h"
#include "engine/actions/Actions.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "foundation/DialogDirector.h"
#include "foundation/MemberBinding.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"
#include "foundation/actions/GameSequence.h"

LevelScene* LevelScene::instance = nullptr;
std::unique_ptr<char[]> LevelScene::sLevel;

namespace {

constexpr const char* kSceneFile = "LevelScene";
constexpr const char* kAutoTestTimer = "autoTest";
constexpr const char* kRemainObjectTimer = "checkingRemainObject";
// The tags of level objects: what the all-collected check looks for under the layout node.
constexpr int kLevelObjectTags[] = {LEVEL_OBJECT_STONE, LEVEL_OBJECT_GOLD, LEVEL_OBJECT_DIAMOND, LEVEL_OBJECT_MOUSE,
                                    LEVEL_OBJECT_SKULL, LEVEL_OBJECT_BONE, LEVEL_OBJECT_TREASURE_BAG, LEVEL_OBJECT_TNT};
const engine::Color4F kDebugFill{1, 0, 0, 0.5f};
const engine::Color4F kDebugBorder{0, 1, 0, 1};
constexpr float kDebugBorderWidth = 0.5f;

// Whole seconds: the difference of two readings can be off by just under one second.
int64_t nowSeconds() { return engine::Clock::current().nowSeconds(); }

} // namespace

engine::Scene* LevelScene::scene()
{
    return scenesteps::openFullScreenScene(kSceneFile, SCENE_LEVEL);
}

// The scene file builds the layer through a loader that takes no arguments, so the name waits in
// sLevel until loadLevelNode picks it up in onEnter.
engine::Scene* LevelScene::scene(const char* name)
{
    // The name becomes part of a file name: only what the developer's level box can mean.
    if (!levelfile::parseDeveloperLevelName(name)) {
        engine::log("LevelScene: refused level name \"%s\": one to three digits and a letter a-c, level 1 or more",
                    name ? levelfile::printable(name).c_str() : "(none)");
        return nullptr;
    }
    sLevel = std::make_unique<char[]>(kLevelNameBufferSize);
    std::snprintf(sLevel.get(), kLevelNameBufferSize, "%s", name);
    engine::Scene* scene = nembrisk::SceneFileUtils::sharedUtils()->openScene(kSceneFile);
    // Without a scene no onEnter would use up the name, and the next ordinary level would open
    // this layout instead of its own.
    if (!scene) sLevel.reset();
    return scene;
}

LevelScene* LevelScene::create()
{
    return engine::createAutoreleased<LevelScene>();
}

LevelScene::LevelScene()
{
    // A new scene takes the slot even if an older one is still registered, which is why the
    // destructor and onExit compare before they clear it.
    instance = this;
}

LevelScene::~LevelScene()
{
    // A level that never took the stage (or left it by a road that skipped its exit) must not
    // stay registered: the next post would call into freed memory.
    scenesteps::leaveStage(this);
    if (instance == this) instance = nullptr;
}

// The observers are added here but removed in onExit, so an instance serves for one stay on stage:
// entered a second time, it would no longer hear dialogs or the return from the background.
bool LevelScene::init()
{
    if (!engine::Layer::init()) return false;

    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, "nembrisk-show-dialog", [this](engine::Ref* object) { receiveShowDialogNotification(object); });
    centre.addObserver(this, "nembrisk-hide-dialog", [this](engine::Ref* object) { receiveHideDialogNotification(object); });
    centre.addObserver(this, "app-goto-foreground", [this](engine::Ref* object) { receiveAppGotoForegroundNotification(object); });
    centre.addObserver(this, "pause-dialog-action", [this](engine::Ref* object) { receivePauseDialogActionNotification(object); });

    // The level's objects build their shared animations afresh.
    releaseSharedAnimations();

    scenesteps::takeStage(this);

    level_ = Level::sharedLevel();
    persistence_ = QVPersistence::sharedInstance();
    stringResource_ = nembrisk::StringResource::sharedInstance();
    levelStatistics_ = Statistics::sharedInstance();
    // The statistics object is shared between levels, so its counts must start again before this
    // level's actions run.
    levelStatistics_->reset();
    dialogDirector_ = nembrisk::DialogDirector::sharedDirector();
    soundMusic_ = QVSoundMusic::sharedSoundMusic();
    if (persistence_->getMusicEnabled()) soundMusic_->playBackgroundMusic(config::kLevelMusic, true);
    return true;
}

// The slots are static and would outlast the scene. They are emptied in init, against leftovers of
// an earlier level, and again in onExit, for what this level's objects have put there.
void LevelScene::releaseSharedAnimations()
{
    // Setting a slot to none lets go of the one reference it holds.
    TNTSprite::setAnimation(nullptr);
    MouseSprite::setMouseRunningAnimation(nullptr);
    MouseSprite::setGemMouseRunningAnimation(nullptr);
    GemSprite::setSparklingAnimation(nullptr);
    GemSprite::setPulledSparklingAnimation(nullptr);
    GoldSprite::setSparklingAnimation0(nullptr);
    GoldSprite::setSparklingAnimation1(nullptr);
    GoldSprite::setPulledSparklingAnimation0(nullptr);
    GoldSprite::setPulledSparklingAnimation1(nullptr);
    // The gem mouse's pulled glint is built the same way and must not outlive the level either.
    MouseSprite::releasePulledSparklingAnimation();
}

// Binds the nodes named in the scene file to the members. The names must match the file letter for
// letter, and a node meant for another target is turned down. The binding has to be done before
// onEnter, which hands these nodes on to the actions.
bool LevelScene::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this || !memberName) return false;
    // The cover's scale as the scene file sets it: the landscapes stretch it from there.
    if (std::strcmp(memberName, "opaqueCanvasSpr") == 0) {
        const bool bound = nembrisk::bindMember(opaqueCanvasSpr_, node, memberName);
        // Read before a landscape changes it; without a bound cover the scale stays 1.
        if (bound && opaqueCanvasSpr_) coverScaleX_ = opaqueCanvasSpr_->getScaleX();
        return bound;
    }
    using nembrisk::NamedMember;
    return nembrisk::bindNamedMember(memberName, node,
                                     NamedMember{"minerSpr", minerSpr_},
                                     NamedMember{"clawNode", clawNode_},
                                     NamedMember{"moneyLabel", moneyLabel_},
                                     NamedMember{"goalLabel", goalLabel_},
                                     NamedMember{"levelLabel", levelLabel_},
                                     NamedMember{"timeLabel", timeLabel_},
                                     NamedMember{"passGoalSpr", passGoalSpr_},
                                     NamedMember{"levelTimeBannerSpr", levelTimeBannerSpr_},
                                     NamedMember{"miningMachineNode", miningMachineNode_});
}

engine::MenuHandler LevelScene::onResolveMenuItemSelector(engine::Ref*, const char*)
{
    return {};
}

// Knows one selector, whose name includes the trailing colon. Any other selector or target gets an
// empty handler.
engine::ControlHandler LevelScene::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector && std::strcmp(selector, "onPauseButtonClickListener:") == 0) {
        return [this](engine::Ref* sender, unsigned event) { onPauseButtonClickListener(sender, event); };
    }
    return {};
}

void LevelScene::setTimeLabel(engine::Label* label)
{
    timeLabel_ = label;
}

engine::Sprite* LevelScene::getSceneryCover() const
{
    return opaqueCanvasSpr_.get();
}

// The base class enters first, so the layout added below joins a layer that is already on stage.
// The log line, the timers and the play actions come after the layout because they use what it
// sets up.
void LevelScene::onEnter()
{
    engine::Layer::onEnter();

    if (engine::Node* layout = loadLevelNode()) {
        // Stored before addChild: the landscapes enter with the layout and can ask for it through
        // getSceneryLayout while they do.
        levelNode_ = layout;
        addChild(layout, kLevelNodeZOrder);
    }
    // What the player brings into this level (from the shop): one line for the trace.
    engine::log("LevelScene: level %d, goal %.0f, money %.0f, dynamite %d, strength %.1f, power-ups 0x%02x",
                level_->getCurLevel(), static_cast<double>(level_->getGoal()), static_cast<double>(level_->getMoney()),
                level_->getDynamiteCount(), static_cast<double>(level_->getStrengthPowerUp()), level_->getBitwise());
    // The layout's landscapes, entering with it, have chosen day or night and stretched
    // themselves and the cover to the window (BackgroundSprite).

    if (DebugOptionScene::doesShowDebugDraw()) {
        debugClawDraw_ = engine::DrawNode::create();
        debugObjectDraw_ = engine::DrawNode::create();
        addChild(debugClawDraw_.get(), kDebugDrawZOrder);
        addChild(debugObjectDraw_.get(), kDebugDrawZOrder);
    }

    // Must exist before runFunctionActions, which fills it in without a check. The member also
    // lets getPlayingAction reach it while the level runs.
    playingAction_ = LSPlayerPlayingAction::create();
    // An empty stand-in layout has nothing to collect.
    if (!layoutMissing_) schedule(kRemainObjectTimer, [this](float dt) { checkingRemainObject(dt); });
    runFunctionActions();
    ProjectUtils::locateBannerAds(1, true);

    // The booster achievements ask what the claw is pulling up while this level runs.
    ClawNode* claw = clawNode_.get();
    // The provider holds a bare pointer to the claw and no reference. onExit takes the provider
    // away while clawNode_ still keeps the claw alive.
    ProjectUtils::setPulledObjectProvider([claw]() -> engine::Node* { return claw ? claw->getPulledLevelObjSpr() : nullptr; });

    if (DebugOptionScene::doesShowAutoTestBtn()) {
        autoTestCounter_ = 0;
        autoTestDone_ = false;
        // Done on level 1 only, so a test that runs on through the levels does not repeat it at
        // each one.
        if (level_->getCurLevel() == 1) level_->changeMoney(kAutoTestMoney);
        schedule(kAutoTestTimer, [this](float dt) { runAutoTest(dt); }, kAutoTestIntervalSeconds);
    }
}

// A waiting developer name wins over the current level number and is used up here, so it counts
// for one load. The caller gets a node even when the layout file cannot be read.
engine::Node* LevelScene::loadLevelNode()
{
    std::string file;
    if (sLevel) {
        // Copied first, because the reset on the next line frees the buffer.
        const std::string name(sLevel.get());
        sLevel.reset();
        file = levelfile::developerLayoutFile(name);
        // For "5b" the current level becomes 5. The goal is calculated after that, since it has to
        // fit the new number.
        level_->setCurLevel(levelfile::parseDeveloperLevelName(name.c_str()));
        level_->calculateGoal();
    } else {
        file = levelfile::layoutFileName(level_->getCurLevel(), lrand48());
    }
    engine::Node* layout = nembrisk::SceneFileUtils::sharedUtils()->openNode(file.c_str());
    if (!layout) {
        // The level still runs and ends on time; the claw has nothing to catch.
        engine::logAssetProblem("LevelScene: level layout %s could not be read; the level runs empty", file.c_str());
        // Makes onEnter leave out the remaining-object timer. With an empty layout the first check
        // would find nothing left and report the achievement at once.
        layoutMissing_ = true;
        layout = engine::Node::create();
    }
    return layout;
}

// Gives each action the nodes it works on, then runs the four in order on this layer. A node the
// scene file did not bind is passed as null. Needs levelNode_ and playingAction_, so onEnter calls
// it after both are set.
void LevelScene::runFunctionActions()
{
    LSRunInstructionAction* instruction = LSRunInstructionAction::create();
    instruction->setLevelScene(this);
    instruction->setPassGoalSpr(passGoalSpr_.get());
    instruction->setClawNode(clawNode_.get());

    LSRunLevelIntroAction* intro = LSRunLevelIntroAction::create();
    intro->setMinerSprite(minerSpr_.get());
    intro->setMiningMachineNode(miningMachineNode_.get());
    intro->setClawNode(clawNode_.get());
    intro->setLevelTimeBannerSpr(levelTimeBannerSpr_.get());
    intro->setOpaqueCanvasSpr(opaqueCanvasSpr_.get());

    LSPlayerPlayingAction* playing = playingAction_.get();
    playing->setLevelScene(this);
    playing->setLevelNode(levelNode_.get());
    playing->setTimeLabel(timeLabel_.get());
    playing->setClawNode(clawNode_.get());
    playing->setMiningMachineNode(miningMachineNode_.get());
    playing->setMinerSprite(minerSpr_.get());
    playing->setPassGoalSpr(passGoalSpr_.get());
    playing->setMoneyLabel(moneyLabel_.get());
    playing->setGoalLabel(goalLabel_.get());
    playing->setLevelLabel(levelLabel_.get());

    LSRunLevelCompleteAction* complete = LSRunLevelCompleteAction::create();
    complete->setMiningMachineNode(miningMachineNode_.get());
    complete->setLevelTimeBannerSpr(levelTimeBannerSpr_.get());
    complete->setOpaqueCanvasSpr(opaqueCanvasSpr_.get());

    runAction(nembrisk::GameSequence::create(instruction, intro, playing, complete, nullptr));
}

void LevelScene::onExit()
{
    engine::Layer::onExit();
    playingAction_ = nullptr;
    if (instance == this) instance = nullptr;
    // Drops the play sequence wherever it stands, so none of its steps runs on a level that has
    // been left.
    stopAllActions();
    // The observers captured a bare this; one left behind would be called after the scene is
    // freed.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // The level is over until it is gone: through its ending and the fade nothing reopens play.
    // A catch still on its way up goes with it (the ending reels the claw home, a level replaced
    // at once does not): the next level's dynamite must not think something is reeled in.
    bitwise__ &= ~(PLAY_LEVEL_ENDED | PLAY_PULLING_OBJECT);
    level_->clear();
    releaseSharedAnimations();
    ProjectUtils::setPulledObjectProvider(nullptr);
}

// True while a dialog is up, the intro runs or the level has ended. Touches need no more than
// that; the pause button looks at dialogVisibility__ again to tell an open dialog from the other
// two cases.
bool LevelScene::playIsBlocked() const
{
    return dialogVisibility__ || (bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED));
}

void LevelScene::touchesBegan(const engine::TouchSet& touches)
{
    // A tap during a block is dropped, not kept for later.
    if (playIsBlocked() || touches.empty()) return;
    // Notifications carry an engine object, so the position travels in an SSPoint. Just the first
    // touch of the set is used; further fingers are ignored.
    SSPoint* point = SSPoint::create();
    const engine::Vec2& location = touches.front()->getLocation();
    point->x = location.x;
    point->y = location.y;
    engine::NotificationCenter::getInstance().postNotification("touch-location-notification", point);
}

// Works as a toggle. In free play it opens the pause dialog, with a dialog up it ends that one,
// and during the intro or after the end, with no dialog, it does nothing. When closing, it leaves
// dialogVisibility__ alone: the hide notification clears the flag and corrects the clock.
void LevelScene::onPauseButtonClickListener(engine::Ref*, unsigned)
{
    if (!playIsBlocked()) {
        PauseDialog* dialog = PauseDialog::dialog();
        if (!dialog) return;
        // Set only once the dialog exists, or play would stay blocked with nothing to close. Set
        // before the dialog comes in, so a second press cannot open another.
        dialogVisibility__ = true;
        dialogDirector_->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
        // Money equal to the goal counts as reached: 650 of 650 passes true.
        dialog->prepare(level_->getMoney() >= level_->getGoal());
    } else if (dialogVisibility__) {
        dialogDirector_->end(ProjectUtils::getDialogOutTransition());
    }
}

void LevelScene::keyBackClicked()
{
    onPauseButtonClickListener(this, 0);
    ProjectUtils::performFullScreen();
}

// Time played is measured from startLevelMoment__, so moving the start by the length of a break
// cancels the break. With a start at 1000 and a dialog from 1020 to 1050, the start becomes 1030,
// and at 1050 still only 20 seconds have been played.
void LevelScene::updateTimeAfterInactive(int64_t seconds)
{
    startLevelMoment__ += seconds;
}

// Shows and hides must come in pairs. A second show would overwrite the moment noted here, and the
// time before it would count as play.
void LevelScene::receiveShowDialogNotification(engine::Ref*)
{
    dialogShownTime_ = nowSeconds();
    if (timeLabel_) timeLabel_->setVisible(false);
    dialogVisibility__ = true;
}

// Needs a show before it: with dialogShownTime_ still 0, the whole clock reading would be added to
// the start.
void LevelScene::receiveHideDialogNotification(engine::Ref*)
{
    updateTimeAfterInactive(nowSeconds() - dialogShownTime_);
    if (timeLabel_) timeLabel_->setVisible(true);
    dialogVisibility__ = false;
}

// Adds the time away, but not under a dialog. With a dialog open from 100 to 150 and the app away
// from 110 to 140, the hide already adds 50 seconds; adding the 30 here too would give the player
// time he never lost.
void LevelScene::receiveAppGotoForegroundNotification(engine::Ref* object)
{
    // With a dialog up, closing it adds the whole stay.
    if (dialogVisibility__) return;
    auto* away = dynamic_cast<engine::Double*>(object);
    if (!away) return;
    // The fraction is cut off: 12.7 seconds away move the start by 12.
    updateTimeAfterInactive(static_cast<int64_t>(away->getValue()));
    // The start has been moved even in the intro or after the end; just the trace line is left out
    // then.
    if (bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED)) return;
    // The clock the player comes back to, against what it showed when he left.
    const int64_t left = LSPlayerPlayingAction::remainingSeconds(startLevelMoment__, nowSeconds());
    engine::log("LevelScene: back after %.0f s away, %lld s left (the clock showed %s)", away->getValue(),
                static_cast<long long>(left), timeLabel_ ? timeLabel_->getString().c_str() : "nothing");
}

// Plays the ending straight away, outside the sequence that onEnter started. A post that carries
// no Integer is treated as COMPLETION_LEVEL_LEFT.
void LevelScene::receivePauseDialogActionNotification(engine::Ref* object)
{
    auto* kind = dynamic_cast<engine::Integer*>(object);
    LSRunLevelCompleteAction* ending = LSRunLevelCompleteAction::create();
    ending->setOpaqueCanvasSpr(opaqueCanvasSpr_.get());
    ending->setLevelTimeBannerSpr(levelTimeBannerSpr_.get());
    ending->setMiningMachineNode(miningMachineNode_.get());
    ending->setClawNode(clawNode_.get());
    // The animations it starts hold it until the next scene.
    ending->runLevelCompleteAnimation(kind ? kind->getValue() : COMPLETION_LEVEL_LEFT);
}

// Looks for one child of the layout per tag and stops at the first it finds. Stones, bones and TNT
// count as much as gold, so the level must be bare, not just emptied of valuables.
void LevelScene::checkingRemainObject(float)
{
    if (!levelNode_) return;
    for (int tag : kLevelObjectTags) {
        if (levelNode_->getChildByTag(tag)) return;
    }
    // The layout stays empty from here on, so without this the achievement would be reported again
    // on every frame.
    unschedule(kRemainObjectTimer);
    ProjectUtils::checkAchievement(ACHIEVEMENT_SPECIAL, 1, SHOP_ITEM_NONE);
}

void LevelScene::addSceneCoordinateDebugDraw(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2)
{
    // The draw nodes exist only if the debug option was on when the level was entered.
    if (!debugClawDraw_ || !debugObjectDraw_) return;
    const engine::Vec2 triangle[3] = {p0, p1, p2};
    // Both nodes are wiped before each drawing, or the outlines of earlier positions would pile
    // up. They are children of this layer, so the points are taken in its coordinates.
    debugClawDraw_->clear();
    debugClawDraw_->drawPolygon(triangle, 3, kDebugFill, kDebugBorderWidth, kDebugBorder);
    debugObjectDraw_->clear();
    engine::Array* objects = level_->getObjects();
    for (std::size_t i = 0; i < objects->count(); ++i) {
        auto* object = dynamic_cast<LevelObject*>(objects->objectAtIndex(i));
        if (!object || !object->isVisible()) continue;
        const engine::Vec2* outline = object->getCollisionPolygon();
        const int count = object->getNumberOfPolygonPoint();
        if (outline && count > 0) {
            debugObjectDraw_->drawPolygon(outline, static_cast<std::size_t>(count), kDebugFill, kDebugBorderWidth, kDebugBorder);
        }
    }
}

// Plays the level by itself, one step per timer tick. Checks 1 to 3 each send the claw down, and
// check 4 ends the level. A tick that finds the rig busy does not count, so the test lasts as long
// as the catches take.
void LevelScene::runAutoTest(float)
{
    if (!miningMachineNode_ || !clawNode_) return;
    const float winchX = miningMachineNode_->getPositionX();
    engine::log("LevelScene: auto test: winch at x %f", static_cast<double>(winchX));
    // The winch must stand exactly at half the width: in a window 960 wide, 480 passes and 480.5
    // waits for the next tick.
    const float middle = engine::Director::getInstance().getWinSize().width / 2;
    if (clawNode_->getState() == ClawNode::PULL || clawNode_->getPulledLevelObjSpr() || dialogDirector_->getCurrentDialog() ||
        winchX != middle) {
        return;
    }
    ++autoTestCounter_;
    engine::log("LevelScene: auto test: check %d", autoTestCounter_);
    if (autoTestCounter_ <= 3) {
        miningMachineNode_->dig();
        return;
    }
    // The timer keeps firing until the scene is left; the flag keeps the level from being ended
    // twice.
    if (autoTestDone_) return;
    if (level_->getMoney() > level_->getGoal()) {
        runAction(engine::Sequence::create({
            engine::CallFunc::create([this] { onPauseButtonClickListener(this, 0); }, this),
            engine::DelayTime::create(2.0f),
            engine::CallFunc::create([] {
                // Looked up again after the two seconds: if the pause dialog has gone or another
                // has taken its place, the cast gives null and nothing is pressed.
                if (auto* pause = dynamic_cast<PauseDialog*>(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog())) {
                    pause->onNextLevelButtonClickListener(pause, 0);
                }
            }),
        }));
    } else {
        // Without enough money there is no next level to go to, so the end of play is posted
        // directly.
        engine::NotificationCenter::getInstance().postNotification("run-player-playing-action-done-notification",
                                                                   engine::Integer::create(COMPLETION_LEVEL_LEFT));
    }
    autoTestDone_ = true;
}
