#pragma once
// The short notice an unlock shows over whatever runs (a level, the shop, the menu, a dialog, a
// scene change): a plank slides up from the bottom edge with the achievement's badge, "Achievement
// unlocked!" and its name in the player's language, stays a moment and slides back down. It keeps
// off the top, where the level's money, goal and clock are read (the bottom holds the deepest of
// the field in a level, the counter's front in the shop, ground in the menu). One at a
// time: an unlock while one shows waits its turn, in order. The notices stand on the layer over
// every scene (overlay/TopLayer.h), so they take no input and no dialog of the scene pauses them;
// they move with the game's frames (in the background, nothing moves).
#include <cstddef>
#include <deque>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

namespace desktop {

class UnlockNotices {
public:
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kStaySeconds = 2.5f;
    // The plank's middle stands this far above the view's bottom edge while it shows.
    static constexpr float kShownAboveBottom = 32;

    UnlockNotices() = default;
    ~UnlockNotices();
    UnlockNotices(const UnlockNotices&) = delete;
    UnlockNotices& operator=(const UnlockNotices&) = delete;

    // Shows the notice of achievement `slot` (1 to 44) now, or after those before it.
    void show(int slot);
    // The notice on screen, or null (tests).
    engine::Node* showing() const { return plank_.get(); }
    // The slot of the notice on screen (0: none) and how many wait after it.
    int showingSlot() const { return showingSlot_; }
    std::size_t waiting() const { return queue_.size(); }

private:
    void showNext();
    void finished();

    std::deque<int> queue_;
    engine::RefPtr<engine::Node> plank_;
    int showingSlot_ = 0;
};

} // namespace desktop
