// The view and the scenes' layouts: a scene keeps the layout it was made for, a resize shows it
// whole, scaled to fit and centred between bars of its backdrop colour, the scenes made after the
// resize are laid out anew, and input from the view reaches the scene in its own units.
#include <algorithm>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/core/ViewFit.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/SceneSchema.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "widgets_recording_renderer.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// At the layout height of 320 used below, 4:3 comes to a width of 426.67 and 2560:1080 to 758.52;
// these two widths recur in the expectations.
constexpr float kFourThree = 4.0f / 3.0f;
constexpr float kWidest = 2560.0f / 1080.0f;

// The height passes through unchanged and the width is held between the height times each end of
// the range. A 1216 × 320 view has a ratio of 3.8, so its width drops to 320 × 2.3704 = 758.52; a
// view 213.33 wide is given a layout of 426.67, wider than itself, which must then be scaled down
// to be shown.
TEST(ViewFit, ALayoutFollowsTheViewInsideTheAspectRangeAndStopsAtItsEnds)
{
    struct Case {
        Size view;
        Size expected;
    };
    const AspectRange range{kFourThree, kWidest};
    const Case cases[] = {
        {{568, 320}, {568, 320}},           // 1136 × 640
        {{426.6667f, 320}, {426.6667f, 320}},   // 1024 × 768: exactly the narrowest
        {{758.5185f, 320}, {758.5185f, 320}},   // 2560 × 1080: exactly the widest
        {{1216, 320}, {758.5185f, 320}},    // 1900 × 500: bars at the sides
        {{213.3333f, 320}, {426.6667f, 320}},   // 600 × 900: bars above and below
    };
    for (const Case& c : cases) {
        const Size layout = layoutSizeFor(c.view, range);
        EXPECT_NEAR(layout.width, c.expected.width, 0.01f) << c.view.width;
        EXPECT_FLOAT_EQ(layout.height, c.expected.height) << c.view.width;
    }
    EXPECT_EQ(layoutSizeFor({1216, 320}, {}), Size(1216, 320)) << "no range, no limit";
}

TEST(ViewFit, AFittedSceneIsWholeCentredAndTheBarsFillTheRest)
{
    struct Case {
        Size layout, view;
        float scale;
        Vec2 offset;
    };
    // The scale is the smaller of the width and height ratios, and the offset is half of what is
    // left over. For 568 × 320 in 426.67 × 320 that is 426.67 / 568 = 0.7512; the scene is then
    // 240.38 high, leaving (320 - 240.38) / 2 = 39.81 below and above. In a 1216 wide view the
    // height decides: scale 1, offset (1216 - 568) / 2 = 324.
    const Case cases[] = {
        {{568, 320}, {568, 320}, 1, {0, 0}},
        {{568, 320}, {426.6667f, 320}, 0.7512f, {0, 39.8122f}},      // 1136 × 640 made, 1024 × 768 shown
        {{568, 320}, {1216, 320}, 1, {324, 0}},                      // ... 1900 × 500 shown
        {{568, 320}, {213.3333f, 320}, 0.3756f, {0, 99.9061f}},      // ... 600 × 900 shown
        {{213.3333f, 320}, {568, 320}, 1, {177.3333f, 0}},           // a narrow scene, restored
    };
    for (const Case& c : cases) {
        const SceneFit fit = fitScene(c.layout, c.view);
        EXPECT_NEAR(fit.scale, c.scale, 1e-3f) << c.layout.width << " in " << c.view.width;
        EXPECT_TRUE(fit.offset.fuzzyEquals(c.offset, 0.01f)) << fit.offset.x << "," << fit.offset.y;
        // Scale 1 alone does not make an identity: the 1216 wide view shows the scene at scale 1
        // but moved 324 to the right.
        EXPECT_EQ(fit.isIdentity(), c.scale == 1 && c.offset == Vec2(0, 0));

        // The scene's corners land on the fitted rectangle, and back.
        const Vec2 top = fit.sceneToView().apply({c.layout.width, c.layout.height});
        EXPECT_LE(top.x, c.view.width + 0.01f);
        EXPECT_LE(top.y, c.view.height + 0.01f);
        EXPECT_TRUE(fit.viewToScene(top).fuzzyEquals({c.layout.width, c.layout.height}, 0.01f));

        // Bars and scene cover the view exactly once.
        float covered = c.layout.width * fit.scale * c.layout.height * fit.scale;
        // The areas are summed, so a bar overlapping the scene shows up as too much and a gap as
        // too little.
        for (const Rect& bar : barsBeside(fit, c.layout, c.view)) covered += bar.size.width * bar.size.height;
        EXPECT_NEAR(covered, c.view.width * c.view.height, 1.0f) << c.layout.width << " in " << c.view.width;
    }
}

class ViewFitTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Director::getInstance().setRenderer(&recorder);
    }
    // The range is held by the Director singleton and two of the tests set it; putting it back to
    // 0, 0 keeps it from reaching tests that count on layouts without limits.
    void TearDown() override
    {
        Director::getInstance().setLayoutAspectRange(0, 0);
        EngineTest::TearDown();
    }

    // The coloured triangles of the last frame in `colour`, as the area they cover.
    float areaIn(const Color3B& colour) const
    {
        float area = 0;
        for (const widgetstest::RecordedTriangles& batch : recorder.batches) {
            // Written as i + 2 < size, because size() - 2 would wrap round to a huge number for an
            // empty batch.
            for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
                // The first vertex speaks for the whole triangle, and the colours must match
                // exactly, alpha included.
                if (!(batch.vertices[i].color == Color4F::from(colour))) continue;
                const Vec2 a = batch.vertices[i].position, b = batch.vertices[i + 1].position, c = batch.vertices[i + 2].position;
                // Half the cross product of two edges is the triangle's area; its sign depends on
                // the winding, so it is dropped. A 568 × 320 rectangle arrives as two triangles of
                // 90880, which sum to 181760. Shapes that overlap are counted separately, whatever
                // hides them on screen.
                area += std::fabs((b - a).cross(c - a)) / 2;
            }
        }
        return area;
    }

    // The Director is handed this member's address. The fixture object is destroyed only after
    // TearDown, so the recorder still exists while the base class tears down.
    widgetstest::RecordingRenderer recorder;
};

TEST_F(ViewFitTest, AResizeKeepsTheRunningSceneAsItWasMadeAndTheNextSceneIsLaidOutForTheNewSize)
{
    Director& director = Director::getInstance();
    Scene* menu = runScene(Scene::create());
    ASSERT_EQ(menu->getLayoutSize(), Size(568, 320));

    // The view keeps its height of 320 and takes the window's proportions: 1024 × 320 / 768 =
    // 426.67.
    director.resizeFrame({1024, 768});
    EXPECT_NEAR(director.getViewSize().width, 426.67f, 0.01f) << "the view is the new window";
    EXPECT_EQ(director.getWinSize(), Size(568, 320)) << "what the running scene opens (a dialog) still fits its layout";
    auto* dialog = Layer::create();
    EXPECT_EQ(dialog->getContentSize(), Size(568, 320));

    // Creating the scene is enough to switch getWinSize to the new layout, before it is ever run.
    // That is why the dialog above has to be made first: after this line it would get the new
    // width.
    Scene* level = Scene::create();
    EXPECT_NEAR(level->getLayoutSize().width, 426.67f, 0.01f) << "a scene made after the resize is laid out for it";
    EXPECT_NEAR(director.getWinSize().width, 426.67f, 0.01f) << "and what its factory builds is too";
    director.replaceScene(level);
    step();
    EXPECT_NEAR(director.getWinSize().width, 426.67f, 0.01f);
}

TEST_F(ViewFitTest, AScenePartlyMadeAndDroppedGivesTheLayoutBackToTheRunningScene)
{
    Director& director = Director::getInstance();
    runScene(Scene::create());
    director.resizeFrame({600, 900});
    {
        // With no range set, 600 × 900 gives a layout 600 × 320 / 900 = 213.33 wide. The RefPtr
        // lets go at the end of the block, but the autorelease pool still holds the scene until
        // the next frame, so the old layout can be checked only after step().
        RefPtr<Scene> refused(Scene::create());
        EXPECT_NEAR(director.getWinSize().width, 213.33f, 0.01f);
    }
    step();  // the pool lets the refused scene go
    EXPECT_EQ(director.getWinSize(), Size(568, 320)) << "the running scene's layout is in force again";
}

TEST_F(ViewFitTest, SetFrameSizeLaysEverythingOutAnewWithoutFitting)
{
    Director& director = Director::getInstance();
    Scene* scene = runScene(Scene::create());
    director.setFrameSize({1024, 768});
    EXPECT_NEAR(director.getWinSize().width, 426.67f, 0.01f);
    EXPECT_NEAR(scene->getLayoutSize().width, 426.67f, 0.01f) << "start-up and tests: the stage counts as made for the size";
    step();
    // The scene is empty, so a bar is the only thing that could have put triangles into the
    // recorder.
    EXPECT_TRUE(recorder.batches.empty()) << "no bars";
}

TEST_F(ViewFitTest, AFittedSceneIsScaledIntoTheViewAndItsBackdropCoversEverythingBesideIt)
{
    Director& director = Director::getInstance();
    Scene* scene = runScene(Scene::create());
    scene->setBackdropColor({0x3E, 0x23, 0x10});
    // A square across the whole layout, and one parked off the stage on the right.
    auto* field = LayerColor::create({255, 255, 255, 255}, 568, 320);
    auto* parked = LayerColor::create({255, 0, 0, 255}, 100, 100);
    // Beyond the layout's right edge at 568. With the fit's offset of 324 it is drawn from x =
    // 924, while the right-hand bar starts at 324 + 568 = 892.
    parked->setPosition(600, 100);
    scene->addChild(field);
    scene->addChild(parked);

    director.resizeFrame({1900, 500});   // a view 1216 wide
    step();
    const SceneFit fit = fitScene({568, 320}, director.getViewSize());
    // The scale is 1 in this view, so the field covers 181760 and the bars share the remaining
    // 389120 - 181760 = 207360.
    EXPECT_NEAR(areaIn(Color3B::white()), 568 * 320 * fit.scale * fit.scale, 1.0f) << "the field, whole";
    EXPECT_NEAR(areaIn({0x3E, 0x23, 0x10}), 1216 * 320 - 568 * 320 * fit.scale * fit.scale, 1.0f) << "the bars, both sides";
    // The parked square is drawn where the fit puts it, under the right-hand bar.
    const Rect rightBar = barsBeside(fit, {568, 320}, director.getViewSize())[1];
    // Bars at the sides are listed left first, hence index 1 above. The vertices are recorded in
    // view units, so they can be compared with the bar directly.
    float parkedMinX = 1e9f;
    for (const auto& batch : recorder.batches) {
        for (const ColoredVertex& v : batch.vertices) {
            if (v.color == Color4F::from({255, 0, 0})) parkedMinX = std::min(parkedMinX, v.position.x);
        }
    }
    EXPECT_GE(parkedMinX, rightBar.getMinX()) << "what is parked off the stage lies under the bar";
    const auto firstBar = std::find_if(recorder.batches.begin(), recorder.batches.end(), [](const auto& batch) {
        return batch.vertices.front().color == Color4F::from({0x3E, 0x23, 0x10});
    });
    // If no red batch was recorded this is end(), and the comparison below fails, since no
    // iterator into the list lies beyond it.
    const auto parkedBatch = std::find_if(recorder.batches.begin(), recorder.batches.end(), [](const auto& batch) {
        return batch.vertices.front().color == Color4F::from({255, 0, 0});
    });
    EXPECT_GT(firstBar, parkedBatch) << "the bars are drawn after the scene, over it";
}

TEST_F(ViewFitTest, TouchesFromTheViewReachTheRunningSceneInItsOwnUnits)
{
    Director& director = Director::getInstance();
    runScene(Scene::create());
    EXPECT_EQ(director.convertViewToScene({100, 50}), Vec2(100, 50)) << "a scene made for the view needs nothing";
    director.resizeFrame({1900, 500});
    // The scene stands 324 units in from the left at scale 1.
    EXPECT_TRUE(director.convertViewToScene({324 + 100, 50}).fuzzyEquals({100, 50}, 0.01f));
    // The second resize is fitted from the scene's own 568 × 320 layout, not from the previous
    // view: x = 213.33 / 0.7512 = 284, y = (160 - 39.81) / 0.7512 = 160.
    director.resizeFrame({1024, 768});
    const Vec2 inScene = director.convertViewToScene({426.67f / 2, 160});
    EXPECT_TRUE(inScene.fuzzyEquals({284, 160}, 0.05f)) << inScene.x << "," << inScene.y << ": the middle stays the middle";
}

TEST_F(ViewFitTest, AFadeFromAFittedSceneCoversTheWholeViewAndEachSceneFitsItself)
{
    Director& director = Director::getInstance();
    director.setLayoutAspectRange(kFourThree, kWidest);
    Scene* first = runScene(Scene::create());
    first->setBackdropColor({10, 20, 30});
    director.resizeFrame({1900, 500});
    Scene* next = Scene::create();
    next->setBackdropColor({40, 50, 60});
    director.replaceScene(TransitionFade::create(0.7f, next));
    // The fade lasts 0.7 s and changes scenes at its middle, 0.35 s. The check at 0.2 s therefore
    // sees the outgoing scene and the one at 0.5 s the incoming scene.
    runFor(0.2);
    EXPECT_GT(areaIn({10, 20, 30}), 0) << "the outgoing scene keeps its bars during the fade";
    runFor(0.3);
    EXPECT_GT(areaIn({40, 50, 60}), 0) << "the incoming one, laid out at 21:9 at most, has its own";
    // The curtain (black, half through) reaches across the whole view, over both bars.
    float curtainLeft = 1e9f, curtainRight = 0;
    for (const auto& batch : recorder.batches) {
        for (const ColoredVertex& v : batch.vertices) {
            // Only black that is partly transparent counts as the curtain; opaque black and the
            // coloured bars are passed over.
            if (v.color.r != 0 || v.color.g != 0 || v.color.b != 0 || v.color.a <= 0 || v.color.a >= 1) continue;
            curtainLeft = std::min(curtainLeft, v.position.x);
            curtainRight = std::max(curtainRight, v.position.x);
        }
    }
    EXPECT_LE(curtainLeft, 0.01f);
    EXPECT_GE(curtainRight, 1216 - 0.01f);
    runFor(0.5);
    EXPECT_EQ(director.getRunningScene(), next);
}

TEST_F(ViewFitTest, TheGameLaysOutBetweenItsAspectsAndAWiderWindowGetsBarsFromTheStart)
{
    Director& director = Director::getInstance();
    director.setLayoutAspectRange(kFourThree, kWidest);
    // The range has to be set first, because this call lays out by it. The layout stops at 758.52
    // while the view is 1216 wide, so even a scene made for this very window has bars, 228.74 wide
    // on each side.
    director.setFrameSize({1900, 500});
    EXPECT_NEAR(director.getWinSize().width, 758.52f, 0.01f);
    EXPECT_EQ(director.getViewSize(), Size(1216, 320));
    Scene* scene = runScene(Scene::create());
    scene->setBackdropColor({1, 2, 3});
    step();
    EXPECT_NEAR(areaIn({1, 2, 3}), (1216 - 758.52f) * 320, 1.0f);
}

TEST_F(ViewFitTest, ASceneFileNamesItsBackdropAndABadOneIsMalformed)
{
    const std::string folder = dataDir();
    FileUtils::getInstance().addSearchPath(folder);
    // The stream is a temporary: it closes, and so flushes the file, at the end of this statement,
    // before the reader opens it.
    std::ofstream(folder + "/Backdrop.scene") << R"({"version": 1, "backdrop": "#3E2310", "root": {"class": "Layer"}})";
    RefPtr<SceneReader> reader(SceneReader::create(NodeLoaderLibrary::sharedLibrary()));
    Scene* scene = reader->createSceneWithNodeGraphFromFile("Backdrop");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getBackdropColor(), Color3B({0x3E, 0x23, 0x10}));

    std::vector<SceneProblem> problems =
        checkSceneDocument(nlohmann::json::parse(R"({"version": 1, "backdrop": "brown", "root": {"class": "Layer"}})"), {});
    // Problems carry the path of the faulty key. isError is checked as well, since the list can
    // also hold entries that do not make the file malformed.
    const auto bad = std::find_if(problems.begin(), problems.end(), [](const SceneProblem& p) { return p.path == "$.backdrop"; });
    ASSERT_NE(bad, problems.end());
    EXPECT_TRUE(bad->isError);
}

} // namespace
