// The soak: the bot plays one game of many levels in a row through the shop, headless, and the
// process's memory is read at the start of every tenth level. A game that starts rich passes
// every level at its end, so the bot still plays and shops but never loses. The peak at the last
// reading must stay within 5 % of the peak at level 10. A sanitizer build plays fewer levels and
// fails the run on any leak at exit (the program's exit status); its peak is the sanitizer's own
// (freed memory waits in its quarantine), so only the optimised build holds the peak to 5 %.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kLevels = QZ_SOAK_LEVELS;
// A level, its ending and the shop take about 80 s of game time; the run stops in the level after
// the last one measured.
constexpr int kSecondsPerLevel = 80;
constexpr double kAllowedGrowth = 0.05;

struct Reading {
    long peak = 0;
    long resident = 0;
};

class Soak : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("qz-soak-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

    fs::path dir;
};

TEST_F(Soak, TheBotPlaysOneLongGameThroughTheShopAndTheMemoryPeakStaysWhereItWasAtLevelTen)
{
    const std::string command = "QZ_RESOURCE_DIR='" + std::string(QZ_RESOURCE_DIR) + "' '" + QZ_DESKTOP_BINARY +
                                "' --headless --strict --autoplay-levels " + std::to_string(kLevels) +
                                " --level 1a --money 1000000 --seed 5 --seconds " +
                                std::to_string(kLevels * kSecondsPerLevel + 20) + " --data-dir '" +
                                (dir / "data").string() + "' --trace '" + (dir / "soak.jsonl").string() + "' > '" +
                                (dir / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string output = readFile(dir / "output.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the run ended cleanly (a sanitizer build: no leak at exit): " << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);

    std::map<int, Reading> readings;
    int passed = 0, lost = 0, bought = 0;
    std::istringstream lines(readFile(dir / "soak.jsonl"));
    std::string text;
    while (std::getline(lines, text)) {
        const json line = json::parse(text);
        if (line["event"] != "log") continue;
        const std::string log = line["line"];
        int level = 0;
        Reading reading;
        if (std::sscanf(log.c_str(), "autoplay: memory at the start of level %d: VmHWM %ld kB, VmRSS %ld kB", &level,
                        &reading.peak, &reading.resident) == 3) {
            readings[level] = reading;
        }
        if (log.find("runLevelCompleteAnimation: kind 0") != std::string::npos) ++passed;
        if (log.find("runLevelCompleteAnimation: kind 1") != std::string::npos) ++lost;
        if (log.find("ShopScene: bought") != std::string::npos) ++bought;
    }
    EXPECT_EQ(lost, 0) << "a rich game loses no level";
    EXPECT_GE(passed, kLevels) << "every level was passed, one after the other";
    EXPECT_GE(bought, kLevels / 2) << "the bot shopped on the way";

    std::string table = "level | VmHWM kB | VmRSS kB\n";
    for (const auto& [level, reading] : readings) {
        table += std::to_string(level) + " | " + std::to_string(reading.peak) + " | " + std::to_string(reading.resident) + "\n";
    }
    std::printf("%s", table.c_str());
    for (int level = 10; level <= kLevels; level += 10) {
        ASSERT_EQ(readings.count(level), 1u) << "memory read at the start of level " << level << "\n" << table;
        EXPECT_GT(readings[level].peak, 0) << table;
    }
    if (!QZ_SOAK_WATCHES_PEAK) return;
    const Reading first = readings[10];
    const Reading last = readings[kLevels];
    EXPECT_LE(static_cast<double>(last.peak), static_cast<double>(first.peak) * (1 + kAllowedGrowth))
        << "the peak at level " << kLevels << " is within 5 % of level 10's\n" << table;
}

} // namespace
