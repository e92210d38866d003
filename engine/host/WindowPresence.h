#pragma once
// Whether the game is in front of the player, one answer for the desktop and the phone: a window
// that is minimised or hidden, or (unless the player turned it off) one that lost the keyboard
// focus, is away; so is an app the phone's system sent to the background (SDL's
// SDL_APP_WILL/DIDENTERBACKGROUND, until WILL/DIDENTERFOREGROUND). The host loop goes to the
// background when the answer turns to "away" and comes back when it turns again, so events that
// arrive together (a phone's minimise, focus loss and app events; a desktop's minimise with its
// focus loss) change it once.
#include <SDL.h>

namespace engine {

class WindowPresence {
public:
    explicit WindowPresence(bool pauseOnFocusLoss = true) : pauseOnFocusLoss_(pauseOnFocusLoss) {}

    // Takes in an event about the window's presence; false for any other event (left to others).
    bool see(const SDL_Event& event);
    // Whether the game should run now.
    bool inFront() const;

    bool pausesOnFocusLoss() const { return pauseOnFocusLoss_; }

private:
    bool pauseOnFocusLoss_;
    bool minimised_ = false;
    bool hidden_ = false;
    // A window starts with the focus it is given; many systems say so only when it changes.
    bool focused_ = true;
    bool appInBackground_ = false;
};

} // namespace engine
