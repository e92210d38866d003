#pragma once
// The asset module's process-wide caches, emptied together (tests, the end of the application),
// and what the system's low-memory notice lets go of.
#include <cstddef>

namespace engine {

// Empties the animation, sprite-frame and texture caches.
void removeAllAssetCaches();

struct ReleasedAssets {
    std::size_t textures = 0;
    std::size_t skeletons = 0;
};

// The system is short of memory (a phone's SDL_APP_LOWMEMORY): the skeletons no node holds, then
// every texture nothing but the texture cache holds (pictures not on the stage, in no sprite
// frame) are let go; each loads again from its file when next asked for. Sprite frames and
// animations stay, with their sheets' textures: the game loads its sheets once and looks their
// frames up by name from then on.
ReleasedAssets releaseUnusedAssets();

} // namespace engine
