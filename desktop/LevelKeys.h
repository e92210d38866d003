#pragma once
// Where the keys of a level being played tap, found in the level's scene graph as a player's
// finger would: a shot is a tap in the shooting area (halfway up to the shoot line, in the middle
// of the screen, clear of the pause button and the dynamite pool), a throw a tap in the middle of
// the dynamite pool's touch area, a pause a tap on the pause button. The game decides what each
// tap does, as it does for a finger (a shot while the claw is out, a throw with no catch on the
// rope, a pause during the intro: nothing).
//
// Dependencies: the level scene's classes and the shared play-state flags; engine thread.
#include <optional>

#include "engine/base/Geometry.h"

class LevelScene;

namespace desktop {

struct LevelTaps {
    engine::Vec2 shoot;
    std::optional<engine::Vec2> dynamite;   // no pool in the scene: no throw
    std::optional<engine::Vec2> pause;      // no pause button in the scene: no pause
};

// The level layer of the running scene; null when the running scene is no level.
LevelScene* runningLevel();
// Whether a level is being played: a dialog over it (the pause, the guide) turns the keys to its buttons.
bool isPlaying(const LevelScene& level);
LevelTaps levelTaps(const LevelScene& level);

} // namespace desktop
