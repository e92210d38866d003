#pragma once
// A level on the real scene file and art, on the manual clock: test layouts of our own go into
// the test's data folder ("ccb/Level<name>.scene") ahead of the shipped ones. Tests read as the
// player's story: start the level, let the intro run, tap, wait, expect.
#include <string>

#include "game/GameFixture.h"
#include "support/Screenshots.h"

namespace engine {
class Label;
}
class LevelScene;

namespace leveltest {

class LevelTest : public gametest::GameTest {
protected:
    // Seconds from the start of the play flow to the end of the intro, when the clock starts.
    static constexpr double kIntroSeconds = 6;

    void SetUp() override;
    void TearDown() override;

    // Writes a layout whose root holds `objects` (JSON node list) as level `name` ("1a").
    void writeLayout(const std::string& name, const std::string& objects);
    // A new game on the developer's layout `name` (level and goal from its number); one frame run.
    LevelScene* startLevel(const std::string& name);
    // Starts the level and runs the intro until taps count (the frame after it ended).
    LevelScene* startPlaying(const std::string& name);

    LevelScene* level() const;
    std::string timeShown() const;
    // The number of posts of `name` with an integer object equal to `value`.
    std::size_t countPostedWith(const std::string& name, int value) const;
    // The integer object of the last post of `name`, or -1.
    int lastPostedInteger(const std::string& name) const;
    // Game time from now until `name` is next posted (running frames), or -1 within `limit`.
    double secondsUntilPosted(const std::string& name, double limit = 30);
    // Runs frames until the running scene is tagged `sceneType` or `limit` passes; the time it took, or -1.
    double secondsUntilScene(int sceneType, double limit = 30);
};

// A level test that also draws: the text module and a camera on the director's frame, whose
// pictures are kept among the level's screenshots.
class LevelPictureTest : public LevelTest {
protected:
    // The menu's and the shop's scene factories go, the stage is cleared, then the engine's
    // textures while their renderer still lives.
    void TearDown() override;
    // From SetUp, after LevelTest::SetUp: false when no target could be made.
    bool openWindow(enginetest::WindowSize size);

    enginetest::ScreenshotCamera camera_;
};

// A layout of one object kind at a place: {"class": ..., "position": [x, y]} plus extras.
std::string object(const std::string& kind, float x, float y, const std::string& extra = "");

} // namespace leveltest
