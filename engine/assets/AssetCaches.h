#pragma once
// The asset module's process-wide caches, emptied together (tests, the end of the application).

namespace engine {

// Empties the animation, sprite-frame and texture caches.
void removeAllAssetCaches();

} // namespace engine
