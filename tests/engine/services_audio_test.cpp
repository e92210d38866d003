// The shared audio player and the recording null backend that headless runs and tests hear through.
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/NullAudioPlayer.h"
#include "support/EngineFixture.h"

#include <memory>

using namespace engine;

namespace {

class NullAudioTest : public enginetest::EngineTest {
protected:
    // Looks the shared player up anew on each call. A test that replaces it has to call this
    // again, because a reference taken earlier would still mean the old player.
    NullAudioPlayer& player()
    {
        auto* null = dynamic_cast<NullAudioPlayer*>(&AudioPlayer::shared());
        EXPECT_NE(null, nullptr) << "the shared player should be the null backend";
        return *null;
    }
};

TEST_F(NullAudioTest, SharedPlayerStartsAsNullAndNullRestoresAFreshOne)
{
    player().playEffect("sound/dig.mp3", false);
    EXPECT_EQ(player().calls().size(), 1u);

    auto custom = std::make_unique<NullAudioPlayer>();
    // Kept before the move, as setShared takes over ownership and leaves custom empty.
    NullAudioPlayer* installed = custom.get();
    AudioPlayer::setShared(std::move(custom));
    EXPECT_EQ(&AudioPlayer::shared(), installed);
    AudioPlayer::shared().playEffect("sound/bomb.mp3", false);

    AudioPlayer::setShared(nullptr);
    // Neither the "dig" call made on the first player nor the "bomb" call made on the installed
    // one shows up here.
    EXPECT_TRUE(player().calls().empty()) << "null installs a fresh player, not the last one";
    EXPECT_EQ(player().liveEffectCount(), 0u);
}

// Zero is kept for "nothing was played", so a real id is never zero, and ids only grow. Code that
// holds on to an old id can therefore not stop or query somebody else's sound by accident.
TEST_F(NullAudioTest, EffectIdsAreUniquePerPlayAndNeverReused)
{
    NullAudioPlayer& audio = player();
    const unsigned first = audio.playEffect("sound/gold.mp3", false);
    const unsigned second = audio.playEffect("sound/gold.mp3", false);
    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);

    audio.stopEffect(first);
    const unsigned third = audio.playEffect("sound/gold.mp3", true);
    EXPECT_GT(third, second);
    EXPECT_FALSE(audio.isEffectPlaying(first)) << "a stopped id must not answer for a later play";
    EXPECT_TRUE(audio.isEffectPlaying(third));
    EXPECT_EQ(audio.getEffectFile(third), "sound/gold.mp3");

    // An empty file name starts no effect but is still recorded as a call, with id 0.
    EXPECT_EQ(audio.playEffect("", false), 0u);
    // The second and the third play: the first was stopped and the empty one never started.
    EXPECT_EQ(audio.liveEffectCount(), 2u);

    // Three plays, one stop and the empty play. The questions asked in between are not recorded,
    // so index 3 is the third play and index 4 the empty one.
    ASSERT_EQ(audio.calls().size(), 5u);
    const AudioCall& play = audio.calls()[3];
    EXPECT_EQ(play.name, "playEffect");
    EXPECT_EQ(play.id, third);
    EXPECT_TRUE(play.flag);
    EXPECT_EQ(audio.calls()[4].id, 0u);
}

TEST_F(NullAudioTest, StopByIdLeavesTheOthersAndStopAllEndsEverything)
{
    NullAudioPlayer& audio = player();
    const unsigned rope = audio.playEffect("sound/rope.mp3", true);
    const unsigned bomb = audio.playEffect("sound/bomb.mp3", false);
    const unsigned coin = audio.playEffect("sound/coin.mp3", false);

    audio.stopEffect(bomb);
    audio.stopEffect(9999);  // unknown ids are ignored
    EXPECT_TRUE(audio.isEffectPlaying(rope));
    EXPECT_FALSE(audio.isEffectPlaying(bomb));
    EXPECT_TRUE(audio.isEffectPlaying(coin));

    // One looping effect is playing and one is paused when everything is stopped, so both kinds
    // must end. A stopped effect counts as neither playing nor paused.
    audio.pauseEffect(coin);
    audio.stopAllEffects();
    EXPECT_EQ(audio.liveEffectCount(), 0u);
    EXPECT_FALSE(audio.isEffectPlaying(rope));
    EXPECT_FALSE(audio.isEffectPaused(coin));
}

TEST_F(NullAudioTest, PauseAndResumePerIdAndForAll)
{
    NullAudioPlayer& audio = player();
    const unsigned rope = audio.playEffect("sound/rope.mp3", true);
    const unsigned coin = audio.playEffect("sound/coin.mp3", false);

    audio.pauseEffect(rope);
    // Playing and paused exclude each other: a paused effect still exists but does not answer as
    // playing.
    EXPECT_FALSE(audio.isEffectPlaying(rope));
    EXPECT_TRUE(audio.isEffectPaused(rope));
    EXPECT_TRUE(audio.isEffectPlaying(coin));

    // The rope is already paused and simply stays so.
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(rope));
    EXPECT_TRUE(audio.isEffectPaused(coin));

    audio.resumeAllEffects();
    // Resuming all also wakes the rope, which had been paused by its own id before. No memory is
    // kept of who paused what.
    EXPECT_TRUE(audio.isEffectPlaying(rope));
    EXPECT_TRUE(audio.isEffectPlaying(coin));

    audio.stopEffect(coin);
    audio.resumeEffect(coin);  // resuming never revives a stopped effect
    EXPECT_FALSE(audio.isEffectPlaying(coin));
    // Pausing or resuming everything is recorded as one call, however many effects it touches.
    EXPECT_EQ(audio.countCalls("pauseAllEffects"), 1u);
    EXPECT_EQ(audio.countCalls("resumeAllEffects"), 1u);
}

TEST_F(NullAudioTest, MusicFollowsPlayPauseResumeStopAndRewind)
{
    NullAudioPlayer& audio = player();
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);

    audio.pauseBackgroundMusic();  // nothing to pause
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);

    audio.playBackgroundMusic("sound/menu.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isMusicLooping());

    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.getMusicState(), MusicState::Paused);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "paused music is not playing";

    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // Starting another track replaces the running one without a stop, and its looping flag
    // replaces the old one as well.
    audio.playBackgroundMusic("sound/level.mp3", false);
    EXPECT_EQ(audio.getMusicFile(), "sound/level.mp3");
    EXPECT_FALSE(audio.isMusicLooping());

    audio.stopBackgroundMusic();
    audio.resumeBackgroundMusic();  // a stopped track stays stopped
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);

    // Rewinding starts a stopped track again, where resuming did not. It works because the file
    // name outlives the stop.
    audio.rewindBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getMusicFile(), "sound/level.mp3");
}

TEST_F(NullAudioTest, VolumesAreKeptWithinZeroToOne)
{
    NullAudioPlayer& audio = player();
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    audio.setBackgroundMusicVolume(0.25f);
    // Out of range on purpose: 1.5 is brought down to 1, and -2 below is brought up to 0.
    audio.setEffectsVolume(1.5f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    audio.setEffectsVolume(-2.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    ASSERT_EQ(audio.countCalls("setEffectsVolume"), 2u);
    // Index 0 is the music volume and index 1 the first effects volume, since reading a volume is
    // not recorded. The record holds 1.5 although the player works with 1.
    EXPECT_FLOAT_EQ(audio.calls()[1].volume, 1.5f) << "the call keeps what the game asked for";
}

} // namespace
