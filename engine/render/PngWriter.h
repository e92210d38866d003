#pragma once
// Writes RGBA32 pixels as a PNG file, fast: each row Sub-filtered (a byte minus the one a pixel to
// its left) and deflated at zlib's fastest level with run-length matching only. Screenshots are
// taken many times a run and read rarely, so speed matters more than the last bytes of file size.
#include <string>

struct SDL_Surface;

namespace engine {

// `pixels` must be SDL_PIXELFORMAT_RGBA32. On failure returns false and says why in `error`.
bool writePng(const SDL_Surface& pixels, const std::string& path, std::string& error);

} // namespace engine
