// The opening of a level: the instruction dialog of the first level ever, which holds the intro
// until it has gone, and the intro's own timeline.
#include <string>
#include <vector>

#include "Classes/core/Texts.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "foundation/DialogDirector.h"
#include "level_fixture.h"

namespace leveltest {
namespace {

class LevelIntroTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // A single stone under the name "1a" takes the place of the shipped layout.
        writeLayout("1a", object("StoneSprite", 40, 40, R"("frame": "stone-0.png")"));
    }

    // Null when no dialog is open and also when the open one is of another kind.
    InstructionDialog* instructions() const
    {
        return dynamic_cast<InstructionDialog*>(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog());
    }
};

TEST_F(LevelIntroTest, TheFirstLevelEverShowsTheInstructionsAndTheIntroWaitsForThem)
{
    // SetUp has just turned this off, so it must be turned on again before the level starts.
    QVPersistence::sharedInstance()->setRunLevelFirstTime(true);
    // Not startPlaying, which expects an intro that runs to its end unaided.
    startLevel("1a");
    step();
    ASSERT_NE(instructions(), nullptr);
    EXPECT_FALSE(level()->getPassGoalSprite()->isVisible());
    EXPECT_FALSE(QVPersistence::sharedInstance()->getRunLevelFirstTime()) << "only the first level ever";
    // More than three times the length of the intro, so an intro that did not wait would have
    // ended by now.
    runFor(20);
    EXPECT_EQ(countPosted("touch-location-notification"), 0u);
    EXPECT_EQ(recordedAudio().countCalls("playEffect"), 0u) << "not even the intro's jingle yet";

    pressBack();  // the back key closes the dialog through the dialog director
    // Gives the dialog time to leave and to post its notice.
    runFor(1.2);
    EXPECT_EQ(instructions(), nullptr);
    EXPECT_EQ(countPosted("showing-instruction-action-done-notification"), 1u);
    runFor(kIntroSeconds + 0.5);
    EXPECT_FALSE(bitwise__ & PLAY_INTRO_RUNNING) << "the intro ran once the dialog had gone";
}

TEST_F(LevelIntroTest, EveryLaterLevelStartsItsIntroAtOnceAndEndsItSixSecondsLater)
{
    startLevel("1a");
    step(2);
    EXPECT_EQ(instructions(), nullptr);
    EXPECT_EQ(recordedAudio().countCalls("playEffect"), 1u) << "the intro's jingle: the intro has begun";
    step(3);
    ASSERT_TRUE(bitwise__ & PLAY_INTRO_RUNNING) << "the playing loop has begun and waits for the intro";
    // Up to 5.7 s after the six frames already run: one in startLevel, then two and three here.
    // With the last 0.3 s those frames carry the check just past six seconds.
    runFor(kIntroSeconds - 0.3);
    EXPECT_TRUE(bitwise__ & PLAY_INTRO_RUNNING);
    runFor(0.3);
    EXPECT_FALSE(bitwise__ & PLAY_INTRO_RUNNING) << "six seconds after its start";
}

TEST_F(LevelIntroTest, TheGoalLineShowsTheGoalAsMoney)
{
    startLevel("1a");
    runFor(2.5);
    std::vector<std::string> lines;
    // Gathers the labels lying directly in the running scene. Comparing the whole list also proves
    // that the goal line is the sole label there at 2.5 s.
    for (engine::Node* child : engine::Director::getInstance().getRunningScene()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) lines.push_back(label->getString());
    }
    EXPECT_EQ(lines, std::vector<std::string>{localizedText("the_goal_is") + " $650"}) << "the line that flies in at 2 s";
}

} // namespace
} // namespace leveltest
