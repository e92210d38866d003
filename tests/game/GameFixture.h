#pragma once
// The headless fixture of the game's own tests: the engine fixture plus fresh game singletons
// (level state, settings wrapper, string table, scene helper, platform, application).
#include "Classes/state/LevelObject.h"
#include "engine/audio/NullAudioPlayer.h"
#include "support/EngineFixture.h"

namespace gametest {

class GameTest : public enginetest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the host's first surface-created call with a GameApplication, as a device would.
    void launchGame(int widthPixels = 1136, int heightPixels = 640);

    // The recording player every test starts with: what the game asked of the sound device.
    engine::NullAudioPlayer& recordedAudio();
};

// A collectable with no behaviour of its own: weight and value 1, no polygon.
class PlainLevelObject : public LevelObject {
public:
    float getWeight() override { return 1; }
    float getValue() override { return 1; }
    void playSound() override {}
    engine::Vec2* getCollisionPolygon() override { return nullptr; }
    int getNumberOfPolygonPoint() override { return 0; }
};

// Forgets every game singleton that a test may have created or changed.
void resetGameState();

} // namespace gametest
