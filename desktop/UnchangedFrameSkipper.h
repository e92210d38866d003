#pragma once
// A renderer in front of the window's: it records each frame the scene draws and passes it on only
// when it differs from the frame on screen, so a still picture (a splash, a paused screen) costs
// no drawing and no presenting at all. Without a graphics card every drawn pixel is the CPU's
// work: a full-window picture at 60 frames a second keeps a core busy.
//
// A frame is the same when every command is: the same textures (the texture object and the copy
// the window holds of it, so a new texture that happens to reuse a freed one's address still
// counts as new; textures never change their pixels), blend modes and vertices. What the window
// shows can also be lost from outside (exposed, resized, the drawing context reset): the host then
// calls invalidate() and the next frame is drawn whatever it holds.
//
// The records are two sets of reused buffers, swapped each frame: steady frames allocate nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace desktop {

class UnchangedFrameSkipper final : public engine::Renderer {
public:
    explicit UnchangedFrameSkipper(engine::Renderer& target) : target_(target) {}

    bool needsFrames() const override { return target_.needsFrames(); }
    void beginFrame() override;
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend) override;
    void drawTriangles(const engine::ColoredVertex* vertices, std::size_t count, engine::BlendFunc blend) override;
    // Passes the frame on (begin, every command, end) unless it repeats the one on screen.
    void endFrame() override;

    // The window lost what it showed: the next frame is drawn.
    void invalidate() { invalid_ = true; }
    // Whether the last finished frame went to the window.
    bool lastFrameDrawn() const { return lastDrawn_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    uint64_t framesSkipped() const { return framesSkipped_; }

private:
    struct Command {
        const engine::Texture2D* texture = nullptr;  // null for triangles
        const void* textureCopy = nullptr;           // the texture's backend handle when recorded
        engine::BlendFunc blend;
        bool quad = false;
        std::size_t first = 0;  // into the quad corners or the triangle vertices
        std::size_t count = 0;
        bool operator==(const Command& other) const;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<engine::TexturedVertex> corners;
        std::vector<engine::ColoredVertex> vertices;
        void clear();
        bool operator==(const Frame& other) const;
    };

    void forward(const Frame& frame);

    engine::Renderer& target_;
    Frame current_;
    Frame shown_;
    bool invalid_ = true;  // nothing is on screen yet
    bool lastDrawn_ = false;
    uint64_t framesDrawn_ = 0;
    uint64_t framesSkipped_ = 0;
};

} // namespace desktop
