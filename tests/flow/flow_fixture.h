#pragma once
// The whole game on its real scene files, sheets and layouts, on the manual clock: the stories of
// getting from one screen to the next. It counts what matters when a press leads somewhere: the
// full-screen scenes built, the scenes that took the stage, the dialogs shown, what the host was
// asked. Presses come as the player makes them, twice in one frame, with two fingers, with the
// back key in the same frame.
#include <map>
#include <string>
#include <vector>

#include "game/GameFixture.h"

namespace engine {
class ControlButton;
class MenuItem;
class Node;
class Scene;
}
namespace nembrisk {
class Dialog;
}
class LevelScene;
class MenuScene;
class PauseDialog;
class ShopScene;

namespace flowtest {

class FlowTest : public gametest::GameTest {
public:
    // Seconds from the start of a level to the end of its intro, when the clock starts.
    static constexpr double kIntroSeconds = 6;

    void SetUp() override;
    void TearDown() override;

public:
    // Each opens its screen in place of whatever runs (one frame run).
    MenuScene* showMenu();
    // A game at `level` with `money`, in the shop before that level.
    ShopScene* openShop(int level, float money);
    // A new game on the shipped layout `name` ("1a"), as the developer's level box starts one.
    LevelScene* startLevel(const std::string& name);
    // Starts the level and runs its intro until taps count.
    LevelScene* startPlaying(const std::string& name);
    // Level 1a at play and its pause dialog slid in (with the goal reached, if asked).
    PauseDialog* pauseDialogAtPlay(bool goalReached);

    // The layer of the scene on stage (under a transition: none), as `T`.
    template <class T>
    T* runningLayer() const
    {
        return dynamic_cast<T*>(runningLayerNode());
    }
    engine::Node* runningLayerNode() const;
    // The scene tag on stage, or -1 (none, or a transition).
    int runningSceneType() const;
    nembrisk::Dialog* topDialog() const;
    std::size_t dialogCount() const;

    // Where a finger presses a button or item: the centre of its box on screen.
    static engine::Vec2 centreOf(const engine::Node* node);
    // The menu's start item, the level's pause button, the developer screen's way back.
    static engine::MenuItem* startItem(MenuScene* menu);
    static engine::ControlButton* pauseButton(LevelScene* level);
    static engine::MenuItem* developerScreenBackItem();

    // Full-screen scene layers built by their scene files since SetUp, by class name.
    int built(const std::string& className) const;
    int builtScenes() const;
    // Tags of the scenes that took the stage since SetUp, in order.
    const std::vector<int>& stagedScenes() const { return staged_; }
    // Host calls since SetUp ("performFullScreen", "finishActivity").
    std::size_t hostCalls(const std::string& call) const;

    std::map<std::string, int> builtByClass_;
    std::vector<int> staged_;
    std::vector<std::string> hostCalls_;
};

} // namespace flowtest
