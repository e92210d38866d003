#pragma once
// An image: its pixel size and its pixels. A PNG or JPEG file's size comes from its header; its
// pixels are decoded (SDL2_image, no window needed) when something first asks for them, so headless
// runs that draw nothing never pay for pictures they do not show.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;

namespace engine {

class Texture2D : public Ref {
public:
    // The image file at `fullPath`; null (with a log line) when it is missing or not an image. A PNG
    // or JPEG is only read up to its header here; other formats are decoded at once.
    static Texture2D* createWithFile(const std::string& fullPath);
    // Takes ownership of `surface` (converted to 32-bit RGBA).
    static Texture2D* createWithSurface(SDL_Surface* surface, const std::string& name);

    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const { return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)); }
    // Design units: pixels divided by the director's content scale factor.
    Size getContentSize() const;
    const std::string& getPath() const { return path_; }
    // Premultiplied after loading (drawn with One, OneMinusSrcAlpha).
    bool hasPremultipliedAlpha() const { return premultiplied_; }

    // The RGBA pixels, decoded on the first call (and on the first call after they were released).
    // Pixels that turn out not to decode, or not at the header's size, are logged once and
    // replaced by transparent ones.
    SDL_Surface* getSurface() const;
    // Whether the pixels are in memory (decoded, or given) now; asking for them does not change it.
    bool hasDecodedPixels() const { return surface_ != nullptr; }
    // Frees the pixels of a picture read from a file once a renderer holds its own copy; the sizes
    // stay, and the file is decoded again if the pixels are asked for (a renderer that lost its
    // copies). Pixels made in memory (createWithSurface: labels) and a file that did not decode
    // stay; false then.
    bool releaseSurface();
    // A backend's own texture handle and the hook to free it with the texture (a replaced
    // handle is freed at once).
    void* getBackendHandle() const { return backendHandle_; }
    void setBackendHandle(void* handle, void (*destroy)(void*));

    Texture2D() = default;

protected:
    ~Texture2D() override;

private:
    // A texture of the header's size whose pixels are decoded from the file on first use.
    static Texture2D* createPending(const std::string& fullPath, int wide, int high);
    void decodePixels() const;

    std::string path_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    bool premultiplied_ = false;
    // Decoding is a cache of the file's pixels: filling it from a const reader changes no image.
    mutable bool decodePending_ = false;
    mutable bool decodeFailed_ = false;
    mutable SDL_Surface* surface_ = nullptr;
    bool fromFile_ = false;
    void* backendHandle_ = nullptr;
    void (*destroyBackendHandle_)(void*) = nullptr;
};

} // namespace engine
