// Engine frame cost, and the cost of building and tearing down a scene, at every size.
//
// A running scene of N sprites (100 to 100,000), each with a repeat-forever sequence (move by,
// rotate by, fade to) and a per-frame update callback, drawn into the null renderer (world
// transforms and quads are computed, nothing is rasterised): engine time per frame and heap
// allocations per steady frame. Beside it, the limit: a flat loop doing the same action and
// transform math on plain structs (with the engine's portable sine and cosine, kept while the
// rotation stays). Target: engine ≤ 3.5× the flat loop at every size, 0
// allocations per steady frame.
// Building such a scene of 30,000 sprites (made, given their actions and updates, put on the
// stage, its first frame run) and tearing it down (replaced by an empty scene, its frame run, every
// node destroyed): target ≤ 50 ms each (and 3,000 for scale: the cost grows with the size, not
// faster).
// Also: the time to load a 200-node scene file.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "alternating.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/PortableMath.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameSizes[] = {100, 1000, 10000, 100000};
constexpr double kTargetFrameRatio = 3.5;
constexpr int kBuildSizes[] = {3000, 30000};
constexpr double kTargetBuildMs = 50;

class CountingSprite : public Sprite {
public:
    static inline long alive = 0;
    static inline long updated = 0;
    CountingSprite() { ++alive; }
    ~CountingSprite() override { --alive; }
    long updates = 0;
    void update(float) override
    {
        ++updates;
        ++updated;
    }
};

struct EngineScene {
    ManualClock clock;
    NullRenderer renderer{true};
    RefPtr<Texture2D> texture;

    EngineScene()
    {
        Clock::setCurrent(&clock);
        Director& director = Director::getInstance();
        director.reset();
        director.setFrameSize({1136, 640});
        director.setDesignResolutionSize(480, 320, ResolutionPolicy::FixedHeight);
        director.setContentScaleFactor(4);
        director.setRenderer(&renderer);
        texture = Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32), "bench");
    }
    explicit EngineScene(int sprites) : EngineScene()
    {
        build(sprites);
        frames(120);  // past start-up: every buffer has reached its size
    }
    // `sprites` sprites with their actions and updates, put on the stage by the next frame.
    void build(int sprites)
    {
        Scene* scene = Scene::create();
        for (int i = 0; i < sprites; ++i) {
            auto* sprite = new CountingSprite();
            sprite->initWithSpriteFrame(SpriteFrame::create(texture));
            sprite->autorelease();
            sprite->setPosition(static_cast<float>(i % 40) * 12, static_cast<float>(i / 40) * 12);
            sprite->setAnchorPoint({0.5f, 0.5f});
            sprite->runAction(RepeatForever::create(Sequence::create(
                {MoveBy::create(1.0f, {10, 5}), RotateBy::create(1.0f, 90), FadeTo::create(1.0f, 128)})));
            sprite->scheduleUpdate();
            scene->addChild(sprite);
        }
        Director::getInstance().replaceScene(scene);
    }
    ~EngineScene()
    {
        Director::getInstance().reset();
        texture = nullptr;
        AutoreleasePool::current().drain();
        Clock::setCurrent(nullptr);
    }
    // Update calls in the last frame.
    long updates() const { return lastUpdated; }
    long lastUpdated = 0;
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.advance(1.0 / 60);
            const long before = CountingSprite::updated;
            Director::getInstance().mainLoop(kFrame);
            lastUpdated = CountingSprite::updated - before;
        }
    }
};

void BM_EngineFrame(benchmark::State& state)
{
    EngineScene scene(static_cast<int>(state.range(0)));
    const uint64_t allocationsBefore = benchsupport::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        scene.frames(1);
        ++frames;
    }
    const uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["quads"] = static_cast<double>(scene.renderer.quads);
}

// ---- the limit: the same work on plain structs ------------------------------

struct FlatSprite {
    float x, y, rotation, opacity, scale = 1;
    float trigRotation = 0, cosine = 1, sine = 0;  // as a node keeps them: a move alone needs no new ones
    // The values at the start of the current part, from which flatFrame interpolates.
    float startX, startY, startRotation, startOpacity;
    double elapsed = -1;  // -1: first step still to come
    // Differs from the real parts 0 to 2, so the first frame records the start values.
    int part = -1;
    long updates = 0;
};

struct FlatQuad {
    float x[4], y[4];
};

void flatFrame(std::vector<FlatSprite>& sprites, std::vector<FlatQuad>& quads)
{
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        FlatSprite& s = sprites[i];
        // Repeat-forever of a three-part sequence, each part 1 s.
        s.elapsed = s.elapsed < 0 ? 0 : s.elapsed + kFrame;
        if (s.elapsed >= 3) s.elapsed -= 3;
        const int part = static_cast<int>(s.elapsed);
        const float t = static_cast<float>(s.elapsed - part);
        if (part != s.part) {
            s.part = part;
            s.startX = s.x;
            s.startY = s.y;
            s.startRotation = s.rotation;
            s.startOpacity = s.opacity;
        }
        if (part == 0) {
            s.x = s.startX + 10 * t;
            s.y = s.startY + 5 * t;
        } else if (part == 1) {
            s.rotation = s.startRotation + 90 * t;
        } else {
            s.opacity = s.startOpacity + (128 - s.startOpacity) * t;
        }
        ++s.updates;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        FlatSprite& s = sprites[i];
        // T(position) · R(rotation) · S(scale) · T(−anchor), then the four corners.
        // The engine's own sine and cosine, which it must use (the same bits on every processor),
        // worked out again only when the rotation changed, as the engine does.
        if (s.rotation != s.trigRotation) {
            const float r = s.rotation * 0.01745329252f;
            s.cosine = pmath::cos(r);
            s.sine = pmath::sin(r);
            s.trigRotation = s.rotation;
        }
        const float cs = s.cosine, sn = s.sine;
        const float a = cs * s.scale, b = -sn * s.scale, c = sn * s.scale, d = cs * s.scale;
        const float ax = 4, ay = 4;
        const float tx = s.x - (a * ax + c * ay), ty = s.y - (b * ax + d * ay);
        const float cornersX[4] = {0, 8, 0, 8};
        const float cornersY[4] = {0, 0, 8, 8};
        for (int k = 0; k < 4; ++k) {
            quads[i].x[k] = a * cornersX[k] + c * cornersY[k] + tx;
            quads[i].y[k] = b * cornersX[k] + d * cornersY[k] + ty;
        }
    }
}

void BM_FlatLoop(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<FlatSprite> sprites(static_cast<std::size_t>(count));
    std::vector<FlatQuad> quads(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        sprites[i].x = static_cast<float>(i % 40) * 12;
        sprites[i].y = static_cast<float>(i / 40) * 12;
        sprites[i].rotation = 0;
        sprites[i].opacity = 255;
    }
    for (auto _ : state) {
        flatFrame(sprites, quads);
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
    }
}

// ---- building and tearing down ----------------------------------------------

// Milliseconds a run, measured by hand: each run builds a fresh scene.
void BM_BuildScene(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    for (auto _ : state) {
        EngineScene scene;
        const auto start = std::chrono::steady_clock::now();
        scene.build(sprites);
        scene.frames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The scene took the stage at the end of that frame: the next one updates every sprite.
        scene.frames(1);
        if (scene.updates() != sprites) state.SkipWithError("not every sprite was updated");
    }
}

void BM_TearDownScene(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    for (auto _ : state) {
        EngineScene scene;
        scene.build(sprites);
        scene.frames(2);
        const auto start = std::chrono::steady_clock::now();
        Director::getInstance().replaceScene(Scene::create());
        scene.frames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (CountingSprite::alive != 0) state.SkipWithError("sprites outlived their scene");
    }
}

// ---- scene-file load --------------------------------------------------------

std::string twoHundredNodeScene()
{
    std::string children;
    // With the root layer, these 199 children make 200 nodes.
    for (int i = 0; i < 199; ++i) {
        if (i) children += ",\n";
        char node[256];
        // The doubled percent sign prints as one, so node 5 gets the position ["5%", 5].
        std::snprintf(node, sizeof node,
                      R"({"class": "%s", "tag": %d, "position": ["%d%%", %d], "anchor": [0.5, 0.5], "scale": 1.5, "rotation": %d})",
                      i % 3 == 0 ? "Layer" : "Node", i, i % 100, i % 320, i % 360);
        children += node;
    }
    return R"({"version": 1, "root": {"class": "Layer", "children": [)" + children + "]}}";
}

void BM_LoadSceneFile200(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "qz-bench-scene";
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(folder / "Bench200.scene") << twoHundredNodeScene();
    FileUtils::getInstance().setResourceRoot(folder.string());
    FileUtils::getInstance().setSearchPaths({});
    ManualClock clock;
    Clock::setCurrent(&clock);
    Director::getInstance().reset();
    for (auto _ : state) {
        auto* reader = SceneReader::create(NodeLoaderLibrary::sharedLibrary());
        Node* root = reader->readNodeGraphFromFile("Bench200");
        // A missing or incomplete tree marks the run as failed instead of reporting a time for it.
        if (!root || root->getChildrenCount() != 199) state.SkipWithError("the scene file did not load");
        benchmark::DoNotOptimize(root);
        // Draining inside the loop keeps autoreleased objects from piling up over the iterations,
        // and its cost is part of the measured time.
        AutoreleasePool::current().drain();
    }
    Clock::setCurrent(nullptr);
    fs::remove_all(folder);
}

// A registered benchmark's name with its argument: "BM_EngineFrame/1000".
std::string sized(const char* name, int size)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s/%d", name, size);
    return text;
}

} // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlatLoop)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene)->Arg(3000)->Arg(30000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TearDownScene)->Arg(3000)->Arg(30000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSceneFile200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter display(benchsupport::alternatingDisplayOptions());
    // At each size the frame and its limit in turns, seven rounds: their medians give the ratio.
    std::map<int, std::pair<double, double>> ratios;
    for (int size : kFrameSizes) {
        const std::string engineName = sized("BM_EngineFrame", size), flatName = sized("BM_FlatLoop", size);
        const auto medians = benchsupport::runAlternating(display, engineName, flatName, 7);
        const auto engine = medians.find(engineName);
        const auto flat = medians.find(flatName);
        if (engine != medians.end() && flat != medians.end()) ratios[size] = {engine->second.realTime, flat->second.realTime};
    }
    // Building and tearing down, three runs each at each size: the medians.
    std::map<std::string, double> buildMs;
    for (const char* name : {"BM_BuildScene", "BM_TearDownScene"}) {
        for (int size : kBuildSizes) {
            // As Google Benchmark names a run with a fixed count and a hand-kept time.
            const std::string full = sized(name, size) + "/iterations:3/manual_time";
            const auto medians = benchsupport::runAlternating(display, full, full, 1);
            if (auto found = medians.find(full); found != medians.end()) buildMs[full] = found->second.realTime;
        }
    }
    benchmark::RunSpecifiedBenchmarks(&display, "^BM_LoadSceneFile200");
    std::printf("\n");
    for (const auto& [size, times] : ratios) {
        const double ratio = times.second > 0 ? times.first / times.second : 0;
        std::printf("%6d sprites: engine frame %.1f us, flat loop %.1f us (medians of 7 alternating rounds): %.2fx the limit "
                    "(target <= %.1fx: %s)\n",
                    size, times.first, times.second, ratio, kTargetFrameRatio, ratio > 0 && ratio <= kTargetFrameRatio ? "met" : "MISSED");
    }
    for (const char* name : {"BM_BuildScene", "BM_TearDownScene"}) {
        for (int size : kBuildSizes) {
            const std::string full = sized(name, size) + "/iterations:3/manual_time";
            const double ms = buildMs.count(full) ? buildMs[full] : -1;
            const bool targeted = size == kBuildSizes[1];
            std::printf("%s %d sprites: %.1f ms%s\n", std::strcmp(name, "BM_BuildScene") == 0 ? "build" : "tear-down", size, ms,
                        targeted ? (ms >= 0 && ms <= kTargetBuildMs ? " (target <= 50 ms: met)" : " (target <= 50 ms: MISSED)") : "");
        }
    }
    benchmark::Shutdown();
    return 0;
}
