/*
 * Wraps the engine's scene reader: each call makes a new reader over the shared loader library,
 * reads one file and returns the result. The short overloads pass null for what the caller does
 * not supply.
 */
#include "foundation/SceneFileUtils.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"

namespace nembrisk {

namespace {
// A reader lives for one open call only.
engine::RefPtr<engine::SceneReader> makeReader(engine::MemberVariableAssigner* assigner, engine::SelectorResolver* resolver)
{
    return engine::SceneReader::create(engine::NodeLoaderLibrary::sharedLibrary(), assigner, resolver);
}
} // namespace

SceneFileUtils* SceneFileUtils::sharedUtils()
{
    // Stateless; lives until the process ends.
    static SceneFileUtils* instance = new SceneFileUtils();
    return instance;
}

engine::Node* SceneFileUtils::openNode(const char* name)
{
    return openNode(name, nullptr, nullptr, nullptr);
}

engine::Node* SceneFileUtils::openNode(const char* name, engine::MemberVariableAssigner* assigner,
                                       engine::SelectorResolver* resolver, engine::Ref* owner)
{
    if (!name) return nullptr;
    // The temporary reader is held until the end of this statement, so it lasts through the read
    // and is released right after.
    return makeReader(assigner, resolver)->readNodeGraphFromFile(name, owner);
}

engine::Scene* SceneFileUtils::openScene(const char* name)
{
    return openScene(name, nullptr);
}

engine::Scene* SceneFileUtils::openScene(const char* name, engine::Ref* owner)
{
    if (!name) return nullptr;
    // Scenes are opened without an assigner or resolver; only the owner can be passed on.
    return makeReader(nullptr, nullptr)->createSceneWithNodeGraphFromFile(name, owner);
}

} // namespace nembrisk
