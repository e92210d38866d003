// The menu's buttons: the fold-out groups with their eases, a touch anywhere folding them in, each
// button's call to the host with the configured ids and links, the start item and the developer's
// level box.
#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/dialogs/ResumeSavedGameDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/actions/EaseCurves.h"
#include "engine/core/Director.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

// Heights of the three open places, by row. Folded buttons rest at 20, so row 0 travels 32 points,
// row 1 travels 60 and row 2 travels 88.
constexpr float kOpenY[3] = {52, 80, 108};

// Helpers for the tests that need a group open but do not test the toggles. They call the
// listeners directly and then wait 0.35 s, a little more than the 0.3 s fold, so the buttons are
// at rest on return.
class MenuButtonsTest : public MenuTest {
protected:
    // The order is that of kOpenY, lowest place first, because the tests use one row number for
    // both. The list is read from the current menu at each call, so it stays right after another
    // showMenu.
    std::vector<engine::ControlButton*> leftGroup() const
    {
        return {menu->getOptionBtn(), menu->getAchievementBtn(), menu->getLeaderboardBtn()};
    }
    std::vector<engine::ControlButton*> rightGroup() const
    {
        return {menu->getFacebookBtn(), menu->getRateBtn(), menu->getMoreGamesBtn()};
    }
    void openLeft()
    {
        // The listener toggles, so the group must be folded when this is called. The left toggle
        // has no member to pass as the sender, hence the null.
        menu->onMenu1ButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
        runFor(0.35);
    }
    void openRight()
    {
        menu->onMenu2ButtonClickListener(menu->getMenu2Btn(), engine::kControlEventTouchUpInside);
        runFor(0.35);
    }
    // Where the menu's left toggle sits: the only button there without a member of its own.
    static constexpr engine::Vec2 kLeftToggle{20, 20};
    // Worked out at each call, unlike the left toggle's fixed place, because the right edge moves
    // with the window's width.
    engine::Vec2 rightToggle() const { return {windowWidth() - 20, 20}; }
};

TEST_F(MenuButtonsTest, TheLeftToggleFoldsItsGroupOutWithABackOutEaseAndInWithABackIn)
{
    ASSERT_NE(showMenu(), nullptr);
    tap(kLeftToggle);
    step();
    ASSERT_TRUE(menu->isLeftMenuOpen()) << "a tap on the toggle reaches it, not the buttons folded under it";
    // Halfway through the 0.3 s, each button is where the back-out curve puts it.
    runFor(0.15);
    // The curve is asked for its value at half time and applied to each row's own distance. A
    // back-out curve overshoots: if it gives 1.09 here, row 0 is expected at 20 + 32 * 1.09 =
    // 54.9, already above its place at 52.
    const float eased = engine::easing::backOut(0.15f / 0.3f);
    for (int row = 0; row < 3; ++row) {
        engine::ControlButton* button = leftGroup()[static_cast<std::size_t>(row)];
        EXPECT_TRUE(button->isVisible()) << "row " << row;
        EXPECT_NEAR(button->getPositionY(), 20 + (kOpenY[row] - 20) * eased, 1.0f) << "row " << row << " eases out";
    }
    // Brings the fold to 0.35 s, past its end, so the places can be compared exactly and not
    // within a point.
    runFor(0.2);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(leftGroup()[static_cast<std::size_t>(row)]->getPosition(), engine::Vec2(20, kOpenY[row])) << "row " << row << " open";
    }

    tap(kLeftToggle);
    step();
    ASSERT_FALSE(menu->isLeftMenuOpen());
    runFor(0.15);
    const float easedIn = engine::easing::backIn(0.15f / 0.3f);
    for (int row = 0; row < 3; ++row) {
        // The same formula with the ends exchanged, from the open place down to 20. A back-in
        // curve first pulls the other way, so a negative value here means a button still above its
        // open place.
        EXPECT_NEAR(leftGroup()[static_cast<std::size_t>(row)]->getPositionY(), kOpenY[row] + (20 - kOpenY[row]) * easedIn, 1.0f)
            << "row " << row << " eases in";
    }
    runFor(0.2);
    for (engine::ControlButton* button : leftGroup()) {
        EXPECT_EQ(button->getPosition(), engine::Vec2(20, 20)) << "folded back into the corner";
        EXPECT_FALSE(button->isVisible()) << "resting under the toggle";
    }
}

TEST_F(MenuButtonsTest, TheRightToggleFoldsItsGroupAtTheWindowsRightEdgeAndChangesItsPictures)
{
    ASSERT_NE(showMenu(12, 0, kAutomatic, false, 2560, 1080), nullptr);
    // Taken after showMenu, which sets the window's size; before it the width would be that of an
    // earlier window.
    const float right = windowWidth() - 20;
    tap(rightToggle());
    step();
    ASSERT_TRUE(menu->isRightMenuOpen());
    // Checked while the buttons are still moving: the toggle's pictures change with the tap, not
    // at the end of the fold.
    EXPECT_TRUE(showsPictures(menu->getMenu2Btn(), "menu2-open-btn-0.png", "menu2-open-btn-1.png"));
    runFor(0.35);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(rightGroup()[static_cast<std::size_t>(row)]->getPosition(), engine::Vec2(right, kOpenY[row])) << "row " << row;
    }
    tap(rightToggle());
    step();
    EXPECT_FALSE(menu->isRightMenuOpen());
    EXPECT_TRUE(showsPictures(menu->getMenu2Btn(), "menu2-close-btn-0.png", "menu2-close-btn-1.png"));
    runFor(0.35);
    for (engine::ControlButton* button : rightGroup()) EXPECT_EQ(button->getPosition(), engine::Vec2(right, 20));
}

TEST_F(MenuButtonsTest, AToggleTappedAgainMidFoldSendsTheGroupStraightBack)
{
    ASSERT_NE(showMenu(), nullptr);
    tap(kLeftToggle);
    step();
    // A third of the way through the 0.3 s. A fold-out left running would go on for another 0.2 s
    // and compete with the fold-in, leaving the buttons away from the corner or visible.
    runFor(0.1);
    tap(kLeftToggle);
    step();
    EXPECT_FALSE(menu->isLeftMenuOpen());
    // Long enough for both the new fold and any remainder of the old one to end before the places
    // are checked.
    runFor(0.35);
    for (engine::ControlButton* button : leftGroup()) {
        EXPECT_EQ(button->getPosition(), engine::Vec2(20, 20)) << "no move left over from the fold-out";
        EXPECT_FALSE(button->isVisible());
    }
}

TEST_F(MenuButtonsTest, ATouchAnywhereOnTheMenuFoldsEveryOpenGroupIn)
{
    ASSERT_NE(showMenu(), nullptr);
    // One point in the open middle and one close to each side edge, so that a touch area narrower
    // than the window would show.
    for (engine::Vec2 where : {engine::Vec2(240, 250), engine::Vec2(5, 300), engine::Vec2(windowWidth() - 5, 160)}) {
        openLeft();
        openRight();
        ASSERT_TRUE(menu->isLeftMenuOpen() && menu->isRightMenuOpen());
        tap(where);
        step();
        EXPECT_FALSE(menu->isLeftMenuOpen()) << "a touch at " << where.x << ", " << where.y;
        EXPECT_FALSE(menu->isRightMenuOpen()) << "a touch at " << where.x << ", " << where.y;
        EXPECT_TRUE(showsPictures(menu->getMenu2Btn(), "menu2-close-btn-0.png", "menu2-close-btn-1.png"));
        // Lets the fold-in finish, since the next round opens both groups again from rest.
        runFor(0.35);
        for (engine::ControlButton* button : leftGroup()) EXPECT_EQ(button->getPosition(), engine::Vec2(20, 20));
    }
    // With nothing open a touch changes nothing.
    tap({240, 250});
    step();
    EXPECT_FALSE(menu->isLeftMenuOpen() || menu->isRightMenuOpen());
}

// One fold-out button: how to find it and what its press must ask of the host.
struct ButtonCase {
    const char* name;
    // A getter and not a button, because the cases are built before any menu exists. The test
    // applies it to the menu it has just shown.
    engine::ControlButton* (MenuScene::*button)() const;
    bool left;
    // The complete line as the fixture records it. Calls by class and method read "Class method
    // parameter", while calls through HostPlatform have the method's name first and no class.
    std::string hostCall;
};

class MenuHostButtonTest : public MenuButtonsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuHostButtonTest, EachButtonFoldsTheGroupsAndCallsTheHostWithTheConfiguredIdOrLink)
{
    const ButtonCase& which = GetParam();
    ASSERT_NE(showMenu(), nullptr);
    openLeft();
    openRight();
    engine::ControlButton* button = (menu->*which.button)();
    // Entering the menu makes host calls of its own, such as the connection test. Clearing them
    // here leaves those that follow from the press.
    hostCalls.clear();
    // The press taps the button's present place on the screen, so it relies on both groups having
    // come to rest unfolded.
    press(button);
    EXPECT_EQ(countHostCalls(which.hostCall), 1u) << which.name << " asks the host: " << which.hostCall;
    EXPECT_FALSE(menu->isLeftMenuOpen()) << which.name << " folds the groups first";
    EXPECT_FALSE(menu->isRightMenuOpen()) << which.name << " folds the groups first";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuHostButtonTest,
    ::testing::Values(
        ButtonCase{"leaderboard", &MenuScene::getLeaderboardBtn, true, std::string("PlayGameUtils showLeaderBoard ") + config::kLeaderboardId},
        ButtonCase{"achievements", &MenuScene::getAchievementBtn, true, "showAchievements"},
        ButtonCase{"facebook", &MenuScene::getFacebookBtn, false,
                   std::string("ActivityUtils openFacebookPage ") + config::kMakerFacebookPageId},
        ButtonCase{"rate", &MenuScene::getRateBtn, false, std::string("ActivityUtils openURL ") + config::kMakerSite + "/url/qvza"},
        ButtonCase{"moreGames", &MenuScene::getMoreGamesBtn, false, "ActivityUtils openURL https://games.nembrisk.example/more"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuButtonsTest, MoreGamesWithoutALinkFromTheHostOpensNothing)
{
    // The recording host holds a reference to this string, so clearing it works although the host
    // was made in SetUp.
    hostMoreGamesLink.clear();
    ASSERT_NE(showMenu(), nullptr);
    openRight();
    hostCalls.clear();
    press(menu->getMoreGamesBtn());
    // Looks for the method's name anywhere in the line, so that a call with an empty link would be
    // caught too.
    for (const std::string& call : hostCalls) EXPECT_EQ(call.find("openURL"), std::string::npos) << call;
    EXPECT_TRUE(logged("no more-games link"));
}

TEST_F(MenuButtonsTest, TheOtherGameButtonOnlyAsksWhetherItIsInstalled)
{
    ASSERT_NE(showMenu(), nullptr);
    openLeft();
    // No getter for this button is used here, so its handler is looked up by the selector name a
    // scene file would hold, colon included.
    engine::ControlHandler handler = menu->onResolveControlSelector(menu, "onAnotherQuarvelinButtonClickListener:");
    ASSERT_TRUE(handler) << "the selector resolves";
    hostCalls.clear();
    handler(menu, engine::kControlEventTouchUpInside);
    // The whole list is compared. The recording host answers that the game is installed, and even
    // so no second call may follow.
    EXPECT_EQ(hostCalls, std::vector<std::string>{"isAppInstalled"});
    EXPECT_FALSE(menu->isLeftMenuOpen());
}

TEST_F(MenuButtonsTest, UnknownSelectorsAndMembersAreRefused)
{
    ASSERT_NE(showMenu(), nullptr);
    // A refusal is an empty handler, which converts to false.
    EXPECT_FALSE(menu->onResolveControlSelector(menu, "onNoSuchButtonClickListener:"));
    EXPECT_FALSE(menu->onResolveMenuItemSelector(menu, "onOptionButtonClickListener:")) << "a control selector is no menu item's";
    EXPECT_FALSE(menu->onResolveControlSelector(nullptr, "onOptionButtonClickListener:")) << "only the menu's own bindings";
    // The reference keeps the sprite alive during the call, so the refusal can come only from the
    // unknown name and not from a missing node.
    engine::RefPtr<engine::Sprite> stray = engine::Sprite::create();
    EXPECT_FALSE(menu->onAssignMember(menu, "noSuchMember", stray.get()));
}

TEST_F(MenuButtonsTest, TheOptionsButtonOpensTheOptionsDialogOverTheMenu)
{
    ASSERT_NE(showMenu(), nullptr);
    openLeft();
    press(menu->getOptionBtn());
    EXPECT_NE(dynamic_cast<OptionDialog*>(topDialog()), nullptr);
    EXPECT_EQ(nembrisk::DialogDirector::sharedDirector()->getParentScene(), menu) << "the menu is the dialogs' parent";
    EXPECT_FALSE(menu->isLeftMenuOpen());
}

TEST_F(MenuButtonsTest, StartWithoutASavedGameResetsAndGoesToLevelOne)
{
    QVPersistence::sharedInstance()->setSavedGame(false);
    ASSERT_NE(showMenu(), nullptr);
    // Any level other than 1 will do: it makes the reset visible, as a level already at 1 would
    // prove nothing.
    Level::sharedLevel()->setCurLevel(7);
    openLeft();
    menu->onStartMenuClickListener(menu);
    EXPECT_FALSE(menu->isLeftMenuOpen());
    EXPECT_EQ(Level::sharedLevel()->getCurLevel(), 1) << "a new game";
    EXPECT_EQ(topDialog(), nullptr) << "no resume prompt";
    // The new scene takes the stage with the next frame. Until the fade is over the running scene
    // is the transition, so the level's tag is looked for only after another 0.8 s.
    step();
    ASSERT_NE(dynamic_cast<engine::TransitionFade*>(running()), nullptr) << "the level fades in";
    runFor(0.8);
    EXPECT_EQ(running()->getTag(), SCENE_LEVEL);
}

TEST_F(MenuButtonsTest, StartWithASavedGameShowsTheResumePromptAndStays)
{
    QVPersistence* settings = QVPersistence::sharedInstance();
    settings->setSavedGame(true);
    // A saved level other than 1 tells the two apart: the level must read 1 while the prompt is
    // open, not the saved 4.
    settings->setSavedLevel(4);
    settings->setSavedMoney(2500);
    ASSERT_NE(showMenu(), nullptr);
    menu->onStartMenuClickListener(menu);
    EXPECT_NE(dynamic_cast<ResumeSavedGameDialog*>(topDialog()), nullptr) << "the resume prompt";
    // Longer than the 0.8 s in which a start without a saved game reaches the level, so a scene
    // change behind the prompt would show.
    runFor(1.2);
    EXPECT_EQ(running()->getTag(), SCENE_MENU) << "the prompt decides where to go";
    EXPECT_EQ(Level::sharedLevel()->getCurLevel(), 1) << "the game was reset before the prompt";
}

TEST_F(MenuButtonsTest, TheDevelopersLevelBoxOpensTheTypedLevelAtOnce)
{
    // Set before showMenu, because the menu takes the switch into account as it is built.
    DebugOptionScene::setShowInputLevel(true);
    ASSERT_NE(showMenu(), nullptr);
    Level::sharedLevel()->setCurLevel(9);
    menu->getLevelInputBox()->setText("1b");
    press(menu->getInputLevelBtn());
    step();
    // One frame after the press the level scene must itself be running. With a fade, the
    // transition would stand here instead.
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running()), nullptr) << "no transition";
    ASSERT_NE(running(), nullptr);
    // Stops the test before front() is called on an empty list, which is undefined.
    ASSERT_GT(running()->getChildrenCount(), 0u);
    EXPECT_NE(dynamic_cast<LevelScene*>(running()->getChildren().front()), nullptr) << "the level scene";
    EXPECT_EQ(Level::sharedLevel()->getCurLevel(), 1) << "the typed level";
}

TEST_F(MenuButtonsTest, ALevelNameTheLevelRefusesKeepsTheMenu)
{
    DebugOptionScene::setShowInputLevel(true);
    ASSERT_NE(showMenu(), nullptr);
    // No text, letters without a number, level zero, a number without a letter, and a letter that
    // is not accepted. The form that works is the "1b" of the test before.
    for (const char* name : {"", "abc", "0a", "12", "1d"}) {
        menu->getLevelInputBox()->setText(name);
        press(menu->getInputLevelBtn());
        step();
        EXPECT_EQ(running()->getTag(), SCENE_MENU) << "\"" << name << "\"";
    }
    // The log is read once after the loop, so this proves that refusals are logged, not that each
    // name was.
    EXPECT_TRUE(logged("refused level name"));
}

} // namespace
} // namespace menutest
