#pragma once
// Where a shot of the claw at a given angle goes and what it would catch first. Two answers: a
// quick straight-line sweep of the claw's width along the shot (to rank every angle of the swing),
// and a frame-by-frame replay of the game's own catch test (the claw's triangle against the
// objects' outlines, in the level's chain order) to confirm the one about to be taken.
#include <functional>
#include <vector>

#include "desktop/FieldView.h"

namespace desktop {

// How far a walking object will have moved in `seconds` from now (world units).
using WalkPrediction = std::function<engine::Vec2(const SeenObject& object, float seconds)>;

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
    static constexpr float kDigSpeed = 180;
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit ShotPlanner(WalkPrediction walk) : walk_(std::move(walk)) {}
    // The frame's claw and objects; both must outlive the questions asked about them.
    void look(const ClawView& claw, const std::vector<SeenObject>& objects)
    {
        claw_ = &claw;
        objects_ = &objects;
    }

    ShotPath path(float angle) const;
    // The straight-line sweep. `delaySeconds`: time until the shot starts (for walking objects).
    PlannedHit sweep(float angle, float delaySeconds) const;
    // The game's test replayed frame by frame, the shot starting now.
    PlannedHit replay(float angle) const;

private:
    // The claw's triangle in world space at `angle`, `progress` (0 to 1) of the way through `shot`.
    void triangleAt(float angle, const ShotPath& shot, float progress, engine::Vec2 out[3]) const;

    const ClawView* claw_ = nullptr;
    const std::vector<SeenObject>* objects_ = nullptr;
    WalkPrediction walk_;
    mutable std::vector<engine::Vec2> moved_;  // a walking object's outline where it will be
    // The triangle in the claw's own space (the same points the game uses).
    static const engine::Vec2 kTriangle[3];
};

} // namespace desktop
