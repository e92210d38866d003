#pragma once
// The money of a catch flies from the caught object to the money read-out with a coin blip and
// a register ding; the read-out counts up to the new total; the goal sign (once per level) and
// the new-high-score celebration (once per game) show when earned; then the claw may swing again.
#include "engine/base/Geometry.h"
#include "foundation/actions/GameAction.h"

namespace engine {
class Label;
class Sprite;
}
class ClawNode;
class Level;
class LevelScene;

class LSFlyingMoneyAction : public nembrisk::GameAction {
public:
    static constexpr float kSmallAmountStepSeconds = 0.009f;  // below 100: count slowly enough to see
    static constexpr float kStepSeconds = 0.002f;
    static constexpr float kCelebrationScale = 0.25f;
    static constexpr float kCelebrationTimeScale = 0.75f;

    static LSFlyingMoneyAction* create();

    bool init();
    void update(float phase) override;

    void initFlyingMoneyLabel();
    virtual void execute();
    void finishFlyingMoney();
    void checkingAchievementCondition();
    // The seconds per counted unit of the read-out's count-up for `amount`.
    static float countStepSeconds(float amount);
    // The money achievement's threshold for a total of `money`, or 0 for none.
    static int moneyAchievementFor(float money);

    virtual LevelScene* getLevelScene() const { return levelScene_; }
    virtual void setLevelScene(LevelScene* scene) { levelScene_ = scene; }
    virtual float getMoney() const { return money_; }
    virtual void setMoney(float money) { money_ = money; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }
    virtual engine::Label* getFlyingMoneyLabel() const { return flyingMoneyLabel_; }
    virtual engine::Label* getMoneyLabel() const { return moneyLabel_; }
    virtual void setMoneyLabel(engine::Label* label) { moneyLabel_ = label; }
    virtual engine::Sprite* getPassGoalSpr() const { return passGoalSpr_; }
    virtual void setPassGoalSpr(engine::Sprite* sprite) { passGoalSpr_ = sprite; }
    virtual Level* getLevel() const { return level_; }
    virtual void setLevel(Level* level) { level_ = level; }

    LSFlyingMoneyAction() = default;

private:
    void showGoalReached();
    void celebrateNewHighScore();

    LevelScene* levelScene_ = nullptr;  // the level scene's nodes and shared state: not owned
    float money_ = 0;
    ClawNode* clawNode_ = nullptr;
    engine::Label* flyingMoneyLabel_ = nullptr;  // a child of the running scene
    engine::Label* moneyLabel_ = nullptr;
    engine::Sprite* passGoalSpr_ = nullptr;
    Level* level_ = nullptr;
    engine::Size windowSize_;
    float stepTime_ = 0;
};
