// The rig as a level scene file builds it: the game's classes by name, the claw's parts by tag.
#include <fstream>

#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/app/GameApplication.h"
#include "foundation/SceneFileUtils.h"
#include "rig_fixture.h"

namespace {

// The claw has no position of its own and therefore sits at the winch's origin, which is why its
// home is expected at (300, 280). Tags 3 to 6 are how the test finds the nodes again.
constexpr const char* kRigScene = R"({
  "version": 1,
  "root": {
    "class": "Node",
    "children": [
      {"class": "MiningMachineNode", "tag": 3, "position": [300, 280], "children": [
        {"class": "MinerSprite", "tag": 4, "position": [0, 12]},
        {"class": "ClawNode", "tag": 6, "children": [
          {"class": "Sprite", "tag": 15}, {"class": "Sprite", "tag": 16},
          {"class": "Node", "tag": 17, "size": [2, 20]}, {"class": "Node", "tag": 14}
        ]}
      ]},
      {"class": "DynamitePoolNode", "tag": 5, "position": [20, 290]}
    ]
  }
})";

class RigSceneFileTest : public rigtest::WinchTest {};

TEST_F(RigSceneFileTest, TheRegisteredLoadersBuildTheRigsClasses)
{
    // The fixture's SetUp made the data folder the search path, so the file can be opened by its
    // bare name, without folder or extension.
    std::ofstream(dataDir() + "/Rig.scene") << kRigScene;
    // The loaders have to be registered before the file is opened, because the class names in it
    // are turned into objects through them.
    GameApplication().registerLoaders();
    engine::Node* root = nembrisk::SceneFileUtils::sharedUtils()->openNode("Rig");
    ASSERT_NE(root, nullptr);
    auto* winch = dynamic_cast<MiningMachineNode*>(root->getChildByTag(3));
    ASSERT_NE(winch, nullptr);
    auto* miner = dynamic_cast<MinerSprite*>(winch->getChildByTag(4));
    auto* claw = dynamic_cast<ClawNode*>(winch->getChildByTag(6));
    ASSERT_NE(miner, nullptr);
    ASSERT_NE(claw, nullptr);
    EXPECT_NE(dynamic_cast<DynamitePoolNode*>(root->getChildByTag(5)), nullptr);

    // Wired as the playing loop does, the rig works on stage.
    scene_ = engine::Scene::create();
    scene_->addChild(root);
    runScene(scene_.get());
    winch->setMinerSpr(miner);
    winch->setClawNode(claw);
    claw->start();
    EXPECT_EQ(claw->getHome(), engine::Vec2(300, 280));
    EXPECT_EQ(claw->getRope()->getZOrder(), -1);
    // Actions are stopped before the rotation is set, since a running one could turn the claw away
    // again before the shot. At 0 it goes straight down and misses.
    claw->stopAllActions();
    claw->setRotation(0);
    winch->dig();
    EXPECT_EQ(miner->getSkeleton()->getCurrentAnimationName(0), "miner-dig");
    ASSERT_GT(secondsUntilPosted("miss-dig-notification"), 0);
    EXPECT_EQ(miner->getSkeleton()->getCurrentAnimationName(0), "miner-pull-light");
    EXPECT_GT(secondsUntilPosted("finish-pull"), 0);
}

} // namespace
