#pragma once
// The words of the desktop's game services in the player's language: each achievement's name and
// how to win it, the titles and the few words of the lists and of the unlock notice, and a date
// as the language writes it. They live beside the game's own texts, in "services.plist" of each
// language's folder (resources/en.lproj/services.plist and the other four), and are read when a
// language is first asked for. A key the language lacks is taken from English, with one log line
// per language and key; a key English lacks too is empty text.
//
// Keys: "achievements_title", "best_scores_title", "notice_title", "not_won_yet", "no_scores";
// "won_count" with {won} and {all}; "months" (twelve names, "|" between them), "date_format"
// with {day}, {month} and {year}, and "year_offset" (an integer added to the year: 543 in Thai,
// whose calendar counts from the Buddha's death); "achievement_NN_name" and "achievement_NN_how"
// for the slots NN = 01 to 44.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace desktop {

// The words every language's file holds besides the achievements' names and ways to win them.
inline constexpr std::array<const char*, 8> kServiceWords = {
    "achievements_title", "best_scores_title", "notice_title", "not_won_yet", "no_scores", "won_count", "months", "date_format",
};

class ServiceTexts {
public:
    // The texts of the language the game shows now (the string table's language).
    static const ServiceTexts& current();
    // The texts of `languageCode` ("english", "thai", ...); an unknown code reads as English.
    static const ServiceTexts& of(const std::string& languageCode);
    // Forgets every file read (tests).
    static void forgetAll();

    std::string text(const std::string& key) const;
    std::string achievementName(int slot) const;
    std::string achievementHow(int slot) const;
    // "12 of 44 won" and so on.
    std::string wonCount(int won, int all) const;
    // The calendar date of `seconds` (unix time) where the clock is (engine::Clock::calendarTime).
    std::string date(int64_t seconds) const;

private:
    explicit ServiceTexts(std::string languageCode);

    std::string languageCode_;
    std::map<std::string, std::string> texts_;
    int yearOffset_ = 0;
    const ServiceTexts* english_ = nullptr;  // where missing keys come from; null for English itself
};

// `pattern` with each "{name}" of `values` replaced.
std::string filledIn(std::string pattern, const std::map<std::string, std::string>& values);

} // namespace desktop
