// The end-of-game high-score save: what is stored against what was stored, and what the
// leaderboard gets.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/state/HighScore.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "GameFixture.h"

namespace {

// Feeds an amount of money and a stored score to saveHighScore(), then compares the store and the
// leaderboard submission. The host installed in SetUp writes each submission into a vector of the
// fixture, which the test can still read after the host itself has been handed to HostPlatform.
class LeaderboardHost : public HostPlatform {
public:
    explicit LeaderboardHost(std::vector<std::pair<std::string, int>>& submitted) : submitted_(submitted) {}
    void submitHighScore(const char* leaderboardId, int score) override { submitted_.emplace_back(leaderboardId, score); }

private:
    // Only a reference: the fixture owns the vector, which must outlive every submission made
    // through this host.
    std::vector<std::pair<std::string, int>>& submitted_;
};

struct SaveCase {
    const char* name;
    float money;
    int storedBefore;
    int storedAfter;
};

class HighScoreSaveTest : public gametest::GameTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        HostPlatform::setCurrent(std::make_unique<LeaderboardHost>(submitted));
    }

    std::vector<std::pair<std::string, int>> submitted;
};

TEST_P(HighScoreSaveTest, MoneyAboveTheStoredScoreIsStoredTruncatedAndTheStoredScoreIsSubmitted)
{
    const SaveCase& c = GetParam();
    QVPersistence::sharedInstance()->setHighScore(c.storedBefore);
    Level::sharedLevel()->changeMoney(c.money);
    saveHighScore();
    EXPECT_EQ(QVPersistence::sharedInstance()->getHighScore(), c.storedAfter);
    // Must stop the test on a failure, because the lines below index the first element.
    ASSERT_EQ(submitted.size(), 1u) << "submitted once, whether it was beaten or not";
    EXPECT_EQ(submitted[0].first, config::kLeaderboardId);
    EXPECT_EQ(submitted[0].second, c.storedAfter);
}

// 12345.9 against 12000 stores 12345, while against 13000 it leaves 13000, which is then what gets
// submitted. 12000.5 is above 12000 but truncates back to it. 1e12 does not fit an int, and a
// plain cast of it would be undefined, so the largest 32-bit value, 2147483647, is expected.
INSTANTIATE_TEST_SUITE_P(Scores, HighScoreSaveTest,
                         ::testing::Values(SaveCase{"BeatsTheStoredScore", 12345.9f, 12000, 12345},
                                           SaveCase{"BelowTheStoredScore", 12345.9f, 13000, 13000},
                                           SaveCase{"EqualToTheStoredScore", 12000, 12000, 12000},
                                           SaveCase{"AFractionAboveTruncatesToTheSameScore", 12000.5f, 12000, 12000},
                                           SaveCase{"NoMoneyAndNoScore", 0, 0, 0},
                                           SaveCase{"AFirstScore", 650, 0, 650},
                                           SaveCase{"AFortuneBeyondTheStoresRange", 1e12f, 5000, 2147483647}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

} // namespace
