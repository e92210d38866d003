#include "engine/assets/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/JpegHeader.h"
#include "engine/assets/PngHeader.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Straight alpha to premultiplied, in place; the surface is RGBA32 (bytes R, G, B, A).
void premultiplyAlpha(SDL_Surface* surface)
{
    // Some surfaces have valid pixels only while locked.
    const bool mustLock = SDL_MUSTLOCK(surface);
    if (mustLock && SDL_LockSurface(surface) != 0) return;
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, since a row may be padded beyond four bytes per pixel.
        uint8_t* pixel = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            const unsigned alpha = pixel[3];
            // Opaque pixels come out of the multiplication unchanged.
            if (alpha == 255) continue;
            // Rounded a·c/255 without a division.
            for (int channel = 0; channel < 3; ++channel) {
                // For channel 200 and alpha 128: 25600 + 128 = 25728, plus its own high part 100
                // gives 25828, and shifting by 8 yields 100, the rounded value of 100.39.
                unsigned product = pixel[channel] * alpha + 128;
                pixel[channel] = static_cast<uint8_t>((product + (product >> 8)) >> 8);
            }
        }
    }
    if (mustLock) SDL_UnlockSurface(surface);
}

// Decoded RGBA32 pixels, premultiplied; null (the surface freed) when conversion fails.
SDL_Surface* toPremultipliedRgba(SDL_Surface* surface, const std::string& name)
{
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The input is gone from here on whether or not the conversion worked, so callers may use
        // only the returned pointer.
        SDL_FreeSurface(surface);
        if (!converted) {
            logAssetProblem("engine: cannot convert texture %s to RGBA: %s", name.c_str(), SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    premultiplyAlpha(surface);
    return surface;
}

} // namespace

Texture2D* Texture2D::createWithFile(const std::string& fullPath)
{
    const PngHeader header = readPngHeader(fullPath);
    if (header.kind == PngHeader::Kind::BadHeader) {
        logAssetProblem("engine: cannot decode image %s: its PNG header is broken", fullPath.c_str());
        return nullptr;
    }
    if (header.kind == PngHeader::Kind::Png) return createPending(fullPath, header.wide, header.high);
    // A JPEG's frame header gives its size as well (the shop's and the menu's full-screen pictures).
    const JpegHeader jpeg = header.kind == PngHeader::Kind::NotPng ? readJpegHeader(fullPath) : JpegHeader();
    if (jpeg.kind == JpegHeader::Kind::Jpeg) return createPending(fullPath, jpeg.wide, jpeg.high);
    // Anything else (a JPEG without a usable size included): decoded now, so a file that is no
    // image at all is known at once.
    SDL_Surface* decoded = IMG_Load_RW(FileUtils::getInstance().openFile(fullPath), 1);
    if (!decoded) {
        logAssetProblem("engine: cannot decode image %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    Texture2D* texture = createWithSurface(decoded, fullPath);
    if (texture) texture->fromFile_ = true;
    return texture;
}

Texture2D* Texture2D::createPending(const std::string& fullPath, int wide, int high)
{
    auto* texture = new Texture2D();
    texture->path_ = fullPath;
    texture->pixelsWide_ = wide;
    texture->pixelsHigh_ = high;
    texture->premultiplied_ = true;
    texture->decodePending_ = true;
    texture->fromFile_ = true;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& name)
{
    if (!surface) {
        logAssetProblem("engine: texture %s has no pixels", name.c_str());
        return nullptr;
    }
    // The given surface is consumed even on failure, so there is nothing left to free when this
    // returns null.
    surface = toPremultipliedRgba(surface, name);
    if (!surface) return nullptr;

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
    // A handle set without a hook is left alone.
    if (backendHandle_ && destroyBackendHandle_) destroyBackendHandle_(backendHandle_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size Texture2D::getContentSize() const
{
    const float scale = TextureCache::getInstance().getContentScaleFactor();
    const Size pixels = getContentSizeInPixels();
    return scale > 0 ? pixels / scale : pixels;
}

SDL_Surface* Texture2D::getSurface() const
{
    if (decodePending_) decodePixels();
    return surface_;
}

void Texture2D::decodePixels() const
{
    decodePending_ = false;
    SDL_Surface* decoded = IMG_Load_RW(FileUtils::getInstance().openFile(path_), 1);
    decodeFailed_ = !decoded;
    if (!decoded) {
        logAssetProblem("engine: cannot decode image %s: %s; it shows as transparent", path_.c_str(), IMG_GetError());
    } else if (decoded->w != pixelsWide_ || decoded->h != pixelsHigh_) {
        logAssetProblem("engine: cannot decode image %s: %d x %d pixels, its header said %d x %d; it shows as transparent",
            path_.c_str(), decoded->w, decoded->h, pixelsWide_, pixelsHigh_);
        SDL_FreeSurface(decoded);
        decoded = nullptr;
        decodeFailed_ = true;
    }
    if (decoded) surface_ = toPremultipliedRgba(decoded, path_);
    if (!surface_) decodeFailed_ = true;
    // Whatever went wrong, readers get pixels of the size everything was laid out with.
    if (!surface_) surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelsWide_, pixelsHigh_, 32, SDL_PIXELFORMAT_RGBA32);
}

bool Texture2D::releaseSurface()
{
    // Pixels made in memory could not be made again, and a file that did not decode would only be
    // logged again: both stay.
    if (!fromFile_ || decodeFailed_) return false;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    decodePending_ = true;
    return true;
}

void Texture2D::setBackendHandle(void* handle, void (*destroy)(void*))
{
    // Setting the same handle again must not destroy it; only the hook is replaced.
    if (backendHandle_ && backendHandle_ != handle && destroyBackendHandle_) destroyBackendHandle_(backendHandle_);
    backendHandle_ = handle;
    destroyBackendHandle_ = destroy;
}

} // namespace engine
