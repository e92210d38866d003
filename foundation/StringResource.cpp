/*
 * Keeps one dictionary of texts per language code inside a dictionary of languages, behind a
 * shared instance made on first use. init() must run before lookups can find anything; until then
 * each one gives an empty text.
 */
#include "foundation/StringResource.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace nembrisk {

namespace {
StringResource* sharedStrings = nullptr;
} // namespace

StringResource* StringResource::sharedInstance()
{
    if (!sharedStrings) sharedStrings = new StringResource();
    return sharedStrings;
}

void StringResource::destroySharedInstance()
{
    if (!sharedStrings) return;
    // Gives up the reference that came with new; clearing the pointer lets sharedInstance() make a
    // new, empty table later.
    sharedStrings->release();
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
    // A std::string must not be built from a null pointer, so null becomes the empty code.
    defaultLanguageCode_ = defaultLanguageCode ? defaultLanguageCode : "";
    if (!languageTables_) {
        engine::log("Load string resources fail!");
        return false;
    }
    for (int i = 0; languageCodes && languageCodes[i]; ++i) {
        engine::Dictionary* table = engine::PropertyList::readDictionaryFromFile(files[i]);
        if (table) languageTables_->setObject(table, languageCodes[i]);
    }
    engine::log("Language count = %d", static_cast<int>(languageTables_->count()));
    engine::log("Initialized Successful");
    return true;
}

const engine::String* StringResource::getString(const std::string& key, const std::string& languageCode) const
{
    const engine::Dictionary* table = nullptr;
    if (languageTables_) {
        table = languageTables_->objectForKeyAs<engine::Dictionary>(languageCode);
        if (!table) table = languageTables_->objectForKeyAs<engine::Dictionary>(defaultLanguageCode_);
    }
    if (table) {
        // The default language stands in for a missing table, not for a missing key: a key absent
        // from an existing table gives empty text even if the default language has it.
        if (const auto* text = table->objectForKeyAs<engine::String>(key)) return text;
    }
    return engine::String::create("");
}

const engine::String* StringResource::getString(const std::string& key) const
{
    return getString(key, defaultLanguageCode_);
}

} // namespace nembrisk
