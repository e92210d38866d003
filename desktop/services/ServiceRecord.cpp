/*
 * Keeps the won achievements and best scores in memory and mirrors them to one JSON file. Public
 * calls first go through ensureLoaded, which reads the file on first use, and a change is followed
 * by save, which writes the whole record again. Loading splits the text into members and decodes
 * each on its own, so one bad entry does not cost the others. Loading and submitting both pass
 * their lists through bestOf, so a list in memory is sorted, free of repeated scores and within
 * its limit.
 */
#include "desktop/services/ServiceRecord.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/JsonMembers.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace desktop {

namespace {

// 44 achievements and a few lists of ten take a few kilobytes; anything this large is not ours.
constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

constexpr std::string_view kAchievementPrefix = "achievement ";
constexpr std::string_view kBestPrefix = "best ";

// A text shorter than the prefix is unequal, not out of range: compare stops at the end of the
// text.
bool startsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// A whole number of `entry[name]` within [low, high], or nothing.
std::optional<int64_t> wholeNumber(const json& entry, const char* name, int64_t low, int64_t high)
{
    const auto found = entry.find(name);
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    // The parser holds whole numbers without a minus sign as unsigned. Reading them as such keeps
    // one above INT64_MAX from turning negative in the cast. Only `high` is checked on this path,
    // so `low` must be 0 or less, as it is for the callers here.
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        if (value > static_cast<uint64_t>(high)) return std::nullopt;
        return static_cast<int64_t>(value);
    }
    const auto value = found->get<int64_t>();
    if (value < low || value > high) return std::nullopt;
    return value;
}

// What a record's text holds: the entries that read whole, how many did not, and what was wrong
// with the file as a whole (empty when nothing).
struct DecodedRecord {
    std::map<std::string, int64_t> unlocked;
    std::map<std::string, std::vector<BestScore>> scores;
    std::size_t kept = 0;
    std::size_t dropped = 0;
    std::string damage;
};

// One member: "achievement <id>" → {"unlocked": t}, "best <leaderboard id> <n>" → {"score": s, "at": t}.
bool decodeMember(const std::string& key, const json& value, DecodedRecord& into)
{
    if (!value.is_object()) return false;
    // The size check refuses a key that is the bare prefix, with no id after it.
    if (startsWith(key, kAchievementPrefix) && key.size() > kAchievementPrefix.size()) {
        const std::optional<int64_t> at = wholeNumber(value, "unlocked", 0, INT64_MAX);
        if (!at) return false;
        const std::string id = key.substr(kAchievementPrefix.size());
        // Twice the same achievement: it was won the first time.
        const auto [entry, fresh] = into.unlocked.emplace(id, *at);
        // Moments 200 and then 100 for one id leave 100, whichever comes first in the file.
        if (!fresh) entry->second = std::min(entry->second, *at);
        return true;
    }
    if (startsWith(key, kBestPrefix)) {
        // The last space parts the id from the place, so an id may hold spaces itself: "best A B
        // 3" gives "A B" and "3". In "best 3" the last space belongs to the prefix, and the entry
        // is refused.
        const std::size_t space = key.rfind(' ');
        if (space <= kBestPrefix.size() || space + 1 >= key.size()) return false;
        const std::string place = key.substr(space + 1);
        // The place must be digits but is not used further: load sorts the list by score and
        // moment.
        if (!std::all_of(place.begin(), place.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        // The int bounds make the narrowing cast below lossless.
        const std::optional<int64_t> score = wholeNumber(value, "score", INT_MIN, INT_MAX);
        const std::optional<int64_t> at = wholeNumber(value, "at", 0, INT64_MAX);
        if (!score || !at) return false;
        into.scores[key.substr(kBestPrefix.size(), space - kBestPrefix.size())].push_back({static_cast<int>(*score), *at});
        return true;
    }
    return false;
}

DecodedRecord decodeRecord(const std::string& text)
{
    DecodedRecord record;
    if (text.empty()) {
        record.damage = "is empty";
        return record;
    }
    const engine::JsonMembers split = engine::splitJsonObjectMembers(text);
    for (const engine::JsonMemberText& member : split.members) {
        // The key is still JSON text, with quotes and escapes, so it is parsed like a value. With
        // exceptions off, bad text gives a discarded value, which counts as a dropped entry.
        const json key = json::parse(member.key, nullptr, /*allow_exceptions=*/false);
        const json value = json::parse(member.value, nullptr, /*allow_exceptions=*/false);
        if (key.is_string() && !value.is_discarded() && decodeMember(key.get<std::string>(), value, record)) {
            ++record.kept;
        } else {
            ++record.dropped;
        }
    }
    // Damage to the whole text is reported ahead of single unreadable entries, since only one
    // description is kept.
    if (!split.intact) {
        record.damage = split.members.empty() ? "is not a JSON object of game-service entries" : "is cut short or damaged after its last whole entry";
    } else if (record.dropped > 0) {
        record.damage = "has " + std::to_string(record.dropped) + (record.dropped == 1 ? " entry" : " entries") + " that cannot be read";
    }
    return record;
}

} // namespace

// For example, 50 at 9, 70 at 5 and 50 at 3 with `kept` 2 become 70 at 5 and 50 at 3.
std::vector<BestScore> bestOf(std::vector<BestScore> scores, std::size_t kept)
{
    std::stable_sort(scores.begin(), scores.end(), [](const BestScore& a, const BestScore& b) {
        return a.score != b.score ? a.score > b.score : a.at < b.at;
    });
    // Sorted, a repeat of a score stands right after its first (earliest) report.
    scores.erase(std::unique(scores.begin(), scores.end(), [](const BestScore& a, const BestScore& b) { return a.score == b.score; }),
                 scores.end());
    if (scores.size() > kept) scores.resize(kept);
    return scores;
}

ServiceRecord::ServiceRecord(fs::path folder) : folder_(std::move(folder)) {}

void ServiceRecord::ensureLoaded()
{
    if (!loaded_) load();
}

bool ServiceRecord::unlock(const std::string& achievementId, int64_t at)
{
    ensureLoaded();
    // emplace leaves an existing entry as it is, so a repeated unlock keeps its moment and returns
    // before save.
    if (!unlocked_.emplace(achievementId, at).second) return false;
    save();
    return true;
}

std::optional<int64_t> ServiceRecord::unlockedAt(const std::string& achievementId)
{
    ensureLoaded();
    const auto found = unlocked_.find(achievementId);
    if (found == unlocked_.end()) return std::nullopt;
    return found->second;
}

int ServiceRecord::submitScore(const std::string& leaderboardId, int score, int64_t at)
{
    ensureLoaded();
    std::vector<BestScore>& list = best_[leaderboardId];
    if (std::any_of(list.begin(), list.end(), [score](const BestScore& entry) { return entry.score == score; })) return 0;
    // The work is done on a copy, so a score that does not make the list leaves memory and file
    // alone. With ten scores down to 100, a new 90 sorts eleventh, is cut off and gives 0.
    std::vector<BestScore> grown = list;
    grown.push_back({score, at});
    grown = bestOf(std::move(grown), kBestScoresKept);
    const auto placed = std::find(grown.begin(), grown.end(), BestScore{score, at});
    if (placed == grown.end()) return 0;
    list = std::move(grown);
    save();
    // Moving the vector hands its storage to `list`, so `placed` now points into `list`. The
    // second element gives 1 + 1 = 2.
    return static_cast<int>(placed - list.begin()) + 1;
}

const std::vector<BestScore>& ServiceRecord::bestScores(const std::string& leaderboardId)
{
    ensureLoaded();
    // Static, so that the reference returned for an unknown leaderboard stays valid. find is used
    // because operator[] would add an empty list.
    static const std::vector<BestScore> kNone;
    const auto found = best_.find(leaderboardId);
    return found == best_.end() ? kNone : found->second;
}

void ServiceRecord::load()
{
    unlocked_.clear();
    best_.clear();
    // Set before the file is read, so that a failed read is not tried again at each call.
    loaded_ = true;
    const fs::path file = filePath();
    std::error_code error;
    // symlink_status does not follow links, so a link to nothing still counts as present and is
    // handled below as an unreadable file.
    if (!fs::exists(fs::symlink_status(file, error))) return;

    std::string problem;
    DecodedRecord decoded;
    if (std::optional<std::string> text = engine::readFileWithin(file, kMaxFileBytes, problem)) {
        decoded = decodeRecord(*text);
        problem = decoded.damage;
    }
    unlocked_ = std::move(decoded.unlocked);
    // The file may have been edited by hand, so order, repeats and length are put right here.
    for (auto& [leaderboard, scores] : decoded.scores) best_[leaderboard] = bestOf(std::move(scores), kBestScoresKept);
    if (problem.empty()) return;

    // One line for the damaged file; what was kept goes into a clean record at once.
    std::string asideProblem;
    // This has to come before save, which writes to the same path and would replace the damaged
    // file.
    const std::string aside = engine::moveAside(file, asideProblem);
    const std::string kept = std::to_string(decoded.kept) + (decoded.kept == 1 ? " entry" : " entries");
    if (!aside.empty()) {
        engine::log("game services: %s %s; kept %s, moved it to %s", file.c_str(), problem.c_str(), kept.c_str(), aside.c_str());
    } else {
        engine::log("game services: %s %s; kept %s, it could not be moved aside (%s)", file.c_str(), problem.c_str(), kept.c_str(),
                    asideProblem.c_str());
    }
    save();
}

std::string ServiceRecord::serialize() const
{
    // One entry a line, so that the file reads well by hand. Text that is not UTF-8 cannot go into
    // JSON as it is: bad bytes become U+FFFD instead of failing the save.
    constexpr auto kReplaceBadText = json::error_handler_t::replace;
    std::string text = "{";
    // The first entry follows the brace without a comma; add then switches to the comma form for
    // those after it.
    const char* separator = "\n  ";
    const auto add = [&](const std::string& key, const json& value) {
        text += separator;
        text += json(key).dump(-1, ' ', false, kReplaceBadText);
        text += ": ";
        text += value.dump(-1, ' ', false, kReplaceBadText);
        separator = ",\n  ";
    };
    for (const auto& [id, at] : unlocked_) add(std::string(kAchievementPrefix) + id, json{{"unlocked", at}});
    for (const auto& [leaderboard, scores] : best_) {
        for (std::size_t place = 0; place < scores.size(); ++place) {
            add(std::string(kBestPrefix) + leaderboard + " " + std::to_string(place + 1),
                json{{"score", scores[place].score}, {"at", scores[place].at}});
        }
    }
    // A length of 1 means that only the opening brace was written, so an empty record becomes
    // "{}".
    text += text.size() == 1 ? "}\n" : "\n}\n";
    return text;
}

void ServiceRecord::save()
{
    std::string problem;
    std::error_code ignored;
    // The error can be ignored: if the folder is missing, the write below fails and reports it.
    fs::create_directories(folder_, ignored);
    if (engine::writeFileAtomically(filePath(), serialize(), problem)) {
        if (saveFailing_) engine::log("game services: saved %s again; nothing won meanwhile was lost", filePath().c_str());
        saveFailing_ = false;
        return;
    }
    // Memory keeps everything; the next change saves it all.
    if (!saveFailing_) engine::log("game services: cannot save %s: %s; it is kept in memory and saved at the next change", filePath().c_str(), problem.c_str());
    saveFailing_ = true;
}

} // namespace desktop
