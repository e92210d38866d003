/*
 * Copies the picture row by row into a temporary 24-bit SDL surface, has SDL_image encode that to
 * the path, then frees it.
 */
#include "art/JpegOutput.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace art {

bool writeJpeg(const sheetpack::RgbaImage& image, const std::string& path, int quality)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        std::fprintf(stderr, "art: cannot make a surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    auto* rows = static_cast<unsigned char*>(surface->pixels);
    for (int y = 0; y < image.height; ++y) {
        // Rows step by pitch, since SDL may pad them: 5 pixels take 15 bytes but can occupy 16.
        // Copying 3 of each pixel's 4 bytes leaves alpha out.
        for (int x = 0; x < image.width; ++x) std::memcpy(rows + y * surface->pitch + x * 3, image.at(x, y), 3);
    }
    const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    if (!ok) std::fprintf(stderr, "art: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace art
