// Frame animations: the Animation data, the cache, and the Animate action on a sprite.
#include <vector>

#include "assets_TestImages.h"
#include "engine/actions/Animate.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts frame changes, to show Animate sets a frame only when the index moves.
class CountingSprite : public Sprite {
public:
    static CountingSprite* create(SpriteFrame* frame)
    {
        auto* sprite = new CountingSprite();
        sprite->initWithSpriteFrame(frame);
        sprite->autorelease();
        return sprite;
    }
    // Counts the call before passing it on, even when the frame is the one already shown. The
    // total includes calls made while a sprite is being set up, so a test must zero it just before
    // the part it measures.
    void setDisplayFrame(SpriteFrame* frame) override
    {
        ++frameChanges;
        Sprite::setDisplayFrame(frame);
    }
    int frameChanges = 0;
};

// Three animation frames and a distinct "still" frame, all cut from one generated texture.
class AnimationTest : public enginetest::EngineTest {
protected:
    // The base set-up comes first, so that the engine is ready when the texture is made. The 64
    // pixel strip holds four cells of 16: x = 0, 16 and 32 for the animation and 48 for the still
    // frame.
    void SetUp() override
    {
        EngineTest::SetUp();
        texture = Texture2D::createWithSurface(assetstest::makeSurface(64, 16, {255, 255, 255, 255}), "strip");
        for (int i = 0; i < 3; ++i) {
            frames.emplace_back(SpriteFrame::create(texture, Rect(16.0f * i, 0, 16, 16), false, {}, {16, 16}));
        }
        still = SpriteFrame::create(texture, Rect(48, 0, 16, 16), false, {}, {16, 16});
    }
    // Lets go of the frames and the texture before the base tear-down. Left to the member
    // destructors, they would be released only after TearDown had returned, when the engine is
    // already shut down.
    void TearDown() override
    {
        frames.clear();
        still.reset();
        texture.reset();
        EngineTest::TearDown();
    }

    // Each call gives a new animation over the same three frames, so tests can change its settings
    // without touching another one. `delay` is the time in seconds that one frame is shown.
    Animation* makeAnimation(float delay, unsigned loops)
    {
        return Animation::createWithSpriteFrames({frames[0].get(), frames[1].get(), frames[2].get()}, delay, loops);
    }
    // Looks the frame up by pointer, not by its rectangle. -2 means the still frame and -1 some
    // other frame or none, so a failed check tells the two apart.
    long shownIndex(const Sprite* sprite) const
    {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (sprite->displayFrame() == frames[i].get()) return static_cast<long>(i);
        }
        return sprite->displayFrame() == still.get() ? -2 : -1;
    }

    RefPtr<Texture2D> texture;
    std::vector<RefPtr<SpriteFrame>> frames;
    RefPtr<SpriteFrame> still;
};

// Three frames of 0.1 s played twice last 0.6 s; three of 0.25 s played once last 0.75 s, and the
// action takes that length over from its animation.
TEST_F(AnimationTest, DurationIsFramesTimesDelayTimesLoops)
{
    EXPECT_FLOAT_EQ(makeAnimation(0.1f, 2)->getDuration(), 0.6f);
    Animate* animate = Animate::create(makeAnimation(0.25f, 1));
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.75f);

    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(logLines().size(), 1u);
}

// The string sits between two frames, so the result must close the gap and keep the order:
// frames[2] moves up to index 1. The dropped object costs one log line.
TEST_F(AnimationTest, ArrayOfFramesLeavesOutOtherObjects)
{
    Array* mixed = Array::create();
    mixed->addObject(frames[0].get());
    mixed->addObject(String::create("not a frame"));
    mixed->addObject(frames[2].get());
    Animation* animation = Animation::createWithSpriteFrames(mixed, 0.1f);
    ASSERT_EQ(animation->getFrames().size(), 2u);
    EXPECT_EQ(animation->getFrames()[1].get(), frames[2].get());
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(AnimationTest, AnimateShowsTheFrameForEachProgress)
{
    // Three frames, two loops: six units of one sixth each; progress 1 holds the last frame.
    struct Case {
        float progress;
        long index;
    };
    // The index is the whole part of progress × 6, modulo 3: 0.16 gives 0.96, still frame 0, and
    // 0.17 gives 1.02, frame 1. At 0.5 the second loop begins, so frame 0 returns. Progress 1
    // would give unit 6, one past the end, hence the hold.
    const std::vector<Case> cases = {
        {0.0f, 0}, {0.16f, 0}, {0.17f, 1}, {0.34f, 2}, {0.5f, 0}, {0.67f, 1}, {0.84f, 2}, {1.0f, 2},
    };
    CountingSprite* sprite = CountingSprite::create(still.get());
    Animate* animate = Animate::create(makeAnimation(0.1f, 2));
    // Started and updated by hand, without the frame clock, so the test can pick progress values
    // on either side of a boundary.
    animate->startWithTarget(sprite);
    sprite->frameChanges = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        animate->update(c.progress);
        EXPECT_EQ(shownIndex(sprite), c.index);
    }
    // Eight updates, six changes: the first one counts, because the sprite was showing the still
    // frame until then.
    EXPECT_EQ(sprite->frameChanges, 6) << "the two steps that keep the index (0.16, 1.0) set nothing";
    animate->stop();
}

TEST_F(AnimationTest, RunsOnTheFrameClockAndRestoresTheOriginalFrame)
{
    Scene* scene = runScene(Scene::create());
    Sprite* sprite = Sprite::createWithSpriteFrame(still.get());
    scene->addChild(sprite);
    Animation* animation = makeAnimation(0.1f, 1);  // 0.3 s: 18 frames
    animation->setRestoreOriginalFrame(true);
    RefPtr<Animate> animate = Animate::create(animation);  // held: the finished action is let go
    sprite->runAction(animate);

    step();  // first step: progress 0
    EXPECT_EQ(shownIndex(sprite), 0);
    // The checks at 0.15 s and 0.25 s fall in the middle of a frame's 0.1 s, away from the
    // boundaries, where rounding could pick either neighbour.
    step(9);  // 0.15 s
    EXPECT_EQ(shownIndex(sprite), 1);
    step(6);  // 0.25 s
    EXPECT_EQ(shownIndex(sprite), 2);
    step(2);  // 0.283 s: not yet done
    EXPECT_EQ(shownIndex(sprite), 2);
    // Frame 18 falls right on 0.3 s, where the summed frame times could come out slightly short.
    // The second step goes on to 0.317 s, clearly past the end.
    step(2);  // past 0.3 s: done, the original frame is back
    EXPECT_TRUE(animate->isDone());
    EXPECT_EQ(sprite->displayFrame(), still.get());
}

// The animation lasts 0.15 s, nine frames, so 20 steps run well past its end. The restore flag is
// not set here, so the sprite keeps the last frame.
TEST_F(AnimationTest, WithoutRestoreTheLastFrameStays)
{
    Scene* scene = runScene(Scene::create());
    Sprite* sprite = Sprite::createWithSpriteFrame(still.get());
    scene->addChild(sprite);
    sprite->runAction(Animate::create(makeAnimation(0.05f, 1)));
    step(20);
    EXPECT_EQ(shownIndex(sprite), 2);
}

TEST_F(AnimationTest, ReverseAndCloneAreIndependentCopies)
{
    Animation* animation = makeAnimation(0.1f, 1);
    animation->setRestoreOriginalFrame(true);
    Animate* forwards = Animate::create(animation);
    // The reverse works on an animation of its own with the frames in opposite order, and it
    // carries the restore flag over.
    Animate* backwards = forwards->reverse();
    Animate* copy = forwards->clone();
    ASSERT_NE(backwards, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(backwards->getDuration(), forwards->getDuration());
    EXPECT_TRUE(backwards->getAnimation()->getRestoreOriginalFrame());
    EXPECT_EQ(animation->getFrames().front().get(), frames[0].get()) << "reversing must not touch the original";

    Sprite* sprite = Sprite::createWithSpriteFrame(still.get());
    backwards->startWithTarget(sprite);
    backwards->update(0);
    EXPECT_EQ(shownIndex(sprite), 2);
    backwards->update(1);
    EXPECT_EQ(shownIndex(sprite), 0);
    // The original frame comes back on stop, not on reaching progress 1: just before this the
    // sprite still shows frame 0.
    backwards->stop();
    EXPECT_EQ(sprite->displayFrame(), still.get());

    // The copy gets the same sprite only after the reversed action has stopped, so the two never
    // drive it together. Progress 0.5 of three frames is 1.5, which is frame 1.
    copy->startWithTarget(sprite);
    copy->update(0.5f);
    EXPECT_EQ(shownIndex(sprite), 1);
    copy->stop();
}

// On a plain node the action shows nothing but still runs its 0.15 s and ends, so it can hold time
// in a sequence. The empty log shows that this is accepted without a message.
TEST_F(AnimationTest, TargetThatIsNotASpriteOnlyKeepsTime)
{
    Scene* scene = runScene(Scene::create());
    Node* node = Node::create();
    scene->addChild(node);
    RefPtr<Animate> animate = Animate::create(makeAnimation(0.05f, 1));
    node->runAction(animate);
    step(11);
    EXPECT_TRUE(animate->isDone());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(AnimationTest, CacheKeepsAnimationsByName)
{
    AnimationCache& cache = AnimationCache::getInstance();
    Animation* dig = makeAnimation(0.1f, 1);
    cache.addAnimation(dig, "dig");
    // The cache hands back the very object that was added, not a copy.
    EXPECT_EQ(cache.animationByName("dig"), dig);
    EXPECT_EQ(cache.animationByName("walk"), nullptr);
    cache.addAnimation(makeAnimation(0.2f, 1), "dig");
    EXPECT_NE(cache.animationByName("dig"), dig) << "a new animation replaces the old one";
    cache.removeAnimationByName("dig");
    // Zero here also shows that adding "dig" twice left one entry, as a single removal empties the
    // cache.
    EXPECT_EQ(cache.count(), 0u);
}

} // namespace
