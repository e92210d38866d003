#pragma once
// A button the bot means to tap, watched frame by frame: dialogs and fold-outs slide in, and a tap
// on a button still moving could land beside it. The bot taps once the button has stood still.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class TouchDispatcher;
}

namespace desktop {

class SteadyTarget {
public:
    // Frames a button must stand still before it is tapped.
    static constexpr int kStillFrames = 10;

    // Looks at `node` (null: nothing to tap) this frame; true once it stood still long enough.
    bool isSteady(const engine::Node* node);
    // Where the last node looked at shows its middle, in design units.
    engine::Vec2 point() const { return at_; }
    // Starts watching afresh (after a tap, or on another screen).
    void forget() { still_ = 0; }

    // The middle of `node`'s content on the screen.
    static engine::Vec2 middleOnScreen(const engine::Node& node);
    // A finger down and up at `point`, as the host feeds a player's touches in.
    static void tap(engine::TouchDispatcher& touches, engine::Vec2 point);

private:
    engine::Vec2 at_;
    int still_ = 0;
};

} // namespace desktop
