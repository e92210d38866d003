#pragma once
// The game's screens as a player reaches them, headless on the manual clock: the menu of a
// returning player (no language dialog), level 1a in play and paused, and the shop after it. The
// game runs as `quarvelin-zantor --level 1a --money 5000` would, with its own settings in a
// temporary folder; whoever draws is the director's renderer, set by the caller.
#include <filesystem>
#include <string>

#include "engine/platform/Clock.h"

namespace benchsupport {

class GameScreens {
public:
    enum class Screen { Menu, Level, PausedLevel, Shop };

    GameScreens();
    ~GameScreens();

    // Moves the game on to `screen` and lets it settle (a few seconds of its animations); the
    // screens come in the order above. False when the game never got there.
    bool reach(Screen screen);
    // One frame of game time (1/60 s) through the director.
    void step();

    static const char* nameOf(Screen screen);

    GameScreens(const GameScreens&) = delete;
    GameScreens& operator=(const GameScreens&) = delete;

private:
    // Steps until `arrived` holds or `seconds` of game time pass; then `settle` seconds more.
    template <class Arrived>
    bool stepUntil(Arrived arrived, double seconds, double settle);

    engine::ManualClock clock_;
    std::filesystem::path data_;
};

} // namespace benchsupport
