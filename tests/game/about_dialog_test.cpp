// The about dialog: its texts, the maker's links through the host, and the ten touches that turn
// on the developer entry of later options dialogs.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/core/GameVersion.h"
#include "Classes/dialogs/AboutDialog.h"
#include "Classes/dialogs/OptionDialog.h"
#include "engine/core/Director.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

using engine::RefPtr;

// Recorded host calls are compared as plain strings: this class path, a space, the method, a
// space, the argument. Each link case below is built on it, so a change here changes every
// expected call.
constexpr const char* kActivity = "com/nembrisk/android/utils/ActivityUtils";

class AboutDialogTest : public GameDialogTest {
protected:
    // A null dialog is reported with EXPECT, because ASSERT expands to a bare return, which a
    // function returning a pointer cannot hold. Callers therefore assert on the result before
    // using it.
    AboutDialog* openAbout()
    {
        AboutDialog* dialog = AboutDialog::dialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) openAndSettle(dialog);
        return dialog;
    }

    // A tap on the panel where no button is.
    void touchPanel(AboutDialog* dialog) { tap(dialog->getDialogNode()->convertToWorldSpace({152, 118})), step(); }

    void touchTimes(AboutDialog* dialog, int times)
    {
        // touchPanel runs a step after its tap, so these arrive as separate touches in successive
        // steps, not as one burst.
        for (int i = 0; i < times; ++i) touchPanel(dialog);
    }
};

TEST_F(AboutDialogTest, ItShowsTheGameNameAndTheDecodedRightsNoticeAndLeavesTheSceneRunning)
{
    AboutDialog* dialog = openAbout();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(logged("nobody"));
    EXPECT_FALSE(logged("binds no"));
    ASSERT_NE(dialog->getGameNameLabel(), nullptr);
    ASSERT_NE(dialog->getCopyrightLabel(), nullptr);
    EXPECT_EQ(dialog->getGameNameLabel()->getString(), text("game_name"));
    EXPECT_FALSE(text("game_name").empty());
    EXPECT_EQ(dialog->getCopyrightLabel()->getString(), "\u00a9 2026 Nembrisk Games. All rights reserved.");
    EXPECT_FALSE(parentSceneFrozen());
}

TEST_F(AboutDialogTest, ItShowsTheGamesVersionAsTheBuildGivesIt)
{
    AboutDialog* dialog = openAbout();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getVersionLabel(), nullptr);
    // The one home of the number is the project's version in CMakeLists.txt.
    EXPECT_STREQ(config::kGameVersion, QZ_PROJECT_VERSION);
    EXPECT_EQ(dialog->getVersionLabel()->getString(), std::string("v") + QZ_PROJECT_VERSION);
    const std::string version = config::kGameVersion;
    // Together with the character check below, "1.2.3" passes, while "1.2" fails here for its
    // single dot and "1.2.3b" fails there for its letter.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version << ": major, minor and patch";
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}

struct LinkCase {
    const char* name;
    // A pointer to the getter, not to a button: the dialog does not exist yet when the cases are
    // listed, so the test applies it to its own instance.
    engine::ControlButton* (AboutDialog::*button)() const;
    std::string call;
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class AboutLinkTest : public AboutDialogTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLinkTest, EachLinkButtonMakesItsOneHostCallAndLeavesTheDialogOpen)
{
    AboutDialog* dialog = openAbout();
    ASSERT_NE(dialog, nullptr);
    // Drops whatever was recorded up to here, so the comparison sees the press alone.
    hostCalls.clear();
    press((dialog->*GetParam().button)());
    // Comparing the whole vector fails on no call, on a second call and on a wrong argument alike.
    EXPECT_EQ(hostCalls, std::vector<std::string>{GetParam().call});
    // The same wait that follows the close button in the tests below, where the dialog is gone
    // afterwards; a dialog that had begun to close would show here.
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), dialog) << "no link button closes the dialog";
}

const std::string kSite = config::kMakerSite;

// The last argument turns each case's name into the test's suffix, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AboutLinkTest,
    ::testing::Values(LinkCase{"Email", &AboutDialog::getEmailBtn, std::string(kActivity) + " sendFeedbackByMail QuarvelinZantor"},
                      LinkCase{"Website", &AboutDialog::getWebsiteBtn, std::string(kActivity) + " openURL " + kSite},
                      LinkCase{"GooglePlus", &AboutDialog::getGoogleplusBtn, std::string(kActivity) + " openURL " + kSite + "/url/gp"},
                      LinkCase{"Youtube", &AboutDialog::getYoutubeBtn, std::string(kActivity) + " openURL " + kSite + "/url/yo"},
                      LinkCase{"Forum", &AboutDialog::getForumBtn, std::string(kActivity) + " openURL " + kSite + "/forums"},
                      LinkCase{"Twitter", &AboutDialog::getTwitterBtn,
                               std::string(kActivity) + " openTwitterPage " + config::kMakerTwitterAccountId}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(AboutDialogTest, NineTouchesChangeNothingAndTheTenthShowsTheDeveloperEntryInLaterOptionsDialogs)
{
    AboutDialog* dialog = openAbout();
    ASSERT_NE(dialog, nullptr);
    // Stops one short of the threshold, so a switch that came on a touch early would be caught
    // before the tenth.
    touchTimes(dialog, 9);
    EXPECT_EQ(dialog->getTouchCount(), 9);
    EXPECT_FALSE(OptionDialog::doesShowDebugOptionBtn());
    EXPECT_FALSE(logged("Show Debug Option Btn"));

    touchPanel(dialog);
    EXPECT_TRUE(OptionDialog::doesShowDebugOptionBtn()) << "the tenth touch";
    EXPECT_EQ(countLogged("Show Debug Option Btn"), 1u);
    // Touches eleven to thirteen: a test for "ten or more" instead of exactly ten would log the
    // message again, giving a count of four.
    touchTimes(dialog, 3);
    EXPECT_EQ(countLogged("Show Debug Option Btn"), 1u) << "further touches change nothing";
    EXPECT_EQ(director()->getCurrentDialog(), dialog) << "touches do not close the dialog";

    press(buttonShowing(dialog, "dialog-close-0.png"));
    runFor(1.1);
    ASSERT_EQ(director()->getCurrentDialog(), nullptr);
    // Created only after the switch is on, since the entry is promised to later dialogs.
    OptionDialog* options = OptionDialog::dialog();
    ASSERT_NE(options, nullptr);
    openAndSettle(options);
    ASSERT_NE(options->getDebugOptionMenuItem(), nullptr);
    EXPECT_TRUE(options->getDebugOptionMenuItem()->isVisible());
}

TEST_F(AboutDialogTest, ANewAboutDialogCountsFromZero)
{
    AboutDialog* first = openAbout();
    ASSERT_NE(first, nullptr);
    // Six here and nine below make fifteen: with a count shared between dialogs, the second one's
    // fourth touch would already turn the switch on.
    touchTimes(first, 6);
    press(buttonShowing(first, "dialog-close-0.png"));
    runFor(1.1);
    ASSERT_EQ(director()->getCurrentDialog(), nullptr);

    AboutDialog* second = openAbout();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTouchCount(), 0);
    touchTimes(second, 9);
    EXPECT_FALSE(OptionDialog::doesShowDebugOptionBtn()) << "six and nine touches on two showings are not ten";
    touchPanel(second);
    EXPECT_TRUE(OptionDialog::doesShowDebugOptionBtn());
}

TEST_F(AboutDialogTest, OnlyItsOwnMembersAndSelectorsAreClaimed)
{
    // This dialog is never opened, so the reference held here keeps it alive through the checks.
    RefPtr<AboutDialog> dialog = AboutDialog::create();
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "soundBtn", engine::Node::create()));
    for (const char* selector : {"onEmailButtonClickListener:", "onWebsiteButtonClickListener:", "onGooglePlusButtonClickListener:",
                                 "onYoutubeButtonClickListener:", "onTwitterButtonClickListener:", "onForumButtonClickListener:",
                                 "onCloseButtonClickListener:"}) {
        EXPECT_TRUE(dialog->onResolveControlSelector(dialog.get(), selector)) << selector;
        // The right name with another target must be refused, so the answer depends on both.
        EXPECT_FALSE(dialog->onResolveControlSelector(parent, selector)) << selector;
    }
    // Built like the accepted names but not among them, so a match on the common ending alone
    // would fail here.
    EXPECT_FALSE(dialog->onResolveControlSelector(dialog.get(), "onFacebookButtonClickListener:"));
}

} // namespace
} // namespace dialogtest
