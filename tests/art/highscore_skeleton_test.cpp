// The new-high-score celebration as the game plays it: its one animation by name and length,
// every part's picture on the atlas page, and on screen, at the game's scale and speed in the
// middle of the window, nothing before it starts, a trophy in the middle while it plays, and
// nothing left once it is over (the game never takes it off the scene).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/SkeletonFiles.h"

namespace {

using engine::SkeletonAnimation;

constexpr const char* kAnimation = "New-high-score";
constexpr float kGameScale = 0.25f;
constexpr float kGameSpeed = 0.75f;
constexpr float kLengthSeconds = 2.2f;  // in the file; 2.93 s at the game's speed

class HighScoreSkeletonTest : public enginetest::SkeletonFileTest {
protected:
    static SkeletonAnimation* load()
    {
        return SkeletonAnimation::createWithFile("spine/High-score-zantor.json", "High-score-zantor.atlas", kGameScale);
    }

    struct Drawn {
        std::size_t pixels = 0;  // pixels differing from the background
        bool golden = false;     // a gold pixel near the middle of the window
        int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    };

    Drawn drawnNow()
    {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(target->readPixels(), SDL_FreeSurface);
        Drawn drawn;
        if (!frame) return drawn;
        const auto* first = static_cast<const uint8_t*>(frame->pixels);
        const int cx = frame->w / 2, cy = frame->h / 2;
        for (int y = 0; y < frame->h; y += 2) {
            const auto* line = first + static_cast<std::ptrdiff_t>(y) * frame->pitch;
            for (int x = 0; x < frame->w; x += 2) {
                const uint8_t* p = line + x * 4;
                if (p[0] == first[0] && p[1] == first[1] && p[2] == first[2]) continue;
                ++drawn.pixels;
                drawn.left = std::min(drawn.left, x);
                drawn.right = std::max(drawn.right, x);
                drawn.bottom = std::min(drawn.bottom, y);
                drawn.top = std::max(drawn.top, y);
                const bool near = std::abs(x - cx) < frame->w / 20 && std::abs(y - cy) < frame->h / 10;
                drawn.golden = drawn.golden || (near && p[0] > 200 && p[1] > 130 && p[1] < p[0] && p[2] < 120);
            }
        }
        return drawn;
    }
};

TEST_F(HighScoreSkeletonTest, HasOneAnimationOfItsLengthWithEveryPartOnThePage)
{
    SkeletonAnimation* celebration = load();
    ASSERT_NE(celebration, nullptr);
    const engine::SkeletonData& data = celebration->getSkeletonData();
    ASSERT_EQ(data.animations.size(), 1u);
    const engine::AnimationData* animation = data.findAnimation(kAnimation);
    ASSERT_NE(animation, nullptr);
    EXPECT_NEAR(animation->duration, kLengthSeconds, 1e-4);
    EXPECT_FALSE(animation->boneTimelines.empty());
    EXPECT_FALSE(animation->colorTimelines.empty()) << "it fades";
    EXPECT_FALSE(animation->attachmentTimelines.empty()) << "the shine sweeps by switching pictures";
    std::size_t attachments = 0;
    for (const engine::SlotData& slot : data.slots) {
        for (const engine::RegionAttachmentData& attachment : slot.attachments) {
            EXPECT_NE(attachment.texture, nullptr) << slot.name << "/" << attachment.name << " is not on the atlas page";
            ++attachments;
        }
    }
    EXPECT_GE(attachments, 30u) << "a trophy, its shine, rays, coins, stars, sparkles and confetti";
    for (const std::string& line : logLines()) ADD_FAILURE() << "the files read without complaint, but: " << line;
}

TEST_F(HighScoreSkeletonTest, PopsUpInTheMiddleOfTheWindowAndLeavesNothingBehind)
{
    ASSERT_TRUE(drawOffscreen(1136, 640));
    const engine::Size win = engine::Director::getInstance().getWinSize();

    // As the game shows it: once, at 0.75 speed, in a node at the middle of the window.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({122, 76, 39, 255}, win.width, win.height));
    SkeletonAnimation* celebration = load();
    ASSERT_NE(celebration, nullptr);
    celebration->setAnimation(0, kAnimation, false);
    celebration->setTimeScale(kGameSpeed);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(win.width / 2, win.height / 2);
    holder->addChild(celebration);
    scene->addChild(holder);
    runScene(scene);

    EXPECT_EQ(drawnNow().pixels, 0u) << "nothing shows before it starts";

    runFor(0.8);
    const Drawn playing = drawnNow();
    EXPECT_TRUE(playing.golden) << "a golden trophy in the middle";
    EXPECT_GT(playing.pixels, 568u * 320u / 25) << "a good part of the window celebrates";
    EXPECT_GE(playing.left, 0);
    EXPECT_LT(playing.right - playing.left, 1136 * 3 / 4) << "about the middle, not across the whole window";

    runFor(kLengthSeconds / kGameSpeed - 0.8 + 0.1);
    EXPECT_EQ(drawnNow().pixels, 0u) << "all of it has faded away";
}

} // namespace
