#pragma once
// What the desktop host draws over the running scene: pictures that belong to no scene and take
// part in no rule of the game (the keyboard's focus mark, the pointer's hover, the help overlay,
// and whatever else the host lays on top).
//
// An OverlayRenderer stands in front of the host's renderer (the frame skipper of a window, the
// draw gate of a headless run): it passes the scene's drawing on untouched and, as each frame
// ends, lets every overlay that is shown draw over it, in the order they were added. Overlays draw
// in the view's design units; `sceneToView` maps the running scene's units there (the identity while
// scenes fill the view). Nothing here allocates once an overlay's buffers have grown.
//
// Dependencies: the engine's renderer interface only; engine thread.
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/FrameSource.h"
#include "engine/render/Renderer.h"

namespace desktop {

class Overlay {
public:
    virtual ~Overlay() = default;
    // Whether it has anything to draw this frame.
    virtual bool isShown() const = 0;
    virtual void draw(engine::Renderer& renderer, const engine::AffineTransform& sceneToView) = 0;
};

class OverlayRenderer final : public engine::Renderer {
public:
    explicit OverlayRenderer(engine::Renderer& target) : target_(target) {}

    // Not owned: an overlay is removed before it goes.
    void add(Overlay* overlay);
    void remove(Overlay* overlay);
    // Where the running scene stands in the view (default: it fills the view as laid out).
    void setSceneToView(std::function<engine::AffineTransform()> sceneToView) { sceneToView_ = std::move(sceneToView); }

    bool needsFrames() const override { return target_.needsFrames(); }
    void beginFrame() override { target_.beginFrame(); }
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend) override
    {
        target_.drawQuad(texture, corners, blend);
    }
    void drawTriangles(const engine::ColoredVertex* vertices, std::size_t count, engine::BlendFunc blend) override
    {
        target_.drawTriangles(vertices, count, blend);
    }
    void endFrame() override;
    // Every overlay that is shown, drawn into `renderer` (a window's screenshot draws its frame again).
    void drawOverlays(engine::Renderer& renderer);

private:
    engine::Renderer& target_;
    std::vector<Overlay*> overlays_;
    std::function<engine::AffineTransform()> sceneToView_;
};

// A window's pixels read back (a screenshot) are drawn again from the frame's source: this source
// draws the running scene as the director does, then the host's overlays over it, as every frame
// on screen shows them.
class OverlaidFrameSource final : public engine::FrameSource {
public:
    OverlaidFrameSource(engine::FrameSource& scene, OverlayRenderer& overlays) : scene_(scene), overlays_(overlays) {}

    float designToPixelScale() const override { return scene_.designToPixelScale(); }
    void drawFrameContent(engine::Renderer& renderer) override
    {
        scene_.drawFrameContent(renderer);
        overlays_.drawOverlays(renderer);
    }
    engine::FrameSource& scene() const { return scene_; }

private:
    engine::FrameSource& scene_;
    OverlayRenderer& overlays_;
};

// Shapes for overlays: boxes with rounded corners as coloured triangles, in the units of the
// transform given, appended to `out` (cleared first) and drawn with straight-alpha blending.
namespace overlay {

// A filled box; `radius` is clamped to half the shorter side.
void fillRoundedBox(engine::Renderer& renderer, const engine::AffineTransform& transform, const engine::Rect& box,
                    float radius, const engine::Color4F& color, std::vector<engine::ColoredVertex>& out);
// A band `width` wide running round the inside of the box's edge.
void strokeRoundedBox(engine::Renderer& renderer, const engine::AffineTransform& transform, const engine::Rect& box,
                      float radius, float width, const engine::Color4F& color, std::vector<engine::ColoredVertex>& out);
// The box grown by `margin` on every side.
engine::Rect grown(const engine::Rect& box, float margin);
// A colour from 0xRRGGBB and an alpha of 0..1.
engine::Color4F rgb(unsigned hex, float alpha = 1);

// The interface's dark wood outline (docs/art-direction.md), round every overlay's boards and marks.
inline constexpr unsigned kOutline = 0x3B2411;

} // namespace overlay

} // namespace desktop
