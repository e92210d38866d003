// Effects on the SDL_mixer player: ids, channels, pause and stop, volume, bad files.
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "MixerTestSupport.h"

namespace audiotest {
namespace {

using EffectsTest = MixerTest;

// The plays loop, so none can end and free its channel while the later ones start.
TEST_F(EffectsTest, EveryPlayGetsItsOwnIdAndChannel)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(player->playEffect("dig.mp3", true));
    ids.push_back(player->playEffect("last-10s-sound.wav", true));

    // Sets drop duplicates: if two of the four plays shared an id or a channel, its set would hold
    // three entries and the size comparison below would fail.
    std::set<unsigned> distinctIds(ids.begin(), ids.end());
    std::set<int> channels;
    for (unsigned id : ids) {
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(player->isEffectPlaying(id));
        channels.insert(player->channelOf(id));
    }
    EXPECT_EQ(distinctIds.size(), ids.size());
    EXPECT_EQ(channels.size(), ids.size());
    // A single -1, the answer for an id without a channel, would still count as a distinct value,
    // so the size check alone would miss it.
    EXPECT_EQ(channels.count(-1), 0u);
}

// The first two plays use the same file, so a stop that worked by file name instead of by id would
// silence both and fail here.
TEST_F(EffectsTest, StoppingAnIdStopsOnlyThatEffect)
{
    const unsigned first = player->playEffect("dig.mp3", true);
    const unsigned second = player->playEffect("dig.mp3", true);
    const unsigned third = player->playEffect("pull.wav", true);

    player->stopEffect(second);

    EXPECT_TRUE(player->isEffectPlaying(first));
    EXPECT_FALSE(player->isEffectPlaying(second));
    EXPECT_TRUE(player->isEffectPlaying(third));
    EXPECT_EQ(player->channelOf(second), -1);
}

TEST_F(EffectsTest, AStoppedIdNeverReachesTheNextEffectOnItsChannel)
{
    const unsigned old = player->playEffect("dig.mp3", true);
    const int channel = player->channelOf(old);
    player->stopEffect(old);

    const unsigned next = player->playEffect("pull.wav", true);
    // The rest proves something only if the new effect sits on the old one's channel, hence an
    // assertion that ends the test.
    ASSERT_EQ(player->channelOf(next), channel) << "the mixer should reuse the freed channel";

    player->pauseEffect(old);
    EXPECT_TRUE(player->isEffectPlaying(next));
    player->stopEffect(old);
    EXPECT_TRUE(player->isEffectPlaying(next));
    EXPECT_FALSE(player->isEffectPlaying(old));
}

TEST_F(EffectsTest, AFinishedIdNeverReachesTheNextEffectOnItsChannel)
{
    const unsigned shortOne = player->playEffect("score1.mp3", false);
    const int channel = player->channelOf(shortOne);
    // An effect that never started would also count as not playing, and the wait below would
    // succeed at once.
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(mixUntil([&] { return !player->isEffectPlaying(shortOne); })) << "a quarter-second sound never ended";

    const unsigned next = player->playEffect("dig.mp3", true);
    ASSERT_EQ(player->channelOf(next), channel);
    player->stopEffect(shortOne);
    EXPECT_TRUE(player->isEffectPlaying(next));
}

TEST_F(EffectsTest, PauseAndResumeByIdAndAll)
{
    const unsigned a = player->playEffect("dig.mp3", true);
    const unsigned b = player->playEffect("pull.wav", true);

    player->pauseEffect(a);
    EXPECT_FALSE(player->isEffectPlaying(a));
    EXPECT_TRUE(player->isEffectPlaying(b));
    // A paused and a stopped effect both report as not playing; only the channel tells them apart.
    EXPECT_NE(player->channelOf(a), -1) << "a paused effect keeps its channel";

    player->pauseAllEffects();
    EXPECT_FALSE(player->isEffectPlaying(a));
    EXPECT_FALSE(player->isEffectPlaying(b));

    // Resuming all also wakes the effect that was paused by its own id before the general pause.
    player->resumeAllEffects();
    EXPECT_TRUE(player->isEffectPlaying(a));
    EXPECT_TRUE(player->isEffectPlaying(b));

    player->pauseEffect(b);
    player->resumeEffect(b);
    EXPECT_TRUE(player->isEffectPlaying(b));

    player->stopAllEffects();
    EXPECT_FALSE(player->isEffectPlaying(a));
    EXPECT_FALSE(player->isEffectPlaying(b));
}

TEST_F(EffectsTest, ChannelsGrowWhenAllAreBusyAndKeepTheVolume)
{
    player->setEffectsVolume(0.5f);
    const int start = player->channelCount();
    std::vector<unsigned> ids;
    // Four more looping plays than there are channels, so the last ones cannot find a free one.
    for (int i = 0; i < start + 4; ++i) ids.push_back(player->playEffect("dig.mp3", true));

    EXPECT_GT(player->channelCount(), start);
    for (unsigned id : ids) EXPECT_TRUE(player->isEffectPlaying(id)) << "effect " << id;
    // Passing -1 to Mix_Volume only reads the volume. SDL_mixer starts added channels at full
    // volume, 128, so a new channel shows 64 only if the player applies its 0.5 to it.
    for (int channel = 0; channel < player->channelCount(); ++channel) {
        EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2) << "channel " << channel;
    }
}

TEST_F(EffectsTest, EffectsVolumeMapsToEveryChannelAndIsPinned)
{
    struct Case {
        float given;
        float kept;
        int mixer;
    };
    // The last two cases are out of range: 1.5 is kept as 1.0 and gives 128, -0.2 is kept as 0.0
    // and gives 0. A negative number handed on to Mix_Volume would merely query it, leaving the
    // 128 of the case before.
    const Case cases[] = {{0.5f, 0.5f, 64}, {0.0f, 0.0f, 0}, {1.0f, 1.0f, 128}, {1.5f, 1.0f, 128}, {-0.2f, 0.0f, 0}};
    for (const Case& c : cases) {
        player->setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(player->getEffectsVolume(), c.kept) << c.given;
        for (int channel = 0; channel < player->channelCount(); ++channel) {
            ASSERT_EQ(Mix_Volume(channel, -1), c.mixer) << "volume " << c.given << " channel " << channel;
        }
    }
}

TEST_F(EffectsTest, UnloadingStopsThePlayAndTheNextPlayLoadsAgain)
{
    player->preloadEffect("dig.mp3");
    const unsigned first = player->playEffect("dig.mp3", true);
    // The effect loops, so only the unload can have ended it.
    player->unloadEffect("dig.mp3");
    EXPECT_FALSE(player->isEffectPlaying(first));

    // No preload comes first this time: playing must load the file by itself.
    const unsigned again = player->playEffect("dig.mp3", true);
    EXPECT_NE(again, 0u);
    EXPECT_TRUE(player->isEffectPlaying(again));
}

TEST_F(EffectsTest, AMissingOrBrokenFileIsReportedOnceAndNeverPlays)
{
    const std::string broken = (std::filesystem::path(dataDir()) / "broken.wav").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // player opens the file.
    std::ofstream(broken) << "RIFF this is not a sound";

    for (const std::string& file : {std::string("no-such-sound.mp3"), broken}) {
        // Clearing per file keeps the count below to this file's three attempts, two plays and a
        // preload, which together may log it once.
        clearLog();
        EXPECT_EQ(player->playEffect(file, false), 0u) << file;
        EXPECT_EQ(player->playEffect(file, true), 0u) << file;
        player->preloadEffect(file);
        EXPECT_EQ(countLogged(file), 1u) << file;
    }
    // 0 is what a failed play returns, so a caller may pass it on unchecked; it must match no
    // effect.
    EXPECT_FALSE(player->isEffectPlaying(0));
    player->stopEffect(0);
}

} // namespace
} // namespace audiotest
