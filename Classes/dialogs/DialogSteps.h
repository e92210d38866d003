#pragma once
// The steps every game dialog takes the same way: where its panel waits before it slides in, how
// it closes and hands over to the next dialog with the standard slides, and how a button shows
// a picture from the loaded sheets.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

#include "engine/scene/ControlButton.h"

namespace nembrisk {
class Dialog;
}

namespace dialogsteps {

// The panel off the left edge, at mid height: the in-slide starts there.
void placePanelOffLeft(nembrisk::Dialog* dialog);
// Slides the top dialog out and removes it.
void closeTopDialog();
// Slides the top dialog out, then opens `next` and slides it in. A null `next` (its scene file
// failed) is logged, the top dialog stays, and the answer is false.
bool handOverTo(nembrisk::Dialog* next, const char* nextName);
// The way-out question (the text of `questionKey`: the menu's "do_you_want_to_exit", the shop's
// "back_to_menu_ques") with its "yes" and "no" buttons, built and slid in over the dialog
// director's scene. A missing text is logged and the question opens anyway; false (logged) when
// the question's scene file cannot be read. `owner` stays alive until a call-back has run.
bool openExitQuestion(const char* questionKey, engine::Ref* owner, std::function<void()> onYes, std::function<void()> onNo);
// The named frames as the button's background at rest and pressed. A frame missing from the
// sprite-frame cache is logged and leaves that state's picture as it was.
void setButtonPictures(engine::ControlButton* button, const std::string& normalFrame, const std::string& highlightedFrame);

// The sound switch flipped and stored; true when sound is now on. The switch gates the effects
// started from now on; nothing playing is touched.
bool toggleSound();
// The music switch flipped and stored; true when music is now on. On, the paused track resumes, or
// `track` starts when nothing plays; off, the music pauses.
bool toggleMusic(const char* track);
// The switches' pictures for their state.
void showSoundPictures(engine::ControlButton* button, bool on);
void showMusicPictures(engine::ControlButton* button, bool on);

// One button selector a scene file may name and the dialog's handler for it.
template <class D>
struct ButtonSelector {
    const char* selector;
    void (D::*handler)(engine::Ref* sender, unsigned controlEvent);
};

// The handler of `dialog` that `selector` names in `table`; empty when the table has none.
template <class D, std::size_t N>
engine::ControlHandler handlerFor(D* dialog, const char* selector, const ButtonSelector<D> (&table)[N])
{
    for (const ButtonSelector<D>& entry : table) {
        if (std::strcmp(selector, entry.selector) == 0) {
            return [dialog, handler = entry.handler](engine::Ref* sender, unsigned event) { (dialog->*handler)(sender, event); };
        }
    }
    return {};
}

} // namespace dialogsteps
