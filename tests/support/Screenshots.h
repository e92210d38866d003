#pragma once
// What the screenshot tests of whole scenes share: the window sizes they run at, and a camera, the
// offscreen target of the director's frame size that keeps each picture as NAME-WxH.png in a folder
// of screenshots and reads pixels back under design points.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class SdlRenderer;
}

namespace enginetest {

struct WindowSize {
    int width, height;
};
void PrintTo(const WindowSize& size, std::ostream* out);

struct Rgb {
    int r, g, b;
    int brightness() const { return r + g + b; }
};

class ScreenshotCamera {
public:
    ScreenshotCamera();
    ~ScreenshotCamera();

    // The director's frame becomes `size`, with a target of that size; pictures go to `folder`
    // (made if missing), and each is announced as "`what`: PATH". False when no target could be made.
    bool open(WindowSize size, const std::filesystem::path& folder, const std::string& what);
    // Draws the running scene and keeps the picture as `name`; the frames between need no pixels.
    void shoot(const std::string& name);
    // The pixel under a design point of the last picture.
    Rgb pixelAt(engine::Vec2 design) const;
    // The target goes (after the engine's textures, which must go while it lives).
    void close();

    std::unique_ptr<engine::SdlRenderer> target;

private:
    std::filesystem::path folder_;
    std::string suffix_;
    std::string what_;
};

} // namespace enginetest
