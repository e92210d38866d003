/*
 * Translates keys, pad buttons and the left stick into at most one tap or back key a frame for the
 * game. handle() sorts SDL's events; press() picks the meaning that fits the running scene and
 * either acts on the focus mark and the help at once or stores a pending press through tap() or
 * back(). commit(), called after the frame's events and script, passes that press to the
 * director's queues or drops it. Mouse events hide the key mark and steer the hover light and the
 * hand cursor.
 */
#include "desktop/KeyInput.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/host/EventMapping.h"
#include "desktop/HostOverlay.h"
#include "desktop/LevelKeys.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace desktop {

namespace {

// SDL's axis values run from -32768 to 32767, so a full push to the negative side comes out
// slightly beyond -1.
constexpr float kAxisRange = 32767;

std::string lowerCase(const char* name)
{
    std::string text = name ? name : "";
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string pointText(engine::Vec2 point)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

std::optional<FocusDirection> directionOf(KeyAction action)
{
    switch (action) {
    case KeyAction::Up: return FocusDirection::Up;
    case KeyAction::Down: return FocusDirection::Down;
    case KeyAction::Left: return FocusDirection::Left;
    case KeyAction::Right: return FocusDirection::Right;
    default: return std::nullopt;
    }
}

// Where a stick pushed to `share` of its travel points on one axis: -1, 1, or `was` in between.
int stickSide(float share, int was)
{
    // Two thresholds keep a wavering stick steady: a value of 16384 gives just over 0.5 and turns
    // the side to 1, a fall to 0.4 keeps it at 1, and 0.25 returns it to 0.
    if (share >= kStickPush) return 1;
    if (share <= -kStickPush) return -1;
    return std::fabs(share) < kStickLetGo ? 0 : was;
}

} // namespace

KeyInput::KeyInput() = default;

KeyInput::~KeyInput() { stop(); }

void KeyInput::start(bool headless, bool plugVirtualPad)
{
    // The hint has to be set before the events subsystem starts, because SDL installs its signal
    // handlers there.
    headless_ = headless;
    // A headless run keeps the signals' own meaning (a test's kill ends it as before).
    if (headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // On failure neither the gamepads nor the cursor are set up, and eventsStarted_ stays false so
    // that stop() does not quit a subsystem that was not started.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
        eventsStarted_ = true;
    } else {
        engine::log("host: no keys, SDL's events did not start: %s", SDL_GetError());
        return;
    }
    if (!headless || plugVirtualPad) gamepads_.start(/*virtualOnly=*/headless);
    if (plugVirtualPad) gamepads_.plugVirtual();
    if (!headless) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

// Also run by the destructor, perhaps after an explicit stop; the cursor and the subsystem are
// therefore released behind a check and marked as gone. The overlays are taken off first, while
// the renderer can still be reached.
void KeyInput::stop()
{
    detach();
    gamepads_.stop();
    if (handCursor_) {
        SDL_FreeCursor(handCursor_);
        handCursor_ = nullptr;
    }
    if (eventsStarted_) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        eventsStarted_ = false;
    }
    pending_.reset();
    focus_.forget();
    help_.forget();
}

// The renderer is given pointers to two members, and detach() calls back into it, so it must
// outlive the attachment. Detaching first keeps the overlays from being registered twice.
void KeyInput::attach(OverlayRenderer& overlays)
{
    detach();
    overlays_ = &overlays;
    overlays.add(&focus_);
    overlays.add(&help_);
}

void KeyInput::detach()
{
    if (!overlays_) return;
    overlays_->remove(&focus_);
    overlays_->remove(&help_);
    overlays_ = nullptr;
}

// The return value decides who else sees the event: true claims it for the keys, false leaves it
// to the caller.
bool KeyInput::handle(const SDL_Event& event, float windowHeightPixels, float designHeight)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        return gamepads_.handle(event);
    case SDL_KEYDOWN: {
        const KeyMeaning meaning = meaningOfKey(event.key.keysym.sym, event.key.keysym.mod);
        if (meaning.inPlay == KeyAction::None && meaning.inMenus == KeyAction::None) return false;
        // A held key repeats only the mark's moves.
        if (event.key.repeat && !isMove(meaning.inMenus)) return true;
        // A repeat loses its meaning in play. Holding Down in a level arrives as {None, Down}
        // after the first press, so it shoots once; in a menu the same repeats keep moving the
        // mark.
        press(event.key.repeat ? KeyMeaning{KeyAction::None, meaning.inMenus} : meaning,
              lowerCase(SDL_GetKeyName(event.key.keysym.sym)));
        return true;
    }
    case SDL_KEYUP: {
        const KeyMeaning meaning = meaningOfKey(event.key.keysym.sym, event.key.keysym.mod);
        // The release of a bound key is claimed like its press, though nothing is done with it.
        return meaning.inPlay != KeyAction::None || meaning.inMenus != KeyAction::None;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
        const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
        press(meaningOfButton(button), std::string("pad ") + SDL_GameControllerGetStringForButton(button));
        return true;
    }
    case SDL_CONTROLLERBUTTONUP:
        return true;
    case SDL_CONTROLLERAXISMOTION:
        stick(event.caxis);
        return true;
    case SDL_MOUSEMOTION:
        focus_.hide();
        // The pointer in the view, then where that is on the running scene as it is fitted (a
        // resized or full-screen window shows it scaled between bars).
        pointerMoved(engine::Director::getInstance().convertViewToScene(
            engine::windowToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), windowHeightPixels, designHeight)));
        // While the help is open the motion is claimed, after the hover state has been brought up
        // to date.
        return help_.isOpen();
    case SDL_MOUSEBUTTONDOWN:
        focus_.hide();
        if (help_.isOpen() && event.button.button == SDL_BUTTON_LEFT) {
            // A click closes the help and reaches nothing under it.
            help_.close();
            // Remembers that the matching release belongs to the help too; otherwise the game
            // would get the end of a touch whose start it did not see.
            swallowingClick_ = true;
            return true;
        }
        return false;
    case SDL_MOUSEBUTTONUP:
        if (swallowingClick_ && event.button.button == SDL_BUTTON_LEFT) {
            swallowingClick_ = false;
            return true;
        }
        return false;
    case SDL_WINDOWEVENT:
        // The hover light and the hand cursor are dropped when the pointer leaves, as no further
        // motion would clear them. The event is still passed on for others to read.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            focus_.pointerLeft();
            showPointer();
        }
        return false;
    default:
        return false;
    }
}

// The open help comes first and takes every press. Then the scene chooses the column: the play
// meaning when a level runs with nothing over it, otherwise the menu meaning. Directions act on
// the mark at once; the other actions mostly end in tap() or back().
void KeyInput::press(const KeyMeaning& meaning, const std::string& what)
{
    if (help_.isOpen()) {
        // Over the help only its own keys work: the help key and the back key close it.
        const KeyAction action = meaning.inMenus;
        if (action == KeyAction::Help || action == KeyAction::Back) {
            help_.close();
            engine::log("keys: %s closes the help", what.c_str());
        }
        return;
    }
    LevelScene* level = runningLevel();
    const bool playing = level && isPlaying(*level);
    const KeyAction action = playing ? meaning.inPlay : meaning.inMenus;
    if (action == KeyAction::None) return;
    // Any action with a meaning reveals the mark. If it was hidden, a direction or Press does no
    // more than show it, so the player sees the target before pressing it.
    const bool markWasHidden = focus_.reveal();
    if (const std::optional<FocusDirection> direction = directionOf(action)) {
        focus_.refresh();
        if (markWasHidden) {
            engine::log("keys: %s shows the mark", what.c_str());
        } else if (focus_.move(*direction)) {
            engine::log("keys: %s moves the mark to %s", what.c_str(), pointText(focus_.focused()->pressPoint).c_str());
        }
        return;
    }
    switch (action) {
    case KeyAction::Press: {
        // The targets are brought up to date first, so the tap goes to where the target is now.
        focus_.refresh();
        const FocusTarget* target = focus_.focused();
        if (markWasHidden) {
            engine::log("keys: %s shows the mark", what.c_str());
        } else if (target) {
            tap(target->pressPoint, what, "presses the mark's target");
        }
        break;
    }
    case KeyAction::Shoot:
        // The level is not null here: Shoot and Dynamite occur only as play meanings, and those
        // are chosen only while a level is being played. A binding that put either in the menu
        // column would break this.
        tap(levelTaps(*level).shoot, what, "shoots");
        break;
    case KeyAction::Dynamite:
        if (const std::optional<engine::Vec2> pool = levelTaps(*level).dynamite) tap(*pool, what, "throws dynamite");
        break;
    case KeyAction::Pause:
        // Pause is bound in both columns, so it can arrive with no level running; then it does
        // nothing.
        if (!level) break;
        if (playing) {
            if (const std::optional<engine::Vec2> pause = levelTaps(*level).pause) tap(*pause, what, "presses the pause button");
        } else {
            // A dialog over the level: the pause button's own handler would close it, as the back key does.
            back(what, "closes the dialog");
        }
        break;
    case KeyAction::Back:
        back(what, "is the back key");
        break;
    case KeyAction::Help:
        // An open help has already returned above, so this toggle can only open it.
        help_.toggle();
        engine::log("keys: %s opens the help", what.c_str());
        // A level being played pauses behind the help, as a player would pause it to read.
        if (playing) {
            if (const std::optional<engine::Vec2> pause = levelTaps(*level).pause) tap(*pause, what, "presses the pause button");
        }
        break;
    default:
        break;
    }
}

// Nothing reaches the game yet: the tap waits for commit(), and the first press of the frame wins.
// The log line is built now, while the key's name is at hand, and written on delivery.
void KeyInput::tap(engine::Vec2 point, const std::string& what, const char* doing)
{
    if (pending_) {
        engine::log("keys: %s dropped: one press a frame", what.c_str());
        return;
    }
    pending_ = Pending{false, point, "keys: " + what + " " + doing + " at " + pointText(point)};
}

void KeyInput::back(const std::string& what, const char* doing)
{
    if (pending_) {
        engine::log("keys: %s dropped: one press a frame", what.c_str());
        return;
    }
    pending_ = Pending{true, {}, "keys: " + what + " " + doing};
}

void KeyInput::commit()
{
    if (!pending_) return;
    const Pending press = std::move(*pending_);
    // Emptied before the queues are checked, so a dropped press does not turn up a frame later.
    pending_.reset();
    engine::Director& director = engine::Director::getInstance();
    engine::TouchDispatcher& touches = director.getTouchDispatcher();
    engine::KeypadDispatcher& keypad = director.getKeypadDispatcher();
    // A click and Space in one frame would otherwise act twice; whatever is already queued has
    // priority over the key.
    if (touches.hasQueued() || keypad.hasQueued()) {
        engine::log("%s: dropped, a tap or the back key came in the same frame", press.line.c_str());
        return;
    }
    engine::log("%s", press.line.c_str());
    if (press.isBack) {
        keypad.queueBack();
    } else {
        // Began and Ended are queued together at one point, making a complete tap; the touch id
        // keeps it apart from the mouse's.
        touches.queueTouch(engine::TouchPhase::Began, kKeyTouchId, press.point);
        touches.queueTouch(engine::TouchPhase::Ended, kKeyTouchId, press.point);
    }
}

// Motion events stream in while the stick travels, so a press is made only when an axis changes
// side. Each axis keeps its own side, and a diagonal push can therefore give two moves.
void KeyInput::stick(const SDL_ControllerAxisEvent& event)
{
    const float share = static_cast<float>(event.value) / kAxisRange;
    int* side = nullptr;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) side = &stickX_;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) side = &stickY_;
    if (!side) return;
    const int now = stickSide(share, *side);
    if (now == *side) return;
    *side = now;
    // The return to the middle is recorded but presses nothing; it lets the next push the same way
    // count again.
    if (now == 0) return;
    // The stick's y grows downwards.
    KeyAction direction = KeyAction::None;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) direction = now > 0 ? KeyAction::Right : KeyAction::Left;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) direction = now > 0 ? KeyAction::Down : KeyAction::Up;
    // With no meaning in play, the stick steers the mark in menus and dialogs and does nothing to
    // a running level.
    press({KeyAction::None, direction}, "pad stick");
}

void KeyInput::pointerMoved(engine::Vec2 scenePoint)
{
    // The pointer's place is set before the refresh, and the cursor is chosen last, from the hover
    // state these two leave.
    focus_.pointerAt(scenePoint);
    focus_.refresh();
    showPointer();
}

void KeyInput::showPointer()
{
    // A headless run creates no hand cursor and leaves the pointer alone.
    if (!handCursor_) return;
    const bool hand = focus_.hovered() != nullptr && !help_.isOpen();
    // SDL is called only when the shape changes, not on each mouse motion.
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? handCursor_ : SDL_GetDefaultCursor());
}

} // namespace desktop
