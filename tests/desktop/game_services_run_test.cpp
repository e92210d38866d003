// The desktop's game services in the real program, headless and strict: an achievement won in a
// level shows its notice over the level and lands in the record; the menu's achievements and
// leaderboard buttons open their lists from the record in English, Russian and Thai. The
// screenshots are kept in build/screenshots/services/, the lists also on one contact sheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShots = fs::path(QZ_SCREENSHOT_DIR) / "services";
// The menu stands from 6.7 s; the left group's toggle is in its lower left corner, and folded
// out its achievements and leaderboard buttons stand above it (568 x 320 design units).
constexpr const char* kOpenAchievements = "8.0 tap 20 20\n8.6 tap 20 80\n";
constexpr const char* kOpenLeaderboard = "8.0 tap 20 20\n8.6 tap 20 108\n";
constexpr double kListShown = 10.3;  // the list's 1 s slide has settled
// The record the lists show: five achievements won over January, the ten best scores.
constexpr const char* kRecord = R"({
  "achievement QZ_ACH_01": {"unlocked": 1767268800},
  "achievement QZ_ACH_06": {"unlocked": 1767441600},
  "achievement QZ_ACH_09": {"unlocked": 1768046400},
  "achievement QZ_ACH_12": {"unlocked": 1767268900},
  "achievement QZ_ACH_13": {"unlocked": 1769083200},
  "best QZ_LB_BEST_MONEY 1": {"score": 15870, "at": 1769083200},
  "best QZ_LB_BEST_MONEY 2": {"score": 12440, "at": 1768996800},
  "best QZ_LB_BEST_MONEY 3": {"score": 9420, "at": 1768046400},
  "best QZ_LB_BEST_MONEY 4": {"score": 8810, "at": 1768564800},
  "best QZ_LB_BEST_MONEY 5": {"score": 6300, "at": 1767787200},
  "best QZ_LB_BEST_MONEY 6": {"score": 5120, "at": 1768219200},
  "best QZ_LB_BEST_MONEY 7": {"score": 3310, "at": 1767441600},
  "best QZ_LB_BEST_MONEY 8": {"score": 2760, "at": 1767355200},
  "best QZ_LB_BEST_MONEY 9": {"score": 1490, "at": 1767312000},
  "best QZ_LB_BEST_MONEY 10": {"score": 650, "at": 1767268900}
}
)";

struct Rgb {
    int r, g, b;
};

class GameServicesRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("qz-services-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::create_directories(kShots);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A data folder with the player's language, the first visits done, and `record` when given.
    fs::path dataFolder(const std::string& name, const std::string& language, const std::string& record = {})
    {
        const fs::path data = dir / name;
        fs::create_directories(data);
        const auto flag = [](bool value) { return json{{"type", "bool"}, {"value", value}}; };
        std::ofstream(data / "settings.json") << json{{"language", {{"type", "string"}, {"value", language}}},
                                                      {"runMenuFirstTime", flag(false)}, {"runLevelFirstTime", flag(false)}}
                                                     .dump(2);
        if (!record.empty()) std::ofstream(data / "game-services.json") << record;
        return data;
    }

    // Runs the program; its exit status. The trace goes to `trace` in the test's folder.
    int play(const fs::path& data, const std::string& args, const std::string& script, const std::string& trace = "run.jsonl")
    {
        std::ofstream(dir / "script.txt") << script;
        const std::string command = "QZ_RESOURCE_DIR='" + std::string(QZ_RESOURCE_DIR) + "' '" + QZ_DESKTOP_BINARY +
                                    "' --headless --strict " + args + " --data-dir '" + data.string() + "' --script '" +
                                    (dir / "script.txt").string() + "' --trace '" + (dir / trace).string() + "' > '" +
                                    (dir / "output.txt").string() + "' 2>&1";
        return enginetest::runCommand(command);
    }
    std::string output() const { return readFile(dir / "output.txt"); }
    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }
    // The game time of the first trace line of `event` whose "method" is `method`, or -1.
    double firstHostCall(const std::string& trace, const std::string& method) const
    {
        std::istringstream lines(readFile(dir / trace));
        std::string text;
        while (std::getline(lines, text)) {
            const json line = json::parse(text);
            if (line["event"] == "host" && line["method"] == method) return line["t"].get<double>();
        }
        return -1;
    }

    // The colour at pixel (x, y) of a screenshot, y down.
    static Rgb pixel(const fs::path& png, int x, int y)
    {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded) return {-1, -1, -1};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const Rgb colour{p[0], p[1], p[2]};
        SDL_FreeSurface(rgba);
        return colour;
    }
    // The parchment of the game's boards (F4E3C1 shading to E2CB9E).
    static bool isParchment(const Rgb& c) { return c.r > 215 && c.g > 190 && c.b > 140 && c.r - c.b > 25 && c.r - c.b < 80; }

    fs::path dir;
};

TEST_F(GameServicesRun, AnAchievementWonInALevelShowsItsNoticeOverTheLevelAndLandsInTheRecord)
{
    // Level 1 with $5000 to start: the first catch takes the money past $5000 (slot 1).
    const fs::path data = dataFolder("data", "english");
    std::string taps;
    for (int second = 8; second <= 20; second += 2) taps += std::to_string(second) + ".0 tap 240 120\n";
    ASSERT_EQ(play(data, "--level 1a --money 5000 --seed 3 --seconds 24", taps, "first.jsonl"), 0) << output();
    const double won = firstHostCall("first.jsonl", "unlockAchievement");
    ASSERT_GT(won, 0) << "an achievement was won";
    EXPECT_NE(output().find("game services: won \"Pocket Money\" (QZ_ACH_01)"), std::string::npos) << output();
    const json record = json::parse(readFile(data / "game-services.json"));
    EXPECT_TRUE(record.contains("achievement QZ_ACH_01")) << record.dump();

    // Again from the start, with a picture a second after the win: the notice has slid in.
    fs::remove(data / "game-services.json");
    const fs::path shot = kShots / "notice-over-level-english.png";
    std::ostringstream at;
    at << won + 1.0;
    ASSERT_EQ(play(data, "--level 1a --money 5000 --seed 3 --seconds 24 --screenshot " + at.str() + ":" + shot.string(), taps,
                   "second.jsonl"),
              0)
        << output();
    EXPECT_EQ(firstHostCall("second.jsonl", "unlockAchievement"), won) << "the same run";
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_TRUE(isParchment(pixel(shot, 768, 576))) << "the notice's plank stands at the bottom, in the middle";
}

TEST_F(GameServicesRun, TheMenusButtonsOpenTheListsFromTheRecordInEnglishRussianAndThai)
{
    struct List {
        const char* name;
        const char* script;
        const char* hostCall;
    };
    constexpr List kLists[] = {{"achievements", kOpenAchievements, "showAchievements"}, {"leaderboard", kOpenLeaderboard, "showLeaderBoard"}};
    constexpr const char* kLanguages[] = {"english", "russian", "thai"};
    // One cell a list and language, at half the window's size.
    constexpr int kCellWidth = 568, kCellHeight = 320;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 2 * kCellWidth, 3 * kCellHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 36, 34, 255));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const List& list = kLists[column];
            const std::string language = kLanguages[row];
            SCOPED_TRACE(std::string(list.name) + " in " + language);
            const fs::path data = dataFolder("data-" + std::string(list.name) + "-" + language, language, kRecord);
            const fs::path shot = kShots / (std::string(list.name) + "-" + language + ".png");
            std::ostringstream at;
            at << kListShown;
            ASSERT_EQ(play(data, "--seconds 11 --screenshot " + at.str() + ":" + shot.string(), list.script), 0) << output();
            EXPECT_GT(firstHostCall("run.jsonl", list.hostCall), 8.5) << output();
            EXPECT_TRUE(isParchment(pixel(shot, 756, 542))) << "the board's parchment stands over the menu";
            EXPECT_EQ(readFile(data / "game-services.json"), kRecord) << "showing the record writes nothing";

            SDL_Surface* picture = IMG_Load(shot.c_str());
            ASSERT_NE(picture, nullptr);
            SDL_Rect cell{column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight};
            SDL_BlitScaled(picture, nullptr, sheet, &cell);
            SDL_FreeSurface(picture);
        }
    }
    const fs::path path = fs::path(QZ_SCREENSHOT_DIR) / "services-contact-sheet.png";
    EXPECT_EQ(IMG_SavePNG(sheet, path.c_str()), 0);
    SDL_FreeSurface(sheet);
    std::cout << "the game services' lists: " << path.string() << std::endl;
}

} // namespace
