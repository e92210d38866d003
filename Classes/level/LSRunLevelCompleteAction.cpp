/*
 * Plays the ending of a level and moves on to the next scene. The work starts with
 * runLevelCompleteAnimation(), which clears the stage and then schedules titles by completion
 * kind; update() only lets the action itself finish. The later steps are timed through runAfter()
 * on nodes of the scene, so they do not depend on this action still being run. Each branch
 * schedules its own scene change, and the waits are chosen to outlast the titles, so a change to a
 * title's times needs a look at the wait as well.
 */
#include "Classes/level/LSRunLevelCompleteAction.h"

#include <cstdio>
#include <string>

#include "Classes/core/GameConfig.h"
#include "Classes/core/Texts.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/level/TimedSteps.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/rig/MiningMachineNode.h"
#include "Classes/state/HighScore.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVSoundMusic.h"
#include "Classes/state/Statistics.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "foundation/Trace.h"

namespace {

constexpr float kTitleFontSize = 30;
constexpr float kLineFontSize = 24;

// Packs a title's values under the keys 0 to 4. buildTitleFly2() gets nothing but this dictionary,
// so the keys and the value types are a contract with it. The text arrives as a std::string, which
// lets callers pass a local buffer that is gone when the title starts.
engine::Dictionary* titleArguments(const std::string& text, float fontSize, float inSeconds, float outSeconds, float yFraction)
{
    engine::Dictionary* arguments = engine::Dictionary::create();
    arguments->setObject(engine::String::create(text), 0);
    arguments->setObject(engine::Float::create(fontSize), 1);
    arguments->setObject(engine::Float::create(inSeconds), 2);
    arguments->setObject(engine::Float::create(outSeconds), 3);
    arguments->setObject(engine::Float::create(yFraction), 4);
    return arguments;
}

} // namespace

LSRunLevelCompleteAction* LSRunLevelCompleteAction::create()
{
    return engine::createAutoreleased<LSRunLevelCompleteAction>();
}

bool LSRunLevelCompleteAction::init()
{
    windowSize_ = engine::Director::getInstance().getWinSize();
    level_ = Level::sharedLevel();
    levelScene_ = LevelScene::sharedScene();
    return GameAction::init();
}

void LSRunLevelCompleteAction::update(float phase)
{
    // The titles go on after this, as they are scheduled on other nodes.
    if (phase != kPhaseBegin) _done = true;
}

// Entry point of the ending, with one of the completion kinds. The delays given below count from
// this call, while those inside the steps count from the moment the step runs.
void LSRunLevelCompleteAction::runLevelCompleteAnimation(int kind)
{
    engine::log("File = LSRunLevelCompleteAction Func = runLevelCompleteAnimation: kind %d", kind);
    // Must come before the jingle, which it would otherwise silence too. It also cuts the
    // last-ten-seconds sound if that is still playing.
    engine::AudioPlayer::shared().stopAllEffects();
    QVSoundMusic::sharedSoundMusic()->playEffect(config::kLevelCompleteJingle, false);
    minerDisappears();
    switch (kind) {
    case COMPLETION_GAME_OVER:
        runAfter(kTitlesDelay, &LSRunLevelCompleteAction::gameOverLabelFly);
        break;
    case COMPLETION_LEVEL_LEFT:
        runAfter(kTitlesDelay, &LSRunLevelCompleteAction::exitLevelLableFly);
        break;
    case COMPLETION_LEVEL_PASSED:
        // The shop that follows already counts the next level.
        level_->increaseLevel();
        runAfter(kTitlesDelay, &LSRunLevelCompleteAction::levelCompleteLabelFly);
        // The statistics are scheduled beside the title, not after it, and levelCompleteLabelFly()
        // allows for their number in its own wait.
        runAfter(kStatisticsDelay, &LSRunLevelCompleteAction::moneyStatsFly);
        break;
    default:
        break;
    }
}

// Wraps a method without arguments as a timed step, so that the sequence of the ending can be
// written as a list of delays and method pointers.
void LSRunLevelCompleteAction::runAfter(float seconds, void (LSRunLevelCompleteAction::*step)())
{
    runAfter(seconds, engine::CallFunc::create([this, step] { (this->*step)(); }, this));
}

void LSRunLevelCompleteAction::runAfter(float seconds, engine::FiniteTimeAction* step)
{
    engine::Node* level = levelScene_;
    if (!level) level = engine::Director::getInstance().getRunningScene();  // the ending still has to move on
    timedsteps::runAfter(opaqueCanvasSpr_, level, seconds, step);
}

// A timed title with the same values as a direct buildTitleFly() call. Without a level scene the
// title is left out, but the steps that change the scene are still scheduled by runAfter().
void LSRunLevelCompleteAction::titleFlyAfter(float seconds, const char* text, float fontSize, float inSeconds,
                                             float outSeconds, float yFraction)
{
    LevelScene* scene = levelScene_;
    if (!scene) return;
    runAfter(seconds, engine::CallFuncO::create([scene](engine::Ref* arguments) { scene->buildTitleFly2(arguments); },
                                                titleArguments(text, fontSize, inSeconds, outSeconds, yFraction), scene));
}

void LSRunLevelCompleteAction::minerDisappears()
{
    // Play can also end without the clock, for example from the pause dialog. Setting the flag
    // here stops the countdown in those cases as well.
    bitwise__ |= PLAY_LEVEL_ENDED;
    if (levelTimeBannerSpr_) {
        levelTimeBannerSpr_->runAction(engine::MoveTo::create(1, engine::Vec2(levelTimeBannerSpr_->getPositionX(), kBannerHiddenY)));
    }
    if (miningMachineNode_) miningMachineNode_->disappear();
    // The canvas fades in over the level and is also handed to timedsteps with every scheduled
    // step.
    if (opaqueCanvasSpr_) opaqueCanvasSpr_->runAction(engine::FadeIn::create(0.5f));
    dynamitePoolNode_ = levelScene_ ? dynamic_cast<DynamitePoolNode*>(levelScene_->getChildByTag(LevelScene::kDynamitePoolTag)) : nullptr;
    if (dynamitePoolNode_) dynamitePoolNode_->setVisible(false);
}

// Shows the title and the level's earnings, and times the change of scene by the number of kinds
// that earned money. With four such kinds the money line gets 4 for its inSeconds and the scene
// changes after 4 + 3 = 7 seconds; with none, after 3.
void LSRunLevelCompleteAction::levelCompleteLabelFly()
{
    if (levelScene_) levelScene_->buildTitleFly(localizedText("level_completed").c_str(), kTitleFontSize, 3, 1, 0.85f);
    int kindsThatEarned = 0;
    for (int money : Statistics::sharedInstance()->getMoneyStats()) {
        // The same test as in moneyStatsFly(). The two must agree, or the wait would not fit the
        // number of lines shown.
        if (money > 0) ++kindsThatEarned;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s $%d", localizedText("money_earned").c_str(), Statistics::sharedInstance()->getLevelMinedMoney());
    titleFlyAfter(1, line, kLineFontSize, static_cast<float>(kindsThatEarned), 1, 0.72f);
    runAfter(static_cast<float>(kindsThatEarned) + 3, &LSRunLevelCompleteAction::nextScene);
}

// Schedules one line, a picture with its amount, for each kind of object that earned money.
void LSRunLevelCompleteAction::moneyStatsFly()
{
    LevelScene* scene = levelScene_;
    if (!scene) return;
    const std::vector<int> moneyStats = Statistics::sharedInstance()->getMoneyStats();
    const std::vector<float> scales = Statistics::sharedInstance()->getStatLevelObjectScales();
    int shown = 0;
    // The index is the object kind and is used for both lists. The loop checks it against the
    // money list, so the scales must have an entry for every kind that earned.
    for (int kind = 0; kind < LEVEL_OBJECT_KIND_COUNT && kind < static_cast<int>(moneyStats.size()); ++kind) {
        const int money = moneyStats[static_cast<std::size_t>(kind)];
        if (money <= 0) continue;
        char amount[32];
        std::snprintf(amount, sizeof amount, "$%d", money);
        // The keys 0 to 8 are the contract with buildSymbolAndTextFly2(): frame name, picture
        // scale, amount text and then the numbers for size, times and places. A new value has to
        // be added on both sides.
        engine::Dictionary* arguments = engine::Dictionary::create();
        arguments->setObject(engine::String::create(ProjectUtils::getLevelObjectFrameName(static_cast<LEVEL_OBJECT>(kind))), 0);
        arguments->setObject(engine::Float::create(scales[static_cast<std::size_t>(kind)]), 1);
        arguments->setObject(engine::String::create(amount), 2);
        arguments->setObject(engine::Float::create(kLineFontSize), 3);
        arguments->setObject(engine::Float::create(kStatisticsLeaveSeconds), 4);
        arguments->setObject(engine::Float::create(0.48f), 5);
        arguments->setObject(engine::Float::create(0.43f), 6);
        arguments->setObject(engine::Float::create(0.6f), 7);
        arguments->setObject(engine::Float::create(1), 8);  // sinking from the first moment: see kStatisticsLeaveSeconds
        // The delay uses the lines shown so far and not the kind, so skipped kinds leave no gap.
        // If only kinds 0 and 3 earned, their lines start at 0 and 1 times kStatisticsLineSeconds.
        runAfter(kStatisticsLineSeconds * static_cast<float>(shown),
                 engine::CallFuncO::create([scene](engine::Ref* line) { scene->buildSymbolAndTextFly2(line); }, arguments, scene));
        ++shown;
    }
}

void LSRunLevelCompleteAction::gameOverLabelFly()
{
    // The flag is set from the start of a first game (no high score stored yet); a game that
    // earned nothing has not set one.
    const bool newHighScore = (level_->getBitwise() & BIT_NEW_HIGH_SCORE) && level_->getMoney() > 0;
    // Two lines sit at 0.6 and 0.4 of the height. With a high score the lines move to 0.65 and
    // 0.5, which makes room for a third at 0.35.
    if (levelScene_) levelScene_->buildTitleFly(localizedText("game_over").c_str(), kTitleFontSize, 3, 1, newHighScore ? 0.65f : 0.6f);
    char line[160];
    std::snprintf(line, sizeof line, "%s $%.0f", localizedText("total_money_earned").c_str(), static_cast<double>(level_->getMoney()));
    titleFlyAfter(1, line, kLineFontSize, 3, 1, newHighScore ? 0.5f : 0.4f);
    if (newHighScore) {
        titleFlyAfter(2, localizedText("new_high_score").c_str(), kLineFontSize, 3, 1, 0.35f);
        // The third title starts at 2 and takes 3 + 1 seconds, so it is over at 6 and the scene
        // changes a second later.
        runAfter(7.0f, &LSRunLevelCompleteAction::nextScene);
    } else {
        // The last title here starts at 1 and is over at 1 + 3 + 1 = 5, just before the change.
        runAfter(5.2f, &LSRunLevelCompleteAction::nextScene);
    }
    // A lost game leaves nothing to resume, and its money counts for the high score: one save.
    saveLostGame();
}

// Leaving a level leads to the menu. From the second level on, two lines tell that the game was
// saved at this level's beginning; they take 3 + 1 seconds, so the wait grows from 2 to 5. On the
// first level there is no such message and the short wait is enough.
void LSRunLevelCompleteAction::exitLevelLableFly()
{
    float wait = 2.0f;
    if (level_->getCurLevel() > 1 && levelScene_) {
        levelScene_->buildTitleFly(localizedText("game_saved_at").c_str(), kLineFontSize, 3, 1, 0.55f);
        levelScene_->buildTitleFly(localizedText("this_level_beginning_moment").c_str(), kLineFontSize, 3, 1, 0.45f);
        wait = 5.0f;
    }
    runAfter(wait, &LSRunLevelCompleteAction::toMenuScene);
}

// Chooses by money and goal as they stand when the step runs, not by the completion kind. Money
// equal to the goal leads to the shop.
void LSRunLevelCompleteAction::nextScene()
{
    ProjectUtils::attachAdsThenReplaceScene(level_->getMoney() >= level_->getGoal() ? SCENE_SHOP : SCENE_MENU);
}

void LSRunLevelCompleteAction::toMenuScene()
{
    ProjectUtils::attachAdsThenReplaceScene(SCENE_MENU);
}
