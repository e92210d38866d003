#pragma once
// The node loaders by class name. The shared library starts with the engine's base kinds; the
// game registers its own classes on top. Registration keeps order; registering a name again
// replaces its loader in place.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scenefile/NodeLoader.h"

namespace engine {

class NodeLoaderLibrary : public Ref {
public:
    // An empty library.
    static NodeLoaderLibrary* create() { return createAutoreleased<NodeLoaderLibrary>(); }
    // A library with the base kinds.
    static NodeLoaderLibrary* createWithBaseKinds();
    bool init() { return true; }

    // The process-wide library, created with the base kinds on first use.
    static NodeLoaderLibrary* sharedLibrary();
    // Drops the shared library and every game registration; the next use starts from the base
    // kinds again (tests).
    static void resetSharedLibrary();

    void registerBaseKinds();
    // Retains `loader`.
    void registerNodeLoader(const std::string& name, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& name);
    // Null when no loader has that name.
    NodeLoader* getNodeLoader(const std::string& name) const;
    const std::vector<std::pair<std::string, RefPtr<NodeLoader>>>& getLoaders() const { return loaders_; }

    NodeLoaderLibrary() = default;

private:
    std::vector<std::pair<std::string, RefPtr<NodeLoader>>> loaders_;
};

} // namespace engine
