// When the game is in front of the player, from the window's events; the window's own keys; the
// script lines that push window and key events.
#include <vector>

#include "desktop/GameWindow.h"
#include "desktop/InputScript.h"
#include "engine/host/WindowPresence.h"
#include "support/EngineFixture.h"

namespace {

using desktop::ScriptEvent;
using engine::WindowPresence;

// Builds an event as SDL would deliver it, without a real window. Only the type and the kind of
// window event are filled in.
SDL_Event window(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// For events that their type alone describes, such as SDL_QUIT and the app going to the
// background.
SDL_Event plain(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

// type chooses between press and release; mods holds the modifier keys down at that moment, as
// SDL's KMOD bits.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 mods = KMOD_NONE, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mods;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Each case feeds its events in order to a new WindowPresence and looks at the answer after the
// last one. Being minimised, hidden or in the background counts as away whatever the setting; lost
// focus counts only when pauseOnFocusLoss is true.
TEST(WindowPresence, TheGameIsInFrontUnlessTheWindowIsAwayInAnyWay)
{
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        bool pauseOnFocusLoss;
        bool inFront;
    };
    // Focus and minimising are separate conditions, and both must clear: after focus lost,
    // minimised and restored the focus is still missing, so the game stays away. The first case
    // has no events and checks the state at the start.
    const Case cases[] = {
        {"a new window", {}, true, true},
        {"focus lost", {window(SDL_WINDOWEVENT_FOCUS_LOST)}, true, false},
        {"focus lost, the player plays beside something", {window(SDL_WINDOWEVENT_FOCUS_LOST)}, false, true},
        {"minimised, even so", {window(SDL_WINDOWEVENT_MINIMIZED)}, false, false},
        {"minimised with its focus loss", {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)}, true, false},
        {"restored but not yet focused",
         {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)}, true, false},
        {"restored and focused, either order",
         {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED),
          window(SDL_WINDOWEVENT_RESTORED)},
         true, true},
        {"hidden", {window(SDL_WINDOWEVENT_HIDDEN)}, true, false},
        {"shown again", {window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN)}, true, true},
        {"maximised out of the task bar", {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MAXIMIZED)}, true, true},
        {"a phone's app sent away", {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERBACKGROUND)}, false, false},
        {"and back", {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)}, true, true},
    };
    for (const Case& c : cases) {
        WindowPresence presence(c.pauseOnFocusLoss);
        // see() returns true for an event it takes as its own, which these all are, even when the
        // event does not change the answer.
        for (const SDL_Event& event : c.events) EXPECT_TRUE(presence.see(event)) << c.what;
        EXPECT_EQ(presence.inFront(), c.inFront) << c.what;
    }
}

// The counterpart of the test above: see() returns false for events that say nothing about
// presence, closing the window among them, and the answer stays as it was.
TEST(WindowPresence, OtherEventsAreLeftToTheGame)
{
    WindowPresence presence;
    for (const SDL_Event& event : {window(SDL_WINDOWEVENT_SIZE_CHANGED), window(SDL_WINDOWEVENT_CLOSE), window(SDL_WINDOWEVENT_MOVED),
                                   plain(SDL_QUIT), key(SDL_KEYDOWN, SDLK_ESCAPE)}) {
        EXPECT_FALSE(presence.see(event)) << event.type;
    }
    EXPECT_TRUE(presence.inFront());
}

// F11 counts with Shift but not with Ctrl, and Enter counts only with Alt, either Alt key and
// either Enter key. Ctrl added to Alt and Enter makes it no longer the window's key. The release
// of F11 counts like the press, so the game sees neither half.
TEST(WindowKeys, F11AndAltEnterAreTheWindowsOwnKeys)
{
    struct Case {
        SDL_Event event;
        bool fullscreenKey;
    };
    const Case cases[] = {
        {key(SDL_KEYDOWN, SDLK_F11), true},
        {key(SDL_KEYUP, SDLK_F11), true},
        {key(SDL_KEYDOWN, SDLK_F11, KMOD_LSHIFT), true},
        {key(SDL_KEYDOWN, SDLK_F11, KMOD_LCTRL), false},
        {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true},
        {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT), true},
        {key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT), true},
        {key(SDL_KEYDOWN, SDLK_RETURN), false},            // Enter alone presses a button
        {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT | KMOD_LCTRL), false},
        {key(SDL_KEYDOWN, SDLK_F10), false},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), false},
    };
    // The focus-lost case is no key event at all, so the answer has to rest on the event type
    // before the key fields mean anything.
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::isFullscreenKey(c.event), c.fullscreenKey) << c.event.key.keysym.sym << " mods " << c.event.key.keysym.mod;
    }
}

// Takes logLines() and countLogged() from the engine fixture, with which the tests check what the
// parser complained about.
class WindowScriptTest : public enginetest::EngineTest {};

TEST_F(WindowScriptTest, WindowAndKeyLinesBecomeEvents)
{
    const auto events = desktop::parseScript("1 window focus-lost\n"
                                             "2 window size 1900 500\n"
                                             "3 key f11\n"
                                             "4 key alt+return\n"
                                             "5 window close\n",
                                             "window.txt");
    // Guards the indexing below: one line dropped by the parser would otherwise shift or overrun
    // the rest.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Window);
    EXPECT_EQ(events[0].name, "focus-lost");
    EXPECT_EQ(events[1].name, "size");
    EXPECT_EQ(events[1].width, 1900);
    EXPECT_EQ(events[1].height, 500);
    EXPECT_EQ(events[2].kind, ScriptEvent::Kind::Key);
    EXPECT_EQ(events[2].code, SDLK_F11);
    // A key without a prefix carries no modifiers, while "alt+" gives the left Alt alone, not both
    // Alt bits.
    EXPECT_EQ(events[2].modifiers, 0);
    EXPECT_EQ(events[3].code, SDLK_RETURN);
    EXPECT_EQ(events[3].modifiers, KMOD_LALT);
    EXPECT_EQ(events[4].name, "close");
}

// Each line has a valid time and fails in what follows it: a missing or unknown word, a size that
// is absent, out of range or not a plain whole number, or text left over.
TEST_F(WindowScriptTest, BadWindowAndKeyLinesAreLoggedAndSkipped)
{
    const std::vector<std::string> bad = {
        "1 window",                   // nothing happens
        "1 window wobble",
        "1 window size 1900",         // H missing
        "1 window size 0 500",
        "1 window size 99999 500",
        "1 window size -5 500",
        "1 window size 1e3 500",
        "1 window focus-lost now",    // extra text
        "1 key",
        "1 key nosuchkey",
        "1 key hyper+f11",            // unknown modifier
    };
    std::string text;
    for (const std::string& line : bad) text += line + "\n";
    // The lines go in as one script, so a bad line must not end the parsing: those after it have
    // to be reached and logged too.
    EXPECT_TRUE(desktop::parseScript(text, "bad.txt").empty());
    // The file name given to parseScript() starts each complaint. The count must equal the 11
    // lines, so a line skipped in silence fails the test, and so does one logged twice.
    EXPECT_EQ(countLogged("bad.txt:"), bad.size());
}

} // namespace
