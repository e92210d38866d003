/*
 * Renders a finished layout into a fill image and, if the layout has an outline, a second image
 * for it. SDL2_ttf draws a run at a time into a temporary surface, whose alpha is stamped onto the
 * shared image. Both images have the same size and origin, so they line up when drawn at the same
 * place. The fonts the runs point to must still be open.
 */
#include "engine/text/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/Texture2D.h"
#include "engine/base/Log.h"

namespace engine::text {

namespace {
// Larger images than this are cut: no renderer takes them and no screen shows them.
constexpr int kMaxImageSide = 8192;

SDL_Surface* blankImage(int width, int height)
{
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) {
        log("text: cannot make a %dx%d text image: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // White everywhere: only the alpha channel carries the glyphs.
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 255, 255, 255, 0));
    return image;
}

// Lays the alpha of `glyphs` (SDL2_ttf's ARGB8888 output) over `image` at (left, top).
void stampAlpha(SDL_Surface* image, SDL_Surface* glyphs, int left, int top)
{
    // Clips to the image: a crop can put a run partly above it, and a size limit can cut it at the
    // right or bottom. A run wholly outside leaves the loops empty.
    const int x0 = std::max(0, left);
    const int y0 = std::max(0, top);
    const int x1 = std::min(image->w, left + glyphs->w);
    const int y1 = std::min(image->h, top + glyphs->h);
    const int alphaShift = glyphs->format->Ashift;
    for (int y = y0; y < y1; ++y) {
        auto* destination = static_cast<uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
        // The pitch counts bytes, so the row is found before the cast to 32-bit pixels.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                               static_cast<std::ptrdiff_t>(y - top) * glyphs->pitch);
        for (int x = x0; x < x1; ++x) {
            const unsigned over = (source[x - left] >> alphaShift) & 0xFF;
            if (over == 0) continue;
            uint8_t& alpha = destination[x * 4 + 3];   // RGBA32: bytes R, G, B, A
            // Where runs overlap, coverage builds up without passing 255: 128 over 128 gives 128 +
            // 63 = 191.
            alpha = static_cast<uint8_t>(over + alpha * (255 - over) / 255);
        }
    }
}

void drawRuns(SDL_Surface* image, const TextLayout& layout, int offsetX, int offsetY, bool outline)
{
    static constexpr SDL_Color kWhite{255, 255, 255, 255};
    for (const LaidRun& run : layout.runs) {
        TTF_Font* font = outline ? run.outline : run.fill;
        // A run whose outline font did not open is left out of the outline image but still appears
        // in the fill.
        if (!font || run.text.empty()) continue;
        useScript(font, run.script);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), kWhite);
        if (!glyphs) continue;   // a run of spaces has no image
        // An outlined image is the fill image grown by the outline on every side.
        const int grow = outline ? layout.outline : 0;
        // With an outline of 3, a run at x 10 has its fill stamped at 13 and its outline at 10,
        // which centres one on the other.
        stampAlpha(image, glyphs, offsetX + run.x - grow, offsetY + run.top - grow);
        SDL_FreeSurface(glyphs);
    }
}

RefPtr<Texture2D> makeImage(const TextLayout& layout, int width, int height, int cropTop, bool outline)
{
    SDL_Surface* image = blankImage(width, height);
    if (!image) return {};
    const bool mustLock = SDL_MUSTLOCK(image);
    if (mustLock) SDL_LockSurface(image);
    // The margin leaves room for the outline, and the crop moves the text up: with outline 3 and
    // cropTop 5, a run at top 5 lands on row 3.
    drawRuns(image, layout, layout.outline, layout.outline - cropTop, outline);
    if (mustLock) SDL_UnlockSurface(image);
    return RefPtr<Texture2D>(Texture2D::createWithSurface(image, outline ? "label text outline" : "label text"));
}
} // namespace

TextImages rasteriseText(const TextLayout& layout, int cropTop, int cropHeight)
{
    TextImages images;
    if (layout.runs.empty() || layout.width <= 0 || cropHeight <= 0) return images;
    int width = layout.width + 2 * layout.outline;
    int height = cropHeight + 2 * layout.outline;
    if (width > kMaxImageSide || height > kMaxImageSide) {
        log("text: a %dx%d pixel label is cut to %d pixels a side", width, height, kMaxImageSide);
        // The cut takes pixels off the right and bottom, since the origin stays put and
        // stampAlpha() clips the rest.
        width = std::min(width, kMaxImageSide);
        height = std::min(height, kMaxImageSide);
    }
    images.fill = makeImage(layout, width, height, cropTop, false);
    if (layout.outline > 0) images.outline = makeImage(layout, width, height, cropTop, true);
    return images;
}

} // namespace engine::text
