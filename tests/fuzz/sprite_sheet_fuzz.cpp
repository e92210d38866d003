// Sprite-sheet property lists through the sprite-frame cache, as the game's splash loads them, then
// one sprite of every frame the sheet added, drawn for a frame.
#include <SDL.h>

#include <string>

#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/FuzzStage.h"

namespace {
// A texture for sheets whose own picture is missing, so their frames are still read.
engine::Texture2D* standInTexture()
{
    static engine::RefPtr<engine::Texture2D> texture = [] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        return engine::RefPtr<engine::Texture2D>(engine::Texture2D::createWithSurface(surface, "fuzz-stand-in"));
    }();
    return texture.get();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::startEngine();
    const std::string path = fuzz::writeScratchFile("sheet.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    if (!cache.addSpriteFramesWithFile(path)) cache.addSpriteFramesWithFile(path, standInTexture());

    engine::Scene* scene = engine::Scene::create();
    if (engine::Dictionary* sheet = engine::PropertyList::readDictionaryFromString(fuzz::asText(data, size), path)) {
        if (const auto* frames = sheet->objectForKeyAs<engine::Dictionary>("frames")) {
            for (const auto& [name, frame] : frames->stringEntries()) {
                if (engine::SpriteFrame* spriteFrame = cache.spriteFrameByName(name))
                    scene->addChild(engine::Sprite::createWithSpriteFrame(spriteFrame));
            }
        }
    }
    engine::Director::getInstance().replaceScene(scene);
    fuzz::stepFrames(2);

    cache.removeSpriteFramesFromFile(path);
    fuzz::endInput();
    return 0;
}
