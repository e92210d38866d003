// Scripted input: the lines a script may hold, and what happens to the ones it may not.
#include "desktop/InputScript.h"

#include <SDL.h>

#include <fstream>
#include <string>

#include "support/EngineFixture.h"

namespace {

using desktop::ScriptEvent;

// Script text goes through parseScript, which turns good lines into events sorted by time and logs
// and skips bad ones; loadScript does the same for a file but refuses it as a whole when it cannot
// be read or is too large. The program then takes events from a ScriptCursor as their time comes.
// The fixture supplies the captured log and a data folder, and the tests check both the events and
// the log, since a skipped line shows nowhere else.
class InputScriptTest : public enginetest::EngineTest {};

TEST_F(InputScriptTest, GoodLinesBecomeEventsInTimeOrder)
{
    const auto events = desktop::parseScript("# the opening\n"
                                             "\n"
                                             "2.5 back\n"
                                             "0.5 tap 240 160   # the play button\n"
                                             "  1 background 30\n"
                                             "0.5 tap 10.25 -3\n"
                                             "3 tap 1e2 0\r\n",
                                             "start.txt");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(logLines().empty());

    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Tap);
    EXPECT_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[0].point, engine::Vec2(240, 160));
    EXPECT_EQ(events[0].line, 4);
    EXPECT_EQ(events[1].point, engine::Vec2(10.25f, -3)) << "lines with the same time keep their order";
    EXPECT_EQ(events[2].kind, ScriptEvent::Kind::Background);
    EXPECT_EQ(events[2].time, 1.0);
    EXPECT_EQ(events[2].duration, 30.0);
    EXPECT_EQ(events[3].kind, ScriptEvent::Kind::Back);
    EXPECT_EQ(events[3].line, 3);
    // The last line covers an exponent, 1e2 for 100, and a carriage return before the newline,
    // which must not count as extra text.
    EXPECT_EQ(events[4].point, engine::Vec2(100, 0));
}

TEST_F(InputScriptTest, BadLinesAreLoggedWithTheirNumberAndSkipped)
{
    // Each entry is wrong in one way. A time of nan matters beyond its looks: it compares false
    // with any number, which would upset the sort by time.
    const std::vector<std::string> bad = {
        "tap 1 2",            // no time
        "-1 back",            // a time before the start
        "1",                  // no event
        "1 jump",             // unknown event
        "1 tap 5",            // Y missing
        "1 tap x 5",          // not a number
        "1 back now",         // extra text
        "1 background",       // no duration
        "1 background 0",     // an empty stay
        "1 background -2",
        "1.5s tap 1 1",       // a unit on the time
        "nan back",
        "1 key",              // no key name
        "1 key spacebarr",    // a key SDL does not name
        "1 pad",              // no button name
        "1 pad z",            // a button SDL does not name
        "1 pad a b",          // one button a line
    };
    std::string text = "0 back\n";
    for (const std::string& line : bad) text += line + "\n";
    text += "9 back\n";

    const auto events = desktop::parseScript(text, "bad.txt");
    ASSERT_EQ(events.size(), 2u) << "the good lines around the bad ones survive";
    EXPECT_EQ(events[1].line, static_cast<int>(bad.size()) + 2);

    // One log line for each bad line, in the order of the text, lets the loop below match them by
    // index.
    ASSERT_EQ(logLines().size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // Entry i stands on line i + 2, as counting starts at 1 and the good first line takes that
        // number.
        const std::string where = "bad.txt:" + std::to_string(i + 2) + ":";
        EXPECT_NE(logLines()[i].find(where), std::string::npos) << logLines()[i];
        EXPECT_NE(logLines()[i].find(bad[i]), std::string::npos) << logLines()[i];
    }
}

TEST_F(InputScriptTest, KeysAreNamedAsSdlNamesThemAndPadButtonsAsItsGameControllerDoes)
{
    struct Case {
        const char* line;
        ScriptEvent::Kind kind;
        // The meaning depends on the kind: an SDL key code for Key, an SDL controller button for
        // Pad. Button A is 0, so a zero code cannot stand for none.
        int code;
    };
    // Names are accepted in lower case although SDL itself writes Space or Keypad Enter. A key
    // name runs to the end of the line, less a comment and the blanks before it, so it may have
    // two words, while a pad line takes a single name.
    const Case cases[] = {
        {"1 key space", ScriptEvent::Kind::Key, SDLK_SPACE},
        {"1 key down", ScriptEvent::Kind::Key, SDLK_DOWN},
        {"1 key up", ScriptEvent::Kind::Key, SDLK_UP},
        {"1 key p", ScriptEvent::Kind::Key, SDLK_p},
        {"1 key return", ScriptEvent::Kind::Key, SDLK_RETURN},
        {"1 key escape", ScriptEvent::Kind::Key, SDLK_ESCAPE},
        {"1 key backspace", ScriptEvent::Kind::Key, SDLK_BACKSPACE},
        {"1 key f1", ScriptEvent::Kind::Key, SDLK_F1},
        {"1 key f11", ScriptEvent::Kind::Key, SDLK_F11},
        {"1 key keypad enter   # two words", ScriptEvent::Kind::Key, SDLK_KP_ENTER},
        {"1 pad a", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_A},
        {"1 pad b", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_B},
        {"1 pad x", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_X},
        {"1 pad y", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_Y},
        {"1 pad start", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_START},
        {"1 pad back", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_BACK},
        {"1 pad dpup", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"1 pad dpright", ScriptEvent::Kind::Pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    for (const Case& c : cases) {
        const auto events = desktop::parseScript(c.line, "keys.txt");
        ASSERT_EQ(events.size(), 1u) << c.line;
        EXPECT_EQ(events[0].kind, c.kind) << c.line;
        EXPECT_EQ(events[0].code, c.code) << c.line;
    }
    // The log is not cleared between the cases, so this covers all of them at once.
    EXPECT_TRUE(logLines().empty());
    // One pad event anywhere in the script is enough, and keys and taps do not count.
    EXPECT_FALSE(desktop::pressesPad(desktop::parseScript("1 key space\n2 tap 1 1\n", "keys.txt")));
    EXPECT_TRUE(desktop::pressesPad(desktop::parseScript("1 key space\n2 pad a\n", "keys.txt")));
}

TEST_F(InputScriptTest, AnUnreadableFileIsOneLogLineAndNoEvents)
{
    // The second argument may be left out by a caller that does not ask whether the file was
    // refused.
    EXPECT_TRUE(desktop::loadScript(dataDir() + "/missing.txt").empty());
    EXPECT_EQ(countLogged("missing.txt"), 1u);
}

TEST_F(InputScriptTest, AFileThatCannotBeReadOrIsOverOneMebibyteIsRefusedWithOneLine)
{
    // Each line in this file is valid, so the size alone can be the reason for refusing it.
    const std::string large = dataDir() + "/large.txt";
    {
        std::ofstream out(large, std::ios::binary);
        const std::string line = "1 back\n";
        // The loop writes 7 bytes at a time until the total passes the limit: 149797 lines make
        // 1048579 bytes, 3 more than 1048576. Binary mode keeps the newlines single bytes, and the
        // block around it closes the stream, so the file is complete before it is loaded.
        for (std::size_t written = 0; written <= desktop::kMaxScriptBytes; written += line.size()) out << line;
    }
    const std::string fits = dataDir() + "/fits.txt";
    std::ofstream(fits, std::ios::binary) << "1 back\n";
    struct Case {
        std::string path;
        const char* says;
    };
    // /dev/zero has no end, so the reader has to stop by counting what it reads and not by asking
    // for a size. The data folder itself stands for a path that exists but holds no readable text.
    for (const Case& c : {Case{dataDir() + "/missing.txt", "cannot be read"}, Case{"/dev/zero", "larger than 1048576 bytes"},
                          Case{large, "larger than 1048576 bytes"}, Case{dataDir(), "cannot be read"}}) {
        // Without this the lines of earlier cases would add up and the count of one below would
        // fail.
        clearLog();
        bool refused = false;
        EXPECT_TRUE(desktop::loadScript(c.path, &refused).empty()) << c.path;
        EXPECT_TRUE(refused) << c.path << ": the run is refused, not run without its input";
        ASSERT_EQ(logLines().size(), 1u) << c.path;
        EXPECT_NE(logLines()[0].find(c.says), std::string::npos) << logLines()[0];
    }
    // The flag tells a refused file from a script that holds no events, as both give an empty
    // list.
    bool refused = false;
    EXPECT_EQ(desktop::loadScript(fits, &refused).size(), 1u);
    EXPECT_FALSE(refused);
}

TEST_F(InputScriptTest, TheCursorHandsOutEachEventOnceWhenItIsDue)
{
    // The walk goes: nothing at 0.99, the first event at exactly 1.0, the second at 1.5 although
    // it was due at 1, then nothing until the third. A call hands out one event at most, so a
    // caller has to repeat it until it gets null, or events with the same time arrive late.
    desktop::ScriptCursor cursor(desktop::parseScript("1 back\n1 tap 1 1\n2 back\n", "s"));
    EXPECT_EQ(cursor.nextDue(0.99), nullptr);
    const ScriptEvent* first = cursor.nextDue(1.0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, ScriptEvent::Kind::Back);
    const ScriptEvent* second = cursor.nextDue(1.5);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->kind, ScriptEvent::Kind::Tap);
    EXPECT_EQ(cursor.nextDue(1.5), nullptr);
    // Null means nothing is due yet, not that the script is over: the event at 2 s is still
    // waiting here.
    EXPECT_FALSE(cursor.finished());
    EXPECT_NE(cursor.nextDue(10), nullptr);
    EXPECT_TRUE(cursor.finished());
}

} // namespace
