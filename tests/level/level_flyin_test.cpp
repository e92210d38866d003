// The titles that fly across a level, on a 569-wide window: where they start, settle and go,
// and the high-score banner of a first level.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/level/LSRunLevelIntroAction.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "level_fixture.h"

namespace leveltest {
namespace {

// Checks the titles that fly across a level by calling their builders directly and reading node
// positions as frames pass, and the high-score banner by letting a whole intro run. A builder test
// copies the child list, builds, then finds the newcomer with newChildOf. The expected positions
// are plain numbers that hold for one window size, so SetUp fixes that size before a level starts.
// runMoving turns seconds of movement into the number of frames they need.
class LevelFlyInTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // 1138 × 640 pixels make a window of 569 × 320 units; expected heights follow from the
        // 320, such as 0.7 × 320 = 224 for the first title.
        engine::Director::getInstance().setFrameSize({1138, 640});
        writeLayout("1a", object("StoneSprite", 40, 40, R"("frame": "stone-0.png")"));
    }

    float width() const { return engine::Director::getInstance().getWinSize().width; }

    // The one child of kind T that `parent` did not have in `before`.
    template <class T>
    static T* newChildOf(engine::Node* parent, const std::vector<engine::Node*>& before)
    {
        // Nodes are compared by address, so the snapshot has to be taken before the builder runs.
        // The first newcomer of kind T in child order is returned; newcomers of other kinds are
        // passed over.
        for (engine::Node* child : parent->getChildren()) {
            if (std::find(before.begin(), before.end(), child) != before.end()) continue;
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        }
        return nullptr;
    }

    // An action's first frame starts it at progress 0: `seconds` of movement take one frame more.
    void runMoving(double seconds) { step(static_cast<int>(std::lround(seconds * 60)) + 1); }
};

TEST_F(LevelFlyInTest, ATitleFliesInFromTheLeftSettlesInTheMiddleAndLeavesToTheRight)
{
    startLevel("1a");
    ASSERT_FLOAT_EQ(width(), 569);
    const std::vector<engine::Node*> before = level()->getChildren();
    // Three seconds in, one second out, at 0.7 of the window's height.
    level()->buildTitleFly("Level 1", 30, 3, 1, 0.7f);
    engine::Label* title = newChildOf<engine::Label>(level(), before);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getZOrder(), 10);
    EXPECT_EQ(title->getColor(), (engine::Color3B{255, 255, 0}));
    // The start is -569 / 2, the resting place 569 / 2 and the exit 1.5 × 569 = 853.5, so both
    // legs are one window width long.
    EXPECT_FLOAT_EQ(title->getPositionX(), -284.5f);
    EXPECT_FLOAT_EQ(title->getPositionY(), 224);
    float furthest = 0;
    // Counting from 0 gives 181 frames: one that starts the action at progress 0, then 180 for
    // three seconds. The furthest point is gathered on the way because the overshoot is gone again
    // by the end.
    for (int frame = 0; frame <= 180; ++frame) {
        step();
        furthest = std::max(furthest, title->getPositionX());
    }
    EXPECT_GT(furthest, 284.5f) << "the elastic ease overshoots its resting place";
    EXPECT_NEAR(title->getPositionX(), 284.5f, 1.0f) << "settled after 3 s (the way out begins in that frame)";
    runMoving(1);
    EXPECT_FLOAT_EQ(title->getPositionX(), 853.5f);
}

TEST_F(LevelFlyInTest, ASymbolAndTextLineMeetAtTheirFractionsThenSinkOneWindowHeight)
{
    startLevel("1a");
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    // The text joins the running scene and the symbol joins the level, so two snapshots are
    // needed.
    const std::vector<engine::Node*> onTheScene = running->getChildren();
    const std::vector<engine::Node*> onTheLayer = level()->getChildren();
    level()->buildSymbolAndTextFly("gold-0-0.png", 0.45f, "$1200", 24, 8, 0.48f, 0.43f, 0.6f);
    engine::Label* text = newChildOf<engine::Label>(running, onTheScene);
    engine::Sprite* symbol = newChildOf<engine::Sprite>(level(), onTheLayer);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(symbol, nullptr);
    // Both start just outside the window: the text 10 units past the right edge (569 + 10), the
    // symbol 20 units past the left one.
    EXPECT_FLOAT_EQ(text->getPositionX(), 579);
    EXPECT_FLOAT_EQ(symbol->getPositionX(), -20);
    EXPECT_FLOAT_EQ(text->getAnchorPoint().x, 0) << "the text's left edge is its place";
    runMoving(1);
    // 0.48 × 569 = 273.12 for the text and 0.43 × 569 = 244.67 for the symbol.
    EXPECT_NEAR(text->getPositionX(), 0.48f * 569, 0.01f);
    EXPECT_NEAR(symbol->getPositionX(), 0.43f * 569, 0.01f);
    EXPECT_FLOAT_EQ(text->getPositionY(), 192);
    runMoving(8);
    // The line rests at 0.6 × 320 = 192; sinking by 320 takes it to -128, below the bottom edge.
    EXPECT_NEAR(text->getPositionY(), 192 - 320, 0.01f);
    EXPECT_NEAR(symbol->getPositionY(), 192 - 320, 0.01f);
}

TEST_F(LevelFlyInTest, ATitleWithNoTimeToFlyInRestsAtOnceThenLeaves)
{
    startLevel("1a");
    engine::Dictionary* arguments = engine::Dictionary::create();
    // Keys 0 to 4 carry what buildTitleFly takes as parameters, in the same order; key 2, the time
    // for the way in, is the zero under test.
    arguments->setObject(engine::String::create("Game Over"), 0);
    arguments->setObject(engine::Float::create(30), 1);
    arguments->setObject(engine::Float::create(0), 2);
    arguments->setObject(engine::Float::create(1), 3);
    arguments->setObject(engine::Float::create(0.5f), 4);
    const std::vector<engine::Node*> before = level()->getChildren();
    level()->buildTitleFly2(arguments);
    engine::Label* title = newChildOf<engine::Label>(level(), before);
    ASSERT_NE(title, nullptr);
    step();
    EXPECT_NEAR(title->getPositionX(), 284.5f, 0.01f);
    runMoving(1);
    EXPECT_FLOAT_EQ(title->getPositionX(), 853.5f);
}

TEST_F(LevelFlyInTest, TheGoalLineEndsWhereItsFormulaPutsIt)
{
    // (1.08 W + s - t) / 2W with W 480, a 40-wide symbol at 0.75 (s = 15) and a 200-wide text.
    EXPECT_FLOAT_EQ(LSRunLevelIntroAction::goalLineTextX(480, 15, 200), static_cast<float>((1.08 * 480 + 15 - 200) / 960));
}

TEST_F(LevelFlyInTest, AFirstLevelAfterAGamePlayedBeforeShowsTheHighScoreBannerCrossingTheBottom)
{
    QVPersistence::sharedInstance()->setHighScore(1500);
    startLevel("1a");
    runFor(kIntroSeconds + 0.1);
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    engine::Node* banner = nullptr;
    for (engine::Node* child : running->getChildren()) {
        // A child without a node tagged 1, or whose tagged node is no label, gives null here and
        // is skipped.
        auto* label = dynamic_cast<engine::Label*>(child->getChildByTag(1));
        if (label && label->getString() == "$1500") banner = child;
    }
    ASSERT_NE(banner, nullptr) << "a banner reading $1500";
    EXPECT_LT(banner->getPositionX(), 0);
    runFor(12);
    EXPECT_FLOAT_EQ(banner->getPositionX(), 569 + 170);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 20);
}

TEST_F(LevelFlyInTest, NoBannerWithoutAStoredHighScoreOrAfterTheFirstLevel)
{
    writeLayout("2a", object("StoneSprite", 40, 40, R"("frame": "stone-0.png")"));
    for (const auto& [highScore, layout] : {std::pair{0, "1a"}, std::pair{1500, "2a"}}) {
        QVPersistence::sharedInstance()->setHighScore(highScore);
        startLevel(layout);
        runFor(kIntroSeconds + 0.1);
        engine::Scene* running = engine::Director::getInstance().getRunningScene();
        for (engine::Node* child : running->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child->getChildByTag(1));
            // Matches a leading dollar sign, not one amount, so a banner reading "$0" would fail
            // the first case too.
            EXPECT_FALSE(label && label->getString().rfind('$', 0) == 0) << layout << " with high score " << highScore;
        }
    }
}

} // namespace
} // namespace leveltest
