// The level scene file as the level binds and lays it out, at the narrowest, a wide and the widest
// window: every member of its kind, the claw hanging at the middle of the window from the winch's
// rope, the banner's read-outs clear of the pause button and of the winch and the miner standing
// between its two signs, the dynamite's touch area above the shooting line and beside them all,
// and the dark cover filling the window. The level's own class (LevelScene) starts a whole level
// when it enters the stage, so the file's root is read here as a plain layer; the rig's classes
// are the game's own.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/rig/MiningMachineNode.h"
#include "GameFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/TextModule.h"
#include "foundation/SceneFileUtils.h"
#include "Classes/app/GameApplication.h"

namespace {

constexpr float kShootingLine = 250;  // taps at or below this height shoot the claw
constexpr float kBannerShownY = 288;  // where the intro drops the banner

struct Bindings : engine::MemberVariableAssigner, engine::SelectorResolver {
    std::map<std::string, engine::Node*> members;
    std::vector<std::string> controlSelectors;

    bool onAssignMember(engine::Ref*, const char* name, engine::Node* node) override
    {
        members[name] = node;
        return true;
    }
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref*, const char*) override { return {}; }
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const char* selector) override
    {
        controlSelectors.push_back(selector);
        return [](engine::Ref*, unsigned) {};
    }
    template <class T>
    T* member(const std::string& name) const
    {
        const auto found = members.find(name);
        return found == members.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
};

// A node's box in window coordinates.
engine::Rect worldBox(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0}), b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width && a.origin.y < b.origin.y + b.size.height &&
           b.origin.y < a.origin.y + a.size.height;
}

std::string describe(const engine::Rect& r)
{
    return "(" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ") " + std::to_string(r.size.width) + " x " + std::to_string(r.size.height);
}

struct Window {
    int width, height;
};
void PrintTo(const Window& window, std::ostream* out) { *out << window.width << " x " << window.height << " pixels"; }

class LevelSceneFileTest : public gametest::GameTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        engine::FileUtils::getInstance().setSearchPaths(paths);
        engine::text::install();
        engine::Director& director = engine::Director::getInstance();
        director.setFrameSize({static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
        director.setDesignResolutionSize(config::kDesignWidth, config::kDesignHeight, engine::ResolutionPolicy::FixedHeight);
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("level-sheet.plist");

        engine::RefPtr<engine::NodeLoaderLibrary> library(engine::NodeLoaderLibrary::createWithBaseKinds());
        library->registerNodeLoader("LevelScene", engine::LayerLoader::create());
        library->registerNodeLoader("MiningMachineNode", MiningMachineNodeLoader::loader());
        library->registerNodeLoader("MinerSprite", MinerSpriteLoader::loader());
        library->registerNodeLoader("ClawNode", ClawNodeLoader::loader());
        library->registerNodeLoader("DynamitePoolNode", DynamitePoolNodeLoader::loader());
        engine::RefPtr<engine::SceneReader> reader(engine::SceneReader::create(library.get(), &bindings, &bindings));
        layer = reader->readNodeGraphFromFile("LevelScene");
        ASSERT_NE(layer, nullptr);
        scene = engine::Scene::create();
        scene->addChild(layer.get());
        runScene(scene.get());
    }

    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        layer = nullptr;
        scene = nullptr;
        GameTest::TearDown();
    }

    engine::Size window() const { return engine::Director::getInstance().getWinSize(); }

    // The banner where the intro leaves it, its read-outs at their widest.
    std::vector<engine::Rect> shownReadouts()
    {
        bindings.member<engine::Sprite>("levelTimeBannerSpr")->setPositionY(kBannerShownY);
        std::vector<engine::Rect> boxes;
        for (const auto& [name, text] : {std::pair{"timeLabel", "60"}, {"moneyLabel", "99999"}, {"goalLabel", "99999"}, {"levelLabel", "99"}}) {
            engine::Label* label = bindings.member<engine::Label>(name);
            label->setString(text);
            boxes.push_back(worldBox(label));
        }
        for (engine::Node* child : bindings.member<engine::Sprite>("levelTimeBannerSpr")->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child)) boxes.push_back(worldBox(child));  // the icons
        }
        return boxes;
    }

    // The winch picture and the miner standing by it, the miner about 32 wide and 60 high
    // about his origin between his feet.
    std::vector<engine::Rect> rigBoxes()
    {
        auto* machine = bindings.member<MiningMachineNode>("miningMachineNode");
        machine->setPositionX(window().width / 2);  // where the intro drives it
        std::vector<engine::Rect> boxes;
        for (engine::Node* child : machine->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<MinerSprite*>(child)) boxes.push_back(worldBox(child));
        }
        auto* miner = bindings.member<MinerSprite>("minerSpr");
        const engine::Vec2 feet = miner->convertToWorldSpace({0, 0});
        const engine::Size size = miner->getSkeleton() ? miner->getSkeleton()->getContentSize() : engine::Size(32, 60);
        boxes.push_back({feet.x - size.width / 2, feet.y, size.width, size.height});
        return boxes;
    }

    engine::Rect pauseBox()
    {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) return worldBox(button);
        }
        return {};
    }

    Bindings bindings;
    engine::RefPtr<engine::Node> layer;
    engine::RefPtr<engine::Scene> scene;
};

TEST_P(LevelSceneFileTest, BindsEveryMemberTheLevelTakesWithItsKindAndDrawingOrder)
{
    struct Expected {
        const char* member;
        bool (*kind)(engine::Node*);
        int z;  // among the layer's children
        bool child = true;  // false: deeper in the tree, z not checked
    };
    const Expected expected[] = {
        {"opaqueCanvasSpr", [](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n) != nullptr; }, 0},
        {"levelTimeBannerSpr", [](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n) != nullptr; }, 6},
        {"passGoalSpr", [](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n) != nullptr; }, 7},
        {"miningMachineNode", [](engine::Node* n) { return dynamic_cast<MiningMachineNode*>(n) != nullptr; }, 5},
        {"minerSpr", [](engine::Node* n) { return dynamic_cast<MinerSprite*>(n) != nullptr; }, 0, false},
        {"clawNode", [](engine::Node* n) { return dynamic_cast<ClawNode*>(n) != nullptr; }, 0, false},
        {"timeLabel", [](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; }, 0, false},
        {"moneyLabel", [](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; }, 0, false},
        {"goalLabel", [](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; }, 0, false},
        {"levelLabel", [](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; }, 0, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.member);
        ASSERT_EQ(bindings.members.count(e.member), 1u) << "bound once";
        engine::Node* node = bindings.members[e.member];
        EXPECT_TRUE(e.kind(node)) << "of the kind the level expects";
        if (e.child) {
            EXPECT_EQ(node->getParent(), layer.get());
            EXPECT_EQ(node->getZOrder(), e.z);
        }
    }
    EXPECT_EQ(bindings.members.size(), std::size(expected)) << "nothing else binds";
    EXPECT_EQ(bindings.controlSelectors, std::vector<std::string>{"onPauseButtonClickListener:"});
    EXPECT_EQ(bindings.member<engine::Sprite>("passGoalSpr")->getOpacity(), 0) << "the goal sign waits unseen";
    EXPECT_GT(bindings.member<engine::Sprite>("levelTimeBannerSpr")->getPositionY() - 22, 320) << "the banner starts above the window";
    for (const char* label : {"timeLabel", "moneyLabel", "goalLabel", "levelLabel"}) {
        EXPECT_EQ(bindings.member<engine::Label>(label)->getFontName(), "font/Marker Felt.ttf") << label;
    }

    auto* pool = dynamic_cast<DynamitePoolNode*>(layer->getChildByTag(5));
    ASSERT_NE(pool, nullptr) << "the dynamite pool, tag 5";
    EXPECT_EQ(pool->getZOrder(), 6);
    auto* blinkBack = dynamic_cast<engine::Sprite*>(layer->getChildByTag(7));
    ASSERT_NE(blinkBack, nullptr) << "the plate behind warnings, tag 7";
    EXPECT_FALSE(blinkBack->isVisible());
    const engine::Rect pause = pauseBox();
    EXPECT_GT(pause.size.width, 24) << "a pause button to press";
    // Every frame found, every part where the claw looks for it, the miner's skeleton loaded (a
    // control button names its default font before the file's, which the text module reports).
    for (const std::string& line : logLines()) {
        if (line.rfind("text: font", 0) != 0) ADD_FAILURE() << "read and staged without complaint, but: " << line;
    }
}

TEST_P(LevelSceneFileTest, TheClawHangsFromTheWinchsRopeAtTheMiddleOfTheWindow)
{
    auto* claw = bindings.member<ClawNode>("clawNode");
    ASSERT_NE(claw, nullptr);
    // The winch waits off to the right until the intro drives it to the middle.
    auto* machine = bindings.member<MiningMachineNode>("miningMachineNode");
    EXPECT_FLOAT_EQ(machine->getPositionX(), window().width + 70);
    machine->setPositionX(window().width / 2);
    // It reels in to its parent's origin, so it sits there: that is its pivot.
    EXPECT_EQ(claw->getPosition(), engine::Vec2(0, 0));
    claw->start();
    EXPECT_NEAR(claw->getHome().x, window().width / 2, 0.01) << "the claw swings symmetrically, its shots reach both sides";
    EXPECT_LE(claw->getHome().y, 256) << "its pivot where the rope enters the ground";
    EXPECT_GE(claw->getHome().y, kShootingLine - 10);
    for (const int tag : {ClawNode::kLeftClawTag, ClawNode::kRightClawTag, ClawNode::kFrontPartTag, ClawNode::kRopeTag}) {
        auto* part = dynamic_cast<engine::Sprite*>(claw->getChildByTag(tag));
        ASSERT_NE(part, nullptr) << "part " << tag;
        EXPECT_GT(part->getContentSize().height, 0) << "part " << tag << " has its picture";
    }
    EXPECT_NE(claw->getLeftClawSpr(), nullptr);
    EXPECT_NE(claw->getRightClawSpr(), nullptr);
    // The claw turns about its pivot, the middle of its top edge; its jaws close round the
    // collision triangle, whose tip is the hinge and whose base joins the tips of the jaws.
    EXPECT_EQ(claw->getAnchorPoint(), engine::Vec2(0.5f, 1));
    for (const int tag : {ClawNode::kLeftClawTag, ClawNode::kRightClawTag, ClawNode::kFrontPartTag}) {
        EXPECT_EQ(claw->getChildByTag(tag)->getPosition(), engine::Vec2(10, 5)) << "part " << tag << " on the hinge";
    }
    // The rope piece stands on the claw's ring and reaches up past the pivot into the winch, so
    // that stretching it as the claw runs out keeps it between the two.
    const engine::Node* rope = claw->getRope();
    EXPECT_EQ(rope->getPosition(), engine::Vec2(10, 15));
    EXPECT_FLOAT_EQ(rope->getAnchorPoint().y, 0);

    // The winch stands at the middle, the miner beside it, both inside the window.
    for (const engine::Rect& box : rigBoxes()) {
        SCOPED_TRACE(describe(box));
        EXPECT_GE(box.origin.y + 1, claw->getHome().y) << "above the claw's pivot";
        EXPECT_LE(box.origin.y + box.size.height, 320) << "inside the top of the window";
        EXPECT_LT(std::abs(box.origin.x + box.size.width / 2 - window().width / 2), 50) << "at the top centre";
    }
}

TEST_P(LevelSceneFileTest, TheBannersReadoutsClearThePauseButtonTheWinchAndTheMiner)
{
    const engine::Rect pause = pauseBox();
    const std::vector<engine::Rect> rig = rigBoxes();
    for (const engine::Rect& readout : shownReadouts()) {
        SCOPED_TRACE(describe(readout));
        EXPECT_GE(readout.origin.x, 0);
        EXPECT_LE(readout.origin.x + readout.size.width, window().width);
        EXPECT_LE(readout.origin.y + readout.size.height, 320);
        EXPECT_GT(readout.origin.y, kShootingLine) << "above the playfield";
        EXPECT_FALSE(overlap(readout, pause)) << "clear of the pause button at " << describe(pause);
        for (const engine::Rect& part : rig) EXPECT_FALSE(overlap(readout, part)) << "clear of the rig at " << describe(part);
    }
    // The banner's picture itself stays left of the pause button.
    const engine::Rect banner = worldBox(bindings.member<engine::Sprite>("levelTimeBannerSpr"));
    EXPECT_LT(banner.origin.x + banner.size.width, pause.origin.x);
    // The money flies to the goal sign, which sits over the money read-out.
    const engine::Rect money = worldBox(bindings.member<engine::Label>("moneyLabel"));
    const engine::Vec2 sign = bindings.member<engine::Sprite>("passGoalSpr")->getPosition();
    EXPECT_NEAR(sign.y, money.origin.y + money.size.height / 2, 2);
    EXPECT_GT(sign.x, money.origin.x - 12);
    EXPECT_LT(sign.x, money.origin.x + money.size.width + 12);
}

TEST_P(LevelSceneFileTest, TheDynamiteIsTappedAboveTheShootingLineBesideTheBanner)
{
    auto* pool = dynamic_cast<DynamitePoolNode*>(layer->getChildByTag(5));
    ASSERT_NE(pool, nullptr);
    const engine::Rect touch = pool->getRect();
    EXPECT_GT(touch.origin.y, kShootingLine) << "a tap on the sticks never shoots the claw";
    EXPECT_GE(touch.origin.x + 20, 0) << "the sticks start inside the window";
    EXPECT_FALSE(overlap(touch, pauseBox()));
    for (int i = 0; i < 5; ++i) pool->add();  // as many sticks as a player can hold
    const engine::Rect banner = worldBox(bindings.member<engine::Sprite>("levelTimeBannerSpr"));
    std::vector<engine::Rect> readouts = shownReadouts();
    for (engine::Node* stick : pool->getChildren()) {
        const engine::Rect box = worldBox(stick);
        SCOPED_TRACE(describe(box));
        EXPECT_GE(box.origin.x, 0);
        EXPECT_GT(box.origin.y, kShootingLine);
        EXPECT_LT(box.origin.x + box.size.width, banner.origin.x + 2) << "left of the banner's left sign";
        for (const engine::Rect& readout : readouts) EXPECT_FALSE(overlap(box, readout));
    }
}

TEST_P(LevelSceneFileTest, TheDarkCoverFillsTheWindowOnceStretchedToItsWidth)
{
    auto* cover = bindings.member<engine::Sprite>("opaqueCanvasSpr");
    ASSERT_NE(cover, nullptr);
    // What the level does to the full-screen pictures when its background enters the stage.
    cover->setScaleX(window().width / config::kDesignWidth);
    const engine::Rect box = worldBox(cover);
    EXPECT_LE(box.origin.x, 0);
    EXPECT_LE(box.origin.y, -8) << "its soft edges outside the window";
    EXPECT_GE(box.origin.x + box.size.width, window().width);
    EXPECT_GE(box.origin.y + box.size.height, 328);
    EXPECT_GT(cover->getOpacity(), 200) << "dark over everything at the start";
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelSceneFileTest, ::testing::Values(Window{1024, 768}, Window{1136, 640}, Window{1680, 720}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The banner that shows the stored high score: a mouse running with a plate in tow.
class HighScoreNodeFileTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        engine::FileUtils::getInstance().setSearchPaths(paths);
        engine::text::install();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("level-sheet.plist");
        GameApplication().registerLoaders();
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        GameTest::TearDown();
    }
};

TEST_F(HighScoreNodeFileTest, HasTheRunningMouseAndTheScoreOnItsPlate)
{
    engine::RefPtr<engine::Node> root(nembrisk::SceneFileUtils::sharedUtils()->openNode("HighScoreNode"));
    ASSERT_NE(root, nullptr);
    EXPECT_GT(root->getContentSize().width, 80) << "a size to centre it by";
    EXPECT_GT(root->getContentSize().height, 20);
    auto* mouse = dynamic_cast<engine::Sprite*>(root->getChildByTag(0));
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->isFrameDisplayed(engine::SpriteFrameCache::getInstance().spriteFrameByName("mouse-0.png")));
    auto* label = dynamic_cast<engine::Label*>(root->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "font/Marker Felt.ttf");
    label->setString("$99999");
    const auto& children = root->getChildren();
    engine::Sprite* plate = nullptr;
    std::size_t plateIndex = 0, labelIndex = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(children[i]);
        if (sprite && sprite != mouse) plate = sprite, plateIndex = i;
        if (children[i] == label) labelIndex = i;
    }
    ASSERT_NE(plate, nullptr) << "the plate under the score";
    EXPECT_EQ(plate->getZOrder(), label->getZOrder());
    EXPECT_LT(plateIndex, labelIndex) << "the score drawn over its plate";
    const engine::Rect text = worldBox(label), board = worldBox(plate);
    EXPECT_GT(text.origin.x, board.origin.x) << "the widest score fits its plate";
    EXPECT_LT(text.origin.x + text.size.width, board.origin.x + board.size.width);
    EXPECT_GT(text.origin.y, board.origin.y);
    EXPECT_LT(text.origin.y + text.size.height, board.origin.y + board.size.height);
    EXPECT_FALSE(logged("HighScoreNode")) << "it reads without complaint";
}

} // namespace
