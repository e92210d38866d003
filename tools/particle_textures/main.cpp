// particle_textures OUTDIR
//
// Draws the game's particle textures and writes them as PNG files into OUTDIR (the game's are in
// resources/particles). They are white with a soft alpha: the particle files give the colour.
//
//   sparkle-star.png  64 × 64, a glowing core with four long rays and four short ones
//   leaf-particle.png 32 × 32, a falling leaf: a pointed oval with a fainter midrib, turned 30°
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int kStarSize = 64;
constexpr int kLeafSize = 32;
constexpr int kSamplesPerAxis = 4;  // 16 samples a pixel: smooth rays without a blur pass

float gaussian(float x, float width) { return std::exp(-(x * x) / (width * width)); }

// A ray along the x axis of (x, y): thin, brightest at the centre, gone at `length`.
float ray(float x, float y, float width, float length)
{
    const float along = std::max(0.0f, 1.0f - std::fabs(x) / length);
    return gaussian(y, width) * along * along;
}

// Coverage of the star at (x, y), both in -1..1 across the image.
float starAlpha(float x, float y)
{
    const float r = std::sqrt(x * x + y * y);
    const float core = gaussian(r, 0.20f);
    const float glow = 0.35f * gaussian(r, 0.45f);
    const float cross = ray(x, y, 0.05f, 1.0f) + ray(y, x, 0.05f, 1.0f);
    const float d1 = (x + y) * 0.70710678f;
    const float d2 = (x - y) * 0.70710678f;
    const float diagonal = 0.45f * (ray(d1, d2, 0.04f, 0.55f) + ray(d2, d1, 0.04f, 0.55f));
    // Nothing may touch the border, or the quad's edge would show.
    const float edge = std::clamp((1.0f - r) / 0.15f, 0.0f, 1.0f);
    return std::clamp(core + glow + cross + diagonal, 0.0f, 1.0f) * edge;
}

// Coverage of the leaf at (x, y), both in -1..1 across the image.
float leafAlpha(float x, float y)
{
    // Turned so the leaf lies on a slant; its length along u, its width along v.
    const float u = x * 0.866f + y * 0.5f, v = -x * 0.5f + y * 0.866f;
    if (std::fabs(u) >= 0.9f) return 0;
    const float halfWidth = 0.42f * std::sqrt(1.0f - (u / 0.9f) * (u / 0.9f)) * (1.0f - 0.25f * u);
    const float inside = std::clamp((halfWidth - std::fabs(v)) / 0.06f, 0.0f, 1.0f);
    const float midrib = 1.0f - 0.35f * gaussian(v, 0.035f) * (u < 0.8f ? 1.0f : 0.0f);
    return inside * midrib;
}

using Coverage = float (*)(float, float);

bool writeTexture(const std::string& path, int size, Coverage coverage)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "particle_textures: cannot make a surface: %s\n", SDL_GetError());
        return false;
    }
    for (int py = 0; py < size; ++py) {
        auto* pixel = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(py) * surface->pitch;
        for (int px = 0; px < size; ++px, pixel += 4) {
            float sum = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamplesPerAxis) / size * 2.0f - 1.0f;
                    const float y = (py + (sy + 0.5f) / kSamplesPerAxis) / size * 2.0f - 1.0f;
                    sum += coverage(x, y);
                }
            }
            const float alpha = sum / (kSamplesPerAxis * kSamplesPerAxis);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) std::fprintf(stderr, "particle_textures: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: particle_textures OUTDIR\n");
        return 2;
    }
    const struct {
        const char* name;
        int size;
        Coverage coverage;
    } textures[] = {{"sparkle-star.png", kStarSize, starAlpha}, {"leaf-particle.png", kLeafSize, leafAlpha}};
    for (const auto& texture : textures) {
        const std::string path = std::string(argv[1]) + "/" + texture.name;
        if (!writeTexture(path, texture.size, texture.coverage)) return 1;
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
