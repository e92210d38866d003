// The keys and the gamepad on the real scenes, through SDL's event queue into the host's key
// routing (KeyInput), one frame at a time as the host loop runs them: what a tap could press and
// in which order, a dialog keeping the focus inside, the mark going back to a closed dialog's
// opener, the shop's select-then-buy, a level's shot and pause, SDL's virtual controller, the
// mouse hiding the mark, and the bindings the help lists.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/menu/MenuScene.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/SSPoint.h"
#include "desktop/DesktopHostPlatform.h"
#include "desktop/FocusTargets.h"
#include "desktop/HelpOverlay.h"
#include "desktop/KeyBindings.h"
#include "desktop/KeyInput.h"
#include "desktop/ScriptedWindowEvents.h"
#include "desktop/services/AchievementsOverlay.h"
#include "Classes/core/GameConfig.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"
#include "flow/flow_fixture.h"
#include "foundation/Dialog.h"
#include "foundation/HostCalls.h"
#include "foundation/StringResource.h"

namespace {

using desktop::FocusTarget;
using desktop::KeyAction;

// Sets a KeyInput beside the flow fixture's game. Tests put events into SDL's queue, and frame()
// carries them through the key routing into the game. What came of it is read from the focus mark,
// the targets the touch dispatcher offers, the dialogs and the scenes built. The key routing
// starts after the game and stops before it, so it never works on a game that is gone.
class KeysFocusTest : public flowtest::FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        keys.start(/*headless=*/true, /*plugVirtualPad=*/true);
    }
    void TearDown() override
    {
        keys.stop();
        FlowTest::TearDown();
    }

    // One host frame: SDL's queue to the key routing, the frame's press handed on, the frame run.
    void frame()
    {
        // The order matters: the whole queue is handled first, then the collected press is handed
        // on once, then the game steps, so a press takes effect in the frame that read it. The 320
        // is the window's height in design units, which together with its height in pixels places
        // the mouse.
        SDL_Event event;
        while (SDL_PollEvent(&event)) keys.handle(event, windowHeight, 320);
        keys.commit();
        step();
    }
    void press(SDL_Keycode key)
    {
        // This only queues the key; nothing happens until frame() reads the queue.
        desktop::pushKeyPress(key, KMOD_NONE, nullptr);
        frame();
    }
    // As the host's script does: last frame's pad buttons let go, this one pressed, then the frame.
    void pressPad(SDL_GameControllerButton button)
    {
        keys.releasePadButtons();
        keys.pressPad(button);
        frame();
    }
    void pushEvent(SDL_Event event)
    {
        // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on error. A
        // failure here leaves only this helper, so the test itself goes on.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        frame();
    }

    // Asks the touch dispatcher afresh on each call, so a list taken before a press can be
    // compared with one taken after it.
    std::vector<FocusTarget> targets()
    {
        std::vector<FocusTarget> found;
        desktop::collectFocusTargets(engine::Director::getInstance().getTouchDispatcher(), found);
        return found;
    }
    std::vector<engine::Vec2> pressPoints()
    {
        std::vector<engine::Vec2> points;
        for (const FocusTarget& target : targets()) points.push_back(target.pressPoint);
        return points;
    }
    const engine::Node* marked()
    {
        // The scene may have changed since the last frame; refreshing first keeps the mark from
        // being read off targets that are no longer offered.
        keys.focus().refresh();
        const FocusTarget* target = keys.focus().focused();
        return target ? target->node : nullptr;
    }
    // Moves the mark (shown) with `key` until it is on `node`; false when it never gets there.
    bool markOn(const engine::Node* node, SDL_Keycode key = SDLK_RIGHT)
    {
        // While the mark is hidden the first key only shows it, so that press is spent before the
        // moves are counted.
        if (!keys.focus().isMarkShown()) press(key);
        // When nothing lies that way an arrow goes on in reading order, so repeated presses may
        // reach a target that is not in line. The limit of 12 ends the search when they go round
        // without meeting it.
        for (int i = 0; i < 12 && marked() != node; ++i) press(key);
        return marked() == node;
    }
    static bool isWithin(const engine::Node* node, const engine::Node* ancestor)
    {
        // A node counts as being within itself; a null node is within nothing.
        for (; node; node = node->getParent()) {
            if (node == ancestor) return true;
        }
        return false;
    }

    desktop::KeyInput keys;
    // At 640 pixels for 320 units, two pixels make one unit. A test that resizes the window must
    // change this too, or the mouse lands in the wrong place.
    float windowHeight = 640;   // pixels, for the mouse's coordinates
};

TEST_F(KeysFocusTest, TheMenuOffersItsStartItemThenItsTogglesAndTheFoldedOutButtonsInReadingOrder)
{
    MenuScene* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    // The right toggle keeps 20 units from the right edge, so its place follows from the window's
    // width.
    const float right = engine::Director::getInstance().getWinSize().width - 20;
    const std::vector<engine::Vec2> points = pressPoints();
    const std::vector<engine::Vec2> expected = {{114, 130}, {20, 20}, {right, 20}};
    ASSERT_EQ(points.size(), expected.size()) << "the folded buttons rest unseen under their toggles";
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(points[i].fuzzyEquals(expected[i], 1)) << "the start item, then the bottom row left to right: " << i;
    }
    EXPECT_EQ(targets().front().node, startItem(menu));

    // The listener is called directly, because this test is about the targets and not about how a
    // key presses the toggle.
    menu->onMenu1ButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    // Gives the buttons time to fold out before the targets are read.
    runFor(0.35);
    const std::vector<FocusTarget> open = targets();
    // The three targets from before and the three buttons of the left toggle. The buttons stand
    // above the bottom row, so they come between the start item and the two toggles; the numbers
    // in the messages are their heights.
    ASSERT_EQ(open.size(), 6u);
    EXPECT_EQ(open[1].node, menu->getLeaderboardBtn()) << "from the top down: 108";
    EXPECT_EQ(open[2].node, menu->getAchievementBtn()) << "80";
    EXPECT_EQ(open[3].node, menu->getOptionBtn()) << "52";
    EXPECT_EQ(open[5].node, menu->getMenu2Btn()) << "the right toggle ends the bottom row";
}

TEST_F(KeysFocusTest, TheFirstKeyShowsTheMarkTheNextMoveItAndEnterPressesWhatItIsOnAsATap)
{
    QVPersistence::sharedInstance()->setSavedGame(true);   // start opens the resume prompt
    MenuScene* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(keys.focus().isMarkShown());
    press(SDLK_RETURN);
    EXPECT_TRUE(keys.focus().isMarkShown()) << "the first key brings the mark back";
    EXPECT_EQ(dialogCount(), 0u) << "and does nothing else";
    EXPECT_EQ(marked(), startItem(menu)) << "the mark starts on the first target in reading order";

    press(SDLK_RIGHT);
    // The start item is at x 114, and the right toggle is the only target with a greater x,
    // however low it stands.
    EXPECT_EQ(marked(), menu->getMenu2Btn()) << "right of the start item: the right toggle, low as it stands";
    press(SDLK_LEFT);
    // From the right toggle both other targets lie to the left; the one on the same row wins over
    // the start item, which is 110 units higher.
    EXPECT_EQ(marked(), targets()[1].node) << "left of it: the left toggle on its row";
    press(SDLK_LEFT);
    // The left toggle at x 20 has nothing to its left, so the mark steps back from index 1 to
    // index 0 of the reading order.
    EXPECT_EQ(marked(), startItem(menu)) << "nothing further left: the one before in reading order";

    press(SDLK_RETURN);
    // Lets the dialog finish opening before its targets are read.
    runFor(1.1);
    ASSERT_EQ(dialogCount(), 1u) << "Enter pressed the start item as a tap does: the resume prompt";
    for (const FocusTarget& target : targets()) {
        EXPECT_TRUE(isWithin(target.node, topDialog())) << "a dialog on top keeps the focus inside it";
    }
    EXPECT_TRUE(isWithin(marked(), topDialog())) << "the mark went into the dialog";

    press(SDLK_ESCAPE);
    runFor(1.1);
    ASSERT_EQ(dialogCount(), 0u) << "Escape is the back key: the dialog closed";
    EXPECT_EQ(marked(), startItem(menu)) << "the mark goes back to the item that opened the dialog";
    // With a saved game, start asks first, and backing out of the question must not have built a
    // level.
    EXPECT_EQ(built("LevelScene"), 0);
}

TEST_F(KeysFocusTest, InTheShopTheFirstPressOnAnItemSelectsItAndTheSecondBuysIt)
{
    ShopScene* shop = openShop(2, 5000);
    ASSERT_NE(shop, nullptr);
    runFor(1);
    std::vector<FocusTarget> offered = targets();
    // At least one item and the sign that leads on to the next level.
    ASSERT_GE(offered.size(), 2u);
    EXPECT_EQ(offered.back().node, shop->getNextLevelButton()) << "the sign stands below the desk";
    // Compares neighbours among the items only and leaves out the sign at the end: with four
    // targets, i takes 0 and 1 and compares the pairs 0-1 and 1-2.
    for (std::size_t i = 0; i + 2 < offered.size(); ++i) {
        EXPECT_LT(offered[i].pressPoint.x, offered[i + 1].pressPoint.x) << "the items left to right";
    }
    int kind = -1;
    // Which items are on offer is not fixed here, so the kind is found by looking for the item
    // whose picture is the first target. The picture is what takes the press, not the item node
    // around it.
    for (int k = 0; k < ShopScene::kItemCount; ++k) {
        if (shop->getShopItem(k)->getChildByTag(ShopScene::kItemPictureTag) == offered.front().node) kind = k;
    }
    ASSERT_GE(kind, 0) << "the first target is an item's picture";
    // An item node carries its price as its tag. It is read before the purchase, while the item is
    // still on the desk.
    const float price = static_cast<float>(shop->getShopItem(kind)->getTag());

    ASSERT_TRUE(markOn(offered.front().node));
    press(SDLK_RETURN);
    runFor(0.2);
    EXPECT_EQ(shop->getSelectedItem(), kind) << "the first press selects";
    // Selecting must cost nothing; without this check a first press that already bought would show
    // up only at the second.
    EXPECT_FLOAT_EQ(Level::sharedLevel()->getMoney(), 5000);
    press(SDLK_SPACE);
    EXPECT_FLOAT_EQ(Level::sharedLevel()->getMoney(), 5000 - price) << "the second buys";
    EXPECT_FALSE(shop->getShopItem(kind)->isVisible());
    EXPECT_EQ(targets().size(), offered.size() - 1) << "a bought item is no target any more";
    // The mark stood on the item that has just gone, so it has to find another target by itself.
    EXPECT_NE(marked(), nullptr) << "the mark moved on";
}

TEST_F(KeysFocusTest, InAPlayedLevelDownShootsInTheShootingAreaAndPOpensThePauseDialogAndClosesIt)
{
    ASSERT_NE(startPlaying("1a"), nullptr);
    std::vector<engine::Vec2> touches;
    // The object's value does not matter; it serves as the handle by which the callback is added
    // and removed again.
    engine::RefPtr<engine::Ref> observer(engine::Bool::create(true));
    // The callback writes into the local `touches`, so it must not stay registered once the test
    // is over.
    engine::NotificationCenter::getInstance().addObserver(observer.get(), "touch-location-notification", [&](engine::Ref* point) {
        if (auto* at = dynamic_cast<SSPoint*>(point)) touches.emplace_back(at->x, at->y);
    });
    // No mark has to be shown first: in play the key shoots at once, while in a menu the first key
    // would only bring the mark back.
    press(SDLK_DOWN);
    ASSERT_EQ(touches.size(), 1u) << "Down is a tap in the level";
    EXPECT_LE(touches[0].y, 250) << "in the shooting area";
    EXPECT_EQ(dialogCount(), 0u);

    press(SDLK_p);
    runFor(1.1);
    ASSERT_EQ(dialogCount(), 1u) << "P pressed the pause button";
    press(SDLK_DOWN);
    EXPECT_EQ(touches.size(), 1u) << "with the pause dialog up Down moves the mark, it shoots nothing";
    // Pause means the same in play and in menus, which is why the one key both opens and closes
    // the dialog.
    press(SDLK_p);
    runFor(1.1);
    EXPECT_EQ(dialogCount(), 0u) << "P again closed the dialog";
    engine::NotificationCenter::getInstance().removeAllObservers(observer.get());
}

TEST_F(KeysFocusTest, TheVirtualControllerIsPluggedInAndItsPadStickAndAPressLikeKeys)
{
    MenuScene* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    // SDL announces the controller through its event queue, so one frame has to read that event
    // before the controller counts as open.
    frame();
    ASSERT_EQ(keys.gamepads().openCount(), 1u) << "SDL announced the virtual controller and it was opened";
    // The mark was still hidden, so this press shows it on the start item and does not move it.
    pressPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_TRUE(keys.focus().isMarkShown()) << "the d-pad brings the mark back";
    EXPECT_EQ(marked(), startItem(menu));

    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // Axis values run from -32768 to 32767 and positive y points down, so this is about 92 percent
    // of the way.
    stick.caxis.value = 30000;   // pushed down
    pushEvent(stick);
    EXPECT_EQ(marked(), targets()[1].node) << "the stick pushed down moves the mark below";
    // About 61 percent of the way: the stick still counts as held, so a stick that trembles on its
    // way back does not move the mark again.
    stick.caxis.value = 20000;   // still past the let-go share: no second move
    pushEvent(stick);
    EXPECT_EQ(marked(), targets()[1].node);
    // The stick has to come back to the middle before its next push counts as a new move.
    stick.caxis.value = 0;
    pushEvent(stick);
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    stick.caxis.value = 30000;
    pushEvent(stick);
    EXPECT_EQ(marked(), targets()[2].node) << "then right";

    pressPad(SDL_CONTROLLER_BUTTON_A);
    runFor(0.4);
    EXPECT_TRUE(menu->isRightMenuOpen()) << "A pressed the right toggle as a tap does";
}

TEST_F(KeysFocusTest, TheMouseHidesTheMarkAndLightsWhatItIsOverAndTheNextKeyOnlyBringsTheMarkBack)
{
    MenuScene* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    // The mark has to be shown first, or its hiding by the mouse would prove nothing.
    press(SDLK_DOWN);
    ASSERT_TRUE(keys.focus().isMarkShown());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 228;   // (114, 130) in design units of a 640-pixel-high window
    // Window pixels run down from the top and design units up from the bottom: (320 - 130) * 2 =
    // 380, and 114 * 2 = 228 across.
    motion.motion.y = 380;
    pushEvent(motion);
    EXPECT_FALSE(keys.focus().isMarkShown()) << "the mouse moved";
    // Which target lies under the mouse is worked out against the current targets, so they are
    // refreshed before asking.
    keys.focus().refresh();
    ASSERT_NE(keys.focus().hovered(), nullptr);
    EXPECT_EQ(keys.focus().hovered()->node, startItem(menu)) << "the item under the mouse is lit";
    press(SDLK_RETURN);
    EXPECT_TRUE(keys.focus().isMarkShown());
    // Waits as long as the real press below does, so a level started by mistake would have been
    // built by now.
    runFor(1);
    EXPECT_EQ(built("LevelScene"), 0) << "the key after the mouse only brought the mark back";
    press(SDLK_RETURN);
    runFor(1);
    EXPECT_EQ(built("LevelScene"), 1) << "the next one pressed the start item";
}

// The desktop's achievements list is one of the game's dialogs: the mark moves over its close and
// page buttons only, Enter turns its pages, and Escape closes it as the menu's back key.
TEST_F(KeysFocusTest, TheAchievementsListKeepsTheMarkOnItsButtonsAndTurnsItsPagesWithEnter)
{
    // The achievements button opens this list only with the desktop's host platform in place, so
    // it is installed before the menu is shown.
    desktop::DesktopHostPlatform::install({}, false, [](const std::string&) {});
    MenuScene* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    // The first press shows the mark on the start item, the next one takes it left to the toggle.
    ASSERT_TRUE(markOn(targets()[1].node, SDLK_LEFT)) << "the left toggle";
    press(SDLK_RETURN);
    runFor(0.4);
    ASSERT_TRUE(markOn(menu->getAchievementBtn(), SDLK_UP));
    press(SDLK_RETURN);
    runFor(1.2);
    auto* list = dynamic_cast<desktop::AchievementsOverlay*>(topDialog());
    ASSERT_NE(list, nullptr) << "Enter on the achievements button opened the list";
    std::vector<const engine::Node*> offered;
    for (const FocusTarget& target : targets()) offered.push_back(target.node);
    // The back button is left out on the first page, and the exact comparison also fails if any
    // target of the menu behind the list is still offered.
    EXPECT_EQ(offered, (std::vector<const engine::Node*>{list->closeButton(), list->forwardButton()}))
        << "on the first page: the close button at the top, the forward button below; nothing of the menu";

    ASSERT_TRUE(markOn(list->forwardButton(), SDLK_DOWN));
    press(SDLK_RETURN);
    EXPECT_EQ(list->page(), 1) << "Enter pressed the forward button as a tap does";
    EXPECT_EQ(targets().size(), 3u) << "the back button has come";
    press(SDLK_ESCAPE);
    runFor(1.2);
    EXPECT_EQ(dialogCount(), 0u) << "Escape closed the list";
    nembrisk::setHostStringCallBackend({});  // it holds the desktop's services
}

TEST_F(KeysFocusTest, AfterAResizeTheMouseFindsWhatIsUnderItOnTheFittedSceneAndKeysStillPressIt)
{
    MenuScene* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    engine::Director& director = engine::Director::getInstance();
    // Taken in the scene's own units before any resize. Both window shapes below are measured
    // against this one point.
    const engine::Vec2 start = centreOf(startItem(menu));
    struct Case {
        float width;
        float height;
    };
    // Wider than the menu's 568 x 320 layout (bars left and right) and taller (bars above and below).
    for (const Case& c : {Case{1900, 500}, Case{600, 900}}) {
        // With the height fixed at 320 units, 1900 x 500 pixels give a view 1216 units wide and
        // 600 x 900 one of about 213, so the 568-unit menu is too narrow for the first and too
        // wide for the second.
        director.resizeFrame({c.width, c.height});
        // frame() passes this height to the key routing, which needs it to turn mouse pixels into
        // units.
        windowHeight = c.height;
        const engine::SceneFit fit = director.getSceneFit();
        // An identity fit would make every check below pass without testing the conversion.
        ASSERT_FALSE(fit.isIdentity()) << c.width << "x" << c.height << ": the menu made before is shown fitted";
        // The window pixel where the start item is shown: the fit, then view units to pixels.
        const engine::Vec2 shown = fit.sceneToView().apply(start);
        // For the 500-pixel window this is 1.5625 pixels to a unit, for the 900-pixel one 2.8125.
        const float pixelsPerUnit = c.height / 320;
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = static_cast<Sint32>(shown.x * pixelsPerUnit);
        // The view counts up from the bottom and the mouse down from the top, hence the 320 minus
        // y.
        motion.motion.y = static_cast<Sint32>((320 - shown.y) * pixelsPerUnit);
        pushEvent(motion);
        keys.focus().refresh();
        ASSERT_NE(keys.focus().hovered(), nullptr) << c.width << "x" << c.height << " at " << motion.motion.x << ", " << motion.motion.y;
        EXPECT_EQ(keys.focus().hovered()->node, startItem(menu)) << c.width << "x" << c.height << ": lit where it is shown";
        // On a bar beside the scene (the window's first pixels): nothing of the scene is there.
        motion.motion.x = motion.motion.y = 1;
        pushEvent(motion);
        keys.focus().refresh();
        EXPECT_EQ(keys.focus().hovered(), nullptr) << c.width << "x" << c.height << ": nothing lit on a bar";
        // The mouse has hidden the mark, so Down only brings it back and does not move it. That is
        // why it is still on the start item in both rounds and after the loop.
        press(SDLK_DOWN);
        EXPECT_TRUE(keys.focus().isMarkShown());
        ASSERT_NE(keys.focus().focused(), nullptr);
        EXPECT_TRUE(keys.focus().focused()->pressPoint.fuzzyEquals(start, 1))
            << "the mark's target keeps the scene's own units, whatever the window";
    }
    EXPECT_EQ(marked(), startItem(menu));
    // The loop left the mark shown, so this Enter presses straight away.
    press(SDLK_RETURN);
    runFor(1);
    EXPECT_EQ(built("LevelScene"), 1) << "Enter pressed the start item of the fitted menu";
}

TEST(KeyBindings, EachKeyAndButtonMeansOneThingInALevelAndOneInTheMenus)
{
    // A key has two meanings side by side, one for a level in play and one for menus and dialogs.
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        KeyAction inPlay;
        KeyAction inMenus;
    };
    // Shift leaves an arrow its meaning, while Alt with Return and Ctrl with P take theirs away. A
    // key without a meaning must give None in both columns, so the window and the system can use
    // it.
    const Case keys[] = {
        {SDLK_SPACE, 0, KeyAction::Shoot, KeyAction::Press},
        {SDLK_DOWN, 0, KeyAction::Shoot, KeyAction::Down},
        {SDLK_UP, 0, KeyAction::Dynamite, KeyAction::Up},
        {SDLK_LEFT, 0, KeyAction::None, KeyAction::Left},
        {SDLK_RIGHT, KMOD_LSHIFT, KeyAction::None, KeyAction::Right},
        {SDLK_RETURN, 0, KeyAction::None, KeyAction::Press},
        {SDLK_KP_ENTER, 0, KeyAction::None, KeyAction::Press},
        {SDLK_RETURN, KMOD_LALT, KeyAction::None, KeyAction::None},   // the window's full-screen switch
        {SDLK_p, 0, KeyAction::Pause, KeyAction::Pause},
        {SDLK_p, KMOD_LCTRL, KeyAction::None, KeyAction::None},
        {SDLK_ESCAPE, 0, KeyAction::Back, KeyAction::Back},
        {SDLK_BACKSPACE, 0, KeyAction::Back, KeyAction::Back},
        {SDLK_F1, 0, KeyAction::Help, KeyAction::Help},
        {SDLK_F11, 0, KeyAction::None, KeyAction::None},   // the window's
        {SDLK_a, 0, KeyAction::None, KeyAction::None},
    };
    // The lookup takes no game state and returns both meanings at once; choosing between them is
    // left to the caller.
    for (const Case& c : keys) {
        const desktop::KeyMeaning meaning = desktop::meaningOfKey(c.key, c.modifiers);
        EXPECT_EQ(meaning.inPlay, c.inPlay) << SDL_GetKeyName(c.key) << " with " << c.modifiers;
        EXPECT_EQ(meaning.inMenus, c.inMenus) << SDL_GetKeyName(c.key) << " with " << c.modifiers;
    }
    struct ButtonCase {
        SDL_GameControllerButton button;
        KeyAction inPlay;
        KeyAction inMenus;
    };
    // The controller's Back button opens the help, and it is B that goes back. X and Y have a
    // meaning only in play.
    const ButtonCase buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyAction::Shoot, KeyAction::Press},
        {SDL_CONTROLLER_BUTTON_B, KeyAction::Back, KeyAction::Back},
        {SDL_CONTROLLER_BUTTON_X, KeyAction::Dynamite, KeyAction::None},
        {SDL_CONTROLLER_BUTTON_Y, KeyAction::Dynamite, KeyAction::None},
        {SDL_CONTROLLER_BUTTON_START, KeyAction::Pause, KeyAction::Pause},
        {SDL_CONTROLLER_BUTTON_BACK, KeyAction::Help, KeyAction::Help},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyAction::Dynamite, KeyAction::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyAction::None, KeyAction::Left},
        {SDL_CONTROLLER_BUTTON_GUIDE, KeyAction::None, KeyAction::None},
    };
    for (const ButtonCase& c : buttons) {
        const desktop::KeyMeaning meaning = desktop::meaningOfButton(c.button);
        EXPECT_EQ(meaning.inPlay, c.inPlay) << SDL_GameControllerGetStringForButton(c.button);
        EXPECT_EQ(meaning.inMenus, c.inMenus) << SDL_GameControllerGetStringForButton(c.button);
    }
}

TEST(FocusOrder, ReadingOrderGathersRowsAndArrowsGoToTheNearestThatWayElseRoundTheOrder)
{
    // A dialog's layout: a close button top right, two buttons side by side, one below them.
    auto at = [](float x, float y) { return FocusTarget{nullptr, {x - 20, y - 10, 40, 20}, {x, y}}; };
    // Each target is a box of 40 x 20 with its press point in the middle; the one at (200, 100)
    // spans 180 to 220 and 90 to 110. They are listed out of order on purpose, so that the sorting
    // has something to do.
    std::vector<FocusTarget> targets = {at(200, 100), at(300, 160), at(100, 104), at(150, 40)};
    // The moves below use the indexes after sorting: 0 is (300, 160), 1 is (100, 104), 2 is (200,
    // 100) and 3 is (150, 40).
    desktop::sortInReadingOrder(targets);
    std::vector<engine::Vec2> order;
    for (const FocusTarget& target : targets) order.push_back(target.pressPoint);
    EXPECT_EQ(order, (std::vector<engine::Vec2>{{300, 160}, {100, 104}, {200, 100}, {150, 40}}))
        << "top down; 104 and 100 share a row, read left to right";
    using desktop::FocusDirection;
    struct Move {
        int from;
        FocusDirection direction;
        int to;
    };
    // Up from (150, 40) has two candidates, both 50 units to the side: (200, 100) is 60 higher and
    // (100, 104) is 64 higher, so index 2 wins. Down from the same target finds nothing and goes
    // round from the last index to 0.
    const Move moves[] = {
        {1, FocusDirection::Right, 2}, {2, FocusDirection::Left, 1}, {1, FocusDirection::Down, 3},
        {3, FocusDirection::Up, 2},    // the nearer of the two above
        {2, FocusDirection::Up, 0},    // its row mate is beside it, not above
        {0, FocusDirection::Left, 2},  {0, FocusDirection::Right, 1},  // none that way: the next in order
        {3, FocusDirection::Down, 0},  {1, FocusDirection::Left, 0},   // round the end
    };
    for (const Move& move : moves) {
        EXPECT_EQ(desktop::neighbourOf(targets, move.from, move.direction), move.to)
            << "from " << move.from << " way " << static_cast<int>(move.direction);
    }
    // With no targets there is no neighbour, and -1 says so.
    EXPECT_EQ(desktop::neighbourOf({}, 0, FocusDirection::Down), -1);
    // (105, 100) lies in the box of target 1, which spans 80 to 120 and 94 to 114; it need not be
    // the press point itself. (0, 0) lies in no box.
    EXPECT_EQ(desktop::targetAt(targets, {105, 100}), 1);
    EXPECT_EQ(desktop::targetAt(targets, {0, 0}), -1);
}

// Adds nothing to the fixture; it only gives the tests of the help texts a suite name of their
// own.
class HelpTextsTest : public gametest::GameTest {};

TEST_F(HelpTextsTest, EveryLanguageHasEachOfTheHostsTextsAndNoOther)
{
    // The first language file serves as the reference that all the others are held against.
    engine::Dictionary* english = engine::PropertyList::readDictionaryFromFile(desktop::HostTexts::fileBeside(LANGUAGE_FILES[0]));
    ASSERT_NE(english, nullptr);
    const std::vector<std::string> keys = english->allKeys();
    // An empty or cut-off reference would let every other language pass.
    ASSERT_GE(keys.size(), 20u);
    for (const char* file : LANGUAGE_FILES) {
        const std::string name = desktop::HostTexts::fileBeside(file);
        engine::Dictionary* texts = engine::PropertyList::readDictionaryFromFile(name);
        ASSERT_NE(texts, nullptr) << name;
        // Keys in a dictionary are unique, so the same number of keys together with the presence
        // of each reference key below means the same set: none missing and none extra.
        EXPECT_EQ(texts->allKeys().size(), keys.size()) << name;
        for (const std::string& key : keys) {
            const auto* text = texts->objectForKeyAs<engine::String>(key);
            ASSERT_NE(text, nullptr) << name << " lacks " << key;
            EXPECT_GT(text->length(), 0u) << name << ": " << key;
        }
    }
    // Only the file name is swapped; the language's folder stays.
    EXPECT_EQ(desktop::HostTexts::fileBeside("th.lproj/strings.plist"), "th.lproj/desktop.plist");
}

TEST_F(HelpTextsTest, TheHelpListsEveryBindingInEachOfTheFiveLanguages)
{
    launchGame();
    // One object serves all the languages, so the test also shows that it takes up a change of
    // language and does not keep the texts it read first.
    desktop::HostTexts texts;
    // The list of codes ends with a null pointer.
    for (int i = 0; LANGUAGE_CODES[i]; ++i) {
        const char* language = LANGUAGE_CODES[i];
        nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(language);
        const std::vector<desktop::HelpRow> rows = desktop::helpRows(texts);
        EXPECT_EQ(texts.language(), language);
        // Every language must give the same number of rows. The indexes used below rely on their
        // order too, so a binding added or moved changes this number or those indexes.
        ASSERT_EQ(rows.size(), 14u) << language;
        for (const desktop::HelpRow& row : rows) {
            // Other kinds of row need no keys, so only the bindings are checked for them.
            if (row.kind == desktop::HelpRow::Kind::Binding) {
                EXPECT_FALSE(row.what.empty()) << language;
                EXPECT_FALSE(row.keys.empty()) << language << ": " << row.what;
            }
        }
        EXPECT_EQ(rows[1].gamepad.substr(0, 1), "A") << language << ": A shoots";
        // A language that had fallen back to the English text would show exactly these words.
        if (std::string(language) != "english") {
            EXPECT_NE(rows[1].what, "Shoot the claw") << language << " has its own words";
        }
    }
    // The loop leaves the last language set in the shared instance; the exact English texts below
    // need it set back.
    nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode("english");
    const std::vector<desktop::HelpRow> rows = desktop::helpRows(texts);
    EXPECT_EQ(rows[1].what, "Shoot the claw");
    // The keys shown agree with the binding table: Space and Down shoot in play. The arrows are
    // written as escapes for their Unicode characters.
    EXPECT_EQ(rows[1].keys, "Space, \u2193");
    EXPECT_EQ(rows[1].gamepad, "A, D-pad \u2193");
    EXPECT_EQ(rows[2].keys, "\u2191");
    EXPECT_EQ(rows[2].gamepad, "X, Y, D-pad \u2191");
    EXPECT_EQ(rows[3].keys, "P");
    EXPECT_EQ(rows[4].keys, "Esc, Backspace") << "the phone's back key is on no keyboard";
    // Rows from here on cover the menus, where the same arrows move the mark instead of shooting
    // or throwing dynamite.
    EXPECT_EQ(rows[6].keys, "\u2191 \u2193 \u2190 \u2192");
    EXPECT_EQ(rows[6].gamepad, "D-pad, left stick");
    EXPECT_EQ(rows[7].keys, "Space, Enter");
    EXPECT_EQ(rows[10].keys, "F1");
    EXPECT_EQ(rows[10].gamepad, "Back/Select");
}

} // namespace
