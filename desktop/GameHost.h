#pragma once
// The desktop game: sets up the engine (resources, fonts, renderer, sound, the game), runs frames
// until the game, the window or the command line ends the run, and takes everything down again.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DrawGate.h"
#include "desktop/FilesUsedList.h"
#include "desktop/GamePilot.h"
#include "desktop/GameWindow.h"
#include "desktop/HostClock.h"
#include "desktop/HostOptions.h"
#include "desktop/HostOverlay.h"
#include "desktop/InputScript.h"
#include "desktop/KeyInput.h"
#include "desktop/ScreenshotSchedule.h"
#include "desktop/Trace.h"
#include "desktop/UnchangedFrameSkipper.h"
#include "desktop/WindowPresence.h"
#include "engine/platform/Clock.h"

namespace engine {
class SdlRenderer;
}

namespace desktop {

class GameHost {
public:
    GameHost(HostOptions options, std::string executablePath);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Runs the game to its end; the process exit code: 0, 1 when the game could not start, or one
    // of the statuses below.
    int run();

    // The command line asks what cannot be done: a script that cannot be read or is too large, a
    // run the clock cannot hold, a --level without a layout file (one log line; as for a bad option).
    static constexpr int kBadRequestStatus = 2;
    static constexpr int kStrictFailureStatus = 3;
    // A screenshot or the trace could not be written (one log line; the run ends there).
    static constexpr int kOutputFailureStatus = 4;

    // A headless frame; the most a windowed frame moves the game after a long stall (a debugger, a
    // dragged window).
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60;
    static constexpr double kLongestFrameSeconds = 0.25;

private:
    // ---- set-up and take-down (GameHost.cpp) --------------------------------
    // The clock and the trace, then everything the command line names (the script, the resources,
    // the level), refused before any of the game starts: 0, or the exit status.
    int prepare();
    bool start();
    bool openWindow();
    // Headless --strict: the sounds the game asks for are loaded (never played) to check them.
    void startSoundCheck();
    void startGame();
    void shutdown();

    // ---- what both loops share (GameHost.cpp) -------------------------------
    double gameTime() const { return gameSeconds_; }
    bool shouldStop();
    // True once a screenshot or the trace could not be written (the trace's failure logged once).
    bool outputFailed();
    void deliverScript();
    // The bot's taps for the coming frame (--autoplay).
    void deliverAutoPlay();
    void enterBackground();
    // Back from the background, unless the window is still away (minimised, or without the focus).
    void enterForeground();
    // Goes to the background or comes back as the window's presence now says.
    void followPresence();
    void resize(int widthPixels, int heightPixels);
    void takeScreenshotsDue();
    // --strict: what went wrong, on stderr.
    void reportStrictProblems() const;

    // ---- the loops (HostLoop.cpp) ---------------------------------------------
    void runHeadless();
    void runWindowed();
    // Handles SDL's events, a player's and those a script pushed (headless runs too): the window's
    // own keys, its presence, the keys and gamepads, then the mouse, resizes and closing; false
    // when the window was closed.
    bool pollWindowEvents();
    // Waits out the rest of a windowed frame that began at `frameStart` (steady-clock seconds).
    void paceWindowedFrame(double frameStartSeconds);

    HostOptions options_;
    std::string executablePath_;

    engine::ManualClock manualClock_;
    HostRealClock realClock_;
    engine::Clock* clock_ = nullptr;
    // Game time: the seconds the frames so far covered (time in the background is not in it).
    double gameSeconds_ = 0;

    Trace trace_;
    FilesUsedList filesUsed_;
    ScriptCursor script_;
    ScreenshotSchedule screenshots_;
    std::unique_ptr<GamePilot> autoPlayer_;  // with --autoplay
    // The clock time (microseconds) at which a scripted stay in the background ends (windowed runs).
    std::optional<int64_t> scriptedForegroundAt_;

    GameWindow window_;
    WindowPresence presence_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::unique_ptr<DrawGate> drawGate_;
    std::unique_ptr<UnchangedFrameSkipper> frameSkipper_;  // windowed runs
    // In front of the renderer: the focus mark, the hover light and the help over the game.
    std::unique_ptr<OverlayRenderer> overlays_;
    KeyInput keys_;
    bool scriptPressesPad_ = false;
    bool sdlVideoStarted_ = false;
    bool sdlAudioStarted_ = false;  // only for the headless sound check
    bool started_ = false;
    bool inBackground_ = false;
    bool screenshotFailed_ = false;
    bool traceFailureLogged_ = false;
    uint64_t hostFrames_ = 0;
    // Asset problems seen by a --strict run, in order.
    std::vector<std::string> strictProblems_;
};

} // namespace desktop
