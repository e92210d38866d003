// Particle files through the particle system, as scene files and the game make them, then half a
// second of emitting, moving and drawing.
#include <string>

#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::startEngine();
    const std::string path = fuzz::writeScratchFile("particles.plist", data, size);
    if (engine::ParticleSystem* system = engine::ParticleSystem::create(path)) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(system);
        engine::Director::getInstance().replaceScene(scene);
        fuzz::stepFrames(30);
    }
    fuzz::endInput();
    return 0;
}
