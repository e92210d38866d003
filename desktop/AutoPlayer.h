#pragma once
// The bot of --autoplay: plays a level with taps only, through the same touch dispatcher the host
// feeds a player's fingers into. Before every frame it looks at what a player sees (the objects
// lying in the ground, the claw's angle and state, money, time left, dynamite) and queues the taps
// a good player would make:
// - the instruction dialog's next button, three times, once the board has come to rest;
// - a shot when the swinging claw points at the catch worth the most money per second (the wait
//   for the swing, the shot out at the claw's speed, the pull back by weight, the payout), never
//   at a TNT barrel whose blast would take something better with it, with mice led by where they
//   will be when the claw gets there; the shot is first replayed with the game's own catch test;
//   the ranking is redone in full only when the field changes (see ShotPlanner);
// - the dynamite pool while a stone or a bone is reeled in slowly, when a stick is left.
// The level then ends on its clock. Deterministic: it reads no clock and draws no random number.
#include <vector>

#include "Classes/objects/TNTSprite.h"
#include "Classes/rig/ClawNode.h"
#include "desktop/FieldView.h"
#include "desktop/MouseWatch.h"
#include "desktop/ShotPlanner.h"

namespace engine {
class Ref;
class TouchDispatcher;
}
class LevelScene;

namespace desktop {

class AutoPlayer {
public:
    // The claw's swing and reel: the claw's own constants, not copies (references, so that a
    // change to the claw reaches the bot; tests/desktop/bot_numbers_test holds them so).
    static constexpr const float& kSwingSpeed = ClawNode::kSwingDegreesPerSecond;
    static constexpr const float& kSwingPause = ClawNode::kSwingPauseSeconds;  // at each end
    static constexpr const float& kMaxAngle = ClawNode::kMaxSwingDegrees;
    static constexpr const float& kPullFactor = ClawNode::kPullTimeFactor;
    // The bot's own guess of the seconds from a catch's arrival to the next swing.
    static constexpr float kPayoutSeconds = 1.3f;
    // A treasure bag's worth and weight, on average (its content is drawn when it comes up).
    static constexpr float kBagValue = 300;
    static constexpr float kBagWeight = 4;
    // Everything closer than this to a TNT barrel goes with its blast.
    static constexpr const float& kBlastRadius = TNTSprite::kBlastRadius;

    AutoPlayer();
    // Looks at the frame just played and queues the taps for the next one.
    void beforeFrame(engine::TouchDispatcher& touches);

    int shotsTaken() const { return shots_; }
    // How often the objects that do not walk were swept for every angle (once per change of them).
    int stillSweeps() const { return planner_.stillSweeps(); }

private:
    // One entry of the level's object list, as a level object (null: none), so that the list is
    // not cast afresh every frame.
    struct Listed {
        engine::Ref* entry = nullptr;
        LevelObject* object = nullptr;
    };

    // The instruction dialog: true while a dialog is up (nothing else is done then).
    bool driveDialog(engine::TouchDispatcher& touches);
    // The objects that can be caught, in list order, visible and lying in the ground.
    template <class Visit>
    void forEachCatchable(LevelScene* scene, Visit visit);
    // Every frame: where each mouse is, so its run is known when it matters.
    void watchMice(LevelScene* scene);
    // Before ranking: every object, and whether the still ones' outlines or numbering changed since
    // the last look (so the planner sweeps them again).
    void lookAtField(LevelScene* scene);
    void aim(LevelScene* scene, engine::TouchDispatcher& touches);
    void considerDynamite(LevelScene* scene, engine::TouchDispatcher& touches);
    // Money a second for a shot that starts in `wait` seconds and catches what `hit` names.
    float rate(const PlannedHit& hit, float wait, float secondsLeft) const;
    // Seconds until the swinging claw points at `angle`.
    float swingWait(float angle) const;
    static float secondsLeft(LevelScene* scene);
    static void tap(engine::TouchDispatcher& touches, engine::Vec2 point);

    ClawView claw_;
    std::vector<SeenObject> seen_;
    std::vector<Listed> listed_;       // by place in the level's list
    MouseWatch mice_;
    ShotPlanner planner_;
    std::vector<int> hits_;     // the object each ranked angle would catch
    LevelScene* scene_ = nullptr;
    float strength_ = 0;        // the level's strength power-up, read once a frame
    int waitFrames_ = 0;        // after a tap, until the game has answered it
    int scanFrames_ = 0;        // since the claw began to swing
    engine::Vec2 buttonAt_;
    int buttonStill_ = 0;
    const void* dynamitedCatch_ = nullptr;
    int shots_ = 0;
};

} // namespace desktop
