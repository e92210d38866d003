#include "desktop/services/ServiceTexts.h"

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/Clock.h"
#include "foundation/StringResource.h"

namespace desktop {

namespace {

constexpr const char* kEnglish = "english";
constexpr const char* kFileName = "services.plist";
constexpr int kMonths = 12;

std::map<std::string, std::unique_ptr<ServiceTexts>>& loaded()
{
    static std::map<std::string, std::unique_ptr<ServiceTexts>> languages;
    return languages;
}

// "en.lproj/services.plist" for "english": the folder of the language's own string file.
std::string fileOf(const std::string& languageCode)
{
    for (int i = 0; LANGUAGE_CODES[i]; ++i) {
        if (languageCode != LANGUAGE_CODES[i]) continue;
        const std::string strings = LANGUAGE_FILES[i];
        return strings.substr(0, strings.find('/') + 1) + kFileName;
    }
    return {};
}

std::vector<std::string> split(const std::string& text, char separator)
{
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

std::string slotKey(int slot, const char* part)
{
    char key[40];
    std::snprintf(key, sizeof key, "achievement_%02d_%s", slot, part);
    return key;
}

} // namespace

std::string filledIn(std::string pattern, const std::map<std::string, std::string>& values)
{
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + value.size())) {
            pattern.replace(at, mark.size(), value);
        }
    }
    return pattern;
}

const ServiceTexts& ServiceTexts::current()
{
    return of(nembrisk::StringResource::sharedInstance()->getDefaultLanguageCode());
}

const ServiceTexts& ServiceTexts::of(const std::string& languageCode)
{
    const std::string code = fileOf(languageCode).empty() ? kEnglish : languageCode;
    auto& languages = loaded();
    auto found = languages.find(code);
    if (found == languages.end()) {
        found = languages.emplace(code, std::unique_ptr<ServiceTexts>(new ServiceTexts(code))).first;
        if (code != kEnglish) found->second->english_ = &of(kEnglish);
    }
    return *found->second;
}

void ServiceTexts::forgetAll() { loaded().clear(); }

ServiceTexts::ServiceTexts(std::string languageCode) : languageCode_(std::move(languageCode))
{
    // A file that cannot be read is the reader's one log line (and an asset problem).
    const engine::Dictionary* table = engine::PropertyList::readDictionaryFromFile(fileOf(languageCode_));
    if (!table) return;
    for (const auto& [key, value] : table->stringEntries()) {
        if (const auto* string = dynamic_cast<const engine::String*>(value.get())) texts_[key] = string->getString();
    }
    if (const auto* offset = table->objectForKeyAs<engine::Integer>("year_offset")) yearOffset_ = offset->getValue();
}

std::string ServiceTexts::text(const std::string& key) const
{
    const auto found = texts_.find(key);
    if (found != texts_.end()) return found->second;
    // One line per language and key, however often a list asks.
    static std::set<std::string> reported;
    if (reported.insert(languageCode_ + " " + key).second) {
        engine::log("game services: %s has no \"%s\" in %s%s", fileOf(languageCode_).c_str(), key.c_str(), languageCode_.c_str(),
                    english_ ? "; the English text stands in" : "");
    }
    return english_ ? english_->text(key) : std::string();
}

std::string ServiceTexts::achievementName(int slot) const { return text(slotKey(slot, "name")); }

std::string ServiceTexts::achievementHow(int slot) const { return text(slotKey(slot, "how")); }

std::string ServiceTexts::wonCount(int won, int all) const
{
    return filledIn(text("won_count"), {{"won", std::to_string(won)}, {"all", std::to_string(all)}});
}

std::string ServiceTexts::date(int64_t seconds) const
{
    const std::tm day = engine::Clock::current().calendarTime(seconds);
    const std::vector<std::string> months = split(text("months"), '|');
    const std::string month = months.size() == kMonths ? months[static_cast<std::size_t>(day.tm_mon)] : std::to_string(day.tm_mon + 1);
    return filledIn(text("date_format"), {{"day", std::to_string(day.tm_mday)},
                                          {"month", month},
                                          {"year", std::to_string(day.tm_year + 1900 + yearOffset_)}});
}

} // namespace desktop
