#pragma once
// SDL's thread on a phone (cpp/AndroidMain.cpp): SDL's activity runs SDL_main of the last library
// Main.getLibraries() names, ours, and that thread is the engine's from then on. SDL_main is
// runAndroidGame with the phone's own run: the real clock, nothing around the loop. A test on a
// desktop runs the same function on a manual clock with a client of its own (SDL's dummy video).
namespace engine {
class HostLoopClient;
class ManualClock;
} // namespace engine

struct AndroidRun {
    // What the test adds around the loop (none: the loop's client that adds nothing).
    engine::HostLoopClient* client = nullptr;
    // Frames of `manualFrameSeconds` on this clock (none: the real clock, as on a phone).
    engine::ManualClock* manualClock = nullptr;
    double manualFrameSeconds = 1.0 / 60;
};

// Opens SDL's window over the surface, starts the game there (startAndroidGame, then the first
// surface), runs the one host loop (engine/host/HostLoop) until the game ends it, the app quits
// or the system ends it, and takes everything down again. 0 when the game ran and ended, 1 when
// it could not start (one log line says why).
int runAndroidGame(const AndroidRun& run);

// The entry SDL's activity calls; on a desktop an ordinary function nobody calls.
extern "C" int SDL_main(int argc, char* argv[]);
