#pragma once
// How large a texture is shown: pixels on screen per texel along the texture's own two axes, from
// a drawn quad (any rotation, a sheet's turned frames included). A window keeps a picture no
// larger than it is shown: an axis shown at half its texels or less is uploaded halved (a 2 × 2
// box average, which is what linear filtering at exactly half the size computes anyway).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct TexelDensity {
    float x = 0;  // pixels per texel along the texture's width
    float y = 0;  // and along its height
};

// For a quad with corners bottom-left, bottom-right, top-left at `pixels`, drawn from a texture of
// `wide` × `high` texels. A quad with no area gives 0 (it asks for nothing).
TexelDensity texelDensity(const SDL_FPoint pixels[3], const TexturedVertex corners[3], int wide, int high);

// How many times (0 to 2) an axis of `texels` shown at `density` can be halved and still hold a
// texel for every pixel: each halving needs an even length, and leaves at least 16 texels.
int halvingsFor(float density, int texels);

// A halved copy is drawn as it is while the quad asks for at most this many times its texels.
constexpr float kHalvedTexelSlack = 1.25f;

// The premultiplied RGBA32 pixels of `surface`, halved `shiftX` times across and `shiftY` times
// down by box averages (rounded): (w >> shiftX) × (h >> shiftY) pixels, rows packed.
std::vector<uint8_t> halvedPixels(const SDL_Surface& surface, int shiftX, int shiftY);

} // namespace engine
