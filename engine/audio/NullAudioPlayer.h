#pragma once
// The audio player of headless runs and tests: no device, no decoding. It records every command
// and simulates what a real player would report, so tests can assert on the game's sound.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace engine {

// One command as the player received it. `name` is the method name ("playEffect", ...); the
// other fields hold that call's arguments and result, zero or empty where the call has none.
struct AudioCall {
    std::string name;
    std::string file;
    unsigned id = 0;     // the effect id passed in, or the one playEffect returned
    bool flag = false;   // the loop argument
    float volume = 0;    // the volume argument (set*Volume)
};

enum class MusicState { Stopped, Playing, Paused };

class NullAudioPlayer : public AudioPlayer {
public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    // Playing means started, not stopped and not paused (the same reading as for music).
    bool isEffectPlaying(unsigned id) const override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    // Every command so far, in order (queries are not recorded).
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // How many recorded calls have this name.
    std::size_t countCalls(const std::string& name) const;

    // The simulated state.
    MusicState getMusicState() const { return musicState_; }
    // The track last played (kept after a stop, so rewind can restart it).
    const std::string& getMusicFile() const { return musicFile_; }
    bool isMusicLooping() const { return musicLoop_; }
    bool isEffectPaused(unsigned id) const;
    // The file of a live (playing or paused) effect, empty when the id is not live.
    std::string getEffectFile(unsigned id) const;
    // Effects started and not yet stopped, paused ones included.
    std::size_t liveEffectCount() const { return effects_.size(); }

private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    void record(const char* name, const std::string& file = {}, unsigned id = 0, bool flag = false, float volume = 0);

    std::vector<AudioCall> calls_;
    std::string musicFile_;
    MusicState musicState_ = MusicState::Stopped;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::map<unsigned, Effect> effects_;
    unsigned lastEffectId_ = 0;
};

} // namespace engine
