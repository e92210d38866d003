#pragma once
// Finding the image of a particle file.
#include <string>

namespace engine {

class Texture2D;
struct ParticleConfig;

// The file's textureFileName, looked up beside the particle file and then through the search
// paths (decoded once, by the texture cache); failing that, the image embedded in the file.
// Null, with ONE log line naming `fileName`, when there is neither.
Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& particleFilePath, const std::string& fileName);

} // namespace engine
