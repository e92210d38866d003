// While a dialog is on the stage the rest of its parent scene hears no touches, and a pausing
// dialog freezes it; the parent layer itself keeps both.
#include "dialog_fixture.h"
#include "engine/actions/Actions.h"

namespace dialogtest {
namespace {

using engine::RefPtr;

// Taps go to the world position of each node, and the counters tell which handlers were reached.
class DialogIsolationTest : public DialogTest {
protected:
    int dialogPresses = 0;

    // The panel is 200 by 120 around (240, 160), so it spans 140 to 340 across and 100 to 220 up.
    // That leaves the menu item at (60, 280) and the button at (500, 280) uncovered: a tap that
    // fails there was silenced, not blocked by the panel.
    PlainDialog* openDialog()
    {
        PlainDialog* dialog = PlainDialog::create();
        dialog->getDialogNode()->setPosition(240, 160);
        dialog->button->addTargetWithActionForControlEvents(dialog, [this](engine::Ref*, unsigned) { ++dialogPresses; },
                                                           engine::kControlEventTouchUpInside);
        director()->runWithDialog(dialog, nullptr);
        return dialog;
    }

    void tapAndStep(const engine::Node* node)
    {
        tap(centreOf(node));
        step();
    }
};

// Both ways are checked, the touch flags and real taps, since a flag alone would not show that no
// handler runs.
TEST_F(DialogIsolationTest, LayersBelowTurnDeafWhileTheDialogsOwnButtonsKeepWorking)
{
    PlainDialog* dialog = openDialog();
    step();
    for (engine::Layer* layer : parentLayers()) EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_TRUE(parent->isTouchEnabled()) << "the parent scene layer keeps its own touch handling";
    EXPECT_TRUE(dialog->button->isTouchEnabled());

    tapAndStep(parentButton);
    tapAndStep(menuItem);
    tapAndStep(dialog->button);
    EXPECT_EQ(parentButtonPresses, 0);
    EXPECT_EQ(menuPresses, 0);
    EXPECT_EQ(dialogPresses, 1);
}

TEST_F(DialogIsolationTest, ClosingTurnsTouchesOnForEveryLayerBelowEvenThoseThatWereOff)
{
    ASSERT_FALSE(quietLayer->isTouchEnabled());
    openDialog();
    step();
    director()->end(nullptr);
    // Closing does not bring back the earlier states: the quiet layer, off before the dialog
    // opened, is on afterwards. A screen that wants such a layer off has to turn it off again.
    for (engine::Layer* layer : parentLayers()) EXPECT_TRUE(layer->isTouchEnabled());
    tapAndStep(parentButton);
    tapAndStep(menuItem);
    EXPECT_EQ(parentButtonPresses, 1);
    EXPECT_EQ(menuPresses, 1);
}

TEST_F(DialogIsolationTest, ADialogOnTopSilencesTheOneBelowUntilItCloses)
{
    PlainDialog* lower = openDialog();
    // Made without openDialog, so its button has no handler and dialogPresses counts the lower
    // dialog alone.
    PlainDialog* upper = PlainDialog::create();
    // This panel reaches up to 120, while the lower button sits at (240, 140), so the tap below
    // does not land on the upper panel.
    upper->getDialogNode()->setPosition(240, 60);
    director()->runWithDialog(upper, nullptr);
    step();
    EXPECT_FALSE(lower->button->isTouchEnabled());
    EXPECT_TRUE(upper->button->isTouchEnabled());
    tapAndStep(lower->button);
    EXPECT_EQ(dialogPresses, 0);
    director()->end(nullptr);
    EXPECT_TRUE(lower->button->isTouchEnabled());
    // Each close frees one level: the lower dialog hears touches again, the scene under it stays
    // deaf.
    for (engine::Layer* layer : parentLayers()) EXPECT_FALSE(layer->isTouchEnabled()) << "the lower dialog still holds them";
    tapAndStep(lower->button);
    EXPECT_EQ(dialogPresses, 1);
}

TEST_F(DialogIsolationTest, PausingFreezesEveryNodeBelowButNotTheParentOrTheDialog)
{
    int parentTicks = 0;
    // Counts about ten times a second on the parent itself, to show that pausing goes to the nodes
    // below it and not to the layer.
    parent->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([&parentTicks] { ++parentTicks; })})));
    const unsigned effect = recordedAudio().playEffect("sound/gold.mp3", false);
    PlainDialog* dialog = openDialog();
    dialog->getDialogNode()->runAction(engine::MoveBy::create(1, {10, 0}));
    step();
    dialog->pauseParentScene();
    // The values are taken after the pause with no frame between, so any later change means
    // something kept running.
    const engine::Vec2 frozenAt = sprite->getPosition();
    const int ticksAtPause = spriteTicks;
    const int parentTicksAtPause = parentTicks;
    const float panelAtPause = dialog->getDialogNode()->getPositionX();
    runFor(0.5);
    EXPECT_EQ(sprite->getPosition(), frozenAt);
    EXPECT_EQ(spriteTicks, ticksAtPause);
    EXPECT_TRUE(recordedAudio().isEffectPaused(effect));
    EXPECT_GT(parentTicks, parentTicksAtPause) << "the parent layer itself runs on";
    EXPECT_GT(dialog->getDialogNode()->getPositionX(), panelAtPause) << "the dialog's own panel moves on";

    // Resuming lets the same move, timer and sound go on; nothing is started anew by the test.
    dialog->resumeParentScene();
    runFor(0.5);
    EXPECT_GT(sprite->getPositionX(), frozenAt.x);
    EXPECT_GT(spriteTicks, ticksAtPause);
    EXPECT_FALSE(recordedAudio().isEffectPaused(effect));
}

} // namespace
} // namespace dialogtest
