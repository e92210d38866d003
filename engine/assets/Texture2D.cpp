#include "engine/assets/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

namespace {

// Straight alpha to premultiplied, in place; the surface is RGBA32 (bytes R, G, B, A).
void premultiplyAlpha(SDL_Surface* surface)
{
    const bool mustLock = SDL_MUSTLOCK(surface);
    if (mustLock && SDL_LockSurface(surface) != 0) return;
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        uint8_t* pixel = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 255) continue;
            // Rounded a·c/255 without a division.
            for (int channel = 0; channel < 3; ++channel) {
                unsigned product = pixel[channel] * alpha + 128;
                pixel[channel] = static_cast<uint8_t>((product + (product >> 8)) >> 8);
            }
        }
    }
    if (mustLock) SDL_UnlockSurface(surface);
}

} // namespace

Texture2D* Texture2D::createWithFile(const std::string& fullPath)
{
    SDL_Surface* decoded = IMG_Load(fullPath.c_str());
    if (!decoded) {
        log("engine: cannot decode image %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    return createWithSurface(decoded, fullPath);
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& name)
{
    if (!surface) {
        log("engine: texture %s has no pixels", name.c_str());
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            log("engine: cannot convert texture %s to RGBA: %s", name.c_str(), SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    premultiplyAlpha(surface);

    auto* texture = new Texture2D();
    texture->path_ = name;
    texture->pixelsWide_ = surface->w;
    texture->pixelsHigh_ = surface->h;
    texture->premultiplied_ = true;
    texture->surface_ = surface;
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D()
{
    if (backendHandle_ && destroyBackendHandle_) destroyBackendHandle_(backendHandle_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size Texture2D::getContentSize() const
{
    const float scale = Director::getInstance().getContentScaleFactor();
    const Size pixels = getContentSizeInPixels();
    return scale > 0 ? pixels / scale : pixels;
}

void Texture2D::releaseSurface()
{
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void Texture2D::setBackendHandle(void* handle, void (*destroy)(void*))
{
    if (backendHandle_ && backendHandle_ != handle && destroyBackendHandle_) destroyBackendHandle_(backendHandle_);
    backendHandle_ = handle;
    destroyBackendHandle_ = destroy;
}

} // namespace engine
