// Scene files build the game's trees: kinds, tags and percentage layouts, and the member,
// selector and custom-property bindings reaching the right objects.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/AssetProblems.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/SceneSchema.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// The defaulted comparison takes pointers by identity and names by content, so a test can compare
// a whole list at once, including the order in which the calls came.
struct Binding {
    Ref* target;
    std::string name;
    Node* node;
    bool operator==(const Binding&) const = default;
};

struct Custom {
    Ref* target;
    std::string name;
    int value;
    bool operator==(const Custom&) const = default;
};

struct Fired {
    Ref* sender;
    std::string what;
    bool operator==(const Fired&) const = default;
};

// The game's root layer: takes two members, resolves the root's selectors, notes when it is loaded.
class RecordingLayer : public Layer, public MemberVariableAssigner, public SelectorResolver, public NodeLoaderListener {
public:
    static RecordingLayer* create() { return createAutoreleased<RecordingLayer>(); }

    // The return value steers the reader: true ends the search for a taker, false passes the
    // member on to the reader's own assigner. Declining "spareSprite" here is what lets the tests
    // watch that second step.
    bool onAssignMember(Ref* target, const char* name, Node* node) override
    {
        const std::string member = name;
        if (member != "scoreLabel" && member != "mainMenu") return false;
        members.push_back({target, member, node});
        return true;
    }
    MenuHandler onResolveMenuItemSelector(Ref*, const char* selector) override
    {
        // An empty handler means "not mine", and the reader goes on to ask its own resolver.
        if (std::string(selector) != "onQuit:") return {};
        // The handler holds a bare pointer to this layer. It is stored in a menu item inside the
        // layer's own tree, so it is not meant to be called once the layer is gone.
        return [this](Ref* sender) { fired.push_back({sender, "onQuit:"}); };
    }
    ControlHandler onResolveControlSelector(Ref*, const char* selector) override
    {
        if (std::string(selector) != "onPauseButtonClickListener:") return {};
        // The event number goes into the record, so a test can tell which control event fired and
        // not merely that one did.
        return [this](Ref* sender, unsigned event) { fired.push_back({sender, "pause/" + std::to_string(event)}); };
    }
    void onNodeLoaded(Node* node, NodeLoader* loader) override
    {
        loadedNode = node;
        loadedBy = loader;
        // Counted at the moment of the call: a later count would not show whether the children
        // were already attached when the layer was told of its load.
        childrenWhenLoaded = getChildrenCount();
    }

    std::vector<Binding> members;
    std::vector<Fired> fired;
    Node* loadedNode = nullptr;
    NodeLoader* loadedBy = nullptr;
    std::size_t childrenWhenLoaded = 0;
};

// A game sprite that takes the custom property "type" itself.
class RecordingSprite : public Sprite, public MemberVariableAssigner {
public:
    static RecordingSprite* create() { return createAutoreleased<RecordingSprite>(); }
    // Members are offered to the root or the owner, not to the node they name, so this sprite has
    // nothing to take.
    bool onAssignMember(Ref*, const char*, Node*) override { return false; }
    bool onAssignCustomProperty(Ref* target, const char* name, int value) override
    {
        // Properties other than "type" are declined and go on to the reader's assigner, as "size"
        // does in the main menu.
        if (std::string(name) != "type") return false;
        customs.push_back({target, name, value});
        return true;
    }
    std::vector<Custom> customs;
};

// Only the node that gets created is replaced; the inherited LayerLoader still applies the
// properties from the file.
class RecordingLayerLoader : public LayerLoader {
public:
    QZ_NODE_LOADER_CREATE(RecordingLayerLoader)
    Node* createNode(Node*, SceneReader&) override { return RecordingLayer::create(); }
};

// The same arrangement for sprites: the frame, position and other properties come through
// SpriteLoader.
class RecordingSpriteLoader : public SpriteLoader {
public:
    QZ_NODE_LOADER_CREATE(RecordingSpriteLoader)
    Node* createNode(Node*, SceneReader&) override { return RecordingSprite::create(); }
};

// The object that loads the file (a game scene's controller).
class Owner : public Ref, public MemberVariableAssigner, public SelectorResolver {
public:
    bool init() { return true; }
    bool onAssignMember(Ref* target, const char* name, Node* node) override
    {
        const std::string member = name;
        // "rootItself" is there to show that the root of the file can be bound to a member of the
        // owner like its descendants.
        if (member != "goldSprite" && member != "rootItself") return false;
        members.push_back({target, member, node});
        return true;
    }
    MenuHandler onResolveMenuItemSelector(Ref*, const char* selector) override
    {
        const std::string name = selector;
        if (name != "onPlay:" && name != "onSound:") return {};
        // The name is captured as a string of its own, because the handler runs long after this
        // call and the selector pointer need not be valid by then.
        return [this, name](Ref* sender) { fired.push_back({sender, name}); };
    }
    ControlHandler onResolveControlSelector(Ref*, const char*) override { return {}; }

    std::vector<Binding> members;
    std::vector<Fired> fired;
};

// The reader's own helpers: the last resort for members and custom properties, and the listener
// of nodes that are not listeners themselves.
class ReaderHelpers : public MemberVariableAssigner, public SelectorResolver, public NodeLoaderListener {
public:
    // Asked after the target itself has declined. Names other than "spareSprite" are refused here
    // too, and the reader then logs that nobody bound them.
    bool onAssignMember(Ref* target, const char* name, Node* node) override
    {
        if (std::string(name) != "spareSprite") return false;
        members.push_back({target, name, node});
        return true;
    }
    // Takes whatever property it is offered, so its list shows exactly what the nodes did not take
    // themselves.
    bool onAssignCustomProperty(Ref* target, const char* name, int value) override
    {
        customs.push_back({target, name, value});
        return true;
    }
    // Neither resolver method here finds anything, so a selector that the target declined ends up
    // in the log as resolved by nobody.
    MenuHandler onResolveMenuItemSelector(Ref*, const char*) override { return {}; }
    ControlHandler onResolveControlSelector(Ref*, const char*) override { return {}; }
    void onNodeLoaded(Node* node, NodeLoader*) override { loaded.push_back(node); }

    std::vector<Binding> members;
    std::vector<Custom> customs;
    std::vector<Node*> loaded;
};

// Each test reads a scene file through one reader whose assigner, resolver and listener are all
// the helpers object. SetUp prepares what a file may refer to (window size, search paths, frames,
// loaders) before the reader is made; the tests then compare the built tree and the recorded
// calls.
class SceneReaderTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // 16:9 on a 1138 × 640 window: 569 design units wide, not the design 480.
        Director::getInstance().setFrameSize({1138, 640});
        FileUtils::getInstance().addSearchPath(std::string(QZ_TEST_DATA_DIR) + "/scenefile/good");
        // The second path is the directory writeScene fills, so files written by a test are found
        // by name just like the shipped ones.
        FileUtils::getInstance().addSearchPath(dataDir());

        // A blank surface is enough: the tests compare frames and sizes, never pixels.
        auto* texture = Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32), "frames");
        SpriteFrameCache& cache = SpriteFrameCache::getInstance();
        // The four rectangles lie side by side in the 256 × 256 texture without overlapping. Sizes
        // here are pixels, and a design unit is four of them: this 64 × 32 frame gives a 16 × 8
        // sprite, and the 160 × 80 buttons give 40 × 20.
        gold = SpriteFrame::create(texture, Rect(0, 0, 64, 32), false, {}, {64, 32});
        button = SpriteFrame::create(texture, Rect(0, 32, 160, 80), false, {}, {160, 80});
        buttonDown = SpriteFrame::create(texture, Rect(0, 112, 160, 80), false, {}, {160, 80});
        pause = SpriteFrame::create(texture, Rect(64, 0, 32, 16), false, {}, {32, 16});
        cache.addSpriteFrame(gold, "gold.png");
        cache.addSpriteFrame(button, "button.png");
        cache.addSpriteFrame(buttonDown, "button_down.png");
        cache.addSpriteFrame(pause, "pause.png");

        library = NodeLoaderLibrary::sharedLibrary();
        // The class names written in the scene files are looked up in this library, so both must
        // be registered before a file using them is read.
        library->registerNodeLoader("RecordingLayer", RecordingLayerLoader::create());
        library->registerNodeLoader("RecordingSprite", RecordingSpriteLoader::create());
        // Held by a RefPtr, because the autorelease pool would otherwise let the owner go at the
        // first step().
        owner = createAutoreleased<Owner>();
        reader = SceneReader::create(library, &helpers, &helpers, &helpers);
    }

    // The tree goes before the owner, since its menu items hold handlers with a bare pointer to
    // the owner. All three are released while the engine is still up, ahead of the base class.
    void TearDown() override
    {
        root.reset();
        reader.reset();
        owner.reset();
        EngineTest::TearDown();
    }

    // Takes the name without its extension, as the reader does. An existing file is overwritten,
    // which lets a loop reuse one name, and the temporary stream has closed the file by the time
    // this returns.
    void writeScene(const std::string& name, const std::string& text)
    {
        std::ofstream(std::filesystem::path(dataDir()) / (name + ".scene")) << text;
    }

    // Gives null when the file is refused and also when its root is of another class. The tree is
    // kept alive by root; the returned pointer is only borrowed from it.
    RecordingLayer* readMainMenu(const Size& parentSize)
    {
        root = dynamic_cast<RecordingLayer*>(reader->readNodeGraphFromFile("main_menu", owner, parentSize));
        return root.get();
    }

    // Null stands for both a missing tag and a node of the wrong kind, as dynamic_cast passes a
    // null through, so one ASSERT_NE covers the two.
    template <class T>
    T* child(Node* parent, int tag)
    {
        return dynamic_cast<T*>(parent->getChildByTag(tag));
    }

    SpriteFrame* gold = nullptr;
    SpriteFrame* button = nullptr;
    SpriteFrame* buttonDown = nullptr;
    SpriteFrame* pause = nullptr;
    NodeLoaderLibrary* library = nullptr;
    // Declared before the reader, which keeps pointers to it: members are destroyed in reverse
    // order, so the helpers outlast the reader.
    ReaderHelpers helpers;
    RefPtr<Owner> owner;
    RefPtr<SceneReader> reader;
    RefPtr<RecordingLayer> root;
};

TEST_F(SceneReaderTest, BuildsEveryKindWithItsPropertiesAndPercentagesOfTheParentSize)
{
    // The window of 1138 × 640 gives 1138 × 320 / 640 = 569. The positions below are worked out
    // from that width, so the test stops here if it is wrong.
    ASSERT_EQ(Director::getInstance().getWinSize(), Size(569, 320));
    ASSERT_NE(readMainMenu(Director::getInstance().getWinSize()), nullptr);
    EXPECT_EQ(root->getTag(), 1);
    EXPECT_EQ(root->getContentSize(), Size(569, 320));
    // The direct children are those with tags 10, 11, 12, 20, 30 and 40; the menu's own items are
    // not among them.
    EXPECT_EQ(root->getChildrenCount(), 6u);

    auto* goldSprite = child<RecordingSprite>(root, 10);
    ASSERT_NE(goldSprite, nullptr);
    EXPECT_TRUE(goldSprite->isFrameDisplayed(gold));
    EXPECT_EQ(goldSprite->getContentSize(), Size(16, 8));
    // Halfway across: 569 / 2 = 284.5.
    EXPECT_EQ(goldSprite->getPosition(), Vec2(284.5f, 300));
    EXPECT_EQ(goldSprite->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(goldSprite->getZOrder(), 3);

    auto* score = child<Label>(root, 11);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "Score");
    EXPECT_EQ(score->getFontName(), "font/Marker Felt.ttf");
    EXPECT_FLOAT_EQ(score->getFontSize(), 20);
    EXPECT_EQ(score->getHorizontalAlignment(), TextAlignment::Left);
    EXPECT_EQ(score->getPosition(), Vec2(10, 20));

    auto* spare = child<Sprite>(root, 12);
    ASSERT_NE(spare, nullptr);
    // A percentage with an offset: a quarter of 569 plus 10 is 152.25. The comparison is fuzzy
    // because the reader's arithmetic may round differently from the expression here.
    EXPECT_TRUE(spare->getPosition().fuzzyEquals({569 * 0.25f + 10, 155}, 1e-4f));
    EXPECT_FLOAT_EQ(spare->getScaleX(), 2);
    EXPECT_FLOAT_EQ(spare->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(spare->getRotation(), 90);
    EXPECT_EQ(spare->getOpacity(), 128);
    EXPECT_EQ(spare->getColor(), (Color3B{255, 128, 0}));
    EXPECT_FALSE(spare->isVisible());

    auto* menu = child<Menu>(root, 20);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    auto* play = child<MenuItemImage>(menu, 21);
    ASSERT_NE(play, nullptr);
    // The same 284.5 as for a child of the root: percentages of the menu's children also work out
    // against a width of 569.
    EXPECT_EQ(play->getPosition(), Vec2(284.5f, 160));
    EXPECT_EQ(play->getContentSize(), Size(40, 20));
    EXPECT_TRUE(dynamic_cast<Sprite*>(play->getNormalImage())->isFrameDisplayed(button));
    EXPECT_TRUE(dynamic_cast<Sprite*>(play->getSelectedImage())->isFrameDisplayed(buttonDown));
    EXPECT_TRUE(play->hasHandler());
    auto* quit = child<MenuItemLabel>(menu, 22);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(dynamic_cast<Label*>(quit->getLabel())->getString(), "Quit");
    EXPECT_EQ(quit->getPosition(), Vec2(284.5f, 100));
    auto* sound = child<MenuItemToggle>(menu, 23);
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->getSubItems().size(), 2u);
    EXPECT_EQ(dynamic_cast<Label*>(dynamic_cast<MenuItemLabel*>(sound->getSubItems()[1].get())->getLabel())->getString(), "Sound off");
    // A toggle starts on its first item; the tap test below sees it move to the second.
    EXPECT_EQ(sound->selectedItem(), sound->getSubItems()[0].get());

    auto* pauseButton = child<ControlButton>(root, 30);
    ASSERT_NE(pauseButton, nullptr);
    // 30 units in from the right edge: 569 - 30 = 539.
    EXPECT_EQ(pauseButton->getPosition(), Vec2(539, 30));
    EXPECT_EQ(pauseButton->getTitleForState(kControlStateNormal), "Pause");
    EXPECT_EQ(pauseButton->getTitleForState(kControlStateHighlighted), "Paused");
    EXPECT_EQ(pauseButton->getTitleColorForState(kControlStateNormal), (Color3B{255, 255, 0}));
    EXPECT_EQ(pauseButton->getBackgroundSpriteFrameForState(kControlStateNormal), pause);
    // Not the size of the picture: the 32 × 16 pause frame would come to only 8 × 4 units.
    EXPECT_EQ(pauseButton->getPreferredSize(), Size(40, 20));
    EXPECT_NE(root->getChildByTag(40), nullptr);
}

TEST_F(SceneReaderTest, PercentagesFollowTheParentSizeTheReaderIsGiven)
{
    // The same layout at 4:3: the root takes the given size and its children follow it.
    ASSERT_NE(readMainMenu({427, 320}), nullptr);
    // The window is still 569 wide here, so these numbers can only come from the size passed in:
    // 427 / 2 = 213.5 and 427 - 30 = 397. The heights are equal, so the y values stay.
    EXPECT_EQ(root->getContentSize(), Size(427, 320));
    EXPECT_EQ(root->getChildByTag(10)->getPosition(), Vec2(213.5f, 300));
    EXPECT_EQ(root->getChildByTag(30)->getPosition(), Vec2(397, 30));
}

TEST_F(SceneReaderTest, MembersAndCustomPropertiesReachRootOwnerOrTheReadersAssigner)
{
    ASSERT_NE(readMainMenu(Director::getInstance().getWinSize()), nullptr);
    Node* goldSprite = root->getChildByTag(10);
    Node* score = root->getChildByTag(11);

    // The order matters to the comparison: the root's binding is made before those of its
    // descendants.
    EXPECT_EQ(owner->members, (std::vector<Binding>{{owner.get(), "rootItself", root.get()}, {owner.get(), "goldSprite", goldSprite}}));
    EXPECT_EQ(root->members, (std::vector<Binding>{{root.get(), "scoreLabel", score}, {root.get(), "mainMenu", root->getChildByTag(20)}}));
    // The root declined it: the reader's assigner gets it, still with the root as the target.
    EXPECT_EQ(helpers.members, (std::vector<Binding>{{root.get(), "spareSprite", root->getChildByTag(12)}}));
    // The root and the reader's assigner both declined this name, which costs one log line and
    // leaves the rest of the tree intact.
    EXPECT_EQ(countLogged("scene file main_menu.scene: member 'nobodyWantsMe' was bound by nobody"), 1u);

    // The node takes its own custom properties first; what it declines goes to the reader's assigner.
    EXPECT_EQ(dynamic_cast<RecordingSprite*>(goldSprite)->customs, (std::vector<Custom>{{goldSprite, "type", 1}}));
    // Two routes lead here: the sprite refused "size", while the label takes no custom properties
    // and its "digits" came straight on. In both the target is the node that carries the property.
    EXPECT_EQ(helpers.customs, (std::vector<Custom>{{goldSprite, "size", 2}, {score, "digits", 6}}));

    // A listener node hears of its load after its children; the others go to the reader's listener.
    EXPECT_EQ(root->loadedNode, root.get());
    EXPECT_EQ(root->loadedBy, library->getNodeLoader("RecordingLayer"));
    EXPECT_EQ(root->childrenWhenLoaded, 6u);
    // Six children of the root, three items in the menu and the two sub-items of the toggle make
    // 11. The root is left out, being a listener itself.
    EXPECT_EQ(helpers.loaded.size(), 11u);
    EXPECT_EQ(std::count(helpers.loaded.begin(), helpers.loaded.end(), root.get()), 0);
}

TEST_F(SceneReaderTest, TapsFireTheHandlersTheSelectorsResolvedTo)
{
    // No parent size is passed, so the tree is laid out for the current window size, 569 × 320;
    // the taps below use the positions checked in the first test.
    Scene* scene = reader->createSceneWithNodeGraphFromFile("main_menu", owner);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    runScene(scene);
    root = dynamic_cast<RecordingLayer*>(scene->getChildren()[0]);
    ASSERT_NE(root, nullptr);
    Node* menu = root->getChildByTag(20);

    tap({284.5f, 160});
    step();
    // The sender is the menu item that was tapped, not the menu around it.
    EXPECT_EQ(owner->fired, (std::vector<Fired>{{menu->getChildByTag(21), "onPlay:"}}));

    tap({284.5f, 100});
    tap({539, 30});
    step();
    // Both taps are handled, in order. The button adds a single entry for the whole press, so only
    // the touch-up-inside event reached the handler, not the touch down.
    EXPECT_EQ(root->fired, (std::vector<Fired>{{menu->getChildByTag(22), "onQuit:"},
                                               {root->getChildByTag(30), "pause/" + std::to_string(kControlEventTouchUpInside)}}));

    auto* sound = dynamic_cast<MenuItemToggle*>(menu->getChildByTag(23));
    tap({40, 40});
    step();
    // The sender is the toggle and not the sub-item on show. One tap fires the handler and moves
    // the toggle from index 0 to 1.
    EXPECT_EQ(owner->fired.back(), (Fired{sound, "onSound:"}));
    EXPECT_EQ(sound->getSelectedIndex(), 1u);
}

TEST_F(SceneReaderTest, UnresolvedBindingsAreLoggedAndTheNodeStaysWithoutThem)
{
    // Each child lacks one thing: a resolver for its selector, an owner for its selector and
    // member, or a frame in the cache.
    writeScene("loose_ends", R"({"version": 1, "root": {"class": "Menu", "children": [
        {"class": "MenuItemLabel", "text": "?", "selector": {"name": "onNothing:"}},
        {"class": "MenuItemLabel", "text": "!", "selector": {"name": "onPlay:", "target": "owner"},
         "member": {"name": "goldSprite", "target": "owner"}},
        {"class": "Sprite", "frame": "no_such_frame.png"}]}})");
    // No owner given: bindings to the owner have no target.
    Node* menu = reader->readNodeGraphFromFile("loose_ends");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 3u);
    // The root is a plain Menu that resolves nothing and the helpers return an empty handler, so
    // the item is left without one.
    EXPECT_FALSE(dynamic_cast<MenuItem*>(menu->getChildren()[0])->hasHandler());
    // The fixture's owner would have resolved "onPlay:", but it was not passed to this read.
    EXPECT_FALSE(dynamic_cast<MenuItem*>(menu->getChildren()[1])->hasHandler());
    EXPECT_EQ(countLogged("scene file loose_ends.scene: selector 'onNothing:' was resolved by nobody"), 1u);
    EXPECT_EQ(countLogged("selector 'onPlay:' targets the owner, but the reader was given none"), 1u);
    EXPECT_EQ(countLogged("member 'goldSprite' targets the owner, but the reader was given none"), 1u);
    EXPECT_EQ(countLogged("no sprite frame 'no_such_frame.png' (at $.root.children[2])"), 1u);
    // The total shows there is exactly one line for each loose end and no other complaint.
    EXPECT_EQ(logLines().size(), 4u);
}

TEST_F(SceneReaderTest, APictureOrFrameTheFileNamesAndThatIsNotThereIsAnAssetProblemAnUnboundSelectorIsNot)
{
    writeScene("missing_pictures", R"({"version": 1, "root": {"class": "Menu", "children": [
        {"class": "Sprite", "texture": "no-such-picture.png"},
        {"class": "Sprite", "frame": "no_such_frame.png"},
        {"class": "MenuItemImage", "normal": "no_such_item.png"},
        {"class": "MenuItemLabel", "text": "?", "selector": {"name": "onNothing:"}}]}})");
    std::vector<std::string> problems;
    // The listener refers to the local list, so the previous one must be back before the test
    // returns. It is restored ahead of the ASSERT below, which can leave the function early.
    AssetProblemListener before = setAssetProblemListener([&](const std::string& line) { problems.push_back(line); });
    Node* menu = reader->readNodeGraphFromFile("missing_pictures");
    setAssetProblemListener(std::move(before));

    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 4u) << "the nodes are built without their pictures";
    // Listed in the order of the children. The path of a missing texture ends in its key, while
    // that of a missing frame stops at the node. The unresolved selector is absent.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "scene file missing_pictures.scene: no image file 'no-such-picture.png' (at $.root.children[0].texture)",
                            "scene file missing_pictures.scene: no sprite frame 'no_such_frame.png' (at $.root.children[1])",
                            "scene file missing_pictures.scene: no sprite frame 'no_such_item.png' (at $.root.children[2])",
                        }))
        << "a strict run fails on each; a selector nobody resolves is the game's binding, logged only";
    EXPECT_EQ(countLogged("selector 'onNothing:' was resolved by nobody"), 1u);
}

TEST_F(SceneReaderTest, MalformedFilesGiveOneLogLineAndNoNode)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text has one fault, paired with a piece of the line expected for it. The texts are raw
    // strings, so an escape such as \n in them is decoded by the JSON parser, while the expected
    // \\x0A is a backslash and three characters as they stand in the log.
    const Case cases[] = {
        {R"({"version": 1, "root": {"class": "Node",)", "not valid JSON"},
        {R"([1, 2])", "the document is not a JSON object (at $)"},
        {R"({"root": {"class": "Node"}})", "missing 'version'"},
        {R"({"version": 2, "root": {"class": "Node"}})", "unsupported version 2"},
        {R"({"version": 1})", "missing 'root'"},
        {R"({"version": 1, "root": {"tag": 3}})", "missing 'class' (at $.root)"},
        {R"({"version": 1, "root": {"class": "GoldSprite"}})", "unknown class 'GoldSprite' (at $.root.class)"},
        // What the file says is quoted as printable text: the line stays one line.
        {R"({"version": 1, "root": {"class": "Go\nld\u0007"}})", "unknown class 'Go\\x0Ald\\x07' (at $.root.class)"},
        {R"({"version": 1, "root": {"class": "Node", "tag": "seven"}})", "'tag' must be an integer (at $.root.tag)"},
        {R"({"version": 1, "root": {"class": "Node", "position": [1]}})", "'position' must be [x, y]"},
        {R"({"version": 1, "root": {"class": "Node", "position": ["50", 0]}})", "bad percentage \"50\" in 'position' (at $.root.position[0])"},
        {R"({"version": 1, "root": {"class": "Node", "size": [0, "100%-x"]}})", "bad percentage \"100%-x\" in 'size' (at $.root.size[1])"},
        {R"({"version": 1, "root": {"class": "Node", "color": "#GG0000"}})", "'color' must be \"#RRGGBB\""},
        {R"({"version": 1, "root": {"class": "Node", "opacity": 300}})", "'opacity' must be an integer 0-255"},
        {R"({"version": 1, "root": {"class": "Node", "visible": 1}})", "'visible' must be true or false"},
        {R"({"version": 1, "root": {"class": "Node", "member": {"target": "root"}}})", "'member' needs a 'name'"},
        {R"({"version": 1, "root": {"class": "Node", "member": {"name": "a", "target": "parent"}}})", "target must be \"root\" or \"owner\""},
        {R"({"version": 1, "root": {"class": "Node", "custom": {"type": 1.5}}})", "custom property 'type' must be an integer"},
        {R"({"version": 1, "root": {"class": "Label", "alignment": "middle"}})", "'alignment' must be"},
        {R"({"version": 1, "root": {"class": "ControlButton", "titles": {"pressed": "x"}}})", "unknown control state 'pressed'"},
        {R"({"version": 1, "root": {"class": "ControlButton", "selector": {"name": "a", "events": ["tap"]}}})", "unknown control event \"tap\""},
        {R"({"version": 1, "root": {"class": "Node", "children": {"class": "Node"}}})", "'children' must be a list of nodes"},
        // Numbers beyond a double are well-formed JSON that the library still refuses, wherever they are.
        {R"({"version": 1e400, "root": {"class": "Node"}})", "not readable JSON"},
        {R"({"version": 1, "root": {"class": "Node", "rotation": -1e400}})", "not readable JSON"},
        // Beyond a float: the reader could not hold them.
        {R"({"version": 1, "root": {"class": "Node", "rotation": 1e300}})", "'rotation' is out of range (at $.root.rotation)"},
        {R"({"version": 1, "root": {"class": "Node", "position": [1e39, 0]}})", "'position' must be [x, y] of numbers"},
        {R"({"version": 1, "root": {"class": "Node", "anchor": [0, -1e39]}})", "'anchor' must be [a, b] of numbers"},
        {R"({"version": 1, "root": {"class": "Node", "scale": 1e39}})", "'scale' must be a number or [sx, sy]"},
        // The fault deep in the tree still refuses the whole file: nothing half-built escapes.
        {R"({"version": 1, "root": {"class": "Layer", "children": [{"class": "Sprite"}, {"class": "Sprite", "children": [{"class": "Label", "fontSize": "big"}]}]}})",
         "'fontSize' must be a number (at $.root.children[1].children[0].fontSize)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is emptied for each case, otherwise the count of one line would include the
        // cases before.
        clearLog();
        writeScene("broken", c.text);
        EXPECT_EQ(reader->readNodeGraphFromFile("broken", owner), nullptr);
        ASSERT_EQ(logLines().size(), 1u);
        // rfind with a start of 0 can match only at the very beginning, so this checks that the
        // line starts with the file's name.
        EXPECT_EQ(logLines()[0].rfind("scene file broken.scene: ", 0), 0u) << logLines()[0];
        EXPECT_NE(logLines()[0].find(c.problem), std::string::npos) << logLines()[0];
    }
    // None of the refused files got as far as binding a member to the owner.
    EXPECT_TRUE(owner->members.empty());
}

// `depth` nodes, each the only child of the one before.
std::string nestedNodes(int depth)
{
    // A node opens two levels, its object and its list of children, and the document around them
    // one more, so n nodes nest 2n + 1 deep.
    std::string text = R"({"version": 1, "root": )";
    for (int i = 0; i < depth; ++i) text += R"({"class": "Node", "tag": )" + std::to_string(i) + R"(, "children": [)";
    // Closes the list and the object of each node; the last brace below closes the document. The
    // JSON is well formed at whatever depth, so depth is the only ground for refusing it.
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "}";
}

TEST_F(SceneReaderTest, NestingDeeperThanTheLimitIsRefusedWithOneLineInsteadOfOverflowingTheStack)
{
    struct Case {
        std::string name;
        std::string text;
    };
    // The limit is 256, as the expected line says. The last case sits just beyond it: 256 / 2 + 1
    // = 129 nodes nest 259 levels deep.
    const Case cases[] = {
        // About 600 KB of nodes: the stack of the reader and of the checks would run out.
        {"deep_nodes", nestedNodes(20000)},
        // Brackets alone, never a node: the limit counts before anything is parsed.
        {"deep_arrays", R"({"version": 1, "root": {"class": "Node", "children": )" + std::string(300000, '[') + std::string(300000, ']') + "}}"},
        {"just_past_the_limit", nestedNodes(kSceneMaxNesting / 2 + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeScene(c.name, c.text);
        clearLog();
        EXPECT_EQ(reader->readNodeGraphFromFile(c.name), nullptr) << "a file nested too deep must give no node";
        ASSERT_EQ(logLines().size(), 1u) << "one line per refused file";
        // The whole line is compared. The path is the document itself, as the depth is counted
        // before there is a tree to point into.
        EXPECT_EQ(logLines()[0], "scene file " + c.name + ".scene: nested deeper than 256 levels (at $)");
    }

    // Brackets inside strings are text, and a tree within the limit is built whole.
    const int deepest = kSceneMaxNesting / 2 - 1;
    std::string withBrackets = nestedNodes(deepest);
    // The 127 nodes nest 255 levels deep. The name adds eight opening brackets inside a string;
    // were they counted, the depth would pass 256 and the file would be refused.
    withBrackets.insert(withBrackets.find("\"tag\""), R"("member": {"name": "[[[[{{{{", "target": "root"}, )");
    writeScene("deep_but_allowed", withBrackets);
    clearLog();
    RefPtr<Node> tree = reader->readNodeGraphFromFile("deep_but_allowed");
    ASSERT_NE(tree.get(), nullptr) << "a tree " << deepest << " nodes deep is within the limit";
    int levels = 1;
    // Walks down through the only children. The innermost node has none and ends the loop, so
    // levels, which starts at 1 for the root, comes to the number of nodes.
    for (Node* node = tree.get(); node->getChildrenCount() == 1; node = node->getChildren().front()) ++levels;
    EXPECT_EQ(levels, deepest) << "every level of the tree is built";
}

TEST_F(SceneReaderTest, MissingFilesUnregisteredClassesAndUnknownKeys)
{
    EXPECT_EQ(reader->readNodeGraphFromFile("nowhere"), nullptr);
    EXPECT_EQ(reader->createSceneWithNodeGraphFromFile("nowhere"), nullptr);
    // One line from each of the two ways to read a file; both report the missing file alike and
    // return null.
    EXPECT_EQ(countLogged("scene file nowhere.scene: cannot be found or read"), 2u);

    // A game class is known only while registered.
    writeScene("gold", R"({"version": 1, "root": {"class": "GoldSprite", "frame": "gold.png", "positon": [1, 2]}})");
    clearLog();
    EXPECT_EQ(reader->readNodeGraphFromFile("gold"), nullptr);
    EXPECT_EQ(countLogged("scene file gold.scene: unknown class 'GoldSprite'"), 1u);

    // A loader is not tied to one name: the same kind of loader serves "RecordingSprite" and now
    // "GoldSprite" as well.
    library->registerNodeLoader("GoldSprite", RecordingSpriteLoader::create());
    clearLog();
    auto* sprite = dynamic_cast<RecordingSprite*>(reader->readNodeGraphFromFile("gold"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFrameDisplayed(gold));
    // The reader lets a typo through with one line; the validator refuses it.
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    // The misspelt key was skipped, so the position kept its default and the frame was still
    // applied. This line is the only sign of it.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("unknown key 'positon' for GoldSprite, ignored (at $.root.positon)"), std::string::npos);

    // The class is looked up again at each read: the same file that has just loaded is refused
    // once its loader is gone.
    library->unregisterNodeLoader("GoldSprite");
    EXPECT_EQ(reader->readNodeGraphFromFile("gold"), nullptr);
}

} // namespace
