// The sound files the game ships: all there, real MP3s (or WAVs for the short loops), long enough
// where they are music, under the names the game plays them by, and in step with the synthesiser
// that makes them (run tools/make_sounds.sh after changing a sound).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Loudness.h"
#include "sound_synth/Mp3Scan.h"
#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/WavFile.h"

using namespace synth;

namespace {

const std::string kSoundDir = std::string(QZ_RESOURCE_DIR) + "/sound/";

// Written out rather than taken from the catalogue, so a sound dropped from it is noticed.
constexpr std::array<const char*, 13> kShipped{
    "cut-scene.mp3",  "cut-scene-2.mp3",  "dig.mp3",       "pull.wav",   "high-value.mp3",
    "normal-value.mp3", "low-value.mp3",  "score1.mp3",    "score2.mp3", "explosive.mp3",
    "last-10s-sound.wav", "menu-bg.mp3",  "level-bg.mp3",
};

bool startsLikeAnMp3(const Bytes& bytes)
{
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0) return true;
    return bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0;
}

TEST(ShippedSounds, EveryFileIsThereAndNonTrivial)
{
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        const std::optional<Bytes> bytes = readFile(kSoundDir + name);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_GT(bytes->size(), 2000u);
        const std::string file = name;
        if (file.ends_with(".wav")) {
            std::string problem;
            const std::optional<WavData> wav = parseWav(*bytes, &problem);
            ASSERT_TRUE(wav.has_value()) << problem;
            EXPECT_EQ(wav->sampleRate, 44100);
            EXPECT_EQ(wav->bitsPerSample, 16);
            EXPECT_GE(wav->seconds(), 0.5);
            continue;
        }
        EXPECT_TRUE(startsLikeAnMp3(*bytes)) << "begins with neither an ID3 tag nor an MPEG frame sync";
        std::string problem;
        const std::optional<Mp3Info> mp3 = scanMp3(*bytes, &problem);
        ASSERT_TRUE(mp3.has_value()) << problem;
        EXPECT_EQ(mp3->sampleRate, 44100);
        EXPECT_GE(mp3->audioFrames, 5u);
        if (file.ends_with("-bg.mp3")) {
            EXPECT_GE(mp3->seconds(), 30.0) << "music lasts at least half a minute";
            EXPECT_GE(mp3->audioFrames * mp3->samplesPerFrame, 30u * 44100u) << "counted by frames alone, too";
        }
    }
}

TEST(ShippedSounds, TheToolMakesExactlyTheFilesTheGamePlays)
{
    std::vector<std::string> made, played;
    for (const SoundEntry& entry : soundCatalogue()) made.push_back(entry.file);
    for (const char* name : config::kSoundFiles) played.push_back(name);
    EXPECT_EQ(made, played) << "the tool's catalogue and the game's names (GameConfig.h) disagree";
    EXPECT_EQ(made, std::vector<std::string>(kShipped.begin(), kShipped.end()));
}

TEST(ShippedSounds, TheShortLoopsAreWavSoThatTheyJoinWithoutAGapOnAnyDecoder)
{
    // A decoder that ignores the MP3 encoder's delay and padding plays them at every turn: 27 ms
    // of silence every 0.6 s of the winch.
    for (const SoundEntry& entry : soundCatalogue()) {
        if (!entry.loops || entry.isMusic) continue;
        EXPECT_EQ(entry.mp3Kbps, 0) << entry.file;
        EXPECT_TRUE(std::string(entry.file).ends_with(".wav")) << entry.file;
    }
}

TEST(ShippedSounds, MatchTheLengthsTheSynthesiserRendersNow)
{
    for (const SoundEntry& entry : soundCatalogue()) {
        SCOPED_TRACE(entry.file);
        const std::optional<Bytes> bytes = readFile(kSoundDir + entry.file);
        ASSERT_TRUE(bytes.has_value());
        const Sound rendered = entry.render();
        if (entry.mp3Kbps == 0) {
            const std::optional<WavData> wav = parseWav(*bytes);
            ASSERT_TRUE(wav.has_value());
            EXPECT_EQ(wav->frames(), rendered.frames());
            EXPECT_EQ(wav->channels, int(rendered.channels.size()));
            continue;
        }
        const std::optional<Mp3Info> mp3 = scanMp3(*bytes);
        ASSERT_TRUE(mp3.has_value());
        EXPECT_TRUE(mp3->hasInfoTag) << "gapless players need the encoder's delay and padding";
        EXPECT_EQ(mp3->playedSamples(), rendered.frames()) << "stale file: run tools/make_sounds.sh";
        EXPECT_EQ(mp3->channels, int(rendered.channels.size()));
    }
}

TEST(ShippedSounds, TheWavLoopSitsAtItsLoudnessUnderThePeakCeiling)
{
    // The one file shipped as samples can be measured as the game will play it; a stale file
    // (balanced differently from what the catalogue now says) shows here.
    for (const SoundEntry& entry : soundCatalogue()) {
        if (entry.mp3Kbps != 0) continue;
        SCOPED_TRACE(entry.file);
        const std::optional<Bytes> bytes = readFile(kSoundDir + entry.file);
        ASSERT_TRUE(bytes.has_value());
        const std::optional<WavData> wav = parseWav(*bytes);
        ASSERT_TRUE(wav.has_value());
        const Sound shipped = soundFromWav(*wav, entry.loops);
        const LoudnessReading reading = measureLoudness(shipped);
        EXPECT_NEAR(balancingLoudness(shipped, reading), entry.loudnessLufs, 0.05) << "stale file: run tools/make_sounds.sh";
        EXPECT_LE(reading.truePeak, kTargetPeakDbfs + 1e-3);
    }
}

} // namespace
