#include "art/JpegOutput.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace art {

bool writeJpeg(const sheetpack::RgbaImage& image, const std::string& path, int quality)
{
    // SDL_image reads the surface's pixels only; the const_cast never writes through them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "art_generator: cannot wrap %s for JPEG: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    if (!saved) std::fprintf(stderr, "art_generator: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace art
