#pragma once
// The five landscapes as the level shows them: a stand-in level layer (a scenery stage with a dark
// cover of the level scene's shape) holding the layout of "Scenery<type>" with its day and night
// landscapes, on the real sheets and particle files, on the manual clock.
#include <string>

#include "GameFixture.h"
#include "Classes/scenery/BackgroundSprite.h"
#include "Classes/scenery/SceneryStage.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace scenerytest {

// The level scene's part in it: it holds the layout and the cover.
class StageLayer : public engine::Layer, public SceneryStage {
public:
    static StageLayer* create() { return engine::createAutoreleased<StageLayer>(); }
    engine::Node* getSceneryLayout() const override { return layout.get(); }
    engine::Sprite* getSceneryCover() const override { return cover.get(); }
    float getSceneryCoverScaleX() const override { return coverScaleX; }

    engine::RefPtr<engine::Node> layout;
    engine::RefPtr<engine::Sprite> cover;
    float coverScaleX = 1.6f;  // as resources/ccb/LevelScene.scene scales it
};

class SceneryTest : public gametest::GameTest {
protected:
    void SetUp() override;
    // The search paths, the game's loaders and the sheets (again after an engine reset).
    void prepare();

    // Sets the window, the background mode and the local time of day, then puts the layout of
    // `type`'s landscapes on a new running stage (one frame run). Null if it does not read.
    StageLayer* showLandscapes(const std::string& layoutName, int mode, int hour, int minute = 0, int widthPixels = 1136,
                               int heightPixels = 640);
    // The layout's day (tag 13) or night (tag 42) landscape.
    BackgroundSprite* landscape(bool night) const;

    StageLayer* stage = nullptr;
};

} // namespace scenerytest
