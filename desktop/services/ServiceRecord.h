#pragma once
// The desktop's game-service record: the achievements the player has won, each with the moment it
// was first won, and the ten best scores of each leaderboard with their moments. It is kept in the
// data folder as "game-services.json", one JSON object with one member per entry, one a line:
//   {
//     "achievement QZ_ACH_01": {"unlocked": 1767268800},
//     "best QZ_LB_BEST_MONEY 1": {"score": 12345, "at": 1767270000},
//     "best QZ_LB_BEST_MONEY 2": {"score": 9800, "at": 1767268900}
//   }
// Moments are whole seconds of the engine's clock since 1970; a leaderboard's entries are numbered
// from its best. Every change is saved at once and atomically (DurableFile.h): a crash leaves the
// old record or the new one. A failed save is logged once, keeps everything in memory and is
// tried again at the next change.
//
// A damaged record loses only what is damaged: every entry that reads whole is kept, the file is
// moved aside ("game-services.json.corrupt-<unix-seconds>", DamagedFile.h) with one log line that
// says what was wrong and how many entries were kept, and a clean record is written in its place.
// A record over 256 KiB is moved aside unread. Nothing else in the data folder is touched.
//
// The game reports the same thing again and again (an achievement each time its condition holds,
// its stored high score after every game): a report that changes nothing writes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct BestScore {
    int score = 0;
    int64_t at = 0;  // unix seconds
    bool operator==(const BestScore& other) const { return score == other.score && at == other.at; }
};

class ServiceRecord {
public:
    static constexpr const char* kFileName = "game-services.json";
    static constexpr std::size_t kBestScoresKept = 10;

    // The record in "game-services.json" of `folder`; read when first used.
    explicit ServiceRecord(std::filesystem::path folder);

    // Records `achievementId` as won at `at`. True when it was not won before; a second unlock
    // keeps the first moment and answers false.
    bool unlock(const std::string& achievementId, int64_t at);
    // When `achievementId` was won, or nothing.
    std::optional<int64_t> unlockedAt(const std::string& achievementId);

    // Puts `score` on `leaderboardId`'s list of the ten best, best first; of equal scores the
    // earlier stays ahead. A score that is already on the list is the same result reported again:
    // it changes nothing (the list keeps the moment it was first reached). The place it took
    // (1 for the best), or 0 when it is not among the ten best or was there already.
    int submitScore(const std::string& leaderboardId, int score, int64_t at);
    // The ten best of `leaderboardId`, best first (empty for a leaderboard never played).
    const std::vector<BestScore>& bestScores(const std::string& leaderboardId);

    // Forgets what is in memory; the next use reads the file again (tests).
    void reload() { loaded_ = false; }
    std::filesystem::path filePath() const { return folder_ / kFileName; }

private:
    void ensureLoaded();
    void load();
    void save();
    std::string serialize() const;

    std::filesystem::path folder_;
    std::map<std::string, int64_t> unlocked_;
    std::map<std::string, std::vector<BestScore>> best_;
    bool loaded_ = false;
    bool saveFailing_ = false;  // the last save failed (logged once until one succeeds)
};

// The list `scores` sorted best first (of equal scores the earlier first), without repeats of a
// score, cut to `kept` entries.
std::vector<BestScore> bestOf(std::vector<BestScore> scores, std::size_t kept);

} // namespace desktop
