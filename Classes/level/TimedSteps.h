#pragma once
// Where the intro's and the ending's timed steps run: as engine actions on the level's dark cover,
// which both fade, or on the level itself when a damaged scene file has no cover. Either way they
// stop with the level and pause with it behind the pause dialog.
namespace engine {
class FiniteTimeAction;
class Node;
}

namespace timedsteps {

// Runs `step` after `seconds` on `cover`, or on `level` without one; nothing without either.
void runAfter(engine::Node* cover, engine::Node* level, float seconds, engine::FiniteTimeAction* step);

} // namespace timedsteps
