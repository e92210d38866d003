/*
 * Drives the engine for the fuzz targets without a window or real time. startEngine wires one
 * process-wide clock and renderer into the director, and stepFrames then moves that clock and the
 * main loop together. A target calls startEngine first, writes its input to the scratch folder,
 * steps some frames and calls endInput so that the next input meets an empty stage. The run-once
 * flags and the refresh counter are plain statics without locks, so the calls belong on one
 * thread.
 */
#include "support/FuzzStage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Classes/core/GameConfig.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"

namespace fuzz {

namespace {
// The engine keeps reading the object whose address startEngine passes on, and stepFrames must
// advance that same object, so both reach it through here.
engine::ManualClock& clock()
{
    static engine::ManualClock manualClock;
    return manualClock;
}

engine::NullRenderer& renderer()
{
    // Asks for every frame, so each input's nodes are drawn too.
    static engine::NullRenderer drawingRenderer(true);
    return drawingRenderer;
}

// Runs as an exit handler, where an escaping exception would terminate the process; the error_code
// overload reports failure without throwing. std::abort skips exit handlers, so a run stopped by
// fail leaves its folder behind.
void removeScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
}
} // namespace

const std::string& scratchFolder()
{
    // Never destroyed: the exit handler that removes the folder still needs its name.
    static const std::string* folder = [] {
        // Memory-backed where there is such a folder: the settings store syncs every save to disk.
        std::error_code ignored;
        // With the error_code overload a failed look at /dev/shm counts as false, and the system's
        // temporary folder is used instead.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ignored) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        // The process id keeps fuzzers running side by side out of each other's files.
        const std::filesystem::path path = base / ("qz-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        auto* name = new std::string(path.string());
        std::atexit(removeScratchFolder);
        return name;
    }();
    return *folder;
}

void startEngine()
{
    static bool started = false;
    if (started) return;
    started = true;

    engine::Clock::setCurrent(&clock());
    // Only the variable's presence counts: even an empty value keeps the log on.
    if (!std::getenv("QZ_FUZZ_LOG")) engine::setLogSink([](const std::string&) {});

    engine::Director& director = engine::Director::getInstance();
    director.setFrameSize({1136, 640});
    director.setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FixedHeight);
    director.setContentScaleFactor(4.0f);
    director.setAnimationInterval(1.0 / 60);
    director.setRenderer(&renderer());

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(QZ_RESOURCE_DIR);
    files.setSearchPaths({config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end()});
    // The settings target empties the writable folder for every input. Keeping it one level below
    // the scratch folder leaves the input files written there untouched.
    const std::string dataFolder = scratchFolder() + "/data";
    std::filesystem::create_directories(dataFolder);
    files.setWritablePath(dataFolder);
}

void installText()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::text::install();
}

void refreshTextEvery(int inputs)
{
    static int count = 0;
    // With 64 inputs, calls 1 to 63 return here and the 64th resets the count and reopens the
    // fonts.
    if (++count < inputs) return;
    count = 0;
    engine::text::uninstall();
    engine::text::install();
}

void stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the loop runs, so the frame sees the new time. Both take the same
        // step: 30 frames make half a second.
        clock().advance(1.0 / 60);
        engine::Director::getInstance().mainLoop(1.0f / 60);
    }
}

void endInput()
{
    engine::Director& director = engine::Director::getInstance();
    if (director.getRunningScene()) {
        // An empty stage for the next input: the old scene leaves and is released.
        director.replaceScene(engine::Scene::create());
        stepFrames(1);
    }
    // Drained last, so that objects autoreleased during the scene change go as well.
    engine::AutoreleasePool::current().drain();
}

std::string writeScratchFile(const std::string& name, const uint8_t* data, std::size_t size)
{
    const std::string path = scratchFolder() + "/" + name;
    // Names are reused from input to input. Truncating keeps the tail of a longer earlier input
    // out of a shorter one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open also leaves the stream in a failed state, so this check catches it too.
    if (!out) fail("the scratch file cannot be written");
    return path;
}

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
