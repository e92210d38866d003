// The shop's seller as the game loads him: the six animations by name, every part's picture on
// the atlas page, about 150 design units tall at the game's scale, every animation starting from
// his setup pose (the shop switches between them without blending), the loops and the animations
// the shop follows with another ending there too, and every animation really moving when drawn.
// QZ_SELLER_CONTACT_SHEET=path.png also saves the drawn animations as one picture to look at.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/DrawnPixels.h"
#include "support/SkeletonFiles.h"

namespace {

using engine::SkeletonAnimation;

struct Animation {
    const char* name;
    bool endsAtRest;  // something follows it, so it comes back to the setup pose
};
// "sad" is the last thing the seller does before the shop closes: he stays slumped.
constexpr Animation kAnimations[] = {{"hi", true}, {"talk", true}, {"wait", true}, {"blink", true}, {"happy", true}, {"sad", false}};
constexpr float kGameScale = 0.25f;

class SellerSkeletonTest : public enginetest::SkeletonFileTest {
protected:
    static SkeletonAnimation* load() { return SkeletonAnimation::createWithFile("spine/seller.json", "seller.atlas", kGameScale); }

    // Every bone's place and turn and every slot's picture, as posed now.
    static std::vector<float> bonePose(SkeletonAnimation* seller)
    {
        std::vector<float> values;
        for (const engine::BoneData& bone : seller->getSkeletonData().bones) {
            const engine::SkeletonBoneView view = seller->findBone(bone.name);
            values.insert(values.end(), {view.x(), view.y(), view.rotation(), view.scaleX(), view.scaleY()});
        }
        return values;
    }
    static std::vector<std::string> slotPictures(SkeletonAnimation* seller)
    {
        std::vector<std::string> names;
        for (const engine::SlotData& slot : seller->getSkeletonData().slots) names.push_back(seller->findSlot(slot.name).attachmentName());
        return names;
    }
};

TEST_F(SellerSkeletonTest, LoadsWithTheSixAnimationsAndEveryPartOnItsPage)
{
    SkeletonAnimation* seller = load();
    ASSERT_NE(seller, nullptr);
    const engine::SkeletonData& data = seller->getSkeletonData();
    for (const Animation& animation : kAnimations) {
        const engine::AnimationData* found = data.findAnimation(animation.name);
        ASSERT_NE(found, nullptr) << animation.name;
        EXPECT_GT(found->duration, 0.5f) << animation.name;
        EXPECT_FALSE(found->boneTimelines.empty()) << animation.name;
    }
    EXPECT_EQ(data.animations.size(), std::size(kAnimations));
    for (const engine::SlotData& slot : data.slots) {
        ASSERT_FALSE(slot.attachments.empty()) << slot.name;
        EXPECT_GE(slot.setupAttachment, 0) << slot.name;
        for (const engine::RegionAttachmentData& attachment : slot.attachments) EXPECT_NE(attachment.texture, nullptr) << slot.name << "/" << attachment.name;
    }
    EXPECT_NEAR(seller->getContentSize().height, 150, 10) << "a shopkeeper about 150 design units tall at the game's scale";
    for (const char* part : {"body", "apron", "head", "eyes", "brows", "mouth", "moustache", "hat", "arm-left", "forearm-right", "leg-left"}) {
        EXPECT_TRUE(seller->findSlot(part)) << part;
    }
    EXPECT_FALSE(logged("seller")) << "the files read without complaint";
}

TEST_F(SellerSkeletonTest, EveryAnimationStartsFromTheSetupPoseAndTheFollowedOnesEndThere)
{
    SkeletonAnimation* seller = load();
    ASSERT_NE(seller, nullptr);
    engine::RefPtr<SkeletonAnimation> keep(seller);
    seller->update(0);
    const std::vector<float> setup = bonePose(seller);
    const std::vector<std::string> setupPictures = slotPictures(seller);
    for (const Animation& animation : kAnimations) {
        SCOPED_TRACE(animation.name);
        const float duration = seller->getSkeletonData().findAnimation(animation.name)->duration;
        seller->setAnimation(0, animation.name, false);
        seller->update(0);
        const std::vector<float> start = bonePose(seller);
        for (std::size_t i = 0; i < setup.size(); ++i) EXPECT_NEAR(start[i], setup[i], 0.05f) << "value " << i << " jumps at the switch";
        EXPECT_EQ(slotPictures(seller), setupPictures) << "a part shows another picture at the switch";
        seller->update(duration * 0.5f);
        bool moved = false;
        const std::vector<float> middle = bonePose(seller);
        for (std::size_t i = 0; i < setup.size(); ++i) moved = moved || std::abs(middle[i] - setup[i]) > 0.5f;
        EXPECT_TRUE(moved) << "half-way through he stands as at rest";
        seller->update(duration * 0.5f + 0.01f);
        if (!animation.endsAtRest) continue;
        const std::vector<float> end = bonePose(seller);
        for (std::size_t i = 0; i < setup.size(); ++i) EXPECT_NEAR(end[i], setup[i], 0.05f) << "value " << i << " is not back at rest";
        EXPECT_EQ(slotPictures(seller), setupPictures) << "a part still shows another picture at the end";
    }
}

TEST_F(SellerSkeletonTest, TheGreetingLastsTheThreeSecondsTheShopGivesIt)
{
    SkeletonAnimation* seller = load();
    ASSERT_NE(seller, nullptr);
    EXPECT_NEAR(seller->getSkeletonData().findAnimation("hi")->duration, 3.0f, 0.001f) << "\"talk\" follows 3 s after \"hi\" starts";
    // "talk" plays 4 s before "wait": whole loops, so he is at rest when it takes over.
    const float talk = seller->getSkeletonData().findAnimation("talk")->duration;
    EXPECT_NEAR(std::fmod(4.0f, talk), 0, 0.001f) << talk;
}

// His shirt's picture where the setup pose hangs it, in design units from between his feet.
enginetest::DrawnQuad shirtQuad(SkeletonAnimation* seller)
{
    enginetest::DrawnQuad quad;
    const engine::SkeletonData& data = seller->getSkeletonData();
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const engine::SlotData& slot = data.slots[i];
        const int shown = seller->slotPose(static_cast<int>(i)).attachment;
        if (slot.name != "body" || shown < 0) continue;
        const engine::RegionAttachmentData& picture = slot.attachments[static_cast<std::size_t>(shown)];
        const engine::AffineTransform toNode = seller->boneToNodeTransform(slot.bone);
        quad.texture = picture.texture;
        for (int c = 0; c < 4; ++c) quad.corners[c] = {toNode.apply(picture.corners[c]), picture.texCoords[c], {}};
    }
    return quad;
}

// The shirt's drawn span along a row: its leftmost and rightmost opaque points.
std::pair<float, float> shirtSpan(const enginetest::DrawnQuad& shirt, float y)
{
    float left = 1000, right = -1000;
    for (float x = -45; x <= 45; x += 0.25f) {
        if (enginetest::alphaAt(shirt, {x, y}) < 0.5f) continue;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

// When he raises an arm ("hi", "talk", "happy") the side of his shirt under it shows: it must be
// his striped shirt up to the shoulder, not the pale round edge of a ball behind him.
TEST_F(SellerSkeletonTest, HisShirtIsAsBroadAsHisShouldersAndStripedOutToItsEdges)
{
    SkeletonAnimation* seller = load();
    ASSERT_NE(seller, nullptr);
    seller->update(0);
    const enginetest::DrawnQuad shirt = shirtQuad(seller);
    ASSERT_NE(shirt.texture, nullptr) << "the body slot shows a picture";
    // The arms hang from 28 either side of the middle, 85 up.
    for (const float y : {80.0f, 83.0f, 86.0f}) {
        const auto [left, right] = shirtSpan(shirt, y);
        EXPECT_LE(left, -26) << "at " << y << " up the shirt stops short of the left shoulder";
        EXPECT_GE(right, 26) << "at " << y << " up the shirt stops short of the right shoulder";
    }
    // Along the belly, the outer six units of either side still show the red stripes.
    int outer[2] = {0, 0}, striped[2] = {0, 0};
    for (float y = 50; y <= 80; y += 1) {
        const auto [left, right] = shirtSpan(shirt, y);
        for (float x = left; x <= right; x += 0.25f) {
            const int side = x < left + 6 ? 0 : (x > right - 6 ? 1 : -1);
            if (side < 0) continue;
            const engine::Color4B pixel = enginetest::pixelAt(shirt, {x, y});
            if (pixel.a < 128) continue;
            ++outer[side];
            if (pixel.r > pixel.g + 60) ++striped[side];
        }
    }
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side == 0 ? "the left side" : "the right side");
        ASSERT_GT(outer[side], 0);
        EXPECT_GT(static_cast<double>(striped[side]) / outer[side], 0.12) << "a pale band without stripes";
    }
}

// Every animation drawn at four moments, one column each: each moment shows the seller, and each
// animation changes the picture as it plays.
TEST_F(SellerSkeletonTest, EveryAnimationDrawsAndMoves)
{
    ASSERT_TRUE(drawOffscreen(1920, 1280));

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({122, 76, 39, 255}, 480, 320));
    constexpr int kMoments = 4;
    constexpr float kCellWidth = 80, kCellHeight = 80, kShown = 0.5f;  // half size, to fit four rows
    for (int column = 0; column < static_cast<int>(std::size(kAnimations)); ++column) {
        for (int row = 0; row < kMoments; ++row) {
            SkeletonAnimation* seller = load();
            ASSERT_NE(seller, nullptr);
            seller->setAnimation(0, kAnimations[column].name, true);
            const float duration = seller->getSkeletonData().findAnimation(kAnimations[column].name)->duration;
            seller->update(duration * (row + 0.5f) / kMoments);
            seller->setScale(kShown);
            seller->setPosition({kCellWidth * (column + 0.5f), 320 - kCellHeight * (row + 1) + 1});
            scene->addChild(seller);
        }
    }
    runScene(scene);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(target->readPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* path = std::getenv("QZ_SELLER_CONTACT_SHEET")) target->saveScreenshot(path);

    const auto cellPixels = [&](int column, int row) {
        return enginetest::samplePixels(frame.get(), static_cast<int>(kCellWidth * column * 4), static_cast<int>(kCellHeight * row * 4),
                                        static_cast<int>(kCellWidth * 4), static_cast<int>(kCellHeight * 4));
    };
    const uint32_t background = enginetest::pixelWord(frame.get(), 2, 0);
    for (int column = 0; column < static_cast<int>(std::size(kAnimations)); ++column) {
        SCOPED_TRACE(kAnimations[column].name);
        std::vector<std::vector<uint32_t>> moments;
        for (int row = 0; row < kMoments; ++row) {
            moments.push_back(cellPixels(column, row));
            const std::size_t drawn = enginetest::countUnlike(moments.back(), background);
            EXPECT_GT(drawn, moments.back().size() / 8) << "moment " << row << ": the seller fills a good part of his cell";
        }
        const std::size_t changed = enginetest::countChangedFromFirst(moments, 2);
        EXPECT_GT(changed, moments[0].size() / 100) << "the animation does not move";
    }
}

} // namespace
