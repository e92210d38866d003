/*
 * Runs the level while the player is in control. On its first frame the action fills the read-outs
 * and the dynamite pool, then on every frame it tests the digging claw against the objects and
 * checks the clock. The rest is driven by notifications: a finished pull starts the receiving
 * action, money starts its flight, and a resume message lets the claw swing again. The flags in
 * bitwise__ tie these paths together, since they hold back the clock, allow dynamite only during a
 * pull and let the last-seconds warning start once. The end also goes through a notification, so
 * the clock and outside callers share one exit.
 */
#include "Classes/level/LSPlayerPlayingAction.h"

#include <cinttypes>
#include <cstdio>

#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/level/LSFlyingMoneyAction.h"
#include "Classes/level/LSReceivingLevelObjectAction.h"
#include "Classes/level/LSThrowingDynamiteAction.h"
#include "Classes/level/LevelScene.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/rig/MiningMachineNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVSoundMusic.h"
#include "Classes/state/SSPoint.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "foundation/Trace.h"

namespace {

constexpr const char* kDoneNotification = "run-player-playing-action-done-notification";
constexpr const char* kTouchNotification = "touch-location-notification";
// Posted here when the claw comes home empty, and by LSReceivingLevelObjectAction as a plain
// string. The two texts must stay equal, or a catch that pays no money would leave the claw
// hanging.
constexpr const char* kResumeNotification = "resume-after-pull-notification";
constexpr int kBlinkTextBackTag = LevelScene::kBlinkTextBackTag;

engine::NotificationCenter& notifications() { return engine::NotificationCenter::getInstance(); }
engine::Node* runningScene() { return engine::Director::getInstance().getRunningScene(); }

// Starts a follow-up action on the scene, so it runs beside this one. With no running scene the
// action is not started.
void runOnRunningScene(engine::Action* action)
{
    if (engine::Node* scene = runningScene()) scene->runAction(action);
}

} // namespace

LSPlayerPlayingAction* LSPlayerPlayingAction::create()
{
    return engine::createAutoreleased<LSPlayerPlayingAction>();
}

// The notifications of the catch chain and of the end are observed from creation on. Taps are
// added in update() on the first frame, so none can shoot before the nodes are set up.
bool LSPlayerPlayingAction::init()
{
    level_ = Level::sharedLevel();
    engine::NotificationCenter& centre = notifications();
    centre.addObserver(this, kDoneNotification, [this](engine::Ref* kind) { receiveDoneNotification(kind); });
    centre.addObserver(this, "finish-pull", [this](engine::Ref* object) { receiveFinishPullNotification(object); });
    centre.addObserver(this, "flying-money-notification", [this](engine::Ref* amount) { receiveFlyingMoneyNotification(amount); });
    centre.addObserver(this, kResumeNotification, [this](engine::Ref* object) { resumeAfterPull(object); });
    return GameAction::init();
}

LSPlayerPlayingAction::~LSPlayerPlayingAction()
{
    // The observers' lambdas capture this, so they must go before the object does.
    notifications().removeAllObservers(this);
    // The start moment is shared state that outlives this action, so it is cleared here rather
    // than left for the next level.
    startLevelMoment__ = 0;
}

void LSPlayerPlayingAction::update(float phase)
{
    if (phase == kPhaseBegin) {
        initLabelInfo();
        initDynamitePool();
        initVariables();
        notifications().addObserver(this, kTouchNotification, [this](engine::Ref* point) { receiveTouchLocationNotification(point); });
    }
    updateColliding(phase);
}

void LSPlayerPlayingAction::initLabelInfo()
{
    char text[32];
    if (moneyLabel_) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(level_->getMoney()));
        moneyLabel_->setString(text);
    }
    if (goalLabel_) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(level_->getGoal()));
        goalLabel_->setString(text);
    }
    if (levelLabel_) {
        std::snprintf(text, sizeof text, "%d", level_->getCurLevel());
        levelLabel_->setString(text);
    }
}

// Finds the pool by its tag in the level scene and adds one stick for each dynamite in stock. The
// pool is left hidden at the end; without a scene or a pool the level plays on without throws, as
// the tap handler checks the pointer.
void LSPlayerPlayingAction::initDynamitePool()
{
    dynamitePoolNode_ = levelScene_ ? dynamic_cast<DynamitePoolNode*>(levelScene_->getChildByTag(LevelScene::kDynamitePoolTag)) : nullptr;
    if (!dynamitePoolNode_) return;
    for (int i = 0; i < level_->getDynamiteCount(); ++i) dynamitePoolNode_->add();
    dynamitePoolNode_->setVisible(false);
}

void LSPlayerPlayingAction::initVariables()
{
    if (passGoalSpr_) passGoalSpr_->setOpacity(0);
    if (miningMachineNode_) {
        // The winch starts beyond the right edge: in a window 480 wide it is placed at 480 + 70 =
        // 550.
        miningMachineNode_->setPositionX(engine::Director::getInstance().getWinSize().width + kWinchStartOffset);
    }
    // While this flag is set, stepSecond() returns at once, so the intro costs no playing time.
    bitwise__ |= PLAY_INTRO_RUNNING;
    blinkTextBackSpr_ = levelScene_ ? dynamic_cast<engine::Sprite*>(levelScene_->getChildByTag(kBlinkTextBackTag)) : nullptr;
    if (miningMachineNode_) {
        miningMachineNode_->setClawNode(clawNode_);
        miningMachineNode_->setMinerSpr(minerSprite_);
    }
}

void LSPlayerPlayingAction::updateColliding(float)
{
    // The clock must go on without a claw, otherwise the level could not end by time.
    if (!clawNode_) {
        stepSecond();
        return;
    }
    if (DebugOptionScene::doesShowDebugDraw() && levelScene_) {
        const engine::Vec2* triangle = clawNode_->getCollisionPolygon();
        levelScene_->addSceneCoordinateDebugDraw(triangle[0], triangle[1], triangle[2]);
    }
    engine::Array* objects = level_->getObjects();
    // Only a digging claw can catch. The count is tested as well because the next step takes the
    // object at index 0.
    if (clawNode_->getState() == ClawNode::DIG && objects->count() > 0) {
        const engine::Vec2* triangle = clawNode_->getCollisionPolygon();
        auto* first = static_cast<LevelObject*>(objects->objectAtIndex(0));
        if (LevelObject* hit = first->polygonCollide(triangle, ClawNode::getNumberPolygonPoints())) {
            if (auto* tnt = dynamic_cast<TNTSprite*>(hit)) tnt->blowUp(runningScene());
            // The level's object list keeps the object alive off its layer.
            if (levelNode_ && hit->getParent() == levelNode_) levelNode_->removeChild(hit, false);
            if (miningMachineNode_) miningMachineNode_->pull(hit);
            // Opens the dynamite throw in the tap handler until the pull is finished.
            bitwise__ |= PLAY_PULLING_OBJECT;
        }
    }
    stepSecond();
}

int64_t LSPlayerPlayingAction::remainingSeconds(int64_t startMoment, int64_t now)
{
    // With a start at 1000, the result is 10 at 1050, 0 at 1060 and -1 at 1061.
    return startMoment + kLevelSeconds - now;
}

void LSPlayerPlayingAction::stepSecond()
{
    if (bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED)) return;
    const int64_t remaining = remainingSeconds(startLevelMoment__, engine::Clock::current().nowSeconds());
    // Zero still counts as playing time, so the label shows 0 for its full second and the level
    // ends when the value turns negative.
    if (remaining >= 0) {
        if (timeLabel_ && remaining != shownSeconds_) {
            // Short enough for the string's own buffer: no allocation per frame.
            char text[24];
            std::snprintf(text, sizeof text, "%" PRId64, remaining);
            timeLabel_->setString(text);
            shownSeconds_ = remaining;
        }
        // The value stays at 10 for many frames. The flag set by the warning keeps the sound and
        // the blinking from starting again on each of them.
        if (remaining == kWarningSecondsLeft && !dialogVisibility__ && !(bitwise__ & PLAY_LAST_TEN_SECONDS)) {
            startLastTenSecondsWarning();
        }
        return;
    }
    // A dialog's time is added to the clock when it closes; the level cannot end behind it.
    if (dialogVisibility__) return;
    // Set before the post, so that later frames stop at the top of this method and the end is
    // reported once from here.
    bitwise__ |= PLAY_LEVEL_ENDED;
    // Reaching the goal exactly is enough: with a goal of 650, money of 650 passes and 649 is game
    // over.
    const int kind = level_->getMoney() < level_->getGoal() ? COMPLETION_GAME_OVER : COMPLETION_LEVEL_PASSED;
    notifications().postNotification(kDoneNotification, engine::Integer::create(kind));
}

void LSPlayerPlayingAction::startLastTenSecondsWarning()
{
    QVSoundMusic::sharedSoundMusic()->playEffect(config::kLastTenSecondsSound, true);
    engine::AudioPlayer::shared().setBackgroundMusicVolume(config::kLastTenSecondsMusicVolume);
    if (timeLabel_) {
        // One round takes 0.2 + 0.5 + 0.3 = 1 second, so the label blinks in step with the
        // countdown. It repeats until receiveDoneNotification() stops the label's actions.
        timeLabel_->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::TintTo::create(0.2f, 255, 249, 86),
            engine::DelayTime::create(0.5f),
            engine::TintTo::create(0.3f, 127, 85, 44),
        })));
    }
    bitwise__ |= PLAY_LAST_TEN_SECONDS;
}

void LSPlayerPlayingAction::receiveTouchLocationNotification(engine::Ref* object)
{
    auto* point = dynamic_cast<SSPoint*>(object);
    if (!point) return;
    const engine::Vec2 location(point->x, point->y);
    // A shot starts only from the scanning state, so taps during a shot or a pull do not send the
    // claw out again.
    if (location.y <= kShootLineY && clawNode_ && clawNode_->getState() == ClawNode::SCAN && miningMachineNode_) {
        miningMachineNode_->dig();
    }
    // Tested apart from the shot above, as the pool may lie below the shooting line too. A throw
    // needs both a pull under way and a stick in stock.
    if (dynamitePoolNode_ && dynamitePoolNode_->getRect().containsPoint(location) && (bitwise__ & PLAY_PULLING_OBJECT) &&
        level_->getDynamiteCount() > 0) {
        engine::log("Touch on dynamite pool");
        LSThrowingDynamiteAction* fly = LSThrowingDynamiteAction::create();
        fly->setDynamitePoolNode(dynamitePoolNode_);
        fly->setClawNode(clawNode_);
        fly->setMinerSpr(minerSprite_);
        runOnRunningScene(fly);
    }
}

void LSPlayerPlayingAction::receiveFinishPullNotification(engine::Ref*)
{
    NEMBRISK_TRACE("finish pull");
    // Once the action is done, the miner's animation is left to the ending.
    if (!_done && minerSprite_) minerSprite_->runAnimation(MinerSprite::WAIT);
    bitwise__ &= ~PLAY_PULLING_OBJECT;
    // With an object in the claw the resume is left to the actions that follow, so the method
    // returns before posting it. An empty claw has nothing to pay and resumes at once.
    if (clawNode_ && clawNode_->getPulledLevelObjSpr()) {
        LSReceivingLevelObjectAction* receive = LSReceivingLevelObjectAction::create();
        receive->setDynamitePoolNode(dynamitePoolNode_);
        receive->setMiningMachineNode(miningMachineNode_);
        receive->setMinerSprite(minerSprite_);
        receive->setPulledLvlObjSpr(clawNode_->getPulledLevelObjSpr());
        receive->setClawNode(clawNode_);
        runOnRunningScene(receive);
        return;
    }
    notifications().postNotification(kResumeNotification);
}

void LSPlayerPlayingAction::receiveFlyingMoneyNotification(engine::Ref* object)
{
    NEMBRISK_TRACE("flying money");
    auto* amount = dynamic_cast<engine::Float*>(object);
    LSFlyingMoneyAction* flight = LSFlyingMoneyAction::create();
    flight->setClawNode(clawNode_);
    flight->setPassGoalSpr(passGoalSpr_);
    flight->setMoneyLabel(moneyLabel_);
    flight->setMoney(amount ? amount->getValue() : 0);
    runOnRunningScene(flight);
}

// Last link of the catch chain. The caught object is hidden and the claw's pointer to it cleared
// before the swing, so the next finished pull cannot find the old catch and pay it again.
void LSPlayerPlayingAction::resumeAfterPull(engine::Ref*)
{
    NEMBRISK_TRACE("resume after pull");
    if (miningMachineNode_) miningMachineNode_->resumeScan();
    if (!clawNode_) return;
    if (LevelObject* held = clawNode_->getPulledLevelObjSpr()) held->setVisible(false);
    clawNode_->setPulledLevelObjSpr(nullptr);
    clawNode_->swing();
}

void LSPlayerPlayingAction::receiveDoneNotification(engine::Ref* object)
{
    // The clock, the pause dialog and the automatic test may all report an end; the level has one.
    if (ended_) return;
    ended_ = true;
    auto* kind = dynamic_cast<engine::Integer*>(object);
    if (timeLabel_) timeLabel_->stopAllActions();
    engine::AudioPlayer::shared().setBackgroundMusicVolume(config::kMusicVolume);
    // A report that carries no number is passed on as the player leaving the level.
    notifications().postNotification("pause-dialog-action", engine::Integer::create(kind ? kind->getValue() : COMPLETION_LEVEL_LEFT));
    bitwise__ &= ~PLAY_LAST_TEN_SECONDS;
    // Ends the action; the pause-dialog-action message above has already handed over the
    // completion kind.
    _done = true;
}
