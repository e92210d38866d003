#pragma once
// The developer screen, from the scene file "DebugOptionScene", and its switches: whether the main
// menu shows its exit button and its level-number input, whether the level draws collision
// outlines, and whether the game runs itself (automatic test). The switches live in memory only,
// start off at every launch and take effect the next time a reader asks. The screen is reached
// from the options dialog's hidden developer entry; its close item goes back to the main menu.
#include <array>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

namespace engine {
class Scene;
}

class DebugOptionScene : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr int kToggleCount = 4;
    static constexpr const char* kToggleFont = "MarkerFelt-Thin";
    static constexpr float kToggleFontSize = 16;
    // Rows of toggles below the first, relative to the menu.
    static constexpr int kOptionRowHeight = 30;

    static bool doesShowExitBtn() { return _doesShowExitBtn; }
    static bool doesShowInputLevel() { return _doesShowInputLevel; }
    static bool doesShowDebugDraw() { return _doesShowDebugDraw; }
    static bool doesShowAutoTestBtn() { return _doesShowAutoTestBtn; }

    static void setShowExitBtn(bool show) { _doesShowExitBtn = show; }
    static void setShowInputLevel(bool show) { _doesShowInputLevel = show; }
    static void setShowDebugDraw(bool show) { _doesShowDebugDraw = show; }
    static void setShowAutoTestBtn(bool show) { _doesShowAutoTestBtn = show; }

    // A new scene holding the screen from its file; null (logged) when the file fails.
    static engine::Scene* scene();
    static DebugOptionScene* create() { return engine::createAutoreleased<DebugOptionScene>(); }

    // The y of the toggle in row `index` relative to the menu: 0, −30, −60, −90.
    static int getOptionItemPositionY(int index) { return index * -kOptionRowHeight; }

    // "optionMenu", which must be a menu.
    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // "onCloseMenuClickListener:" only.
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
    // The screen has no control buttons.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Builds the four toggles into the option menu, each showing its switch.
    void onEnter() override;

    void onShowExitBtnMenuClickListener(engine::Ref* sender);
    void onShowInputLevelMenuClickListener(engine::Ref* sender);
    void onShowDebugDrawMenuClickListener(engine::Ref* sender);
    void onShowAutoTestBtnMenuClickListener(engine::Ref* sender);
    // Back to the main menu; the switches stay as they are.
    void onCloseMenuClickListener(engine::Ref* sender);

    engine::Menu* getOptionMenu() const { return optionMenu_.get(); }
    // The toggle of row `index` (0 exit button, 1 level input, 2 debug draw, 3 automatic test), or
    // null before the screen entered the stage.
    engine::MenuItemToggle* getToggle(int index) const;

private:
    static bool _doesShowExitBtn;
    static bool _doesShowInputLevel;
    static bool _doesShowDebugDraw;
    static bool _doesShowAutoTestBtn;

    engine::RefPtr<engine::Menu> optionMenu_;
    bool leaving_ = false;  // back to the menu once
    // The toggles built on entering; the menu holds them.
    std::array<engine::MenuItemToggle*, kToggleCount> toggles_{};
};

class DebugOptionSceneLoader : public engine::LayerLoader {
public:
    static DebugOptionSceneLoader* loader() { return engine::createAutoreleased<DebugOptionSceneLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return DebugOptionScene::create(); }
};
