/*
 * Keeps one dictionary of texts per language code and looks up keys with a fallback language.
 * Until init has filled the tables, getString gives empty text. Both init and
 * setDefaultLanguageCode end by sending the default language's texts to the text module, so its
 * sample follows the current tables and code.
 */
#include "foundation/StringResource.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/text/TextModule.h"

namespace nembrisk {

namespace {
StringResource* sharedStrings = nullptr;
// Shown beside the texts in every language: amounts, levels, prices, the clock.
constexpr const char* kFormattedCharacters = "0123456789$";
} // namespace

StringResource* StringResource::sharedInstance()
{
    if (!sharedStrings) sharedStrings = new StringResource();
    return sharedStrings;
}

void StringResource::destroySharedInstance()
{
    if (!sharedStrings) return;
    sharedStrings->release();
    // Cleared so that a later sharedInstance builds a new object, which needs its own init.
    sharedStrings = nullptr;
}

StringResource::~StringResource()
{
    if (languageTables_) languageTables_->removeAllObjects();
}

bool StringResource::init(const char** languageCodes, const char** files, const char* defaultLanguageCode)
{
    engine::log("StringResource start initializing...");
    languageTables_ = engine::Dictionary::create();
    // A std::string must not be assigned a null pointer, so null becomes empty text.
    defaultLanguageCode_ = defaultLanguageCode ? defaultLanguageCode : "";
    if (!languageTables_) {
        engine::log("Load string resources fail!");
        return false;
    }
    // The null entry in languageCodes ends the walk over both arrays; a null languageCodes leaves
    // no tables, and init still returns true.
    for (int i = 0; languageCodes && languageCodes[i]; ++i) {
        engine::Dictionary* table = engine::PropertyList::readDictionaryFromFile(files[i]);
        if (table) languageTables_->setObject(table, languageCodes[i]);
    }
    engine::log("Language count = %d", static_cast<int>(languageTables_->count()));
    engine::log("Initialized Successful");
    showLanguageToTextModule();
    return true;
}

void StringResource::setDefaultLanguageCode(const std::string& code)
{
    defaultLanguageCode_ = code;
    showLanguageToTextModule();
}

void StringResource::showLanguageToTextModule() const
{
    const engine::Dictionary* table = languageTables_ ? languageTables_->objectForKeyAs<engine::Dictionary>(defaultLanguageCode_) : nullptr;
    if (!table) {
        // Sent even without a table, so the text module is told when the new code has no texts.
        engine::text::setLanguageSample({});
        return;
    }
    std::string sample = kFormattedCharacters;
    for (const auto& [key, value] : table->stringEntries()) {
        if (const auto* text = dynamic_cast<const engine::String*>(value.get())) sample += text->getString();
    }
    engine::text::setLanguageSample(sample);
}

const engine::String* StringResource::getString(const std::string& key, const std::string& languageCode) const
{
    const engine::Dictionary* table = nullptr;
    if (languageTables_) {
        table = languageTables_->objectForKeyAs<engine::Dictionary>(languageCode);
        // The fallback is per table, not per key: a key missing from an existing table gives empty
        // text even if the default language has it.
        if (!table) table = languageTables_->objectForKeyAs<engine::Dictionary>(defaultLanguageCode_);
    }
    if (table) {
        if (const auto* text = table->objectForKeyAs<engine::String>(key)) return text;
    }
    return engine::String::create("");
}

const engine::String* StringResource::getString(const std::string& key) const
{
    return getString(key, defaultLanguageCode_);
}

} // namespace nembrisk
