#pragma once
// An image file, decoded: its pixel size and, until a renderer takes it over, its pixels.
// Decoding uses SDL2_image and needs no window.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;

namespace engine {

class Texture2D : public Ref {
public:
    // Decodes the file at `fullPath`; null (with a log line) when it is missing or not an image.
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

    // The decoded RGBA pixels (null once released).
    SDL_Surface* getSurface() const { return surface_; }
    // Frees the pixels once a renderer holds its own copy; the sizes stay.
    void releaseSurface();
    // A backend's own texture handle and the hook to free it with the texture (a replaced
    // handle is freed at once).
    void* getBackendHandle() const { return backendHandle_; }
    void setBackendHandle(void* handle, void (*destroy)(void*));

    Texture2D() = default;

protected:
    ~Texture2D() override;

private:
    std::string path_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    bool premultiplied_ = false;
    SDL_Surface* surface_ = nullptr;
    void* backendHandle_ = nullptr;
    void (*destroyBackendHandle_)(void*) = nullptr;
};

} // namespace engine
