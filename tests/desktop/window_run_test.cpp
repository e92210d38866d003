// The real program and its window, through events pushed into its host loop by a script (focus,
// minimising, resizing, closing, F11 and Alt+Enter): the background and the foreground as on a
// phone, the running scene re-fitted and the next laid out anew (screenshots kept in
// build/screenshots/window), full screen, the window's state kept between starts, and the one
// line a machine without a display gets. Windowed runs use SDL's dummy video driver: a window with
// a desktop of 1024 x 768 and no screen (its offscreen driver would load EGL, whose libraries leak
// at exit under LeakSanitizer).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The backdrops of the scene files: the level's and the menu's deep soil, the shop's dark wood.
constexpr SDL_Color kSoil{0x3E, 0x23, 0x10, 255};
constexpr SDL_Color kWood{0x3B, 0x24, 0x11, 255};
// What SDL's dummy driver says the desktop is.
constexpr const char* kDummyDesktop = "1024x768";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("qz-window-run-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        shots = fs::path(QZ_SCREENSHOT_DIR) / "window";
        fs::create_directories(shots);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A player who has been here before: no language dialog, no instructions.
    void returningPlayer() const
    {
        std::ofstream(dir / "data" / "settings.json") << R"({"language": {"type":"string","value":"english"},
            "runMenuFirstTime": {"type":"bool","value":false}, "runLevelFirstTime": {"type":"bool","value":false}})";
    }

    // Runs the game with `args` and the script `script`; its exit status. `environment` goes before
    // the command (windowed runs name SDL's drivers there).
    int run(const std::string& args, const std::string& script = "", const std::string& environment = "")
    {
        std::ofstream(dir / "script.txt") << script;
        const std::string command = environment + " QZ_RESOURCE_DIR='" + QZ_RESOURCE_DIR + "' '" + QZ_DESKTOP_BINARY + "' --data-dir '" +
                                    (dir / "data").string() + "' --trace '" + (dir / "trace.jsonl").string() + "' --script '" +
                                    (dir / "script.txt").string() + "' " + args + " > '" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int runWindowed(const std::string& args, const std::string& script)
    {
        return run(args, script, "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy");
    }

    std::string output() const { return readFile(dir / "output.txt"); }

    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

    static std::size_t count(const std::string& text, const std::string& what)
    {
        std::size_t found = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++found;
        return found;
    }

    std::vector<json> trace() const
    {
        std::vector<json> lines;
        std::istringstream in(readFile(dir / "trace.jsonl"));
        std::string line;
        while (std::getline(in, line)) lines.push_back(json::parse(line));
        return lines;
    }

    // The trace's log lines containing `text`.
    std::vector<json> logLines(const std::string& text) const
    {
        std::vector<json> found;
        for (const json& line : trace()) {
            if (line["event"] == "log" && line["line"].get<std::string>().find(text) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    static Surface load(const fs::path& path)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return {nullptr, SDL_FreeSurface};
        Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        SDL_FreeSurface(loaded);
        return rgba;
    }

    static SDL_Color pixel(const SDL_Surface& surface, int x, int y)
    {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }

    static bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    // Every pixel of the rectangle is `colour`: a bar with nothing over it.
    static ::testing::AssertionResult barIs(const SDL_Surface& shot, int x, int y, int w, int h, SDL_Color colour)
    {
        for (int py = y; py < y + h; py += 3) {
            for (int px = x; px < x + w; px += 3) {
                if (!same(pixel(shot, px, py), colour)) {
                    const SDL_Color got = pixel(shot, px, py);
                    return ::testing::AssertionFailure() << "(" << px << ", " << py << ") is " << int(got.r) << "," << int(got.g) << ","
                                                         << int(got.b);
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The three resizes of the issue, one second apart from `start`, each photographed half a
    // second later into build/screenshots/window/NAME-WxH.png; the script and the screenshot options.
    std::pair<std::string, std::string> resizes(double start, const std::string& name) const
    {
        const char* sizes[] = {"1024 768", "1900 500", "600 900"};
        const char* files[] = {"1024x768", "1900x500", "600x900"};
        std::string script, options;
        for (int i = 0; i < 3; ++i) {
            script += std::to_string(start + i) + " window size " + sizes[i] + "\n";
            options += " --screenshot " + std::to_string(start + i + 0.5) + ":'" + (shots / (name + "-" + files[i] + ".png")).string() + "'";
        }
        return {script, options};
    }

    // A scene made for 1136 x 640 (568 x 320 units) after each resize: whole, centred, its bars
    // in its backdrop colour and nothing over them.
    void expectFittedBetweenBars(const std::string& name, SDL_Color backdrop) const
    {
        const Surface wide = load(shots / (name + "-1900x500.png"));
        ASSERT_NE(wide, nullptr) << name;
        ASSERT_EQ(wide->w, 1900);
        // 568 units at 500 / 320 pixels a unit: 887.5 pixels in the middle, 506 on each side.
        EXPECT_TRUE(barIs(*wide, 0, 0, 500, 500, backdrop)) << name << " 1900x500, left";
        EXPECT_TRUE(barIs(*wide, 1400, 0, 500, 500, backdrop)) << name << " 1900x500, right: nothing parked off the stage shows";
        EXPECT_FALSE(barIs(*wide, 520, 0, 860, 500, backdrop)) << name << " 1900x500: the scene is there";

        const Surface fourThree = load(shots / (name + "-1024x768.png"));
        ASSERT_NE(fourThree, nullptr) << name;
        // 1024 / 568 pixels a unit: 577 pixels high, 95 above and below.
        EXPECT_TRUE(barIs(*fourThree, 0, 0, 1024, 92, backdrop)) << name << " 1024x768, top";
        EXPECT_TRUE(barIs(*fourThree, 0, 676, 1024, 92, backdrop)) << name << " 1024x768, bottom";

        const Surface tall = load(shots / (name + "-600x900.png"));
        ASSERT_NE(tall, nullptr) << name;
        // 600 / 568 pixels a unit: 338 pixels high, 281 above and below.
        EXPECT_TRUE(barIs(*tall, 0, 0, 600, 278, backdrop)) << name << " 600x900, top";
        EXPECT_TRUE(barIs(*tall, 0, 622, 600, 278, backdrop)) << name << " 600x900, bottom";
    }

    fs::path dir;
    fs::path shots;
};

TEST_F(WindowRun, LosingTheFocusAndBeingMinimisedGoToTheBackgroundOnceAndComeBackOnce)
{
    returningPlayer();
    // A minimise comes with its focus loss, a restore with the focus back, in either order.
    ASSERT_EQ(run("--headless --level 1a --seed 7 --seconds 9",
                  "2 window focus-lost\n2 window minimised\n6 window restored\n6 window focus-gained\n7 window focus-gained\n"),
              0)
        << output();
    const std::vector<json> away = logLines("host: the game goes to the background");
    const std::vector<json> back = logLines("host: the game comes back to the foreground");
    ASSERT_EQ(away.size(), 1u) << output();
    ASSERT_EQ(back.size(), 1u) << output();
    EXPECT_EQ(away[0]["frame"], back[0]["frame"]) << "no frame ran while the game was away";
    int returns = 0;
    for (const json& line : trace()) {
        if (line["event"] != "notification" || line["name"] != "app-goto-foreground") continue;
        ++returns;
        EXPECT_EQ(line["object"]["double"], 4.0) << "the four seconds away, which the level's clock takes back";
    }
    EXPECT_EQ(returns, 1);
}

TEST_F(WindowRun, WithoutPauseOnFocusLossOnlyMinimisingSendsTheGameAway)
{
    returningPlayer();
    ASSERT_EQ(run("--headless --level 1a --seed 7 --seconds 8 --no-pause-on-focus-loss",
                  "2 window focus-lost\n3 window focus-gained\n4 window minimised\n4 window focus-lost\n6 window restored\n"),
              0)
        << output();
    EXPECT_EQ(logLines("host: the game goes to the background").size(), 1u) << output();
    EXPECT_EQ(logLines("host: the game comes back to the foreground").size(), 1u) << output();
    EXPECT_NEAR(logLines("goes to the background").front()["t"].get<double>(), 4.0, 0.05) << "at the minimise, not at the focus loss";
}

TEST_F(WindowRun, ALevelResizedWhileItRunsIsShownWholeBetweenItsBackdropBars)
{
    returningPlayer();
    const auto [script, options] = resizes(3, "level");
    ASSERT_EQ(run("--headless --strict --level 1a --seed 7 --seconds 6" + options, script), 0) << output();
    expectFittedBetweenBars("level", kSoil);
}

TEST_F(WindowRun, TheMenuResizedWhileItRunsIsShownWholeBetweenItsBackdropBars)
{
    returningPlayer();
    const auto [script, options] = resizes(8, "menu");
    ASSERT_EQ(run("--headless --strict --hour 12 --seconds 11" + options, script), 0) << output();
    expectFittedBetweenBars("menu", kSoil);
}

TEST_F(WindowRun, TheShopResizedWhileItRunsIsShownWholeBetweenItsBackdropBars)
{
    returningPlayer();
    // Level 9 passes on the money it starts with; its end leads to the shop at about 73 s.
    const auto [script, options] = resizes(75, "shop");
    ASSERT_EQ(run("--headless --strict --level 9a --money 13000 --seed 7 --hour 12 --seconds 78" + options, script), 0) << output();
    bool inShop = false;
    for (const json& line : trace()) inShop = inShop || (line["event"] == "scene" && line["class"] == "ShopScene" && line["t"] < 75);
    ASSERT_TRUE(inShop) << "the shop was on by the first resize";
    expectFittedBetweenBars("shop", kWood);
}

TEST_F(WindowRun, AfterAResizeTheFocusMarkStandsOnTheFittedSceneAndTheHelpFillsTheWindow)
{
    // The same menu twice, resized to 1900 x 500 at 8 s; the second time a key brings the focus
    // mark up at 8.5 s and F1 opens the help at 9.5 s. What differs between the two is what the
    // host drew over the game.
    returningPlayer();
    const std::string shots9 = " --screenshot 9:'";
    const std::string shots10 = " --screenshot 10:'";
    const fs::path markShot = shots / "menu-focus-mark-1900x500.png";
    const fs::path helpShot = shots / "menu-help-1900x500.png";
    const std::string common = "--headless --strict --hour 12 --seconds 10.2";
    ASSERT_EQ(run(common + shots9 + markShot.string() + "'" + shots10 + helpShot.string() + "'",
                  "8 window size 1900 500\n8.5 key right\n9.5 key f1\n"),
              0)
        << output();
    ASSERT_EQ(run(common + shots9 + (dir / "plain9.png").string() + "'" + shots10 + (dir / "plain10.png").string() + "'",
                  "8 window size 1900 500\n"),
              0)
        << output();
    const Surface mark = load(markShot);
    const Surface plain = load(dir / "plain9.png");
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(mark->w, 1900);
    int left = mark->w, right = -1, top = mark->h, bottom = -1;
    for (int y = 0; y < mark->h; ++y) {
        for (int x = 0; x < mark->w; ++x) {
            if (same(pixel(*mark, x, y), pixel(*plain, x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0) << "the mark was drawn";
    // The start item's middle, (114, 130) in the menu's 568 x 320 units, is shown 324 units right
    // of the window's edge (1216 units wide at 500 / 320 pixels a unit): pixel (684, 297).
    EXPECT_NEAR((left + right) / 2.0, 684, 3) << "the mark from " << left << " to " << right;
    EXPECT_NEAR((top + bottom) / 2.0, 297, 3) << "the mark from " << top << " to " << bottom;
    EXPECT_GT(left, 506) << "nothing of the mark on the left bar";

    const Surface help = load(helpShot);
    const Surface plainLater = load(dir / "plain10.png");
    ASSERT_NE(help, nullptr);
    ASSERT_NE(plainLater, nullptr);
    // The panel, 440 units wide, in the middle of the whole window: parchment 10 units inside
    // either side of it, at half height.
    constexpr SDL_Color kParchment{0xF4, 0xE3, 0xC1, 255};
    for (const int x : {622, 1278}) {
        const SDL_Color at = pixel(*help, x, 250);
        EXPECT_NEAR(at.r, kParchment.r, 2) << x;
        EXPECT_NEAR(at.g, kParchment.g, 2) << x;
        EXPECT_NEAR(at.b, kParchment.b, 2) << x;
    }
    // The game is dimmed behind it across the whole window, bars too.
    for (const int x : {20, 1880}) {
        const SDL_Color dimmed = pixel(*help, x, 250);
        const SDL_Color bar = pixel(*plainLater, x, 250);
        EXPECT_TRUE(same(bar, kSoil)) << x;
        EXPECT_LT(dimmed.r, bar.r) << x;
        EXPECT_LT(dimmed.g, bar.g) << x;
    }
}

TEST_F(WindowRun, ScenesMadeAfterAResizeAreLaidOutAsAtAStartInThatWindow)
{
    // The bot's game from its start; the window changes during the maker's splash. Every scene made
    // after that must look as in a game started in the new window: the same pixels.
    struct Case {
        const char* window;
        const char* resize;
    };
    for (const Case& c : {Case{"1024x768", "1024 768"}, Case{"1900x500", "1900 500"}}) {
        const std::string common = std::string(" --headless --strict --autoplay-levels 1 --seed 3 --hour 12 --seconds 31");
        const fs::path resizedMenu = shots / ("menu-made-after-resize-" + std::string(c.window) + ".png");
        const fs::path resizedLevel = shots / ("level-made-after-resize-" + std::string(c.window) + ".png");
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        returningPlayer();
        ASSERT_EQ(run(common + " --screenshot 7.9:'" + resizedMenu.string() + "' --screenshot 30:'" + resizedLevel.string() + "'",
                      std::string("1 window size ") + c.resize + "\n"),
                  0)
            << output();
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        returningPlayer();
        ASSERT_EQ(run(common + " --window " + c.window + " --screenshot 7.9:'" + (dir / "menu.png").string() + "' --screenshot 30:'" +
                      (dir / "level.png").string() + "'"),
                  0)
            << output();
        EXPECT_EQ(readFile(resizedMenu), readFile(dir / "menu.png")) << c.window << ": the menu, as if the game had started so";
        EXPECT_EQ(readFile(resizedLevel), readFile(dir / "level.png")) << c.window << ": the level too";
    }
    // At 4:3 the new scenes fill the window; at 1900 x 500, wider than 21:9, they stand between bars.
    const Surface fourThree = load(shots / "level-made-after-resize-1024x768.png");
    ASSERT_NE(fourThree, nullptr);
    EXPECT_FALSE(barIs(*fourThree, 0, 0, 1024, 40, kSoil)) << "no bar above a level laid out for 4:3";
    const Surface wide = load(shots / "level-made-after-resize-1900x500.png");
    ASSERT_NE(wide, nullptr);
    // 2560:1080 is the widest layout: 758.5 units, 1185 pixels, 357 on each side.
    EXPECT_TRUE(barIs(*wide, 0, 0, 354, 500, kSoil));
    EXPECT_FALSE(barIs(*wide, 360, 0, 1180, 500, kSoil));
}

TEST_F(WindowRun, ClosingTheWindowEndsTheRunAtOnce)
{
    returningPlayer();
    ASSERT_EQ(run("--headless --level 1a --seed 7 --seconds 60", "1 window close\n"), 0) << output();
    EXPECT_LE(trace().back()["t"].get<double>(), 1.0 + 1.0 / 60 + 1e-6) << "nothing ran after the close";
}

TEST_F(WindowRun, F11AndAltEnterSwitchFullScreenAtTheDesktopsSizeAndTheNextStartRestoresIt)
{
    returningPlayer();
    std::ofstream(dir / "data" / "window.json") << R"({"width":800,"height":600,"x":40,"y":30})";
    ASSERT_EQ(runWindowed("--seconds 2", "0.5 key f11\n1 key alt+return\n1.5 key f11\n"), 0) << output();
    const std::string first = output();
    EXPECT_EQ(count(first, "host: the window opens at 800x600 pixels on display 0, as it was last closed"), 1u) << first;
    const std::string fullscreen = std::string("host: full screen at the desktop's ") + kDummyDesktop + " pixels";
    EXPECT_EQ(count(first, fullscreen), 2u) << first;
    EXPECT_EQ(count(first, std::string("host: window is now ") + kDummyDesktop + " pixels"), 2u) << "the game re-fits to it";
    EXPECT_EQ(count(first, "host: a window again, 800x600 pixels"), 1u) << first;
    EXPECT_LT(first.find(fullscreen), first.find("a window again")) << "in the order pressed";

    const json state = json::parse(readFile(dir / "data" / "window.json"));
    EXPECT_EQ(state["fullscreen"], true);
    EXPECT_EQ(state["width"], 800) << "the plain window's size is kept for leaving full screen";
    EXPECT_EQ(state["height"], 600);
    EXPECT_EQ(state["x"], 40);
    EXPECT_EQ(state["display"], 0);

    ASSERT_EQ(runWindowed("--seconds 0.5", ""), 0) << output();
    EXPECT_EQ(count(output(), fullscreen), 1u) << "it starts full screen:\n" << output();

    ASSERT_EQ(runWindowed("--seconds 0.5 --window 640x480", ""), 0) << output();
    EXPECT_EQ(count(output(), "host: the window opens at 640x480 pixels on display 0 (--window)"), 1u) << output();
    EXPECT_EQ(count(output(), "full screen"), 0u) << "the command line's window is a plain one";
}

// A window's screenshot is its frame drawn again: the host's overlays (here the help, F1) are in it
// as they are on the screen. The picture is kept as build/screenshots/window/level-help-window.png.
TEST_F(WindowRun, AWindowsScreenshotShowsTheHostsOverlays)
{
    returningPlayer();
    const fs::path plain = dir / "level.png";
    const fs::path help = shots / "level-help-window.png";
    ASSERT_EQ(runWindowed("--level 1a --seed 7 --seconds 2 --screenshot 1.5:'" + plain.string() + "'", ""), 0) << output();
    ASSERT_EQ(runWindowed("--level 1a --seed 7 --seconds 2 --screenshot 1.5:'" + help.string() + "'", "1 key f1\n"), 0) << output();
    const Surface without = load(plain);
    const Surface with = load(help);
    ASSERT_NE(without, nullptr);
    ASSERT_NE(with, nullptr);
    ASSERT_EQ(with->w, without->w);
    ASSERT_EQ(with->h, without->h);
    int sampled = 0;
    int changed = 0;
    for (int y = 0; y < with->h; y += 4) {
        for (int x = 0; x < with->w; x += 4) {
            ++sampled;
            if (!same(pixel(*with, x, y), pixel(*without, x, y))) ++changed;
        }
    }
    // The help dims the whole window and lays its panel over the middle; the level's few moving
    // pieces alone change a few percent.
    EXPECT_GT(changed, sampled * 3 / 4) << changed << " of " << sampled << " sampled pixels differ";
}

// On a real display server (Xvfb at 2560 x 1080, the widest screen the game lays itself out
// for), F11 fills the whole screen with the menu: no mode change, no bars. The picture is kept as
// build/screenshots/window/menu-fullscreen-2560x1080.png.
TEST_F(WindowRun, FullScreenOnAWideDisplayFillsItWithTheMenu)
{
#ifndef QZ_XVFB_RUN
    GTEST_SKIP() << "xvfb-run is not installed: no display server to go full screen on";
#else
    returningPlayer();
    const fs::path shot = shots / "menu-fullscreen-2560x1080.png";
    fs::remove(shot);
    // The display server's client libraries (D-Bus, X's modules) keep memory to the end and unload
    // before LeakSanitizer looks; every other run of the program checks its leaks.
    ASSERT_EQ(run("--seconds 8 --screenshot 7.5:'" + shot.string() + "'", "1 key f11\n",
                  std::string("SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '") +
                      QZ_XVFB_RUN + "' -a -s '-screen 0 2560x1080x24' env"),
              0)
        << output();
    EXPECT_EQ(count(output(), "host: full screen at the desktop's 2560x1080 pixels"), 1u) << output();
    const Surface full = load(shot);
    ASSERT_NE(full, nullptr) << output();
    EXPECT_EQ(full->w, 2560);
    EXPECT_EQ(full->h, 1080);
    // The menu is laid out for the screen's own shape: no backdrop bar on any side.
    EXPECT_FALSE(barIs(*full, 0, 0, 120, 1080, kSoil)) << "left";
    EXPECT_FALSE(barIs(*full, 2440, 0, 120, 1080, kSoil)) << "right";
    EXPECT_FALSE(barIs(*full, 0, 0, 2560, 60, kSoil)) << "top";
#endif
}

TEST_F(WindowRun, AWindowStateFromAnotherDesktopOrDamagedStillOpensAWindowOnThisOne)
{
    returningPlayer();
    std::ofstream(dir / "data" / "window.json") << R"({"width":3000,"height":2000,"x":50000,"y":-9000,"display":3})";
    ASSERT_EQ(runWindowed("--seconds 0.3", ""), 0) << output();
    EXPECT_EQ(count(output(), std::string("host: the window opens at ") + kDummyDesktop + " pixels on display 0"), 1u) << output();

    std::ofstream(dir / "data" / "window.json") << R"({"width":1136,"hei)";
    ASSERT_EQ(runWindowed("--seconds 0.3", ""), 0) << output();
    EXPECT_EQ(count(output(), "window: "), 1u) << output();
    EXPECT_EQ(count(output(), "the window opens as at the first start"), 1u) << output();
    // The first start's 1136 x 640, as much of it as the 1024-pixel desktop holds.
    EXPECT_EQ(count(output(), "host: the window opens at 1024x640 pixels on display 0"), 1u) << output();
    EXPECT_TRUE(json::parse(readFile(dir / "data" / "window.json")).is_object()) << "a good state replaced the damaged one";
}

TEST_F(WindowRun, WithoutADisplayThePlayerIsToldSoInOneLineAndPointedAtHeadless)
{
    const int status = run("--seconds 1", "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(status, 0);
    const std::string said = output();
    EXPECT_EQ(count(said, "\n"), 1u) << said;
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir / "data" / "settings.json")) << "nothing of the game started";
}

} // namespace
