#pragma once
// A parent scene for the dialog tests, as a game screen builds one: a layer that is the dialogs'
// parent, holding a menu, a control button, a layer whose touches are off, a nested layer and a
// sprite with an action and a timer. The dialog scene files and the general sheet are found.
#include "GameFixture.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "foundation/Dialog.h"
#include "foundation/DialogDirector.h"

namespace dialogtest {

// A dialog with a panel and one button of its own, built in code.
class PlainDialog : public nembrisk::Dialog {
public:
    static PlainDialog* create() { return engine::createAutoreleased<PlainDialog>(); }
    bool init() override;
    engine::ControlButton* button = nullptr;
};

class DialogTest : public gametest::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static nembrisk::DialogDirector* director() { return nembrisk::DialogDirector::sharedDirector(); }
    // The centre of a node's content in world space: where a tap presses it.
    static engine::Vec2 centreOf(const engine::Node* node);
    // Every layer under the parent outside `dialog`, with its touch state.
    std::vector<engine::Layer*> parentLayers() const;

    engine::Layer* parent = nullptr;
    engine::Menu* menu = nullptr;
    engine::MenuItem* menuItem = nullptr;
    engine::ControlButton* parentButton = nullptr;
    engine::Layer* quietLayer = nullptr;   // touches off before any dialog opens
    engine::Layer* nestedLayer = nullptr;  // a layer below a plain node
    engine::Sprite* sprite = nullptr;
    int parentButtonPresses = 0;
    int menuPresses = 0;
    int spriteTicks = 0;
};

} // namespace dialogtest
