// Money exactly at the goal passes, everywhere the game compares the two: the clock's verdict at
// the time-out, the pause dialog's next-level button, and the road from a passed level's ending
// to the shop. Each story plays the real level with money set to the goal, and half a dollar
// short beside it; nothing here repeats the comparison itself.
#include <ostream>
#include <string>

#include "Classes/dialogs/PauseDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Value.h"
#include "engine/scene/ControlButton.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

struct GoalCase {
    const char* name;
    float belowTheGoal;  // how far the money stays under the goal
    bool passes;
};

void PrintTo(const GoalCase& c, std::ostream* out) { *out << c.name; }

const GoalCase kCases[] = {{"ExactlyAtTheGoal", 0, true}, {"HalfADollarShort", 0.5f, false}};

class AtTheGoalTest : public FlowTest, public ::testing::WithParamInterface<GoalCase> {
protected:
    // Level 1a at play with the money at the case's distance under the goal (650).
    LevelScene* playWithMoneyAtTheCase()
    {
        LevelScene* level = startPlaying("1a");
        Level* state = Level::sharedLevel();
        EXPECT_EQ(state->getGoal(), 650);
        state->changeMoney(state->getGoal() - GetParam().belowTheGoal - state->getMoney());
        return level;
    }

    // Runs until a scene other than the level is on stage; its type, or -1 within `limit`.
    int nextSceneOnStage(double limit)
    {
        const double start = now();
        while (now() - start < limit) {
            step();
            const int type = runningSceneType();
            if (type >= 0 && type != SCENE_LEVEL) return type;
        }
        return -1;
    }

    int lastEndOfPlay() const
    {
        auto* kind = dynamic_cast<engine::Integer*>(lastPostedObject("pause-dialog-action"));
        return kind ? kind->getValue() : -1;
    }
};

TEST_P(AtTheGoalTest, WhenTheClockRunsOutTheLevelIsPassedAndTheShopFollows)
{
    ASSERT_NE(playWithMoneyAtTheCase(), nullptr);
    const int next = nextSceneOnStage(61 + 10 + 2);
    EXPECT_EQ(lastEndOfPlay(), GetParam().passes ? COMPLETION_LEVEL_PASSED : COMPLETION_GAME_OVER) << "the clock's verdict";
    EXPECT_EQ(next, GetParam().passes ? SCENE_SHOP : SCENE_MENU) << "the road from the ending";
    if (GetParam().passes) {
        ASSERT_NE(runningLayer<ShopScene>(), nullptr);
        EXPECT_EQ(Level::sharedLevel()->getCurLevel(), 2) << "the shop before level 2";
    }
}

TEST_P(AtTheGoalTest, ThePauseDialogOffersTheNextLevelAndItLeadsToTheShop)
{
    LevelScene* level = playWithMoneyAtTheCase();
    ASSERT_NE(level, nullptr);
    tap(centreOf(pauseButton(level)));
    runFor(1.1);
    auto* pause = dynamic_cast<PauseDialog*>(topDialog());
    ASSERT_NE(pause, nullptr) << "the pause button opened the dialog";
    engine::ControlButton* nextLevel = pause->getNextLevelBtn();
    ASSERT_NE(nextLevel, nullptr);
    EXPECT_EQ(nextLevel->isEnabled(), GetParam().passes);

    tap(centreOf(nextLevel));
    if (!GetParam().passes) {
        runFor(2);
        EXPECT_EQ(topDialog(), pause) << "a disabled next level leads nowhere";
        EXPECT_EQ(countPosted("pause-dialog-action"), 0u);
        return;
    }
    EXPECT_EQ(nextSceneOnStage(1.1 + 5 + 2), SCENE_SHOP);
    EXPECT_EQ(lastEndOfPlay(), COMPLETION_LEVEL_PASSED);
}

INSTANTIATE_TEST_SUITE_P(Money, AtTheGoalTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace flowtest
