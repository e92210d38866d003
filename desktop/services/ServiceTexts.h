#pragma once
// The words of the desktop's game services, from the host's own texts (HostTexts: each language's
// "desktop.plist", in the player's language, English where a key is missing): each achievement's
// name and how to win it, the lists' titles and their few words, the unlock notice's heading, and
// a date as the language writes it.
//
// Keys: "achievements_title", "best_scores_title", "notice_title", "not_won_yet", "no_scores";
// "won_count" with {won} and {all}; "months" (twelve names, "|" between them), "date_format"
// with {day}, {month} and {year}, and "year_offset" (a whole number added to the year: 543 in
// Thai, whose calendar counts from the Buddha's death, 0 elsewhere); "achievement_NN_name" and
// "achievement_NN_how" for the slots NN = 01 to 44.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace desktop {

class HostTexts;

// The words every language holds besides the achievements' names and ways to win them.
inline constexpr std::array<const char*, 9> kServiceWords = {
    "achievements_title", "best_scores_title", "notice_title", "not_won_yet", "no_scores", "won_count", "months", "date_format",
    "year_offset",
};

// "achievement_07_name" for slot 7 and "name"; "how" is the other part.
inline std::string achievementKey(int slot, const char* part)
{
    return std::string("achievement_") + (slot < 10 ? "0" : "") + std::to_string(slot) + "_" + part;
}
std::string achievementName(HostTexts& texts, int slot);
std::string achievementHow(HostTexts& texts, int slot);
// "12 of 44 won" and so on.
std::string wonCount(HostTexts& texts, int won, int all);
// The calendar date of `seconds` (unix time) where the clock is (engine::Clock::calendarTime).
std::string calendarDate(HostTexts& texts, int64_t seconds);

// `pattern` with each "{name}" of `values` replaced.
std::string filledIn(std::string pattern, const std::map<std::string, std::string>& values);

} // namespace desktop
