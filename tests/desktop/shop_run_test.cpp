// From a passed level through the shop to the next one, played by the real program from a script
// of taps: level 9 passes on the money it starts with, the shop before level 10 asks for the
// rating prompt, the banner and (five minutes after start) the full-screen ad, two items are
// bought with two taps each, and level 10 starts with what they gave.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The window of the run: 1136 x 640 pixels is 568 x 320 design units.
constexpr double kDesignWidth = 568;
// The row's first slot stands 105 left of the middle, the slots 60 apart; the button lower right.
constexpr double kFirstSlotX = kDesignWidth / 2 - 105;
constexpr double kSlotSpacing = 60;
constexpr double kNextLevelX = kDesignWidth - 72, kNextLevelY = 30;

struct Offered {
    int slot = -1;
    std::string frame;
    int price = 0;
};

class ShopRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("qz-shop-run-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // The first level ever opens the instructions: three taps on their next button close them.
    // Twenty seconds in, the game spends five minutes in the background (the level's clock does
    // not count it), so that the full-screen ad's five minutes are over by the shop.
    static std::string levelScript()
    {
        return "1.5 tap 286 89\n2.5 tap 286 89\n3.5 tap 286 89\n20 background 300\n";
    }

    int play(const std::string& script, double seconds, const std::string& trace)
    {
        fs::remove_all(dir / "data");
        std::ofstream(dir / "taps.txt") << script;
        std::ostringstream command;
        command << "QZ_RESOURCE_DIR='" << QZ_RESOURCE_DIR << "' '" << QZ_DESKTOP_BINARY
                << "' --headless --strict --level 9a --money 13000 --seed 7 --seconds " << seconds << " --data-dir '"
                << (dir / "data").string() << "' --script '" << (dir / "taps.txt").string() << "' --trace '"
                << (dir / trace).string() << "' > '" << (dir / "output.txt").string() << "' 2>&1";
        const int status = std::system(command.str().c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<json> lines(const std::string& trace) const
    {
        std::vector<json> all;
        std::ifstream in(dir / trace);
        std::string text;
        while (std::getline(in, text)) all.push_back(json::parse(text));
        return all;
    }

    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

    static bool isLog(const json& line, const std::string& part)
    {
        return line["event"] == "log" && line["line"].get<std::string>().find(part) != std::string::npos;
    }

    fs::path dir;
};

TEST_F(ShopRun, APassedLevelLeadsThroughTheShopWhereTwoPurchasesShapeTheNextLevel)
{
    // First the way into the shop: when it opens and what it offers.
    ASSERT_EQ(play(levelScript(), 80, "to-shop.jsonl"), 0) << readFile(dir / "output.txt");
    double shopAt = -1;
    std::vector<Offered> offer;
    for (const json& line : lines("to-shop.jsonl")) {
        if (line["event"] == "scene" && line["class"] == "ShopScene") shopAt = line["t"].get<double>();
        if (!isLog(line, "ShopScene: before level 10")) continue;
        // "... on offer: 0 dynamite.png $152, 2 lucky-clover.png $454"
        const std::string text = line["line"];
        std::istringstream entries(text.substr(text.find("on offer: ") + 10));
        std::string entry;
        while (std::getline(entries, entry, ',')) {
            Offered item;
            char dollar = 0;
            std::istringstream(entry) >> item.slot >> item.frame >> dollar >> item.price;
            if (dollar == '$') offer.push_back(item);
        }
    }
    ASSERT_GT(shopAt, 0) << "level 9 passed and the shop opened";
    ASSERT_GE(offer.size(), 2u) << "this seed offers at least two items";

    // Then the same run on into the shop: each of the first two items tapped twice, then next level.
    std::ostringstream script;
    script << levelScript();
    double t = shopAt + 1.5;
    for (int i = 0; i < 2; ++i) {
        const double x = kFirstSlotX + kSlotSpacing * offer[static_cast<std::size_t>(i)].slot;
        script << t << " tap " << x << " 140\n" << t + 0.5 << " tap " << x << " 250\n";
        t += 1.0;
    }
    script << t + 0.5 << " tap " << kNextLevelX << " " << kNextLevelY << "\n";
    ASSERT_EQ(play(script.str(), t + 6, "run.jsonl"), 0) << readFile(dir / "output.txt");

    const std::vector<json> run = lines("run.jsonl");
    std::vector<std::string> hostInShop;
    int bought = 0;
    std::string nextLevel;
    bool shopOpen = false;
    for (const json& line : run) {
        if (line["event"] == "log" && isLog(line, "ShopScene: before level 10")) shopOpen = true;
        if (shopOpen && line["event"] == "host" && nextLevel.empty()) hostInShop.push_back(line["method"]);
        if (isLog(line, "ShopScene: bought")) ++bought;
        if (isLog(line, "LevelScene: level 10,")) nextLevel = line["line"];
    }
    // The first purchase of each item unlocks its achievement; the second purchase reports the
    // first item's again, as every purchase checks all five counters.
    EXPECT_EQ(hostInShop, (std::vector<std::string>{"locateBannerAds", "showInterstitial", "unlockAchievement",
                                                    "unlockAchievement", "unlockAchievement"}))
        << "the shop places the banner, asks for the full-screen ad, then reports the purchases";
    bool rated = false;
    for (const json& line : run) rated = rated || (line["event"] == "host" && line["method"] == "showRateAppPrompt");
    EXPECT_TRUE(rated) << "the shop before level 10 asks for a rating";
    EXPECT_EQ(bought, 2) << "two taps on each of two items buy both";
    ASSERT_FALSE(nextLevel.empty()) << "the next-level button leads to level 10";

    // What level 10 starts with follows from what was bought.
    int dynamite = 0, flags = 0x01;
    double strength = 0, money = 13000;
    for (std::size_t i = 0; i < 2; ++i) {
        money -= offer[i].price;
        switch (offer[i].slot) {
        case 0: ++dynamite; break;
        case 1: strength = 7.0; break;
        case 2: flags |= 0x04; break;
        case 3: flags |= 0x10; break;
        case 4: flags |= 0x08; break;
        }
    }
    char expected[160];
    std::snprintf(expected, sizeof expected, "goal 15275, money %.0f, dynamite %d, strength %.1f, power-ups 0x%02x", money,
                  dynamite, strength, flags);
    EXPECT_NE(nextLevel.find(expected), std::string::npos) << nextLevel << "\n expected: " << expected;

    ASSERT_EQ(play(script.str(), t + 6, "again.jsonl"), 0);
    EXPECT_EQ(readFile(dir / "again.jsonl"), readFile(dir / "run.jsonl")) << "the same run writes the same trace";
}

} // namespace
