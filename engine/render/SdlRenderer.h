#pragma once
// The renderer on SDL2's 2-D renderer: into a window (accelerated or software, whatever SDL gives)
// or into an RGBA surface with SDL's software renderer (screenshots, tests, benchmarks; no display).
//
// World design units map to pixels by the director's design-to-pixel scale, y flipped (design
// origin bottom-left, SDL's top-left). Quads and triangles are batched while the texture and blend
// stay the same and go out through SDL_RenderGeometry; the batch buffers keep their capacity, so
// steady frames allocate nothing. Textures are uploaded on first use into the texture's backend
// handle, one copy per renderer; their pixels stay with the texture so that another renderer, a
// resized offscreen target or a re-created window surface can upload them again.
#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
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

    bool needsFrames() const override { return true; }
    void beginFrame() override;
    void drawQuad(const Texture2D* texture, const TexturedVertex corners[4], BlendFunc blend) override;
    void drawTriangles(const ColoredVertex* vertices, std::size_t count, BlendFunc blend) override;
    void endFrame() override;

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

private:
    SdlRenderer() = default;
    // Makes the SDL renderer for the window or the offscreen surface; false (logged) on failure.
    bool attach();
    void detach();
    // The window lost its drawing context: a fresh SDL renderer, textures uploaded again on use.
    void reloadAfterLostSurface();

    SDL_Texture* textureFor(const Texture2D& texture);
    SDL_Texture* upload(const Texture2D& texture);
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
