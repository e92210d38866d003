// The window's state kept between starts: what the file holds, what a damaged file gives, and how
// a window is brought back onto a display that exists.
#include <filesystem>
#include <fstream>

#include "desktop/WindowState.h"
#include "support/EngineFixture.h"

namespace {

using desktop::DisplayArea;
using desktop::WindowState;

// Checks how a window's state travels from one start to the next: written to and read from
// window.json in the test's data directory, parsed from text, then fitted to the displays present.
// The fixture's tests put bytes in that file and judge the loader by two results together, the
// optional it returns and the log lines it leaves. The clamping test needs neither file nor log,
// so it stands outside the fixture and runs a table of saved states against lists of displays.
class WindowStateTest : public enginetest::EngineTest {
protected:
    std::filesystem::path file() const { return std::filesystem::path(dataDir()) / "window.json"; }
    // The stream is a temporary, so the file is flushed and closed before the next statement loads
    // it. Each call truncates what was there, and binary mode keeps the bytes exactly as given.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
};

TEST_F(WindowStateTest, AStateSavedIsTheStateReadBack)
{
    WindowState state;
    state.width = 1600;
    state.height = 900;
    state.x = -1200;   // on a display left of the first one
    state.y = 40;
    state.display = 1;
    state.fullscreen = true;
    ASSERT_TRUE(desktop::saveWindowState(dataDir(), state));
    const std::optional<WindowState> read = desktop::loadWindowState(dataDir());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 1600);
    EXPECT_EQ(read->height, 900);
    EXPECT_EQ(read->x, -1200);
    EXPECT_EQ(read->y, 40);
    EXPECT_EQ(read->display, 1);
    EXPECT_TRUE(read->fullscreen);
    EXPECT_FALSE(read->maximised);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp")) << "the temporary file was renamed into place";
    EXPECT_TRUE(logLines().empty());
}

// A missing file and a damaged one both give an empty optional; only the silent log tells them
// apart. The data directory must therefore start without a window.json.
TEST_F(WindowStateTest, NoFileIsAFirstStartWithoutAWord)
{
    EXPECT_FALSE(desktop::loadWindowState(dataDir()).has_value());
    EXPECT_TRUE(logLines().empty());
}

// One bad field condemns the whole state: a wrong type for fullscreen or a display of -1 loses a
// good 1136 x 640 too.
TEST_F(WindowStateTest, ADamagedFileIsOneLogLineAndTheWindowOpensAsAtTheFirstStart)
{
    const std::string full = R"({"width":1136,"height":640,"x":10,"y":20,"display":0,"fullscreen":false,"maximised":false})";
    const std::string damaged[] = {
        "",
        full.substr(0, full.size() / 2),                     // cut short
        "\x01\x02garbage\xff",
        "[1136, 640]",                                       // not an object
        R"({"width":"wide","height":640})",
        R"({"width":0,"height":640})",
        R"({"width":1136,"height":99999999})",
        R"({"width":1136})",                                 // no height
        R"({"width":1136,"height":640,"fullscreen":"yes"})",
        R"({"width":1136,"height":640,"display":-1})",
        R"({"width":1136,"height":640,"x":1e300,"y":0})",
    };
    for (const std::string& text : damaged) {
        // Without this the count of "window: " lines would add up over the texts and the second
        // one would already give 2.
        clearLog();
        write(text);
        EXPECT_FALSE(desktop::loadWindowState(dataDir()).has_value()) << text;
        EXPECT_EQ(countLogged("window: "), 1u) << text;
        EXPECT_TRUE(logged("the window opens as at the first start")) << text;
    }
    // Larger than any window's state: refused unread.
    write(std::string(100 * 1024, ' '));
    clearLog();
    EXPECT_FALSE(desktop::loadWindowState(dataDir()).has_value());
    EXPECT_EQ(countLogged("too large"), 1u);
}

// Half a place is not damage: the size survives and the lone x is dropped, so the window can still
// be centred.
TEST_F(WindowStateTest, APlaceWithoutBothCoordinatesIsNoPlace)
{
    std::string problem;
    const auto state = desktop::parseWindowState(R"({"width":800,"height":600,"x":30})", problem);
    ASSERT_TRUE(state.has_value()) << problem;
    EXPECT_FALSE(state->x.has_value());
    EXPECT_FALSE(state->y.has_value());
}

TEST(WindowStateClamp, AWindowComesBackOntoADisplayThatExists)
{
    // The second display starts at x = 1920, where the first ends, so x = 2000 lies 80 pixels into
    // it.
    const std::vector<DisplayArea> twoDisplays = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowState saved;
        std::vector<DisplayArea> displays;
        int width, height;
        std::optional<int> x, y;
        int display;
    };
    const auto at = [](int w, int h, std::optional<int> x, std::optional<int> y, int display) {
        WindowState s;
        s.width = w;
        s.height = h;
        s.x = x;
        s.y = y;
        s.display = display;
        return s;
    };
    // A window partly off to the right is shifted: 1920 - 1136 = 784. One above the top is centred
    // instead, though its last 40 rows (-600 + 640) would still show. With an empty display list
    // nothing is changed, not even display 3.
    const Case cases[] = {
        {"where it was", at(1136, 640, 100, 80, 0), twoDisplays, 1136, 640, 100, 80, 0},
        {"on the second display", at(1136, 640, 2000, 100, 1), twoDisplays, 1136, 640, 2000, 100, 1},
        {"its display is gone: centred on the first", at(1136, 640, 2000, 100, 1), {twoDisplays[0]}, 1136, 640, std::nullopt, std::nullopt, 0},
        {"larger than the display: as large as it", at(3000, 2000, 0, 0, 0), twoDisplays, 1920, 1050, 0, 0, 0},
        {"far off every display: centred", at(1136, 640, 9000, 9000, 0), twoDisplays, 1136, 640, std::nullopt, std::nullopt, 0},
        {"above the top: centred", at(1136, 640, 100, -600, 0), twoDisplays, 1136, 640, std::nullopt, std::nullopt, 0},
        {"half over the right edge: moved onto it", at(1136, 640, 1500, 100, 0), twoDisplays, 1136, 640, 784, 100, 0},
        {"no place: centred", at(1136, 640, std::nullopt, std::nullopt, 0), twoDisplays, 1136, 640, std::nullopt, std::nullopt, 0},
        {"tiny: the smallest window", at(20, 10, 5, 5, 0), twoDisplays, desktop::kSmallestWindowWidth, desktop::kSmallestWindowHeight, 5, 5, 0},
        {"no displays known: as saved", at(1136, 640, 9000, 9000, 3), {}, 1136, 640, 9000, 9000, 3},
    };
    for (const Case& c : cases) {
        const WindowState placed = desktop::clampOntoDisplays(c.saved, c.displays);
        EXPECT_EQ(placed.width, c.width) << c.what;
        EXPECT_EQ(placed.height, c.height) << c.what;
        // Comparing optionals: an expected nullopt matches only an unset coordinate, which is how
        // a centred window is reported.
        EXPECT_EQ(placed.x, c.x) << c.what;
        EXPECT_EQ(placed.y, c.y) << c.what;
        EXPECT_EQ(placed.display, c.display) << c.what;
    }
}

} // namespace
