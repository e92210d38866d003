/*
 * Builds the game services' display texts from patterns in the host's texts, filling in their
 * named marks. Nothing is kept between calls. A date takes the longest path: clock to calendar
 * parts, month from a split list, year shifted, then the pattern.
 */
#include "desktop/services/ServiceTexts.h"

#include <cstdlib>
#include <vector>

#include "desktop/HostTexts.h"
#include "engine/platform/Clock.h"

namespace desktop {

namespace {

constexpr std::size_t kMonths = 12;

std::vector<std::string> split(const std::string& text, char separator)
{
    // Starting with one empty part, "a||b" gives three parts and an empty text gives one.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

std::string filledIn(std::string pattern, const std::map<std::string, std::string>& values)
{
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // The search resumes after the inserted value, so a value that contains its own mark
        // cannot loop forever.
        for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + value.size())) {
            pattern.replace(at, mark.size(), value);
        }
    }
    return pattern;
}

std::string achievementName(HostTexts& texts, int slot) { return texts.text(achievementKey(slot, "name")); }

std::string achievementHow(HostTexts& texts, int slot) { return texts.text(achievementKey(slot, "how")); }

std::string wonCount(HostTexts& texts, int won, int all)
{
    return filledIn(texts.text("won_count"), {{"won", std::to_string(won)}, {"all", std::to_string(all)}});
}

std::string calendarDate(HostTexts& texts, int64_t seconds)
{
    const std::tm day = engine::Clock::current().calendarTime(seconds);
    const std::vector<std::string> months = split(texts.text("months"), '|');
    // tm_mon counts from 0: 2 picks the third name, or "3" when the list does not have twelve.
    const std::string month = months.size() == kMonths ? months[static_cast<std::size_t>(day.tm_mon)] : std::to_string(day.tm_mon + 1);
    const int year = day.tm_year + 1900 + std::atoi(texts.text("year_offset").c_str());
    return filledIn(texts.text("date_format"), {{"day", std::to_string(day.tm_mday)}, {"month", month}, {"year", std::to_string(year)}});
}

} // namespace desktop
