#pragma once
// What a renderer needs from whatever drives its frames, so that render/ asks nobody above it: the
// scale from design units to the frame's pixels, and the frame's picture drawn again (a window's
// pixels read back redraw the running scene). The director is the one source of the game; it
// names itself when it is made. Without one a design unit is a pixel and there is nothing to draw.
namespace engine {

class Renderer;

class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual float designToPixelScale() const = 0;
    // Visits everything the frame shows into `renderer`, between its beginFrame and endFrame.
    virtual void drawFrameContent(Renderer& renderer) = 0;

    // The source of every renderer of the process; null before the director is made.
    static FrameSource* driving();
    static void setDriving(FrameSource* source);
};

} // namespace engine
