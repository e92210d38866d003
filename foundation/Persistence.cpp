/*
 * Moves typed values between fixed string keys and the settings store. A getter reads the store
 * with its default; a setter changes the store and then calls flushStore, which hands the result
 * to reportSave. A Batch passes the result of endBatch to the same reportSave, so both paths share
 * the one saveFailing_ flag.
 */
#include "foundation/Persistence.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

namespace nembrisk {

namespace {
// Each key is shared by a getter and its setter; a renamed key no longer finds the value saved
// under the old name.
constexpr const char* kLanguageKey = "language";
constexpr const char* kSoundKey = "sound";
constexpr const char* kMusicKey = "music";
constexpr const char* kHighScoreKey = "_highScore";
constexpr const char* kFirstRunningKey = "first-running";
constexpr const char* kDefaultLanguage = "english";
} // namespace

Persistence::Persistence() : store_(engine::SettingsStore::getInstance()) {}

void Persistence::flushStore() { reportSave(store_.flush()); }

void Persistence::reportSave(bool saved)
{
    // The store keeps the change in memory and stays dirty, so the next setter's flush saves it
    // too; the player hears of it once per run of failures, not once per setter.
    if (saved) {
        saveFailing_ = false;
        return;
    }
    // Fail, fail, success, fail logs twice: at the first failure and at the last.
    if (!saveFailing_) engine::log("Persistence: the settings could not be saved; every change is kept and saved with the next one");
    saveFailing_ = true;
}

Persistence::Batch::Batch(Persistence& persistence) : persistence_(persistence) { persistence_.store_.beginBatch(); }

// A destructor returns nothing, so a failed save shows only in the log.
Persistence::Batch::~Batch() { persistence_.reportSave(persistence_.store_.endBatch()); }

bool Persistence::readBool(const char* key, bool defaultValue) { return store_.getBoolForKey(key, defaultValue); }

int Persistence::readInteger(const char* key, int defaultValue) { return store_.getIntegerForKey(key, defaultValue); }

void Persistence::writeBool(const char* key, bool value)
{
    // The value must be set before the flush, or that flush would save without it.
    store_.setBoolForKey(key, value);
    flushStore();
}

void Persistence::writeInteger(const char* key, int value)
{
    store_.setIntegerForKey(key, value);
    flushStore();
}

std::string Persistence::getLanguageCode() { return store_.getStringForKey(kLanguageKey, kDefaultLanguage); }

void Persistence::setLanguageCode(std::string code)
{
    store_.setStringForKey(kLanguageKey, code);
    flushStore();
}

bool Persistence::getSoundEnabled() { return readBool(kSoundKey, true); }
void Persistence::setSoundEnabled(bool enabled) { writeBool(kSoundKey, enabled); }
bool Persistence::getMusicEnabled() { return readBool(kMusicKey, true); }
void Persistence::setMusicEnabled(bool enabled) { writeBool(kMusicKey, enabled); }
int Persistence::getHighScore() { return readInteger(kHighScoreKey, 0); }
void Persistence::setHighScore(int score) { writeInteger(kHighScoreKey, score); }
// An absent key reads as true, so the first run lasts until setFirstRunning(false).
bool Persistence::getFirstRunning() { return readBool(kFirstRunningKey, true); }
void Persistence::setFirstRunning(bool firstRunning) { writeBool(kFirstRunningKey, firstRunning); }

} // namespace nembrisk
