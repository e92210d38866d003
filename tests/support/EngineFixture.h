#pragma once
// The headless test fixture: the director on the manual clock with the null renderer and audio,
// a temporary data folder and the real resource tree. Tests read as the player's story:
// tap, wait, expect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Clock.h"
#include "engine/render/Renderer.h"

namespace engine {
class Node;
class Scene;
}

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames, moving the clock 1/60 s before each.
    void step(int frames = 1);
    // Runs frames for `seconds` of game time (rounded to whole frames).
    void runFor(double seconds);
    // Moves the clock without running frames (time in the background, a stopped loop).
    void advanceClock(double seconds) { clock.advance(seconds); }
    double now() const { return clock.secondsSinceEpochStart(); }

    // Input, delivered at the start of the next frame (these run that frame).
    void tap(engine::Vec2 point);
    void touchDown(engine::Vec2 point, int id = 0);
    void touchMove(engine::Vec2 point, int id = 0);
    void touchUp(engine::Vec2 point, int id = 0);
    void pressBack();

    // Makes `scene` the running scene (runs one frame).
    engine::Scene* runScene(engine::Scene* scene);

    // Log lines written since SetUp, and whether one contains `text`.
    const std::vector<std::string>& logLines() const { return logLines_; }
    bool logged(const std::string& text) const;
    std::size_t countLogged(const std::string& text) const;
    void clearLog() { logLines_.clear(); }

    // Every notification posted since SetUp, in order, with its object (held until TearDown).
    struct Posted {
        std::string name;
        engine::RefPtr<engine::Ref> object;
    };
    const std::vector<Posted>& posted() const { return posted_; }
    std::size_t countPosted(const std::string& name) const;
    // The object of the last post of `name`, or null.
    engine::Ref* lastPostedObject(const std::string& name) const;
    void clearPosted() { posted_.clear(); }

    // A fresh folder for the settings store, removed at TearDown.
    const std::string& dataDir() const { return dataDir_; }

    engine::ManualClock clock;
    engine::NullRenderer renderer;

    // Tests whose objects legitimately outlive the test (shared caches) may turn the leak check off.
    bool checkLeaks = true;

private:
    std::vector<std::string> logLines_;
    std::vector<Posted> posted_;
    std::string dataDir_;
    long liveObjectsAtStart_ = 0;
};

// The fixture with a running scene and one plain node on it, for tests of what runs on a node.
class StageTest : public EngineTest {
protected:
    void SetUp() override;

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

// Resets every engine singleton to its fresh state: scenes, actions, timers, handlers, caches,
// observers, audio. The fixture calls it at SetUp and TearDown.
void resetEngineState();

// Named frames for tests that need them without the game's sheets: blank `pixels` × `pixels`
// images in the sprite-frame cache, kept until the fixture resets it. The second form adds
// `format` with i = 0 .. count − 1 ("mouse-%d.png"), all on one texture.
void addStandInFrame(const std::string& name, int pixels = 16);
void addStandInFrames(const char* format, int count, int pixels = 16);

} // namespace enginetest
