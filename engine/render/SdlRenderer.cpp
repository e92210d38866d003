#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/FrameSource.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlTextureCopies.h"
#include "engine/render/TexelDensity.h"

namespace engine {

namespace {

// Room for a full game screen of sprites before the batch buffers ever grow.
constexpr std::size_t kReservedVertices = 4096;
constexpr std::size_t kReservedIndices = kReservedVertices * 3 / 2;
// A window lets go of copies that nothing holds but a cache once they have not been drawn for this
// long (the splashes, a screen left behind), looking once a second.
constexpr uint64_t kUnheldCopyIdleMs = 3000;
constexpr uint64_t kUnheldCopySweepMs = 1000;

// The window renderer that re-creates itself when the host reports a new drawing surface.
SdlRenderer* gSurfaceReloadOwner = nullptr;

uint8_t toByte(float channel)
{
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Alpha must not be 0, as it is the divisor; callers handle that case themselves. Adding half of
// alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap catches a
// channel greater than its alpha: 200 at alpha 100 would give 510.
uint8_t unpremultiplied(uint8_t channel, uint8_t alpha)
{
    return static_cast<uint8_t>(std::min(255u, (channel * 255u + alpha / 2u) / alpha));
}

// Straight-alpha copy of premultiplied RGBA32 pixels, for renderers with built-in blend modes only.
std::vector<uint8_t> straightAlphaPixels(const SDL_Surface& surface)
{
    // The copy is packed, w * 4 bytes per row, while the source may pad its rows; that is why the
    // input steps by pitch and the output by width.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(surface.w) * surface.h * 4);
    for (int y = 0; y < surface.h; ++y) {
        const auto* in = static_cast<const uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        uint8_t* out = pixels.data() + static_cast<std::size_t>(y) * surface.w * 4;
        for (int x = 0; x < surface.w; ++x, in += 4, out += 4) {
            const uint8_t alpha = in[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Fully transparent texels become black, which avoids dividing by zero, and opaque
                // ones are already equal in both forms.
                out[channel] = alpha == 0 ? 0 : alpha == 255 ? in[channel] : unpremultiplied(in[channel], alpha);
            }
            out[3] = alpha;
        }
    }
    return pixels;
}

// The area of triangle `corners` inside `clip` (pixels): the triangle cut by each edge of the
// rectangle in turn (at most 7 corners), then the shoelace formula.
double areaInside(const SDL_FPoint corners[3], const SDL_Rect& clip)
{
    SDL_FPoint polygon[2][8];
    int count = 3;
    std::copy(corners, corners + 3, polygon[0]);
    const float bounds[4] = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.w),
                             static_cast<float>(clip.y + clip.h)};
    int from = 0;
    for (int edge = 0; edge < 4 && count > 0; ++edge) {
        const bool vertical = edge % 2 == 0;  // x = const edges: left (0) and right (2)
        const bool keepAbove = edge < 2;      // left and top keep the larger coordinates
        const float limit = bounds[edge];
        auto inside = [&](const SDL_FPoint& p) { return (vertical ? p.x : p.y) * (keepAbove ? 1 : -1) >= limit * (keepAbove ? 1 : -1); };
        const SDL_FPoint* in = polygon[from];
        SDL_FPoint* out = polygon[1 - from];
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const SDL_FPoint& a = in[i];
            const SDL_FPoint& b = in[(i + 1) % count];
            if (inside(a)) out[kept++] = a;
            if (inside(a) != inside(b)) {
                const float t = ((vertical ? a.x : a.y) - limit) / ((vertical ? a.x : a.y) - (vertical ? b.x : b.y));
                out[kept++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            }
        }
        count = kept;
        from = 1 - from;
    }
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint& a = polygon[from][i];
        const SDL_FPoint& b = polygon[from][(i + 1) % count];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

// Colours of the probe for a window that keeps its presented frame: both near black, as the
// window is before the game draws.
constexpr SDL_Color kProbeFirst = {0, 0, 0, 255};
constexpr SDL_Color kProbeSecond = {0, 0, 1, 255};

// The GL driver's name, when the renderer draws with OpenGL (its context is current once the
// renderer is made); empty otherwise.
std::string glDriverName(const SDL_RendererInfo& info)
{
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether a clipped redraw gives exactly the pixels a whole one would, on a window that keeps
// its frame. Measured (tests/desktop/window_partial_frames_test): Mesa's llvmpipe, the software GL
// of a desktop without a GPU driver, does; its softpipe does not (edges shade a little otherwise).
// Drivers not measured draw whole frames.
bool clipsExactly(const std::string& glDriver) { return glDriver.find("llvmpipe") != std::string::npos; }

} // namespace

// The newest window renderer takes over surface reloads. The handler looks the owner up when it
// runs instead of capturing a pointer, so it does nothing once the owner has been cleared.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync)
{
    if (!window) {
        log("SdlRenderer: no window to draw into");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
    renderer->window_ = window;
    renderer->wantsVsync_ = vsync;
    if (!renderer->attach()) return nullptr;
    gSurfaceReloadOwner = renderer.get();
    setSurfaceReloadHandler([] {
        if (gSurfaceReloadOwner) gSurfaceReloadOwner->reloadAfterLostSurface();
    });
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int widthPixels, int heightPixels)
{
    if (widthPixels < 1 || heightPixels < 1) {
        log("SdlRenderer: cannot draw into a %d x %d surface", widthPixels, heightPixels);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
    renderer->width_ = widthPixels;
    renderer->height_ = heightPixels;
    if (!renderer->attach()) return nullptr;
    return renderer;
}

SdlRenderer::~SdlRenderer()
{
    // A later window renderer may have taken over the handler; only the current owner may remove
    // it.
    if (gSurfaceReloadOwner == this) {
        gSurfaceReloadOwner = nullptr;
        setSurfaceReloadHandler({});
    }
    detach();
}

bool SdlRenderer::attach()
{
    if (window_) {
        // A renderer that cannot wait for the refresh is still a renderer: ask again without.
        if (wantsVsync_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
        if (!sdl_) {
            log("SdlRenderer: SDL gives no renderer for the window: %s", SDL_GetError());
            return false;
        }
        SDL_GetRendererOutputSize(sdl_, &width_, &height_);
    } else {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
        if (!sdl_) {
            log("SdlRenderer: cannot make a %d x %d offscreen target: %s", width_, height_, SDL_GetError());
            detach();
            return false;
        }
    }
    serial_ = sdlcopies::registerRenderer();
    composedBlend_ = rendererTakesComposedBlendModes(sdl_);
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(sdl_, &info) == 0;
    snapToPixels_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vsync_ = window_ && known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // A surface (offscreen, or SDL's software renderer's window surface) is ours until it is drawn over.
    const std::string glDriver = known ? glDriverName(info) : std::string();
    keepsFrame_ = !window_ || snapToPixels_ || (clipsExactly(glDriver) && windowKeepsPresentedFrame());
    freesUploadedPixels_ = window_ != nullptr;
    reducesTextures_ = window_ != nullptr;
    if (window_) {
        log("SdlRenderer: drawing with %s%s%s%s%s", known ? info.name : "an unknown renderer", glDriver.empty() ? "" : " on ",
            glDriver.c_str(), vsync_ ? ", in step with the display" : "", keepsFinishedFrame() ? ", redrawing only what changes" : "");
    }
    vertices_.reserve(kReservedVertices);
    indices_.reserve(kReservedIndices);
    return true;
}

bool SdlRenderer::windowKeepsPresentedFrame()
{
    for (const SDL_Color& colour : {kProbeFirst, kProbeSecond}) {
        SDL_SetRenderDrawColor(sdl_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(sdl_);
        SDL_RenderPresent(sdl_);
    }
    // Corners and middle: a buffer flipped in, or a fresh one, shows something else somewhere.
    bool kept = width_ > 0 && height_ > 0;
    const SDL_Point samples[] = {{0, 0}, {width_ - 1, 0}, {0, height_ - 1}, {width_ - 1, height_ - 1}, {width_ / 2, height_ / 2}};
    for (const SDL_Point& at : samples) {
        if (!kept) break;
        uint8_t pixel[4] = {};
        const SDL_Rect one{at.x, at.y, 1, 1};
        kept = SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4) == 0 && pixel[0] == kProbeSecond.r &&
               pixel[1] == kProbeSecond.g && pixel[2] == kProbeSecond.b;
    }
    SDL_ClearError();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderPresent(sdl_);
    return kept;
}

void SdlRenderer::detach()
{
    vertices_.clear();
    indices_.clear();
    batchStarted_ = false;
    // Withdrawn first: SDL frees this renderer's textures with it, and no copy may be freed twice.
    sdlcopies::unregisterRenderer(serial_);
    serial_ = 0;
    // The software renderer draws into target_, so it has to go before the surface does.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
    if (target_) SDL_FreeSurface(target_);
    target_ = nullptr;
}

void SdlRenderer::reloadAfterLostSurface()
{
    if (!window_) return;
    detach();
    attach();
    wholeFrameNeeded_ = true;
}

void SdlRenderer::resize(int widthPixels, int heightPixels)
{
    if (widthPixels < 1 || heightPixels < 1) {
        log("SdlRenderer: ignoring a resize to %d x %d", widthPixels, heightPixels);
        return;
    }
    // A window's SDL renderer outlives a size change; beginFrame asks for the output size again
    // anyway.
    if (window_) {
        width_ = widthPixels;
        height_ = heightPixels;
        return;
    }
    // The test of sdl_ lets a call with the same size try again after an earlier attach failed.
    if (widthPixels == width_ && heightPixels == height_ && sdl_) return;
    // A software renderer is bound to its surface: both are made anew, textures upload again on use.
    detach();
    width_ = widthPixels;
    height_ = heightPixels;
    attach();
}

// ---- frames -----------------------------------------------------------------

void SdlRenderer::startFrame()
{
    vertices_.clear();
    indices_.clear();
    batchStarted_ = false;
    stats_ = FrameStats();
    clipEmpty_ = false;
    if (!sdl_) return;
    const FrameSource* source = FrameSource::driving();
    scale_ = source ? source->designToPixelScale() : 1;
    if (window_) SDL_GetRendererOutputSize(sdl_, &width_, &height_);
    clip_ = {0, 0, width_, height_};
    frameMs_ = SDL_GetTicks64();
}

void SdlRenderer::beginFrame()
{
    startFrame();
    if (!sdl_) return;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::beginPartialFrame()
{
    if (!keepsFinishedFrame()) {
        beginFrame();
        return;
    }
    startFrame();
    // Nothing is drawn until the first area is named.
    clipEmpty_ = true;
}

Rect SdlRenderer::redrawArea(const Rect& area)
{
    flush();
    batchStarted_ = false;
    if (!sdl_) return area;
    // Whole pixels covering the area (design y up, pixels y down), inside the target.
    const int left = std::max(0, static_cast<int>(std::floor(area.getMinX() * scale_)));
    const int right = std::min(width_, static_cast<int>(std::ceil(area.getMaxX() * scale_)));
    const int top = std::max(0, static_cast<int>(std::floor(static_cast<float>(height_) - area.getMaxY() * scale_)));
    const int bottom = std::min(height_, static_cast<int>(std::ceil(static_cast<float>(height_) - area.getMinY() * scale_)));
    ++stats_.areas;
    clipEmpty_ = right <= left || bottom <= top || scale_ <= 0;
    if (clipEmpty_) return Rect(area.origin, Size());
    clip_ = {left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(sdl_, &clip_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl_, &clip_);
    return Rect(static_cast<float>(left) / scale_, (static_cast<float>(height_) - static_cast<float>(bottom)) / scale_,
                static_cast<float>(right - left) / scale_, static_cast<float>(bottom - top) / scale_);
}

void SdlRenderer::endFrame()
{
    flush();
    batchStarted_ = false;
    lastStats_ = stats_;
    if (!sdl_) return;
    if (stats_.areas > 0) SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderPresent(sdl_);
    if (freesUploadedPixels_ && frameMs_ >= nextSweepMs_) {
        nextSweepMs_ = frameMs_ + kUnheldCopySweepMs;
        if (frameMs_ > kUnheldCopyIdleMs && sdlcopies::freeUnheldCopies(serial_, frameMs_ - kUnheldCopyIdleMs) > 0) {
            releasedPixels_ = true;
        }
    }
    if (releasedPixels_) {
        releasedPixels_ = false;
#if defined(__GLIBC__)
        // Decoding a picture takes tens of megabytes for a moment; freed, they would stay with the
        // process (the allocator keeps what lies between blocks still in use).
        malloc_trim(0);
#endif
    }
}

void SdlRenderer::drawQuad(const Texture2D* texture, const TexturedVertex corners[4], BlendFunc blend)
{
    if (!sdl_ || clipEmpty_ || drawsNothing(corners, blend)) return;
    SDL_FPoint at[4];
    for (int i = 0; i < 4; ++i) at[i] = toPixels(corners[i].position);
    SDL_Texture* sdlTexture = nullptr;
    if (texture && !(sdlTexture = textureFor(*texture, at, corners))) return;
    useState(sdlTexture, blend);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({at[i], vertexColor(corners[i].color), {corners[i].texCoord.x, corners[i].texCoord.y}});
    }
    // Bottom-left, bottom-right, top-left, top-right: two triangles sharing the diagonal, which is
    // also what lets SDL's software renderer draw an upright quad as one scaled blit.
    const int quad[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
    indices_.insert(indices_.end(), quad, quad + 6);
}

void SdlRenderer::drawTriangles(const ColoredVertex* vertices, std::size_t count, BlendFunc blend)
{
    if (!sdl_ || !vertices || clipEmpty_) return;
    count -= count % 3;
    if (count == 0 || drawsNothing(vertices, count, blend)) return;
    useState(nullptr, blend);
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Color4F& c = vertices[i].color;
        vertices_.push_back({toPixels(vertices[i].position), vertexColor({toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}), {0, 0}});
        indices_.push_back(base + static_cast<int>(i));
    }
}

// Flips y against the target's height: with height 720 and scale 2, design point (10, 100) lands
// on pixel (20, 520).
SDL_FPoint SdlRenderer::toPixels(Vec2 design) const
{
    const float x = design.x * scale_;
    const float y = static_cast<float>(height_) - design.y * scale_;
    if (snapToPixels_) return {std::nearbyint(x), std::nearbyint(y)};
    return {x, y};
}

// Depends on the current batch's plan, so useState must have run for this blend. Alpha 0 has no
// straight colour to recover and becomes transparent black; at alpha 255 both forms are the same.
SDL_Color SdlRenderer::vertexColor(Color4B color) const
{
    if (batchPlan_.unpremultiplyColors && color.a < 255) {
        if (color.a == 0) return {0, 0, 0, 0};
        return {unpremultiplied(color.r, color.a), unpremultiplied(color.g, color.a), unpremultiplied(color.b, color.a), color.a};
    }
    return {color.r, color.g, color.b, color.a};
}

void SdlRenderer::useState(SDL_Texture* texture, BlendFunc blend)
{
    // batchStarted_ matters for the first draw of a frame: texture and blend left from the last
    // frame could match by chance, and a batch must not continue across frames.
    if (batchStarted_ && texture == batchTexture_ && blend == batchBlend_) return;
    // The old batch has to go out while batchTexture_ and batchPlan_ still describe it.
    flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    batchStarted_ = true;
    if (composedBlend_) {
        batchPlan_ = {composeSdlBlendMode(blend), false, true};
        return;
    }
    batchPlan_ = builtInSdlBlendPlan(blend);
    // Gives a pair of factors one slot in the bitset so that its warning is logged once per
    // SdlRenderer: factors 1 and 7 share slot 17. The size check keeps a larger key from indexing
    // past the 100 bits.
    const std::size_t key = static_cast<std::size_t>(blend.src) * 10 + static_cast<std::size_t>(blend.dst);
    if (!batchPlan_.exact && key < approximatedBlendsLogged_.size() && !approximatedBlendsLogged_[key]) {
        approximatedBlendsLogged_[key] = true;
        log("SdlRenderer: the software renderer only approximates blend factors %d, %d", static_cast<int>(blend.src),
            static_cast<int>(blend.dst));
    }
}

void SdlRenderer::flush()
{
    if (!indices_.empty() && sdl_) {
        if (batchTexture_) {
            SDL_SetTextureBlendMode(batchTexture_, batchPlan_.mode);
        } else {
            SDL_SetRenderDrawBlendMode(sdl_, batchPlan_.mode);
        }
        SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++stats_.drawCalls;
        if (measuresFill_) countFill();
    }
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::countFill()
{
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const SDL_FPoint corners[3] = {vertices_[static_cast<std::size_t>(indices_[i])].position,
                                       vertices_[static_cast<std::size_t>(indices_[i + 1])].position,
                                       vertices_[static_cast<std::size_t>(indices_[i + 2])].position};
        stats_.pixelsFilled += areaInside(corners, clip_);
    }
}

// ---- textures ---------------------------------------------------------------

SDL_Texture* SdlRenderer::textureFor(const Texture2D& texture, const SDL_FPoint at[3], const TexturedVertex corners[3])
{
    sdlcopies::Copy* copy = sdlcopies::find(texture, serial_);
    if (copy) copy->lastDrawnMs = frameMs_;
    if (copy && (copy->failed || (copy->shiftX == 0 && copy->shiftY == 0))) return copy->texture;
    if (!copy && !reducesTextures_) return upload(texture, 0, 0);
    const int wide = texture.getPixelsWide(), high = texture.getPixelsHigh();
    const TexelDensity shown = texelDensity(at, corners, wide, high);
    // Never smaller than a picture drawn at its own size needs: a dialog that pops up from a
    // speck would otherwise be uploaded tiny, and again a few frames later.
    const float contentScale = TextureCache::getInstance().getContentScaleFactor();
    const float atOwnSize = contentScale > 0 ? scale_ / contentScale : 1;
    if (!copy) {
        return upload(texture, std::min(halvingsFor(shown.x, wide), halvingsFor(atOwnSize, wide)),
                      std::min(halvingsFor(shown.y, high), halvingsFor(atOwnSize, high)));
    }
    if (shown.x * static_cast<float>(1 << copy->shiftX) <= kHalvedTexelSlack &&
        shown.y * static_cast<float>(1 << copy->shiftY) <= kHalvedTexelSlack) {
        return copy->texture;
    }
    // Shown larger than the halved copy holds: uploaded again as sharp as it is now shown (never
    // less sharp than before). The batch must not draw with the copy that goes, and what is on
    // screen shows the old copy, so the next frame is drawn whole.
    const int shiftX = std::min<int>(copy->shiftX, halvingsFor(shown.x, wide));
    const int shiftY = std::min<int>(copy->shiftY, halvingsFor(shown.y, high));
    if (batchTexture_ == copy->texture) {
        flush();
        batchStarted_ = false;
    }
    wholeFrameNeeded_ = true;
    return upload(texture, shiftX, shiftY);
}

SDL_Texture* SdlRenderer::upload(const Texture2D& texture, int shiftX, int shiftY)
{
    // The handle slot is the texture's cache for backends: filling it does not change the image.
    sdlcopies::Copy& copy = sdlcopies::claim(const_cast<Texture2D&>(texture), serial_);
    const SDL_Surface* pixels = texture.getSurface();
    if (!pixels || pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
        log("SdlRenderer: texture %s has no RGBA pixels to upload; not drawn", texture.getPath().c_str());
        copy.failed = true;
        return nullptr;
    }
    // A halved picture is drawn through a surface over the halved pixels.
    std::vector<uint8_t> halved;
    SDL_Surface* halvedView = nullptr;
    if (shiftX > 0 || shiftY > 0) {
        halved = halvedPixels(*pixels, shiftX, shiftY);
        halvedView = SDL_CreateRGBSurfaceWithFormatFrom(halved.data(), pixels->w >> shiftX, pixels->h >> shiftY, 32,
                                                        (pixels->w >> shiftX) * 4, SDL_PIXELFORMAT_RGBA32);
        if (halvedView) {
            pixels = halvedView;
        } else {
            shiftX = shiftY = 0;
        }
    }
    SDL_Texture* uploaded = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (!uploaded) {
        log("SdlRenderer: cannot upload texture %s (%d x %d): %s; not drawn", texture.getPath().c_str(), pixels->w,
            pixels->h, SDL_GetError());
        copy.failed = true;
        if (halvedView) SDL_FreeSurface(halvedView);
        return nullptr;
    }
    if (!composedBlend_ && texture.hasPremultipliedAlpha()) {
        const std::vector<uint8_t> straight = straightAlphaPixels(*pixels);
        SDL_UpdateTexture(uploaded, nullptr, straight.data(), pixels->w * 4);
    } else {
        SDL_UpdateTexture(uploaded, nullptr, pixels->pixels, pixels->pitch);
    }
    if (halvedView) SDL_FreeSurface(halvedView);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    copy.texture = uploaded;
    copy.shiftX = static_cast<uint8_t>(shiftX);
    copy.shiftY = static_cast<uint8_t>(shiftY);
    copy.lastDrawnMs = frameMs_;
    // The window holds its copy: the picture's file gives the pixels again should it lose it.
    if (freesUploadedPixels_ && const_cast<Texture2D&>(texture).releaseSurface()) releasedPixels_ = true;
    return uploaded;
}

// ---- read-back --------------------------------------------------------------

SDL_Surface* SdlRenderer::readPixels()
{
    if (!sdl_) {
        log("SdlRenderer: no drawing target to read pixels from");
        return nullptr;
    }
    if (!window_) {
        SDL_RenderFlush(sdl_);
        SDL_Surface* copy = SDL_DuplicateSurface(target_);
        if (!copy) log("SdlRenderer: cannot copy the frame: %s", SDL_GetError());
        return copy;
    }
    beginFrame();
    if (FrameSource* source = FrameSource::driving()) source->drawFrameContent(*this);
    flush();
    batchStarted_ = false;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame || SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        log("SdlRenderer: cannot read the window's pixels back: %s", SDL_GetError());
        if (frame) SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

bool SdlRenderer::saveScreenshot(const std::string& path)
{
    // The frame belongs to this method and is freed whether or not the PNG could be written.
    SDL_Surface* frame = readPixels();
    if (!frame) return false;
    std::string problem;
    const bool saved = writePng(*frame, path, problem);
    if (!saved) log("SdlRenderer: cannot write screenshot %s: %s", path.c_str(), problem.c_str());
    SDL_FreeSurface(frame);
    return saved;
}

} // namespace engine
