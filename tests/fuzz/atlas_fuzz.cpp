// Skeleton atlases: the text read through the skeleton loader, with each shipped skeleton drawn
// from its regions for a few frames of its first animation.
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::startEngine();
    // The parser alone, on the text as it is.
    engine::SkeletonAtlas atlas;
    std::string error;
    atlas.parse(std::string(fuzz::asText(data, size)), error);

    const std::string path = fuzz::writeScratchFile("fuzz.atlas", data, size);
    for (const char* skeletonFile : {"miner.json", "High-score-zantor.json"}) {
        engine::SkeletonDataCache::getInstance().removeAll();
        engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(skeletonFile, path, 0.25f);
        if (!skeleton) continue;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(skeleton);
        engine::Director::getInstance().replaceScene(scene);
        const auto& animations = skeleton->getSkeletonData().animations;
        if (!animations.empty()) skeleton->setAnimation(0, animations.front().name, true);
        fuzz::stepFrames(3);
        fuzz::endInput();
    }
    engine::SkeletonDataCache::getInstance().removeAll();
    return 0;
}
