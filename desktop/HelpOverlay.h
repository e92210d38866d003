#pragma once
// The help overlay (F1, or the gamepad's Back/Select): every key and gamepad binding, grouped as
// the game uses them, in the player's language, on a wooden panel over the dimmed game. Its rows
// are made from the binding table itself (KeyBindings), so the overlay cannot list a key the game
// does not answer; full screen (the window's own switch) is added by hand.
//
// Dependencies: the text module (labels), HostTexts; engine thread.
#include <string>
#include <vector>

#include "desktop/HostOverlay.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace desktop {

class HostTexts;

struct HelpRow {
    enum class Kind { Section, Binding, Note };
    Kind kind = Kind::Binding;
    std::string what;     // the action, or the section's or note's text
    std::string keys;     // the keyboard's keys
    std::string gamepad;  // the gamepad's buttons
};

// The overlay's rows in `texts`' language: the level's actions, the menus' actions, the rest.
std::vector<HelpRow> helpRows(HostTexts& texts);

class HelpOverlay final : public Overlay {
public:
    explicit HelpOverlay(HostTexts& texts) : texts_(texts) {}
    ~HelpOverlay() override;

    void toggle() { open_ = !open_; }
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    // Lets go of its labels (the game is going).
    void forget() { labels_ = nullptr; }

    bool isShown() const override { return open_; }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& sceneToView) override;

    // The panel's size in design units (narrower in a narrow view).
    static constexpr float kPanelWidth = 440;
    static constexpr float kPanelHeight = 296;

private:
    // Lays the labels out again for the language and view size of now.
    void build(const engine::Size& view);

    HostTexts& texts_;
    engine::RefPtr<engine::Node> labels_;
    std::string builtLanguage_;
    engine::Size builtView_;
    engine::Rect panel_;
    std::vector<engine::ColoredVertex> scratch_;
    bool open_ = false;
};

} // namespace desktop
