// A level layout read through the registered loaders: every kind comes out as its class with the
// custom properties of the file.
#include <fstream>
#include <string>
#include <vector>

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "engine/platform/FileUtils.h"
#include "foundation/SceneFileUtils.h"
#include "levelobjects_fixture.h"

namespace {

class LevelLayoutTest : public gametest::LevelObjectTest {
protected:
    void SetUp() override
    {
        LevelObjectTest::SetUp();
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        paths.push_back(dataDir());
        // This call sets the whole list, so the game's own resource paths are copied into it along
        // with the data directory, where the test writes its layout.
        engine::FileUtils::getInstance().setSearchPaths(paths);
        // The application object is a temporary and is gone after this line; the test relies on
        // the registered loaders outliving it.
        GameApplication().registerLoaders();
    }
};

TEST_F(LevelLayoutTest, EveryKindIsReadWithItsCustomProperties)
{
    // The stream is a temporary as well: it is closed at the end of this statement, so the layout
    // is completely written before openScene() reads it.
    std::ofstream(dataDir() + "/ObjectsLayout.scene") << R"({"version": 1, "root": {"class": "Layer", "children": [
        {"class": "GoldSprite", "frame": "gold-1-0.png", "position": [100, 100], "scale": 2, "custom": {"size": 2}},
        {"class": "StoneSprite", "frame": "TNT-fragment.png", "position": [150, 100], "custom": {"type": 1}},
        {"class": "TreasureBagSprite", "frame": "TNT-fragment.png", "position": [200, 100]},
        {"class": "GemSprite", "frame": "diamond-0.png", "position": [250, 100], "custom": {"type": 3}},
        {"class": "MouseSprite", "frame": "gem-mouse-0.png", "position": [300, 100], "custom": {"type": 1, "startDir": 1}},
        {"class": "BoneSprite", "frame": "TNT-fragment.png", "position": [350, 100], "custom": {"boneType": 2}},
        {"class": "SkullSprite", "frame": "TNT-fragment.png", "position": [400, 100]},
        {"class": "TNTSprite", "frame": "TNT-fragment.png", "position": [450, 100]}
    ]}})";

    engine::Scene* scene = nembrisk::SceneFileUtils::sharedUtils()->openScene("ObjectsLayout");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    // The scene's one child is the root Layer of the file, and the objects are its children. The
    // reference stays good below because the whole scene is moved to the stage and the layer's own
    // list does not change.
    const std::vector<engine::Node*>& nodes = scene->getChildren().front()->getChildren();
    ASSERT_EQ(nodes.size(), 8u);

    // The cast gives null if the loader made some other class, and the assertion then stops the
    // test before the pointer is used. Kinds without custom properties in the layout are checked
    // by class alone.
    auto* gold = dynamic_cast<GoldSprite*>(nodes[0]);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getSize(), 2);
    EXPECT_FLOAT_EQ(gold->getScale(), 2);
    auto* stone = dynamic_cast<StoneSprite*>(nodes[1]);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getType(), 1);
    EXPECT_NE(dynamic_cast<TreasureBagSprite*>(nodes[2]), nullptr);
    auto* gem = dynamic_cast<GemSprite*>(nodes[3]);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getType(), 3);
    auto* mouse = dynamic_cast<MouseSprite*>(nodes[4]);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->getType(), 1);
    // The file's startDir of 1 must match kRunLeft, so renumbering that constant would turn the
    // mice in existing layouts around.
    EXPECT_EQ(mouse->getStartDir(), MouseSprite::kRunLeft);
    auto* bone = dynamic_cast<BoneSprite*>(nodes[5]);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->getBoneType(), 2);
    EXPECT_NE(dynamic_cast<SkullSprite*>(nodes[6]), nullptr);
    EXPECT_NE(dynamic_cast<TNTSprite*>(nodes[7]), nullptr);

    // On the stage they join the level in file order, each tagged with its kind.
    stage->addChild(scene);
    // Entering the running stage is what puts the objects on the level's list; reading the file
    // had built them without a running scene around them.
    engine::Array* objects = Level::sharedLevel()->getObjects();
    ASSERT_EQ(objects->count(), 8u);
    // Same order as the children in the layout above, so index i means the same object in the
    // list, in nodes and here. A kind added to the file needs its entry at the same place, and the
    // counts of 8 raised.
    const LEVEL_OBJECT kinds[] = {LEVEL_OBJECT_GOLD,  LEVEL_OBJECT_STONE, LEVEL_OBJECT_TREASURE_BAG, LEVEL_OBJECT_DIAMOND,
                                  LEVEL_OBJECT_MOUSE, LEVEL_OBJECT_BONE,  LEVEL_OBJECT_SKULL,        LEVEL_OBJECT_TNT};
    for (std::size_t i = 0; i < objects->count(); ++i) {
        EXPECT_EQ(objects->objectAtIndex(i), nodes[i]);
        EXPECT_EQ(nodes[i]->getTag(), kinds[i]) << i;
    }
}

} // namespace
