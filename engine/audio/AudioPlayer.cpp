#include "engine/audio/AudioPlayer.h"

#include "engine/audio/NullAudioPlayer.h"

namespace engine {

namespace {
std::unique_ptr<AudioPlayer>& installedPlayer()
{
    static std::unique_ptr<AudioPlayer> player;
    return player;
}
} // namespace

AudioPlayer& AudioPlayer::shared()
{
    std::unique_ptr<AudioPlayer>& player = installedPlayer();
    if (!player) player = std::make_unique<NullAudioPlayer>();
    return *player;
}

void AudioPlayer::setShared(std::unique_ptr<AudioPlayer> player)
{
    // The old player goes first, so a device backend closes its device before the next one opens it.
    installedPlayer().reset();
    installedPlayer() = player ? std::move(player) : std::make_unique<NullAudioPlayer>();
}

} // namespace engine
