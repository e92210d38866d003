// The three endings of a level, on their timelines from the end of play: what flies in, what is
// saved, and which scene follows when.
#include "Classes/level/LevelScene.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/Statistics.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "level_fixture.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Classes/core/Texts.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/MiningMachineNode.h"

namespace leveltest {
namespace {

// When the level asked for its next scene, by scene type.
double askedAt[6];
double clockNow = 0;
// Notes the moment and hands back an empty scene, so no real shop is built. clockNow moves only
// inside untilAsked: a request that came during runFor would be noted with an old time, so tests
// must reach the expected moment through untilAsked.
engine::Scene* shopStandIn()
{
    askedAt[SCENE_SHOP] = clockNow;
    return engine::Scene::create();
}
engine::Scene* menuStandIn()
{
    askedAt[SCENE_MENU] = clockNow;
    return engine::Scene::create();
}

class LevelEndingTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // One stone per layout is enough, since the endings are set off by hand. "3a" serves the
        // story that needs a level after the first.
        writeLayout("1a", object("StoneSprite", 40, 40, R"("frame": "stone-0.png")"));
        writeLayout("3a", object("StoneSprite", 40, 40, R"("frame": "stone-0.png")"));
        // setSceneFactory hands back the factory it replaces, which TearDown puts in place again.
        savedShop_ = ProjectUtils::setSceneFactory(SCENE_SHOP, &shopStandIn);
        savedMenu_ = ProjectUtils::setSceneFactory(SCENE_MENU, &menuStandIn);
        // A negative time means "not asked yet"; untilAsked waits on that sign.
        askedAt[SCENE_SHOP] = askedAt[SCENE_MENU] = -1;
    }

    void TearDown() override
    {
        ProjectUtils::setSceneFactory(SCENE_SHOP, savedShop_);
        ProjectUtils::setSceneFactory(SCENE_MENU, savedMenu_);
        LevelTest::TearDown();
    }

    // Ends play with `kind` as the clock or the pause dialog would; returns the moment.
    double endPlay(int kind)
    {
        // Counted before the post, so that titles built while the notification is being handled
        // already count as new.
        titlesAtEnd_ = allTitles().size();
        engine::NotificationCenter::getInstance().postNotification("run-player-playing-action-done-notification",
                                                                   engine::Integer::create(kind));
        return now();
    }

    // Runs until the level asks for a scene; seconds from `since`, or -1.
    double untilAsked(SCENE_TYPE type, double since, double limit = 15)
    {
        // The time is noted before each step because the level calls the factory inside it. If the
        // scene was asked for earlier, no frame runs and the stored moment is used, so a test that
        // waits twice must set askedAt back to -1 in between.
        while (askedAt[type] < 0 && now() - since < limit) {
            clockNow = now();
            step();
        }
        return askedAt[type] < 0 ? -1 : askedAt[type] - since;
    }

    // The texts of the fly-in labels built since the end of play (the intro's stay off screen).
    std::vector<std::string> titles() const
    {
        // Skips as many labels as there were at the end of play. The min keeps the start inside
        // the list when labels have gone since: with 3 counted then and 2 left now, the result is
        // empty.
        std::vector<std::string> all = allTitles();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), titlesAtEnd_)), all.end());
    }

    // Looks at the direct children of the level and of the running scene, not deeper, and takes
    // labels with a z order of 1 or more. A level must be on the stage.
    std::vector<std::string> allTitles() const
    {
        std::vector<std::string> texts;
        auto collect = [&](engine::Node* parent) {
            for (engine::Node* child : parent->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child); label && child->getZOrder() >= 1) texts.push_back(label->getString());
            }
        };
        collect(level());
        collect(engine::Director::getInstance().getRunningScene());
        return texts;
    }

    // Matches part of a title, so the dollar sign matters: "$1230" contains "30" but not "$30",
    // which keeps the stone line apart from the total.
    bool titled(const std::string& text) const
    {
        for (const std::string& title : titles()) {
            if (title.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::size_t titlesAtEnd_ = 0;
    ProjectUtils::SceneFactory savedShop_ = nullptr;
    ProjectUtils::SceneFactory savedMenu_ = nullptr;
};

// In seconds. A request is noted with the time before its frame, and time moves in whole frames,
// so the moments cannot match exactly.
constexpr double kFrameSlack = 0.05;

TEST_F(LevelEndingTest, APassedLevelCountsTheNextLevelAtOnceShowsOneLinePerKindAndOpensTheShop)
{
    startPlaying("1a");
    // Two kinds with earnings make n = 2 in the n + 5 s rule. Their sum, 1200 + 30, is the 1230
    // given to the level below.
    Statistics::sharedInstance()->countMoneyForEachLevelObject(LEVEL_OBJECT_GOLD, 1200);
    Statistics::sharedInstance()->countMoneyForEachLevelObject(LEVEL_OBJECT_STONE, 30);
    Level::sharedLevel()->changeMoney(1230);
    const double end = endPlay(COMPLETION_LEVEL_PASSED);
    // No frame has run since the post, so this holds only if the level is counted while the
    // notification is handled.
    EXPECT_EQ(Level::sharedLevel()->getCurLevel(), 2) << "before any text";
    EXPECT_TRUE(bitwise__ & PLAY_LEVEL_ENDED);
    // The checks sit just before and just after each moment: 1.9 s, then 2.1, 3.1, 4.1 and 5.1 s
    // after the end.
    runFor(1.9);
    EXPECT_TRUE(titles().empty()) << "nothing flies before 2 s";
    runFor(0.2);
    EXPECT_EQ(titles().size(), 1u) << "the level-completed title at 2 s";
    runFor(1);
    EXPECT_TRUE(titled("$1230")) << "the money title at 3 s";
    runFor(1);
    EXPECT_TRUE(titled("$1200")) << "the gold line at 4 s";
    EXPECT_FALSE(titled("$30"));
    runFor(1);
    EXPECT_TRUE(titled("$30")) << "the stone line a second later";
    const double shopAfter = untilAsked(SCENE_SHOP, end);
    EXPECT_NEAR(shopAfter, 2 + 5, kFrameSlack) << "the shop at n + 5 s with two kinds";
}

TEST_F(LevelEndingTest, APassedLevelWithNothingEarnedOpensTheShopAfterFiveSeconds)
{
    startPlaying("1a");
    // The money changes but no object kind is counted, so n = 0 and the shop is due at 0 + 5 s.
    Level::sharedLevel()->changeMoney(700);
    const double end = endPlay(COMPLETION_LEVEL_PASSED);
    EXPECT_NEAR(untilAsked(SCENE_SHOP, end), 5, kFrameSlack);
}

struct GameOverCase {
    bool newHighScore;
    double menuAfter;
};

TEST_F(LevelEndingTest, GameOverSavesTheHighScoreDropsTheSavedGameAndGoesToTheMenu)
{
    for (const GameOverCase& c : {GameOverCase{false, 7.2}, GameOverCase{true, 9.0}}) {
        QVPersistence* persistence = QVPersistence::sharedInstance();
        // The final 320 beats a high score of 100 but not one of 5000, so the stored score must
        // end as 320 or stay 5000.
        persistence->setHighScore(c.newHighScore ? 100 : 5000);
        persistence->setSavedGame(true);
        startPlaying("1a");
        // The pass before left its own time here, and untilAsked would return that at once.
        askedAt[SCENE_MENU] = -1;
        Level* state = Level::sharedLevel();
        state->changeMoney(320);
        // Added with an or, so the other bits of the game's state stay as they are.
        if (c.newHighScore) state->setBitwise(state->getBitwise() | BIT_NEW_HIGH_SCORE);
        // Read after the set-up has done its own saving, so the difference belongs to the ending.
        const uint64_t saves = engine::SettingsStore::getInstance().savesWritten();
        const double end = endPlay(COMPLETION_GAME_OVER);
        runFor(1.9);
        EXPECT_TRUE(persistence->getSavedGame());
        runFor(0.2);
        EXPECT_FALSE(persistence->getSavedGame()) << "a lost game leaves nothing to resume";
        EXPECT_EQ(persistence->getHighScore(), c.newHighScore ? 320 : 5000);
        // Now 4.05 s after the end, still well before the earlier of the two menu times.
        runFor(1.95);
        EXPECT_TRUE(titled("$320")) << "the total at 3 s";
        EXPECT_NEAR(untilAsked(SCENE_MENU, end), c.menuAfter, kFrameSlack) << "new high score " << c.newHighScore;
        EXPECT_EQ(engine::SettingsStore::getInstance().savesWritten(), saves + 1)
            << "the dropped saved game and the high score in one save: a kill between two lost the score";
        // Clears the stage and runs 60 frames, so the old level has left before the next pass
        // starts one.
        engine::Director::getInstance().replaceScene(engine::Scene::create());
        step(60);
    }
}

TEST_F(LevelEndingTest, AFirstGameLostWithNoMoneyShowsNoNewHighScoreAndTakesTheShortTimeline)
{
    // Both sides of the border: the flag is set in either pass, yet 0 earns no record and 1 does.
    // The flag alone must not choose the title or the longer timeline.
    for (const float money : {0.0f, 1.0f}) {
        SCOPED_TRACE(money);
        QVPersistence::sharedInstance()->setHighScore(0);
        startPlaying("1a");
        askedAt[SCENE_MENU] = -1;
        ASSERT_TRUE(Level::sharedLevel()->getBitwise() & BIT_NEW_HIGH_SCORE) << "a first game starts with the flag";
        Level::sharedLevel()->changeMoney(money);
        // The title lines looked for below must come from this ending, not from the intro or the
        // pass before.
        clearLog();
        const double end = endPlay(COMPLETION_GAME_OVER);
        // Stops short of 7.2 s, so the menu is still to be asked for when untilAsked takes over.
        runFor(5);
        const bool record = money > 0;
        EXPECT_EQ(titled(localizedText("new_high_score")), record);
        EXPECT_TRUE(logged("title \"" + localizedText("game_over") + (record ? "\" at 0.65" : "\" at 0.60")));
        EXPECT_NEAR(untilAsked(SCENE_MENU, end), record ? 9.0 : 7.2, kFrameSlack);
        engine::Director::getInstance().replaceScene(engine::Scene::create());
        step(60);
    }
}

TEST_F(LevelEndingTest, LeavingLevelOneGoesStraightBackAndLeavingALaterLevelSaysWhereItWasSaved)
{
    startPlaying("1a");
    double end = endPlay(COMPLETION_LEVEL_LEFT);
    EXPECT_NEAR(untilAsked(SCENE_MENU, end), 4.0, kFrameSlack);

    engine::Director::getInstance().replaceScene(engine::Scene::create());
    step(60);
    // Without this the time from level one's ending would answer for level three.
    askedAt[SCENE_MENU] = -1;
    startPlaying("3a");
    end = endPlay(COMPLETION_LEVEL_LEFT);
    runFor(2.1);
    EXPECT_EQ(titles().size(), 2u) << "the saved-at titles";
    EXPECT_NEAR(untilAsked(SCENE_MENU, end), 7.0, kFrameSlack);
}

// A copy of the shipped level scene file without its dark cover, found ahead of the shipped one.
void writeLevelSceneWithoutCover(const std::string& dataDir)
{
    std::ifstream shipped(std::string(QZ_RESOURCE_DIR) + "/ccb/LevelScene.scene");
    nlohmann::json file = nlohmann::json::parse(shipped);
    // A reference into the parsed file, so the erase below changes what is written out.
    nlohmann::json& children = file["root"]["children"];
    const std::size_t before = children.size();
    // Children without a "member" entry are kept, and one without a name compares as an empty
    // string.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const nlohmann::json& child) {
                                      return child.contains("member") && child["member"].value("name", "") == "opaqueCanvasSpr";
                                  }),
                   children.end());
    // Exactly one child must have gone. A failure returns from this helper before the copy is
    // written.
    ASSERT_EQ(children.size(), before - 1) << "the shipped file has its cover";
    // The temporary stream closes with the statement, so the copy is complete on disk before a
    // level reads it.
    std::ofstream(dataDir + "/LevelScene.scene") << file.dump();
}

TEST_F(LevelEndingTest, WithoutItsCoverALevelStillPlaysItsWholeIntroAndItsWholeEnding)
{
    // Must come before startLevel, which builds the scene from the file.
    writeLevelSceneWithoutCover(dataDir());
    LevelScene* scene = startLevel("1a");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getOpaqueCanvasSprite(), nullptr) << "a damaged file: no cover";
    runFor(2.5);
    EXPECT_TRUE(logged("LevelScene: title \"" + localizedText("level") + " 1\"")) << "the level's title at once";
    const std::vector<std::string> lines = allTitles();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find("650") != std::string::npos; }))
        << "the goal line at 2 s";
    // 6 - 0.5 - 2.5 = 3 s more, which makes 5.5 s: the intro must still be running. The next
    // second passes its end.
    runFor(kIntroSeconds - 0.5 - 2.5);
    EXPECT_TRUE(bitwise__ & PLAY_INTRO_RUNNING);
    runFor(1);
    EXPECT_FALSE(bitwise__ & PLAY_INTRO_RUNNING) << "the intro ends at 6 s and the clock starts";
    EXPECT_EQ(scene->getClawNode()->getState(), ClawNode::SCAN) << "the claw swings";
    EXPECT_EQ(scene->getMiningMachineNode()->getPositionX(), engine::Director::getInstance().getWinSize().width / 2)
        << "the winch has driven in";

    // The same earnings as in the story with the cover, so the same timeline is expected: two
    // kinds, shop at 7 s.
    Statistics::sharedInstance()->countMoneyForEachLevelObject(LEVEL_OBJECT_GOLD, 1200);
    Statistics::sharedInstance()->countMoneyForEachLevelObject(LEVEL_OBJECT_STONE, 30);
    Level::sharedLevel()->changeMoney(1230);
    const double end = endPlay(COMPLETION_LEVEL_PASSED);
    runFor(3.1);
    EXPECT_TRUE(titled("$1230")) << "the money title at 3 s";
    runFor(2);
    EXPECT_TRUE(titled("$1200")) << "the gold line at 4 s";
    EXPECT_TRUE(titled("$30")) << "the stone line at 5 s";
    EXPECT_NEAR(untilAsked(SCENE_SHOP, end), 2 + 5, kFrameSlack) << "the shop at n + 5 s";
}

} // namespace
} // namespace leveltest
