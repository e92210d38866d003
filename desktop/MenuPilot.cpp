/*
 * Plays the main menu by choosing at most one button a frame and tapping it once SteadyTarget
 * reports it steady. An open dialog takes precedence over the start item. After a tap the target
 * is forgotten and a countdown blocks further choices, so the next button is judged afresh.
 * enter() must run at each visit, because it resets the counters and the flag that limits the
 * start tap.
 */
#include "desktop/MenuPilot.h"

#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/dialogs/ResumeSavedGameDialog.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Log.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"
#include "foundation/DialogDirector.h"

namespace desktop {

void MenuPilot::enter()
{
    frames_ = 0;
    waitFrames_ = 0;
    startTapped_ = false;
    target_.forget();
}

void MenuPilot::beforeFrame(MenuScene& menu, engine::TouchDispatcher& touches)
{
    ++frames_;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    engine::Node* button = nullptr;
    const char* what = "start";
    if (dialogVisibility__) {
        // A null answer leaves button null, so an unknown dialog also keeps the start item from
        // being considered.
        button = answerFor(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog(), what);
    } else if (!startTapped_ && frames_ > kSettleFrames) {
        button = startItem(menu);
    }
    if (!target_.isSteady(button)) return;
    const engine::Vec2 at = target_.point();
    engine::log("autoplay: menu, %s at (%.0f, %.0f)", what, at.x, at.y);
    SteadyTarget::tap(touches, at);
    if (!dialogVisibility__) startTapped_ = true;
    target_.forget();
    waitFrames_ = kAnswerFrames;
}

engine::Node* MenuPilot::answerFor(engine::Node* dialog, const char*& what)
{
    if (auto* languages = dynamic_cast<LanguageDialog*>(dialog)) {
        what = "language";
        return firstButton(languages->getDialogNode());
    }
    if (auto* resume = dynamic_cast<ResumeSavedGameDialog*>(dialog)) {
        what = "resume";
        return resume->getResumeBtn();
    }
    return nullptr;
}

// Depth first: a child is tested before its own subtree, and that subtree before the next sibling.
// Visibility is checked on the button itself, not on its parents.
engine::Node* MenuPilot::firstButton(engine::Node* root)
{
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (dynamic_cast<engine::ControlButton*>(child) && child->isVisible()) return child;
        if (engine::Node* inside = firstButton(child)) return inside;
    }
    return nullptr;
}

// The start item is found as the first visible menu item sharing a parent with the exit item, so
// the order of siblings matters.
engine::Node* MenuPilot::startItem(MenuScene& menu)
{
    engine::MenuItem* exit = menu.getExitMenuItem();
    if (!exit || !exit->getParent()) return nullptr;
    for (engine::Node* item : exit->getParent()->getChildren()) {
        if (item != exit && dynamic_cast<engine::MenuItem*>(item) && item->isVisible()) return item;
    }
    return nullptr;
}

} // namespace desktop
