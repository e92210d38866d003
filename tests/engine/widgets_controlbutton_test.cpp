// Control buttons driven by taps and drags through the frame loop: the events and their order,
// what is ignored, the looks per state, and handlers that tear the button down.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Taps and drags a button through the test's frame loop and compares the names of the events it
// sends with an expected list. The fixture puts the button in a running scene and registers one
// callback for all touch events, which turns each event into text through this function. Input
// takes effect when a frame is stepped, so a test queues touches, calls step and then looks at the
// events, the highlight or the looks.
std::string eventName(unsigned event)
{
    // Matches a single event bit; a combination of bits would fall through to "other".
    switch (event) {
    case kControlEventTouchDown: return "down";
    case kControlEventTouchDragInside: return "drag-inside";
    case kControlEventTouchDragOutside: return "drag-outside";
    case kControlEventTouchDragEnter: return "drag-enter";
    case kControlEventTouchDragExit: return "drag-exit";
    case kControlEventTouchUpInside: return "up-inside";
    case kControlEventTouchUpOutside: return "up-outside";
    case kControlEventTouchCancel: return "cancel";
    default: return "other";
    }
}

// Events are bit flags, so one registration with this mask hears all eight touch events.
constexpr unsigned kTouchEvents = kControlEventTouchDown | kControlEventTouchDragInside | kControlEventTouchDragOutside |
                                  kControlEventTouchDragEnter | kControlEventTouchDragExit | kControlEventTouchUpInside |
                                  kControlEventTouchUpOutside | kControlEventTouchCancel;

using Events = std::vector<std::string>;

class ControlButtonTest : public enginetest::EngineTest {
protected:
    // Both pointers are plain and own nothing; the button lives as long as a parent or another
    // reference holds it.
    Scene* scene = nullptr;
    ControlButton* button = nullptr;
    Events events;

    // A 40 × 20 button centred on (100, 100), journaling every touch event it sends.
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = runScene(Scene::create());
        button = ControlButton::create("OK", "font/Marker Felt.ttf", 12);
        button->setPreferredSize({40, 20});
        // Zooming would change the scale while pressed; the drag tests need the edges to stay
        // where they are.
        button->setZoomOnTouchDown(false);
        button->setPosition(100, 100);
        scene->addChild(button);
        button->addTargetWithActionForControlEvents(button, [this](Ref* sender, unsigned event) {
            EXPECT_EQ(sender, button);
            events.push_back(eventName(event));
        }, kTouchEvents);
    }
};

TEST_F(ControlButtonTest, ATapInsideSendsDownThenUpInside)
{
    // The button covers x from 80 to 120 and y from 90 to 110, so this point is inside but off the
    // centre.
    tap({115, 105});
    step();
    EXPECT_EQ(events, (Events{"down", "up-inside"}));
}

TEST_F(ControlButtonTest, DraggingReportsCrossingTheEdgeAndWhereTheFingerLifts)
{
    touchDown({100, 100});
    // The top edge is at 110, so this move crosses it and reports "drag-exit" alone; the next one,
    // which stays outside, gives "drag-outside". Coming back works the same way, with "drag-enter"
    // first and "drag-inside" after.
    touchMove({100, 140});
    touchMove({100, 150});
    touchMove({101, 101});
    touchMove({102, 102});
    touchUp({102, 102});
    step();
    EXPECT_EQ(events, (Events{"down", "drag-exit", "drag-outside", "drag-enter", "drag-inside", "up-inside"}));
    EXPECT_FALSE(button->isHighlighted());

    events.clear();
    touchDown({100, 100});
    // The touch is just queued at this point; the highlight appears with the next step.
    EXPECT_FALSE(button->isHighlighted());
    step();
    EXPECT_TRUE(button->isHighlighted());
    touchMove({200, 100});
    touchUp({200, 100});
    step();
    // Lifting at the place of the last move adds no further drag event.
    EXPECT_EQ(events, (Events{"down", "drag-exit", "up-outside"}));
}

TEST_F(ControlButtonTest, MissedDisabledOrHiddenButtonsLetTheTouchGo)
{
    struct Case {
        const char* name;
        Vec2 tapAt;
        std::function<void()> silence;
        std::function<void()> restore;
    };
    Node* holder = Node::create();
    scene->addChild(holder);
    // The holder has not been moved, so the button keeps its place at (100, 100) and the taps
    // below still aim at it.
    holder->addChild(button);  // taken from the scene
    const Case cases[] = {
        {"beside it", {125, 100}, [] {}, [] {}},
        {"disabled", {100, 100}, [this] { button->setEnabled(false); }, [this] { button->setEnabled(true); }},
        {"hidden", {100, 100}, [this] { button->setVisible(false); }, [this] { button->setVisible(true); }},
        {"hidden parent", {100, 100}, [&] { holder->setVisible(false); }, [&] { holder->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.silence();
        tap(c.tapAt);
        step();
        EXPECT_TRUE(events.empty());
        // Undoes the change so that the next case fails for its own reason alone; the tap after
        // the loop shows the button works again.
        c.restore();
    }
    tap({100, 100});
    step();
    EXPECT_EQ(events, (Events{"down", "up-inside"}));
}

TEST_F(ControlButtonTest, TitlesColoursAndBackgroundsFollowTheStateWithTheNormalOnesAsFallback)
{
    auto* texture = Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), "buttons");
    SpriteFrame* up = SpriteFrame::create(texture, Rect(0, 0, 32, 16), false, {}, {32, 16});
    // Both frames have the same size, so a change of state swaps the picture without changing the
    // scale.
    SpriteFrame* down = SpriteFrame::create(texture, Rect(0, 16, 32, 16), false, {}, {32, 16});
    button->setBackgroundSpriteFrameForState(up, kControlStateNormal);
    button->setBackgroundSpriteFrameForState(down, kControlStateHighlighted);
    button->setTitleColorForState({255, 200, 0}, kControlStateNormal);
    button->setTitleForState("Wait", kControlStateDisabled);

    // 32 × 16 px is 8 × 4 units, stretched to the preferred 40 × 20.
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    EXPECT_EQ(button->getBackgroundSprite()->displayFrame(), up);
    EXPECT_FLOAT_EQ(button->getBackgroundSprite()->getScaleX(), 5);
    EXPECT_FLOAT_EQ(button->getBackgroundSprite()->getScaleY(), 5);

    touchDown({100, 100});
    step();
    EXPECT_EQ(button->getBackgroundSprite()->displayFrame(), down);
    // No highlighted title or colour was set, so both come from the normal state, while the
    // background has its own picture.
    EXPECT_EQ(button->getTitleLabel()->getString(), "OK");
    EXPECT_EQ(button->getTitleLabel()->getColor(), (Color3B{255, 200, 0}));
    touchUp({100, 100});
    step();

    button->setEnabled(false);
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    EXPECT_EQ(button->getTitleLabel()->getString(), "Wait");
    // The disabled state was given a title but no background, so the two fall back independently
    // of each other.
    EXPECT_EQ(button->getBackgroundSprite()->displayFrame(), up);

    // Without a preferred size the normal picture sets the size.
    button->setPreferredSize({});
    EXPECT_EQ(button->getContentSize(), Size(8, 4));
}

TEST_F(ControlButtonTest, ZoomOnTouchDownGrowsTheButtonAndRestoresItsOwnScale)
{
    button->setZoomOnTouchDown(true);
    button->setScale(0.5f);
    touchDown({100, 100});
    step();
    // The zoom multiplies the button's own scale: 0.5 × 1.1 = 0.55. Setting a fixed 1.1 would fail
    // here.
    EXPECT_FLOAT_EQ(button->getScale(), 0.55f);
    touchUp({100, 100});
    step();
    // Release must return to the scale from before the press, not to 1.
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
}

TEST_F(ControlButtonTest, AHandlerMayRemoveTheButtonAndATargetOwningItDoesNotLeak)
{
    // The target is the layer that holds the button: the classic ownership loop, broken when
    // the scene leaves the stage (the leak check at tear-down proves it).
    Layer* owner = Layer::create();
    scene->addChild(owner);
    owner->addChild(button);
    int fired = 0;
    // The fixture's callback listens to the same event, so two registrations are notified by one
    // release.
    button->addTargetWithActionForControlEvents(owner, [&](Ref*, unsigned) {
        ++fired;
        // Takes the button out of the tree while it is still sending the event, so it must stay
        // alive until the dispatch has finished.
        button->removeFromParent();
    }, kControlEventTouchUpInside);
    tap({100, 100});
    step(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(owner->getChildrenCount(), 0u);

    // Unlike the first button this one stays in the layer, so its link back to the owner still
    // exists when the scene is torn down.
    ControlButton* kept = ControlButton::create();
    kept->setPreferredSize({10, 10});
    owner->addChild(kept);
    kept->addTargetWithActionForControlEvents(owner, [](Ref*, unsigned) {}, kControlEventTouchUpInside);
}

} // namespace
