#pragma once
// The scene-file kind "ParticleSystem": "file" (a particle file), "positionType" ("free",
// "relative" or "grouped"; free by default) and "autoRemove" (leave the parent when finished).
#include "engine/scenefile/BaseNodeLoaders.h"

namespace engine {

class ParticleSystemLoader : public NodeLoader {
public:
    QZ_NODE_LOADER_CREATE(ParticleSystemLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

} // namespace engine
