#pragma once
// The audio player of a headless strict run: it plays nothing and answers as the NullAudioPlayer
// does (so the run stays the same, frame for frame), but every sound the game preloads or plays
// is also loaded, once, by a real player that is never asked to play: a sound file that is
// missing or does not decode is reported as an asset problem, as a windowed run would report it.
#include <memory>
#include <string>

#include "engine/audio/NullAudioPlayer.h"

namespace engine {

class SoundCheckingAudioPlayer final : public NullAudioPlayer {
public:
    // `loader` loads (decodes) the files and reports the broken ones; it never plays.
    explicit SoundCheckingAudioPlayer(std::unique_ptr<AudioPlayer> loader);

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop) override;

private:
    std::unique_ptr<AudioPlayer> loader_;
};

} // namespace engine
