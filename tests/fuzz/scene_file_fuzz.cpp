// Scene files through the real reader with the game's node loaders, as the game opens them: the
// game is launched once (its splash loads the sprite sheets), then each input is opened as a scene,
// put on the stage and run for a few frames.
#include <string>

#include "Classes/app/GameApplication.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/SceneFileUtils.h"
#include "support/FuzzStage.h"

namespace {
void launchGameOnce()
{
    static bool launched = false;
    if (launched) return;
    launched = true;
    fuzz::startEngine();
    fuzz::installText();
    GameApplication::install();
    engine::onSurfaceCreated(1136, 640);
    // Past both splashes (3 s each and their fades): the game's sprite sheets are in the cache.
    fuzz::stepFrames(8 * 60);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    launchGameOnce();
    const std::string path = fuzz::writeScratchFile("fuzz.scene", data, size);
    if (engine::Scene* scene = nembrisk::SceneFileUtils::sharedUtils()->openScene(path.c_str())) {
        engine::Director::getInstance().replaceScene(scene);
        fuzz::stepFrames(5);
    }
    fuzz::endInput();
    fuzz::refreshTextEvery(64);
    return 0;
}
