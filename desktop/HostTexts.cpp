/*
 * Looks up a text by key in the dictionary for the game's current language, then in the English
 * one. Each lookup first asks the string table for the language code and lets follow() reload when
 * it has changed, so callers need not announce a switch.
 */
#include "desktop/HostTexts.h"

#include <iterator>

#include "Classes/core/GameConfig.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Value.h"
#include "foundation/StringResource.h"

namespace desktop {

namespace {
constexpr const char* kHostFile = "desktop.plist";

// The game's string file for `code`; the first (English) for a code it does not know.
std::string gameStringFile(const std::string& code)
{
    for (std::size_t i = 0; i < std::size(LANGUAGE_FILES); ++i) {
        if (LANGUAGE_CODES[i] && code == LANGUAGE_CODES[i]) return LANGUAGE_FILES[i];
    }
    return LANGUAGE_FILES[0];
}

engine::Dictionary* readTexts(const std::string& code)
{
    return engine::PropertyList::readDictionaryFromFile(HostTexts::fileBeside(gameStringFile(code)));
}
} // namespace

std::string HostTexts::fileBeside(const std::string& gameStringFile)
{
    const std::size_t slash = gameStringFile.rfind('/');
    return (slash == std::string::npos ? std::string() : gameStringFile.substr(0, slash + 1)) + kHostFile;
}

void HostTexts::follow(const std::string& languageCode)
{
    // While english_ is null, after forget() or a failed load, this shortcut is not taken and the
    // reads are tried again.
    if (languageCode == language_ && english_) return;
    language_ = languageCode;
    if (!english_) english_ = readTexts(LANGUAGE_CODES[0]);
    // File names are compared, not codes: an unknown code resolves to the first file, so it shares
    // the English dictionary instead of reading it twice.
    texts_ = gameStringFile(languageCode) == LANGUAGE_FILES[0] ? english_.get() : readTexts(languageCode);
}

const std::string& HostTexts::text(const std::string& key)
{
    follow(nembrisk::StringResource::sharedInstance()->getDefaultLanguageCode());
    for (const engine::Dictionary* texts : {texts_.get(), english_.get()}) {
        if (!texts) continue;
        if (const auto* found = texts->objectForKeyAs<engine::String>(key)) return found->getString();
    }
    return empty_;
}

void HostTexts::forget()
{
    language_.clear();
    texts_ = nullptr;
    english_ = nullptr;
}

} // namespace desktop
