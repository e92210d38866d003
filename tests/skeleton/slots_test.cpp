// Slot timelines of the hero's "grip": the hand shows "open", then "closed" from 0.5 s, then
// nothing from 1 s, while its colour fades from white to transparent black.
#include "skeleton/SkeletonTestSupport.h"

using engine::SkeletonAnimation;

namespace {

class SkeletonSlotsTest : public skeletontest::SkeletonTest {};

TEST_F(SkeletonSlotsTest, SetupPoseShowsTheSetupAttachmentsAndColours)
{
    SkeletonAnimation* node = hero();
    EXPECT_EQ(node->findSlot("body").attachmentName(), "body");
    EXPECT_EQ(node->findSlot("hand").attachmentName(), "open");
    const engine::Color4F hand = node->findSlot("hand").color();
    EXPECT_FLOAT_EQ(hand.r, 1);
    EXPECT_FLOAT_EQ(hand.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(hand.b, 64 / 255.0f);
    EXPECT_FLOAT_EQ(hand.a, 1);
    EXPECT_FALSE(node->findSlot("tail"));
}

struct GripCase {
    float time;
    const char* attachment;
    float channel;  // r, g, b and a alike
};

const GripCase kGrip[] = {
    {0, "open", 1},
    {0.25f, "open", 0.75f},
    {0.49f, "open", 0.51f},
    {0.5f, "closed", 0.5f},
    {0.99f, "closed", 0.01f},
    {1, "", 0},
    {4, "", 0},
};

TEST_F(SkeletonSlotsTest, AttachmentAndColourTimelinesAtTimes)
{
    for (const GripCase& c : kGrip) {
        SkeletonAnimation* node = hero();
        node->setAnimation(0, "grip", false);
        node->update(c.time);
        const engine::SkeletonSlotView hand = node->findSlot("hand");
        EXPECT_EQ(hand.attachmentName(), c.attachment) << "at " << c.time;
        const engine::Color4F color = hand.color();
        EXPECT_NEAR(color.r, c.channel, 1e-4f) << "at " << c.time;
        EXPECT_NEAR(color.g, c.channel, 1e-4f) << "at " << c.time;
        EXPECT_NEAR(color.a, c.channel, 1e-4f) << "at " << c.time;
        // The other slots are not in the animation.
        EXPECT_EQ(node->findSlot("body").attachmentName(), "body");
    }
}

TEST_F(SkeletonSlotsTest, LoopingBringsTheFirstAttachmentBack)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "grip", true);
    node->update(0.75f);
    EXPECT_EQ(node->findSlot("hand").attachmentName(), "closed");
    node->update(0.5f);  // 1.25: a quarter into the second cycle
    EXPECT_EQ(node->findSlot("hand").attachmentName(), "open");
    EXPECT_NEAR(node->findSlot("hand").color().a, 0.75f, 1e-4f);
}

TEST_F(SkeletonSlotsTest, ClearingTheTracksRestoresTheSetupSlots)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "grip", false);
    node->update(2);
    node->clearTracks();
    EXPECT_EQ(node->findSlot("hand").attachmentName(), "open");
    EXPECT_FLOAT_EQ(node->findSlot("hand").color().g, 128 / 255.0f);
}

} // namespace
