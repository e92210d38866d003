// Every button and handler that leads to another screen or opens a dialog does so once, however it
// is pressed in one frame: a double tap inside 1/60 s, two fingers, a tap with the back key, or its
// handler called twice (the same frame, from the game's own code). Each case counts the
// full-screen scenes built and taking the stage, the dialogs shown and the requests to leave the app.
#include <functional>
#include <string>

#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/dialogs/ResumeSavedGameDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "flow_fixture.h"
#include "foundation/QuestionDialog.h"

namespace flowtest {
namespace {

// BackTwice needs no node. The other four need something to aim at or activate, so a setup that
// returns null fits BackTwice alone.
enum class Press { DoubleTap, TwoFingers, TapAndBack, HandlerTwice, BackTwice };

const char* pressName(Press press)
{
    switch (press) {
    case Press::DoubleTap: return "DoubleTap";
    case Press::TwoFingers: return "TwoFingers";
    case Press::TapAndBack: return "TapAndBack";
    case Press::HandlerTwice: return "HandlerTwice";
    case Press::BackTwice: return "BackTwice";
    }
    return "?";
}

class OnePressTest;
// Brings the game to the moment of the press; returns what is pressed (null: the back key).
using SetUp = std::function<engine::Node*(OnePressTest&)>;

// The table fills this in by position: {1, 0, 0} is one scene, {0, 1, 0} one dialog and {0, 0, 1}
// one request to leave the app.
struct Outcome {
    int scenes = 0;       // built, and taking the stage
    int dialogs = 0;      // shown
    int leaveApp = 0;     // requests to close the app
};

struct Case {
    const char* name;
    SetUp setUp;
    // However it is pressed, as after one press (with the back key in the same frame, a dialog the
    // press opened may close again: it was still shown once).
    Outcome outcome;
    // Game time run after the press before anything is counted. It must cover the whole way to the
    // next screen, or the scene would not yet have taken the stage: leaving a paused level gets 7
    // or 9 seconds, opening a dialog 2 or 2.5.
    double settleSeconds;
};

constexpr double kSlide = 1.1;  // a dialog's slide in, and a little more

// The helpers are public, and step is made so too, because the setup lambdas in the case table are
// not members and reach the fixture from outside.
class OnePressTest : public FlowTest, public ::testing::WithParamInterface<std::tuple<Case, Press>> {
public:
    using FlowTest::step;
    MenuScene* menuWithLeftGroupOpen()
    {
        MenuScene* menu = showMenu();
        menu->onMenu1ButtonClickListener(nullptr, 0);
        runFor(0.4);
        return menu;
    }
    // Calls the menu's handler directly, then waits out the slide so that the buttons are at rest
    // before their centres are read. If some other dialog or none is on top, the cast gives null,
    // which the case passes on and the test reports.
    OptionDialog* optionDialog()
    {
        MenuScene* menu = showMenu();
        menu->onOptionButtonClickListener(nullptr, 0);
        runFor(kSlide);
        return dynamic_cast<OptionDialog*>(topDialog());
    }
    // With the saved-game flag set, start opens this dialog instead of leading to a level, so the
    // flag is set before the handler runs.
    ResumeSavedGameDialog* resumeDialog()
    {
        QVPersistence::sharedInstance()->setSavedGame(true);
        showMenu()->onStartMenuClickListener(nullptr);
        runFor(kSlide);
        return dynamic_cast<ResumeSavedGameDialog*>(topDialog());
    }
    // Works on whichever scene is on stage, so the caller opens that first; the menu and the shop
    // cases both use it.
    nembrisk::QuestionDialog* exitQuestion()
    {
        pressBack();
        step();
        runFor(kSlide);
        return dynamic_cast<nembrisk::QuestionDialog*>(topDialog());
    }

    // Gives the game one kind of press and then a single frame, so both halves of the press fall
    // into that frame. A null target is accepted with BackTwice only; otherwise the assertion ends
    // this function, not its caller.
    void press(engine::Node* target, Press how)
    {
        if (how == Press::BackTwice) {
            pressBack();
            pressBack();
            step();
            return;
        }
        ASSERT_NE(target, nullptr);
        // Read once, before the first touch, so that the second touch lands on the same spot even
        // if the first one set the button moving.
        const engine::Vec2 at = centreOf(target);
        switch (how) {
        case Press::DoubleTap:
            tap(at);
            tap(at);
            break;
        // Both fingers are down before either lifts, so the two touches overlap; in a double tap
        // the first is over before the second begins.
        case Press::TwoFingers:
            touchDown(at, 0);
            touchDown(at, 1);
            touchUp(at, 0);
            touchUp(at, 1);
            break;
        case Press::TapAndBack:
            tap(at);
            pressBack();
            break;
        case Press::HandlerTwice: {
            // The button's own activation, twice within one frame's actions.
            engine::RefPtr<engine::Node> keep(target);
            // The lambda holds its own reference to the node, which keeps it alive for the second
            // activation even if the first one takes its dialog or scene apart.
            auto activate = [keep] {
                // Buttons and menu items are activated by different calls. A node of neither type
                // would do nothing, and the case would fail because each button case expects one
                // scene, dialog or request.
                if (auto* button = dynamic_cast<engine::ControlButton*>(keep.get())) {
                    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
                } else if (auto* item = dynamic_cast<engine::MenuItem*>(keep.get())) {
                    item->activate();
                }
            };
            // Run as an action of the scene, the two activations happen back to back inside the
            // step below, with no frame between them.
            engine::Director::getInstance().getRunningScene()->runAction(engine::CallFunc::create([activate] {
                activate();
                activate();
            }));
            break;
        }
        case Press::BackTwice: break;
        }
        step();
    }
};

// Of the 23 entries three are back-key cases, which makes 20 * 4 + 3 = 83 tests. An entry whose
// setup returns null on purpose must have "BackKey" in its name, because allPresses chooses the
// kind of press by that text.
const Case kCases[] = {
    {"MenuStart", [](OnePressTest& t) -> engine::Node* { return FlowTest::startItem(t.showMenu()); }, {1, 0, 0}, 2},
    {"MenuStartWithASavedGame",
     [](OnePressTest& t) -> engine::Node* {
         QVPersistence::sharedInstance()->setSavedGame(true);
         return FlowTest::startItem(t.showMenu());
     },
     {0, 1, 0}, 2},
    {"MenuOptions", [](OnePressTest& t) -> engine::Node* { return t.menuWithLeftGroupOpen()->getOptionBtn(); }, {0, 1, 0}, 2},
    {"MenuExitItem",
     [](OnePressTest& t) -> engine::Node* {
         DebugOptionScene::setShowExitBtn(true);
         return t.showMenu()->getExitMenuItem();
     },
     {0, 1, 0}, 2},
    {"MenuDeveloperLevelBox",
     [](OnePressTest& t) -> engine::Node* {
         DebugOptionScene::setShowInputLevel(true);
         MenuScene* menu = t.showMenu();
         menu->getLevelInputBox()->setText("2a");
         return menu->getInputLevelBtn();
     },
     {1, 0, 0}, 2},
    {"MenuBackKey", [](OnePressTest& t) -> engine::Node* { t.showMenu(); return nullptr; }, {0, 1, 0}, 2},
    {"MenuExitQuestionYes",
     [](OnePressTest& t) -> engine::Node* {
         t.showMenu();
         nembrisk::QuestionDialog* question = t.exitQuestion();
         return question ? question->getPositiveButton() : nullptr;
     },
     {0, 0, 1}, 2},
    {"ResumeDialogResume",
     [](OnePressTest& t) -> engine::Node* {
         ResumeSavedGameDialog* dialog = t.resumeDialog();
         return dialog ? dialog->getResumeBtn() : nullptr;
     },
     {1, 0, 0}, 2},
    {"ResumeDialogNewGame",
     [](OnePressTest& t) -> engine::Node* {
         ResumeSavedGameDialog* dialog = t.resumeDialog();
         return dialog ? dialog->getNewGameBtn() : nullptr;
     },
     {1, 0, 0}, 2},
    {"OptionsLanguage",
     [](OnePressTest& t) -> engine::Node* {
         OptionDialog* dialog = t.optionDialog();
         return dialog ? dialog->getLanguageBtn() : nullptr;
     },
     {0, 1, 0}, 2.5},
    {"OptionsInstruction",
     [](OnePressTest& t) -> engine::Node* {
         OptionDialog* dialog = t.optionDialog();
         return dialog ? dialog->getInstructionBtn() : nullptr;
     },
     {0, 1, 0}, 2.5},
    {"OptionsAbout",
     [](OnePressTest& t) -> engine::Node* {
         OptionDialog* dialog = t.optionDialog();
         return dialog ? dialog->getAboutBtn() : nullptr;
     },
     {0, 1, 0}, 2.5},
    {"OptionsDeveloperScreen",
     [](OnePressTest& t) -> engine::Node* {
         OptionDialog::setShowDebugOptionBtn(true);
         OptionDialog* dialog = t.optionDialog();
         return dialog ? dialog->getDebugOptionMenuItem() : nullptr;
     },
     {1, 0, 0}, 1},
    {"DeveloperScreenBack",
     [](OnePressTest& t) -> engine::Node* {
         engine::Director::getInstance().replaceScene(DebugOptionScene::scene());
         // Lets the replaced scene take the stage before its item is looked up, and puts its
         // building and staging ahead of the baseline counts.
         t.step();
         return FlowTest::developerScreenBackItem();
     },
     {1, 0, 0}, 2},
    {"ShopNextLevel", [](OnePressTest& t) -> engine::Node* { return t.openShop(2, 5000)->getNextLevelButton(); }, {1, 0, 0}, 2.5},
    {"ShopBackKey", [](OnePressTest& t) -> engine::Node* { t.openShop(2, 5000); return nullptr; }, {0, 1, 0}, 2},
    {"ShopExitQuestionYes",
     [](OnePressTest& t) -> engine::Node* {
         // From the shop the answer yes leads to another scene and not out of the app, hence {1,
         // 0, 0} here against {0, 0, 1} in the menu.
         t.openShop(2, 5000);
         nembrisk::QuestionDialog* question = t.exitQuestion();
         return question ? question->getPositiveButton() : nullptr;
     },
     {1, 0, 0}, 3},
    {"LevelPauseButton", [](OnePressTest& t) -> engine::Node* { return FlowTest::pauseButton(t.startPlaying("1a")); }, {0, 1, 0}, 2},
    {"LevelBackKey", [](OnePressTest& t) -> engine::Node* { t.startPlaying("1a"); return nullptr; }, {0, 1, 0}, 2},
    {"PauseNextLevel",
     [](OnePressTest& t) -> engine::Node* {
         PauseDialog* dialog = t.pauseDialogAtPlay(true);
         return dialog ? dialog->getNextLevelBtn() : nullptr;
     },
     {1, 0, 0}, 9},
    {"PauseExitLevel",
     [](OnePressTest& t) -> engine::Node* {
         PauseDialog* dialog = t.pauseDialogAtPlay(false);
         return dialog ? dialog->getExitLevelBtn() : nullptr;
     },
     {1, 0, 0}, 7},
    {"PauseLanguage",
     [](OnePressTest& t) -> engine::Node* {
         PauseDialog* dialog = t.pauseDialogAtPlay(false);
         return dialog ? dialog->getLanguageBtn() : nullptr;
     },
     {0, 1, 0}, 2.5},
    {"PauseInstruction",
     [](OnePressTest& t) -> engine::Node* {
         PauseDialog* dialog = t.pauseDialogAtPlay(false);
         return dialog ? dialog->getInstructionBtn() : nullptr;
     },
     {0, 1, 0}, 2.5},
};

TEST_P(OnePressTest, LeadsOnceWhateverThePress)
{
    const auto& [c, how] = GetParam();
    engine::Node* target = c.setUp(*this);
    if (how != Press::BackTwice) {
        ASSERT_NE(target, nullptr) << "the button of " << c.name;
    }
    // These counters run from the fixture's SetUp and include the scenes the setup opened, so the
    // press is judged by the difference: in ShopNextLevel the shop is in the baseline and the
    // level adds one. Notifications and log are cleared instead.
    const int builtBefore = builtScenes();
    const std::size_t stagedBefore = stagedScenes().size();
    const std::size_t leavesBefore = hostCalls("finishActivity");
    clearPosted();
    clearLog();

    press(target, how);
    runFor(c.settleSeconds);

    const Outcome& expected = c.outcome;
    EXPECT_EQ(builtScenes() - builtBefore, expected.scenes) << "full-screen scenes built";
    EXPECT_EQ(static_cast<int>(stagedScenes().size() - stagedBefore), expected.scenes) << "scenes that took the stage";
    EXPECT_EQ(static_cast<int>(countPosted("nembrisk-show-dialog")), expected.dialogs) << "dialogs shown";
    EXPECT_EQ(static_cast<int>(hostCalls("finishActivity") - leavesBefore), expected.leaveApp) << "requests to close the app";
    // At most one, not an exact number: with TapAndBack the back key may have closed the dialog
    // again, and a press that leads to a scene may leave none.
    EXPECT_LE(dialogCount(), 1u) << "dialogs open at the end";
    // The press itself acted once: nothing had to be refused further down.
    EXPECT_EQ(countLogged("refused"), 0u);
}

// GoogleTest wants unique names of letters, digits and underscores, so the names in the table must
// keep to that; the first test becomes MenuStart_DoubleTap.
std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, Press>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + pressName(std::get<1>(info.param));
}

// Buttons take all four presses; the back key is pressed twice in one frame.
std::vector<std::tuple<Case, Press>> allPresses()
{
    std::vector<std::tuple<Case, Press>> presses;
    for (const Case& c : kCases) {
        const std::string name = c.name;
        if (name.find("BackKey") != std::string::npos) {
            presses.emplace_back(c, Press::BackTwice);
            continue;
        }
        for (Press how : {Press::DoubleTap, Press::TwoFingers, Press::TapAndBack, Press::HandlerTwice}) presses.emplace_back(c, how);
    }
    return presses;
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, OnePressTest, ::testing::ValuesIn(allPresses()), caseName);

} // namespace
} // namespace flowtest
