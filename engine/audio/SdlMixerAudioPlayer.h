#pragma once
// The audio player of the desktop game, on SDL2_mixer: effects (MP3, WAV) as decoded chunks on
// mixer channels, one streamed music track.
//
// Threading: the mixer runs on SDL's audio thread. Everything the game can see (which id plays on
// which channel) lives on the engine thread; the mixer's channel-finished call-back only raises a
// per-channel flag that the engine thread reads on its next call.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerAudioPlayer final : public AudioPlayer {
public:
    // Starts SDL audio and opens the default device; null (with a log line) when no device opens.
    // `driver` names SDL's audio driver to use instead of the usual choice ("dummy": no device,
    // which a run that only loads its sounds to check them uses).
    static std::unique_ptr<SdlMixerAudioPlayer> open(const char* driver = nullptr);
    // Stops everything, frees every chunk and track, closes the device.
    ~SdlMixerAudioPlayer() override;

    SdlMixerAudioPlayer(const SdlMixerAudioPlayer&) = delete;
    SdlMixerAudioPlayer& operator=(const SdlMixerAudioPlayer&) = delete;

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
    // Playing means started, not finished, not stopped and not paused.
    bool isEffectPlaying(unsigned id) const override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    // How many mixer channels there are now (they grow when every one is busy).
    int channelCount() const { return static_cast<int>(channelIds_.size()); }
    // The channel an effect id plays on, or -1 when the id no longer plays anywhere.
    int channelOf(unsigned id) const;

    static constexpr int kInitialChannels = 16;
    static constexpr int kMaxChannels = 256;

private:
    SdlMixerAudioPlayer();

    // The decoded chunk of `file` (loaded and cached on first use), or null after one log line.
    Mix_Chunk* chunkFor(const std::string& file);
    // The loaded track of `file`, or null after one log line.
    Mix_Music* musicFor(const std::string& file);
    // Reports a file that cannot be played, once per file; a missing or undecodable file is an
    // asset problem.
    void reportOnce(const std::string& file, const char* problem, const char* detail, bool brokenFile) const;
    // Drops the ids of channels the mixer says have finished.
    void forgetFinished() const;
    // Frees the channel's record (the id no longer answers).
    void releaseChannel(int channel) const;
    bool growChannels();
    void applyEffectsVolume() const;

    // Chunks by resolved path, and the same chunks by the name the game asked for (so a repeated
    // play resolves nothing and builds no string).
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunksByName_;
    // Loaded tracks by resolved path.
    std::map<std::string, Mix_Music*> tracks_;
    // Files already reported as unplayable, by the name the game used.
    mutable std::set<std::string> reported_;

    // channel -> the id that plays there (0: none). An id is found by a scan: there are few
    // channels, and a scan needs no second table to keep in step.
    mutable std::vector<unsigned> channelIds_;
    unsigned lastEffectId_ = 0;

    std::string musicPath_;   // resolved path of the current track, empty when none
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace engine
