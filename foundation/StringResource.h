#pragma once
// Localised texts by key: one dictionary per language, loaded once at start-up from property-list
// files. A lookup in a language without a table uses the default language; a missing key gives
// an empty text, never an error.
//
// The default language's texts also choose the labels' face: the text module is told what the
// language writes (engine::text::setLanguageSample) whenever the tables or the language change.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Dictionary;
class String;
}

namespace nembrisk {

class StringResource : public engine::Ref {
public:
    static StringResource* sharedInstance();
    // The application's tear-down: releases the shared table if it exists.
    static void destroySharedInstance();

    ~StringResource() override;
    virtual const std::string& getDefaultLanguageCode() const { return defaultLanguageCode_; }
    virtual void setDefaultLanguageCode(const std::string& code);

    // `languageCodes` ends with a null entry; `files` has a file at each code's index. A file that
    // cannot be read adds nothing for its language.
    bool init(const char** languageCodes, const char** files, const char* defaultLanguageCode);

    // The text of `key` in `languageCode` (or the default language when that has no table). The
    // object is only borrowed: take its text at once.
    const engine::String* getString(const std::string& key, const std::string& languageCode) const;
    const engine::String* getString(const std::string& key) const;

private:
    StringResource() = default;
    // Hands the text module every text of the default language, with what the game writes
    // beside them (digits, "$").
    void showLanguageToTextModule() const;

    std::string defaultLanguageCode_;
    engine::RefPtr<engine::Dictionary> languageTables_;
};

} // namespace nembrisk
