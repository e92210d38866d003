// The booster achievements ask the claw what it is pulling up, through the provider the level
// scene installs: the claw's own getter.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "rig_fixture.h"

namespace {

// The platform is handed over to HostPlatform when installed, so it writes through a reference
// into the fixture's list, which the test can still read. The list has to outlive the recorder's
// last unlock.
class UnlockRecorder : public HostPlatform {
public:
    explicit UnlockRecorder(std::vector<std::string>& unlocks) : unlocks_(unlocks) {}
    void unlockAchievement(const char* achievementId, int) override { unlocks_.emplace_back(achievementId); }

private:
    std::vector<std::string>& unlocks_;
};

class PulledObjectTest : public rigtest::WinchTest {
protected:
    void SetUp() override
    {
        WinchTest::SetUp();
        HostPlatform::setCurrent(std::make_unique<UnlockRecorder>(unlocks));
    }
    void TearDown() override
    {
        // The provider holds a bare pointer to the claw. It is taken out before the base TearDown
        // lets go of the rig, so that it cannot be asked about a claw that is gone.
        ProjectUtils::setPulledObjectProvider(nullptr);
        WinchTest::TearDown();
    }

    std::vector<std::string> unlocks;
};

TEST_F(PulledObjectTest, TheBoosterAchievementSeesTheStoneOnTheClawAndNothingOnceItIsGone)
{
    stageWinch();
    ClawNode* claw = claw_.get();
    ProjectUtils::setPulledObjectProvider([claw] { return claw->getPulledLevelObjSpr(); });

    ProjectUtils::checkAchievement(ACHIEVEMENT_BOOSTER, 1, SHOP_ITEM_NONE);
    EXPECT_TRUE(unlocks.empty()) << "an empty claw pulls nothing up";

    const engine::RefPtr<rigtest::ScriptedCatch> stone = rigtest::ScriptedCatch::create({11});
    stone->setTag(LEVEL_OBJECT_STONE);
    aim(0);
    winch_->dig();
    step(20);
    winch_->pull(stone.get());
    ProjectUtils::checkAchievement(ACHIEVEMENT_BOOSTER, 1, SHOP_ITEM_NONE);
    ASSERT_EQ(unlocks.size(), 1u);
    // Achievement numbers count from 1 and the id array from 0, so number 34 sits at index 33.
    EXPECT_EQ(unlocks[0], config::kAchievementIds[34 - 1]) << "the rock collector's slot";

    // The earlier unlock stays in the list, so a count still at 1 shows that the third check added
    // nothing.
    claw->setPulledLevelObjSpr(nullptr);
    ProjectUtils::checkAchievement(ACHIEVEMENT_BOOSTER, 1, SHOP_ITEM_NONE);
    EXPECT_EQ(unlocks.size(), 1u);
}

} // namespace
