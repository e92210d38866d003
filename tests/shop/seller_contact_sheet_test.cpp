// The seller's skeleton as the shop loads it: his six animations by name, every part's picture on
// its page, about 150 units tall with his feet at the origin, the looping animations joining up, and every
// animation moving when drawn. The six are drawn at six moments each into one contact sheet
// (build/screenshots/shop/seller-contact-sheet.png) to look at.
#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/shop/ShopScene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/TextModule.h"
#include "support/SkeletonFiles.h"

namespace {

using engine::SkeletonAnimation;

// Loads the seller's skeleton and checks first its data, then its poses, then its drawn pixels.
// The table of animations drives all three tests: the loop test skips the entries that don't loop,
// and the sheet gives each entry one row. No test plays in real time; each sets an animation and
// steps it with update. The sheet test draws all its copies in one frame, saves that frame and
// then measures its cells.
struct SellerAnimation {
    const char* name;
    bool loops;  // the shop plays it looping
};
constexpr SellerAnimation kAnimations[] = {{"hi", true}, {"talk", true}, {"wait", false},
                                           {"blink", true}, {"happy", false}, {"sad", false}};
// Columns of the sheet. Samples fall at 0/6 to 5/6 of the duration, leaving out the end, which in
// a loop repeats the start.
constexpr int kMoments = 6;

class SellerSkeletonTest : public enginetest::SkeletonFileTest {
protected:
    static SkeletonAnimation* load()
    {
        // Uses the shop's own scale, so the height checked here is the one the shop shows.
        return SkeletonAnimation::createWithFile("spine/seller.json", "seller.atlas", ShopScene::kSellerScale);
    }
};

TEST_F(SellerSkeletonTest, LoadsWithTheSixAnimationsEveryPartOnItsPageAndStandsAbout150Tall)
{
    SkeletonAnimation* seller = load();
    ASSERT_NE(seller, nullptr) << "spine/seller.json with seller.atlas";
    const engine::SkeletonData& data = seller->getSkeletonData();
    for (const SellerAnimation& animation : kAnimations) {
        const engine::AnimationData* found = data.findAnimation(animation.name);
        ASSERT_NE(found, nullptr) << animation.name;
        EXPECT_GT(found->duration, 0) << animation.name;
        // One kind of timeline is enough; this fails only when both lists are empty.
        EXPECT_FALSE(found->boneTimelines.empty() && found->attachmentTimelines.empty()) << animation.name << " moves something";
    }
    for (const engine::SlotData& slot : data.slots) {
        for (const engine::RegionAttachmentData& attachment : slot.attachments) {
            EXPECT_NE(attachment.texture, nullptr) << slot.name << "/" << attachment.name;
        }
    }
    // Accepts heights from 130 to 170.
    EXPECT_NEAR(seller->getContentSize().height, 150, 20) << "a seller about 150 units tall at the shop's scale";
    EXPECT_FALSE(logged("seller")) << "the files read without complaint";
}

TEST_F(SellerSkeletonTest, TheLoopingAnimationsEndWhereTheyBegin)
{
    SkeletonAnimation* seller = load();
    ASSERT_NE(seller, nullptr);
    // No scene holds this skeleton, so the test keeps its own reference while it goes through the
    // animations.
    engine::RefPtr<SkeletonAnimation> keep(seller);
    const engine::SkeletonData& data = seller->getSkeletonData();
    for (const SellerAnimation& animation : kAnimations) {
        if (!animation.loops) continue;
        SCOPED_TRACE(animation.name);
        const float duration = data.findAnimation(animation.name)->duration;
        auto snapshot = [&] { return enginetest::bonePlaces(seller); };
        seller->setAnimation(0, animation.name, true);
        // A step of zero poses the bones at the start without moving time on; the next step is
        // then exactly one full turn.
        seller->update(0);
        const std::vector<float> start = snapshot();
        seller->update(duration);
        const std::vector<float> end = snapshot();
        for (std::size_t i = 0; i < start.size(); ++i) EXPECT_NEAR(end[i], start[i], 0.05f) << "value " << i;
    }
}

// One row per animation, six moments across: each moment shows the seller, each animation
// changes the picture as it plays.
TEST_F(SellerSkeletonTest, EveryAnimationDrawsAndMovesOnTheContactSheet)
{
    // Cells of 90 x 175 units hold the 150-unit seller with his arms up; two pixels a unit.
    constexpr float kScale = 2;
    // Gives 90 * 6 * 2 = 1080 by 175 * 6 * 2 = 2100 pixels, or 540 by 1050 units.
    constexpr int kPixelWidth = static_cast<int>(90 * kMoments * kScale), kPixelHeight = static_cast<int>(175 * 6 * kScale);
    constexpr float kCellWidth = kPixelWidth / kScale / kMoments, kCellHeight = kPixelHeight / kScale / 6;
    ASSERT_TRUE(drawOffscreen(kPixelWidth, kPixelHeight, kPixelWidth / kScale, kPixelHeight / kScale));
    engine::text::install();

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({122, 76, 39, 255}, kPixelWidth / kScale, kPixelHeight / kScale));
    const float top = kPixelHeight / kScale;
    for (int row = 0; row < 6; ++row) {
        const SellerAnimation& animation = kAnimations[row];
        engine::Label* name = engine::Label::create(animation.name, "font/Marker Felt.ttf", 14);
        name->setAnchorPoint({0, 1});
        // The anchor is the label's top left corner, and rows count down from the top: row 1
        // starts at 1050 - 175 = 875, so its name hangs from 873.
        name->setPosition({4, top - kCellHeight * static_cast<float>(row) - 2});
        scene->addChild(name, 1);
        for (int column = 0; column < kMoments; ++column) {
            // Each cell needs its own skeleton, since every copy stays at a different moment
            // within the same frame.
            SkeletonAnimation* seller = load();
            ASSERT_NE(seller, nullptr);
            seller->setAnimation(0, animation.name, animation.loops);
            const float duration = seller->getSkeletonData().findAnimation(animation.name)->duration;
            // With a duration of 1.2 seconds, column 3 stands at 0.6 + 0.02 = 0.62. The small
            // extra puts even column 0 just past the start.
            seller->update(duration * static_cast<float>(column) / kMoments + 0.02f);
            // His feet are at the origin, so he stands 6 units above the cell's lower edge,
            // centred across it: 45, 881 for the first cell.
            seller->setPosition({kCellWidth * (static_cast<float>(column) + 0.5f), top - kCellHeight * static_cast<float>(row + 1) + 6});
            scene->addChild(seller);
        }
    }
    runScene(scene);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(target->readPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "shop";
    // saveScreenshot refuses a path whose folder does not exist; an existing folder is left as it
    // is.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "seller-contact-sheet.png").string();
    // Saved before the pixel checks, so the sheet is there to look at even when they fail.
    ASSERT_TRUE(target->saveScreenshot(path)) << path;
    std::cout << "seller contact sheet: " << path << std::endl;

    const auto cellPixels = [&](int column, int row) {
        // Pixel rows run down from the top, so row 0 starts at y 0. Column 2 of row 1 starts at
        // 360, 350 and is sampled from y 390, 180 wide and 310 high.
        const int x0 = static_cast<int>(kCellWidth * static_cast<float>(column) * kScale);
        const int y0 = static_cast<int>(kCellHeight * static_cast<float>(row) * kScale);
        // Below the row's name, so that only the seller counts.
        const int below = static_cast<int>(20 * kScale);
        return enginetest::samplePixels(frame.get(), x0, y0 + below, static_cast<int>(kCellWidth * kScale), static_cast<int>(kCellHeight * kScale) - below);
    };
    // The background is read from the frame itself, near the bottom right corner, one unit in from
    // the edges and below the last seller's feet.
    const uint32_t background = enginetest::pixelWord(frame.get(), frame->w - 2, frame->h - 2);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(kAnimations[row].name);
        std::vector<std::vector<uint32_t>> moments;
        for (int column = 0; column < kMoments; ++column) {
            moments.push_back(cellPixels(column, row));
            const std::size_t drawn = enginetest::countUnlike(moments.back(), background);
            // Of 10,000 samples, more than 1,000 must differ from the background.
            EXPECT_GT(drawn, moments.back().size() / 10) << "moment " << column << " shows the seller";
        }
        const std::size_t changed = enginetest::countChangedFromFirst(moments, kMoments - 1);
        // Half a percent is enough, so that a small movement can pass: more than 50 of 10,000
        // samples.
        EXPECT_GT(changed, moments[0].size() / 200) << "the animation does not move";
    }
}

} // namespace
