#pragma once
// The stage of the dialog screenshot tests: the game's resources and scene loaders, the text module,
// the narrowest window (1024 x 768) drawn offscreen, and the game splash running with its layer as
// the dialogs' parent, as a dialog first shows over it.
#include <functional>
#include <memory>

#include "GameFixture.h"

namespace engine {
class Layer;
class SdlRenderer;
}

namespace gametest {

class SplashShotTest : public GameTest {
protected:
    SplashShotTest();
    ~SplashShotTest() override;
    // The dialog director goes, then the engine's textures while their renderer still lives.
    void TearDown() override;

    // Sets the stage; `beforeText` runs before the text module is installed (strings a test loads).
    // The splash's layer, or null when something could not be made.
    engine::Layer* openSplash(const std::function<void()>& beforeText = {});

    std::unique_ptr<engine::SdlRenderer> target;
};

} // namespace gametest
