#pragma once
// The claw on its rope below the winch: it swings between -75 and +75 degrees, runs out along its
// angle when shot, and is reeled back to its pivot (the origin of its parent) in a time that grows
// with the weight it holds. It does not decide what it touched: the playing loop tests its
// collision triangle and asks the winch to attach what it hit.
#include <functional>

#include "Classes/state/LevelObject.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/NodeLoader.h"

namespace engine {
class Action;
class Float;
class Sprite;
}

// A ClawMount, so that what hangs from the claw can tell it is out of the ground.
class ClawNode : public engine::Node, public ClawMount {
public:
    enum State { SCAN = 0, DIG = 1, PULL = 2, WAIT = 3 };

    // Tags of the parts the scene file gives the claw.
    static constexpr int kLeftClawTag = 15;
    static constexpr int kRightClawTag = 16;
    static constexpr int kRopeTag = 17;
    static constexpr int kFrontPartTag = 14;
    // Tag of the shot's move, stopped when the shot ends.
    static constexpr int kDigActionTag = 1;
    // Tag of each half swing, so that a new swing replaces one that is running.
    static constexpr int kSwingActionTag = 2;
    // What the pull-sound field holds while no pull sound plays.
    static constexpr unsigned kNoSound = 0xFFFFFFFF;

    static constexpr float kMaxSwingDegrees = 75;
    static constexpr float kSwingDegreesPerSecond = 85.71428680419922f;
    static constexpr float kSwingPauseSeconds = 0.125f;
    static constexpr float kDigSpeed = 180;          // units per second, out and the base of the pull
    static constexpr float kPullTimeFactor = 0.8f;   // reeling in takes this much of the way out per unit of weight
    static constexpr float kGripDegrees = 20;
    static constexpr float kGripSeconds = 0.1f;

    // The corners, in the claw's own space, of the triangle that touches objects: its mouth.
    static constexpr engine::Vec2 kCatchTriangle[3] = {{1, -10}, {19, -10}, {10, 5}};

    // The collision triangle, written into one buffer for every claw (no allocation per frame).
    static engine::Vec2* points;
    static int getNumberPolygonPoints() { return 3; }

    static ClawNode* create() { return engine::createAutoreleased<ClawNode>(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual engine::Sprite* getLeftClawSpr() const { return leftClawSpr_; }
    virtual void setLeftClawSpr(engine::Sprite* sprite) { leftClawSpr_ = sprite; }
    virtual engine::Sprite* getRightClawSpr() const { return rightClawSpr_; }
    virtual void setRightClawSpr(engine::Sprite* sprite) { rightClawSpr_ = sprite; }
    virtual int getState() const { return state_; }
    virtual void setState(int state) { state_ = state; }
    virtual LevelObject* getPulledLevelObjSpr() const { return pulledLevelObjSpr_; }
    virtual void setPulledLevelObjSpr(LevelObject* object) { pulledLevelObjSpr_ = object; }

    // The pivot becomes the claw's place in the world; the claw may be shot from now on.
    void start();
    // Starts swinging from a random angle towards a random side, in place of any swing running.
    void swing();
    // Shoots the claw along its angle towards the bottom or a side of the screen.
    void dig();
    // Reels in after a catch or a miss; `weight` null counts as the lightest load.
    void pullByWeight(engine::Float* weight);
    // Reels in over `seconds`.
    void pullByTime(float seconds);
    // Seconds to reel in from here at the speed of the shot.
    float calculatePullDuration() const;
    // The whole move of a shot at `rotationDegrees` from a pivot `pivotHeight` above the bottom of
    // a window `halfWidth` wide on either side: down to the bottom, or to the side edge when that
    // comes first (what the bot foresees is exactly what the claw does).
    static engine::Vec2 shotMove(float rotationDegrees, float pivotHeight, float halfWidth);
    // The claw is back at its pivot: stops the pull sound and posts "finish-pull".
    void finishPull();
    void grip();
    void degrip();
    // The collision triangle in world space, valid until the next call.
    engine::Vec2* getCollisionPolygon();

    // The parts found by tag on entering the stage (null when the file has none).
    engine::Node* getRope() const { return rope_; }
    engine::Node* getFrontPart() const { return frontPart_; }
    const engine::Vec2& getHome() const { return home_; }
    bool getSwingDirection() const { return swingTowardsNegative_; }
    float getDigDuration() const { return digDuration_; }
    unsigned getPullSound() const { return pullSound_; }

private:
    void randomSwingPos();
    void swingLeft();
    void swingRight();
    // The half swing to `towards` from the current angle; from the other end, `fullSwing`, kept.
    engine::Action* halfSwing(float towards, engine::RefPtr<engine::Action>& fullSwing, std::function<void()> then);
    void runSwing(engine::Action* halfSwing);

    engine::Sprite* leftClawSpr_ = nullptr;   // children: the claw keeps them through its child list
    engine::Sprite* rightClawSpr_ = nullptr;
    engine::Node* rope_ = nullptr;
    engine::Node* frontPart_ = nullptr;
    int state_ = WAIT;
    LevelObject* pulledLevelObjSpr_ = nullptr;  // not owned: it hangs from the claw as its child
    bool swingTowardsNegative_ = false;          // true: the next swing goes towards -75 degrees
    engine::RefPtr<engine::Action> fullSwingLeft_;   // -75 to +75, built on first use
    engine::RefPtr<engine::Action> fullSwingRight_;  // +75 to -75
    float digDuration_ = 0;
    // Game seconds the current shot has run: the frames in which the claw's update ran, so time
    // under a dialog (the claw paused) or in the background (no frames) does not lengthen the pull.
    double shotSeconds_ = 0;
    unsigned pullSound_ = kNoSound;
    engine::Vec2 home_;
    engine::Size windowSize_;
};

class ClawNodeLoader : public engine::NodeLoader {
public:
    static ClawNodeLoader* loader() { return engine::createAutoreleased<ClawNodeLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return ClawNode::create(); }
};
