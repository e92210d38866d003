// Skeleton JSON through the skeleton loader with each shipped atlas, then every animation it names
// played for a few frames and drawn.
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::startEngine();
    const std::string path = fuzz::writeScratchFile("skeleton.json", data, size);
    for (const char* atlas : {"miner.atlas", "High-score-zantor.atlas"}) {
        // The cache knows the scratch file by its path: forget the previous input's skeleton.
        engine::SkeletonDataCache::getInstance().removeAll();
        engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(path, atlas, 0.25f);
        if (!skeleton) continue;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(skeleton);
        engine::Director::getInstance().replaceScene(scene);
        int track = 0;
        for (const auto& animation : skeleton->getSkeletonData().animations) {
            skeleton->setAnimation(track, animation.name, true);
            track = (track + 1) % engine::SkeletonAnimation::kMaxTracks;
            fuzz::stepFrames(2);
        }
        fuzz::stepFrames(2);
        fuzz::endInput();
    }
    engine::SkeletonDataCache::getInstance().removeAll();
    return 0;
}
