// Menus driven by taps through the frame loop: which item fires, what is ignored, swallowing,
// touch isolation across every layer (menus and control buttons alike), and the item kinds.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A plain item of 40 × 20 centred on `centre`, counting its activations.
MenuItem* makeItem(Vec2 centre, int* fired, Ref** sender = nullptr)
{
    // The pointers are captured as they are, so the counter and the sender slot must outlive any
    // tap on the item.
    MenuItem* item = MenuItem::create([fired, sender](Ref* from) {
        ++*fired;
        if (sender) *sender = from;
    });
    // Around (100, 100) this spans x 80 to 120 and y 90 to 110; the tap points in the tests are
    // chosen against those edges.
    item->setContentSize({40, 20});
    item->setPosition(centre);
    return item;
}

// Sizes are in pixels, four to a design unit: 160 × 80 becomes a 40 × 20 sprite.
Sprite* makeImage(int wide, int high)
{
    auto* texture = Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, SDL_PIXELFORMAT_RGBA32), "image");
    return Sprite::createWithTexture(texture);
}

// A standard (all-at-once) layer that counts the touches left for it.
class CountingLayer : public Layer {
public:
    static CountingLayer* create()
    {
        auto* layer = createAutoreleased<CountingLayer>();
        layer->setTouchEnabled(true);
        return layer;
    }
    // Adds the size of the set, not 1 per call, since one call can carry several fingers.
    void touchesBegan(const TouchSet& touches) override { began += static_cast<int>(touches.size()); }
    int began = 0;
};

// Walks the tree depth first and goes on through nodes that are not layers, so a layer below a
// plain node is reached too. It keeps no record of earlier states: switching back on enables each
// layer it finds, whatever it was before.
void setTouchEnabledOnEveryLayer(Node* node, bool enabled)
{
    if (auto* layer = dynamic_cast<Layer*>(node)) layer->setTouchEnabled(enabled);
    for (Node* child : node->getChildren()) setTouchEnabledOnEveryLayer(child, enabled);
}

// Each test starts with a running scene whose one child is an empty menu. The scene keeps the menu
// alive, so the raw pointer holds only while the menu stays in the tree.
class MenuTest : public enginetest::EngineTest {
protected:
    Scene* scene = nullptr;
    Menu* menu = nullptr;

    void SetUp() override
    {
        EngineTest::SetUp();
        scene = runScene(Scene::create());
        // Menu space = world space, to keep the numbers plain.
        menu = Menu::create();
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }
};

TEST_F(MenuTest, ATapOnAnItemFiresItOnceAndATapBesideItFiresNothing)
{
    int fired = 0;
    Ref* sender = nullptr;
    MenuItem* item = makeItem({100, 100}, &fired, &sender);
    menu->addChild(item);

    // Two units inside the right and the far y edge, 120 and 110: a hit near the corner.
    tap({118, 108});
    step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(sender, item);

    // One tap is 5 past the x edge at 120, the other 5 past the y edge at 110, so each axis is
    // tested by itself.
    tap({125, 100});
    tap({100, 115});
    step();
    EXPECT_EQ(fired, 1);
}

// Each case silences one thing, taps, restores it and taps again. The second tap shows that the
// first zero came from the silencing and not from a tap that missed.
TEST_F(MenuTest, DisabledOrHiddenItemsAndMenusIgnoreTaps)
{
    struct Case {
        const char* name;
        std::function<void(Menu*, MenuItem*, Node*)> silence;
        std::function<void(Menu*, MenuItem*, Node*)> restore;
    };
    const Case cases[] = {
        {"item disabled", [](Menu*, MenuItem* i, Node*) { i->setEnabled(false); },
         [](Menu*, MenuItem* i, Node*) { i->setEnabled(true); }},
        {"item hidden", [](Menu*, MenuItem* i, Node*) { i->setVisible(false); },
         [](Menu*, MenuItem* i, Node*) { i->setVisible(true); }},
        {"menu disabled", [](Menu* m, MenuItem*, Node*) { m->setEnabled(false); },
         [](Menu* m, MenuItem*, Node*) { m->setEnabled(true); }},
        {"menu hidden", [](Menu* m, MenuItem*, Node*) { m->setVisible(false); },
         [](Menu* m, MenuItem*, Node*) { m->setVisible(true); }},
        {"an ancestor hidden", [](Menu*, MenuItem*, Node* p) { p->setVisible(false); },
         [](Menu*, MenuItem*, Node* p) { p->setVisible(true); }},
    };
    // An extra node between scene and menu gives the last case an ancestor to hide that is neither
    // of the two.
    Node* holder = Node::create();
    scene->addChild(holder);
    holder->addChild(menu);  // taken from the scene
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        MenuItem* item = makeItem({100, 100}, &fired);
        menu->addChild(item);
        c.silence(menu, item, holder);
        tap({100, 100});
        step();
        EXPECT_EQ(fired, 0);
        c.restore(menu, item, holder);
        tap({100, 100});
        step();
        EXPECT_EQ(fired, 1);
        // The item's handler points at this round's counter, and the next item sits in the same
        // place, so the old one has to go before the round ends.
        menu->removeChild(item);
    }
}

TEST_F(MenuTest, OnlyTheItemUnderTheLiftedFingerFires)
{
    int left = 0, right = 0;
    menu->addChild(makeItem({100, 100}, &left));
    menu->addChild(makeItem({200, 100}, &right));

    // Pressed on the left item, lifted over empty space without a move in between.
    touchDown({100, 100});
    // With no move reported, the lift position itself must be checked; relying on the item
    // selected at touch down would fire the left one.
    touchUp({150, 100});
    step();
    EXPECT_EQ(left + right, 0);

    // Slid off and back before lifting.
    touchDown({100, 100});
    touchMove({150, 100});
    touchMove({105, 100});
    touchUp({105, 100});
    step();
    EXPECT_EQ(left, 1);

    // Slid onto the other item: that one is selected now and fires.
    touchDown({100, 100});
    // Selection follows the finger between items, so left stays at 1 from the step before and only
    // right counts up.
    touchMove({200, 100});
    touchUp({200, 100});
    step();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(MenuTest, AClaimedTouchIsSwallowedButAMissGoesOnToTheLayerBelow)
{
    CountingLayer* below = CountingLayer::create();
    // The lower z-order puts this layer behind the menu, so the menu is offered each touch first.
    scene->addChild(below, -1);
    int fired = 0;
    menu->addChild(makeItem({100, 100}, &fired));

    tap({100, 100});
    step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(below->began, 0);

    // No item lies here, so the menu does not claim the touch and the layer behind counts it.
    tap({300, 300});
    step();
    EXPECT_EQ(below->began, 1);
}

TEST_F(MenuTest, TurningTouchesOffOnEveryLayerSilencesMenusAndControlButtonsUntilTurnedBackOn)
{
    // A dialog's tree: a layer holding a menu, and a nested layer holding a control button.
    Layer* dialog = Layer::create();
    dialog->setTouchEnabled(true);
    scene->addChild(dialog);
    Menu* dialogMenu = Menu::create();
    dialogMenu->setPosition(0, 0);
    dialog->addChild(dialogMenu);
    int menuFired = 0;
    dialogMenu->addChild(makeItem({100, 100}, &menuFired));
    Layer* panel = Layer::create();
    dialog->addChild(panel);
    ControlButton* button = ControlButton::create();
    button->setPreferredSize({40, 20});
    button->setPosition(300, 100);
    panel->addChild(button);
    int buttonFired = 0;
    // The button is its own target, and the mask limits the action to a lift inside it, which a
    // plain tap ends with.
    button->addTargetWithActionForControlEvents(button, [&](Ref*, unsigned) { ++buttonFired; },
                                                kControlEventTouchUpInside);

    // Starting at the scene covers the nested panel and button as well as the dialog's menu.
    setTouchEnabledOnEveryLayer(scene, false);
    tap({100, 100});
    tap({300, 100});
    step();
    EXPECT_EQ(menuFired, 0);
    EXPECT_EQ(buttonFired, 0);

    setTouchEnabledOnEveryLayer(scene, true);
    tap({100, 100});
    tap({300, 100});
    step();
    EXPECT_EQ(menuFired, 1);
    EXPECT_EQ(buttonFired, 1);
}

TEST_F(MenuTest, TurningTouchesOffMidTapLeavesTheMenuReadyForTheNextTap)
{
    int fired = 0;
    menu->addChild(makeItem({100, 100}, &fired));
    touchDown({100, 100});
    // This frame delivers the press, so the menu is already tracking a touch when it is switched
    // off.
    step();
    menu->setTouchEnabled(false);
    touchUp({100, 100});
    step();
    menu->setTouchEnabled(true);
    // The lift came while touches were off, so switching off has to drop the selection itself. The
    // final count of 1 shows that the interrupted tap fired nothing and the next one fired once.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    tap({100, 100});
    step();
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, AnItemThatRemovesItsMenuFromTheHandlerIsSafe)
{
    int fired = 0;
    MenuItem* item = makeItem({100, 100}, &fired);
    // Replaces the handler from makeItem, so the count comes from here alone. The menu leaves the
    // tree while its own item is still being activated, and the test does not use the menu pointer
    // afterwards.
    item->setHandler([&](Ref*) {
        ++fired;
        menu->removeFromParent();
    });
    menu->addChild(item);
    tap({100, 100});
    // The second step runs a further frame with the menu already gone.
    step(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ToggleAdvancesAndWrapsBeforeItsHandlerRunsAndShowsOnlyTheSelectedSubItem)
{
    MenuItem* off = MenuItem::create();
    MenuItem* low = MenuItem::create();
    MenuItem* high = MenuItem::create();
    for (MenuItem* sub : {off, low, high}) sub->setContentSize({40, 20});
    std::vector<unsigned> seen;
    MenuItemToggle* toggle = MenuItemToggle::create({off, low, high}, [&](Ref* sender) {
        // The cast relies on the toggle passing itself as sender, not the sub-item shown. Reading
        // the index here records what a handler sees at the time it runs.
        seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
    });
    toggle->setPosition(100, 100);
    menu->addChild(toggle);
    EXPECT_EQ(toggle->selectedItem(), off);

    for (int i = 0; i < 4; ++i) {
        tap({100, 100});
        step();
    }
    // From index 0, four taps give 1, 2, back to 0, then 1: the index moves before the handler is
    // called. It ends on low, the one sub-item still attached as a child.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0, 1}));
    ASSERT_EQ(toggle->getChildrenCount(), 1u);
    EXPECT_EQ(toggle->getChildren().front(), low);
    EXPECT_EQ(low->getParent(), toggle);
    EXPECT_EQ(off->getParent(), nullptr);
}

TEST_F(MenuTest, LabelItemGrowsWhilePressedAndGoesBackWhenLifted)
{
    Label* text = Label::create("Play", "font/Marker Felt.ttf", 10);
    // A fixed size keeps the tap area independent of how text is measured.
    text->setContentSize({40, 20});
    int fired = 0;
    MenuItemLabel* item = MenuItemLabel::create(text, [&](Ref*) { ++fired; });
    item->setPosition(100, 100);
    menu->addChild(item);
    EXPECT_EQ(item->getContentSize(), Size(40, 20));

    touchDown({100, 100});
    step();
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    touchUp({100, 100});
    step();
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(fired, 1);

    // Disabled: greyed and deaf.
    item->setEnabled(false);
    // The grey goes on the label itself, and enabling the item again must bring back the white it
    // had before.
    EXPECT_EQ(text->getColor(), (Color3B{126, 126, 126}));
    tap({100, 100});
    step();
    EXPECT_EQ(fired, 1);
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B::white());
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState)
{
    Sprite* normal = makeImage(160, 80);
    Sprite* pressed = makeImage(160, 80);
    Sprite* disabled = makeImage(160, 80);
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, disabled);
    item->setPosition(100, 100);
    menu->addChild(item);
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    // Lists every visible image, so two showing at once would give "normal pressed " and fail the
    // comparison.
    auto shown = [&] {
        std::string looks;
        if (normal->isVisible()) looks += "normal ";
        if (pressed->isVisible()) looks += "pressed ";
        if (disabled->isVisible()) looks += "disabled ";
        return looks;
    };
    EXPECT_EQ(shown(), "normal ");
    touchDown({100, 100});
    step();
    EXPECT_EQ(shown(), "pressed ");
    touchUp({100, 100});
    step();
    EXPECT_EQ(shown(), "normal ");
    // No step follows, so setEnabled must switch the images at once rather than in the next frame.
    item->setEnabled(false);
    EXPECT_EQ(shown(), "disabled ");
}

} // namespace
