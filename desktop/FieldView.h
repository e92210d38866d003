#pragma once
// What the bot sees of a level at one frame, as a player would: the visible objects lying in the
// ground (kind, what a catch is worth and weighs, outline in world space, how a mouse walks) and
// the claw (angle, swing direction, pivot, the triangle it catches with). It never asks anything
// that draws a random number (a treasure bag's weight does).
#include <vector>

#include "engine/base/Geometry.h"

class ClawNode;
class LevelObject;

namespace desktop {

struct SeenObject {
    LevelObject* object = nullptr;  // identity only; not owned
    int kind = 0;                   // LEVEL_OBJECT
    float value = 0;                // expected money for bringing it up
    float weight = 1;               // expected reel-in weight
    std::vector<engine::Vec2> outline;  // world space, this frame
    engine::Vec2 centre;            // of the outline's points
    float radius = 0;               // from the centre to the farthest point
    bool walks = false;             // a mouse: its place depends on when the claw gets there
    engine::AffineTransform toWorld;  // the object's, which the outline was made with
};

// The claw's shot geometry for any angle, from its transforms this frame.
struct ClawView {
    float angle = 0;            // degrees, clockwise positive
    bool swingsNegative = false;
    int state = 0;              // ClawNode::State
    engine::Vec2 home;          // the pivot in world space (the shot is computed from it)
    float halfWidth = 0;        // half the window width: where a steep shot ends
    engine::AffineTransform parentToWorld;
    engine::AffineTransform clawToParent;  // at the current angle
    // What the claw's transform is made of besides its angle (in its parent's space).
    engine::Vec2 origin;        // where its anchor sits
    engine::Vec2 anchor;        // in its own units
    float scaleX = 1, scaleY = 1;
};

// Fills `view` from the claw; false when there is no claw.
bool lookAtClaw(const ClawNode* claw, ClawView& view);
// The claw's transform into its parent's space were it turned to `degrees`, composed as a node
// composes its own: T(origin) · R(degrees) · S(scale) · T(−anchor).
engine::AffineTransform clawToParentAt(const ClawView& view, float degrees);
// Whether a shot from `a` and one from `b` go the same way at every angle, measured from their
// pivots (the swing and the parent's place aside).
bool sameShotGeometry(const ClawView& a, const ClawView& b);

} // namespace desktop
