/*
 * Drives a gold nugget whose size decides its weight, value, hanging offset, picture, outline,
 * sparkle and sound. The scene file's size is stored as given; sizeIndex clamps it for the tables
 * and for the odd or even choice, while the sparkle and sound tests compare the raw number.
 * onEnter fills the shared animations for its own parity before starting the sparkle, and
 * stickClaw later swaps it for the pulled one.
 */
#include "Classes/objects/GoldSprite.h"

#include <cstdlib>
#include <cstring>

#include "Classes/core/GameConfig.h"
#include "engine/base/Log.h"

namespace {

// The three tables share sizeIndex as their row, so a new size needs an entry in each. Size 2
// weighs 7, pays 250 and hangs at offset -3.
constexpr float kWeights[] = {3, 5, 7, 9};
constexpr float kValues[] = {50, 100, 250, 500};
constexpr float kHangingOffsets[] = {7, 5, -3, -3};

// Sizes 0 and 2 share the even picture, sizes 1 and 3 the odd one.
constexpr engine::Vec2 kEvenOutline[] = {
    {-0.125f, -24.75f}, {-1.125f, -24.5f}, {-9.625f, -19.25f}, {-10.625f, -18.5f}, {-11.625f, -17.5f}, {-17.125f, -10.25f},
    {-17.875f, -8.75f}, {-18.125f, -8.0f}, {-19.375f, -0.5f}, {-19.375f, 1.75f}, {-18.375f, 11.75f}, {-15.375f, 14.75f},
    {-10.625f, 17.5f}, {-3.125f, 20.5f}, {-2.125f, 20.75f}, {1.125f, 20.75f}, {2.375f, 20.5f}, {9.125f, 18.0f},
    {20.375f, 11.25f}, {22.375f, 8.25f}, {22.875f, 7.0f}, {22.875f, 3.0f}, {21.375f, -6.75f}, {21.125f, -7.75f},
    {17.875f, -12.25f}, {5.625f, -23.25f}, {4.875f, -23.75f}, {4.375f, -24.0f}, {2.875f, -24.5f}, {0.375f, -24.75f},
};
constexpr engine::Vec2 kOddOutline[] = {
    {4.25f, -23.625f}, {-4.5f, -21.375f}, {-7.75f, -20.125f}, {-12.5f, -17.625f}, {-15.75f, -15.375f}, {-19.5f, -11.625f},
    {-21.25f, -9.125f}, {-22.25f, -7.125f}, {-23.0f, -4.125f}, {-23.0f, -2.875f}, {-17.5f, 9.125f}, {-16.5f, 10.625f},
    {-10.75f, 17.625f}, {-8.25f, 20.125f}, {-7.5f, 20.625f}, {-7.0f, 20.875f}, {-6.25f, 21.125f}, {-5.0f, 21.375f},
    {-4.0f, 21.375f}, {13.25f, 19.625f}, {14.0f, 19.375f}, {14.5f, 19.125f}, {15.5f, 18.125f}, {16.0f, 17.375f},
    {21.0f, 7.625f}, {21.5f, 5.875f}, {21.75f, 3.125f}, {21.75f, -5.125f}, {21.25f, -6.875f}, {21.0f, -7.375f},
    {13.0f, -19.375f}, {11.75f, -20.625f}, {5.75f, -23.625f},
};
constexpr int kEvenCount = sizeof kEvenOutline / sizeof kEvenOutline[0];
// Bytes of the array divided by bytes of one point, so the count follows the table when points are
// added: 33 here, 30 above.
constexpr int kOddCount = sizeof kOddOutline / sizeof kOddOutline[0];

} // namespace

SharedAnimation GoldSprite::sparklingAnimation0;
SharedAnimation GoldSprite::sparklingAnimation1;
SharedAnimation GoldSprite::pulledSparklingAnimation0;
SharedAnimation GoldSprite::pulledSparklingAnimation1;
std::vector<engine::Vec2> GoldSprite::points;

int GoldSprite::sizeIndex() const
{
    // Clamps to 0 to 3: -1 reads row 0 and 4 reads row 3. oddSize builds on this result, so size 4
    // gets the odd picture.
    return size_ < 0 ? 0 : (size_ > 3 ? 3 : size_);
}

engine::Animation* GoldSprite::sparklingAnimation() const
{
    return (oddSize() ? sparklingAnimation1 : sparklingAnimation0).get();
}

engine::Animation* GoldSprite::pulledSparklingAnimation() const
{
    return (oddSize() ? pulledSparklingAnimation1 : pulledSparklingAnimation0).get();
}

void GoldSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_GOLD);
    // Only the pair for this nugget's parity is built, and only where empty. The file names count
    // the other way round from the fields: odd sizes load gold-0 frames into the fields ending in
    // 1.
    if (oddSize()) {
        if (!sparklingAnimation1) sparklingAnimation1 = createFrameAnimation("gold-0-%d.png", 7, 0.2f, true);
        if (!pulledSparklingAnimation1) pulledSparklingAnimation1 = createFrameAnimation("pulled-gold-0-%d.png", 7, 0.2f, true);
    } else {
        if (!sparklingAnimation0) sparklingAnimation0 = createFrameAnimation("gold-1-%d.png", 7, 0.2f, true);
        if (!pulledSparklingAnimation0) pulledSparklingAnimation0 = createFrameAnimation("pulled-gold-1-%d.png", 7, 0.2f, true);
    }
    if (hangsFromClaw()) {
        // Moved under the claw with its actions kept: it no longer sparkles in the ground.
        stopAllActions();
    } else if (size_ >= 1) {
        // Size 0 starts no sparkle. The random argument, 3 to 7, lets nuggets sparkle out of step.
        runSparklingForever(sparklingAnimation(), static_cast<float>(lrand48() % 5 + 3));
    }
}

float GoldSprite::getWeight()
{
    return kWeights[sizeIndex()];
}

float GoldSprite::getValue()
{
    return kValues[sizeIndex()];
}

void GoldSprite::stickClaw(engine::Node* claw)
{
    hangFrom(claw, kHangingOffsets[sizeIndex()]);
    if (size_ >= 2) runPulledSparklingAnimation();
}

void GoldSprite::playSound()
{
    playEffect(size_ >= 3 ? config::kHighValueSound : config::kNormalValueSound);
}

engine::Vec2* GoldSprite::getCollisionPolygon()
{
    // Uses the same oddSize test as getNumberOfPolygonPoint; if the two differed, a caller would
    // miss points or read past the shorter outline.
    return oddSize() ? toWorldPolygon(points, kOddOutline, kOddCount) : toWorldPolygon(points, kEvenOutline, kEvenCount);
}

int GoldSprite::getNumberOfPolygonPoint()
{
    return oddSize() ? kOddCount : kEvenCount;
}

bool GoldSprite::onAssignMember(engine::Ref*, const char*, engine::Node*)
{
    return false;
}

bool GoldSprite::onAssignCustomProperty(engine::Ref* target, const char* name, int value)
{
    if (target != this || std::strcmp(name, "size") != 0) return false;
    // An out-of-range size is only logged: after a 7, getSize still reports 7, though the tables
    // read row 3.
    if (value < 0 || value > 3) engine::log("GoldSprite: size %d is not 0 to 3; it counts as %d", value, value < 0 ? 0 : 3);
    size_ = value;
    return true;
}

void GoldSprite::runPulledSparklingAnimation()
{
    stopAllActions();
    restoreOriginalFrame();
    engine::Animation* pulled = pulledSparklingAnimation();
    // The lookup gives null when the shared animation has been dropped; the nugget then keeps the
    // resting frame set just above.
    if (size_ < 2 || !pulled) return;
    runAction(engine::Sequence::createWithTwoActions(engine::Animate::create(pulled),
                                                     engine::CallFunc::create([this] { restoreOriginalFrame(); })));
}

void GoldSprite::restoreOriginalFrame()
{
    setDisplayFrameWithName(oddSize() ? "gold-0-0.png" : "gold-1-0.png");
}
