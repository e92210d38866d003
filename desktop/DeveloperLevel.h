#pragma once
// `--level NAME`: straight into one layout after start-up, as the menu's developer level box does.
#include <string>

namespace desktop {

// Loads the sprite sheets (the game splash would have), starts a new game with `money` and
// replaces the running scene with the layout's level, without a transition. False, with the
// game's log line, when the name is refused.
bool startDeveloperLevel(const std::string& name, float money = 0);

} // namespace desktop
