// The shipped sounds as the game plays them: decoded by the desktop game's mixer (SDL_mixer), every
// file is there, decodes, and plays exactly as long as it holds (no decoder gap at a loop's join);
// a mono effect reaches both loudspeakers at full strength; the volume 0.1 reaches the mixer's
// output as 13/128; and at those volumes the mix is as tools/sound_synth/SoundCatalogue.cpp wants
// it: the music 8 to 12 LU under every catch and heard at -30 LUFS or louder in the menu, the knock
// 3 LU under the chimes, the explosion 5 LU over them, the shot heard at once, every true peak
// under -1 dBTP.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "MixerTestSupport.h"
#include "engine/audio/MixerVolume.h"
#include "sound_synth/MixerGain.h"
#include "engine/platform/FileUtils.h"
#include "sound_synth/Loudness.h"
#include "sound_synth/Mp3Scan.h"
#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/WavFile.h"

namespace audiotest {
namespace {

// The mixer's output: 16-bit stereo (MixerTestSupport opens the device so).
synth::Sound fromMixerSamples(const Sint16* samples, std::size_t frames, bool loops)
{
    synth::Sound sound;
    sound.channels.assign(2, synth::Track(frames));
    for (std::size_t i = 0; i < frames; ++i) {
        sound.channels[0][i] = samples[2 * i] / 32767.0f;
        sound.channels[1][i] = samples[2 * i + 1] / 32767.0f;
    }
    sound.loops = loops;
    return sound;
}

class ShippedSoundsTest : public MixerTest {
protected:
    std::string pathOf(const char* file) { return engine::FileUtils::getInstance().fullPathForFilename(file); }

    // The file as the mixer decodes it for an effect (for the music, the same decoder), stereo.
    synth::Sound decode(const char* file)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(pathOf(file).c_str());
        if (!chunk) {
            ADD_FAILURE() << file << " does not decode: " << Mix_GetError();
            return {};
        }
        const synth::SoundEntry* entry = synth::findSound(file);
        synth::Sound sound = fromMixerSamples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 4, entry && entry->loops);
        Mix_FreeChunk(chunk);
        return sound;
    }

    // Each shipped sound's balancing reading as heard at its play volume, and its loudest 100 ms.
    struct Heard {
        double lufs;
        double punchLufs;
        synth::LoudnessReading inFile;
        synth::Sound sound;
    };
    Heard hear(const char* file)
    {
        const synth::SoundEntry* entry = synth::findSound(file);
        EXPECT_NE(entry, nullptr) << file;
        Heard heard;
        heard.sound = decode(file);
        heard.inFile = synth::measureLoudness(heard.sound);
        const double gain = synth::mixerGainDb(entry && entry->isMusic ? config::kMusicVolume : 1.0f);
        heard.lufs = synth::balancingLoudness(heard.sound, heard.inFile) + gain;
        heard.punchLufs = synth::loudestWindowLufs(heard.sound, 0.1) + gain;
        return heard;
    }
};

TEST_F(ShippedSoundsTest, EveryFileDecodesToExactlyTheSoundItHolds)
{
    for (const char* file : config::kSoundFiles) {
        SCOPED_TRACE(file);
        const std::optional<synth::Bytes> bytes = synth::readFile(pathOf(file));
        ASSERT_TRUE(bytes.has_value()) << "missing";
        std::size_t held = 0;
        if (std::string(file).ends_with(".wav")) {
            const std::optional<synth::WavData> wav = synth::parseWav(*bytes);
            ASSERT_TRUE(wav.has_value());
            held = wav->frames();
        } else {
            const std::optional<synth::Mp3Info> mp3 = synth::scanMp3(*bytes);
            ASSERT_TRUE(mp3.has_value());
            held = mp3->playedSamples();
        }
        // An MP3 decoder that ignored the encoder's delay and padding would play more.
        EXPECT_EQ(decode(file).frames(), held);
    }
}

TEST_F(ShippedSoundsTest, AMonoEffectReachesBothLoudspeakersAtFullStrength)
{
    // Why the sound tool reads a mono file as the same sound on both loudspeakers (Loudness.h).
    const std::optional<synth::Bytes> bytes = synth::readFile(pathOf(config::kPullSound));
    ASSERT_TRUE(bytes.has_value());
    const std::optional<synth::WavData> wav = synth::parseWav(*bytes);
    ASSERT_TRUE(wav.has_value());
    ASSERT_EQ(wav->channels, 1);
    Mix_Chunk* chunk = Mix_LoadWAV(pathOf(config::kPullSound).c_str());
    ASSERT_NE(chunk, nullptr);
    const Sint16* played = reinterpret_cast<const Sint16*>(chunk->abuf);
    ASSERT_EQ(chunk->alen / 4, wav->frames());
    for (std::size_t i = 0; i < wav->frames(); ++i) {
        ASSERT_EQ(played[2 * i], wav->samples[i]) << "left, frame " << i;
        ASSERT_EQ(played[2 * i + 1], wav->samples[i]) << "right, frame " << i;
    }
    Mix_FreeChunk(chunk);
}

// What the mixer hands the device, from the first sound on.
class Capture {
public:
    static void onMixed(void* self, Uint8* stream, int length)
    {
        auto* capture = static_cast<Capture*>(self);
        std::lock_guard<std::mutex> lock(capture->mutex_);
        const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
        for (int i = 0; i < length / 2; ++i) {
            if (capture->samples_.empty() && samples[i] == 0) continue;
            capture->samples_.push_back(samples[i]);
        }
        capture->mixed_.notify_all();
    }

    // Waits until `frames` frames of sound have been mixed; false when they never are.
    bool waitFor(std::size_t frames)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return mixed_.wait_for(lock, std::chrono::seconds(10), [&] { return samples_.size() >= 2 * frames; });
    }

    std::vector<Sint16> samples()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return samples_;
    }

private:
    std::mutex mutex_;
    std::condition_variable mixed_;
    std::vector<Sint16> samples_;
};

TEST_F(ShippedSoundsTest, TheMusicVolumeReachesTheOutputAsTheMixersStepsSay)
{
    // The sound tool reports the music as heard at 0.1 through synth::mixerGainDb; this is the
    // real mixer's output for the level's music played at that volume.
    const synth::Sound file = decode(config::kLevelMusic);
    Capture capture;
    Mix_SetPostMix(&Capture::onMixed, &capture);
    player->setBackgroundMusicVolume(config::kMusicVolume);
    player->playBackgroundMusic(config::kLevelMusic, true);
    constexpr std::size_t kFrames = 8192;
    const bool mixed = capture.waitFor(kFrames);
    Mix_SetPostMix(nullptr, nullptr);
    player->stopBackgroundMusic();
    ASSERT_TRUE(mixed) << "the mixer stopped mixing";

    // The capture starts at the music's first sound; the file's first sound is where it starts too.
    const std::vector<Sint16> samples = capture.samples();
    std::size_t first = 0;
    while (first < file.frames() && file.channels[0][first] == 0.0f && file.channels[1][first] == 0.0f) ++first;
    double played = 0.0, held = 0.0;
    for (std::size_t i = 0; i < kFrames; ++i) {
        for (int c = 0; c < 2; ++c) {
            const double out = samples[2 * i + c] / 32767.0;
            const double in = file.channels[c][first + i];
            played += out * out;
            held += in * in;
        }
    }
    ASSERT_GT(held, 0.0);
    EXPECT_NEAR(10.0 * std::log10(played / held), synth::mixerGainDb(config::kMusicVolume), 0.1);
    EXPECT_NEAR(synth::mixerGainDb(config::kMusicVolume), -19.86, 0.01) << "13 steps of 128";
}

TEST_F(ShippedSoundsTest, AtTheVolumesTheGamePlaysThemTheMixIsWhereItShouldBe)
{
    std::map<std::string, Heard> heard;
    for (const char* file : config::kSoundFiles) heard[file] = hear(file);
    const Heard& level = heard[config::kLevelMusic];
    const Heard& menu = heard[config::kMenuMusic];
    const Heard& knock = heard[config::kLowValueSound];
    const Heard& sparkle = heard[config::kHighValueSound];
    const Heard& bell = heard[config::kNormalValueSound];
    const Heard& explosion = heard[config::kExplosionSound];

    // The music: mastered loud, about -10 LUFS in the file; 8 to 12 LU under every catch in a
    // level; in the menu, where it plays alone, at -30 LUFS or louder.
    for (const Heard* music : {&level, &menu}) EXPECT_NEAR(music->inFile.integrated, -10.0, 0.5);
    for (const Heard* caught : {&sparkle, &bell, &knock}) {
        EXPECT_GE(caught->lufs - level.lufs, 8.0) << "the music crowds a catch";
        EXPECT_LE(caught->lufs - level.lufs, 12.0) << "a catch drowns the music";
    }
    EXPECT_GE(menu.lufs, -30.0) << "the menu's music is too quiet to notice";

    // The knock of rubbish 3 dB under the chimes, and no longer the punchiest catch over 100 ms.
    for (const Heard* chime : {&sparkle, &bell}) EXPECT_NEAR(chime->lufs - knock.lufs, 3.0, 0.5);
    EXPECT_LT(knock.punchLufs, std::max(sparkle.punchLufs, bell.punchLufs)) << "the knock still stands out";

    // The explosion, the one big event, 5 LU over the catches (it was 2).
    for (const Heard* chime : {&sparkle, &bell}) EXPECT_NEAR(explosion.lufs - chime->lufs, 5.0, 0.5);

    // The shot is heard at once: within 20 dB of its loudest by 5 ms after the lead-in every
    // one-shot has (it used to swell in over 50 ms).
    EXPECT_LE(synth::onsetSeconds(heard[config::kShotSound].sound), 0.015);

    // Every file's true peak under -1 dBTP, as decoded.
    for (const auto& [file, sound] : heard) EXPECT_LT(sound.inFile.truePeak, -1.0) << file;
}

} // namespace
} // namespace audiotest
