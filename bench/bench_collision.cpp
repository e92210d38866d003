// The claw's catch test while digging.
//
// A level of 40 objects of mixed kinds (gold of every size, diamonds, stones, bones, skulls, mice,
// TNT, bags; scaled and rotated, under a moved parent) chained through their successors in entry
// order. Each iteration is one frame of a shot: the claw's triangle moves on, and the walk from the
// first object asks every visible object for its world-space outline and tests it against the
// triangle, up to the first touched one. Median time and heap allocations per frame.
// Beside it, the limit: outlines turned into world space beforehand and kept in plain arrays with
// their boxes, each rejected by its box against the triangle's before its segment tests (the walk
// has the same box reject, but must first turn every outline into world space).
// Target: the walk ≤ 6× the limit, 0 allocations per frame. (Before the box rejects the walk was
// 6.1 µs a frame and 1.2× a limit without them; both now skip the edge tests of nearly every
// object, so what is left of the walk is finding each object's transform and box, which the
// limit has made beforehand.)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Classes/objects/BoneSprite.h"
#include "Classes/objects/GemSprite.h"
#include "Classes/objects/GoldSprite.h"
#include "Classes/state/Level.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/objects/SkullSprite.h"
#include "Classes/objects/StoneSprite.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/objects/TreasureBagSprite.h"
#include "alloc_counter.h"
#include "alternating.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "foundation/MathUtils.h"

using engine::Vec2;

namespace {

constexpr int kObjects = 40;
// The claw's mouth in its own space.
constexpr Vec2 kClawTriangle[3] = {{1, -10}, {19, -10}, {10, 5}};

LevelObject* makeObject(int i)
{
    switch (i % 10) {
    case 0: {
        GoldSprite* gold = GoldSprite::create();
        gold->onAssignCustomProperty(gold, "size", (i / 10) % 4);
        return gold;
    }
    case 1: return GemSprite::create();
    case 2: {
        StoneSprite* stone = StoneSprite::create();
        stone->onAssignCustomProperty(stone, "type", i % 2);
        return stone;
    }
    case 3: {
        BoneSprite* bone = BoneSprite::create();
        bone->onAssignCustomProperty(bone, "boneType", i % 3);
        return bone;
    }
    case 4: return SkullSprite::create();
    case 5: return MouseSprite::create();
    case 6: return TNTSprite::create();
    case 7: return TreasureBagSprite::create();
    case 8: {
        GoldSprite* gold = GoldSprite::create();
        gold->onAssignCustomProperty(gold, "size", 3);
        return gold;
    }
    default: {
        StoneSprite* stone = StoneSprite::create();
        stone->onAssignCustomProperty(stone, "type", 1);
        return stone;
    }
    }
}

struct CollisionLevel {
    engine::RefPtr<engine::Node> ground;
    std::vector<engine::RefPtr<LevelObject>> objects;

    CollisionLevel()
    {
        srand48(11);
        ground = engine::Node::create();
        ground->setPosition(0, -20);
        Level::sharedLevel()->clear();
        for (int i = 0; i < kObjects; ++i) {
            LevelObject* object = makeObject(i);
            object->setContentSize({48, 48});
            object->setScale(0.6f + static_cast<float>(i % 4) * 0.2f);
            object->setRotation(static_cast<float>(i * 23 % 360));
            // A field 560 × 200 in a 8 × 5 grid with a little jitter, below the miner.
            object->setPosition(40 + static_cast<float>(i % 8) * 68 + static_cast<float>(lrand48() % 10),
                                30 + static_cast<float>(i / 8) * 42 + static_cast<float>(lrand48() % 10));
            ground->addChild(object);
            Level::sharedLevel()->addObject(object);
            objects.emplace_back(object);
        }
        engine::AutoreleasePool::current().drain();
    }
    ~CollisionLevel()
    {
        Level::sharedLevel()->clear();
        ground->removeAllChildren();
    }

    LevelObject* first() const { return static_cast<LevelObject*>(Level::sharedLevel()->getObjects()->objectAtIndex(0)); }
};

// The claw's triangle for frame `frame` of a shot: it swings and digs down through the field, so
// most frames touch nothing and the walk goes through every object.
void clawTriangle(long frame, Vec2 out[3])
{
    const float t = static_cast<float>(frame % 600) / 600;
    const Vec2 at(60 + 440 * t, 300 - 280 * t);
    for (int i = 0; i < 3; ++i) out[i] = at + kClawTriangle[i];
}

void BM_ClawWalkThroughTheChain(benchmark::State& state)
{
    CollisionLevel level;
    LevelObject* first = level.first();
    Vec2 triangle[3];
    long frame = 0, touched = 0;
    const uint64_t allocationsBefore = benchsupport::allocationCount();
    for (auto _ : state) {
        clawTriangle(frame++, triangle);
        LevelObject* hit = first->polygonCollide(triangle, 3);
        touched += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    const uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frame);
    state.counters["touching_frames_%"] = 100.0 * static_cast<double>(touched) / static_cast<double>(frame);
}

void BM_LimitPretransformedArrays(benchmark::State& state)
{
    CollisionLevel level;
    std::vector<std::vector<Vec2>> outlines;
    std::vector<nembrisk::MathUtils::Bounds> boxes;
    for (const auto& object : level.objects) {
        const Vec2* points = object->getCollisionPolygon();
        outlines.emplace_back(points, points + object->getNumberOfPolygonPoint());
        boxes.push_back(nembrisk::MathUtils::boundsOf(points, object->getNumberOfPolygonPoint()));
    }
    Vec2 triangle[3];
    long frame = 0, touched = 0;
    for (auto _ : state) {
        clawTriangle(frame++, triangle);
        const nembrisk::MathUtils::Bounds clawBox = nembrisk::MathUtils::boundsOf(triangle, 3);
        const std::vector<Vec2>* hit = nullptr;
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            if (!boxes[i].overlaps(clawBox)) continue;
            const std::vector<Vec2>& outline = outlines[i];
            if (nembrisk::MathUtils::edgesCross(outline.data(), static_cast<int>(outline.size()), triangle, 3)) {
                hit = &outline;
                break;
            }
        }
        touched += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["touching_frames_%"] = 100.0 * static_cast<double>(touched) / static_cast<double>(frame);
}

} // namespace

BENCHMARK(BM_ClawWalkThroughTheChain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitPretransformedArrays)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter display(benchsupport::alternatingDisplayOptions());
    // The walk and its limit in turns, nine rounds: their medians give the ratio.
    const auto medians = benchsupport::runAlternating(display, "BM_ClawWalkThroughTheChain", "BM_LimitPretransformedArrays", 9);
    const auto walk = medians.find("BM_ClawWalkThroughTheChain");
    const auto limit = medians.find("BM_LimitPretransformedArrays");
    if (walk != medians.end() && limit != medians.end() && limit->second.realTime > 0) {
        std::printf("\nclaw walk %.3f us, limit %.3f us per frame (medians of 9 alternating rounds): %.2fx the limit (target <= 6x)\n",
                    walk->second.realTime, limit->second.realTime, walk->second.realTime / limit->second.realTime);
    }
    benchmark::Shutdown();
    return 0;
}
