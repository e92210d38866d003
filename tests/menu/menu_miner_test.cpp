// The whistling miner: a pause, notes from his lips while his face whistles 64 times, a smile, his
// normal face; his foot taps all the while.
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "Classes/state/QVPersistence.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

bool shows(engine::Sprite* sprite, const std::string& frame)
{
    return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance().spriteFrameByName(frame));
}

TEST_F(MenuTest, TheMinerWhistlesThenSmilesThenLooksNormalAndStartsAgain)
{
    ASSERT_NE(showMenu(), nullptr);
    engine::Sprite* face = menu->getMinerFaceSprite();
    engine::Sprite* miner = menu->getMinerSprite();
    // showMenu has already run a frame, so times in this test are a frame more than the sums say.
    // The checks keep about 0.1 s away from each change to leave room for that.
    runFor(1.4);
    EXPECT_EQ(menu->getWhistleParticle(), nullptr) << "no notes in the first 1.5 s";

    runFor(0.2);  // 1.6 s: whistling, frame 0 of the first round
    // Held here too: the menu lets go of the notes when he smiles.
    engine::RefPtr<engine::ParticleSystem> notes = menu->getWhistleParticle();
    ASSERT_NE(notes.get(), nullptr) << "the notes start at 1.5 s";
    EXPECT_EQ(notes->getParent(), miner) << "they come from the miner";
    EXPECT_EQ(notes->getPosition(), engine::Vec2(105, 180));
    EXPECT_FLOAT_EQ(notes->getScaleX(), 0.2f);
    EXPECT_FLOAT_EQ(notes->getScaleY(), 0.15f);
    // Looked at 1.6, 1.8 and 2.0 s, each about the middle of a frame that lasts 0.2 s.
    EXPECT_TRUE(shows(face, "miner-face-whistle-0.png"));
    runFor(0.2);
    EXPECT_TRUE(shows(face, "miner-face-whistle-1.png"));
    runFor(0.2);
    EXPECT_TRUE(shows(face, "miner-face-whistle-2.png"));

    // 64 rounds of 0.6 s end at 1.5 + 38.4 = 39.9 s.
    runFor(39.8 - 2.0);
    EXPECT_NE(menu->getWhistleParticle(), nullptr) << "still whistling at 39.8 s";
    // 40.0 s, just after the last round has ended.
    runFor(0.2);
    EXPECT_TRUE(shows(face, "miner-face-smile.png")) << "a smile at 39.9 s";
    EXPECT_EQ(menu->getWhistleParticle(), nullptr);
    // The pointer held by the test keeps the notes alive after the menu has let go, so their
    // parent can still be asked.
    EXPECT_EQ(notes->getParent(), nullptr) << "the notes are gone from the miner";
    // 46.0 s: the smile that began at 39.9 s ended at 45.9 s.
    runFor(6.0);
    EXPECT_TRUE(shows(face, "miner-face-normal.png")) << "his normal face 6 s later";
    // 51.5 s: the rest ended at 51.4 s and the next pause of 1.5 s has begun.
    runFor(5.5);
    EXPECT_EQ(menu->getWhistleParticle(), nullptr) << "5.5 s of rest, then the pause again";
    // 53.0 s, just past 52.9 s, where the second whistle starts.
    runFor(1.5);
    EXPECT_NE(menu->getWhistleParticle(), nullptr) << "and the next whistle";
}

TEST_F(MenuTest, TheMinersFootTapsThroughItsThreeFrames)
{
    ASSERT_NE(showMenu(), nullptr);
    engine::Sprite* leg = menu->getMinerLegSprite();
    runFor(0.1);
    // Seven slots are two rounds of three and the first slot of a third. The frames follow each
    // other without a rest, so slot 3 is back at frame 0.
    for (int slot = 0; slot < 7; ++slot) {
        const std::string frame = "miner-leg-" + std::to_string(slot % 3) + ".png";
        EXPECT_TRUE(shows(leg, frame)) << "slot " << slot << " shows " << frame;
        runFor(0.2);
    }
}

TEST_F(MenuTest, ByNightTheMinerWhistlesSmilesAndTapsInNightLight)
{
    ASSERT_NE(showMenu(12, 0, kNight), nullptr);
    engine::Sprite* face = menu->getMinerFaceSprite();
    EXPECT_TRUE(shows(menu->getMinerSprite(), "menu-miner-night.png"));
    EXPECT_TRUE(shows(face, "miner-face-normal-night.png"));
    runFor(1.6);
    EXPECT_TRUE(shows(face, "miner-face-whistle-night-0.png"));
    runFor(0.2);
    EXPECT_TRUE(shows(face, "miner-face-whistle-night-1.png"));
    // Takes the time from 1.8 s to 40.0 s.
    runFor(40.0 - 1.8);  // the smile comes at 39.9 s
    EXPECT_TRUE(shows(face, "miner-face-smile-night.png"));
    runFor(6.0);
    EXPECT_TRUE(shows(face, "miner-face-normal-night.png"));
    engine::Sprite* leg = menu->getMinerLegSprite();
    // These looks come at 46.2, 46.4 and 46.6 s, close to where one 0.2 s frame gives way to the
    // next, so any of the three night frames is accepted.
    for (int slot = 0; slot < 3; ++slot) {
        runFor(0.2);
        bool tapping = false;
        for (int frame = 0; frame < 3; ++frame) tapping = tapping || shows(leg, "miner-leg-night-" + std::to_string(frame) + ".png");
        EXPECT_TRUE(tapping) << "slot " << slot << ": the foot taps in night light";
    }
}

TEST_F(MenuTest, AChangeToNightMidWhistleStartsTheMinersDayAgainInNightLight)
{
    ASSERT_NE(showMenu(12, 0, kDay), nullptr);
    // Well past 1.5 s, so the notes are already out when the change comes.
    runFor(3.0);
    engine::RefPtr<engine::ParticleSystem> notes = menu->getWhistleParticle();
    ASSERT_NE(notes.get(), nullptr) << "whistling by day";
    QVPersistence::sharedInstance()->setBackgroundMode(kNight);
    engine::NotificationCenter::getInstance().postNotification("change-background-notification");
    // Checked without running a frame: the notes must be taken away within the notification.
    EXPECT_EQ(menu->getWhistleParticle(), nullptr) << "the day's notes are gone";
    EXPECT_EQ(notes->getParent(), nullptr);
    EXPECT_TRUE(shows(menu->getMinerFaceSprite(), "miner-face-normal-night.png"));
    // If the sequence begun by day were left running beside the new one, the count would be 2 and
    // both would set the face.
    EXPECT_EQ(menu->getMinerFaceSprite()->numberOfRunningActions(), 1u) << "one day of the face, not two";
    EXPECT_EQ(menu->getMinerLegSprite()->numberOfRunningActions(), 1u) << "one tapping foot";
    // Counted from the change: 1.5 s of a new pause and 0.1 s into the first whistling frame.
    runFor(1.6);
    EXPECT_NE(menu->getWhistleParticle(), nullptr) << "he whistles again after his pause";
    EXPECT_TRUE(shows(menu->getMinerFaceSprite(), "miner-face-whistle-night-0.png"));
}

} // namespace
} // namespace menutest
