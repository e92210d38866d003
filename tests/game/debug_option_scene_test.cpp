// The developer screen: its four toggles show the switches, each press flips one, and the close
// item goes back to the menu keeping them.
#include <string>

#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

// An empty scene takes the menu's place, so going back to the menu does not build the real one. It
// sets no tag itself, so the tag checked after closing has to come from the scene change.
engine::Scene* menuStandIn() { return engine::Scene::create(); }

using Reader = bool (*)();

struct Row {
    const char* off;
    const char* on;
    Reader read;
};

// The order must match the toggles on the screen, since a row's index is also the number passed to
// getToggle().
const Row kRows[DebugOptionScene::kToggleCount] = {
    {"Show Exit Button: Off", "Show Exit Button: On", &DebugOptionScene::doesShowExitBtn},
    {"Show Input Level: Off", "Show Input Level: On", &DebugOptionScene::doesShowInputLevel},
    {"Show Debug Draw: Off", "Show Debug Draw: On", &DebugOptionScene::doesShowDebugDraw},
    {"Auto Test Status is: Off", "Auto Test Status is: On", &DebugOptionScene::doesShowAutoTestBtn},
};

class DebugOptionSceneTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        GameDialogTest::SetUp();
        savedMenu_ = ProjectUtils::setSceneFactory(SCENE_MENU, &menuStandIn);
    }
    void TearDown() override
    {
        ProjectUtils::setSceneFactory(SCENE_MENU, savedMenu_);
        GameDialogTest::TearDown();
    }

    // Runs the screen and returns it as the scene's first child, or null if there is no scene or
    // the child is of another class. Callers must check the result before using it.
    DebugOptionScene* openScreen()
    {
        engine::Scene* scene = DebugOptionScene::scene();
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        runScene(scene);
        return scene->getChildren().empty() ? nullptr : dynamic_cast<DebugOptionScene*>(scene->getChildren()[0]);
    }

    // The text the toggle shows now.
    static std::string shown(engine::MenuItemToggle* toggle)
    {
        // Goes from the toggle to its chosen item and on to that item's label. If a step has
        // another type, the result is a readable text that fails the comparison instead of a null
        // access.
        auto* item = dynamic_cast<engine::MenuItemLabel*>(toggle->selectedItem());
        auto* label = item ? dynamic_cast<engine::Label*>(item->getLabel()) : nullptr;
        return label ? label->getString() : std::string("(no label)");
    }

    // Presses through a real tap at the item's centre, then runs one frame so that the press takes
    // effect. A null item fails the test but leaves only this helper; the caller carries on.
    void pressItem(engine::MenuItem* item)
    {
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
        step();
    }

private:
    ProjectUtils::SceneFactory savedMenu_ = nullptr;
};

TEST_F(DebugOptionSceneTest, OnAFreshLaunchAllFourTogglesShowOffInTheirRows)
{
    DebugOptionScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(logged("nobody"));
    ASSERT_NE(screen->getOptionMenu(), nullptr);
    for (int row = 0; row < DebugOptionScene::kToggleCount; ++row) {
        engine::MenuItemToggle* toggle = screen->getToggle(row);
        ASSERT_NE(toggle, nullptr) << row;
        EXPECT_EQ(toggle->getParent(), screen->getOptionMenu());
        EXPECT_EQ(toggle->getSelectedIndex(), 0u) << row;
        EXPECT_EQ(shown(toggle), kRows[row].off);
        // Rows go down by 30 from the menu's origin: 0, -30, -60 and -90.
        EXPECT_FLOAT_EQ(toggle->getPositionY(), -30.0f * row) << "row " << row;
        auto* label = dynamic_cast<engine::Label*>(dynamic_cast<engine::MenuItemLabel*>(toggle->selectedItem())->getLabel());
        EXPECT_EQ(label->getFontName(), "MarkerFelt-Thin");
        EXPECT_FLOAT_EQ(label->getFontSize(), 16);
    }
    EXPECT_EQ(DebugOptionScene::getOptionItemPositionY(3), -90);
}

TEST_F(DebugOptionSceneTest, ASwitchAlreadyOnShowsOn)
{
    // Set before the screen opens, because the test is about the state in which a toggle is built.
    // Row 0 is read as well, to show that one switch does not turn on another's text.
    DebugOptionScene::setShowDebugDraw(true);
    DebugOptionScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown(screen->getToggle(2)), "Show Debug Draw: On");
    EXPECT_EQ(shown(screen->getToggle(0)), "Show Exit Button: Off");
}

TEST_F(DebugOptionSceneTest, EachPressFlipsItsOwnSwitchAndTwoPressesRestoreIt)
{
    DebugOptionScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    for (int row = 0; row < DebugOptionScene::kToggleCount; ++row) {
        pressItem(screen->getToggle(row));
        for (int other = 0; other < DebugOptionScene::kToggleCount; ++other) {
            // Only the row just pressed may read as on. This holds for later rows because the
            // second press further down turns each row off before the next one is tried.
            EXPECT_EQ(kRows[other].read(), other == row) << "row " << row << " pressed, reading row " << other;
        }
        EXPECT_EQ(shown(screen->getToggle(row)), kRows[row].on);
        pressItem(screen->getToggle(row));
        EXPECT_FALSE(kRows[row].read()) << "toggled twice, row " << row << " is as it was";
        EXPECT_EQ(shown(screen->getToggle(row)), kRows[row].off);
    }
}

TEST_F(DebugOptionSceneTest, TheCloseItemGoesBackToTheMenuKeepingTheSwitches)
{
    DebugOptionScene* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    pressItem(screen->getToggle(0));
    ASSERT_TRUE(DebugOptionScene::doesShowExitBtn());
    engine::MenuItem* close = nullptr;
    // The close item has no getter, so it is looked up as the first item of a menu that has items
    // and is not the option menu.
    for (engine::Node* child : screen->getChildren()) {
        auto* menu = dynamic_cast<engine::Menu*>(child);
        if (!menu || menu == screen->getOptionMenu() || menu->getChildren().empty()) continue;
        close = dynamic_cast<engine::MenuItem*>(menu->getChildren()[0]);
    }
    pressItem(close);
    // Gives the change of scene time to finish, so that the running scene asked for next is the
    // new one.
    runFor(0.8);
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getTag(), SCENE_MENU);
    EXPECT_TRUE(DebugOptionScene::doesShowExitBtn());
}

TEST_F(DebugOptionSceneTest, OnlyTheOptionMenuAndTheCloseSelectorAreClaimed)
{
    engine::RefPtr<DebugOptionScene> screen = DebugOptionScene::create();
    // The name is claimed even though the node has the wrong type: the call returns true, the
    // member stays null and the log names it.
    EXPECT_TRUE(screen->onAssignMember(screen.get(), "optionMenu", engine::Node::create()));
    EXPECT_EQ(screen->getOptionMenu(), nullptr) << "a plain node is no menu";
    EXPECT_TRUE(logged("optionMenu"));
    EXPECT_FALSE(screen->onAssignMember(screen.get(), "closeItem", engine::Menu::create()));
    // The right name on another target is refused, so both the target and the name must match. The
    // selectors below follow the same rule.
    EXPECT_FALSE(screen->onAssignMember(parent, "optionMenu", engine::Menu::create()));
    EXPECT_TRUE(screen->onResolveMenuItemSelector(screen.get(), "onCloseMenuClickListener:"));
    EXPECT_FALSE(screen->onResolveMenuItemSelector(parent, "onCloseMenuClickListener:"));
    // The close selector belongs to a menu item, so the lookup for controls must not answer to it.
    EXPECT_FALSE(screen->onResolveControlSelector(screen.get(), "onCloseMenuClickListener:"));
}

} // namespace
} // namespace dialogtest
