#pragma once
// A catch is home: open a treasure bag (a dynamite stick, the strength drink or money), pay the
// object's value, book it per kind for the level's statistics, advance the lifetime catch counters
// behind the achievements, and set the miner's mood. Does its work on its first frame.
#include "foundation/actions/GameAction.h"

class ClawNode;
class DynamitePoolNode;
class Level;
class LevelObject;
class LevelScene;
class MinerSprite;
class MiningMachineNode;

class LSReceivingLevelObjectAction : public nembrisk::GameAction {
public:
    static constexpr float kStrengthPerDrink = 9;
    static constexpr float kHappyAmount = 500;
    static constexpr float kSadAmount = 50;
    static constexpr float kValuableThing = 500;
    static constexpr int kValuableThingsInARow = 5;

    static LSReceivingLevelObjectAction* create();

    bool init();
    void update(float phase) override;

    virtual void execute();
    void receiveDynamite();
    void receiveStrength();
    // Lets the claw swing again: "resume-after-pull-notification".
    void resumePull();
    void checkingAchievementCondition();

    virtual LevelScene* getLevelScene() const { return levelScene_; }
    virtual void setLevelScene(LevelScene* scene) { levelScene_ = scene; }
    virtual MiningMachineNode* getMiningMachineNode() const { return miningMachineNode_; }
    virtual void setMiningMachineNode(MiningMachineNode* winch) { miningMachineNode_ = winch; }
    virtual DynamitePoolNode* getDynamitePoolNode() const { return dynamitePoolNode_; }
    virtual void setDynamitePoolNode(DynamitePoolNode* pool) { dynamitePoolNode_ = pool; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }
    virtual LevelObject* getPulledLvlObjSpr() const { return pulledLvlObjSpr_; }
    virtual void setPulledLvlObjSpr(LevelObject* object) { pulledLvlObjSpr_ = object; }
    virtual MinerSprite* getMinerSprite() const { return minerSprite_; }
    virtual void setMinerSprite(MinerSprite* miner) { minerSprite_ = miner; }
    virtual Level* getLevel() const { return level_; }
    virtual void setLevel(Level* level) { level_ = level; }

    LSReceivingLevelObjectAction() = default;

private:
    void miner(int pose);

    LevelScene* levelScene_ = nullptr;  // the level scene's nodes and shared state: not owned
    MiningMachineNode* miningMachineNode_ = nullptr;
    DynamitePoolNode* dynamitePoolNode_ = nullptr;
    ClawNode* clawNode_ = nullptr;
    LevelObject* pulledLvlObjSpr_ = nullptr;
    MinerSprite* minerSprite_ = nullptr;
    Level* level_ = nullptr;
};
