#include "Classes/dialogs/DialogSteps.h"

#include "Classes/host/ProjectUtils.h"
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "foundation/Dialog.h"
#include "foundation/DialogDirector.h"

namespace dialogsteps {

void placePanelOffLeft(nembrisk::Dialog* dialog)
{
    engine::Node* panel = dialog ? dialog->getDialogNode() : nullptr;
    if (!panel) return;  // the director logs a dialog without a panel when it slides it
    const engine::Size win = engine::Director::getInstance().getWinSize();
    panel->setPosition(-win.width / 2, win.height / 2);
}

void closeTopDialog()
{
    nembrisk::DialogDirector::sharedDirector()->end(ProjectUtils::getDialogOutTransition());
}

bool handOverTo(nembrisk::Dialog* next, const char* nextName)
{
    if (!next) {
        engine::log("dialogs: the %s could not be opened; the current dialog stays", nextName);
        return false;
    }
    nembrisk::DialogDirector::sharedDirector()->replaceWithDialog(next, ProjectUtils::getDialogOutTransition(),
                                                                  ProjectUtils::getDialogInTransition());
    return true;
}

void setButtonPictures(engine::ControlButton* button, const std::string& normalFrame, const std::string& highlightedFrame)
{
    if (!button) return;
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    const std::pair<const std::string&, engine::ControlState> pictures[] = {
        {normalFrame, engine::kControlStateNormal},
        {highlightedFrame, engine::kControlStateHighlighted},
    };
    for (const auto& [name, state] : pictures) {
        engine::SpriteFrame* frame = cache.spriteFrameByName(name);
        if (!frame) {
            engine::log("dialogs: sprite frame %s is not loaded; the button keeps its picture", name.c_str());
            continue;
        }
        button->setBackgroundSpriteFrameForState(frame, state);
    }
}

} // namespace dialogsteps
