#pragma once
// The maker's sound layer: preloads a fixed list of effects and starts background music without
// restarting a track that is already playing.
#include <string>

namespace nembrisk {

class SoundMusic {
public:
    SoundMusic() = default;
    SoundMusic(const SoundMusic&) = delete;
    SoundMusic& operator=(const SoundMusic&) = delete;
    // Unloads the preloaded effects.
    virtual ~SoundMusic();

    // `effects` ends with a null entry and must outlive this object (it is not copied).
    virtual bool init(const char** effects);

    // Starts `name` unless it is the track already playing.
    void playBackgroundMusic(const char* name, bool loop);

    const std::string& getBackgroundMusicName() const { return backgroundMusicName_; }

protected:
    const char** effectList_ = nullptr;
    std::string backgroundMusicName_;
};

} // namespace nembrisk
