#pragma once
// Pixel tests: the director draws into an SdlRenderer and tests read the finished frame back.
// Targets: the offscreen renderer (SDL's software renderer on a surface: built-in blend modes,
// straight-alpha uploads) and, where Mesa can draw without a display, a hidden window on SDL's
// "offscreen" video driver with an accelerated renderer (composed blend modes, premultiplied texels).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "support/EngineFixture.h"

namespace rendertest {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Frame = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A straight-alpha RGBA32 image whose pixel (x, y) (row 0 at the top) is `colorAt(x, y)`.
template <class ColorAt>
engine::Texture2D* makeTexture(int wide, int high, const std::string& name, ColorAt colorAt)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < high; ++y) {
        auto* pixel = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < wide; ++x, pixel += 4) {
            const SDL_Color c = colorAt(x, y);
            pixel[0] = c.r;
            pixel[1] = c.g;
            pixel[2] = c.b;
            pixel[3] = c.a;
        }
    }
    return engine::Texture2D::createWithSurface(surface, name);
}

// 64 × 64 pixels (16 × 16 design units) in four colours, as the image is seen: red top-left,
// green top-right, blue bottom-left, yellow bottom-right.
engine::Texture2D* makeQuadrantTexture();
engine::Texture2D* makeSolidTexture(int side, SDL_Color color);

Rgb pixelAt(const SDL_Surface* frame, int x, int y);
bool near(const Rgb& a, const Rgb& b, int tolerance);

enum class TargetKind { Software, Accelerated };
// The frame sizes pixel tests run at (16:9 and 4:3), on each kind of target.
struct TargetParam {
    int wide, high;
    TargetKind kind;
};
inline constexpr TargetParam kAllTargets[] = {
    {1136, 640, TargetKind::Software}, {1024, 768, TargetKind::Software},
    {1136, 640, TargetKind::Accelerated}, {1024, 768, TargetKind::Accelerated},
};
std::string targetName(const ::testing::TestParamInfo<TargetParam>& info);
inline void PrintTo(const TargetParam& p, std::ostream* out)
{
    *out << p.wide << "x" << p.high << (p.kind == TargetKind::Software ? " software" : " accelerated");
}

class RenderTest : public enginetest::EngineTest {
protected:
    void TearDown() override;

    // The director's frame and an offscreen target become `wide` × `high` pixels.
    void useOffscreen(int wide, int high);
    // The target a parameterised test names; skips the test where no accelerated renderer exists.
    void useTarget(const TargetParam& param);

    // Runs a frame and reads it back.
    Frame drawFrame();
    // The pixel under a design point (design origin bottom-left).
    static Rgb designPixel(const SDL_Surface* frame, engine::Vec2 design);

    std::unique_ptr<engine::SdlRenderer> target;

private:
    SDL_Window* window_ = nullptr;
};

} // namespace rendertest
