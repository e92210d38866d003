#pragma once
// Skeletons by (JSON file, atlas file, scale): each combination is read once and shared by every
// node that shows it. Failures are not kept, so a fixed file loads on the next try.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    static SkeletonDataCache& getInstance();

    // The skeleton, read on first use (files found through the search paths); null after ONE log
    // line naming the file and what is wrong. What the file has but the runtime ignores is
    // logged once per kind when the file is read.
    std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale);
    std::size_t count() const { return skeletons_.size(); }
    // Nodes keep what they hold; the cache forgets.
    void removeAll() { skeletons_.clear(); }
    // Forgets the skeletons no node holds (they are read again on next use); how many.
    std::size_t removeUnused();

private:
    SkeletonDataCache() = default;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
};

} // namespace engine
