// A contact sheet of every layout the game ships ("Level<n><v>.scene"), each opened in the level
// scene at 1136 × 640 and photographed in the first frame of play, when the cover has lifted: one
// picture to look the whole difficulty curve over in (screenshots/level-contact-sheet.png, six
// labelled thumbnails a row, in the order of the levels). Only the photographed frames are drawn.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "level_fixture.h"

namespace leveltest {
namespace {

constexpr int kWindowWidth = 1136, kWindowHeight = 640;
constexpr int kColumns = 6;
// Thumbnails a quarter of the window across.
constexpr int kThumbWidth = kWindowWidth / 4, kThumbHeight = kWindowHeight / 4;
constexpr int kGap = 6;
// The layout's name is written on its thumbnail, big enough to read at a quarter.
constexpr float kLabelSize = 40;

struct ShippedLayout {
    int number = 0;
    char variant = 0;
    std::string name;  // "4a", as the level scene is asked for it
};

// "Level", a layout number and a variant letter, as "Level10c"; other files ("LevelScene") are not layouts.
bool parseLayout(const std::string& stem, ShippedLayout& out)
{
    const std::string prefix = "Level";
    if (stem.rfind(prefix, 0) != 0 || stem.size() < prefix.size() + 2) return false;
    std::size_t end = prefix.size();
    int number = 0;
    while (end < stem.size() && std::isdigit(static_cast<unsigned char>(stem[end])) != 0) number = number * 10 + (stem[end++] - '0');
    if (end == prefix.size() || end + 1 != stem.size() || std::islower(static_cast<unsigned char>(stem[end])) == 0) return false;
    out = {number, stem[end], stem.substr(prefix.size())};
    return true;
}

std::vector<ShippedLayout> shippedLayouts()
{
    std::vector<ShippedLayout> layouts;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QZ_RESOURCE_DIR) / "ccb", error)) {
        ShippedLayout layout;
        if (entry.path().extension() == ".scene" && parseLayout(entry.path().stem().string(), layout)) layouts.push_back(layout);
    }
    std::sort(layouts.begin(), layouts.end(), [](const ShippedLayout& a, const ShippedLayout& b) {
        return a.number != b.number ? a.number < b.number : a.variant < b.variant;
    });
    return layouts;
}

// The level objects lying in the layout's ground.
std::size_t objectsInGround(LevelScene* scene)
{
    std::size_t count = 0;
    for (engine::Node* child : scene->getLevelNode()->getChildren())
        if (dynamic_cast<LevelObject*>(child)) ++count;
    return count;
}

class LevelContactSheetTest : public LevelPictureTest {
protected:
    void SetUp() override
    {
        LevelPictureTest::SetUp();
        ASSERT_TRUE(openWindow({kWindowWidth, kWindowHeight}));
    }

    // The running scene drawn with `label` written in its lower left corner; the caller frees it.
    SDL_Surface* photograph(const std::string& label)
    {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (!scene) return nullptr;
        engine::Label* caption = engine::Label::create(label, "MarkerFelt-Thin", kLabelSize);
        if (caption) {
            caption->setAnchorPoint({0, 0});
            caption->setPosition(8, 4);
            caption->enableOutline({0, 0, 0}, 3);
            scene->addChild(caption, 1000);
        }
        camera_.target->beginFrame();
        scene->visit(*camera_.target, engine::AffineTransform::identity(), 255);
        camera_.target->endFrame();
        if (caption) caption->removeFromParent();
        return camera_.target->readPixels();
    }

};

TEST_F(LevelContactSheetTest, EveryShippedLayoutOpensIntoPlayAndLandsOnOneSheet)
{
    const std::vector<ShippedLayout> layouts = shippedLayouts();
    ASSERT_FALSE(layouts.empty()) << "no Level<n><v>.scene among the resources";
    const int rows = (static_cast<int>(layouts.size()) + kColumns - 1) / kColumns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kThumbWidth + kGap) + kGap, rows * (kThumbHeight + kGap) + kGap, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 36, 34, 255));

    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const ShippedLayout& layout = layouts[i];
        SCOPED_TRACE("layout " + layout.name);
        if (i > 0) {
            // The last level leaves the stage before the next one is built, as between levels.
            engine::Director::getInstance().replaceScene(engine::Scene::create());
            step(2);
        }
        LevelScene* scene = startPlaying(layout.name);
        ASSERT_NE(scene, nullptr) << "the level scene does not open the layout";
        EXPECT_FALSE(bitwise__ & PLAY_INTRO_RUNNING) << "the intro has not ended";
        ASSERT_NE(scene->getLevelNode(), nullptr);
        const std::size_t lying = objectsInGround(scene);
        EXPECT_GT(lying, 0u) << "the ground is empty";
        engine::Array* joined = Level::sharedLevel()->getObjects();
        EXPECT_EQ(joined ? joined->count() : 0u, lying) << "every object in the ground has joined the level's catches";

        SDL_Surface* cell = photograph(layout.name);
        ASSERT_NE(cell, nullptr);
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        SDL_Rect where{kGap + column * (kThumbWidth + kGap), kGap + row * (kThumbHeight + kGap), kThumbWidth, kThumbHeight};
        SDL_BlitScaled(cell, nullptr, sheet, &where);
        SDL_FreeSurface(cell);
    }

    std::filesystem::create_directories(QZ_SCREENSHOT_DIR);
    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "level-contact-sheet.png").string();
    EXPECT_EQ(IMG_SavePNG(sheet, path.c_str()), 0) << path;
    SDL_FreeSurface(sheet);
    std::cout << "level contact sheet: " << path << std::endl;
}

} // namespace
} // namespace leveltest
