// The landscapes as a player sees them in a level: the sun by day, the moon by night, the owl's
// eyes that open only at night and every animated piece of the five landscapes show beside the
// level's read-out signs, pause button, dynamite shelf and winch at 4:3, 16:9 and 21:9. Measured on
// the real level scene once play has begun: the opaque pixels of what its interface nodes draw
// (a full shelf of five sticks and the passed-goal star included) against the opaque pixels of each
// piece. A still piece must show at least three quarters of itself. A moving one is sampled over its
// course while it is on screen and not faded out: more than half of its part in the window shows on
// average, and a drifting cloud, the helicopter and the dolphin never show less than a fifth. A fall
// crosses the height of the shelf's board everywhere, so an apple may pass behind it for a moment.
// The particle systems (falling leaves, the star sky) spread over the whole sky and are left out.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/level/LevelScene.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/rig/MiningMachineNode.h"
#include "Classes/scenery/BackgroundSprite.h"
#include "Classes/state/QVPersistence.h"
#include "support/DrawnPixels.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "level_fixture.h"

namespace leveltest {
namespace {

using enginetest::drawnQuads;
using enginetest::OpaqueCells;
using enginetest::showing;
using enginetest::Showing;

constexpr float kCell = 0.5f;
constexpr float kStillShare = 0.75f;
constexpr float kMovingMeanShare = 0.55f;
constexpr float kMovingLeastShare = 0.2f;

struct Window {
    int width, height;
    const char* name;
};
constexpr Window kWindows[] = {{1024, 768, "4:3"}, {1136, 640, "16:9"}, {2560, 1080, "21:9"}};

enum class Motion { Still, Drifting, Falling, Jumping };

struct Piece {
    int tag;
    Motion motion;
    const char* name;
};

struct Landscape {
    int type;
    const char* layout;  // a shipped layout of the type: layout n, variant v shows type (3(n - 1) + v) mod 5
    std::vector<Piece> pieces;
};

const std::vector<Landscape>& landscapes()
{
    using B = BackgroundSprite;
    static const std::vector<Landscape> all = {
        {0, "1a", {{B::kOwlEyesTag, Motion::Still, "the owl's eyes"}, {B::kSwayingLeavesTags[0], Motion::Still, "leaves 27"},
                   {B::kSwayingLeavesTags[1], Motion::Still, "leaves 28"}, {B::kSwayingLeavesTags[2], Motion::Still, "leaves 29"}}},
        {1, "1b", {{B::kDriftingCloudTags[0], Motion::Drifting, "cloud 30"}, {B::kDriftingCloudTags[1], Motion::Drifting, "cloud 31"}}},
        {2, "1c", {{B::kFallingElementTags[0], Motion::Falling, "apple 32"}, {B::kFallingElementTags[1], Motion::Falling, "leaf 33"},
                   {B::kFallingElementTags[2], Motion::Falling, "apple 34"}, {B::kFallingElementTags[3], Motion::Falling, "leaf 35"}}},
        {3, "2a", {{B::kDolphinTag, Motion::Jumping, "the dolphin"}}},
        {4, "2b", {{B::kTownCloudTags[0], Motion::Drifting, "cloud 37"}, {B::kTownCloudTags[1], Motion::Drifting, "cloud 38"},
                   {B::kHelicopterTag, Motion::Drifting, "the helicopter"}}},
    };
    return all;
}

struct Case {
    int type;
    bool night;
};

void PrintTo(const Case& c, std::ostream* out) { *out << "type " << c.type << (c.night ? " by night" : " by day"); }

// What a moving piece showed over its course.
struct Course {
    int moments = 0;  // samples while it was on screen and not faded out
    float sum = 0, least = 1;
    void add(float share)
    {
        ++moments;
        sum += share;
        least = std::min(least, share);
    }
    float mean() const { return moments > 0 ? sum / static_cast<float>(moments) : 0; }
};

class LevelSceneryVisibilityTest : public LevelTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        engine::Director::getInstance().setFrameSize({1136, 640});
        LevelTest::TearDown();
    }

    // Plays `layout` in a window of the given size by day or night and returns the landscape shown.
    BackgroundSprite* play(const Window& window, const char* layout, bool night)
    {
        engine::Director::getInstance().setFrameSize({static_cast<float>(window.width), static_cast<float>(window.height)});
        QVPersistence::sharedInstance()->setBackgroundMode(night ? BackgroundSprite::kModeNight : BackgroundSprite::kModeDay);
        srand48(20);
        if (!startPlaying(layout)) return nullptr;
        engine::Node* holder =
            level()->getLevelNode()->getChildByTag(night ? BackgroundSprite::kNightHolderTag : BackgroundSprite::kDayHolderTag);
        return holder ? dynamic_cast<BackgroundSprite*>(
                            holder->getChildByTag(night ? BackgroundSprite::kNightBackgroundTag : BackgroundSprite::kDayBackgroundTag))
                      : nullptr;
    }

    // Everything of the level's interface that stands in front of the sky, as it stands in play.
    OpaqueCells interfaceCover() const
    {
        OpaqueCells cover(engine::Director::getInstance().getWinSize(), kCell);
        LevelScene* scene = level();
        if (auto* pool = dynamic_cast<DynamitePoolNode*>(scene->getChildByTag(LevelScene::kDynamitePoolTag)))
            while (pool->getStickCount() < 5) pool->add();
        engine::SpriteFrame* shelf = engine::SpriteFrameCache::getInstance().spriteFrameByName("dynamite-shelf.png");
        for (engine::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            const bool isShelf = sprite && shelf && sprite->isFrameDisplayed(shelf);
            if (isShelf || dynamic_cast<engine::ControlButton*>(child) || dynamic_cast<DynamitePoolNode*>(child)) cover.add(child);
        }
        cover.add(scene->getLevelTimeBannerSprite());
        cover.add(scene->getPassGoalSprite());  // shown once the goal is passed
        cover.add(scene->getMiningMachineNode());
        return cover;
    }

    // The landscape's sun (by day) or moon (by night).
    static engine::Node* skyLight(BackgroundSprite* landscape, bool night)
    {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().spriteFrameByName(night ? "moon.png" : "sun.png");
        for (engine::Node* child : landscape->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && frame && sprite->isFrameDisplayed(frame)) return sprite;
        return nullptr;
    }

    // Moves the level on by `seconds` in one frame: the pieces' moves are actions, which land where
    // sixty frames a second would have put them, and nothing is shot meanwhile.
    void moveOn(double seconds)
    {
        clock.advance(seconds);
        engine::Director::getInstance().mainLoop(static_cast<float>(seconds));
    }

    // Follows the pieces over their courses at once, on the level's running clock: the still
    // ones where they stand, the drifting ones through a whole crossing (the slowest takes 35 s),
    // the falling ones through at least one fall (one lasts at most 5 s with its fades), the
    // dolphin through thirty jumps of its own, each where its own draw puts it, seen at three
    // moments of its 1.5 s. All within the level's 60 s.
    std::map<int, Course> follow(BackgroundSprite* landscape, const std::vector<Piece>& pieces, const OpaqueCells& cover)
    {
        std::map<int, Course> courses;
        auto sample = [&](const Piece& piece) {
            engine::Node* node = landscape->getChildByTag(piece.tag);
            if (!node || !node->isVisible() || node->getDisplayedOpacity() == 0) return;  // faded out, or under water
            const Showing now = showing(node, cover);
            // A still piece must stand in the window whole; a moving one is judged on its part in the window.
            if (piece.motion == Motion::Still) {
                courses[piece.tag].add(now.ofWhole());
            } else if (now.inWindow > 0) {
                courses[piece.tag].add(now.ofPartInWindow());
            }
        };
        for (const Piece& piece : pieces)
            if (piece.motion == Motion::Still) sample(piece);
        const bool jumps = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.motion == Motion::Jumping; });
        if (jumps) {
            landscape->unscheduleAllSelectors();
            for (int jump = 0; jump < 30; ++jump) {
                landscape->updateAnimations(BackgroundSprite::kDolphinJumpInterval);
                for (double wait : {0.2, 0.5, 0.5}) {
                    moveOn(wait);
                    for (const Piece& piece : pieces)
                        if (piece.motion == Motion::Jumping) sample(piece);
                }
                moveOn(0.35);
            }
        }
        const auto moving = [&](Motion motion) {
            return std::any_of(pieces.begin(), pieces.end(), [motion](const Piece& p) { return p.motion == motion; });
        };
        // Falls every tenth of a second for 6 s; drifts every 0.3 s for 36 s.
        const int steps = moving(Motion::Drifting) ? 360 : (moving(Motion::Falling) ? 60 : 0);
        for (int i = 0; i < steps; ++i, moveOn(0.1)) {
            for (const Piece& piece : pieces) {
                if ((piece.motion == Motion::Falling && i < 60) || (piece.motion == Motion::Drifting && i % 3 == 0)) sample(piece);
            }
        }
        return courses;
    }
};

TEST_P(LevelSceneryVisibilityTest, TheSkyLightAndEveryAnimatedPieceShowBesideTheInterface)
{
    const Case c = GetParam();
    const Landscape& scenery = landscapes()[static_cast<std::size_t>(c.type)];
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        BackgroundSprite* landscape = play(window, scenery.layout, c.night);
        ASSERT_NE(landscape, nullptr) << "layout " << scenery.layout;
        ASSERT_EQ(landscape->getType(), c.type) << "layout " << scenery.layout;
        ASSERT_TRUE(landscape->isVisible());
        const OpaqueCells cover = interfaceCover();

        engine::Node* light = skyLight(landscape, c.night);
        EXPECT_NE(light, nullptr) << (c.night ? "no moon" : "no sun");
        const float lightShare = light ? showing(light, cover).ofWhole() : 0;
        EXPECT_GE(lightShare, kStillShare) << (c.night ? "the moon" : "the sun") << " lies behind the interface";

        const std::vector<Piece> shown = [&] {
            std::vector<Piece> pieces;
            for (const Piece& piece : scenery.pieces)
                if (piece.tag != BackgroundSprite::kOwlEyesTag || c.night) pieces.push_back(piece);
            return pieces;
        }();
        if (engine::Node* eyes = landscape->getChildByTag(BackgroundSprite::kOwlEyesTag)) {
            EXPECT_EQ(eyes->isVisible(), c.night) << "the owl's eyes open at night only";
        }
        const std::map<int, Course> courses = follow(landscape, shown, cover);
        ASSERT_NE(level(), nullptr) << "the level ended while its pieces were followed";
        for (const Piece& piece : shown) {
            ASSERT_NE(landscape->getChildByTag(piece.tag), nullptr) << piece.name;
            const auto found = courses.find(piece.tag);
            ASSERT_NE(found, courses.end()) << piece.name << " never showed";
            const Course& course = found->second;
            if (piece.motion == Motion::Still) {
                EXPECT_GE(course.least, kStillShare) << piece.name << " lies behind the interface";
            } else {
                EXPECT_GE(course.mean(), kMovingMeanShare) << piece.name << " is behind the interface for most of its course";
                if (piece.motion != Motion::Falling) {
                    EXPECT_GE(course.least, kMovingLeastShare) << piece.name << " disappears behind the interface";
                }
            }
            if (std::getenv("QZ_SCENERY_REPORT"))
                std::cout << window.name << " type " << c.type << (c.night ? " night " : " day ") << piece.name << ": mean "
                          << course.mean() << " least " << course.least << " over " << course.moments << "\n";
        }
        if (std::getenv("QZ_SCENERY_REPORT"))
            std::cout << window.name << " type " << c.type << (c.night ? " night " : " day ") << "sky light: " << lightShare << "\n";
        engine::Director::getInstance().replaceScene(engine::Scene::create());
        step(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Landscapes, LevelSceneryVisibilityTest,
                         ::testing::Values(Case{0, false}, Case{0, true}, Case{1, false}, Case{1, true}, Case{2, false}, Case{2, true},
                                           Case{3, false}, Case{3, true}, Case{4, false}, Case{4, true}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type) + (info.param.night ? "ByNight" : "ByDay"); });

} // namespace
} // namespace leveltest
