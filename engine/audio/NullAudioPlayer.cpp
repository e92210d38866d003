/*
 * Simulates an audio player without a device: each command is appended to a call log and then
 * applied to a small model of the music state and the live effects. Commands are logged even when
 * they change nothing, such as a pause while stopped, while queries read only the model. No time
 * passes in it, so music and effects go on until a command ends them.
 */
#include "engine/audio/NullAudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Volumes are fractions; out-of-range or NaN input is pinned the way a mixer would treat it.
float clampVolume(float volume)
{
    // NaN fails both comparisons in std::clamp and would come out unchanged.
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}
} // namespace

void NullAudioPlayer::record(const char* name, const std::string& file, unsigned id, bool flag, float volume)
{
    calls_.push_back(AudioCall{name, file, id, flag, volume});
}

std::size_t NullAudioPlayer::countCalls(const std::string& name) const
{
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& call) { return call.name == name; }));
}

// ---- music -----------------------------------------------------------------

void NullAudioPlayer::preloadBackgroundMusic(const std::string& file) { record("preloadBackgroundMusic", file); }

void NullAudioPlayer::playBackgroundMusic(const std::string& file, bool loop)
{
    // Logged before the check, so a play with an empty name counts too.
    record("playBackgroundMusic", file, 0, loop);
    if (file.empty()) {
        // Nothing to play: a real player would fail to open it and stay silent.
        musicState_ = MusicState::Stopped;
        // musicFile_ still holds the earlier track, so a later rewind starts that one.
        return;
    }
    musicFile_ = file;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
}

void NullAudioPlayer::stopBackgroundMusic()
{
    record("stopBackgroundMusic");
    // The file and loop flag stay, which lets a rewind restart the track.
    musicState_ = MusicState::Stopped;
}

void NullAudioPlayer::pauseBackgroundMusic()
{
    record("pauseBackgroundMusic");
    // A stopped track must not become paused, or a resume would start it.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void NullAudioPlayer::resumeBackgroundMusic()
{
    record("resumeBackgroundMusic");
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

void NullAudioPlayer::rewindBackgroundMusic()
{
    record("rewindBackgroundMusic");
    // Rewinding restarts the current track from the top, playing.
    if (!musicFile_.empty()) musicState_ = MusicState::Playing;
}

bool NullAudioPlayer::isBackgroundMusicPlaying() const { return musicState_ == MusicState::Playing; }

void NullAudioPlayer::setBackgroundMusicVolume(float volume)
{
    // The log keeps the volume as passed and the model the clamped one: 1.5 is recorded as 1.5 and
    // stored as 1.0.
    record("setBackgroundMusicVolume", {}, 0, false, volume);
    musicVolume_ = clampVolume(volume);
}

// ---- effects ---------------------------------------------------------------

void NullAudioPlayer::preloadEffect(const std::string& file) { record("preloadEffect", file); }

void NullAudioPlayer::unloadEffect(const std::string& file) { record("unloadEffect", file); }

unsigned NullAudioPlayer::playEffect(const std::string& file, bool loop)
{
    if (file.empty()) {
        // A refused play is logged with id 0, the value the caller gets back.
        record("playEffect", file, 0, loop);
        return 0;
    }
    // Ids only grow, so an old id never names a later play.
    const unsigned id = ++lastEffectId_;
    // Even an effect that does not loop stays live until it is stopped.
    effects_[id] = Effect{file, loop, false};
    record("playEffect", file, id, loop);
    return id;
}

void NullAudioPlayer::stopEffect(unsigned id)
{
    record("stopEffect", {}, id);
    // An unknown id erases nothing.
    effects_.erase(id);
}

void NullAudioPlayer::pauseEffect(unsigned id)
{
    record("pauseEffect", {}, id);
    auto found = effects_.find(id);
    if (found != effects_.end()) found->second.paused = true;
}

void NullAudioPlayer::resumeEffect(unsigned id)
{
    record("resumeEffect", {}, id);
    auto found = effects_.find(id);
    if (found != effects_.end()) found->second.paused = false;
}

void NullAudioPlayer::pauseAllEffects()
{
    record("pauseAllEffects");
    // Only effects live now are marked; one started afterwards plays unpaused.
    for (auto& entry : effects_) entry.second.paused = true;
}

void NullAudioPlayer::resumeAllEffects()
{
    record("resumeAllEffects");
    // This also resumes effects that were paused one by one.
    for (auto& entry : effects_) entry.second.paused = false;
}

void NullAudioPlayer::stopAllEffects()
{
    record("stopAllEffects");
    // lastEffectId_ is not reset, so ids from before the stop are not handed out again.
    effects_.clear();
}

bool NullAudioPlayer::isEffectPlaying(unsigned id) const
{
    auto found = effects_.find(id);
    // Found and unpaused are both required: a stopped or unknown id is neither playing nor paused.
    return found != effects_.end() && !found->second.paused;
}

bool NullAudioPlayer::isEffectPaused(unsigned id) const
{
    auto found = effects_.find(id);
    return found != effects_.end() && found->second.paused;
}

std::string NullAudioPlayer::getEffectFile(unsigned id) const
{
    auto found = effects_.find(id);
    return found != effects_.end() ? found->second.file : std::string();
}

void NullAudioPlayer::setEffectsVolume(float volume)
{
    record("setEffectsVolume", {}, 0, false, volume);
    effectsVolume_ = clampVolume(volume);
}

} // namespace engine
