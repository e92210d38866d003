#pragma once
// The maker's typed settings layer over the engine's settings store: language, sound, music,
// high score and a first-run flag. Every getter reads the store with a fixed default; every
// setter writes and flushes at once, so nothing is lost if the process dies right after. Inside a
// batch (a Persistence::Batch, or the frame's own, see Director::mainLoop) the setters' saves are
// held back and made as one when the batch ends.
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class SettingsStore;
}

namespace nembrisk {

class Persistence : public engine::Ref {
public:
    virtual std::string getLanguageCode();
    virtual void setLanguageCode(std::string code);
    virtual bool getSoundEnabled();
    virtual void setSoundEnabled(bool enabled);
    virtual bool getMusicEnabled();
    virtual void setMusicEnabled(bool enabled);
    virtual int getHighScore();
    virtual void setHighScore(int score);
    virtual bool getFirstRunning();
    virtual void setFirstRunning(bool firstRunning);

    // Holds back the saves of every setter called while it lives and saves once when it goes: keys
    // that only make sense together (the saved-game flag and its checkpoint, the end of a game and
    // the high score) reach the file in one atomic write, or not at all. Batches nest; a failed
    // save is logged as a setter's is.
    class Batch {
    public:
        explicit Batch(Persistence& persistence);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Persistence& persistence_;
    };

protected:
    Persistence();

    // Typed reads and flushed writes for the subclass's own keys.
    bool readBool(const char* key, bool defaultValue);
    int readInteger(const char* key, int defaultValue);
    void writeBool(const char* key, bool value);
    void writeInteger(const char* key, int value);
    // Flushes the store; a failure is logged once until a flush succeeds again.
    void flushStore();
    // Logs a failed save once until one succeeds again.
    void reportSave(bool saved);

    engine::SettingsStore& store_;

private:
    bool saveFailing_ = false;
};

} // namespace nembrisk
