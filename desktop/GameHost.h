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
#include "engine/host/HostLoop.h"
#include "engine/platform/Clock.h"

namespace engine {
class SdlRenderer;
}

namespace desktop {

// Around the shared host loop (engine/host/HostLoop) it puts the desktop's own parts: the window's
// keys, the keyboard and gamepads, the script, the bot, the trace and the screenshots.
class GameHost : private engine::HostLoopClient {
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
    // Game time is a sum of 1/60 s steps; "stop at 1 s" must not run a frame more for rounding.
    static constexpr double kTimeSlack = 1e-6;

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

    // ---- shared by headless and windowed runs (GameHost.cpp) ------------------
    double gameTime() const { return loop_.gameSeconds(); }
    // True once a screenshot or the trace could not be written (the trace's failure logged once).
    bool outputFailed();
    void deliverScript();
    // The bot's taps for the coming frame (--autoplay).
    void deliverAutoPlay();
    void takeScreenshotsDue();
    // --strict: what went wrong, on stderr.
    void reportStrictProblems() const;

    // ---- the desktop's parts in the host loop (LoopHooks.cpp) ------------------
    // Headless: the script's events are pushed into SDL's queue before the frame's events are
    // read, so they are read in the same frame; windowed: after, as a player's would be.
    bool shouldStop() override;
    void beforeEvents() override;
    void afterEvents() override;
    // The window's own keys (F11, Alt+Enter), and what makes the window lose its picture.
    bool takeEventFirst(const SDL_Event& event) override;
    // The keys, the gamepads and the mouse's hover.
    bool takeEvent(const SDL_Event& event, float windowHeightPixels, float designHeight) override;
    void beforeFrame(double frameSeconds) override;
    void afterFrame() override;
    void whileAway() override;
    void foregroundAsked() override;
    void resized(int widthPixels, int heightPixels) override;
    void closing() override;

    HostOptions options_;
    std::string executablePath_;

    engine::ManualClock manualClock_;
    HostRealClock realClock_;
    engine::Clock* clock_ = nullptr;

    Trace trace_;
    FilesUsedList filesUsed_;
    ScriptCursor script_;
    ScreenshotSchedule screenshots_;
    std::unique_ptr<GamePilot> autoPlayer_;  // with --autoplay
    // The clock time (microseconds) at which a scripted stay in the background ends (windowed runs).
    std::optional<int64_t> scriptedForegroundAt_;

    GameWindow window_;
    // Game time: the seconds the loop's frames covered (in a window, time in the background is not in it).
    engine::HostLoop loop_;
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
    bool screenshotFailed_ = false;
    bool traceFailureLogged_ = false;
    // Asset problems seen by a --strict run, in order.
    std::vector<std::string> strictProblems_;
};

} // namespace desktop
