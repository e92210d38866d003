/*
 * Keeps one node marked while the list of tappable targets is rebuilt around it: the node itself
 * is remembered, and its index is looked up again after each rebuild. refresh() does that work,
 * and move(), focused() and hovered() rely on the list and indexes it left. draw() refreshes
 * first, then paints either the mark or the hover light.
 */
#include "desktop/KeyboardFocus.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {
constexpr std::size_t kEarlierKept = 8;

// The art's button palette: gold with the interface's dark wood outline (overlay::kOutline), a
// light edge inside.
constexpr unsigned kGold = 0xF2B632;
constexpr unsigned kGoldLight = 0xFFF1A8;
constexpr float kHoverLightAlpha = 0.22f;
constexpr float kHoverEdgeAlpha = 0.85f;
constexpr float kHoverEdge = 1.2f;
} // namespace

void KeyboardFocus::refresh()
{
    engine::Director& director = engine::Director::getInstance();
    const engine::Scene* scene = director.getRunningScene();
    if (scene != scene_) {
        // A new screen: nothing of the old one can have the mark again.
        scene_ = scene;
        focused_ = nullptr;
        earlier_.clear();
    }
    collectFocusTargets(director.getTouchDispatcher(), targets_);
    focusedIndex_ = indexOf(focused_.get());
    // The marked node is gone, so the history is walked from its latest entry back. With A then B
    // in it and only A on screen, A gets the mark; with neither, index 0 does. When there are no
    // targets, focused_ is kept, so the same node can regain the mark later.
    if (focusedIndex_ < 0 && !targets_.empty()) {
        int next = 0;
        for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
            if (const int found = indexOf(it->get()); found >= 0) {
                next = found;
                break;
            }
        }
        focus(next);
    }
    // The old index may now point at another target. This is also where the hover ends after
    // pointerLeft(), which clears only pointer_.
    hoveredIndex_ = pointer_ ? targetAt(targets_, *pointer_) : -1;
}

int KeyboardFocus::indexOf(const engine::Node* node) const
{
    if (!node) return -1;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].node == node) return static_cast<int>(i);
    }
    return -1;
}

void KeyboardFocus::focus(int index)
{
    engine::Node* node = targets_[static_cast<std::size_t>(index)].node;
    if (focused_ && focused_.get() != node) {
        // A node stands in the history once: leaving A with A, B, C kept gives B, C, A. The oldest
        // entry drops out when a ninth comes in.
        std::erase_if(earlier_, [&](const engine::RefPtr<engine::Node>& kept) { return kept.get() == focused_.get(); });
        earlier_.emplace_back(focused_.get());
        if (earlier_.size() > kEarlierKept) earlier_.erase(earlier_.begin());
    }
    focused_ = node;
    focusedIndex_ = index;
}

void KeyboardFocus::forget()
{
    targets_.clear();
    focused_ = nullptr;
    earlier_.clear();
    scene_ = nullptr;
    focusedIndex_ = -1;
    hoveredIndex_ = -1;
}

bool KeyboardFocus::reveal()
{
    const bool wasHidden = !markShown_;
    markShown_ = true;
    return wasHidden;
}

bool KeyboardFocus::move(FocusDirection direction)
{
    const int next = neighbourOf(targets_, focusedIndex_, direction);
    if (next < 0) return false;
    focus(next);
    return true;
}

const FocusTarget* KeyboardFocus::focused() const
{
    // The pointer leads into targets_, so it holds only until the next refresh() or forget().
    return focusedIndex_ >= 0 ? &targets_[static_cast<std::size_t>(focusedIndex_)] : nullptr;
}

void KeyboardFocus::pointerAt(engine::Vec2 scenePoint)
{
    pointer_ = scenePoint;
    hoveredIndex_ = targetAt(targets_, scenePoint);
}

const FocusTarget* KeyboardFocus::hovered() const
{
    return hoveredIndex_ >= 0 ? &targets_[static_cast<std::size_t>(hoveredIndex_)] : nullptr;
}

void KeyboardFocus::draw(engine::Renderer& renderer, const engine::AffineTransform& sceneToView)
{
    // Drawn as the frame ends: where the targets stand now, after this frame's moves.
    refresh();
    if (markShown_) {
        if (const FocusTarget* target = focused()) {
            // The dark stroke goes first and the gold over it. It is 1.5 * 2 + 2.5 = 5.5 units
            // wide against the gold's 2.5, which leaves 1.5 of outline for either side.
            const engine::Rect outer = overlay::grown(target->area, kMarkMargin + kMarkOutline + kMarkBand);
            overlay::strokeRoundedBox(renderer, sceneToView, outer, kMarkRadius + kMarkOutline + kMarkBand,
                                      kMarkOutline * 2 + kMarkBand, overlay::rgb(overlay::kOutline), scratch_);
            const engine::Rect band = overlay::grown(target->area, kMarkMargin + kMarkBand);
            overlay::strokeRoundedBox(renderer, sceneToView, band, kMarkRadius + kMarkBand, kMarkBand, overlay::rgb(kGold), scratch_);
            overlay::strokeRoundedBox(renderer, sceneToView, band, kMarkRadius + kMarkBand, kMarkBand / 3, overlay::rgb(kGoldLight), scratch_);
        }
        return;
    }
    if (const FocusTarget* target = hovered()) {
        overlay::fillRoundedBox(renderer, sceneToView, target->area, kMarkRadius, overlay::rgb(0xFFFFFF, kHoverLightAlpha), scratch_);
        overlay::strokeRoundedBox(renderer, sceneToView, overlay::grown(target->area, kHoverEdge), kMarkRadius + kHoverEdge, kHoverEdge,
                                  overlay::rgb(kGoldLight, kHoverEdgeAlpha), scratch_);
    }
}

} // namespace desktop
