#pragma once
// The bot on the main menu: it answers the language dialog (the first language offered), resumes a
// saved game when the resume prompt offers one, and otherwise taps the start item, once a visit,
// after the menu has settled. Any other dialog (the exit question, options) is left to the player.
#include "desktop/SteadyTarget.h"

namespace engine {
class Node;
class TouchDispatcher;
}
class MenuScene;

namespace desktop {

class MenuPilot {
public:
    // Frames on the menu before the start item is tapped: the first visit's language dialog
    // opens as the menu enters the stage, and the fold-outs fold in.
    static constexpr int kSettleFrames = 60;
    // After a tap, frames until the menu has answered it.
    static constexpr int kAnswerFrames = 30;

    // A fresh visit to the menu.
    void enter();
    void beforeFrame(MenuScene& menu, engine::TouchDispatcher& touches);

    // The first button in `root`'s tree, in the order of the scene file (null: none).
    static engine::Node* firstButton(engine::Node* root);

private:
    // The dialog's button the bot answers with; null for a dialog it leaves alone.
    static engine::Node* answerFor(engine::Node* dialog, const char*& what);
    // The menu's item that is not the exit item: the start item.
    static engine::Node* startItem(MenuScene& menu);

    SteadyTarget target_;
    int frames_ = 0;
    int waitFrames_ = 0;
    bool startTapped_ = false;
};

} // namespace desktop
