// The game from an app's package: the shipped resource tree served as Android serves an APK's
// assets, by relative path through SDL's I/O with nothing on disk, plays a first launch into the
// menu, a level and the shop exactly as it does from the resource folder: the same files used
// (scene files, sheets and their pictures, the shop's JPEG, skeletons, particles, fonts, string
// tables, every sound loaded by SDL_mixer), no asset problem, and the same pictures, pixel for pixel
// (kept in build/screenshots/package to look at). A reader that went to the disk by itself would
// find nothing and fail the run.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "engine/audio/SdlMixerAudioPlayer.h"
#include "engine/audio/SoundCheckingAudioPlayer.h"
#include "engine/base/AssetProblems.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/TextModule.h"
#include "game/GameFixture.h"
#include "support/InMemoryPackage.h"
#include "support/Photograph.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

struct PlayedRun {
    std::vector<enginetest::Picture> pictures;
    std::set<std::string> used;  // relative to the resource root
    std::vector<std::string> problems;
};

class PackageResourcesTest : public gametest::GameTest {
protected:
    // One start of the game, from the folder or from a package made of it.
    PlayedRun play(bool fromPackage)
    {
        PlayedRun run;
        std::unique_ptr<enginetest::InMemoryPackage> package;
        if (fromPackage) {
            package = std::make_unique<enginetest::InMemoryPackage>(QZ_RESOURCE_DIR);
            package->install();
        }
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // A fresh install each time: the first launch's language dialog, a level's instructions.
        files.setWritablePath((fs::path(dataDir()) / (fromPackage ? "package" : "folder")).string());
        const std::string root = files.getResourceRoot().empty() ? "" : files.getResourceRoot() + "/";
        files.setFileUseListener([&](const std::string& path) {
            run.used.insert(path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path);
        });
        engine::setAssetProblemListener([&](const std::string& line) { run.problems.push_back(line); });
        // Every sound the game asks for is loaded by SDL_mixer (on no device), as a strict run does.
        std::unique_ptr<engine::SdlMixerAudioPlayer> loader = engine::SdlMixerAudioPlayer::open("dummy");
        EXPECT_NE(loader, nullptr);
        if (loader) engine::AudioPlayer::setShared(std::make_unique<engine::SoundCheckingAudioPlayer>(std::move(loader)));
        engine::text::install();
        std::unique_ptr<engine::SdlRenderer> target = engine::SdlRenderer::createOffscreen(kWidth, kHeight);

        clock = engine::ManualClock();
        launchGame(kWidth, kHeight);
        srand48(7);
        runFor(7.5);  // the splashes, then the menu with its language dialog of a first launch
        run.pictures.push_back(enginetest::photographRunningScene(*target, kWidth, kHeight));

        Level::sharedLevel()->resetGame();
        engine::Director::getInstance().replaceScene(LevelScene::scene("1a"));
        runFor(3);
        run.pictures.push_back(enginetest::photographRunningScene(*target, kWidth, kHeight));

        Level* level = Level::sharedLevel();
        level->resetGame();
        level->setCurLevel(3);
        level->calculateGoal();
        level->changeMoney(2000);
        engine::Director::getInstance().replaceScene(ProjectUtils::createScene(SCENE_SHOP));
        runFor(4.5);
        run.pictures.push_back(enginetest::photographRunningScene(*target, kWidth, kHeight));

        // Everything let go while the package (and the renderer the textures know) still lives.
        engine::Director::getInstance().reset();
        gametest::resetGameState();
        enginetest::resetEngineState();
        target.reset();
        files.setFileUseListener({});
        engine::setAssetProblemListener({});
        if (package) {
            for (const std::string& path : run.used) EXPECT_TRUE(package->opened().count(path)) << path << " came from the package";
        }
        // As the fixture set it up, for the next run and the fixture's own take-down.
        engine::Director& director = engine::Director::getInstance();
        director.setFrameSize({kWidth, kHeight});
        director.setRenderer(&renderer);
        return run;
    }
};

bool samePixels(const SDL_Surface* a, const SDL_Surface* b)
{
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const uint8_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rowB = static_cast<const uint8_t*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return false;
    }
    return true;
}

TEST_F(PackageResourcesTest, AFirstLaunchTheMenuALevelAndTheShopPlayFromAPackageAsFromTheFolder)
{
    const PlayedRun fromFolder = play(false);
    const PlayedRun fromPackage = play(true);

    EXPECT_TRUE(fromFolder.problems.empty()) << fromFolder.problems.front();
    EXPECT_TRUE(fromPackage.problems.empty()) << fromPackage.problems.front();
    EXPECT_EQ(fromPackage.used, fromFolder.used) << "the same files, by the same relative paths";
    for (const char* kind : {".scene", ".plist", ".png", ".jpg", ".json", ".atlas", ".ttf", ".mp3", ".wav"}) {
        const bool some = std::any_of(fromPackage.used.begin(), fromPackage.used.end(),
                                      [&](const std::string& path) { return path.ends_with(kind); });
        EXPECT_TRUE(some) << "the run reads no " << kind << " file: it proves less than it says";
    }

    const fs::path folder = fs::path(QZ_SCREENSHOT_DIR) / "package";
    fs::create_directories(folder);
    const char* names[] = {"menu", "level-1a", "shop"};
    ASSERT_EQ(fromPackage.pictures.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        ASSERT_NE(fromPackage.pictures[i], nullptr);
        const std::string path = (folder / (std::string(names[i]) + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(fromPackage.pictures[i].get(), path.c_str()), 0) << path;
        EXPECT_TRUE(samePixels(fromPackage.pictures[i].get(), fromFolder.pictures[i].get()))
            << names[i] << " from the package differs from the folder's: " << path;
    }
}

} // namespace
