/*
 * Lets audio tests wait on the mixer's own progress. SetUp opens the player and hooks a callback
 * that SDL_mixer calls after each buffer it mixes, on its audio thread. The callback raises a
 * counter under a mutex and wakes the test thread, which waits for the count to grow.
 */
#include "MixerTestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>

#include "engine/platform/FileUtils.h"

namespace audiotest {

void MixerTest::SetUp()
{
    EngineTest::SetUp();
    // SDL reads this when audio is initialised, so it must be set before the player opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    engine::FileUtils::getInstance().setSearchPaths({"sound"});
    player = engine::SdlMixerAudioPlayer::open();
    ASSERT_NE(player, nullptr) << "the dummy audio device did not open";
    Mix_SetPostMix(&MixerTest::onMixed, this);
}

void MixerTest::TearDown()
{
    // TearDown runs even when SetUp stopped early, before a player existed.
    if (player) Mix_SetPostMix(nullptr, nullptr);
    player.reset();
    SDL_Quit();
    EngineTest::TearDown();
}

void MixerTest::onMixed(void* self, unsigned char*, int)
{
    auto* test = static_cast<MixerTest*>(self);
    {
        std::lock_guard<std::mutex> lock(test->mutex_);
        ++test->buffersMixed_;
    }
    test->mixed_.notify_all();
}

void MixerTest::waitForBuffer()
{
    std::unique_lock<std::mutex> lock(mutex_);
    const unsigned long target = buffersMixed_ + 1;
    // The bound only keeps a broken audio thread from hanging the suite.
    const bool mixed = mixed_.wait_for(lock, std::chrono::seconds(10), [&] { return buffersMixed_ >= target; });
    ASSERT_TRUE(mixed) << "the mixer stopped mixing";
}

bool MixerTest::mixUntil(const std::function<bool()>& done, int maxBuffers)
{
    for (int i = 0; i < maxBuffers; ++i) {
        if (done()) return true;
        waitForBuffer();
    }
    return done();
}

void MixerTest::mixBuffers(int buffers)
{
    for (int i = 0; i < buffers; ++i) waitForBuffer();
}

} // namespace audiotest
