// The notice of a new achievement on the desktop: it slides in over whatever runs (drawn by the
// host over the frame, in no scene), one at a time in the order won, in the player's language; a
// repeated unlock shows nothing; a scene change or a dialog that pauses the scene below does not
// hold it.
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "desktop/DesktopHostPlatform.h"
#include "desktop/services/LocalGameServices.h"
#include "desktop/services/UnlockNotices.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "foundation/Dialog.h"
#include "foundation/HostCalls.h"
#include "foundation/StringResource.h"
#include "game/GameFixture.h"
#include "support/TestFiles.h"

namespace {

using desktop::UnlockNotices;

// How long one notice lasts from its first frame to its last: the slide in, the stay and the slide
// out.
constexpr double kWholeNotice = 2 * UnlockNotices::kSlideSeconds + UnlockNotices::kStaySeconds;

class UnlockNoticeTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the resources, then the platform whose notices use
        // them. The log is cleared last, so the tests see only lines of their own.
        GameTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end()});
        for (const char* sheet : {"general-sheet.plist", "level-sheet.plist"}) engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, "english");
        desktop::DesktopHostPlatform::install({}, false, [](const std::string&) {});
        scene = runScene(engine::Scene::create());
        clearLog();
    }
    void TearDown() override
    {
        // Replaces the string call backend with an empty one before the base fixture is taken
        // down, so that it does not outlast the test.
        nembrisk::setHostStringCallBackend({});
        GameTest::TearDown();
    }

    // Asks the current platform anew on each call, because one test installs another platform
    // midway and a kept reference would belong to the earlier one. The cast is unchecked and holds
    // only because SetUp installs a DesktopHostPlatform.
    static UnlockNotices& notices()
    {
        return static_cast<desktop::DesktopHostPlatform&>(HostPlatform::current()).services().notices();
    }
    static std::size_t noticesOnScreen() { return notices().isShown() ? 1 : 0; }
    // The texts on the notice, top line first.
    static std::vector<std::string> wordsOf(engine::Node* notice)
    {
        std::vector<std::string> words;
        for (engine::Node* child : notice->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) words.push_back(label->getString());
        }
        return words;
    }
    std::string recordFile() const { return enginetest::readWholeFile(std::filesystem::path(dataDir()) / "game-services.json"); }

    engine::Scene* scene = nullptr;
};

// Follows one notice through its life and repeats the unlock at two points: while the notice is
// still up and after it has gone. The second repeat shows that the record stops it, and not just
// the notice on screen.
TEST_F(UnlockNoticeTest, AnUnlockSlidesItsNoticeInOverTheSceneAndOutAgainAndARepeatShowsNothing)
{
    ProjectUtils::checkAchievement(ACHIEVEMENT_GOLD, 20, SHOP_ITEM_NONE);  // slot 6
    // No frame has run yet, so the notice is up as soon as the unlock call returns.
    ASSERT_EQ(notices().showingSlot(), 6);
    engine::Node* notice = notices().showing();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getParent(), nullptr) << "in no scene: the host draws it over the frame";
    // The renderer only counts here. Since the notice belongs to no scene, the test has to draw it
    // by hand to see that anything comes out.
    engine::NullRenderer drawn(true);
    drawn.beginFrame();
    notices().draw(drawn, engine::AffineTransform::identity());
    EXPECT_GE(drawn.quads, 4u) << "the plank, the medallion, the nugget and a star at least";
    EXPECT_EQ(wordsOf(notice), (std::vector<std::string>{"Achievement unlocked!", "Gold Digger"}));
    EXPECT_TRUE(logged("game services: won \"Gold Digger\" (QZ_ACH_06)"));
    const float height = notice->getContentSize().height;
    // With the position at the notice's middle, half its height below zero puts its top edge on
    // the bottom edge of the screen: a notice 100 high starts at -50. The 0.01 allows for
    // rounding.
    EXPECT_LT(notice->getPositionY(), -height / 2 + 0.01f) << "it starts below the bottom edge";

    // The extra tenth of a second takes it past the end of the slide and into the stay, where the
    // position is exact.
    runFor(UnlockNotices::kSlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(notice->getPositionY(), UnlockNotices::kShownAboveBottom) << "it has slid in";
    EXPECT_FLOAT_EQ(notice->getPositionX(), engine::Director::getInstance().getWinSize().width / 2);
    // Taken before the repeat, so that the comparison shows the file's text unchanged.
    const std::string saved = recordFile();
    ProjectUtils::checkAchievement(ACHIEVEMENT_GOLD, 20, SHOP_ITEM_NONE);
    EXPECT_EQ(notices().waiting(), 0u) << "the same achievement again shows nothing";
    EXPECT_EQ(recordFile(), saved) << "and writes nothing";

    // A whole notice's time on top of what has already run, so the end is passed with room to
    // spare.
    runFor(kWholeNotice);
    EXPECT_EQ(notices().showing(), nullptr);
    EXPECT_EQ(noticesOnScreen(), 0u) << "gone after its time";
    ProjectUtils::checkAchievement(ACHIEVEMENT_GOLD, 20, SHOP_ITEM_NONE);
    EXPECT_EQ(notices().showing(), nullptr) << "a later repeat shows nothing either";
}

// Wins three achievements before any frame runs. The first is shown at once, which leaves two
// waiting, and each of the others has to wait until the one before it has gone.
TEST_F(UnlockNoticeTest, UnlocksTogetherShowOneAtATimeInTheOrderWon)
{
    // One catch can win several: a money band, a count of nuggets and a streak.
    ProjectUtils::checkAchievement(ACHIEVEMENT_MONEY, 5000, SHOP_ITEM_NONE);           // slot 1
    ProjectUtils::checkAchievement(ACHIEVEMENT_GOLD, 20, SHOP_ITEM_NONE);              // slot 6
    ProjectUtils::checkAchievement(ACHIEVEMENT_FIVE_VALUABLE_THINGS, 1, SHOP_ITEM_NONE);  // slot 40
    EXPECT_EQ(notices().waiting(), 2u);
    std::vector<int> shown;
    // Counts 60 frames to the second for three notices, with 30 more as slack. If a notice lasted
    // 4 seconds, that would be 750 frames.
    for (int frame = 0; frame < static_cast<int>(3 * kWholeNotice * 60) + 30; ++frame) {
        ASSERT_LE(noticesOnScreen(), 1u) << "never two at once (frame " << frame << ")";
        // Slot 0 means that nothing is showing. A slot is noted only when it differs from the last
        // one noted, so the many frames of one notice give one entry, while a notice that came
        // back after another would be listed twice.
        if (notices().showingSlot() != 0 && (shown.empty() || shown.back() != notices().showingSlot())) shown.push_back(notices().showingSlot());
        step();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 6, 40}));
    EXPECT_EQ(noticesOnScreen(), 0u);
    EXPECT_EQ(notices().waiting(), 0u);
}

// A dialog that holds the scene still, as the pause dialog does.
class PausingDialog : public nembrisk::Dialog {};

TEST_F(UnlockNoticeTest, NeitherASceneChangeNorADialogThatPausesTheSceneHoldsTheNotice)
{
    ProjectUtils::checkAchievement(ACHIEVEMENT_LEVEL, 1, SHOP_ITEM_NONE);  // slot 12
    // The pointer is kept to tell later whether the same notice is still up, and not a new one
    // with the same words.
    engine::Node* notice = notices().showing();
    ASSERT_NE(notice, nullptr);
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    auto* dialog = engine::createAutoreleased<PausingDialog>();
    layer->addChild(dialog);
    // Called once the dialog hangs in the layer and the layer in the scene, so that there is a
    // parent scene to pause.
    dialog->pauseParentScene();
    runFor(UnlockNotices::kSlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(notice->getPositionY(), UnlockNotices::kShownAboveBottom) << "it slid in behind nothing";

    engine::Director::getInstance().replaceScene(engine::TransitionFade::create(0.7f, engine::Scene::create()));
    // One second outlasts the fade of 0.7. The check that follows needs the notice still up after
    // its slide and 1.1 seconds more, so a much shorter stay would break this test without any
    // fault in the scene change.
    runFor(1);
    EXPECT_EQ(notices().showing(), notice) << "the same notice through the fade";
    EXPECT_EQ(noticesOnScreen(), 1u);
    runFor(kWholeNotice);
    EXPECT_EQ(notices().showing(), nullptr) << "and it went on its time";
}

// Wins the same achievement once in each language. The language is set before the unlock, and the
// words are read from the notice that the unlock puts up.
TEST_F(UnlockNoticeTest, TheNoticeSpeaksThePlayersLanguage)
{
    struct Case {
        const char* language;
        std::vector<std::string> words;
    };
    for (const Case& c : {Case{"russian", {"Новое достижение!", "Книжный червь"}}, Case{"thai", {"ปลดล็อกความสำเร็จ!", "หนอนหนังสือ"}},
                          Case{"vietnamese", {"Mở khóa thành tích!", "Mọt sách"}}}) {
        // Names the language in a failure message, as the checks in the loop are the same for all
        // three.
        SCOPED_TRACE(c.language);
        nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(c.language);
        // A book bought for the first time (slot 28); a fresh data folder each time.
        desktop::DesktopHostPlatform::install({}, false, [](const std::string&) {});
        // The achievement was won in the round before, and a repeat shows nothing. The record is
        // reloaded and its file removed so that the next unlock counts as new; otherwise there
        // would be no notice to read.
        static_cast<desktop::DesktopHostPlatform&>(HostPlatform::current()).services().record().reload();
        std::filesystem::remove(std::filesystem::path(dataDir()) / "game-services.json");
        ProjectUtils::checkAchievement(ACHIEVEMENT_SHOP_ITEM, 1, SHOP_ITEM_ROCK_COLLECTORS_BOOK);
        ASSERT_NE(notices().showing(), nullptr);
        EXPECT_EQ(wordsOf(notices().showing()), c.words);
    }
}

} // namespace
