// The miner's skeleton as the game loads it: the ten poses by name, every part's picture on the
// atlas page, loops that join up without a jump, and poses that really move when drawn.
// QZ_MINER_CONTACT_SHEET=path.png also saves the drawn poses as one picture to look at.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/SkeletonFiles.h"

namespace {

using engine::SkeletonAnimation;

struct Pose {
    const char* name;
    bool loops;  // the game plays it looping
};
// The order here is also the column order of the drawn picture, left to right. An animation added
// to the skeleton file needs a row here too, because the first test compares the two counts.
constexpr Pose kPoses[] = {
    {"miner-dig", false},       {"miner-strong", false},     {"miner-throw", false}, {"miner-wait", false},
    {"miner-appear", true},     {"miner-disappear", true},   {"miner-pull-light", true},
    {"miner-pull-heavy", true}, {"miner-sad", false},        {"miner-happy", false},
};
// Passed to the loader by load(), so the sizes a miner reports are design units of the game, not
// units of the skeleton file.
constexpr float kGameScale = 0.25f;

class MinerSkeletonTest : public enginetest::SkeletonFileTest {
protected:
    // Returns a raw pointer to a new miner. A test that keeps one outside a scene holds it with a
    // RefPtr.
    static SkeletonAnimation* load() { return SkeletonAnimation::createWithFile("spine/miner.json", "miner.atlas", kGameScale); }
};

TEST_F(MinerSkeletonTest, LoadsWithTheTenPosesAndEveryPartOnItsPage)
{
    SkeletonAnimation* miner = load();
    ASSERT_NE(miner, nullptr);
    const engine::SkeletonData& data = miner->getSkeletonData();
    for (const Pose& pose : kPoses) {
        const engine::AnimationData* animation = data.findAnimation(pose.name);
        ASSERT_NE(animation, nullptr) << pose.name;
        EXPECT_GT(animation->duration, 0) << pose.name;
        EXPECT_FALSE(animation->boneTimelines.empty()) << pose.name;
    }
    // With the lookups above this makes the match exact: ten different names were found and there
    // are ten animations, so the file holds no extra one.
    EXPECT_EQ(data.animations.size(), std::size(kPoses));
    for (const engine::SlotData& slot : data.slots) {
        ASSERT_FALSE(slot.attachments.empty()) << slot.name;
        EXPECT_GE(slot.setupAttachment, 0) << slot.name;
        // A null texture means the attachment got no picture from the atlas page, which would
        // leave a hole in the miner.
        for (const engine::RegionAttachmentData& attachment : slot.attachments) EXPECT_NE(attachment.texture, nullptr) << slot.name << "/" << attachment.name;
    }
    // A stout miner about 60 design units tall at the game's scale.
    EXPECT_NEAR(miner->getContentSize().height, 60, 6);
    // The loop above accepts whatever slots the file has, so a renamed or dropped part would pass
    // there. This list pins the names.
    for (const char* part : {"body", "head", "helmet", "moustache", "overalls", "arm-near", "arm-far", "leg-near", "leg-far"}) {
        EXPECT_TRUE(miner->findSlot(part)) << part;
    }
    EXPECT_FALSE(logged("miner")) << "the files read without complaint";
}

TEST_F(MinerSkeletonTest, LoopingPosesEndWhereTheyBegin)
{
    SkeletonAnimation* miner = load();
    ASSERT_NE(miner, nullptr);
    engine::RefPtr<SkeletonAnimation> keep(miner);
    const engine::SkeletonData& data = miner->getSkeletonData();
    for (const Pose& pose : kPoses) {
        if (!pose.loops) continue;
        SCOPED_TRACE(pose.name);
        const float duration = data.findAnimation(pose.name)->duration;
        auto snapshot = [&] { return enginetest::bonePlaces(miner); };
        miner->setAnimation(0, pose.name, true);
        miner->update(0);
        const std::vector<float> start = snapshot();
        miner->update(duration * 0.5f);
        const std::vector<float> middle = snapshot();
        miner->update(duration * 0.5f);
        const std::vector<float> end = snapshot();
        bool moved = false;
        for (std::size_t i = 0; i < start.size(); ++i) {
            EXPECT_NEAR(end[i], start[i], 0.05f) << "value " << i;
            moved = moved || std::abs(middle[i] - start[i]) > 0.5f;
        }
        EXPECT_TRUE(moved) << "the loop stands still";
    }
}

// Every pose drawn at four moments, one column per pose: each moment shows the miner, and each
// pose changes the picture as it plays.
TEST_F(MinerSkeletonTest, EveryPoseDrawsAndMoves)
{
    ASSERT_TRUE(drawOffscreen(1920, 1280));

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({122, 76, 39, 255}, 480, 320));
    constexpr int kMoments = 4;
    constexpr float kCellWidth = 48, kCellHeight = 78;
    for (int column = 0; column < static_cast<int>(std::size(kPoses)); ++column) {
        for (int row = 0; row < kMoments; ++row) {
            SkeletonAnimation* miner = load();
            ASSERT_NE(miner, nullptr);
            miner->setAnimation(0, kPoses[column].name, kPoses[column].loops);
            const float duration = miner->getSkeletonData().findAnimation(kPoses[column].name)->duration;
            miner->update(duration * row / kMoments + 0.05f);
            miner->setPosition({kCellWidth * (column + 0.5f), 320 - kCellHeight * (row + 1) + 6});
            scene->addChild(miner);
        }
    }
    runScene(scene);
    // The pose a moment of the scheduled update moved on does not matter here; draw again as is.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(target->readPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* path = std::getenv("QZ_MINER_CONTACT_SHEET")) target->saveScreenshot(path);

    const auto cellPixels = [&](int column, int row) {
        return enginetest::samplePixels(frame.get(), static_cast<int>(kCellWidth * column * 4), static_cast<int>(kCellHeight * row * 4),
                                        static_cast<int>(kCellWidth * 4), static_cast<int>(kCellHeight * 4));
    };
    const uint32_t background = enginetest::pixelWord(frame.get(), 2, 0);
    for (int column = 0; column < static_cast<int>(std::size(kPoses)); ++column) {
        SCOPED_TRACE(kPoses[column].name);
        std::vector<std::vector<uint32_t>> moments;
        for (int row = 0; row < kMoments; ++row) {
            moments.push_back(cellPixels(column, row));
            const std::size_t drawn = enginetest::countUnlike(moments.back(), background);
            // The miner covers a good part of his cell.
            EXPECT_GT(drawn, moments.back().size() / 8) << "moment " << row;
        }
        const std::size_t changed = enginetest::countChangedFromFirst(moments, 2);
        EXPECT_GT(changed, moments[0].size() / 50) << "the pose does not move";
    }
}

} // namespace
