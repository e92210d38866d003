// Achievement reports name one of the game service's 44 slots, or none; a named slot is unlocked
// in full, every time it is reported.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/state/LevelObject.h"
#include "Classes/host/ProjectUtils.h"
#include "GameFixture.h"
#include "engine/base/RefPtr.h"

namespace {

using Unlock = std::pair<std::string, int>;

// Stands in for the platform and appends each unlock request to a list the test owns. The id is
// copied into a std::string, so an entry doesn't depend on the pointer it came from.
class RecordingHost : public HostPlatform {
public:
    explicit RecordingHost(std::vector<Unlock>& unlocks) : unlocks_(unlocks) {}
    void unlockAchievement(const char* achievementId, int value) override { unlocks_.emplace_back(achievementId, value); }

private:
    // A reference, not a copy: the test reads its own vector, which has to outlive any call made
    // to this host.
    std::vector<Unlock>& unlocks_;
};

// Each test reports through ProjectUtils::checkAchievement and then reads `unlocks`, which the
// installed host fills. What hangs on the claw reaches the code under test through a provider
// callback that reads `pulled`.
class AchievementsTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The host is handed over with its ownership, so `unlocks` is the test's only view of what
        // it was asked to do.
        HostPlatform::setCurrent(std::make_unique<RecordingHost>(unlocks));
    }
    void TearDown() override
    {
        // The provider captures this fixture, so it has to go before the fixture does; otherwise a
        // later report could call into a destroyed object.
        ProjectUtils::setPulledObjectProvider(nullptr);
        pulled = nullptr;
        GameTest::TearDown();
    }

    // The claw pulls an object of `kind` up, or nothing.
    void clawPulls(std::optional<LEVEL_OBJECT> kind)
    {
        // Dropping the previous object first makes an empty `kind` mean an empty claw, even after
        // a call that pulled something.
        pulled = nullptr;
        if (kind) {
            // The object is autoreleased; the RefPtr keeps it alive after the pool lets go of it.
            pulled = engine::createAutoreleased<gametest::PlainLevelObject>();
            pulled->setTag(*kind);
        }
        // The lambda reads `pulled` when it is called, not now. With no `kind` there is still a
        // provider, but it returns null.
        ProjectUtils::setPulledObjectProvider([this] { return pulled.get(); });
    }

    std::vector<Unlock> unlocks;
    engine::RefPtr<gametest::PlainLevelObject> pulled;
};

// One report, with what the claw holds at that moment, and the slot it should unlock. `item`
// varies only in the shop rows and `onTheClaw` only in the booster rows.
struct SlotCase {
    ACHIEVEMENT_TYPE kind;
    int value;
    SHOP_ITEM_TYPE item;
    std::optional<LEVEL_OBJECT> onTheClaw;
    // Counted from 1, so slot 1 is kAchievementIds[0]; 0 marks a report that names no slot.
    int slot;
};

constexpr SHOP_ITEM_TYPE kNone = SHOP_ITEM_NONE;

// Values are exact matches, not thresholds: 20 gold names slot 6, while 21 names nothing. A new
// slot needs a row here as well as an id, since the size is checked against the configured slot
// count.
const std::vector<SlotCase> kEverySlot = {
    {ACHIEVEMENT_MONEY, 5000, kNone, {}, 1},
    {ACHIEVEMENT_MONEY, 25000, kNone, {}, 2},
    {ACHIEVEMENT_MONEY, 100000, kNone, {}, 3},
    {ACHIEVEMENT_MONEY, 500000, kNone, {}, 4},
    {ACHIEVEMENT_MONEY, 2500000, kNone, {}, 5},
    {ACHIEVEMENT_GOLD, 20, kNone, {}, 6},
    {ACHIEVEMENT_GOLD, 250, kNone, {}, 7},
    {ACHIEVEMENT_GOLD, 1000, kNone, {}, 8},
    {ACHIEVEMENT_DIAMOND, 10, kNone, {}, 9},
    {ACHIEVEMENT_DIAMOND, 150, kNone, {}, 10},
    {ACHIEVEMENT_DIAMOND, 500, kNone, {}, 11},
    {ACHIEVEMENT_LEVEL, 1, kNone, {}, 12},
    {ACHIEVEMENT_LEVEL, 10, kNone, {}, 13},
    {ACHIEVEMENT_LEVEL, 50, kNone, {}, 14},
    {ACHIEVEMENT_LEVEL, 200, kNone, {}, 15},
    {ACHIEVEMENT_STONE_DESTROYED, 1, kNone, {}, 16},
    {ACHIEVEMENT_STONE_DESTROYED, 30, kNone, {}, 17},
    {ACHIEVEMENT_STONE_DESTROYED, 100, kNone, {}, 18},
    {ACHIEVEMENT_SHOP_ITEM, 1, SHOP_ITEM_DYNAMITE, {}, 19},
    {ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_DYNAMITE, {}, 20},
    {ACHIEVEMENT_SHOP_ITEM, 100, SHOP_ITEM_DYNAMITE, {}, 21},
    {ACHIEVEMENT_SHOP_ITEM, 1, SHOP_ITEM_STRENGTH_DRINK, {}, 22},
    {ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_STRENGTH_DRINK, {}, 23},
    {ACHIEVEMENT_SHOP_ITEM, 100, SHOP_ITEM_STRENGTH_DRINK, {}, 24},
    {ACHIEVEMENT_SHOP_ITEM, 1, SHOP_ITEM_LUCKY_CLOVER, {}, 25},
    {ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_LUCKY_CLOVER, {}, 26},
    {ACHIEVEMENT_SHOP_ITEM, 100, SHOP_ITEM_LUCKY_CLOVER, {}, 27},
    {ACHIEVEMENT_SHOP_ITEM, 1, SHOP_ITEM_ROCK_COLLECTORS_BOOK, {}, 28},
    {ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_ROCK_COLLECTORS_BOOK, {}, 29},
    {ACHIEVEMENT_SHOP_ITEM, 100, SHOP_ITEM_ROCK_COLLECTORS_BOOK, {}, 30},
    {ACHIEVEMENT_SHOP_ITEM, 1, SHOP_ITEM_DIAMOND_POLISH, {}, 31},
    {ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_DIAMOND_POLISH, {}, 32},
    {ACHIEVEMENT_SHOP_ITEM, 100, SHOP_ITEM_DIAMOND_POLISH, {}, 33},
    {ACHIEVEMENT_BOOSTER, 1, kNone, LEVEL_OBJECT_STONE, 34},
    {ACHIEVEMENT_BOOSTER, 30, kNone, LEVEL_OBJECT_STONE, 35},
    {ACHIEVEMENT_BOOSTER, 100, kNone, LEVEL_OBJECT_STONE, 36},
    {ACHIEVEMENT_BOOSTER, 1, kNone, LEVEL_OBJECT_DIAMOND, 37},
    {ACHIEVEMENT_BOOSTER, 30, kNone, LEVEL_OBJECT_DIAMOND, 38},
    {ACHIEVEMENT_BOOSTER, 100, kNone, LEVEL_OBJECT_DIAMOND, 39},
    {ACHIEVEMENT_FIVE_VALUABLE_THINGS, 1, kNone, {}, 40},
    {ACHIEVEMENT_SPECIAL, 1, kNone, {}, 41},
    {ACHIEVEMENT_SPECIAL, 2, kNone, {}, 42},
    {ACHIEVEMENT_SPECIAL, 3, kNone, {}, 43},
    {ACHIEVEMENT_SPECIAL, 4, kNone, {}, 44},
};

TEST_F(AchievementsTest, EachSlotIsUnlockedInFullByItsReport)
{
    // Without this check, a slot missing from the table would simply go untested and the loop
    // would still pass.
    ASSERT_EQ(kEverySlot.size(), static_cast<std::size_t>(config::kAchievementSlotCount));
    for (const SlotCase& c : kEverySlot) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        clawPulls(c.onTheClaw);
        // Emptied for each row, so the comparison below sees this report's unlocks alone.
        unlocks.clear();
        ProjectUtils::checkAchievement(c.kind, c.value, c.item);
        const Unlock expected{config::kAchievementIds[static_cast<std::size_t>(c.slot - 1)], 100};
        // Comparing the whole list catches a missing unlock, a wrong id or value, and also a
        // second unlock from the same report.
        EXPECT_EQ(unlocks, std::vector<Unlock>{expected});
    }
}

TEST_F(AchievementsTest, TheSlotIdsShareOnePrefixAndAreDistinct)
{
    const std::string first = config::kAchievementIds[0];
    // Drops the last two characters of the first id; what remains must begin every id.
    const std::string prefix = first.substr(0, first.size() - 2);
    std::vector<std::string> seen;
    for (const char* id : config::kAchievementIds) {
        // Stops the test here, because building a std::string from a null pointer is undefined.
        ASSERT_NE(id, nullptr);
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test.
        EXPECT_EQ(std::string(id).rfind(prefix, 0), 0u) << id;
        EXPECT_EQ(std::find(seen.begin(), seen.end(), id), seen.end()) << id << " twice";
        seen.emplace_back(id);
    }
}

TEST_F(AchievementsTest, ReportsThatNameNoSlotUnlockNothing)
{
    // Mostly near misses: 4999 is one short of the first money slot, 11 one past a level slot, and
    // special 5 one past the last. The booster rows try a wrong object, an empty claw and a wrong
    // value.
    const std::vector<SlotCase> noSlot = {
        {ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_NONE, {}, 0},
        {ACHIEVEMENT_SHOP_ITEM, 2, SHOP_ITEM_DYNAMITE, {}, 0},
        {ACHIEVEMENT_GOLD, 21, kNone, {}, 0},
        {ACHIEVEMENT_MONEY, 4999, kNone, {}, 0},
        {ACHIEVEMENT_LEVEL, 11, kNone, {}, 0},
        {ACHIEVEMENT_SPECIAL, 5, kNone, {}, 0},
        {ACHIEVEMENT_FIVE_VALUABLE_THINGS, 5, kNone, {}, 0},
        {ACHIEVEMENT_BOOSTER, 30, kNone, LEVEL_OBJECT_GOLD, 0},
        {ACHIEVEMENT_BOOSTER, 30, kNone, std::nullopt, 0},
        {ACHIEVEMENT_BOOSTER, 20, kNone, LEVEL_OBJECT_STONE, 0},
        {static_cast<ACHIEVEMENT_TYPE>(9), 1, kNone, {}, 0},
    };
    for (const SlotCase& c : noSlot) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " value " + std::to_string(c.value));
        clawPulls(c.onTheClaw);
        ProjectUtils::checkAchievement(c.kind, c.value, c.item);
    }
    // The list is not cleared between reports, so one check at the end covers all of them.
    EXPECT_TRUE(unlocks.empty());
}

TEST_F(AchievementsTest, ABoosterReportWithoutAClawUnlocksNothing)
{
    // Unlike the empty-claw row above, this test installs no provider at all, so there is nothing
    // to ask what was pulled.
    ProjectUtils::checkAchievement(ACHIEVEMENT_BOOSTER, 1, kNone);
    EXPECT_TRUE(unlocks.empty());
}

TEST_F(AchievementsTest, EveryRepeatedReportAsksAgain)
{
    // Index 9 is slot 10, diamonds at 150. Three equal reports must give three entries: nothing on
    // the way to the host may filter out repeats.
    for (int i = 0; i < 3; ++i) ProjectUtils::checkAchievement(ACHIEVEMENT_DIAMOND, 150, kNone);
    EXPECT_EQ(unlocks, std::vector<Unlock>(3, Unlock{config::kAchievementIds[9], 100}));
}

TEST_F(AchievementsTest, TheObserverSeesEveryReportWhetherItNamesASlotOrNot)
{
    std::vector<int> seenValues;
    // The observer and the host are counted apart: 20 names a slot and 21 doesn't, so two values
    // are seen but only one unlock is made.
    ProjectUtils::setAchievementObserver([&](ACHIEVEMENT_TYPE, int value, SHOP_ITEM_TYPE) { seenValues.push_back(value); });
    ProjectUtils::checkAchievement(ACHIEVEMENT_GOLD, 20, kNone);
    ProjectUtils::checkAchievement(ACHIEVEMENT_GOLD, 21, kNone);
    EXPECT_EQ(seenValues, (std::vector<int>{20, 21}));
    EXPECT_EQ(unlocks.size(), 1u);
}

} // namespace
