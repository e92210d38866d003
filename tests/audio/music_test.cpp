// Background music on the SDL_mixer player.
#include <SDL_mixer.h>

#include "MixerTestSupport.h"

namespace audiotest {
namespace {

using MusicTest = MixerTest;

// Walks one track through its states in order; each step relies on the state the previous one
// left.
TEST_F(MusicTest, PauseResumeStopAndRewind)
{
    player->preloadBackgroundMusic("menu-bg.mp3");
    EXPECT_FALSE(player->isBackgroundMusicPlaying());

    player->playBackgroundMusic("menu-bg.mp3", true);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());

    player->pauseBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    // The player gives the same answer for paused and stopped music, so the mixer itself is asked
    // about the pause.
    EXPECT_TRUE(Mix_PausedMusic());

    player->resumeBackgroundMusic();
    EXPECT_TRUE(player->isBackgroundMusicPlaying());

    player->stopBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->resumeBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying()) << "resume does not restart a stopped track";

    player->rewindBackgroundMusic();
    EXPECT_TRUE(player->isBackgroundMusicPlaying()) << "rewind restarts the last track";
}

// The same short file is played both ways, so only the loop flag can make the difference.
TEST_F(MusicTest, ATrackPlayedOnceEndsAndALoopedOneGoesOn)
{
    player->playBackgroundMusic("score1.mp3", false);
    ASSERT_TRUE(player->isBackgroundMusicPlaying());
    EXPECT_TRUE(mixUntil([&] { return !player->isBackgroundMusicPlaying(); })) << "a quarter-second track never ended";

    player->playBackgroundMusic("score1.mp3", true);
    // Twenty buffers are nearly twice the track.
    mixBuffers(20);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
}

// The first track is paused before it is replaced, to show that the pause does not carry over to
// the next one.
TEST_F(MusicTest, AnotherTrackReplacesTheCurrentOne)
{
    player->playBackgroundMusic("menu-bg.mp3", true);
    player->pauseBackgroundMusic();
    player->playBackgroundMusic("level-bg.mp3", true);
    EXPECT_TRUE(player->isBackgroundMusicPlaying()) << "a new track starts playing, not paused";
}

// The kept volume is pinned to 0..1 and scaled to 128: 0.25 gives 32, 2.0 is kept as 1.0 and gives
// 128, and -1.0 gives 0.
TEST_F(MusicTest, VolumeMapsToTheMixerAndIsPinned)
{
    struct Case {
        float given;
        float kept;
        int mixer;
    };
    const Case cases[] = {{0.25f, 0.25f, 32}, {1.0f, 1.0f, 128}, {2.0f, 1.0f, 128}, {-1.0f, 0.0f, 0}};
    player->playBackgroundMusic("menu-bg.mp3", true);
    for (const Case& c : cases) {
        player->setBackgroundMusicVolume(c.given);
        EXPECT_FLOAT_EQ(player->getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.given;
    }
}

// A play that fails still ends the track before it, so the old music does not run on. The two
// plays and the preload share one log line.
TEST_F(MusicTest, AMissingTrackIsReportedOnceAndStopsThePreviousOne)
{
    player->playBackgroundMusic("menu-bg.mp3", true);
    player->playBackgroundMusic("no-such-track.mp3", true);
    player->playBackgroundMusic("no-such-track.mp3", false);
    player->preloadBackgroundMusic("no-such-track.mp3");
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    EXPECT_EQ(countLogged("no-such-track.mp3"), 1u);
}

} // namespace
} // namespace audiotest
