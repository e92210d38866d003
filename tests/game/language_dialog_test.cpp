// The language dialog from its shipped scene file: its five buttons, what a choice stores and
// switches, and the scene behind standing still while it is open.
#include <string>

#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "engine/base/Value.h"
#include "foundation/StringResource.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

using engine::RefPtr;

// Opens the dialog, presses its buttons and reads back two separate places that hold the language:
// the code kept by QVPersistence and the current language of the string table. A choice must
// change both at once, before the slide-out ends, while the close button must change neither. The
// last test calls the binding methods directly on a bare dialog, to see which names it accepts and
// for which target.
class LanguageDialogTest : public GameDialogTest {
protected:
    LanguageDialog* openLanguage()
    {
        LanguageDialog* dialog = LanguageDialog::dialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) openAndSettle(dialog);
        return dialog;
    }

    static nembrisk::StringResource* strings() { return nembrisk::StringResource::sharedInstance(); }
};

TEST_F(LanguageDialogTest, TheShippedSceneFileBindsTheTitleAndOffersFiveLanguagesAndClose)
{
    LanguageDialog* dialog = openLanguage();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(logged("nobody")) << "every member and selector of the file was claimed";
    EXPECT_FALSE(logged("binds no"));
    EXPECT_FALSE(logged("is not loaded")) << "every picture is in the sheets";
    ASSERT_NE(dialog->getChooseLanguageLabel(), nullptr);
    EXPECT_EQ(dialog->getChooseLanguageLabel()->getString(), "Choose Language");
    EXPECT_EQ(dialog->getChooseLanguageLabel()->getParent(), dialog->getDialogNode()) << "the title moves with the panel";
    // The five buttons share one naming pattern, prefix plus -0 at rest and -1 pressed. Looking a
    // button up by its resting picture finds it without a bound member.
    for (const char* prefix : {"english-btn", "turkish-btn", "thai-btn", "russian-btn", "vietnamese-btn"}) {
        engine::ControlButton* button = buttonShowing(dialog, std::string(prefix) + "-0.png");
        ASSERT_NE(button, nullptr) << prefix;
        EXPECT_TRUE(showsPictures(button, std::string(prefix) + "-0.png", std::string(prefix) + "-1.png")) << prefix;
        // A button attached elsewhere would not travel with the panel as it slides.
        EXPECT_EQ(button->getParent(), dialog->getDialogNode()) << prefix;
    }
    EXPECT_NE(buttonShowing(dialog, "dialog-close-0.png"), nullptr);
}

TEST_F(LanguageDialogTest, TheTitleIsFetchedInTheCurrentLanguage)
{
    // Must come before opening, because the expected title is the one fetched while the dialog is
    // set up.
    strings()->setDefaultLanguageCode("russian");
    LanguageDialog* dialog = openLanguage();
    ASSERT_NE(dialog, nullptr);
    const std::string russian = strings()->getString("choose_language", "russian")->getString();
    // Without this, a table that gave the English text for Russian would pass the comparison
    // below.
    EXPECT_NE(russian, "Choose Language");
    EXPECT_EQ(dialog->getChooseLanguageLabel()->getString(), russian);
}

struct LanguageCase {
    const char* prefix;
    const char* code;
};

class LanguageChoiceTest : public LanguageDialogTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoiceTest, AChoiceIsStoredSwitchesTheStringTableAndClosesTheDialog)
{
    const LanguageCase& c = GetParam();
    // Start from another language, so that every choice changes something.
    const char* start = std::string(c.code) == "english" ? "thai" : "english";
    // Store and string table begin on the same other language: thai for the english case, english
    // for the remaining four. A choice that updated only one of them would be noticed.
    QVPersistence::sharedInstance()->setLanguageCode(start);
    strings()->setDefaultLanguageCode(start);
    // Keeps the dialog alive after it has left the stage, as its parent is read at the end.
    RefPtr<LanguageDialog> dialog = openLanguage();
    ASSERT_NE(dialog.get(), nullptr);

    press(buttonShowing(dialog.get(), std::string(c.prefix) + "-0.png"));
    EXPECT_EQ(QVPersistence::sharedInstance()->getLanguageCode(), c.code) << "stored at once";
    EXPECT_EQ(strings()->getDefaultLanguageCode(), c.code);
    EXPECT_EQ(text("day"), strings()->getString("day", c.code)->getString()) << "texts fetched from now on are in the new language";
    // Shows that the word differs between the two languages. If it did not, the line above would
    // hold even without a switch.
    EXPECT_NE(text("day"), strings()->getString("day", start)->getString());
    // Outlasts the slide-out that the choice started.
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr) << "the dialog slid out";
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// The prefix finds the button to press and the code is the value expected in the store and the
// table. The code also names the test.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageChoiceTest,
                         ::testing::Values(LanguageCase{"english-btn", "english"}, LanguageCase{"turkish-btn", "turkish"},
                                           LanguageCase{"thai-btn", "thai"}, LanguageCase{"russian-btn", "russian"},
                                           LanguageCase{"vietnamese-btn", "vietnamese"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.code); });

TEST_F(LanguageDialogTest, WhileOpenTheSceneBehindStandsStillAndClosingKeepsTheLanguage)
{
    LanguageDialog* dialog = openLanguage();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(parentSceneFrozen());
    press(buttonShowing(dialog, "dialog-close-0.png"));
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    EXPECT_FALSE(parentSceneFrozen());
    // The test set neither value itself, so this is the language both started with, and closing
    // without a choice must not write another.
    EXPECT_EQ(QVPersistence::sharedInstance()->getLanguageCode(), "english");
    EXPECT_EQ(strings()->getDefaultLanguageCode(), "english");
}

TEST_F(LanguageDialogTest, OnlyItsOwnMembersAndSelectorsAreClaimed)
{
    RefPtr<LanguageDialog> dialog = LanguageDialog::create();
    // A known name is claimed even when the node is of the wrong type. It is then logged and not
    // kept, so the label stays null.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "chooseLanguageLabel", engine::Node::create()));
    EXPECT_EQ(dialog->getChooseLanguageLabel(), nullptr);
    EXPECT_TRUE(logged("chooseLanguageLabel"));
    // An unknown name is left unclaimed, so that it can be told apart from a known name with a
    // wrong node.
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "languageBtn", engine::Node::create()));
    for (const char* selector : {"onEnglishButtonClickListener:", "onTurkishButtonClickListener:", "onThaiButtonClickListener:",
                                 "onRussianButtonClickListener:", "onVietnameseButtonClickListener:", "onCloseButtonClickListener:"}) {
        EXPECT_TRUE(dialog->onResolveControlSelector(dialog.get(), selector)) << selector;
        // The same names with another target are refused, so a match needs both the name and the
        // dialog itself.
        EXPECT_FALSE(dialog->onResolveControlSelector(parent, selector)) << selector;
    }
    EXPECT_FALSE(dialog->onResolveControlSelector(dialog.get(), "onGermanButtonClickListener:"));
}

} // namespace
} // namespace dialogtest
