#pragma once
// A renderer that passes frames to another one only when the host opens the gate: a headless run
// draws just the frames it takes screenshots of and runs every other frame at full speed.
#include "engine/render/Renderer.h"

namespace desktop {

class DrawGate final : public engine::Renderer {
public:
    explicit DrawGate(engine::Renderer& target) : target_(target) {}

    void setOpen(bool open) { open_ = open; }

    bool needsFrames() const override { return open_ && target_.needsFrames(); }
    void beginFrame() override { target_.beginFrame(); }
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend) override
    {
        target_.drawQuad(texture, corners, blend);
    }
    void drawTriangles(const engine::ColoredVertex* vertices, std::size_t count, engine::BlendFunc blend) override
    {
        target_.drawTriangles(vertices, count, blend);
    }
    void endFrame() override { target_.endFrame(); }

private:
    engine::Renderer& target_;
    bool open_ = false;
};

} // namespace desktop
