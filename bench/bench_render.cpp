// Renderer frame cost, offscreen at 1136 × 640 on SDL's software renderer.
//
// The scene: the game splash picture over the whole window and 500 sprites showing frames of the
// game's three sheets, every fifth one turned. Measured: the median
// time per frame through our renderer (scene visit, drawQuad batching, SDL_RenderGeometry, present)
// and heap allocations per steady frame. Beside it, the limit: the same 501 quads, already in
// pixels, handed straight to SDL_RenderGeometry on the same kind of renderer.
// Target: ours ≤ 1.15× the straight calls, 0 allocations per steady frame.
// Also printed: the game's start-up time to its first drawn frame, and the peak resident memory
// once the game splash has loaded the sheets; and what one frame of each of the game's screens
// costs (the menu, level 1a in play and paused, the shop; game_screens.h): drawn whole, and as the
// window draws it (desktop/UnchangedFrameSkipper: nothing when nothing changed, else only the
// changed areas), with CPU milliseconds, draw calls (SDL_RenderGeometry) and pixels filled.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "alternating.h"
#include "Classes/app/GameApplication.h"
#include "Classes/core/GameTypes.h"
#include "desktop/UnchangedFrameSkipper.h"
#include "game_screens.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Value.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kFrameWide = 1136;
constexpr int kFrameHigh = 640;
constexpr int kSprites = 500;
constexpr const char* kSheets[] = {"general-sheet.plist", "level-sheet.plist", "explosion-sheet.plist"};

// Every frame name of a sheet (sorted).
std::vector<std::string> frameNamesOf(const std::string& sheet)
{
    std::vector<std::string> names;
    Dictionary* plist = PropertyList::readDictionaryFromFile(sheet);
    const auto* frames = plist ? plist->objectForKeyAs<Dictionary>("frames") : nullptr;
    if (frames) names = frames->allKeys();
    return names;
}

// The whole benchmark scene in one place: the game splash picture stretched over the window, and
// 500 sprites cycling through every frame of the game's three sheets, every fifth one turned.
Scene* buildBenchScene()
{
    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(QZ_RESOURCE_DIR);
    files.setSearchPaths({"resources-ipadhd"});
    std::vector<std::string> frameNames;
    for (const char* sheet : kSheets) {
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        for (std::string& name : frameNamesOf(sheet)) frameNames.push_back(std::move(name));
    }

    const Size win = Director::getInstance().getWinSize();
    Scene* scene = Scene::create();
    Sprite* backdrop = Sprite::create("game-splash.png");
    backdrop->setPosition(win.width / 2, win.height / 2);
    backdrop->setScaleX(win.width / backdrop->getContentSize().width);
    scene->addChild(backdrop);

    for (int i = 0; i < kSprites && !frameNames.empty(); ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frameNames[static_cast<std::size_t>(i) % frameNames.size()]);
        // Spread over the screen by a fixed scramble, so every run draws the same picture.
        const unsigned h = static_cast<unsigned>(i) * 2654435761u;
        sprite->setPosition(static_cast<float>(h % 1000) / 1000 * win.width, static_cast<float>((h >> 10) % 1000) / 1000 * win.height);
        if (i % 5 == 0) sprite->setRotation(static_cast<float>(i * 7 % 360));
        scene->addChild(sprite);
    }
    return scene;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Frame = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The director set up for the frame size, with our offscreen renderer and the bench scene.
struct OurRenderer {
    ManualClock clock;
    std::unique_ptr<SdlRenderer> renderer;
    Scene* scene = nullptr;

    OurRenderer()
    {
        Clock::setCurrent(&clock);
        Director& director = Director::getInstance();
        director.reset();
        director.setFrameSize({kFrameWide, kFrameHigh});
        director.setDesignResolutionSize(480, 320, ResolutionPolicy::FixedHeight);
        director.setContentScaleFactor(4);
        renderer = SdlRenderer::createOffscreen(kFrameWide, kFrameHigh);
        director.setRenderer(renderer.get());
        scene = buildBenchScene();
        director.runWithScene(scene);
        for (int i = 0; i < 3; ++i) {  // on stage, textures uploaded, batch buffers at full size
            clock.advance(1.0 / 60);
            director.mainLoop(1.0f / 60);
        }
    }
    ~OurRenderer()
    {
        Director::getInstance().reset();
        AutoreleasePool::current().drain();
        renderer.reset();
        Clock::setCurrent(nullptr);
    }
    void frame()
    {
        renderer->beginFrame();
        scene->visit(*renderer, AffineTransform::identity(), 255);
        renderer->endFrame();
    }
};

// Records the quads a scene draws, for the straight calls.
class QuadRecorder final : public Renderer {
public:
    struct Quad {
        const Texture2D* texture;
        TexturedVertex corners[4];
    };
    std::vector<Quad> quads;
    bool needsFrames() const override { return true; }
    void beginFrame() override { quads.clear(); }
    void drawQuad(const Texture2D* texture, const TexturedVertex corners[4], BlendFunc) override
    {
        quads.push_back({texture, {corners[0], corners[1], corners[2], corners[3]}});
    }
    void drawTriangles(const ColoredVertex*, std::size_t, BlendFunc) override {}
    void endFrame() override {}
};

// SDL's built-in blend modes take straight alpha; our textures hold premultiplied pixels.
std::vector<uint8_t> straightAlpha(const SDL_Surface& surface)
{
    std::vector<uint8_t> out(static_cast<std::size_t>(surface.w) * surface.h * 4);
    for (int y = 0; y < surface.h; ++y) {
        const auto* in = static_cast<const uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        uint8_t* o = out.data() + static_cast<std::size_t>(y) * surface.w * 4;
        for (int x = 0; x < surface.w * 4; x += 4) {
            const unsigned a = in[x + 3];
            for (int c = 0; c < 3; ++c) o[x + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (in[x + c] * 255u + a / 2) / a));
            o[x + 3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

// The limit: a software renderer on its own surface, one SDL_RenderGeometry call per run of quads
// on one texture, vertices already in pixels.
struct StraightCalls {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;

    explicit StraightCalls(const std::vector<QuadRecorder::Quad>& quads)
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWide, kFrameHigh, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        const float scale = Director::getInstance().getDesignToPixelScale();
        std::map<const Texture2D*, SDL_Texture*> uploaded;
        for (const auto& quad : quads) {
            SDL_Texture*& texture = uploaded[quad.texture];
            if (!texture) {
                const SDL_Surface* pixels = quad.texture->getSurface();
                texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
                const std::vector<uint8_t> straight = straightAlpha(*pixels);
                SDL_UpdateTexture(texture, nullptr, straight.data(), pixels->w * 4);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
            if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, {}, {}});
            Run& run = runs.back();
            const int base = static_cast<int>(run.vertices.size());
            for (const TexturedVertex& v : quad.corners) {
                // Whole pixels, as SDL's software renderer would truncate them anyway.
                run.vertices.push_back({{std::nearbyint(v.position.x * scale), std::nearbyint(kFrameHigh - v.position.y * scale)},
                                        {v.color.r, v.color.g, v.color.b, v.color.a},
                                        {v.texCoord.x, v.texCoord.y}});
            }
            for (int k : {0, 1, 2, 2, 1, 3}) run.indices.push_back(base + k);
        }
    }
    ~StraightCalls()
    {
        SDL_DestroyRenderer(sdl);  // frees its textures
        SDL_FreeSurface(surface);
    }
    void frame()
    {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Run& run : runs) {
            SDL_RenderGeometry(sdl, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        SDL_RenderPresent(sdl);
    }
};

std::vector<QuadRecorder::Quad> recordQuads(Scene* scene)
{
    QuadRecorder recorder;
    recorder.beginFrame();
    scene->visit(recorder, AffineTransform::identity(), 255);
    return recorder.quads;
}

void BM_OurRenderer(benchmark::State& state)
{
    OurRenderer ours;
    const uint64_t allocationsBefore = benchsupport::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        ours.frame();
        ++frames;
    }
    const uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_StraightRenderGeometry(benchmark::State& state)
{
    OurRenderer ours;  // for the scene, the mapping and the textures' pixels
    StraightCalls straight(recordQuads(ours.scene));
    for (auto _ : state) straight.frame();
    state.counters["quads"] = static_cast<double>(recordQuads(ours.scene).size());
}

// Both ways must draw the same picture, or the comparison means nothing.
void checkSamePicture()
{
    OurRenderer ours;
    StraightCalls straight(recordQuads(ours.scene));
    ours.frame();
    straight.frame();
    const Frame a(ours.renderer->readPixels());
    long differing = 0;
    for (int y = 0; y < kFrameHigh; ++y) {
        const auto* pa = static_cast<const uint8_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* pb = static_cast<const uint8_t*>(straight.surface->pixels) + static_cast<std::ptrdiff_t>(y) * straight.surface->pitch;
        for (int x = 0; x < kFrameWide * 4; x += 4) differing += std::memcmp(pa + x, pb + x, 4) != 0;
    }
    std::printf("same picture check: %ld of %d pixels differ\n", differing, kFrameWide * kFrameHigh);
}

// Peak resident memory of the process so far, in MiB (VmHWM), or -1 where /proc does not say.
double peakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

// The game from its launch: wall time to the first drawn frame, then (on the manual clock) on to
// the game splash, which loads the sheets.
void reportStartup()
{
    ManualClock clock;
    Clock::setCurrent(&clock);
    Director& director = Director::getInstance();
    director.reset();
    FileUtils::getInstance().setResourceRoot(QZ_RESOURCE_DIR);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(kFrameWide, kFrameHigh);
    director.setRenderer(renderer.get());

    const auto start = std::chrono::steady_clock::now();
    GameApplication::install();
    onSurfaceCreated(kFrameWide, kFrameHigh);
    clock.advance(1.0 / 60);
    director.mainLoop(1.0f / 60);  // the maker splash enters and is drawn
    const double firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    director.setRenderer(nullptr);  // the frames in between need no pixels
    for (int frame = 0; frame < 600 && !(director.getRunningScene() && director.getRunningScene()->getTag() == SCENE_GAME_SPLASH); ++frame) {
        clock.advance(1.0 / 60);
        director.mainLoop(1.0f / 60);
    }
    std::printf("start-up to the first drawn frame: %.1f ms; peak resident memory with the sheets loaded: %.1f MiB (%zu frames cached)\n",
                firstFrameMs, peakResidentMiB(), SpriteFrameCache::getInstance().count());

    destroyApplication();
    director.reset();
    AutoreleasePool::current().drain();
    renderer.reset();
    Clock::setCurrent(nullptr);
}

// ---- the game's screens ---------------------------------------------------------

constexpr int kScreenFrames = 180;  // three seconds of each screen
constexpr double kScreenPixels = static_cast<double>(kFrameWide) * kFrameHigh;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double medianOf(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double meanOf(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

struct FrameCost {
    std::vector<double> ms, calls, pixels;
    void add(double spentMs, const SdlRenderer::FrameStats& stats, bool drawn)
    {
        ms.push_back(spentMs);
        calls.push_back(drawn ? stats.drawCalls : 0);
        pixels.push_back(drawn ? stats.pixelsFilled : 0);
    }
};

long differingPixels(SdlRenderer& a, SdlRenderer& b)
{
    const Frame pa(a.readPixels());
    const Frame pb(b.readPixels());
    if (!pa || !pb) return -1;
    long differing = 0;
    for (int y = 0; y < kFrameHigh; ++y) {
        const auto* ra = static_cast<const uint8_t*>(pa->pixels) + static_cast<std::ptrdiff_t>(y) * pa->pitch;
        const auto* rb = static_cast<const uint8_t*>(pb->pixels) + static_cast<std::ptrdiff_t>(y) * pb->pitch;
        for (int x = 0; x < kFrameWide * 4; x += 4) differing += std::memcmp(ra + x, rb + x, 4) != 0;
    }
    return differing;
}

// Each screen for three seconds of its animations: every frame is drawn whole into one target and
// through the window's frame skipper into another; only the drawing is timed (CPU time of this
// thread), not the game's update.
void reportScreenCosts()
{
    using benchsupport::GameScreens;
    GameScreens screens;
    std::unique_ptr<SdlRenderer> whole = SdlRenderer::createOffscreen(kFrameWide, kFrameHigh);
    std::unique_ptr<SdlRenderer> window = SdlRenderer::createOffscreen(kFrameWide, kFrameHigh);
    whole->setMeasuresFill(true);
    window->setMeasuresFill(true);
    // The window's software GL redraws the changed areas; here SDL's software renderer stands in.
    window->setPartialFramesOnSoftware(true);
    desktop::UnchangedFrameSkipper skipper(*window);
    Director& director = Director::getInstance();
    std::printf("\none frame of each screen at %dx%d on SDL's software renderer, over %d frames (drawing only; "
                "pixels filled in screens of %dx%d):\n",
                kFrameWide, kFrameHigh, kScreenFrames, kFrameWide, kFrameHigh);
    std::printf("  %-14s | drawn whole: median ms, calls, pixels | as the window draws it: mean ms, calls, pixels, "
                "frames drawn (of them in part), allocations per steady frame | pixels unlike the whole frame\n",
                "screen");
    for (GameScreens::Screen screen : {GameScreens::Screen::Menu, GameScreens::Screen::Level, GameScreens::Screen::PausedLevel,
                                       GameScreens::Screen::Shop}) {
        director.setRenderer(nullptr);
        if (!screens.reach(screen)) {
            std::printf("  %-14s | not reached\n", GameScreens::nameOf(screen));
            continue;
        }
        skipper.invalidate();
        FrameCost wholeCost, windowCost;
        uint64_t windowAllocations = 0;
        const uint64_t drawnBefore = skipper.framesDrawn(), inPartBefore = skipper.framesDrawnInPart();
        for (int frame = 0; frame < kScreenFrames; ++frame) {
            screens.step();
            Scene* scene = director.getRunningScene();
            double start = threadCpuMs();
            whole->beginFrame();
            scene->visit(*whole, AffineTransform::identity(), 255);
            whole->endFrame();
            wholeCost.add(threadCpuMs() - start, whole->lastFrameStats(), true);
            start = threadCpuMs();
            const uint64_t allocationsBefore = benchsupport::allocationCount();
            skipper.beginFrame();
            scene->visit(skipper, AffineTransform::identity(), 255);
            skipper.endFrame();
            // The first frame is drawn whole (nothing on screen yet): the steady ones are the cost.
            if (frame > 0) windowCost.add(threadCpuMs() - start, window->lastFrameStats(), skipper.lastFrameDrawn());
            // The record buffers reach their size in the first frames; steady ones allocate nothing.
            if (frame >= kScreenFrames / 2) windowAllocations += benchsupport::allocationCount() - allocationsBefore;
        }
        std::printf("  %-14s | %6.2f ms %5.0f %5.2f | %6.2f ms %5.1f %5.3f  %3llu (%llu)  %4.2f | %ld\n", GameScreens::nameOf(screen),
                    medianOf(wholeCost.ms), medianOf(wholeCost.calls), medianOf(wholeCost.pixels) / kScreenPixels,
                    meanOf(windowCost.ms), meanOf(windowCost.calls), meanOf(windowCost.pixels) / kScreenPixels,
                    static_cast<unsigned long long>(skipper.framesDrawn() - drawnBefore - 1),
                    static_cast<unsigned long long>(skipper.framesDrawnInPart() - inPartBefore),
                    static_cast<double>(windowAllocations) / (kScreenFrames / 2), differingPixels(*whole, *window));
    }
    director.setRenderer(nullptr);
    std::printf("  (the last column: SDL's software renderer samples a scaled picture a shade differently where an area's edge clips "
                "it; OpenGL's scissor, which the window uses, does not)\n");
}

} // namespace

BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightRenderGeometry)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    reportStartup();
    reportScreenCosts();
    checkSamePicture();
    benchmark::ConsoleReporter display(benchsupport::alternatingDisplayOptions());
    // Our renderer and its limit in turns, seven rounds: their medians give the ratio.
    const auto medians = benchsupport::runAlternating(display, "BM_OurRenderer", "BM_StraightRenderGeometry", 7);
    const auto ours = medians.find("BM_OurRenderer");
    const auto straight = medians.find("BM_StraightRenderGeometry");
    if (ours != medians.end() && straight != medians.end() && straight->second.realTime > 0) {
        const auto allocs = ours->second.counters.find("allocs_per_frame");
        std::printf("\nour renderer %.2f ms, straight SDL_RenderGeometry %.2f ms per frame (medians of 7 alternating rounds): "
                    "%.3fx the limit (target <= 1.15x); %.1f allocations per steady frame\n",
                    ours->second.realTime, straight->second.realTime, ours->second.realTime / straight->second.realTime,
                    allocs != ours->second.counters.end() ? allocs->second : -1.0);
    }
    benchmark::Shutdown();
    return 0;
}
