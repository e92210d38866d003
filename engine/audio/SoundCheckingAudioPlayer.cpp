/*
 * Sends each named sound to loader_ first, turning a play into a preload, and then lets the
 * NullAudioPlayer base produce the answer the game sees. Empty names skip loading but still reach
 * the base.
 */
#include "engine/audio/SoundCheckingAudioPlayer.h"

namespace engine {

// The loader caches what it has loaded, by file: a sound is decoded once however often it plays.

SoundCheckingAudioPlayer::SoundCheckingAudioPlayer(std::unique_ptr<AudioPlayer> loader) : loader_(std::move(loader)) {}

void SoundCheckingAudioPlayer::preloadBackgroundMusic(const std::string& file)
{
    if (!file.empty()) loader_->preloadBackgroundMusic(file);
    NullAudioPlayer::preloadBackgroundMusic(file);
}

void SoundCheckingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop)
{
    if (!file.empty()) loader_->preloadBackgroundMusic(file);
    NullAudioPlayer::playBackgroundMusic(file, loop);
}

void SoundCheckingAudioPlayer::preloadEffect(const std::string& file)
{
    if (!file.empty()) loader_->preloadEffect(file);
    NullAudioPlayer::preloadEffect(file);
}

void SoundCheckingAudioPlayer::unloadEffect(const std::string& file)
{
    // With SdlMixerAudioPlayer as the loader, this frees the decoded chunk, so the next preload or
    // play of the file decodes it again.
    loader_->unloadEffect(file);
    NullAudioPlayer::unloadEffect(file);
}

unsigned SoundCheckingAudioPlayer::playEffect(const std::string& file, bool loop)
{
    if (!file.empty()) loader_->preloadEffect(file);
    return NullAudioPlayer::playEffect(file, loop);
}

} // namespace engine
