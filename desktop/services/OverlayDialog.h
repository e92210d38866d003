#pragma once
// The desktop's own dialogs in the game's look, built in code (no scene file) over the scene that
// holds the dialog director (the menu, the shop, a level): the scene dimmed behind, a wooden board
// with its parchment (a frame of the loaded sheets), a title across its top, the dialogs' red close
// button on its top right corner and the caller's content on the board. It opens and closes with
// the standard slides through the dialog director (Dialog.h), so while it is up no touch reaches
// the scene below, and the scenes' back key, which closes their top dialog, closes it. A tap
// outside the board, or on the close button, closes it too; a subclass lays its content out on
// board() in the picture's own units (origin at its lower left corner). The achievements and
// best-scores lists stand on it: they are the game's dialogs in all but their file, so the keys'
// focus mark moves over their buttons as over any dialog's (FocusTargets.h).
#include <string>

#include "engine/base/RefPtr.h"
#include "foundation/Dialog.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}

namespace desktop {

class OverlayDialog : public nembrisk::Dialog {
public:
    // The board's picture (a sprite frame) and the title's text.
    bool initWithBoard(const std::string& boardFrame, const std::string& title);

    engine::Sprite* board() const { return board_.get(); }
    engine::Label* titleLabel() const { return title_.get(); }
    engine::ControlButton* closeButton() const { return closeButton_.get(); }

    // Slides in over the dialog director's scene. False, with one log line, when there is none.
    bool open();
    // Slides out, when it is the top dialog (the close button, a tap outside the board).
    void close();

    void onEnter() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

protected:
    // The title stands this far below the board's top edge (its middle), the close button on the
    // corner as the game's dialogs have it.
    static constexpr float kTitleFromTop = 24;
    static constexpr float kTitleSize = 20;

private:
    bool isOnBoard(engine::Touch* touch) const;

    engine::RefPtr<engine::Sprite> board_;
    engine::RefPtr<engine::Label> title_;
    engine::RefPtr<engine::ControlButton> closeButton_;
    bool touchBeganOutside_ = false;
};

// The text colour of the game's dialogs, dark brown on the parchment.
inline constexpr engine::Color3B kParchmentInk{74, 44, 18};
// The font every label of the game names; the text module draws each language in its face.
inline constexpr const char* kGameFont = "font/Marker Felt.ttf";

} // namespace desktop
