#pragma once
// What the system's low-memory notice (a phone's SDL_APP_LOWMEMORY) lets go of. It reaches into
// the texture and the skeleton caches, so it lives here, above both.
#include <cstddef>

namespace engine {

struct ReleasedAssets {
    std::size_t textures = 0;
    std::size_t skeletons = 0;
};

// The skeletons no node holds, then every texture nothing but the texture cache holds (pictures
// not on the stage, in no sprite frame) are let go; each loads again from its file when next asked
// for. Sprite frames and animations stay, with their sheets' textures: the game loads its sheets
// once and looks their frames up by name from then on.
ReleasedAssets releaseUnusedAssets();

} // namespace engine
