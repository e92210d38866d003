#pragma once
// A touch screen's fingers as the engine's touches. SDL names each finger by a 64-bit id that is
// only unique while it is down; the engine's touches get small ids of their own, one per finger
// down: the lowest free of kFingerTouchIds from kFirstFingerTouchId, apart from the mouse's (0) and
// the keys' taps. Each finger's down, moves and up reach the touch dispatcher in the order they
// came, so with several fingers down a layer that follows one touch (a menu, a button) keeps
// the first finger that pressed it and never sees the others.
//
// A finger that SDL says went down again without coming up first (a lost up) ends first; moves
// and ups of a finger that is not down, and fingers beyond the kFingerTouchIds, are left out
// (the first of those once in the log).
//
// Dependencies: the director's touch queue and its view-to-scene fit; engine thread.
#include <SDL.h>

#include <array>
#include <cstddef>

#include "engine/base/Geometry.h"

namespace engine {

class FingerTouches {
public:
    static constexpr int kFirstFingerTouchId = 16;
    static constexpr std::size_t kFingerTouchIds = 10;

    // One finger event on a window of `windowPixels` showing `designHeight` units: the touch is
    // queued at its point in the running scene's units. False when it was left out.
    bool take(const SDL_TouchFingerEvent& finger, const Size& windowPixels, float designHeight);
    // Every finger still down is let go as cancelled (the app went away: the system will not
    // tell where they were lifted).
    void cancelAll();
    std::size_t fingersDown() const;

private:
    struct Slot {
        bool down = false;
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        Vec2 lastPoint;
    };
    Slot* find(const SDL_TouchFingerEvent& finger);
    Slot* freeSlot();
    int touchIdOf(const Slot& slot) const;

    std::array<Slot, kFingerTouchIds> slots_{};
    bool overflowLogged_ = false;
};

} // namespace engine
