#pragma once
// Reads the skeleton JSON subset described in docs/skeleton-format.md into SkeletonData, with the
// regions of an already parsed atlas. No file access and no logging here: the caller names the
// file in its one log line.
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAtlas;

struct SkeletonReadResult {
    bool ok = false;
    std::string error;               // what is malformed, when not ok
    std::vector<std::string> notes;  // what was read but ignored: one line per kind of thing
    // Region attachments whose picture the atlas does not hold (they are not drawn): one line
    // each. Unlike the notes, each is a broken asset.
    std::vector<std::string> missingRegions;
};

// Fills `data` (bones, slots, animations, size) from `jsonText`; every length is multiplied by
// `scale`. `data`'s paths and pages are the caller's.
SkeletonReadResult readSkeletonJson(const std::string& jsonText, const SkeletonAtlas& atlas, float scale,
                                    SkeletonData& data);

} // namespace engine
