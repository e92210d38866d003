#pragma once
// What every fuzz target shares: the engine started headless once per process (manual clock, a
// null renderer that still walks every draw, the real resource tree, a scratch data folder), the
// input written where a reader expects a file, and a hard stop when a property a target checks
// does not hold. The engine's log is silent unless QZ_FUZZ_LOG is set (then it goes to stderr).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Idempotent: the first call starts the engine, later calls do nothing.
void startEngine();
// Installs the game's fonts so labels lay out and rasterise their text.
void installText();

// Every `inputs` calls, closes and reopens the fonts, dropping every cached text image. Labels keep
// their images for 600 frames after they were last drawn; an input runs only a few frames, so
// without this the images of thousands of inputs' labels would pile up. Call it between inputs.
void refreshTextEvery(int inputs);

// Runs `frames` frames, 1/60 s of manual clock each, drawing every one.
void stepFrames(int frames);

// Forgets what one input left behind: the running scene, queued actions and timers, the
// autorelease pool. Caches of shipped assets stay (they are loaded once per process).
void endInput();

// This process's scratch folder (created on first use, removed at exit).
const std::string& scratchFolder();
// Writes the bytes to `name` in the scratch folder; returns the full path.
std::string writeScratchFile(const std::string& name, const uint8_t* data, std::size_t size);

inline std::string_view asText(const uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Prints the broken property and aborts, so libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char* what);

} // namespace fuzz

#define FUZZ_CHECK(condition, what) \
    do {                            \
        if (!(condition)) ::fuzz::fail(what); \
    } while (0)
