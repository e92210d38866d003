#pragma once
// The short notice an unlock shows over whatever runs (a level, the shop, the menu, a dialog, a
// scene change): a plank slides up from the bottom edge with the achievement's badge, "Achievement
// unlocked!" and its name in the player's language, stays a moment and slides back down. It keeps
// off the top, where the level's money, goal and clock are read (the bottom holds the deepest of
// the field in a level, the counter's front in the shop, ground in the menu). One at a time: an
// unlock while one shows waits its turn, in order.
//
// It is one of the host's overlays (HostOverlay.h): drawn over the finished frame in the view's
// units, so it takes no input, belongs to no scene and goes on through scene changes and fades.
// It moves with the game's frames, by a step the engine's scheduler runs each frame on a node of
// its own that no scene holds (so no dialog's pause stops it; in the background nothing moves).
//
// Dependencies: the engine's scheduler, the services' sheet and the host's texts; engine thread.
#include <cstddef>
#include <deque>

#include "desktop/HostOverlay.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

namespace desktop {

class HostTexts;

class UnlockNotices final : public Overlay {
public:
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kStaySeconds = 2.5f;
    // The plank's middle stands this far above the view's bottom edge while it shows.
    static constexpr float kShownAboveBottom = 32;

    explicit UnlockNotices(HostTexts& texts);
    ~UnlockNotices() override;
    UnlockNotices(const UnlockNotices&) = delete;
    UnlockNotices& operator=(const UnlockNotices&) = delete;

    // Shows the notice of achievement `slot` (1 to 44) now, or after those before it.
    void show(int slot);
    // The notice on screen, in the view's units, or null (tests).
    engine::Node* showing() const { return plank_.get(); }
    // The slot of the notice on screen (0: none) and how many wait after it.
    int showingSlot() const { return showingSlot_; }
    std::size_t waiting() const { return queue_.size(); }

    bool isShown() const override { return plank_ != nullptr; }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& sceneToView) override;

private:
    void step(float dt);
    void showNext();
    void place();

    HostTexts& texts_;
    std::deque<int> queue_;
    // The scheduler's target for the step (a node: it unschedules itself when it goes).
    engine::RefPtr<engine::Node> clock_;
    engine::RefPtr<engine::Node> plank_;
    int showingSlot_ = 0;
    float shownFor_ = 0;
};

} // namespace desktop
