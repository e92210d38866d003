// particle_textures OUTDIR
//
// Draws the game's particle textures and writes them as PNG files into OUTDIR (the game's are in
// resources/particles). They are white with a soft alpha: the particle files give the colour.
//
//   sparkle-star.png  64 × 64, a glowing core with four long rays and four short ones
//   leaf-particle.png 32 × 32, a falling leaf: a pointed oval with a fainter midrib, turned 30°
//   music-note-particle.png 64 × 64, an eighth note with a dark rim, so it reads on a pale sky
//     (the file's colour tints its white body); drawn three quarters as wide as it would be,
//     because the menu shows its whistle at x scale 0.2 and y scale 0.15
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
constexpr int kNoteSize = 64;
// The menu squeezes its whistle's particles to 0.15 / 0.2 of their width in height: the note is
// drawn narrower by the same ratio so it comes out upright.
constexpr float kNoteWidthRatio = 0.75f;
constexpr float kNoteRim = 0.09f;       // the dark rim's width, in the image's -1..1
constexpr float kNoteRimShade = 0.25f;  // how dark the rim is (0 black, 1 white)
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

// Distance-like field of the upright note at (x, y) (y down), negative inside: a tilted oval head,
// a stem from its right side and a curling flag.
float noteField(float x, float y)
{
    // The head: an oval turned 20°.
    const float hx = x + 0.24f, hy = y - 0.5f;
    const float u = hx * 0.94f + hy * 0.34f, v = -hx * 0.34f + hy * 0.94f;
    const float head = (std::sqrt((u / 0.3f) * (u / 0.3f) + (v / 0.21f) * (v / 0.21f)) - 1.0f) * 0.21f;
    // The stem, up from the head's right.
    const float stemX = 0.02f;
    const float stem = std::max(std::fabs(x - stemX) - 0.055f, std::max(-0.78f - y, y - 0.45f));
    // The flag: a band along a curve from the stem's top down to the right.
    const float t = std::clamp((y + 0.78f) / 0.6f, 0.0f, 1.0f);
    const float curveX = stemX + 0.42f * std::sin(t * 1.9f) * (1.0f - 0.25f * t);
    const float flag = (y < -0.8f || y > -0.12f) ? 1.0f : std::fabs(x - curveX + 0.02f) - (0.11f * (1.0f - t) + 0.045f);
    return std::min(head, std::min(stem, flag));
}

// The note squeezed sideways for the menu's scale.
float noteAt(float x, float y) { return noteField(x / kNoteWidthRatio, y * 1.05f); }

float noteAlpha(float x, float y) { return noteAt(x, y) < kNoteRim ? 1.0f : 0.0f; }
float noteBody(float x, float y) { return noteAt(x, y) < 0 ? 1.0f : 0.0f; }

using Coverage = float (*)(float, float);

// `body`, when given, is where the image is white; elsewhere inside the coverage it is the dark rim.
bool writeTexture(const std::string& path, int size, Coverage coverage, Coverage body = nullptr)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "particle_textures: cannot make a surface: %s\n", SDL_GetError());
        return false;
    }
    for (int py = 0; py < size; ++py) {
        auto* pixel = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(py) * surface->pitch;
        for (int px = 0; px < size; ++px, pixel += 4) {
            float sum = 0, white = 0;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const float x = (px + (sx + 0.5f) / kSamplesPerAxis) / size * 2.0f - 1.0f;
                    const float y = (py + (sy + 0.5f) / kSamplesPerAxis) / size * 2.0f - 1.0f;
                    sum += coverage(x, y);
                    white += body ? body(x, y) : coverage(x, y);
                }
            }
            const float alpha = sum / (kSamplesPerAxis * kSamplesPerAxis);
            const float shade = sum > 0 ? kNoteRimShade + (1.0f - kNoteRimShade) * std::min(1.0f, white / sum) : 1.0f;
            pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(std::lround(shade * 255.0f));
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
        Coverage body;
    } textures[] = {{"sparkle-star.png", kStarSize, starAlpha, nullptr},
                    {"leaf-particle.png", kLeafSize, leafAlpha, nullptr},
                    {"music-note-particle.png", kNoteSize, noteAlpha, noteBody}};
    for (const auto& texture : textures) {
        const std::string path = std::string(argv[1]) + "/" + texture.name;
        if (!writeTexture(path, texture.size, texture.coverage, texture.body)) return 1;
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
