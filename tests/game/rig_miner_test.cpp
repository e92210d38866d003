// The miner's poses and the miss it reacts to by itself.
#include "Classes/core/GameConfig.h"
#include "engine/events/NotificationCenter.h"
#include "rig_fixture.h"

namespace {

// By pose code.
const char* const kPoseNames[] = {"miner-dig",       "miner-strong",     "miner-throw",      "miner-wait", "miner-appear",
                                  "miner-disappear", "miner-pull-light", "miner-pull-heavy", "miner-sad",  "miner-happy"};

class MinerTest : public rigtest::WinchTest {};

// The pose table is indexed by the pose code itself, so its order is the contract: code 3 has to
// give miner-wait and code 9 miner-happy.
TEST_F(MinerTest, EachCodePlaysItsPoseOnTrackZero)
{
    stageWinch();
    ASSERT_NE(miner_->getSkeleton(), nullptr);
    for (int code = 0; code < 10; ++code) {
        miner_->runAnimation(code);
        EXPECT_EQ(pose(), kPoseNames[code]) << code;
    }
}

TEST_F(MinerTest, TheShippedSkeletonHasEveryPose)
{
    engine::FileUtils::getInstance().setSearchPaths({config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end()});
    stageWinch();
    ASSERT_NE(miner_->getSkeleton(), nullptr);
    for (int code = 0; code < 10; ++code) {
        miner_->runAnimation(code);
        EXPECT_EQ(pose(), kPoseNames[code]) << code;
    }
}

TEST_F(MinerTest, AnUnknownCodeKeepsThePose)
{
    stageWinch();
    miner_->runAnimation(MinerSprite::WAIT);
    // The valid codes run from 0 to 9, so -1 and 10 probe just outside both ends and 99 lies far
    // beyond.
    for (int code : {-1, 10, 99}) {
        miner_->runAnimation(code);
        EXPECT_EQ(pose(), "miner-wait") << code;
    }
}

TEST_F(MinerTest, AMissMakesTheMinerPullLightWhileHeIsOnStage)
{
    stageWinch();
    miner_->runAnimation(MinerSprite::DIG);
    aim(0);
    claw_->dig();
    ASSERT_GT(secondsUntilPosted("miss-dig-notification"), 0);
    EXPECT_EQ(pose(), "miner-pull-light");

    miner_->runAnimation(MinerSprite::WAIT);
    // The fixture's reference keeps the miner alive off the stage, so the notification posted by
    // hand would still change his pose if he were listening.
    miner_->removeFromParentAndCleanup(false);
    engine::NotificationCenter::getInstance().postNotification("miss-dig-notification");
    EXPECT_EQ(pose(), "miner-wait") << "off the stage he no longer listens";
}

TEST_F(MinerTest, WithoutSkeletonFilesTheMinerLogsAndIgnoresPoses)
{
    engine::FileUtils::getInstance().setSearchPaths({});
    stageWinch();
    EXPECT_EQ(miner_->getSkeleton(), nullptr);
    EXPECT_TRUE(logged("no miner skeleton"));
    winch_->dig();
    EXPECT_EQ(claw_->getState(), ClawNode::DIG);
}

} // namespace
