#pragma once
// The renderer on SDL2's 2-D renderer: into a window (accelerated or software, whatever SDL gives)
// or into an RGBA surface with SDL's software renderer (screenshots, tests, benchmarks; no display).
//
// World design units map to pixels by the director's design-to-pixel scale, y flipped (design
// origin bottom-left, SDL's top-left). Quads and triangles are batched while the texture and blend
// stay the same and go out through SDL_RenderGeometry; the batch buffers keep their capacity, so
// steady frames allocate nothing. Textures are uploaded on first use into the texture's backend
// handle, one copy per renderer. Offscreen, their pixels stay with the texture; a window renderer
// lets go of the pixels of pictures read from files once it holds its copy (the texture decodes
// the file again when a re-created window surface, or another renderer, asks for them), keeps
// each copy no larger than it is shown (TexelDensity.h), and frees copies that only the texture
// cache still holds once it has not drawn them for a few seconds.
//
// Partial frames (Renderer::keepsFinishedFrame) need a target that keeps its frame and a clip that
// changes nothing inside it. A window keeps its frame when its renderer presents by copying the
// back buffer (software GL does), which is tried when the renderer is made: two near-black frames
// are presented and the second is read back. Clipped drawing is exact on Mesa's llvmpipe (its
// scissor only drops pixels), which is all that partial frames are used on; its softpipe shades
// edges a little otherwise, and other drivers are not measured, so they draw whole frames. SDL's
// software renderer samples a scaled picture a little differently when the blit is clipped (its
// source rectangle is rounded to whole texels), so it draws whole frames, unless a benchmark asks
// for partial ones to measure them (setPartialFramesOnSoftware).
#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SdlBlend.h"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // Null (logged) when SDL gives no renderer for the window. With `vsync`, presenting waits for
    // the display's refresh where the renderer offers that (presentsWithVsync tells).
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync = false);
    // Null (logged) for a size below 1 × 1 or when SDL cannot make the surface.
    static std::unique_ptr<SdlRenderer> createOffscreen(int widthPixels, int heightPixels);
    ~SdlRenderer() override;

    // The window or offscreen size changed (the offscreen surface is made anew, black).
    void resize(int widthPixels, int heightPixels);
    // PNG of the last finished frame; false (logged) when it cannot be written.
    bool saveScreenshot(const std::string& path);
    // The last finished frame's pixels, RGBA32; the caller frees the surface. Offscreen: a copy of
    // the target. Window: the running scene drawn again into the back buffer and read back (what
    // was presented cannot be read), so call it between frames. Null (logged) on failure.
    SDL_Surface* readPixels();

    int getWidthPixels() const { return width_; }
    int getHeightPixels() const { return height_; }
    SDL_Renderer* getSdlRenderer() const { return sdl_; }
    // Whether each present waits for the display's refresh.
    bool presentsWithVsync() const { return vsync_; }

    // What the last finished frame cost: SDL_RenderGeometry calls, and (when measured) the pixels
    // its triangles covered inside the drawing area, overdraw counted.
    struct FrameStats {
        int drawCalls = 0;
        int areas = 0;  // redrawn areas of a partial frame (0 for a whole frame)
        double pixelsFilled = 0;
    };
    const FrameStats& lastFrameStats() const { return lastStats_; }
    // Working out the pixels filled costs a little per draw: benchmarks ask for it.
    void setMeasuresFill(bool measures) { measuresFill_ = measures; }
    // Partial frames on SDL's software renderer too, where the edges of the areas may come out a
    // shade different from a whole frame (see above): for measuring what they cost.
    void setPartialFramesOnSoftware(bool allowed) { partialOnSoftware_ = allowed; }

    bool needsFrames() const override { return true; }
    void beginFrame() override;
    void drawQuad(const Texture2D* texture, const TexturedVertex corners[4], BlendFunc blend) override;
    void drawTriangles(const ColoredVertex* vertices, std::size_t count, BlendFunc blend) override;
    void endFrame() override;
    bool keepsFinishedFrame() const override { return keepsFrame_ && (!snapToPixels_ || partialOnSoftware_); }
    void beginPartialFrame() override;
    Rect redrawArea(const Rect& area) override;
    bool takeStaleFrame() override { return std::exchange(wholeFrameNeeded_, false); }

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

private:
    SdlRenderer() = default;
    // Makes the SDL renderer for the window or the offscreen surface; false (logged) on failure.
    bool attach();
    void detach();
    // The window lost its drawing context: a fresh SDL renderer, textures uploaded again on use.
    void reloadAfterLostSurface();
    // Whether the window's back buffer still holds the last presented frame (see the file comment).
    bool windowKeepsPresentedFrame();
    // The frame's scale and size; the batch and the counts start empty.
    void startFrame();
    // Adds the pixels the batch's triangles cover inside the clip area.
    void countFill();

    // The copy to draw a quad with corners `at` (pixels) and `corners` from: uploaded on first
    // use, halved where the window shows it at half size or less, sharper once shown larger.
    SDL_Texture* textureFor(const Texture2D& texture, const SDL_FPoint at[3], const TexturedVertex corners[3]);
    SDL_Texture* upload(const Texture2D& texture, int shiftX, int shiftY);
    // Starts a new batch when the texture or the blend changes.
    void useState(SDL_Texture* texture, BlendFunc blend);
    void flush();
    SDL_FPoint toPixels(Vec2 design) const;
    SDL_Color vertexColor(Color4B color) const;

    SDL_Window* window_ = nullptr;     // not owned
    SDL_Surface* target_ = nullptr;    // offscreen only
    SDL_Renderer* sdl_ = nullptr;
    uint64_t serial_ = 0;
    bool composedBlend_ = false;
    bool wantsVsync_ = false;
    bool vsync_ = false;
    bool keepsFrame_ = false;  // the target still holds the last finished frame
    bool partialOnSoftware_ = false;
    bool freesUploadedPixels_ = false;
    bool reducesTextures_ = false;
    bool releasedPixels_ = false;  // in this frame
    uint64_t frameMs_ = 0;         // SDL's clock when the frame began
    uint64_t nextSweepMs_ = 0;     // for copies nothing holds any more
    // A copy on screen was replaced: the next frame must be drawn whole.
    bool wholeFrameNeeded_ = false;
    bool measuresFill_ = false;
    // The area of a partial frame being redrawn, in pixels; the whole target otherwise.
    SDL_Rect clip_{};
    bool clipEmpty_ = false;
    FrameStats stats_;
    FrameStats lastStats_;
    // SDL's software renderer truncates positions and sizes to whole pixels on its own, which
    // loses the last row or column of a quad; rounding first keeps edges where they belong.
    bool snapToPixels_ = false;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1;

    SDL_Texture* batchTexture_ = nullptr;
    BlendFunc batchBlend_;
    SdlBlendPlan batchPlan_;
    bool batchStarted_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::bitset<100> approximatedBlendsLogged_;
};

} // namespace engine
