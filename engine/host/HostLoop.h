#pragma once
// The one host loop of the desktop and the phone: it reads SDL's events into the engine and runs
// the director's frames, on the real clock in a window (the desktop's, or the phone's surface) or
// on a manual clock as fast as it goes (headless runs, tests). On a phone it is SDL_main's loop on
// SDL's thread (cpp/AndroidMain); the desktop's GameHost runs it with its own parts around it
// (HostLoopClient).
//
// Every event, in the order SDL gives them, goes to:
// - nobody, when it is SDL's copy of a press into the other kind of pointer (a finger as the mouse,
//   the mouse as a finger): the press reaches the game once;
// - the client first (the desktop: its window's F11 and Alt+Enter);
// - the presence (WindowPresence: minimised, hidden, without the focus, the phone's app sent
//   away): the application's background handler runs when it turns to away, its foreground
//   handler when it turns back, each once whatever mix of window and app events arrives; fingers
//   still down when the game goes away are let go as cancelled;
// - the client again (the desktop's keys, gamepads and hover);
// - then what it means (EventMapping, FingerTouches): a finger's down, move or up is a touch of its
//   own (several at once); the left mouse button is touch 0; Escape and the phone's back key
//   (SDL_SCANCODE_AC_BACK) are the back key; a size change (a resize, full screen, a phone turned or
//   split) re-fits the view (Director::resizeFrame) and the renderer; SDL_RENDER_DEVICE_RESET and
//   SDL_RENDER_TARGETS_RESET are the drawing surface made again (engine::onSurfaceCreated: the
//   renderer rebuilt, every texture uploaded again, "engine-come-to-foreground"; the game is not
//   involved); SDL_APP_LOWMEMORY lets go of the pictures not on the stage (releaseUnusedAssets);
//   SDL_APP_TERMINATING saves the settings and ends the run; closing the window and SDL_QUIT end it.
//
// A frame: the client's hooks around one Director::mainLoop(dt). On the real clock dt is the time
// since the last frame, at most `longestFrame`; no frames run in the background, where the loop
// waits for events. The game's time is the seconds its frames covered.
//
// Dependencies: SDL's event queue started (SDL_INIT_EVENTS or SDL_INIT_VIDEO), the director with
// the game's application; engine thread.
#include <SDL.h>

#include <cstdint>

#include "engine/host/FingerTouches.h"
#include "engine/host/WindowPresence.h"

namespace engine {

class ManualClock;
class SdlRenderer;

// What a platform adds around the loop; every hook does nothing unless overridden. The desktop
// adds its window's keys, the keyboard and gamepads, its script, the bot, the trace and
// screenshots; the phone adds nothing.
class HostLoopClient {
public:
    virtual ~HostLoopClient() = default;
    // Asked before each frame: true ends the run (so does the game's Director::end()).
    virtual bool shouldStop() { return false; }
    // Before the frame's events are read, and after them.
    virtual void beforeEvents() {}
    virtual void afterEvents() {}
    // An event before the presence sees it, and after: true when it was the client's alone.
    virtual bool takeEventFirst(const SDL_Event& /*event*/) { return false; }
    virtual bool takeEvent(const SDL_Event& /*event*/, float /*windowHeightPixels*/, float /*designHeight*/) { return false; }
    // Just before the frame of `frameSeconds` runs, and just after.
    virtual void beforeFrame(double /*frameSeconds*/) {}
    virtual void afterFrame() {}
    // Each turn of a real-clock loop that runs no frame because the game is away.
    virtual void whileAway() {}
    // The game is asked to come back to the foreground (whether or not it then does).
    virtual void foregroundAsked() {}
    // The window or surface is now this size (after the view and the renderer followed).
    virtual void resized(int /*widthPixels*/, int /*heightPixels*/) {}
    // The run ends because the window was closed or the app quit.
    virtual void closing() {}
};

class HostLoop {
public:
    // A client that adds nothing (the phone's).
    static HostLoopClient& noClient();

    explicit HostLoop(HostLoopClient& client = noClient(), bool pauseOnFocusLoss = true);
    HostLoop(const HostLoop&) = delete;
    HostLoop& operator=(const HostLoop&) = delete;

    // The window whose pixels the mouse and fingers are given in (none: the director's frame size).
    void setWindow(SDL_Window* window) { window_ = window; }
    // Follows size changes (not owned; none: nothing to resize).
    void setRenderer(SdlRenderer* renderer) { renderer_ = renderer; }

    // Frames of `frameSeconds` on `clock`, moved before each, until the client or the game stops.
    void runOnManualClock(ManualClock& clock, double frameSeconds);
    // One such frame; false when the run has ended (the events read before it ended it).
    bool stepOnManualClock(ManualClock& clock, double frameSeconds);
    // Frames on the real clock, paced to the director's animation interval, until a stop.
    void runOnRealClock(double longestFrameSeconds);

    // Reads every event waiting; false when one of them ended the run.
    bool pollEvents();
    // One event, as pollEvents hands it on; false when it ends the run.
    bool handleEvent(const SDL_Event& event);

    // Goes to the background (the application's handler runs once), or comes back from it unless
    // the presence still says away (a script's stay in the background ends so).
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return inBackground_; }
    const WindowPresence& presence() const { return presence_; }
    std::size_t fingersDown() const { return fingers_.fingersDown(); }

    // The game's time: the seconds the frames so far covered; and the frames run.
    double gameSeconds() const { return gameSeconds_; }
    uint64_t frames() const { return frames_; }
    bool ended() const { return ended_; }

private:
    bool shouldStop();
    void followPresence();
    void resize(int widthPixels, int heightPixels);
    void surfaceMadeAgain(const char* why);
    void lowMemory();
    void terminating();
    Size windowPixels() const;
    void runFrame(double frameSeconds, ManualClock* clock);
    void paceFrame(double frameStartSeconds) const;

    HostLoopClient& client_;
    WindowPresence presence_;
    FingerTouches fingers_;
    SDL_Window* window_ = nullptr;
    SdlRenderer* renderer_ = nullptr;
    double gameSeconds_ = 0;
    uint64_t frames_ = 0;
    bool inBackground_ = false;
    bool ended_ = false;
};

} // namespace engine
