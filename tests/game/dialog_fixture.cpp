/*
 * Builds the stage the dialog tests play on and the small dialog they open over it. SetUp makes
 * the game's files and loaders available, fills one parent layer with nodes that react to touch or
 * time, runs the scene and only then names that layer as the director's parent. The handlers count
 * presses and ticks in the fixture's fields, which the tests read to see whether a node was
 * reached. TearDown drops the director before the base class takes the stage down.
 */
#include "dialog_fixture.h"

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/app/SplashScenes.h"
#include "engine/actions/Actions.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace dialogtest {

using namespace engine;

bool PlainDialog::init()
{
    // The panel is added only once the base dialog is set up; a false result here makes the whole
    // init fail.
    if (!Dialog::init()) return false;
    Node* panel = Node::create();
    panel->setContentSize({200, 120});
    panel->setAnchorPoint({0.5f, 0.5f});
    addChild(panel);
    setDialogNode(panel);
    button = ControlButton::create("OK", "font/Marker Felt.ttf", 16);
    button->setPreferredSize({80, 30});
    // In the panel's own coordinates: 100 is the middle of its 200 width.
    button->setPosition(100, 40);
    panel->addChild(button);
    return true;
}

void DialogTest::SetUp()
{
    GameTest::SetUp();
    std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    FileUtils::getInstance().setSearchPaths(paths);
    GameApplication().registerLoaders();
    GameSplashScene::loadSpriteSheets();

    Scene* scene = Scene::create();
    parent = Layer::create();
    parent->setTouchEnabled(true);
    scene->addChild(parent);

    menuItem = MenuItem::create([this](Ref*) { ++menuPresses; });
    menuItem->setContentSize({60, 30});
    menuItem->setPosition(60, 280);
    menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(menuItem);
    parent->addChild(menu);

    parentButton = ControlButton::create("Go", "font/Marker Felt.ttf", 16);
    parentButton->setPreferredSize({60, 30});
    parentButton->setPosition(500, 280);
    parentButton->addTargetWithActionForControlEvents(parent, [this](Ref*, unsigned) { ++parentButtonPresses; },
                                                      kControlEventTouchUpInside);
    parent->addChild(parentButton);

    // Touches are never turned on here, so tests can see what closing a dialog does to a layer
    // that was off before.
    quietLayer = Layer::create();
    parent->addChild(quietLayer);

    // A plain node between parent and layer, so only a search through the whole tree finds the
    // nested layer.
    Node* holder = Node::create();
    nestedLayer = Layer::create();
    nestedLayer->setTouchEnabled(true);
    holder->addChild(nestedLayer);
    parent->addChild(holder);

    sprite = Sprite::create();
    sprite->setPosition(10, 10);
    // Endless movement and a timer: two separate signs of whether the scene is frozen.
    sprite->runAction(RepeatForever::create(MoveBy::create(1, {60, 0})));
    sprite->schedule("tick", [this](float) { ++spriteTicks; });
    parent->addChild(sprite);

    runScene(scene);
    director()->setParentScene(parent);
}

void DialogTest::TearDown()
{
    nembrisk::DialogDirector::destroySharedDirector();
    GameTest::TearDown();
}

Vec2 DialogTest::centreOf(const Node* node)
{
    // For an 80 by 30 button the point is (40, 15) in its own space, then carried into world
    // space.
    const Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::vector<Layer*> DialogTest::parentLayers() const
{
    // The parent is left out because it keeps its touches while a dialog is open.
    return {menu, parentButton, quietLayer, nestedLayer};
}

} // namespace dialogtest
