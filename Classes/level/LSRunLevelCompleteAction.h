#pragma once
// The end of a level. As the play flow's last step it only finishes; the ending itself is run by
// a second instance that the level scene builds when play ends, on which it calls
// runLevelCompleteAnimation(kind): the winch drives out, the cover falls over the playfield, the
// result flies across the screen, and after a few seconds the shop (goal reached) or the menu.
//
//   kind 0, passed:   0 winch out; 2 "level completed"; 3 money title; 4 one line per kind; n + 5 shop
//   kind 1, game over: 2 "game over"; 3 total; 4 "new high score" (if so); 7.2 or 9.0 menu
//   kind 2, left:      2 "game saved at the start of this level" (from level 2 on); 7.0 menu, 4.0 on level 1
#include "engine/base/Geometry.h"
#include "foundation/actions/GameAction.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
}
class ClawNode;
class DynamitePoolNode;
class Level;
class LevelScene;
class MiningMachineNode;

class LSRunLevelCompleteAction : public nembrisk::GameAction {
public:
    static constexpr float kTitlesDelay = 2;
    static constexpr float kStatisticsDelay = 4;
    static constexpr float kBannerHiddenY = 360;
    // The statistics lines come one per beat and sink by the window's height (320) over the leave
    // time from their first moment, so each stands 320 / 8 = 40 below the next at every moment:
    // more than a line of text, and more than the half heights of the tallest two pictures that
    // can be neighbours (the barrel's 21 and the mouse's 16).
    static constexpr float kStatisticsLineSeconds = 1;
    static constexpr float kStatisticsLeaveSeconds = 8;

    static LSRunLevelCompleteAction* create();

    bool init();
    void update(float phase) override;

    void runLevelCompleteAnimation(int kind);
    void minerDisappears();
    void levelCompleteLabelFly();
    void moneyStatsFly();
    void gameOverLabelFly();
    void exitLevelLableFly();
    void nextScene();
    void toMenuScene();

    virtual LevelScene* getLevelScene() const { return levelScene_; }
    virtual void setLevelScene(LevelScene* scene) { levelScene_ = scene; }
    virtual Level* getLevel() const { return level_; }
    virtual void setLevel(Level* level) { level_ = level; }
    virtual engine::Sprite* getLevelTimeBannerSpr() const { return levelTimeBannerSpr_; }
    virtual void setLevelTimeBannerSpr(engine::Sprite* sprite) { levelTimeBannerSpr_ = sprite; }
    virtual MiningMachineNode* getMiningMachineNode() const { return miningMachineNode_; }
    virtual void setMiningMachineNode(MiningMachineNode* winch) { miningMachineNode_ = winch; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }
    virtual engine::Sprite* getOpaqueCanvasSpr() const { return opaqueCanvasSpr_; }
    virtual void setOpaqueCanvasSpr(engine::Sprite* sprite) { opaqueCanvasSpr_ = sprite; }
    virtual DynamitePoolNode* getDynamitePoolNode() const { return dynamitePoolNode_; }
    virtual void setDynamitePoolNode(DynamitePoolNode* pool) { dynamitePoolNode_ = pool; }

    LSRunLevelCompleteAction() = default;

private:
    // Runs `step` after `seconds` on the cover sprite, or on the level without one (TimedSteps).
    void runAfter(float seconds, void (LSRunLevelCompleteAction::*step)());
    void runAfter(float seconds, engine::FiniteTimeAction* step);
    // Schedules a title flight of the level scene after `seconds`, carrying its arguments.
    void titleFlyAfter(float seconds, const char* text, float fontSize, float inSeconds, float outSeconds, float yFraction);

    LevelScene* levelScene_ = nullptr;  // the level scene's nodes and shared state: not owned
    Level* level_ = nullptr;
    engine::Sprite* levelTimeBannerSpr_ = nullptr;
    MiningMachineNode* miningMachineNode_ = nullptr;
    ClawNode* clawNode_ = nullptr;
    engine::Sprite* opaqueCanvasSpr_ = nullptr;
    DynamitePoolNode* dynamitePoolNode_ = nullptr;
    engine::Size windowSize_;
};
