#pragma once
// The text atlas that goes with a skeleton: page images and the named regions packed into them
// (docs/skeleton-format.md). Parsing is separate from loading the page textures so that the text
// rules can be checked without images.
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"

namespace engine {

struct AtlasPage {
    std::string name;  // the image file, as written in the atlas
    float width = 0;   // the "size" line; 0 when absent (the texture's own size is used)
    float height = 0;
    RefPtr<Texture2D> texture;  // set by loadPages
};

// Pixel rectangles: `x`, `y` is the top-left corner in the page image (rows down); `width` and
// `height` are the region as shown, before the packer turned it. The packed pixels sit inside the
// original (untrimmed) image at `offsetX` from its left and `offsetY` from its bottom.
struct AtlasRegion {
    std::string name;
    int page = 0;
    bool rotated = false;  // stored turned 90° clockwise: it fills `height` × `width` pixels of the page
    float x = 0, y = 0;
    float width = 0, height = 0;
    float originalWidth = 0, originalHeight = 0;
    float offsetX = 0, offsetY = 0;
    int index = -1;
};

class SkeletonAtlas {
public:
    // Reads the atlas text; false with `error` set (naming the line) when it is malformed.
    bool parse(const std::string& text, std::string& error);
    // Loads every page through the texture cache: next to the atlas file first, then through the
    // search paths. False with `error` set when a page image cannot be found; a page that is
    // found but cannot be decoded was already logged by the decoder and leaves `error` empty.
    bool loadPages(const std::string& atlasPath, std::string& error);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    // The first region of that name, or null.
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

} // namespace engine
