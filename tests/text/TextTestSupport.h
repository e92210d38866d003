#pragma once
// The text suite's fixture: the engine fixture with the game's font search path and the text module
// installed, a renderer that keeps what it is given, and readers for the label images.
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/text/TextModule.h"
#include "support/EngineFixture.h"

namespace texttest {

constexpr const char* kTitleFont = "font/Marker Felt.ttf";
constexpr const char* kThinFont = "MarkerFelt-Thin";
constexpr float kScale = 4;   // the fixture's content scale: design units to pixels

struct DrawnQuad {
    const engine::Texture2D* texture;
    std::array<engine::TexturedVertex, 4> corners;
};

class KeepingRenderer final : public engine::Renderer {
public:
    KeepingRenderer() { quads.reserve(16); }
    bool needsFrames() const override { return true; }
    void beginFrame() override { quads.clear(); }
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc) override
    {
        quads.push_back({texture, {corners[0], corners[1], corners[2], corners[3]}});
    }
    void drawTriangles(const engine::ColoredVertex*, std::size_t, engine::BlendFunc) override {}
    void endFrame() override {}

    std::vector<DrawnQuad> quads;
};

class TextTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({"font"});
        engine::text::install();
    }

    // Draws `label` as the director would, with the identity as its parent's transform.
    const std::vector<DrawnQuad>& draw(engine::Label& label)
    {
        drawn.beginFrame();
        label.draw(drawn, label.nodeToParentTransform(), 255);
        return drawn.quads;
    }

    KeepingRenderer drawn;
};

// Rows of a label image holding ink, and the number of inked pixels.
struct Ink {
    int firstRow = -1;
    int lastRow = -1;
    long pixels = 0;
};

inline Ink inkOf(const engine::Texture2D* texture)
{
    Ink ink;
    SDL_Surface* surface = texture ? texture->getSurface() : nullptr;
    if (!surface) return ink;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            ++ink.pixels;
            if (ink.firstRow < 0) ink.firstRow = y;
            ink.lastRow = y;
        }
    }
    return ink;
}

} // namespace texttest
