#pragma once
// A texture's copies on SDL renderers, kept in the texture's backend handle. An SDL texture
// belongs to one SDL_Renderer and dies with it, so each copy is keyed by the serial of the renderer
// that made it (serials are never reused) and freed only while that renderer is alive. Every
// texture with copies is listed, so a renderer can let go of the ones no scene holds.
#include <cstdint>

struct SDL_Texture;

namespace engine {

class Texture2D;

namespace sdlcopies {

// A renderer announces itself before uploading and withdraws before its SDL_Renderer is destroyed.
uint64_t registerRenderer();
void unregisterRenderer(uint64_t serial);
bool isRendererAlive(uint64_t serial);

struct Copy {
    uint64_t renderer = 0;
    SDL_Texture* texture = nullptr;
    bool failed = false;  // the upload failed once (logged); not retried
    // The copy holds the picture halved this many times across and down (a window shows it small).
    uint8_t shiftX = 0;
    uint8_t shiftY = 0;
    uint64_t lastDrawnMs = 0;  // when the renderer last drew with it (its own clock)
};

// The copy `texture` has on renderer `serial`, or null when it has none yet.
Copy* find(const Texture2D& texture, uint64_t serial);
// A slot for a new copy on renderer `serial`: a free one, one of a dead renderer, or (a texture
// drawn by many renderers at once) the oldest, whose SDL texture is freed first.
Copy& claim(Texture2D& texture, uint64_t serial);

// Frees renderer `serial`'s copies of textures that one reference at most still holds (the texture
// cache's: the scene that showed them is gone) and that it has not drawn since `drawnBeforeMs`;
// such a texture is uploaded again should it be drawn after all. Returns how many went.
int freeUnheldCopies(uint64_t serial, uint64_t drawnBeforeMs);

} // namespace sdlcopies
} // namespace engine
