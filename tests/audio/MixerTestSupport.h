#pragma once
// Runs the real SDL_mixer player on SDL's dummy audio driver, which consumes sound at the pace of
// a real device. Tests that need sound to end wait for the mixer to mix buffers (it reports each
// one), never for a stretch of wall-clock time.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/audio/SdlMixerAudioPlayer.h"
#include "support/EngineFixture.h"

namespace audiotest {

class MixerTest : public enginetest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets the mixer mix buffers until `done` holds, at most `maxBuffers` of them (1024 frames
    // each, about 23 ms of sound); false when it still does not hold.
    bool mixUntil(const std::function<bool()>& done, int maxBuffers = 400);
    // Lets the mixer mix `buffers` more buffers.
    void mixBuffers(int buffers);

    std::unique_ptr<engine::SdlMixerAudioPlayer> player;

private:
    static void onMixed(void* self, unsigned char* stream, int length);
    void waitForBuffer();

    std::mutex mutex_;
    std::condition_variable mixed_;
    unsigned long buffersMixed_ = 0;
};

} // namespace audiotest
