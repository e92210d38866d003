/*
 * Schedules the opening of a level instead of running it frame by frame: the first update flies
 * the level title and queues three timed steps, and the next one only marks the action done. The
 * steps go on afterwards as engine actions, so the scene nodes must be handed over through the
 * setters before that first update. A node that was not set has its part left out. The last step
 * hands control to the player by starting the claw, noting the start moment and clearing the intro
 * flag in the shared play state.
 */
#include "Classes/level/LSRunLevelIntroAction.h"

#include <cstdio>
#include <string>

#include "Classes/core/GameConfig.h"
#include "Classes/core/Texts.h"
#include "Classes/level/LevelScene.h"
#include "Classes/level/TimedSteps.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/rig/MiningMachineNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "foundation/SceneFileUtils.h"

namespace {

constexpr const char* kTitleFont = "font/Marker Felt.ttf";
constexpr const char* kGoalSymbolFrame = "goal-symbol.png";
// Used both for measuring the goal line and for flying it; the two must agree or the line sits off
// centre.
constexpr float kTitleFontSize = 30;
constexpr float kGoalSymbolScale = 0.75f;
constexpr float kDynamiteFadeSeconds = 0.5f;
constexpr int kCoverZOrderAfterIntro = 1;
constexpr int kHighScoreMouseTag = 0;
constexpr int kHighScoreLabelTag = 1;

} // namespace

LSRunLevelIntroAction* LSRunLevelIntroAction::create()
{
    return engine::createAutoreleased<LSRunLevelIntroAction>();
}

bool LSRunLevelIntroAction::init()
{
    persistence_ = QVPersistence::sharedInstance();
    windowSize_ = engine::Director::getInstance().getWinSize();
    level_ = Level::sharedLevel();
    levelScene_ = LevelScene::sharedScene();
    return GameAction::init();
}

// The three delays all count from this one call, not from each other, so changing one does not
// shift the rest.
void LSRunLevelIntroAction::update(float phase)
{
    if (phase != kPhaseBegin) {
        _done = true;
        return;
    }
    QVSoundMusic::sharedSoundMusic()->playEffect(config::kIntroJingle, false);
    levelLabelFly();
    runAfter(kGoalFlyDelay, &LSRunLevelIntroAction::goalLabelFly);
    runAfter(kMinerAppearsDelay, &LSRunLevelIntroAction::minerAppears);
    runAfter(kAfterIntroDelay, &LSRunLevelIntroAction::afterIntro);
}

void LSRunLevelIntroAction::runAfter(float seconds, void (LSRunLevelIntroAction::*step)())
{
    // The call-back holds this action, so it lives until its last timed step has run.
    timedsteps::runAfter(opaqueCanvasSpr_, levelScene_, seconds, engine::CallFunc::create([this, step] { (this->*step)(); }, this));
}

void LSRunLevelIntroAction::levelLabelFly()
{
    if (!levelScene_) return;
    char title[128];
    std::snprintf(title, sizeof title, "%s %d", localizedText("level").c_str(), level_->getCurLevel());
    levelScene_->buildTitleFly(title, kTitleFontSize, 3, 1, 0.7f);
}

// Gives 0.54 of the width plus half of (symbol half - text). With a window of 480, a symbol half
// of 20 and a text of 200 that is (518.4 + 20 - 200) / 960 = 0.3525, or 169.2 units.
float LSRunLevelIntroAction::goalLineTextX(double windowWidth, double symbolHalfWidth, double textWidth)
{
    return static_cast<float>((1.08 * windowWidth + symbolHalfWidth - textWidth) / (2 * windowWidth));
}

void LSRunLevelIntroAction::goalLabelFly()
{
    if (!levelScene_) return;
    char line[128];
    // Money, as every other money read-out shows it.
    std::snprintf(line, sizeof line, "%s $%.0f", localizedText("the_goal_is").c_str(), static_cast<double>(level_->getGoal()));

    // Stays 0 when the frame is not in the cache, which centres the text alone.
    double symbolHalfWidth = 0;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().spriteFrameByName(kGoalSymbolFrame)) {
        symbolHalfWidth = frame->getOriginalSize().width / 2 * kGoalSymbolScale;
    }
    // Built only to be measured.
    const engine::RefPtr<engine::Label> measure = engine::Label::create(line, kTitleFont, kTitleFontSize);
    const double textWidth = measure->getContentSize().width;
    const float x = goalLineTextX(windowSize_.width, symbolHalfWidth, textWidth);
    // The two x values lie 0.04 of the width either side of the centred place: 0.3525 and 0.2725
    // in the example above, around 0.3125, or 150 units. Half the symbol to the left of 150 and
    // the text to the right span 130 to 350, whose middle is 240.
    levelScene_->buildSymbolAndTextFly(kGoalSymbolFrame, kGoalSymbolScale, line, kTitleFontSize, 2, x, x - 0.08f, 0.5f);
}

void LSRunLevelIntroAction::minerAppears()
{
    if (levelTimeBannerSpr_) {
        levelTimeBannerSpr_->setPosition(levelTimeBannerSpr_->getPositionX(), kBannerHiddenY);
        levelTimeBannerSpr_->setVisible(true);
        // One second of waiting and one of sliding after the 4 s delay bring the banner to rest at
        // 6 s, just as afterIntro starts the clock.
        levelTimeBannerSpr_->runAction(engine::Sequence::create({
            engine::DelayTime::create(1),
            engine::MoveTo::create(1, engine::Vec2(levelTimeBannerSpr_->getPositionX(), kBannerShownY)),
        }));
    }
    if (opaqueCanvasSpr_) opaqueCanvasSpr_->runAction(engine::FadeOut::create(1));
    if (miningMachineNode_) miningMachineNode_->appear();
}

void LSRunLevelIntroAction::afterIntro()
{
    if (clawNode_) clawNode_->start();
    // Taken in the same step that clears the intro flag, so level time and the player's control
    // begin together.
    startLevelMoment__ = engine::Clock::current().nowSeconds();
    bitwise__ &= ~PLAY_INTRO_RUNNING;
    if (minerSprite_) minerSprite_->runAnimation(MinerSprite::WAIT);
    // Reordering is only valid for a child of this scene, hence the parent test.
    if (levelScene_ && opaqueCanvasSpr_ && opaqueCanvasSpr_->getParent() == levelScene_) {
        levelScene_->reorderChild(opaqueCanvasSpr_, kCoverZOrderAfterIntro);
    }
    showPreviousHighScore();
    // Looked up by tag at this late moment, replacing whatever the setter stored; a missing node
    // or one of another type gives null and skips the fade.
    dynamitePoolNode_ = levelScene_ ? dynamic_cast<DynamitePoolNode*>(levelScene_->getChildByTag(LevelScene::kDynamitePoolTag)) : nullptr;
    if (dynamitePoolNode_) {
        dynamitePoolNode_->setVisible(true);
        dynamitePoolNode_->setOpacity(0);
        dynamitePoolNode_->runAction(engine::FadeIn::create(kDynamiteFadeSeconds));
    }
}

// Shows the banner on level 1 only, and only once a score above 0 is stored. It hangs on the
// running scene rather than on levelScene_.
void LSRunLevelIntroAction::showPreviousHighScore()
{
    if (level_->getCurLevel() != 1) return;
    const int highScore = persistence_->getHighScore();
    if (highScore <= 0) return;
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    if (!running) return;

    MouseSprite::initMouseRunningAnimation();
    engine::Node* banner = nembrisk::SceneFileUtils::sharedUtils()->openNode("HighScoreNode");
    if (!banner) return;
    if (engine::Node* mouse = banner->getChildByTag(kHighScoreMouseTag)) {
        // This name hides the outer scene pointer inside the block only; the addChild below means
        // the scene again.
        if (engine::Animation* running = MouseSprite::getMouseRunningAnimation()) {
            mouse->runAction(engine::RepeatForever::create(engine::Animate::create(running)));
        }
    }
    if (auto* label = dynamic_cast<engine::Label*>(banner->getChildByTag(kHighScoreLabelTag))) {
        char amount[32];
        std::snprintf(amount, sizeof amount, "$%d", highScore);
        label->setString(amount);
    }
    banner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Starts 170 units left of the window and ends 170 right of it: at a width of 480 that is 820
    // units in 12 s, about 68 a second.
    banner->setPosition(-kHighScoreBannerMargin, kHighScoreBannerY);
    running->addChild(banner);
    banner->runAction(engine::MoveTo::create(kHighScoreBannerSeconds,
                                             engine::Vec2(windowSize_.width + kHighScoreBannerMargin, kHighScoreBannerY)));
}
