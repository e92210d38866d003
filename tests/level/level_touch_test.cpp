// What the player's taps do in a level: a tap low enough shoots the claw, a tap on the dynamite
// throws a stick only while a catch is reeled in, and nothing works before the intro is over.
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "foundation/DialogDirector.h"
#include "level_fixture.h"

namespace leveltest {
namespace {

// Sends taps and back-key presses into a running level and reads the claw's state, the dynamite
// count and the dialogs. The layout has a single stone below the pivot, so a claw turned to 0 by
// aimDown meets it for certain and the pull lasts long enough to act in. A shot runs from SCAN
// through DIG to PULL and back, and what a tap does depends on where it lands and on which of
// these states the claw is in.
class LevelTouchTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // A stone straight below the pivot, deep enough for a long pull.
        const float middle = engine::Director::getInstance().getWinSize().width / 2;
        writeLayout("1a", object("StoneSprite", middle, 60, R"("frame": "stone-0.png", "custom": {"type": 1})"));
    }

    // The claw hangs straight down, still: a shot goes to the stone.
    ClawNode* aimDown()
    {
        ClawNode* claw = level()->getClawNode();
        // The swing is an action; left running, it would turn the claw off the stone before the
        // tap.
        claw->stopAllActions();
        claw->setRotation(0);
        return claw;
    }

    DynamitePoolNode* pool() const
    {
        // Found by tag among the level's children; null if there is none or it is of another kind.
        return dynamic_cast<DynamitePoolNode*>(level()->getChildByTag(LevelScene::kDynamitePoolTag));
    }
};

TEST_F(LevelTouchTest, ATapAtTheShootingLineShootsAndOneUnitHigherDoesNot)
{
    startPlaying("1a");
    ClawNode* claw = aimDown();
    // The limit is inclusive: 250 shoots, 251 does not. The refused tap comes first, while the
    // claw is still in SCAN, so it could have shown an effect.
    tap({100, 251});
    step();
    EXPECT_EQ(claw->getState(), ClawNode::SCAN) << "a tap at y 251 is up among the banner and buttons";
    tap({100, 250});
    step();
    EXPECT_EQ(claw->getState(), ClawNode::DIG) << "a tap at y 250 shoots";
}

TEST_F(LevelTouchTest, NothingAnswersTapsOrTheBackKeyDuringTheIntro)
{
    startLevel("1a");
    // Half way through the six-second intro.
    runFor(3);
    tap({100, 100});
    pressBack();
    step(2);
    EXPECT_NE(level()->getClawNode()->getState(), ClawNode::DIG);
    EXPECT_EQ(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog(), nullptr) << "the back key opens no pause dialog";
    EXPECT_FALSE(dialogVisibility__);
}

TEST_F(LevelTouchTest, TheDynamiteIsThrownOnlyWhileACatchIsReeledIn)
{
    Level* state = Level::sharedLevel();
    startLevel("1a");
    state->setDynamiteCount(2);  // before the playing loop fills the pool
    runFor(kIntroSeconds + 0.5);
    ASSERT_EQ(pool()->getStickCount(), 2u);
    // A little inside the pool from its origin, so that the tap lands on it and not on its corner.
    const engine::Vec2 onThePool = pool()->getPosition() + engine::Vec2(10, 5);
    // Above the line a tap cannot shoot, so the taps below test the dynamite alone.
    ASSERT_GT(onThePool.y, 250) << "the pool lies above the shooting line";

    tap(onThePool);
    runFor(0.5);
    EXPECT_EQ(state->getDynamiteCount(), 2) << "swinging: the tap on the pool does nothing";
    EXPECT_FALSE(logged("Touch on dynamite pool"));

    ClawNode* claw = aimDown();
    tap({claw->getHome().x, 100});
    while (!(bitwise__ & PLAY_PULLING_OBJECT) && now() < 30) step();
    // The loop above also gives up at 30 s of game time, so a claw that caught nothing fails here
    // instead of hanging the test.
    ASSERT_EQ(claw->getState(), ClawNode::PULL);
    ASSERT_NE(claw->getPulledLevelObjSpr(), nullptr);
    tap(onThePool);
    // Two frames for the throw to reach the count and the pool: both go from 2 to 1.
    step(2);
    EXPECT_TRUE(logged("Touch on dynamite pool"));
    EXPECT_EQ(state->getDynamiteCount(), 1);
    EXPECT_EQ(pool()->getStickCount(), 1u);
    // A second tap during the same pull must leave the remaining stick alone.
    tap(onThePool);
    step(2);
    EXPECT_EQ(state->getDynamiteCount(), 1) << "one stick per catch";

    const double blast = secondsUntilPosted("finish-pull", 20);
    EXPECT_GT(blast, 0) << "the claw comes back";
    // Counts from the start of the test, and this was its only catch.
    EXPECT_EQ(countPosted("flying-money-notification"), 0u) << "the stone was blown up: no money";
}

TEST_F(LevelTouchTest, AfterACatchIsPaidTheClawSwingsAndShootsAgain)
{
    startPlaying("1a");
    ClawNode* claw = aimDown();
    tap({100, 100});
    // Waits for the end of the payment, not just for the claw's return: from here on the claw may
    // be shot again.
    ASSERT_GT(secondsUntilPosted("resume-after-pull-notification", 20), 0) << "the stone is brought up and paid";
    step();
    EXPECT_EQ(claw->getState(), ClawNode::SCAN);
    EXPECT_GT(claw->numberOfRunningActions(), 0u) << "swinging";
    tap({100, 100});
    step();
    EXPECT_EQ(claw->getState(), ClawNode::DIG) << "a new shot";
}

TEST_F(LevelTouchTest, AfterACatchIsPaidADynamiteTapWhileTheEmptyClawSwingsThrowsNothing)
{
    Level* state = Level::sharedLevel();
    startLevel("1a");
    state->setDynamiteCount(2);  // before the playing loop fills the pool
    runFor(kIntroSeconds + 0.5);
    ClawNode* claw = aimDown();
    tap({claw->getHome().x, 100});
    ASSERT_GT(secondsUntilPosted("resume-after-pull-notification", 20), 0) << "the stone is brought up and paid";
    ASSERT_EQ(countPosted("flying-money-notification"), 1u);
    step();
    ASSERT_EQ(claw->getState(), ClawNode::SCAN) << "the empty claw swings";
    for (int press = 0; press < 3; ++press) {
        tap(pool()->getPosition() + engine::Vec2(10, 5));
        runFor(0.4);
    }
    EXPECT_EQ(state->getDynamiteCount(), 2) << "nothing is reeled in: no stick leaves the pool";
    EXPECT_EQ(pool()->getStickCount(), 2u);
    EXPECT_FALSE(logged("Touch on dynamite pool"));
    EXPECT_EQ(claw->getState(), ClawNode::SCAN) << "and the swing goes on";
}

TEST_F(LevelTouchTest, AfterABlastTheEmptyClawComesHomeInFourFifthsOfItsWayOut)
{
    Level* state = Level::sharedLevel();
    startLevel("1a");
    state->setDynamiteCount(1);
    runFor(kIntroSeconds + 0.5);
    ClawNode* claw = aimDown();
    tap({claw->getHome().x, 100});
    while (!(bitwise__ & PLAY_PULLING_OBJECT) && now() < 60) step();
    ASSERT_EQ(claw->getState(), ClawNode::PULL);
    tap(pool()->getPosition() + engine::Vec2(10, 5));
    // The stick flies for half a second; the blast takes the stone off the claw.
    float wayOut = 0;
    while (claw->getPulledLevelObjSpr() && now() < 60) {
        wayOut = claw->getPosition().length() / ClawNode::kDigSpeed;
        step();
    }
    ASSERT_EQ(claw->getPulledLevelObjSpr(), nullptr) << "blown up";
    ASSERT_GT(wayOut, 0.5f) << "the claw was still well out";
    const double home = secondsUntilPosted("finish-pull", 10);
    // The blast comes inside a frame: the claw may move up to a frame before the new pull starts.
    EXPECT_NEAR(home, 0.8 * wayOut, 2.0 / 60) << "0.8 of the " << wayOut << " s the claw takes out at its speed";
    EXPECT_EQ(countPosted("flying-money-notification"), 0u) << "nothing is paid";
}

TEST_F(LevelTouchTest, ASteepMissAtTheSideComesBackThoughThePivotIsNotQuiteInTheMiddle)
{
    startPlaying("1a");
    ClawNode* claw = aimDown();
    // The rope leaves the drum a little right of the window's middle.
    claw->setPositionX(claw->getPositionX() + 2);
    claw->start();
    // Both sides are tried because the shift makes the way to one edge longer than to the other.
    for (float steep : {60.0f, -60.0f}) {
        claw->setRotation(steep);
        tap({100, 100});
        EXPECT_GT(secondsUntilPosted("finish-pull", 10), 0) << "a miss at " << steep << " degrees comes home";
        claw->stopAllActions();
        // Puts the claw back into its swinging state, ready for another shot; the stop after it
        // keeps the swing from turning the angle that the next round sets.
        claw->swing();
        claw->stopAllActions();
    }
}

TEST_F(LevelTouchTest, TheBackKeyOpensNoNewPauseDialogWhileTheChosenEndSlidesOut)
{
    startPlaying("1a");
    level()->onPauseButtonClickListener(nullptr, 0);
    runFor(1.2);
    auto* pause = dynamic_cast<PauseDialog*>(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog());
    ASSERT_NE(pause, nullptr);
    pause->onExitLevelButtonClickListener(nullptr, 0);
    runFor(1.05);  // the dialog has slid out; the end comes 1.1 s after the press
    ASSERT_EQ(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog(), nullptr);
    // Falls into the gap of about 0.05 s in which no dialog is open but the end has not been
    // posted yet, the one moment when the back key could open another.
    pressBack();
    step();
    EXPECT_EQ(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog(), nullptr);
    EXPECT_GT(secondsUntilPosted("pause-dialog-action", 1), 0);
    // The choice made in the dialog is still the one reported.
    EXPECT_EQ(lastPostedInteger("pause-dialog-action"), COMPLETION_LEVEL_LEFT);
}

TEST_F(LevelTouchTest, TheSticksFadeInWithThePoolAtTheEndOfTheIntro)
{
    startLevel("1a");
    Level::sharedLevel()->setDynamiteCount(3);  // before the playing loop fills the pool
    runFor(kIntroSeconds - 0.5);
    // Half a second before the intro ends the pool is filled already; it is just not shown.
    ASSERT_EQ(pool()->getStickCount(), 3u);
    EXPECT_FALSE(pool()->isVisible()) << "hidden until the intro ends";
    while (bitwise__ & PLAY_INTRO_RUNNING) step();
    runFor(0.25);
    const auto* stick = pool()->getChildren().front();
    // Displayed opacity includes what the parent passes down, so it shows whether the pool's fade
    // reaches its sticks. The wide range around the middle, 127, leaves room for a frame or two.
    EXPECT_GT(stick->getDisplayedOpacity(), 60);
    EXPECT_LT(stick->getDisplayedOpacity(), 200) << "half way through the fade, the sticks show it";
    runFor(0.5);
    EXPECT_EQ(stick->getDisplayedOpacity(), 255);
}

TEST_F(LevelTouchTest, ALevelThatGoesWhileACatchIsReeledInLeavesNoPullBehindForTheNextLevel)
{
    // A big nugget straight below the pivot: reeling it in takes about 9 s.
    const float middle = engine::Director::getInstance().getWinSize().width / 2;
    writeLayout("1b", object("GoldSprite", middle, 30, R"("frame": "gold-0-0.png", "custom": {"size": 3})"));
    // Left from the pause dialog, the ending drops the catch and reels the empty claw home before
    // the menu; replaced by the host (or anything else) at once, the level gets no such chance.
    for (const bool throughTheEnding : {true, false}) {
        SCOPED_TRACE(throughTheEnding ? "through the ending" : "replaced at once");
        clearPosted();
        clearLog();
        startPlaying("1b");
        ClawNode* claw = aimDown();
        tap({claw->getHome().x, 100});
        while (!(bitwise__ & PLAY_PULLING_OBJECT) && now() < 600) step();
        ASSERT_EQ(claw->getState(), ClawNode::PULL);
        if (throughTheEnding) {
            engine::NotificationCenter::getInstance().postNotification("run-player-playing-action-done-notification",
                                                                       engine::Integer::create(COMPLETION_LEVEL_LEFT));
            const double left = now();
            while (level() && now() - left < 6) step();
            ASSERT_EQ(level(), nullptr) << "the level has gone to the menu";
        } else {
            engine::Director::getInstance().replaceScene(engine::Scene::create());
            step();
            ASSERT_EQ(level(), nullptr);
            ASSERT_EQ(countPosted("finish-pull"), 0u) << "gone before the nugget came up";
        }
        EXPECT_FALSE(bitwise__ & PLAY_PULLING_OBJECT) << "the catch went with its level";

        // The next level: a tap on the dynamite while the claw swings throws nothing.
        Level* state = Level::sharedLevel();
        startLevel("1a");
        state->setDynamiteCount(2);  // before the playing loop fills the pool
        runFor(kIntroSeconds + 0.5);
        ASSERT_EQ(pool()->getStickCount(), 2u);
        ASSERT_EQ(level()->getClawNode()->getState(), ClawNode::SCAN);
        tap(pool()->getPosition() + engine::Vec2(10, 5));
        runFor(1);
        EXPECT_EQ(state->getDynamiteCount(), 2);
        EXPECT_FALSE(logged("Touch on dynamite pool"));
        EXPECT_EQ(level()->getClawNode()->getState(), ClawNode::SCAN) << "still swinging";
        engine::Director::getInstance().replaceScene(engine::Scene::create());
        step();
    }
}

} // namespace
} // namespace leveltest
