#pragma once
// The play flow's third step and the game's main loop while a level is played: it tests the
// shooting claw against the objects each frame, runs the 60-second clock with its last-ten-seconds
// warning, turns taps into shots and dynamite throws, chains a catch through its notifications
// (claw home -> catch paid -> money flown -> claw swings again) and ends the playing phase with a
// completion kind, which the level scene turns into the ending. It never finishes by itself.
#include <cstdint>

#include "foundation/actions/GameAction.h"

namespace engine {
class Label;
class Sprite;
}
class ClawNode;
class DynamitePoolNode;
class Level;
class LevelScene;
class MinerSprite;
class MiningMachineNode;

class LSPlayerPlayingAction : public nembrisk::GameAction {
public:
    static constexpr int kLevelSeconds = 60;
    static constexpr int kWarningSecondsLeft = 10;
    static constexpr float kShootLineY = 250;  // taps at or below this height shoot
    static constexpr float kWinchStartOffset = 70;

    static LSPlayerPlayingAction* create();

    bool init();
    void update(float phase) override;

    // Each frame: the claw's triangle against the objects while it shoots, then the clock.
    virtual void updateColliding(float phase);
    void stepSecond();
    // Seconds left on the clock; negative once the level's time is over. 64-bit all through.
    static int64_t remainingSeconds(int64_t startMoment, int64_t now);

    void receiveTouchLocationNotification(engine::Ref* point);
    void receiveFinishPullNotification(engine::Ref* object);
    void receiveFlyingMoneyNotification(engine::Ref* amount);
    void resumeAfterPull(engine::Ref* object);
    void receiveDoneNotification(engine::Ref* kind);

    void initLabelInfo();
    void initDynamitePool();
    void initVariables();

    virtual Level* getLevel() const { return level_; }
    virtual void setLevel(Level* level) { level_ = level; }
    virtual LevelScene* getLevelScene() const { return levelScene_; }
    virtual void setLevelScene(LevelScene* scene) { levelScene_ = scene; }
    virtual engine::Node* getLevelNode() const { return levelNode_; }
    virtual void setLevelNode(engine::Node* node) { levelNode_ = node; }
    virtual engine::Label* getTimeLabel() const { return timeLabel_; }
    virtual void setTimeLabel(engine::Label* label) { timeLabel_ = label; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }
    virtual DynamitePoolNode* getDynamitePoolNode() const { return dynamitePoolNode_; }
    virtual void setDynamitePoolNode(DynamitePoolNode* pool) { dynamitePoolNode_ = pool; }
    virtual MiningMachineNode* getMiningMachineNode() const { return miningMachineNode_; }
    virtual void setMiningMachineNode(MiningMachineNode* winch) { miningMachineNode_ = winch; }
    virtual MinerSprite* getMinerSprite() const { return minerSprite_; }
    virtual void setMinerSprite(MinerSprite* miner) { minerSprite_ = miner; }
    virtual engine::Sprite* getBlinkTextBackSpr() const { return blinkTextBackSpr_; }
    virtual engine::Sprite* getPassGoalSpr() const { return passGoalSpr_; }
    virtual void setPassGoalSpr(engine::Sprite* sprite) { passGoalSpr_ = sprite; }
    virtual engine::Label* getMoneyLabel() const { return moneyLabel_; }
    virtual void setMoneyLabel(engine::Label* label) { moneyLabel_ = label; }
    virtual engine::Label* getLevelLabel() const { return levelLabel_; }
    virtual void setLevelLabel(engine::Label* label) { levelLabel_ = label; }
    virtual engine::Label* getGoalLabel() const { return goalLabel_; }
    virtual void setGoalLabel(engine::Label* label) { goalLabel_ = label; }

    LSPlayerPlayingAction() = default;

protected:
    ~LSPlayerPlayingAction() override;

private:
    void startLastTenSecondsWarning();

    Level* level_ = nullptr;  // shared state and the level scene's nodes: not owned
    LevelScene* levelScene_ = nullptr;
    engine::Node* levelNode_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    ClawNode* clawNode_ = nullptr;
    DynamitePoolNode* dynamitePoolNode_ = nullptr;
    MiningMachineNode* miningMachineNode_ = nullptr;
    MinerSprite* minerSprite_ = nullptr;
    engine::Sprite* blinkTextBackSpr_ = nullptr;
    engine::Sprite* passGoalSpr_ = nullptr;
    engine::Label* moneyLabel_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* goalLabel_ = nullptr;
    int64_t shownSeconds_ = -1;  // what the time label shows, so the text changes once a second
    bool ended_ = false;         // the end of play was reported (the done notification can come twice)
};
