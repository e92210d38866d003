#pragma once
// A renderer in front of the window's: it records each frame the scene draws and passes on only
// what changed since the frame on screen. A still picture (a splash, a paused screen) costs no
// drawing and no presenting at all; where only small areas move (the menu's cloud and notes, the
// claw over a still field) and the window keeps its last frame (software GL, SDL's software
// renderer: Renderer::keepsFinishedFrame), only those areas are cleared and drawn again, by the
// commands that reach them. Without a graphics card every drawn pixel is the CPU's work: a
// full-window picture at 60 frames a second keeps a core busy.
//
// A command is the same when its texture is (the texture object and the copy the window holds
// of it, so a new texture that happens to reuse a freed one's address still counts as new;
// textures never change their pixels), and its blend mode and vertices are. The two frames'
// commands are matched in order; what changed is the bounds of every command left unmatched in
// either frame. Everywhere else both frames have the same commands in the same order, so the
// pixels there stay right. What the window shows can also be lost from outside (exposed,
// resized, the drawing context reset): the host then calls invalidate() and the next frame is
// drawn whole whatever it holds. Draws that change no pixel (fully transparent) are left out.
//
// The records are two sets of reused buffers, swapped each frame: steady frames allocate nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace desktop {

class UnchangedFrameSkipper final : public engine::Renderer {
public:
    // At most this many separate areas are redrawn in one frame; more are merged.
    static constexpr std::size_t kMaxAreas = 8;
    // A frame whose changed areas cover more of the window than this is drawn whole.
    static constexpr float kLargestPartialShare = 0.5f;

    explicit UnchangedFrameSkipper(engine::Renderer& target) : target_(target) {}

    bool needsFrames() const override { return target_.needsFrames(); }
    void beginFrame() override;
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend) override;
    void drawTriangles(const engine::ColoredVertex* vertices, std::size_t count, engine::BlendFunc blend) override;
    // Passes the frame on unless it repeats the one on screen: whole, or only its changed areas.
    void endFrame() override;

    // The window lost what it showed: the next frame is drawn whole.
    void invalidate() { invalid_ = true; }
    // Whether the last finished frame went to the window (whole or in part).
    bool lastFrameDrawn() const { return lastDrawn_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    uint64_t framesSkipped() const { return framesSkipped_; }
    // Of the frames drawn, those that redrew only their changed areas.
    uint64_t framesDrawnInPart() const { return framesDrawnInPart_; }

private:
    struct Command {
        const engine::Texture2D* texture = nullptr;  // null for triangles
        const void* textureCopy = nullptr;           // the texture's backend handle when recorded
        engine::BlendFunc blend;
        bool quad = false;
        std::size_t first = 0;  // into the quad corners or the triangle vertices
        std::size_t count = 0;
        engine::Rect bounds;    // of its vertices, widened by a pixel (world design units)
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<engine::TexturedVertex> corners;
        std::vector<engine::ColoredVertex> vertices;
        std::vector<uint8_t> matched;  // per command, while two frames are compared
        void clear();
    };

    static bool sameCommand(const Frame& a, std::size_t i, const Frame& b, std::size_t j);
    // Matches current_'s commands with shown_'s in order and adds the bounds of those left over
    // to the changed areas; false when nothing changed.
    bool findChangedAreas();
    void addChangedArea(engine::Rect area);
    float changedShare() const;
    void forwardWhole(const Frame& frame);
    void forwardChangedAreas(const Frame& frame);
    void forward(const Frame& frame, const Command& command);

    engine::Renderer& target_;
    Frame current_;
    Frame shown_;
    std::array<engine::Rect, kMaxAreas> areas_{};
    std::size_t areaCount_ = 0;
    // A pixel in design units, and the visible design area, for the frame being finished.
    float pixel_ = 1;
    engine::Rect visible_;
    bool invalid_ = true;  // nothing is on screen yet
    bool lastDrawn_ = false;
    uint64_t framesDrawn_ = 0;
    uint64_t framesSkipped_ = 0;
    uint64_t framesDrawnInPart_ = 0;
};

} // namespace desktop
