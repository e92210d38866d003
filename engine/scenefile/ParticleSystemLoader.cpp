/*
 * Builds particle systems from scene files: an empty system is created first, then filled from its
 * particle file, then adjusted by the scene's own settings. Problems with these properties are
 * logged and leave the node in place, so a bad file name does not cost the node or its children.
 */
#include "engine/scenefile/ParticleSystemLoader.h"

#include <optional>

#include "engine/particles/ParticleSystem.h"
#include "engine/scenefile/LoaderSupport.h"
#include "engine/scenefile/SceneReader.h"

namespace engine {

namespace {
// The match is exact and case-sensitive; no value tells the caller to log the name.
std::optional<PositionType> positionTypeFrom(const std::string& name)
{
    if (name == "free") return PositionType::Free;
    if (name == "relative") return PositionType::Relative;
    if (name == "grouped") return PositionType::Grouped;
    return std::nullopt;
}
} // namespace

// Empty until its file is read: the properties come after the node is made.
Node* ParticleSystemLoader::createNode(Node*, SceneReader&) { return ParticleSystem::create(); }

void ParticleSystemLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    NodeLoader::applyKindProperties(node, properties, reader);
    auto* system = nodeAs<ParticleSystem>(node, "ParticleSystem", properties, reader);
    if (!system) return;
    // An absent "file" and one that is not a string both come back empty and take the same branch.
    const std::string file = properties.getString("file");
    // A missing or broken particle file is logged by the system; it stays empty and draws nothing.
    if (file.empty()) reader.logProblem(properties.getPath(), "a ParticleSystem needs a 'file'; it stays empty");
    else system->initWithFile(file);
    // Applied after the particle file, so that the scene's choice is the last one made. An unknown
    // name leaves the system's position type as it is.
    if (properties.has("positionType")) {
        const std::string name = properties.getString("positionType");
        if (const std::optional<PositionType> type = positionTypeFrom(name)) system->setPositionType(*type);
        else reader.logProblem(properties.getPath() + ".positionType", "'positionType' must be \"free\", \"relative\" or \"grouped\"");
    }
    if (properties.has("autoRemove")) system->setAutoRemoveOnFinish(properties.getBool("autoRemove"));
}

// These keys reach the document check through getPropertyKeys; keep them in step with the ones
// read above.
void ParticleSystemLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    NodeLoader::appendPropertyKeys(keys);
    for (const char* key : {"file", "positionType", "autoRemove"}) keys.emplace_back(key);
}

} // namespace engine
