#pragma once
// The play flow's first step: the first level the player ever starts opens the instruction
// dialog and waits until it closes; every later level passes straight on.
#include "foundation/actions/GameAction.h"

namespace engine {
class Sprite;
}
class ClawNode;
class LevelScene;
class QVPersistence;

class LSRunInstructionAction : public nembrisk::GameAction {
public:
    static LSRunInstructionAction* create();

    bool init();
    void update(float phase) override;
    // "showing-instruction-action-done-notification": the dialog has closed (or none was needed).
    void receiveDoneNotification(engine::Ref* object);

    virtual engine::Sprite* getPassGoalSpr() const { return passGoalSpr_; }
    virtual void setPassGoalSpr(engine::Sprite* sprite) { passGoalSpr_ = sprite; }
    virtual LevelScene* getLevelScene() const { return levelScene_; }
    virtual void setLevelScene(LevelScene* scene) { levelScene_ = scene; }
    virtual ClawNode* getClawNode() const { return clawNode_; }
    virtual void setClawNode(ClawNode* claw) { clawNode_ = claw; }

    LSRunInstructionAction() = default;

protected:
    ~LSRunInstructionAction() override;

private:
    engine::Sprite* passGoalSpr_ = nullptr;  // the level scene's nodes: not owned
    LevelScene* levelScene_ = nullptr;
    ClawNode* clawNode_ = nullptr;
    QVPersistence* persistence_ = nullptr;
};
