/*
 * Starts the game for a flow test and gives the test ways to enter a scene, find its controls and
 * read back what happened. SetUp installs loaders that count the layers they build, a host that
 * records its calls and an observer that notes the tag of each staged scene. Scenes are entered by
 * replacing the Director's scene and stepping once, after which the running layer or dialog can be
 * looked up. Director, level and dialog flags are global, so TearDown resets them between tests.
 */
#include "flow_fixture.h"

#include <algorithm>
#include <memory>

#include "Classes/app/SplashScenes.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "foundation/DialogDirector.h"

namespace flowtest {

namespace {

// The game's own loader of a full-screen layer, counting what it builds.
template <class GameLoader>
class CountingLoader : public GameLoader {
public:
    // Both pointers are kept as given, so the map and the name's characters must outlive the
    // loader.
    static CountingLoader* loader(std::map<std::string, int>* counts, const char* name)
    {
        auto* loader = engine::createAutoreleased<CountingLoader>();
        loader->counts_ = counts;
        loader->name_ = name;
        return loader;
    }
    engine::Node* createNode(engine::Node* parent, engine::SceneReader& reader) override
    {
        // Counted before the game's loader runs, so an attempt that yields no node counts too; a
        // name's first build starts from zero.
        ++(*counts_)[name_];
        return GameLoader::createNode(parent, reader);
    }

private:
    std::map<std::string, int>* counts_ = nullptr;
    const char* name_ = "";
};

// Writes into the fixture's own list through a reference, so that list must outlive the host.
class RecordingHost : public HostPlatform {
public:
    explicit RecordingHost(std::vector<std::string>& calls) : calls_(calls) {}
    void performFullScreen() override { calls_.push_back("performFullScreen"); }
    void finishActivity() override { calls_.push_back("finishActivity"); }

private:
    std::vector<std::string>& calls_;
};

// Depth first, a parent before its children, so the match nearest the front of the tree wins. The
// whole subtree under `skip` is left out, not just that node.
template <class T>
T* findFirst(engine::Node* root, const engine::Node* skip = nullptr)
{
    if (!root || root == skip) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (engine::Node* child : root->getChildren()) {
        if (T* found = findFirst<T>(child, skip)) return found;
    }
    return nullptr;
}

} // namespace

void FlowTest::SetUp()
{
    GameTest::SetUp();
    launchGame();
    GameSplashScene::loadSpriteSheets();
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedLibrary();
    library->registerNodeLoader("MenuScene", CountingLoader<MenuSceneLoader>::loader(&builtByClass_, "MenuScene"));
    library->registerNodeLoader("LevelScene", CountingLoader<LevelSceneLoader>::loader(&builtByClass_, "LevelScene"));
    library->registerNodeLoader("ShopScene", CountingLoader<ShopSceneLoader>::loader(&builtByClass_, "ShopScene"));
    library->registerNodeLoader("DebugOptionScene",
                                CountingLoader<DebugOptionSceneLoader>::loader(&builtByClass_, "DebugOptionScene"));
    HostPlatform::setCurrent(std::make_unique<RecordingHost>(hostCalls_));
    // The observer captures the fixture itself and may run only while it lives. A null scene is
    // noted as -1.
    engine::Director::getInstance().setSceneChangeObserver([this](engine::Scene* scene) {
        staged_.push_back(scene ? scene->getTag() : -1);
    });
    // Past the first visits: no language dialog in the menu, no instruction before a level.
    QVPersistence* settings = QVPersistence::sharedInstance();
    settings->setRunMenuFirstTime(false);
    settings->setRunLevelFirstTime(false);
}

void FlowTest::TearDown()
{
    LevelScene::sLevel.reset();
    engine::Director::getInstance().reset();
    // A test can end in the middle of an intro; a leftover PLAY_INTRO_RUNNING bit would mislead
    // the wait in startPlaying.
    bitwise__ = 0;
    dialogVisibility__ = false;
    GameTest::TearDown();
}

MenuScene* FlowTest::showMenu()
{
    engine::Director::getInstance().replaceScene(ProjectUtils::createScene(SCENE_MENU));
    step();
    return runningLayer<MenuScene>();
}

// The reset comes first so that it cannot undo the level and money set after it. changeMoney takes
// a difference, so `money` is added to what the reset leaves.
ShopScene* FlowTest::openShop(int level, float money)
{
    Level* state = Level::sharedLevel();
    state->resetGame();
    state->setCurLevel(level);
    state->calculateGoal();
    state->changeMoney(money);
    engine::Director::getInstance().replaceScene(ProjectUtils::createScene(SCENE_SHOP));
    step();
    return runningLayer<ShopScene>();
}

LevelScene* FlowTest::startLevel(const std::string& name)
{
    Level::sharedLevel()->resetGame();
    engine::Director::getInstance().replaceScene(LevelScene::scene(name.c_str()));
    step();
    return runningLayer<LevelScene>();
}

// Runs to half a second before the intro's expected end, then steps frame by frame until the flag
// clears, so the exact last frame need not be known.
LevelScene* FlowTest::startPlaying(const std::string& name)
{
    LevelScene* level = startLevel(name);
    runFor(kIntroSeconds - 0.5);
    while (bitwise__ & PLAY_INTRO_RUNNING) step();
    step();
    return level;
}

// Calls the pause listener directly instead of tapping, then gives the dialog 1.1 seconds. Null
// when the level did not start or another kind of dialog is on top.
PauseDialog* FlowTest::pauseDialogAtPlay(bool goalReached)
{
    LevelScene* level = startPlaying("1a");
    if (!level) return nullptr;
    if (goalReached) Level::sharedLevel()->changeMoney(Level::sharedLevel()->getGoal());
    level->onPauseButtonClickListener(level, 0);
    runFor(1.1);
    return dynamic_cast<PauseDialog*>(topDialog());
}

engine::Node* FlowTest::runningLayerNode() const
{
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    if (!running || running->getChildren().empty()) return nullptr;
    return running->getChildren().front();
}

// Gives -1 while a next scene is waiting or a transition is running, so callers can poll until a
// real tag appears.
int FlowTest::runningSceneType() const
{
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* running = director.getRunningScene();
    const bool settled = running && !director.getNextScene() && !dynamic_cast<engine::TransitionScene*>(running);
    return settled ? running->getTag() : -1;
}

nembrisk::Dialog* FlowTest::topDialog() const
{
    return nembrisk::DialogDirector::sharedDirector()->getCurrentDialog();
}

std::size_t FlowTest::dialogCount() const
{
    return nembrisk::DialogDirector::sharedDirector()->getDialogCount();
}

// Halves the size in the node's own space before converting: a 40 x 20 node starts from (20, 10).
// The node must not be null.
engine::Vec2 FlowTest::centreOf(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Takes the first item that is not the exit item, looking only in menus directly under the scene.
engine::MenuItem* FlowTest::startItem(MenuScene* menu)
{
    if (!menu) return nullptr;
    for (engine::Node* child : menu->getChildren()) {
        if (!dynamic_cast<engine::Menu*>(child)) continue;
        for (engine::Node* entry : child->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItem*>(entry);
            if (item && item != menu->getExitMenuItem()) return item;
        }
    }
    return nullptr;
}

engine::ControlButton* FlowTest::pauseButton(LevelScene* level)
{
    if (!level) return nullptr;
    for (engine::Node* child : level->getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) return button;
    }
    return nullptr;
}

// The option menu is skipped because its own entries are menu items too and could be found first.
engine::MenuItem* FlowTest::developerScreenBackItem()
{
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    auto* screen = running ? findFirst<DebugOptionScene>(running) : nullptr;
    return screen ? findFirst<engine::MenuItem>(screen, screen->getOptionMenu()) : nullptr;
}

// Looks up without inserting, so asking about a class never built gives 0 and leaves the map
// unchanged.
int FlowTest::built(const std::string& className) const
{
    auto it = builtByClass_.find(className);
    return it == builtByClass_.end() ? 0 : it->second;
}

// Rebuilds add up: two menus and one shop make 3.
int FlowTest::builtScenes() const
{
    int total = 0;
    for (const auto& [name, count] : builtByClass_) total += count;
    return total;
}

std::size_t FlowTest::hostCalls(const std::string& call) const
{
    return static_cast<std::size_t>(std::count(hostCalls_.begin(), hostCalls_.end(), call));
}

} // namespace flowtest
