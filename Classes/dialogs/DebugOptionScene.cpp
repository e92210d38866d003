/*
 * Fills the scene file's menu with text toggles driven by one table, where a row ties a
 * process-wide switch to the handler that flips it. The loader has to bind the option menu before
 * the screen enters the stage, because onEnter builds the toggles into it. A press reaches the
 * row's handler, which changes the static flag and leaves the toggle alone. The shown text
 * therefore agrees with the flag only because onEnter sets the starting index from it.
 */
#include "Classes/dialogs/DebugOptionScene.h"

#include <cstring>

#include "Classes/host/ProjectUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "foundation/MemberBinding.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/Trace.h"

// Every switch starts off with the process; nothing persists them.
bool DebugOptionScene::_doesShowExitBtn = false;
bool DebugOptionScene::_doesShowInputLevel = false;
bool DebugOptionScene::_doesShowDebugDraw = false;
bool DebugOptionScene::_doesShowAutoTestBtn = false;

namespace {

// One row of the screen: its labels, the switch it shows and the handler that flips it.
struct ToggleRow {
    const char* offText;
    const char* onText;
    // A reader function instead of a stored value, so the switch is read when the toggle is built
    // and not when the table is.
    bool (*read)();
    void (DebugOptionScene::*handler)(engine::Ref*);
};

// The row number is also the index for getToggle and for the y position, so reordering entries
// changes both. A row too many does not compile; a raised kToggleCount without a new row leaves
// null pointers that onEnter would call.
constexpr ToggleRow kRows[DebugOptionScene::kToggleCount] = {
    {"Show Exit Button: Off", "Show Exit Button: On", &DebugOptionScene::doesShowExitBtn,
     &DebugOptionScene::onShowExitBtnMenuClickListener},
    {"Show Input Level: Off", "Show Input Level: On", &DebugOptionScene::doesShowInputLevel,
     &DebugOptionScene::onShowInputLevelMenuClickListener},
    {"Show Debug Draw: Off", "Show Debug Draw: On", &DebugOptionScene::doesShowDebugDraw,
     &DebugOptionScene::onShowDebugDrawMenuClickListener},
    {"Auto Test Status is: Off", "Auto Test Status is: On", &DebugOptionScene::doesShowAutoTestBtn,
     &DebugOptionScene::onShowAutoTestBtnMenuClickListener},
};

engine::MenuItem* textItem(const char* text)
{
    return engine::MenuItemLabel::create(engine::Label::create(text, DebugOptionScene::kToggleFont, DebugOptionScene::kToggleFontSize));
}

} // namespace

engine::Scene* DebugOptionScene::scene()
{
    engine::Scene* scene = nembrisk::SceneFileUtils::sharedUtils()->openScene("DebugOptionScene");
    if (!scene) engine::log("DebugOptionScene: the scene file could not be opened");
    return scene;
}

bool DebugOptionScene::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName && std::strcmp(memberName, "optionMenu") == 0) {
        return nembrisk::bindMember(optionMenu_, node, memberName);
    }
    return false;
}

engine::MenuHandler DebugOptionScene::onResolveMenuItemSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector && std::strcmp(selector, "onCloseMenuClickListener:") == 0) {
        // The call-back holds a bare pointer to this screen and does not keep it alive.
        return [this](engine::Ref* sender) { onCloseMenuClickListener(sender); };
    }
    return {};
}

engine::ControlHandler DebugOptionScene::onResolveControlSelector(engine::Ref*, const char*)
{
    return {};
}

void DebugOptionScene::onEnter()
{
    engine::Layer::onEnter();
    if (!optionMenu_) {
        engine::log("DebugOptionScene: the scene file binds no optionMenu; the switches have nowhere to go");
        return;
    }
    // One slot is enough to tell, since the loop below fills the whole array in one pass.
    if (toggles_[0]) return;  // entering again keeps the toggles it built
    for (int row = 0; row < kToggleCount; ++row) {
        const ToggleRow& r = kRows[row];
        // The off text comes first and the on text second, which the index 0 or 1 set below relies
        // on.
        engine::MenuItemToggle* toggle = engine::MenuItemToggle::create(
            {textItem(r.offText), textItem(r.onText)}, [this, handler = r.handler](engine::Ref* sender) { (this->*handler)(sender); });
        toggle->setSelectedIndex(r.read() ? 1 : 0);
        // Row 0 stays where the menu puts it; row 2, for example, gets 2 * -30 = -60.
        if (row > 0) toggle->setPositionY(static_cast<float>(getOptionItemPositionY(row)));
        optionMenu_->addChild(toggle);
        toggles_[row] = toggle;
    }
}

engine::MenuItemToggle* DebugOptionScene::getToggle(int index) const
{
    return index >= 0 && index < kToggleCount ? toggles_[index] : nullptr;
}

void DebugOptionScene::onShowExitBtnMenuClickListener(engine::Ref*)
{
    // The new value comes from the flag, not from the sender, so a call with a null sender works
    // too.
    setShowExitBtn(!_doesShowExitBtn);
}

void DebugOptionScene::onShowInputLevelMenuClickListener(engine::Ref*)
{
    setShowInputLevel(!_doesShowInputLevel);
}

void DebugOptionScene::onShowDebugDrawMenuClickListener(engine::Ref*)
{
    setShowDebugDraw(!_doesShowDebugDraw);
}

void DebugOptionScene::onShowAutoTestBtnMenuClickListener(engine::Ref*)
{
    setShowAutoTestBtn(!_doesShowAutoTestBtn);
}

void DebugOptionScene::onCloseMenuClickListener(engine::Ref*)
{
    if (leaving_) return;
    NEMBRISK_TRACE("back to the menu");
    // If the scene change reports false, the flag stays clear and the close item can be pressed
    // again.
    leaving_ = ProjectUtils::attachAdsThenReplaceScene(SCENE_MENU);
}
