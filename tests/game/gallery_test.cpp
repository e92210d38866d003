// Every level object kind and variant drawn from the real sheets beside its collision outline,
// offscreen, into a picture kept in the build tree to look at.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "levelobjects_fixture.h"

namespace {

struct Exhibit {
    const char* name;
    std::function<LevelObject*()> make;  // the kind with its custom properties
    const char* frame;
    float scale;  // as a level would scale it
};

// Returns a maker instead of an object, so the table of exhibits can be written down first and
// each object is created only when its turn comes. Without a property name the object stays as
// create() left it.
template <class T>
std::function<LevelObject*()> kind(const char* property = nullptr, int value = 0)
{
    // The name is captured as a pointer, not copied, so it must outlive the maker; the string
    // literals in the table do.
    return [property, value]() -> LevelObject* {
        T* object = T::create();
        // Decided at compile time, because a kind that is not a MemberVariableAssigner need not
        // have the call at all. For such a kind a property passed in is ignored.
        if constexpr (std::is_base_of_v<engine::MemberVariableAssigner, T>) {
            if (property) object->onAssignCustomProperty(object, property, value);
        }
        return object;
    };
}

class GalleryTest : public gametest::GameTest {
protected:
    void TearDown() override
    {
        gametest::LevelObjectTest::dropSharedAnimations();
        Level::sharedLevel()->clear();
        // Still null if an assertion ended the test before the scene was run.
        if (stage) stage->removeAllChildren();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        GameTest::TearDown();  // textures go while their renderer still lives
        target.reset();
    }

    static std::filesystem::path outputFolder()
    {
        // The error_code overload reports failure without throwing. A binary at /build/tests/run
        // gives /build/tests/gallery; where the link cannot be read, the folder goes under the
        // current directory.
        std::error_code error;
        const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
        return (error ? std::filesystem::current_path() : binary.parent_path()) / "gallery";
    }

    std::unique_ptr<engine::SdlRenderer> target;
    // Not owned here, only kept so that TearDown can empty it.
    engine::Scene* stage = nullptr;
};

TEST_F(GalleryTest, EveryObjectBesideItsOutline)
{
    std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    engine::FileUtils::getInstance().setSearchPaths(paths);
    engine::Director& director = engine::Director::getInstance();
    director.setFrameSize({1136, 640});
    director.setContentScaleFactor(config::kContentScaleFactor);
    // FixedHeight keeps the design height and lets the width follow the frame's shape, so the
    // layout below reads getWinSize() and not the configured width.
    director.setDesignResolutionSize(config::kDesignWidth, config::kDesignHeight, engine::ResolutionPolicy::FixedHeight);
    target = engine::SdlRenderer::createOffscreen(1136, 640);
    ASSERT_NE(target, nullptr);
    director.setRenderer(target.get());
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("level-sheet.plist");
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("explosion-sheet.plist");

    // Sixteen exhibits exactly fill the grid of eight columns by two rows. A seventeenth would
    // land in a third row, centred a quarter of the window height below the bottom edge, so adding
    // one means changing the grid too. The two TNT entries make the same object and differ only in
    // the frame shown.
    const Exhibit exhibits[] = {
        {"gold 0", kind<GoldSprite>("size", 0), "gold-1-0.png", 0.5f},
        {"gold 1", kind<GoldSprite>("size", 1), "gold-0-0.png", 0.7f},
        {"gold 2", kind<GoldSprite>("size", 2), "gold-1-0.png", 1.0f},
        {"gold 3", kind<GoldSprite>("size", 3), "gold-0-0.png", 1.4f},
        {"diamond", kind<GemSprite>(), "diamond-0.png", 1},
        {"stone 0", kind<StoneSprite>("type", 0), "stone-0.png", 1},
        {"stone 1", kind<StoneSprite>("type", 1), "stone-1.png", 1},
        {"bone 0", kind<BoneSprite>("boneType", 0), "bone-0.png", 1},
        {"bone 1", kind<BoneSprite>("boneType", 1), "bone-1.png", 1},
        {"bone 2", kind<BoneSprite>("boneType", 2), "bone-2.png", 1},
        {"skull", kind<SkullSprite>(), "skull.png", 1},
        {"mouse", kind<MouseSprite>("type", 0), "mouse-0.png", 1},
        {"diamond mouse", kind<MouseSprite>("type", 1), "gem-mouse-0.png", 1},
        {"TNT", kind<TNTSprite>(), "tnt.png", 1},
        {"TNT fragment", kind<TNTSprite>(), "TNT-fragment.png", 1},
        {"treasure bag", kind<TreasureBagSprite>(), "treasure-bag.png", 1},
    };

    stage = runScene(engine::Scene::create());
    const engine::Size win = director.getWinSize();
    stage->addChild(engine::LayerColor::create({58, 36, 20, 255}, win.width, win.height));
    // An offset outline layer, so that the test also proves the world-to-node conversion.
    auto* outlines = engine::DrawNode::create();
    outlines->setPosition(7, 5);
    stage->addChild(outlines, 10);

    std::vector<std::string> missing;
    constexpr int kColumns = 8;
    const float cellWide = win.width / kColumns, cellHigh = win.height / 2;
    int index = 0;
    for (const Exhibit& exhibit : exhibits) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().spriteFrameByName(exhibit.frame);
        if (!frame) {
            // Missing frames are collected so that one run names them all. The index does not
            // advance, so the next exhibit takes the free cell.
            missing.push_back(exhibit.frame);
            continue;
        }
        LevelObject* object = exhibit.make();
        object->setDisplayFrame(frame);
        object->setScale(exhibit.scale);
        // Index 9 gives column 1, row 1: one and a half cells from the left and a quarter of the
        // height up.
        const int column = index % kColumns, row = index / kColumns;
        ++index;
        object->setPosition(cellWide * (column + 0.5f), win.height - cellHigh * (row + 0.5f));
        stage->addChild(object);
        // Comes after addChild, so that actions started on entering the stage are stopped too.
        object->stopAllActions();  // the resting picture, not a sparkle or a run

        const engine::Vec2* world = object->getCollisionPolygon();
        const int count = object->getNumberOfPolygonPoint();
        EXPECT_GT(count, 0) << exhibit.name;
        for (int i = 0; i < count; ++i) {
            const engine::Vec2 from = outlines->convertToNodeSpace(world[i]);
            // The modulo closes the outline: with four points the last segment runs from point 3
            // back to point 0.
            const engine::Vec2 to = outlines->convertToNodeSpace(world[(i + 1) % count]);
            outlines->drawSegment(from, to, 0.4f, {0.2f, 1.0f, 0.3f, 1.0f});
        }
        outlines->drawDot(outlines->convertToNodeSpace(object->getPosition()), 0.8f, {1, 0.2f, 0.2f, 1});
    }
    std::string names;
    for (const std::string& name : missing) names += " " + name;
    EXPECT_TRUE(missing.empty()) << "frames missing from the sheets:" << names;

    // The nodes have only been added so far; a step draws them before the picture is saved.
    step();
    const std::filesystem::path folder = outputFolder();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "level-objects-1136x640.png").string();
    ASSERT_TRUE(target->saveScreenshot(path));
    std::cout << "level object gallery: " << path << std::endl;
}

} // namespace
