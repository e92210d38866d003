/*
 * Loads each skeleton once and hands out shared, read-only data. load() resolves both paths and
 * looks them up together with the scale; only on a miss does it read the atlas and its pages, then
 * the JSON, which is read against that atlas. A failure returns null and is not stored, so a later
 * call tries again. Entries stay in skeletons_ until removeUnused() finds that nobody else holds
 * them.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include <cstdio>

#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

SkeletonDataCache& SkeletonDataCache::getInstance()
{
    static SkeletonDataCache cache;
    return cache;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale)
{
    const char* name = jsonFile.c_str();
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(scale > 0)) {
        logAssetProblem("skeleton %s: scale %g is not positive", name, static_cast<double>(scale));
        return nullptr;
    }
    FileUtils& files = FileUtils::getInstance();
    const std::string jsonPath = files.fullPathForFilename(jsonFile);
    if (jsonPath.empty()) {
        logAssetProblem("skeleton %s: file not found", name);
        return nullptr;
    }
    const std::string atlasPath = files.fullPathForFilename(atlasFile);
    if (atlasPath.empty()) {
        logAssetProblem("skeleton %s: atlas %s not found", name, atlasFile.c_str());
        return nullptr;
    }
    char scaleText[32];
    // Nine significant digits tell any two floats apart, so different scales never share an entry:
    // 0.1f becomes "0.100000001".
    std::snprintf(scaleText, sizeof scaleText, "%.9g", static_cast<double>(scale));
    // Built from resolved paths, so two names that lead to the same file share one entry.
    const std::string key = jsonPath + '\n' + atlasPath + '\n' + scaleText;
    if (auto found = skeletons_.find(key); found != skeletons_.end()) return found->second;

    SkeletonAtlas atlas;
    std::string error;
    const auto atlasText = files.readText(atlasPath);
    if (!atlasText) {
        logAssetProblem("skeleton %s: atlas %s cannot be read", name, atlasFile.c_str());
        return nullptr;
    }
    if (!atlas.parse(*atlasText, error)) {
        logAssetProblem("skeleton %s: atlas %s is malformed: %s", name, atlasFile.c_str(), error.c_str());
        return nullptr;
    }
    if (!atlas.loadPages(atlasPath, error)) {
        // An empty error means the decoder has already logged the failure; a second line would
        // repeat it.
        if (!error.empty()) logAssetProblem("skeleton %s: atlas %s: %s", name, atlasFile.c_str(), error.c_str());
        return nullptr;
    }

    const auto jsonText = files.readText(jsonPath);
    if (!jsonText) {
        logAssetProblem("skeleton %s: file cannot be read", name);
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->jsonPath = jsonPath;
    data->atlasPath = atlasPath;
    const SkeletonReadResult result = readSkeletonJson(*jsonText, atlas, scale, *data);
    if (!result.ok) {
        logAssetProblem("skeleton %s: malformed: %s", name, result.error.c_str());
        // The partly filled data is dropped here, before it could reach the cache.
        return nullptr;
    }
    // Notes and missing regions do not stop the load. They are logged only when the files are
    // read, not on a cache hit.
    for (const std::string& note : result.notes) log("skeleton %s: %s", name, note.c_str());
    for (const std::string& missing : result.missingRegions) logAssetProblem("skeleton %s: %s", name, missing.c_str());
    // Attachments hold bare texture pointers and the atlas is local to this call, so the data
    // needs its own references to the pages.
    for (const AtlasPage& page : atlas.pages()) data->pages.push_back(page.texture);
    skeletons_.emplace(key, data);
    return data;
}

std::size_t SkeletonDataCache::removeUnused()
{
    std::size_t removed = 0;
    for (auto it = skeletons_.begin(); it != skeletons_.end();) {
        // A count of 1 is the cache's own reference; a skeleton shown by one node has at least 2
        // and is kept.
        if (it->second.use_count() == 1) {
            it = skeletons_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

} // namespace engine
