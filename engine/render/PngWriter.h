#pragma once
// Writes RGBA32 pixels as a PNG file with zlib's fastest deflate level: screenshots are taken many
// times a run and read rarely, so speed matters more than the last few per cent of file size.
#include <string>

struct SDL_Surface;

namespace engine {

// `pixels` must be SDL_PIXELFORMAT_RGBA32. On failure returns false and says why in `error`.
bool writePng(const SDL_Surface& pixels, const std::string& path, std::string& error);

} // namespace engine
