/*
 * Picks the image for a particle file, preferring a separate image file over the one embedded in
 * the data. An embedded image is considered only when no file is found, and each way of having
 * neither logs its own reason. A null result is allowed: the system keeps running and its draw
 * returns early.
 */
#include "engine/particles/ParticleTexture.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Designers save the image next to the particle file: look there before the search paths.
std::string findTextureFile(const std::string& textureName, const std::string& particleFilePath)
{
    if (textureName.empty()) return {};
    const FileUtils& files = FileUtils::getInstance();
    const std::string beside = FileUtils::directoryOf(particleFilePath) + textureName;
    // A name starting with a slash is not tried beside the particle file, but goes straight to the
    // general lookup.
    if (textureName.front() != '/' && files.isFileExist(beside)) return beside;
    return files.fullPathForFilename(textureName);
}
} // namespace

Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& particleFilePath, const std::string& fileName)
{
    // Once a file is found, its result is final: if it cannot be decoded, the embedded image is
    // not tried as a substitute.
    const std::string texturePath = findTextureFile(config.textureFileName, particleFilePath);
    // The texture cache logs an image it cannot decode.
    if (!texturePath.empty()) return TextureCache::getInstance().addImage(texturePath);

    const std::string missing = config.textureFileName.empty() ? std::string("no textureFileName")
                                                               : "no image file '" + config.textureFileName + "'";
    // Tested before the empty check so that text which failed to decode is reported as such, not
    // as an absent image.
    if (config.embeddedImageUnreadable) {
        logAssetProblem("particle file %s: %s and the embedded image is not base64; particles are not drawn", fileName.c_str(), missing.c_str());
        return nullptr;
    }
    if (config.embeddedImage.empty()) {
        logAssetProblem("particle file %s: %s and no embedded image; particles are not drawn", fileName.c_str(), missing.c_str());
        return nullptr;
    }
    std::string problem;
    Texture2D* texture = decodeEmbeddedImage(config.embeddedImage, particleFilePath + "#textureImageData", problem);
    if (!texture) logAssetProblem("particle file %s: %s and the embedded image %s; particles are not drawn", fileName.c_str(), missing.c_str(), problem.c_str());
    return texture;
}

} // namespace engine
