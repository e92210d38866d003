#pragma once
// The play flow's second step: six seconds of opening. The level number flies in, then the goal;
// at 4 s the time banner drops in, the cover fades and the winch drives in; at 6 s the claw starts
// swinging, the 60-second clock starts and the dynamite fades in. As a game action it finishes on
// its second frame: its timed steps run as engine actions on the cover sprite (TimedSteps), and the
// intro flag of bitwise__ keeps the player's taps away until the end.
#include "engine/base/Geometry.h"
#include "foundation/actions/GameAction.h"

namespace engine {
class Sprite;
}
class ClawNode;
class DynamitePoolNode;
class Level;
class LevelScene;
class MinerSprite;
class MiningMachineNode;
class QVPersistence;

class LSRunLevelIntroAction : public nembrisk::GameAction {
public:
    static constexpr float kGoalFlyDelay = 2;
    static constexpr float kMinerAppearsDelay = 4;
    static constexpr float kAfterIntroDelay = 6;
    static constexpr float kBannerHiddenY = 360;  // above the top of the design area
    static constexpr float kBannerShownY = 288;
    static constexpr float kHighScoreBannerSeconds = 12;
    static constexpr float kHighScoreBannerY = 20;
    static constexpr float kHighScoreBannerMargin = 170;

    static LSRunLevelIntroAction* create();

    bool init();
    void update(float phase) override;

    void levelLabelFly();
    void goalLabelFly();
    void minerAppears();
    void afterIntro();
    void showPreviousHighScore();

    // Where the goal line's text ends, as a fraction of the window width: centred together with
    // the goal symbol (half its width `symbolHalfWidth`) for a text `textWidth` wide.
    static float goalLineTextX(double windowWidth, double symbolHalfWidth, double textWidth);

    virtual Level* getLevel() const { return level_; }
    virtual void setLevel(Level* level) { level_ = level; }
    virtual LevelScene* getLevelScene() const { return levelScene_; }
    virtual void setLevelScene(LevelScene* scene) { levelScene_ = scene; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }
    virtual DynamitePoolNode* getDynamitePoolNode() const { return dynamitePoolNode_; }
    virtual void setDynamitePoolNode(DynamitePoolNode* pool) { dynamitePoolNode_ = pool; }
    virtual MiningMachineNode* getMiningMachineNode() const { return miningMachineNode_; }
    virtual void setMiningMachineNode(MiningMachineNode* winch) { miningMachineNode_ = winch; }
    virtual MinerSprite* getMinerSprite() const { return minerSprite_; }
    virtual void setMinerSprite(MinerSprite* miner) { minerSprite_ = miner; }
    virtual engine::Sprite* getLevelTimeBannerSpr() const { return levelTimeBannerSpr_; }
    virtual void setLevelTimeBannerSpr(engine::Sprite* sprite) { levelTimeBannerSpr_ = sprite; }
    virtual engine::Sprite* getOpaqueCanvasSpr() const { return opaqueCanvasSpr_; }
    virtual void setOpaqueCanvasSpr(engine::Sprite* sprite) { opaqueCanvasSpr_ = sprite; }

    LSRunLevelIntroAction() = default;

private:
    void runAfter(float seconds, void (LSRunLevelIntroAction::*step)());

    Level* level_ = nullptr;  // shared state and the level scene's nodes: not owned
    LevelScene* levelScene_ = nullptr;
    ClawNode* clawNode_ = nullptr;
    DynamitePoolNode* dynamitePoolNode_ = nullptr;
    MiningMachineNode* miningMachineNode_ = nullptr;
    MinerSprite* minerSprite_ = nullptr;
    engine::Sprite* levelTimeBannerSpr_ = nullptr;
    engine::Sprite* opaqueCanvasSpr_ = nullptr;
    QVPersistence* persistence_ = nullptr;
    engine::Size windowSize_;
};
