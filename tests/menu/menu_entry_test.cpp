// Entering the main menu: the folded groups and their pictures, the developer switches, the miner's
// music, the banner and the title, and the language dialog of the very first visit.
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/state/QVPersistence.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

// A binding can fail in two ways, by a member left null or by a node of the wrong kind, so both
// the pointers and the log are checked. SetUp clears the log last, so the messages come from this
// menu.
TEST_F(MenuTest, TheSceneIsTaggedAndBindsEveryMember)
{
    ASSERT_NE(showMenu(), nullptr) << "the menu's scene file builds a MenuScene";
    EXPECT_EQ(running()->getTag(), SCENE_MENU);
    // Pointers to const void let sprites, buttons and menu items stand in one table, each with its
    // name for the message.
    const std::pair<const char*, const void*> members[] = {
        {"quarvelinTextSpr", menu->getTitleSprite()},     {"backgroundSpr", menu->getBackgroundSprite()},
        {"backgroundSkySpr", menu->getBackgroundSkySprite()}, {"startGoldSpr", menu->getStartGoldSprite()},
        {"caveSpr", menu->getCaveSprite()},               {"cloudSpr", menu->getCloudSprite()},
        {"minerSpr", menu->getMinerSprite()},             {"minerFaceSpr", menu->getMinerFaceSprite()},
        {"minerLegSpr", menu->getMinerLegSprite()},       {"optionBtn", menu->getOptionBtn()},
        {"achievementBtn", menu->getAchievementBtn()},    {"leaderboardBtn", menu->getLeaderboardBtn()},
        {"facebookBtn", menu->getFacebookBtn()},          {"rateBtn", menu->getRateBtn()},
        {"moreGamesBtn", menu->getMoreGamesBtn()},        {"menu2Btn", menu->getMenu2Btn()},
        {"exitMenuItem", menu->getExitMenuItem()},        {"inputLevelBtn", menu->getInputLevelBtn()},
    };
    for (const auto& [name, member] : members) EXPECT_NE(member, nullptr) << name << " is bound from the scene file";
    EXPECT_FALSE(logged("not of the kind")) << "every member has the kind the menu needs";
    EXPECT_FALSE(logged("unresolved")) << "every selector of the file resolves";
}

TEST_F(MenuTest, BothGroupsStartFoldedIntoTheirCornersWithTheirPictures)
{
    ASSERT_NE(showMenu(), nullptr);
    // The right group's corner depends on the window's width, which showMenu has just set; the
    // left corner is fixed.
    const float right = windowWidth() - 20;
    for (engine::Node* button : {static_cast<engine::Node*>(menu->getOptionBtn()), static_cast<engine::Node*>(menu->getAchievementBtn()),
                                 static_cast<engine::Node*>(menu->getLeaderboardBtn())}) {
        EXPECT_EQ(button->getPosition(), engine::Vec2(20, 20)) << "left group folded";
    }
    for (engine::Node* button : {static_cast<engine::Node*>(menu->getFacebookBtn()), static_cast<engine::Node*>(menu->getRateBtn()),
                                 static_cast<engine::Node*>(menu->getMoreGamesBtn())}) {
        EXPECT_EQ(button->getPosition(), engine::Vec2(right, 20)) << "right group folded at the window's right edge";
    }
    EXPECT_FALSE(menu->isLeftMenuOpen());
    EXPECT_FALSE(menu->isRightMenuOpen());
    // The closed pictures belong to a folded right group, so the toggle and the group have to
    // agree from the start.
    EXPECT_TRUE(showsPictures(menu->getMenu2Btn(), "menu2-close-btn-0.png", "menu2-close-btn-1.png"));
    EXPECT_TRUE(showsPictures(menu->getLeaderboardBtn(), "leaderboard-btn-0.png", "leaderboard-btn-1.png"));
    EXPECT_TRUE(showsPictures(menu->getAchievementBtn(), "achievement-android-btn-0.png", "achievement-android-btn-1.png"));
}

TEST_F(MenuTest, TheDeveloperBoxAndExitItemShowOnlyWithTheirSwitches)
{
    // Two menus are built, one for each setting. The switches come before showMenu because the
    // menu reads them on entry, not while it runs.
    for (bool on : {false, true}) {
        DebugOptionScene::setShowInputLevel(on);
        DebugOptionScene::setShowExitBtn(on);
        ASSERT_NE(showMenu(), nullptr);
        engine::EditBox* box = menu->getLevelInputBox();
        // The box has to exist even when hidden; the switch decides its visibility and nothing
        // about its place, size or order.
        ASSERT_NE(box, nullptr) << "the level box is built either way";
        EXPECT_EQ(box->isVisible(), on) << "level box with the switch " << on;
        EXPECT_EQ(menu->getInputLevelBtn()->isVisible(), on) << "go button with the switch " << on;
        EXPECT_EQ(menu->getExitMenuItem()->isVisible(), on) << "exit item with the switch " << on;
        EXPECT_EQ(box->getPosition(), engine::Vec2(350, 200));
        EXPECT_EQ(box->getContentSize(), engine::Size(80, 40));
        EXPECT_EQ(box->getZOrder(), 1);
        EXPECT_EQ(box->getParent(), menu);
    }
}

TEST_F(MenuTest, TheLevelBoxSitsOnItsNineSlicePictureWithBlackText)
{
    ASSERT_NE(showMenu(), nullptr);
    engine::EditBox* box = menu->getLevelInputBox();
    ASSERT_NE(box, nullptr);
    engine::Scale9Sprite* frame = nullptr;
    for (engine::Node* child : box->getChildren()) {
        // The background has no getter, so it is found by its type among the box's children.
        if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(child)) frame = nine;
    }
    ASSERT_NE(frame, nullptr) << "the box is drawn on editbox_bg_normal.png";
    EXPECT_EQ(frame->getContentSize(), engine::Size(80, 40)) << "stretched to the box";
    // The picture is 64 by 64 pixels while the frame is 80 by 40, so the size checked above comes
    // from stretching and not from the picture.
    EXPECT_EQ(frame->getTexture()->getContentSizeInPixels(), engine::Size(64, 64));
    // Text goes in first so that the colour is read from the label while it shows typed text.
    box->setText("12a");
    EXPECT_EQ(box->getLabel()->getColor(), (engine::Color3B{0, 0, 0})) << "black text";
}

TEST_F(MenuTest, MusicStartsOnlyWithTheSwitchButTheVolumeIsAlwaysATenth)
{
    for (bool music : {true, false}) {
        QVPersistence::sharedInstance()->setMusicEnabled(music);
        // Cleared before each entry, so the counts belong to one menu. Without this the second
        // round would still count the first round's playBackgroundMusic.
        recordedAudio().clearCalls();
        ASSERT_NE(showMenu(), nullptr);
        EXPECT_EQ(recordedAudio().countCalls("playBackgroundMusic"), music ? 1u : 0u) << "music switch " << music;
        // With the switch off, the file and the looping flag may be left over from the round
        // before, so they are checked only when music was started.
        if (music) {
            EXPECT_EQ(recordedAudio().getMusicFile(), "menu-bg.mp3");
            EXPECT_TRUE(recordedAudio().isMusicLooping());
        }
        EXPECT_FLOAT_EQ(recordedAudio().getBackgroundMusicVolume(), 0.1f) << "music switch " << music;
        // At least once and not exactly once, as stopping the effects repeatedly does no harm.
        EXPECT_GE(recordedAudio().countCalls("stopAllEffects"), 1u) << "the level's effects stop";
    }
}

TEST_F(MenuTest, EnteringTestsTheConnectionAndShowsTheBanner)
{
    ASSERT_NE(showMenu(), nullptr);
    EXPECT_EQ(countHostCalls("testInternetConnection"), 1u);
    // The recorded line ends with the placement and then 1 for show or 0 for hide, so this is
    // placement 0, shown.
    EXPECT_EQ(countHostCalls("locateBannerAds 0 1"), 1u) << "the banner at the menu's place";
}

TEST_F(MenuTest, TheLanguageDialogOpensOnTheFirstVisitOnly)
{
    ASSERT_TRUE(QVPersistence::sharedInstance()->getRunMenuFirstTime()) << "a fresh install";
    // Passing true makes showMenu leave the stored flag alone. With its default it stores false,
    // which keeps this dialog out of the other tests.
    ASSERT_NE(showMenu(12, 0, kAutomatic, /*firstVisit=*/true), nullptr);
    EXPECT_NE(dynamic_cast<LanguageDialog*>(topDialog()), nullptr) << "the first visit asks for the language";
    EXPECT_FALSE(QVPersistence::sharedInstance()->getRunMenuFirstTime()) << "stored at once";
    runFor(1.2);
    EXPECT_TRUE(menu->isRunning());

    // Again true, so showMenu does not touch the flag: what keeps the dialog away now is the value
    // stored by the first visit.
    ASSERT_NE(showMenu(12, 0, kAutomatic, /*firstVisit=*/true), nullptr);
    runFor(1.2);
    EXPECT_EQ(topDialog(), nullptr) << "the second visit goes straight to the menu";
}

TEST_F(MenuTest, TheTitleMovesDownOnceHoweverOftenTheBannerNewsComes)
{
    ASSERT_NE(showMenu(), nullptr);
    engine::Sprite* title = menu->getTitleSprite();
    const float top = title->getPositionY();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification("has-banner-ads-notification");
    runFor(1.9);
    EXPECT_FLOAT_EQ(title->getPositionY(), top) << "the title waits 2 s";
    // The second news arrives 1.9 s into the wait. It must not restart the wait, or the title
    // would still be at the top at 2.9 s, and it must not queue a second move.
    centre.postNotification("has-banner-ads-notification");
    runFor(1.0);
    // The offset is in points: 70 / 4 = 17.5, subtracted because y grows upwards.
    EXPECT_NEAR(title->getPositionY(), top - 17.5f, 1e-3f) << "70 pixels at the content scale of 4";
    EXPECT_TRUE(menu->isTitleMoved());
    for (int again = 0; again < 3; ++again) centre.postNotification("has-banner-ads-notification");
    // Longer than the 2 s wait and the move together, so a further move started by any of the five
    // notifications would have ended by now and would show.
    runFor(3.0);
    EXPECT_NEAR(title->getPositionY(), top - 17.5f, 1e-3f) << "later news moves it no further";
}

TEST_F(MenuTest, ABannerAlreadyShownMovesTheTitleOnEntryAndTheNewsAddsNothing)
{
    // Set before showMenu, because the menu asks the host for a banner as it enters.
    hostHasBanner = true;
    ASSERT_NE(showMenu(), nullptr);
    // True at once, although the title is still at its old height: the flag marks the move as
    // arranged, not as finished. That is why the starting height can still be read on the next
    // line.
    EXPECT_TRUE(menu->isTitleMoved());
    const float top = menu->getTitleSprite()->getPositionY();
    engine::NotificationCenter::getInstance().postNotification("has-banner-ads-notification");
    runFor(3.0);
    EXPECT_NEAR(menu->getTitleSprite()->getPositionY(), top - 17.5f, 1e-3f) << "moved once, on entry";
}

} // namespace
} // namespace menutest
