#pragma once
// The player tapped the dynamite while a catch is being reeled in: the miner throws the last
// stick of the pool at the catch, it blows up with everything within 30 units of the blast
// (a TNT barrel there goes off too), and the claw comes back empty and faster.
#include "foundation/actions/GameAction.h"

namespace engine {
class Sprite;
}
class ClawNode;
class DynamitePoolNode;
class LevelScene;
class MinerSprite;

class LSThrowingDynamiteAction : public nembrisk::GameAction {
public:
    static constexpr float kBlastRadius = 30;
    static constexpr int kStickZOrder = 10;
    static constexpr float kThrowStartXFraction = 0.45f;
    static constexpr float kThrowStartY = 260;
    static constexpr float kEmptyPullFactor = 0.8f;

    static LSThrowingDynamiteAction* create();

    bool init();
    void update(float phase) override;

    virtual void execute();
    void dynamiteBlowUp(engine::Sprite* stick);
    void finishDynamiteBlowUp(engine::Sprite* stick);
    void checkingAchievementCondition();

    virtual DynamitePoolNode* getDynamitePoolNode() const { return dynamitePoolNode_; }
    virtual void setDynamitePoolNode(DynamitePoolNode* pool) { dynamitePoolNode_ = pool; }
    virtual LevelScene* getLevelScene() const { return levelScene_; }
    virtual void setLevelScene(LevelScene* scene) { levelScene_ = scene; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }
    virtual MinerSprite* getMinerSpr() const { return minerSpr_; }
    virtual void setMinerSpr(MinerSprite* miner) { minerSpr_ = miner; }

    LSThrowingDynamiteAction() = default;

private:
    DynamitePoolNode* dynamitePoolNode_ = nullptr;  // the level scene's nodes: not owned
    LevelScene* levelScene_ = nullptr;
    ClawNode* clawNode_ = nullptr;
    MinerSprite* minerSpr_ = nullptr;
};
