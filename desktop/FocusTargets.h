#pragma once
// What a tap could press now, read from the scene graph as the touch dispatcher sees it: the
// enabled, visible control buttons and menu items whose layers take touches, and the shop's items
// (its layer takes every touch and reads the item from where it lands). A dialog on top turns the
// touches of everything under it off, so then only its own buttons are here; while the director
// takes no input (a scene change waits, a fade runs) nothing is.
//
// A target whose press point another handler would claim first (a button under another one) is
// left out: a tap there would press the other one; so is one off the scene's stage (parked beside
// it, hidden under the bars of a resized window).
//
// Dependencies: the director and its touch dispatcher (engine thread); the shop's scene class.
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class TouchDispatcher;
}

namespace desktop {

struct FocusTarget {
    engine::Node* node = nullptr;   // the button, the item, or the shop item's picture; not retained
    engine::Rect area;              // where it shows, in the running scene's units
    engine::Vec2 pressPoint;        // where a tap presses it
};

// Fills `out` (cleared first; its capacity is kept) with the targets in reading order: rows from
// the top of the screen down, each from left to right.
void collectFocusTargets(engine::TouchDispatcher& touches, std::vector<FocusTarget>& out);

// Sorts `targets` into reading order: two targets share a row when their middles are closer in
// height than half the lower of the two.
void sortInReadingOrder(std::vector<FocusTarget>& targets);

enum class FocusDirection { Up, Down, Left, Right };

// The index of the target the mark moves to from `from` in `direction`: the nearest one that way
// in line with it (sharing its row for left and right, its column for up and down), else the
// nearest one that way (distance along the way, sideways distance counting twice); a target less
// than half a size that way is beside, not beyond. With none that way, the next one in reading order (Right, Down) or
// the one before (Left, Up), round the end. -1 when there are none.
int neighbourOf(const std::vector<FocusTarget>& targets, int from, FocusDirection direction);

// The index of the target a tap at `point` would press; -1 for none.
int targetAt(const std::vector<FocusTarget>& targets, engine::Vec2 point);

} // namespace desktop
