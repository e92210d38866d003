#pragma once
// The focus mark of the keyboard and the gamepad, and the pointer's hover, over what a tap could
// press (FocusTargets). The mark stands on one target; arrow keys move it, and a press taps the
// target under it. It hides when the mouse moves and comes back with the next key. When its target
// goes (a dialog opened over it, a button was bought away), the mark moves to the target that had
// it before, if that one is back (the button that opened a closed dialog), else to the first
// target in reading order. A new scene starts afresh. While the mouse is over a target, that target
// shows a hover light instead.
//
// Both are drawn as an overlay in the running scene's units (a gold band round the target; a soft
// light over the hovered one) and change nothing in the scene.
//
// Dependencies: the director's running scene and touch dispatcher; engine thread.
#include <optional>
#include <vector>

#include "desktop/FocusTargets.h"
#include "desktop/HostOverlay.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Scene;
}

namespace desktop {

class KeyboardFocus final : public Overlay {
public:
    // Reads the targets as they stand now and keeps the mark on one of them.
    void refresh();

    // A key was pressed: the mark shows again. True when it had been hidden.
    bool reveal();
    // The mouse moved: the mark hides until the next key.
    void hide() { markShown_ = false; }
    bool isMarkShown() const { return markShown_; }

    // Moves the mark; false when there is no target to move to.
    bool move(FocusDirection direction);
    // The target under the mark (after refresh), or null.
    const FocusTarget* focused() const;

    // The mouse is over `scenePoint` (the running scene's units), or has left the window.
    void pointerAt(engine::Vec2 scenePoint);
    void pointerLeft() { pointer_.reset(); }
    // The target under the mouse (after refresh), or null.
    const FocusTarget* hovered() const;

    const std::vector<FocusTarget>& targets() const { return targets_; }
    // Lets go of every node it holds (the game is going).
    void forget();

    bool isShown() const override { return markShown_ || pointer_.has_value(); }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& sceneToView) override;

    // How far the mark stands outside its target, its bands' widths and its corners, in design units.
    static constexpr float kMarkMargin = 2.5f;
    static constexpr float kMarkOutline = 1.5f;
    static constexpr float kMarkBand = 2.5f;
    static constexpr float kMarkRadius = 6;

private:
    int indexOf(const engine::Node* node) const;
    void focus(int index);

    std::vector<FocusTarget> targets_;
    engine::RefPtr<engine::Node> focused_;
    // What had the mark before, the latest last; a handful is enough to find a dialog's opener.
    std::vector<engine::RefPtr<engine::Node>> earlier_;
    const engine::Scene* scene_ = nullptr;   // the scene the targets belong to; not retained
    int focusedIndex_ = -1;
    int hoveredIndex_ = -1;
    bool markShown_ = false;
    std::optional<engine::Vec2> pointer_;
    std::vector<engine::ColoredVertex> scratch_;
};

} // namespace desktop
