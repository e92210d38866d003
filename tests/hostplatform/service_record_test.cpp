// The desktop's game-service record: an achievement is won once and keeps its moment, the best
// scores stand ten deep in order, every change is in the file at once, and a damaged file keeps
// its whole entries, goes aside with one log line and takes nothing else in the data folder along.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/services/ServiceRecord.h"
#include "engine/platform/Clock.h"
#include "engine/storage/SettingsStore.h"
#include "support/EngineFixture.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;
using desktop::BestScore;
using desktop::ServiceRecord;

namespace {

constexpr const char* kBoard = "QZ_LB_BEST_MONEY";
constexpr int64_t kMonday = 1767268800;  // the manual clock's default start

class ServiceRecordTest : public enginetest::EngineTest {
protected:
    // Every test works in the fixture's own data folder, so these two names are the only places
    // the record and its damaged copy can appear.
    fs::path file() const { return fs::path(dataDir()) / "game-services.json"; }
    // The suffix is the manual clock's default start, so the name matches only while a test has
    // not moved the clock before the damaged file is read.
    fs::path aside() const { return fs::path(dataDir()) / ("game-services.json.corrupt-" + std::to_string(engine::ManualClock::kDefaultEpoch)); }

    static void write(const fs::path& path, const std::string& bytes) { enginetest::writeWholeFile(path, bytes); }
    // A missing file comes back as no value and an empty file as an empty string, so comparing two
    // reads also notices a file that appeared or vanished.
    static std::optional<std::string> read(const fs::path& path) { return enginetest::readFileIfThere(path); }
    // Drops the moments and keeps the list's order, so one comparison checks both which scores
    // stand and how they are ranked.
    static std::vector<int> scoresOf(const std::vector<BestScore>& list)
    {
        std::vector<int> scores;
        for (const BestScore& entry : list) scores.push_back(entry.score);
        return scores;
    }

    // A record of three wins and three scores, as the game writes it.
    std::string healthyRecord()
    {
        // The scores go in as 9000, 12000, 3000, so the file shows them ranked and not in the
        // order they came. The text is read while the record is still alive, which relies on each
        // change being saved at once and not when the object goes away. The damage cases search
        // this exact text, so a change to the ids, moments or scores here has to be carried over
        // to them.
        ServiceRecord record(dataDir());
        record.unlock("QZ_ACH_01", kMonday);
        record.unlock("QZ_ACH_06", kMonday + 60);
        record.unlock("QZ_ACH_12", kMonday + 120);
        record.submitScore(kBoard, 9000, kMonday + 100);
        record.submitScore(kBoard, 12000, kMonday + 200);
        record.submitScore(kBoard, 3000, kMonday + 300);
        return *read(file());
    }
};

TEST_F(ServiceRecordTest, AnUnlockIsKeptWithItsMomentAndARepeatedUnlockChangesNothing)
{
    ServiceRecord record(dataDir());
    EXPECT_FALSE(record.unlockedAt("QZ_ACH_13").has_value());
    EXPECT_FALSE(fs::exists(file())) << "reading writes nothing";
    EXPECT_TRUE(record.unlock("QZ_ACH_13", kMonday));
    // The whole text is held so that the repeat below can be shown to leave the file byte for byte
    // as it was, not merely with the same entries.
    const std::optional<std::string> first = read(file());
    ASSERT_TRUE(first.has_value()) << "saved at once";

    EXPECT_FALSE(record.unlock("QZ_ACH_13", kMonday + 3600)) << "the game asks again every time the condition holds";
    EXPECT_EQ(record.unlockedAt("QZ_ACH_13"), kMonday) << "won the first time";
    EXPECT_EQ(read(file()), first) << "a repeat writes nothing";

    // A second object has only the file to learn from, so this proves that the win was stored and
    // that a repeat is recognised across starts too.
    ServiceRecord later(dataDir());  // the next start
    EXPECT_EQ(later.unlockedAt("QZ_ACH_13"), kMonday);
    EXPECT_FALSE(later.unlock("QZ_ACH_13", kMonday + 7200));
    EXPECT_TRUE(logLines().empty());
}

// Feeds fifteen scores that reach each edge of the list: a new best, a place in the middle, the
// last place of a full list, a score too low for it and one that already stands there.
TEST_F(ServiceRecordTest, TheTenBestScoresStandBestFirstTheEarlierAheadOfAnEqualOne)
{
    ServiceRecord record(dataDir());
    struct Submission {
        int score;
        int place;  // what submitScore answers
    };
    // The list is full with 1200, which makes 40 the tenth. Then 50 takes place 10 and pushes 40
    // out, 20 is below the tenth and gets 0, and 60 pushes 50 out. The second 2500 already stands
    // and gets 0, and 99999 goes in first, so that 60 drops off the end.
    const Submission submissions[] = {
        {500, 1},  {2500, 1}, {900, 2},  {100, 4},  {7000, 1}, {40, 6},  {6000, 2},  {300, 6},
        {800, 5},  {1200, 4}, {50, 10},  {20, 0},   {60, 10},  {2500, 0}, {99999, 1},
    };
    int64_t at = kMonday;
    for (const Submission& s : submissions) {
        // The moment moves on by 60 before each call, so the first submission is at kMonday + 60
        // and the second, the first 2500, at kMonday + 120. The check of its kept moment below
        // counts on this.
        EXPECT_EQ(record.submitScore(kBoard, s.score, at += 60), s.place) << s.score;
    }
    const std::vector<int> expected = {99999, 7000, 6000, 2500, 1200, 900, 800, 500, 300, 100};
    EXPECT_EQ(scoresOf(record.bestScores(kBoard)), expected) << "ten deep: 60, 50, 40 and 20 fell off";
    EXPECT_EQ(record.bestScores(kBoard)[3].at, kMonday + 2 * 60) << "2500 keeps the moment it was first reached";
    EXPECT_TRUE(record.bestScores("another board").empty());

    ServiceRecord later(dataDir());
    EXPECT_EQ(scoresOf(later.bestScores(kBoard)), expected) << "the order survives the file";
}

TEST_F(ServiceRecordTest, TheGamesStoredHighScoreSubmittedAfterEveryGameStandsOnce)
{
    ServiceRecord record(dataDir());
    // A best score that has not changed is submitted again after later games. Only the first
    // submission gets a place; the repeats answer 0 and leave the file alone, or ten games would
    // fill the list with one score.
    EXPECT_EQ(record.submitScore(kBoard, 4000, kMonday), 1);
    const std::optional<std::string> saved = read(file());
    EXPECT_EQ(record.submitScore(kBoard, 4000, kMonday + 600), 0);
    EXPECT_EQ(record.submitScore(kBoard, 4000, kMonday + 1200), 0);
    EXPECT_EQ(read(file()), saved);
    EXPECT_EQ(record.submitScore(kBoard, 5200, kMonday + 1800), 1);
    // The size is asserted first because the next line indexes the second entry. The 4000 must
    // have moved down to it with its first moment, not that of a repeat.
    ASSERT_EQ(record.bestScores(kBoard).size(), 2u);
    EXPECT_EQ(record.bestScores(kBoard)[1], (BestScore{4000, kMonday}));
}

// Compares the exact bytes, so key order, spacing and number format are all fixed here. The rank
// is part of the key: 9000 was submitted first, at kMonday + 100, yet stands under number 2
// because 12000 beat it.
TEST_F(ServiceRecordTest, TheFileHoldsOneEntryALineNumberedFromTheBest)
{
    EXPECT_EQ(healthyRecord(), "{\n"
                               "  \"achievement QZ_ACH_01\": {\"unlocked\":1767268800},\n"
                               "  \"achievement QZ_ACH_06\": {\"unlocked\":1767268860},\n"
                               "  \"achievement QZ_ACH_12\": {\"unlocked\":1767268920},\n"
                               "  \"best QZ_LB_BEST_MONEY 1\": {\"at\":1767269000,\"score\":12000},\n"
                               "  \"best QZ_LB_BEST_MONEY 2\": {\"at\":1767268900,\"score\":9000},\n"
                               "  \"best QZ_LB_BEST_MONEY 3\": {\"at\":1767269100,\"score\":3000}\n"
                               "}\n");
}

struct DamageCase {
    const char* name;
    // The damaged text, made from a healthy record.
    std::string (*damage)(const std::string& healthy);
    // Ids expected to survive, in the order the test asks for them, since the two lists are
    // compared element by element.
    std::vector<std::string> wonAfter;
    // Scores expected to survive, best first.
    std::vector<int> scoresAfter;
    // Only a part of the log line, because the full line also carries the path of the moved file,
    // which differs with the data folder.
    const char* logSays;
};

class DamagedRecordTest : public ServiceRecordTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecordTest, KeepsEveryWholeEntryMovesTheFileAsideWithOneLineAndTouchesNothingElse)
{
    const DamageCase& c = GetParam();
    const std::string damaged = c.damage(healthyRecord());
    // The record object that wrote the healthy file is already gone here, so nothing in memory can
    // put the lost entries back. What the new record knows comes from the damaged bytes alone.
    write(file(), damaged);
    // The player's settings beside it, which must come through untouched.
    engine::SettingsStore& settings = engine::SettingsStore::getInstance();
    settings.setIntegerForKey("_highScore", 12000);
    settings.setBoolForKey("savedGame", true);
    // The settings must be on disk before the snapshot below is taken; otherwise a later write of
    // them would look like damage done by the record.
    ASSERT_TRUE(settings.flush());
    const std::optional<std::string> settingsBefore = read(fs::path(dataDir()) / "settings.json");
    // Cleared after the set-up, so that the count of exactly one line covers the reading of the
    // damaged file and nothing earlier.
    clearLog();

    ServiceRecord record(dataDir());
    std::vector<std::string> won;
    for (const char* id : {"QZ_ACH_01", "QZ_ACH_06", "QZ_ACH_12"}) {
        if (record.unlockedAt(id)) won.push_back(id);
    }
    EXPECT_EQ(won, c.wonAfter);
    EXPECT_EQ(scoresOf(record.bestScores(kBoard)), c.scoresAfter);

    EXPECT_EQ(read(aside()), damaged) << "the damaged file is kept aside as it was";
    ASSERT_EQ(logLines().size(), 1u) << "one line";
    EXPECT_NE(logLines()[0].find(c.logSays), std::string::npos) << logLines()[0];
    EXPECT_NE(logLines()[0].find(aside().string()), std::string::npos) << "it says where the file went";

    // A clean record with what was kept is in place at once, and reads back without a word.
    clearLog();
    // The second reading stays silent only if the first one already replaced the damaged file with
    // a well-formed one. No unlock or score came in between that could have caused a save.
    ServiceRecord later(dataDir());
    for (const std::string& id : c.wonAfter) EXPECT_TRUE(later.unlockedAt(id).has_value()) << id;
    EXPECT_EQ(scoresOf(later.bestScores(kBoard)), c.scoresAfter);
    EXPECT_TRUE(logLines().empty());

    EXPECT_EQ(read(fs::path(dataDir()) / "settings.json"), settingsBefore) << "the settings file is not touched";
    settings.reset();
    EXPECT_EQ(settings.getIntegerForKey("_highScore"), 12000);
    EXPECT_TRUE(settings.getBoolForKey("savedGame"));
    // Counts every entry directly in the folder, so a temporary file left behind by the repair
    // would make it four.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dataDir())) ++files;
    EXPECT_EQ(files, 3u) << "the record, its damaged copy aside and the settings: nothing else";
}

const std::vector<std::string> kAllWon = {"QZ_ACH_01", "QZ_ACH_06", "QZ_ACH_12"};

// Each cut or overwrite is placed by searching the healthy text. In the first case 30 characters
// from the start of the second score's key take in the 25 of the key, the colon and space, and the
// start of its object, so three achievements and one score are whole: 4 entries. Twenty characters
// from the top end inside the first key, so nothing is whole. The bytes that are no text are given
// with their length, 11, or the string would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedRecordTest,
    ::testing::Values(
        DamageCase{"CutShortInsideTheSecondScore",
                   [](const std::string& healthy) { return healthy.substr(0, healthy.find("\"best QZ_LB_BEST_MONEY 2\"") + 30); },
                   kAllWon, {12000}, "is cut short or damaged after its last whole entry; kept 4 entries"},
        DamageCase{"CutShortInsideTheFirstAchievement", [](const std::string& healthy) { return healthy.substr(0, 20); }, {}, {},
                   "is not a JSON object of game-service entries; kept 0 entries"},
        DamageCase{"GarbageWrittenOverTheMiddle",
                   [](const std::string& healthy) {
                       std::string text = healthy;
                       // The 40 bytes cover the 23 of the key and run on into the digits of its
                       // moment; the length of the text stays the same. The three scores behind
                       // the damage are intact but are not kept, because reading ends at the last
                       // whole entry before it.
                       const std::size_t at = text.find("\"achievement QZ_ACH_12\"");
                       return text.replace(at, 40, std::string(40, '\x7f'));
                   },
                   {"QZ_ACH_01", "QZ_ACH_06"}, {}, "is cut short or damaged after its last whole entry; kept 2 entries"},
        DamageCase{"EntriesOfTheWrongShape",
                   [](const std::string& healthy) {
                       std::string text = healthy;
                       // Both changes leave the file valid JSON, so reading goes on past them: 6
                       // entries less 2 leaves 4. One moment becomes a string and one score a
                       // number far beyond an int. The lost second place closes up, leaving 12000
                       // and 3000.
                       text.replace(text.find("{\"unlocked\":1767268860}"), 23, "{\"unlocked\":\"soon\"}");
                       text.replace(text.find("\"score\":9000"), 12, "\"score\":1e99");
                       return text;
                   },
                   {"QZ_ACH_01", "QZ_ACH_12"}, {12000, 3000}, "has 2 entries that cannot be read; kept 4 entries"},
        DamageCase{"NotTextAtAll", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0", 11); }, {}, {},
                   "is not a JSON object of game-service entries; kept 0 entries"},
        DamageCase{"Empty", [](const std::string&) { return std::string(); }, {}, {}, "is empty; kept 0 entries"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(ServiceRecordTest, AFileFarTooLargeIsMovedAsideUnread)
{
    // The padding alone is 307200 bytes, above the limit of 262144. The text opens with a whole
    // entry, which the rescue of a damaged file would keep, so its absence below shows that the
    // content was not used.
    write(file(), "{\"achievement QZ_ACH_01\": {\"unlocked\": 1}," + std::string(300 * 1024, ' ') + "}");
    ServiceRecord record(dataDir());
    EXPECT_FALSE(record.unlockedAt("QZ_ACH_01").has_value());
    EXPECT_TRUE(fs::exists(aside()));
    EXPECT_TRUE(logged("is larger than 262144 bytes"));
    EXPECT_TRUE(record.unlock("QZ_ACH_02", kMonday)) << "the game goes on with a fresh record";
}

TEST_F(ServiceRecordTest, AFailedSaveIsLoggedOnceKeepsEverythingAndTheNextChangeSavesItAll)
{
    ServiceRecord record(dataDir());
    EXPECT_FALSE(record.unlockedAt("QZ_ACH_01").has_value());  // read before the trouble starts
    // An empty folder under the file's own name makes each save fail, and being empty it can be
    // taken away again with a plain remove.
    fs::create_directories(file());  // something that cannot be replaced stands where the file goes
    // The answer tells whether the achievement is new, not whether it reached the disk, so it is
    // true even though this save fails.
    EXPECT_TRUE(record.unlock("QZ_ACH_01", kMonday));
    EXPECT_TRUE(record.unlock("QZ_ACH_02", kMonday));
    EXPECT_EQ(countLogged("game services: cannot save"), 1u) << "one line for the run of failures";
    fs::remove(file());
    // Saving writes the whole record and not only the change, so this one unlock also brings the
    // two earlier wins to disk. The new record below then finds all three.
    EXPECT_TRUE(record.unlock("QZ_ACH_03", kMonday));
    EXPECT_TRUE(logged("saved " + file().string() + " again"));
    ServiceRecord later(dataDir());
    for (const char* id : {"QZ_ACH_01", "QZ_ACH_02", "QZ_ACH_03"}) EXPECT_TRUE(later.unlockedAt(id).has_value()) << id;
}

} // namespace
