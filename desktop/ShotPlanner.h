#pragma once
// Where a shot of the claw at a given angle goes and what it would catch first. Two answers: a
// quick straight-line sweep of the claw's width along the shot (to rank every angle of the swing),
// and a frame-by-frame replay of the game's own catch test (the claw's triangle against the
// objects' outlines, in the level's chain order) to confirm the one about to be taken.
//
// The planning is incremental, since the field changes only when something is caught, blown up or
// walks: the shots of the ranked angles come from a table made once for the claw's geometry; what
// each angle would catch among the objects that do not walk is swept once per change of them; only
// the mice are swept each frame, each from its line of motion. The replay tests an object only in
// the frames in which the claw can have come near it (the gap shrinks no faster than the claw and
// the object move), so it gives what a test of every frame gives, at a fraction of the cost.
#include <array>
#include <vector>

#include "Classes/rig/ClawNode.h"
#include "desktop/FieldView.h"
#include "desktop/MouseWatch.h"

namespace desktop {

struct ShotPath {
    engine::Vec2 move;       // the claw's whole move, in its parent's space
    engine::Vec2 direction;  // unit, world space
    float length = 0;        // of the move
    float seconds = 0;       // the move's duration
};

struct PlannedHit {
    int index = -1;      // into the objects, or -1 for a miss
    float travel = 0;    // how far the claw runs out before it touches (the whole move on a miss)
};

class ShotPlanner {
public:
    // The claw's own constants (references, as AutoPlayer's).
    static constexpr const float& kDigSpeed = ClawNode::kDigSpeed;
    static constexpr float kFrameSeconds = 1.0f / 60;
    // The swing is ranked at this many degrees apart, over the whole swing.
    static constexpr float kAngleStep = 0.5f;
    static constexpr const float& kMaxAngle = ClawNode::kMaxSwingDegrees;
    static constexpr int kAngleCount = static_cast<int>(2 * kMaxAngle / kAngleStep) + 1;

    explicit ShotPlanner(const MouseWatch& mice) : mice_(mice) {}
    // The frame's claw and objects; both must outlive the questions asked about them.
    // `stillChanged`: since the last look, objects have come or gone (the numbering changed) or
    // one that does not walk has moved.
    void look(const ClawView& claw, const std::vector<SeenObject>& objects, bool stillChanged);

    static float rankedAngle(int i) { return -kMaxAngle + static_cast<float>(i) * kAngleStep; }
    // The shot at ranked angle `i`.
    const ShotPath& rankedPath(int i) const { return lanes_[static_cast<std::size_t>(i)].shot; }
    // The straight-line sweep at ranked angle `i`. `delaySeconds`: time until the shot starts (for
    // walking objects).
    PlannedHit sweep(int i, float delaySeconds) const;
    // The game's test replayed frame by frame, the shot starting now at the claw's own angle.
    PlannedHit replay() const;

    // How often the still objects were swept since construction (for the benchmark and tests).
    int stillSweeps() const { return stillSweeps_; }

private:
    // One ranked angle's shot and the claw's lane along it: its width across the shot and its
    // leading edge, measured from the pivot in world space.
    struct Lane {
        ShotPath shot;
        engine::Vec2 along, across;
        float nearSide = 0, farSide = 0, front = 0;
    };
    // The lanes that an object's circle can reach, as a range of ranked angles.
    struct LaneRange {
        int first = 0, last = kAngleCount - 1;
    };
    struct Walker {
        std::size_t index = 0;
        const MouseWatch::Track* track = nullptr;
        LaneRange lanes;  // wherever along its beat it may be
    };

    ShotPath path(float angle) const;
    void buildLanes();
    // The lanes whose width, with `radius` around it, can cover `centre` (from the pivot, world
    // space): a superset, since each lane's own test decides.
    LaneRange lanesNear(engine::Vec2 centre, float radius) const;
    // The nearest touch of `object` (shifted by `shift`) in `lane`, if it comes before `best`.
    static void touch(const Lane& lane, engine::Vec2 origin, const SeenObject& object, engine::Vec2 shift, int index,
                      PlannedHit& best);
    // The claw's triangle in world space, `progress` (0 to 1) of the way through `shot` taken at
    // the claw's own angle.
    void triangleAt(const ShotPath& shot, float progress, engine::Vec2 out[3]) const;

    const MouseWatch& mice_;
    ClawView claw_;
    bool lanesBuilt_ = false;
    const std::vector<SeenObject>* objects_ = nullptr;
    engine::Vec2 origin_;                         // the pivot in world space
    std::array<Lane, kAngleCount> lanes_;
    // Each lane's world direction in radians, rising with the ranked angle or falling (null
    // `headingsSorted_`: neither, and every lane is tried).
    std::array<float, kAngleCount> headings_;
    int headingsSorted_ = 0;
    float laneNear_ = 0, laneFar_ = 0, laneFront_ = 0;  // the extremes over all lanes
    std::array<PlannedHit, kAngleCount> still_;  // each lane's first catch among the still objects
    std::vector<Walker> walkers_;
    int stillSweeps_ = 0;
    mutable std::vector<engine::Vec2> moved_;  // a walking object's outline where it will be
    mutable std::vector<int> dueFrame_;        // the replay: the first frame each object can be touched in
};

} // namespace desktop
