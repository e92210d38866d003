/*
 * Copies draw calls into two lists that a test reads after visiting a node tree. beginFrame
 * empties both, so they hold one frame at a time, and endFrame leaves them filled for checking.
 * Order is kept within each list, but not between quads and triangles.
 */
#pragma once
// A renderer for widget tests that keeps every quad and triangle batch it is given.
#include <array>
#include <vector>

#include "engine/render/Renderer.h"

namespace widgetstest {

struct RecordedQuad {
    // Not owned: good for comparing with a texture the test still holds.
    const engine::Texture2D* texture = nullptr;
    std::array<engine::TexturedVertex, 4> corners;
    engine::BlendFunc blend;
};

struct RecordedTriangles {
    std::vector<engine::ColoredVertex> vertices;
    engine::BlendFunc blend;
};

class RecordingRenderer final : public engine::Renderer {
public:
    bool needsFrames() const override { return true; }
    void beginFrame() override
    {
        quads.clear();
        batches.clear();
    }
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4],
                  engine::BlendFunc blend) override
    {
        quads.push_back({texture, {corners[0], corners[1], corners[2], corners[3]}, blend});
    }
    void drawTriangles(const engine::ColoredVertex* vertices, std::size_t count, engine::BlendFunc blend) override
    {
        // Copies the vertices, so the record does not depend on the caller's array after the call.
        batches.push_back({std::vector<engine::ColoredVertex>(vertices, vertices + count), blend});
    }
    void endFrame() override {}

    std::vector<RecordedQuad> quads;
    std::vector<RecordedTriangles> batches;
};

} // namespace widgetstest
