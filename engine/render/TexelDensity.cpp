/*
 * Measures how densely a drawn quad shows its texture and builds the smaller pixels that density
 * allows. One axis of the density goes into halvingsFor at a time, and the counts it returns are
 * the shifts for halvedPixels; since it halves only even lengths, the blocks divide the surface
 * without a remainder. Nothing is kept between calls.
 */
#include "engine/render/TexelDensity.h"

#include <cmath>

namespace engine {

namespace {

constexpr int kMostHalvings = 2;
constexpr int kFewestTexels = 16;
// Rounding in the corners' arithmetic must not cost a halving that fits exactly.
constexpr float kDensityTolerance = 1e-3f;

} // namespace

TexelDensity texelDensity(const SDL_FPoint pixels[3], const TexturedVertex corners[3], int wide, int high)
{
    // The map from texels to pixels, M, takes the quad's two texel edges to its two pixel edges.
    const float e1x = pixels[1].x - pixels[0].x, e1y = pixels[1].y - pixels[0].y;
    const float e2x = pixels[2].x - pixels[0].x, e2y = pixels[2].y - pixels[0].y;
    const float t1x = (corners[1].texCoord.x - corners[0].texCoord.x) * static_cast<float>(wide);
    const float t1y = (corners[1].texCoord.y - corners[0].texCoord.y) * static_cast<float>(high);
    const float t2x = (corners[2].texCoord.x - corners[0].texCoord.x) * static_cast<float>(wide);
    const float t2y = (corners[2].texCoord.y - corners[0].texCoord.y) * static_cast<float>(high);
    const float det = t1x * t2y - t2x * t1y;
    // Texture edges that are parallel or of zero length leave no map to invert, and the divisions
    // below need a non-zero determinant.
    if (det == 0) return {};
    // M·(1, 0) and M·(0, 1): where one texel step along each texture axis lands on screen.
    const float ax = (e1x * t2y - e2x * t1y) / det, ay = (e1y * t2y - e2y * t1y) / det;
    const float bx = (e2x * t1x - e1x * t2x) / det, by = (e2y * t1x - e1y * t2x) / det;
    // Lengths drop rotation and flips: an upright quad showing 100 texels over 50 pixels gives
    // 0.5.
    return {std::sqrt(ax * ax + ay * ay), std::sqrt(bx * bx + by * by)};
}

int halvingsFor(float density, int texels)
{
    int halvings = 0;
    // Each pass asks whether one more halving still leaves a texel per pixel. At density 0.25, 256
    // texels pass with 0.5 and 1.0 and end at 64; 50 texels stop at 25, which is odd.
    while (halvings < kMostHalvings && texels % 2 == 0 && texels / 2 >= kFewestTexels &&
           density * static_cast<float>(2 << halvings) <= 1 + kDensityTolerance) {
        texels /= 2;
        ++halvings;
    }
    return halvings;
}

std::vector<uint8_t> halvedPixels(const SDL_Surface& surface, int shiftX, int shiftY)
{
    const int wide = surface.w >> shiftX, high = surface.h >> shiftY;
    const int blockWide = 1 << shiftX, blockHigh = 1 << shiftY;
    const unsigned count = static_cast<unsigned>(blockWide * blockHigh);
    std::vector<uint8_t> out(static_cast<std::size_t>(wide) * high * 4);
    const auto* rows = static_cast<const uint8_t*>(surface.pixels);
    for (int y = 0; y < high; ++y) {
        uint8_t* o = out.data() + static_cast<std::size_t>(y) * wide * 4;
        for (int x = 0; x < wide; ++x, o += 4) {
            unsigned sum[4] = {};
            for (int dy = 0; dy < blockHigh; ++dy) {
                const uint8_t* in = rows + static_cast<std::ptrdiff_t>(y * blockHigh + dy) * surface.pitch + x * blockWide * 4;
                for (int dx = 0; dx < blockWide; ++dx, in += 4) {
                    for (int c = 0; c < 4; ++c) sum[c] += in[c];
                }
            }
            // Half the count is added to round to nearest: 10 and 11 in a block of two give 22 / 2
            // = 11.
            for (int c = 0; c < 4; ++c) o[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

} // namespace engine
