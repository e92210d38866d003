// What every game dialog does as it enters the stage: it waits off the left edge for its slide-in,
// sets its close call-back, and a picture the sheets lack is logged without harm.
#include <string>

#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

// Runs the same entrance and close checks on three dialogs, each given as a name and a lambda
// without captures, which fits the plain function pointer and upcasts the concrete dialog. The
// name becomes the suffix of the test. A separate test gives the pause dialog a stored language
// that has no picture and reads the log and the button.
struct DialogCase {
    const char* name;
    nembrisk::Dialog* (*open)();
};

class GameDialogEnterTest : public GameDialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(GameDialogEnterTest, ItWaitsOffTheLeftEdgeAndClosesThroughItsOwnHandler)
{
    nembrisk::Dialog* dialog = GetParam().open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getDialogNode(), nullptr);
    // A place that differs from the expected one, so the position check passes only if entering
    // the stage moved the panel.
    dialog->getDialogNode()->setPosition(10, 10);
    // No transition is passed, so the panel is read where entering left it.
    director()->runWithDialog(dialog, nullptr);
    const engine::Size win = engine::Director::getInstance().getWinSize();
    EXPECT_EQ(dialog->getDialogNode()->getPosition(), engine::Vec2(-win.width / 2, win.height / 2));
    ASSERT_NE(dialog->getCloseCallFunc(), nullptr);
    EXPECT_EQ(dialog->getCloseCallFunc()->getObject(), dialog) << "the close handler gets the dialog";

    dialog->onCloseButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    step();
    EXPECT_EQ(director()->getCurrentDialog(), dialog) << "it slides out rather than vanishing";
    // Longer than the slide-out, after which the director has no current dialog.
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, GameDialogEnterTest,
    ::testing::Values(DialogCase{"Pause", [] { return static_cast<nembrisk::Dialog*>(PauseDialog::dialog()); }},
                      DialogCase{"Instruction", [] { return static_cast<nembrisk::Dialog*>(InstructionDialog::dialog()); }},
                      DialogCase{"Language", [] { return static_cast<nembrisk::Dialog*>(LanguageDialog::dialog()); }}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST_F(GameDialogTest, AnUnknownStoredLanguageIsLoggedAndTheLanguageButtonKeepsItsPicture)
{
    // Stored before the dialog is made and opened, so that whichever step picks the picture meets
    // the unknown code.
    QVPersistence::sharedInstance()->setLanguageCode("klingon");
    PauseDialog* dialog = PauseDialog::dialog();
    ASSERT_NE(dialog, nullptr);
    openAndSettle(dialog);
    EXPECT_TRUE(logged("wrong-language-btn-frame-name-prefix-0.png"));
    EXPECT_TRUE(showsPictures(dialog->getLanguageBtn(), "english-btn-0.png", "english-btn-1.png")) << "the file's own picture stays";
}

} // namespace
} // namespace dialogtest
