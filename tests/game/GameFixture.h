#pragma once
// The headless fixture of the game's own tests: the engine fixture plus fresh game singletons
// (level state, settings wrapper, string table, scene helper, platform, application).
#include "support/EngineFixture.h"

namespace gametest {

class GameTest : public enginetest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the host's first surface-created call with a GameApplication, as a device would.
    void launchGame(int widthPixels = 1136, int heightPixels = 640);
};

// Forgets every game singleton that a test may have created or changed.
void resetGameState();

} // namespace gametest
