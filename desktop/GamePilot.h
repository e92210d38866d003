#pragma once
// The bot of --autoplay over a whole game: before every frame it looks at the running scene and
// hands the frame to the pilot of that screen: the menu's, the level's (AutoPlayer) or the shop's.
// Splashes, transitions and the ends of levels are waited out. With a level limit it stops
// tapping altogether once that many levels have been played and the next one begins.
// At the start of every tenth level it logs the process's memory use (peak and resident).
#include <memory>
#include <optional>

#include "desktop/AutoPlayer.h"
#include "desktop/MenuPilot.h"
#include "desktop/ShopPilot.h"

namespace engine {
class Scene;
class TouchDispatcher;
}

namespace desktop {

class GamePilot {
public:
    // Memory is logged at the start of levels that are a multiple of this.
    static constexpr int kMemoryLevelStep = 10;

    explicit GamePilot(std::optional<int> levelLimit = std::nullopt);
    void beforeFrame(engine::TouchDispatcher& touches);

    int levelsStarted() const { return levelsStarted_; }
    bool isStopped() const { return stopped_; }

private:
    // A level scene has come on: a fresh AutoPlayer for it, unless the limit is reached.
    void levelBegins();

    std::unique_ptr<AutoPlayer> level_;
    MenuPilot menu_;
    ShopPilot shop_;
    std::optional<int> levelLimit_;
    const engine::Scene* scene_ = nullptr;  // the running scene last frame
    int levelsStarted_ = 0;
    bool stopped_ = false;
};

} // namespace desktop
