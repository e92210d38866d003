#pragma once
// The winch at the top of the level. It carries the miner and the claw, drives in from the right
// when a level starts and out to the right when it ends, and does the parts of the claw's work
// that involve the miner: shooting, and attaching what the claw caught.
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/NodeLoader.h"

class ClawNode;
class LevelObject;
class MinerSprite;

class MiningMachineNode : public engine::Node {
public:
    static constexpr float kAppearSeconds = 1.5f;
    static constexpr float kDisappearDelay = 0.7f;
    static constexpr float kDisappearSeconds = 2.5f;
    static constexpr float kOffScreenRight = 80;     // beyond the window's right edge when gone
    static constexpr float kDropSeconds = 0.75f;     // a catch falling off at the level's end
    static constexpr float kLevelEndPullSeconds = 0.5f;
    static constexpr float kHeavyPullWeight = 7;     // weight above the strength from which the miner strains

    static MiningMachineNode* create() { return engine::createAutoreleased<MiningMachineNode>(); }

    void onEnter() override;

    virtual MinerSprite* getMinerSpr() const { return minerSpr_; }
    virtual void setMinerSpr(MinerSprite* miner) { minerSpr_ = miner; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }

    // Drives to the middle of the window.
    void appear();
    // The level is over: touches end, the winch drives off to the right and the claw comes home,
    // dropping or hiding what it holds.
    void disappear();
    // The miner digs and the claw shoots.
    void dig();
    // Hangs a caught object (already off the level layer) on the claw and reels it in.
    void pull(LevelObject* object);
    // The claw lets go after a finished pull.
    void resumeScan();

private:
    void miner(int pose);

    MinerSprite* minerSpr_ = nullptr;  // not owned: parts of the winch's own tree
    ClawNode* clawNode_ = nullptr;
    engine::Size windowSize_;
};

class MiningMachineNodeLoader : public engine::NodeLoader {
public:
    static MiningMachineNodeLoader* loader() { return engine::createAutoreleased<MiningMachineNodeLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return MiningMachineNode::create(); }
};
