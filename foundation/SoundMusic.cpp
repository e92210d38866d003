/*
 * Drives the shared audio player: init() preloads the effect list, the destructor unloads that
 * same list.
 */
#include "foundation/SoundMusic.h"

#include "engine/audio/AudioPlayer.h"

namespace nembrisk {

SoundMusic::~SoundMusic()
{
    if (!effectList_) return;
    engine::AudioPlayer& player = engine::AudioPlayer::shared();
    for (int i = 0; effectList_[i]; ++i) player.unloadEffect(effectList_[i]);
}

bool SoundMusic::init(const char** effects)
{
    effectList_ = effects;
    engine::AudioPlayer& player = engine::AudioPlayer::shared();
    for (int i = 0; effectList_ && effectList_[i]; ++i) player.preloadEffect(effectList_[i]);
    return true;
}

void SoundMusic::playBackgroundMusic(const char* name, bool loop)
{
    if (!name) return;
    engine::AudioPlayer& player = engine::AudioPlayer::shared();
    // The name alone is not enough: a track that has stopped starts again. While it plays, a call
    // with another loop value changes nothing.
    if (backgroundMusicName_ != name || !player.isBackgroundMusicPlaying()) {
        player.playBackgroundMusic(name, loop);
        backgroundMusicName_ = name;
    }
}

} // namespace nembrisk
