/*
 * Turns file names into decoded chunks or music tracks, caches them by resolved path, and plays
 * them through SDL_mixer. A played effect gets a fresh id, written into channelIds_ at the index
 * of its channel; later calls with that id go through channelOf to find the channel again. The
 * call-back on the audio thread raises flags, and forgetFinished turns them into released records
 * before an id is looked up or a new effect starts. Music uses no channel: its state is
 * musicPath_, musicLoop_ and musicPaused_ beside the mixer's own.
 */
#include "engine/audio/SdlMixerAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/audio/MixerVolume.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Raised by the mixer (audio thread) when a channel stops; read and lowered on the engine thread.
std::array<std::atomic<bool>, SdlMixerAudioPlayer::kMaxChannels> gChannelFinished;

// SDL_mixer forbids calling its functions from inside this call-back, so the work is left to
// forgetFinished.
void onChannelFinished(int channel)
{
    if (channel >= 0 && channel < SdlMixerAudioPlayer::kMaxChannels) {
        gChannelFinished[static_cast<std::size_t>(channel)].store(true, std::memory_order_release);
    }
}

// The result of mixerVolume goes to the mixer as it is, so both must agree on the number for full
// volume.
static_assert(kMixerVolumeSteps == MIX_MAX_VOLUME);

constexpr int kSampleRate = 44100;
constexpr int kChannelsStereo = 2;
// At 44100 frames a second a buffer of 1024 lasts about 23 ms; a smaller one shortens the delay
// but leaves the audio thread less time to refill it.
constexpr int kBufferFrames = 1024;

} // namespace

std::unique_ptr<SdlMixerAudioPlayer> SdlMixerAudioPlayer::open(const char* driver)
{
    // The hint is read when the audio subsystem starts; set only for that moment.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        log("audio: no sound, SDL audio did not start: %s", SDL_GetError());
        return nullptr;
    }
    // MP3 support is optional at run time; a missing decoder shows up per file, not here.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannelsStereo, kBufferFrames) != 0) {
        log("audio: no sound, no audio device could be opened: %s", Mix_GetError());
        // No player exists yet, so no destructor will clean up; the steps taken so far are undone
        // here in reverse order.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer stamps a paused channel with SDL_GetTicks() and reads a stamp of 0 as "not paused",
    // so a pause in the very first millisecond after SDL starts would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<SdlMixerAudioPlayer>(new SdlMixerAudioPlayer());
}

SdlMixerAudioPlayer::SdlMixerAudioPlayer()
{
    // The flags are global and outlive a player, so marks left by an earlier one are lowered
    // before the call-back is installed.
    for (auto& flag : gChannelFinished) flag.store(false);
    Mix_AllocateChannels(kInitialChannels);
    channelIds_.assign(kInitialChannels, 0);
    Mix_ChannelFinished(onChannelFinished);
    // Channel -1 addresses just the channels that exist at this moment, hence after the
    // allocation.
    applyEffectsVolume();
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

SdlMixerAudioPlayer::~SdlMixerAudioPlayer()
{
    // The call-back goes first, so the halts below raise no flags. Playback must stop before its
    // data is freed, and chunks and tracks are freed while the mixer is still open.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    for (auto& entry : tracks_) Mix_FreeMusic(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioPlayer::reportOnce(const std::string& file, const char* problem, const char* detail, bool brokenFile) const
{
    // Effects and music share this set, so a name is reported once for both. A missing a.wav gives
    // "audio: cannot play 'a.wav': file not found".
    if (!reported_.insert(file).second) return;
    const std::string line = "audio: cannot play '" + file + "': " + problem + (detail && *detail ? std::string(" (") + detail + ")" : "");
    if (brokenFile) {
        logAssetProblem("%s", line.c_str());
    } else {
        log("%s", line.c_str());
    }
}

// ---- music -----------------------------------------------------------------

Mix_Music* SdlMixerAudioPlayer::musicFor(const std::string& file)
{
    if (file.empty()) return nullptr;
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "file not found", nullptr, true);
        return nullptr;
    }
    // Keyed by path, so two names that resolve to the same file share one track.
    auto found = tracks_.find(path);
    if (found != tracks_.end()) return found->second;
    // The 1 hands the opened source to the mixer, which closes it; a streamed track still reads
    // from it while it plays.
    Mix_Music* music = Mix_LoadMUS_RW(FileUtils::getInstance().openFile(path), 1);
    if (!music) {
        reportOnce(file, "not a playable music file", Mix_GetError(), true);
        return nullptr;
    }
    tracks_.emplace(path, music);
    return music;
}

void SdlMixerAudioPlayer::preloadBackgroundMusic(const std::string& file) { musicFor(file); }

void SdlMixerAudioPlayer::playBackgroundMusic(const std::string& file, bool loop)
{
    Mix_Music* music = musicFor(file);
    if (!music) {
        // As with a track that cannot be opened anywhere: what played before stops.
        stopBackgroundMusic();
        return;
    }
    musicPath_ = FileUtils::getInstance().fullPathForFilename(file);
    musicLoop_ = loop;
    musicPaused_ = false;
    // -1 loops for ever; 0 plays once.
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        reportOnce(file, "the mixer refused the track", Mix_GetError(), false);
    }
}

// Keeps musicPath_ and musicLoop_, which lets rewindBackgroundMusic start the same track again.
void SdlMixerAudioPlayer::stopBackgroundMusic()
{
    Mix_HaltMusic();
    musicPaused_ = false;
}

void SdlMixerAudioPlayer::pauseBackgroundMusic()
{
    // Mix_PlayingMusic also answers yes for paused music, so the player's own flag tells the two
    // apart.
    if (!Mix_PlayingMusic() || musicPaused_) return;
    Mix_PauseMusic();
    musicPaused_ = true;
}

void SdlMixerAudioPlayer::resumeBackgroundMusic()
{
    if (!musicPaused_) return;
    Mix_ResumeMusic();
    musicPaused_ = false;
}

void SdlMixerAudioPlayer::rewindBackgroundMusic()
{
    // Restarts the current track from the top, playing, also after a stop.
    if (musicPath_.empty()) return;
    auto found = tracks_.find(musicPath_);
    if (found == tracks_.end()) return;
    musicPaused_ = false;
    Mix_PlayMusic(found->second, musicLoop_ ? -1 : 0);
}

bool SdlMixerAudioPlayer::isBackgroundMusicPlaying() const { return Mix_PlayingMusic() != 0 && !musicPaused_; }

void SdlMixerAudioPlayer::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = clampVolume(volume);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// ---- effects ---------------------------------------------------------------

Mix_Chunk* SdlMixerAudioPlayer::chunkFor(const std::string& file)
{
    if (file.empty()) return nullptr;
    // Three steps, cheapest first: the asked name, the resolved path, then loading. A second name
    // for a known path gains an entry in chunksByName_ and shares the chunk.
    auto known = chunksByName_.find(file);
    if (known != chunksByName_.end()) return known->second;
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "file not found", nullptr, true);
        return nullptr;
    }
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        chunksByName_.emplace(file, found->second);
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(FileUtils::getInstance().openFile(path), 1);
    // A failure is not cached: the next call tries the file again, but reportOnce stays silent.
    if (!chunk) {
        reportOnce(file, "not a playable sound file", Mix_GetError(), true);
        return nullptr;
    }
    chunks_.emplace(path, chunk);
    chunksByName_.emplace(file, chunk);
    return chunk;
}

void SdlMixerAudioPlayer::preloadEffect(const std::string& file) { chunkFor(file); }

void SdlMixerAudioPlayer::unloadEffect(const std::string& file)
{
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    auto found = chunks_.find(path);
    if (found == chunks_.end()) return;
    // A chunk must not be freed while a channel still reads it.
    for (int channel = 0; channel < channelCount(); ++channel) {
        // Mix_GetChunk gives the chunk last played on a channel even after it has ended, so this
        // may also halt an idle channel, which changes nothing.
        if (Mix_GetChunk(channel) == found->second) {
            Mix_HaltChannel(channel);
            releaseChannel(channel);
        }
    }
    // Several names may point at this chunk; they must all go before it is freed, or chunkFor
    // would hand out a dangling pointer.
    std::erase_if(chunksByName_, [&](const auto& entry) { return entry.second == found->second; });
    Mix_FreeChunk(found->second);
    chunks_.erase(found);
}

void SdlMixerAudioPlayer::releaseChannel(int channel) const
{
    channelIds_[static_cast<std::size_t>(channel)] = 0;
}

void SdlMixerAudioPlayer::forgetFinished() const
{
    for (int channel = 0; channel < channelCount(); ++channel) {
        auto& flag = gChannelFinished[static_cast<std::size_t>(channel)];
        if (!flag.load(std::memory_order_acquire)) continue;
        // Lowered before the mixer is asked: a channel that ends after this raises the flag again
        // and is caught on the next call. In the other order that signal could be lost.
        flag.store(false, std::memory_order_relaxed);
        // The flag may belong to an earlier play; the channel's own state decides.
        if (!Mix_Playing(channel)) releaseChannel(channel);
    }
}

bool SdlMixerAudioPlayer::growChannels()
{
    const int current = channelCount();
    if (current >= kMaxChannels) return false;
    // Doubles up to the limit: 16, 32, 64, 128, 256. The records grow after the mixer has the
    // channels, so channelCount never promises more than exist.
    const int wanted = std::min(current * 2, kMaxChannels);
    if (Mix_AllocateChannels(wanted) != wanted) return false;
    channelIds_.resize(static_cast<std::size_t>(wanted), 0);
    // New channels start at the mixer's full volume, not at the one the game has set.
    applyEffectsVolume();
    return true;
}

unsigned SdlMixerAudioPlayer::playEffect(const std::string& file, bool loop)
{
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return 0;
    forgetFinished();
    // Channel -1 asks for the first free one; a negative result leads to one more try after
    // growing.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && growChannels()) channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= channelCount()) {
        reportOnce(file, "no free mixer channel", Mix_GetError(), false);
        return 0;
    }
    // Whatever played there before is over; its id no longer answers.
    const unsigned id = ++lastEffectId_;
    // Ids start at 1, since 0 stands for both an idle channel and a play that failed.
    channelIds_[static_cast<std::size_t>(channel)] = id;
    return id;
}

int SdlMixerAudioPlayer::channelOf(unsigned id) const
{
    // Idle channels hold 0, so a search for 0 would find one of them.
    if (id == 0) return -1;
    forgetFinished();
    auto found = std::find(channelIds_.begin(), channelIds_.end(), id);
    if (found == channelIds_.end()) return -1;
    const int channel = static_cast<int>(found - channelIds_.begin());
    // The record may lag behind the mixer by one call-back; the mixer's own state decides.
    return Mix_Playing(channel) ? channel : -1;
}

void SdlMixerAudioPlayer::stopEffect(unsigned id)
{
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // The halt also raises the finished flag. If a new effect has taken the channel by the time
    // forgetFinished sees it, the new id stays because the channel is playing.
    releaseChannel(channel);
}

void SdlMixerAudioPlayer::pauseEffect(unsigned id)
{
    const int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioPlayer::resumeEffect(unsigned id)
{
    const int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioPlayer::pauseAllEffects() { Mix_Pause(-1); }

void SdlMixerAudioPlayer::resumeAllEffects() { Mix_Resume(-1); }

void SdlMixerAudioPlayer::stopAllEffects()
{
    Mix_HaltChannel(-1);
    for (int channel = 0; channel < channelCount(); ++channel) releaseChannel(channel);
}

bool SdlMixerAudioPlayer::isEffectPlaying(unsigned id) const
{
    const int channel = channelOf(id);
    // Mix_Playing counts a paused channel as playing, so channelOf keeps its id and the pause is
    // checked separately.
    return channel >= 0 && !Mix_Paused(channel);
}

void SdlMixerAudioPlayer::applyEffectsVolume() const { Mix_Volume(-1, mixerVolume(effectsVolume_)); }

void SdlMixerAudioPlayer::setEffectsVolume(float volume)
{
    // Stored as well as applied, because growChannels needs it again for channels added later.
    effectsVolume_ = clampVolume(volume);
    applyEffectsVolume();
}

} // namespace engine
