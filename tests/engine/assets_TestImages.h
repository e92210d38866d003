#pragma once
// Test images made at run time: the asset tests need real PNG files but no committed binaries.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace assetstest {

struct Rgba {
    uint8_t r, g, b, a;
};

// A w × h RGBA32 surface filled with `fill` (the caller frees it).
inline SDL_Surface* makeSurface(int width, int height, Rgba fill)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* pixel = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x, pixel += 4) {
            pixel[0] = fill.r;
            pixel[1] = fill.g;
            pixel[2] = fill.b;
            pixel[3] = fill.a;
        }
    }
    return surface;
}

// Writes a filled PNG; false when SDL_image cannot.
inline bool writePng(const std::string& path, int width, int height, Rgba fill = {255, 255, 255, 255})
{
    SDL_Surface* surface = makeSurface(width, height, fill);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// Writes a filled JPEG (opaque: JPEG has no alpha); false when SDL_image cannot.
inline bool writeJpeg(const std::string& path, int width, int height, Rgba fill = {255, 255, 255, 255})
{
    SDL_Surface* surface = makeSurface(width, height, fill);
    if (!surface) return false;
    const bool saved = IMG_SaveJPG(surface, path.c_str(), 90) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// The first pixel of an RGBA32 surface.
inline Rgba firstPixel(const SDL_Surface* surface)
{
    const auto* pixel = static_cast<const uint8_t*>(surface->pixels);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

} // namespace assetstest
