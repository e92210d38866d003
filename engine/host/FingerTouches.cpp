/*
 * Keeps a fixed table of the fingers now down and turns each SDL finger event into a queued touch.
 * take finds the finger's slot, or claims a free one on a press, and the slot's position in the
 * table gives the touch its id until the finger lifts. The last point stored in each slot lets a
 * press be ended or cancelled without a further event from SDL, as cancelAll does when the game
 * goes to the background.
 */
#include "engine/host/FingerTouches.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/host/EventMapping.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

namespace {

TouchPhase phaseOf(Uint32 type)
{
    if (type == SDL_FINGERDOWN) return TouchPhase::Began;
    if (type == SDL_FINGERUP) return TouchPhase::Ended;
    return TouchPhase::Moved;
}

// SDL gives where a finger is as a share of the window, 0 to 1 (a finger dragged past the edge
// may report a little beyond it).
float share(float value) { return std::clamp(value, 0.0f, 1.0f); }

} // namespace

FingerTouches::Slot* FingerTouches::find(const SDL_TouchFingerEvent& finger)
{
    for (Slot& slot : slots_) {
        // A released slot keeps its old ids, so `down` has to be tested too, or a stale slot could
        // match.
        if (slot.down && slot.device == finger.touchId && slot.finger == finger.fingerId) return &slot;
    }
    return nullptr;
}

FingerTouches::Slot* FingerTouches::freeSlot()
{
    for (Slot& slot : slots_) {
        if (!slot.down) return &slot;
    }
    return nullptr;
}

// The index comes from the slot's address, so `slot` must be an element of slots_, not a copy; the
// third slot gives 16 + 2 = 18.
int FingerTouches::touchIdOf(const Slot& slot) const { return kFirstFingerTouchId + static_cast<int>(&slot - slots_.data()); }

std::size_t FingerTouches::fingersDown() const
{
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.down; }));
}

bool FingerTouches::take(const SDL_TouchFingerEvent& finger, const Size& windowPixels, float designHeight)
{
    Director& director = Director::getInstance();
    TouchDispatcher& touches = director.getTouchDispatcher();
    const TouchPhase phase = phaseOf(finger.type);
    Slot* slot = find(finger);
    if (phase == TouchPhase::Began) {
        // The slot is kept, so the new press follows under the same touch id, Ended queued before
        // Began.
        if (slot) {
            // Down again without an up: the earlier press ends where it was last seen.
            touches.queueTouch(TouchPhase::Ended, touchIdOf(*slot), slot->lastPoint);
        } else if (!(slot = freeSlot())) {
            if (!overflowLogged_) {
                overflowLogged_ = true;
                log("host: more than %zu fingers down; the others are left out", kFingerTouchIds);
            }
            return false;
        }
        slot->down = true;
        slot->device = finger.touchId;
        slot->finger = finger.fingerId;
    } else if (!slot) {
        // Only a press claims a slot: a finger refused when the table was full stays left out
        // until it is pressed anew, even if a slot frees meanwhile.
        return false;
    }
    const Vec2 view = windowToDesign(share(finger.x) * windowPixels.width, share(finger.y) * windowPixels.height,
                                     windowPixels.height, designHeight);
    // Stored already converted to scene units, so it can be queued again as it is.
    slot->lastPoint = director.convertViewToScene(view);
    touches.queueTouch(phase, touchIdOf(*slot), slot->lastPoint);
    if (phase == TouchPhase::Ended) slot->down = false;
    return true;
}

void FingerTouches::cancelAll()
{
    TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
    for (Slot& slot : slots_) {
        // Slots are freed as they are cancelled, so a second call queues nothing.
        if (!slot.down) continue;
        touches.queueTouch(TouchPhase::Cancelled, touchIdOf(slot), slot.lastPoint);
        slot.down = false;
    }
}

} // namespace engine
