/*
 * Maps class names of scene files to the loaders that build them, in a vector searched from the
 * front. Registration looks the name up first, so a name occurs at most once and a replaced loader
 * keeps its position. The vector's RefPtrs keep the loaders alive, while lookups hand out plain
 * pointers. The shared library lives in one slot that is filled on first use and can be emptied
 * again.
 */
#include "engine/scenefile/NodeLoaderLibrary.h"

#include <algorithm>

#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/ParticleSystemLoader.h"

namespace engine {

namespace {
// A static inside the function is constructed on the first call, so the slot is ready even when
// another file's static initialiser asks for it.
RefPtr<NodeLoaderLibrary>& sharedSlot()
{
    static RefPtr<NodeLoaderLibrary> shared;
    return shared;
}
} // namespace

NodeLoaderLibrary* NodeLoaderLibrary::createWithBaseKinds()
{
    NodeLoaderLibrary* library = create();
    if (library) library->registerBaseKinds();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::sharedLibrary()
{
    RefPtr<NodeLoaderLibrary>& shared = sharedSlot();
    if (!shared) {
        // Made with new rather than create, so that no autorelease pool holds it and
        // resetSharedLibrary can really drop it.
        shared = new NodeLoaderLibrary();
        shared->release();  // the slot holds the only reference
        shared->registerBaseKinds();
    }
    return shared.get();
}

// Pointers from earlier sharedLibrary calls dangle after this unless their holder retained the
// library.
void NodeLoaderLibrary::resetSharedLibrary() { sharedSlot().reset(); }

// Running this on a library already in use puts the base loaders back under these names, replacing
// a game's loader of the same name; other names stay.
void NodeLoaderLibrary::registerBaseKinds()
{
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("LayerColor", LayerColorLoader::create());
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("Label", LabelLoader::create());
    registerNodeLoader("Menu", MenuLoader::create());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::create());
    registerNodeLoader("MenuItemLabel", MenuItemLabelLoader::create());
    registerNodeLoader("MenuItemToggle", MenuItemToggleLoader::create());
    registerNodeLoader("ControlButton", ControlButtonLoader::create());
    registerNodeLoader("EditBox", EditBoxLoader::create());
    registerNodeLoader("DrawNode", DrawNodeLoader::create());
    registerNodeLoader("ParticleSystem", ParticleSystemLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& name, NodeLoader* loader)
{
    // Registering null is a way to remove a name.
    if (!loader) {
        unregisterNodeLoader(name);
        return;
    }
    const auto entry = std::find_if(loaders_.begin(), loaders_.end(), [&name](const auto& e) { return e.first == name; });
    if (entry != loaders_.end()) entry->second = loader;
    else loaders_.emplace_back(name, loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& name)
{
    std::erase_if(loaders_, [&name](const auto& entry) { return entry.first == name; });
}

// The pointer is not retained for the caller. Code that may run a registration change while using
// the loader must hold it in a RefPtr, as SceneReader::readNode does.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& name) const
{
    const auto entry = std::find_if(loaders_.begin(), loaders_.end(), [&name](const auto& e) { return e.first == name; });
    return entry == loaders_.end() ? nullptr : entry->second.get();
}

} // namespace engine
