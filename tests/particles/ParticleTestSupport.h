#pragma once
// The stage for particle tests: the fixture files of tests/data/particles on the search path, a
// small white image "dot.png" written for them at run time, and a renderer that keeps what is drawn.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace particlestest {

struct DrawnQuad {
    const engine::Texture2D* texture = nullptr;
    std::array<engine::TexturedVertex, 4> corners;
    engine::BlendFunc blend;

    engine::Vec2 centre() const
    {
        engine::Vec2 sum;
        for (const auto& corner : corners) sum += corner.position;
        return sum / 4;
    }
    float width() const { return corners[1].position.distance(corners[0].position); }
    float height() const { return corners[2].position.distance(corners[0].position); }
};

class KeepingRenderer final : public engine::Renderer {
public:
    bool needsFrames() const override { return true; }
    void beginFrame() override { quads.clear(); }
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend) override
    {
        quads.push_back({texture, {corners[0], corners[1], corners[2], corners[3]}, blend});
    }
    void drawTriangles(const engine::ColoredVertex*, std::size_t, engine::BlendFunc) override {}
    void endFrame() override {}

    std::vector<DrawnQuad> quads;  // of the last frame
};

// Writes a w × h white, opaque PNG; false when SDL_image cannot.
inline bool writeWhitePng(const std::string& path, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

class ParticleTest : public enginetest::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({std::string(QZ_TEST_DATA_DIR) + "/particles", dataDir()});
        ASSERT_TRUE(writeWhitePng(dataDir() + "/dot.png", 8, 8));
        engine::Director::getInstance().setRenderer(&drawn);
    }

    KeepingRenderer drawn;
};

} // namespace particlestest
