/*
 * Turns stored image bytes into a texture. The two leading bytes decide whether the data is
 * inflated first or passed on as it is, so one call takes compressed and plain images. SDL_image
 * then decodes straight from memory.
 */
#include "engine/particles/EmbeddedImage.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include "engine/assets/Texture2D.h"

namespace engine {

namespace {
// Far beyond any particle image; stops a hostile file from inflating without end.
constexpr std::size_t kMaxImageBytes = 32u << 20;

bool looksCompressed(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 2) return false;
    const bool gzip = bytes[0] == 0x1f && bytes[1] == 0x8b;
    // A zlib header has method 8 in its low four bits and, read as a big-endian number, divides by
    // 31: 0x78 0x9c gives 120 * 256 + 156 = 30876 = 31 * 996. A PNG starts with 0x89, whose low
    // bits are 9, so it counts as plain.
    const bool zlib = (bytes[0] & 0x0f) == 8 && (bytes[0] * 256 + bytes[1]) % 31 == 0;
    return gzip || zlib;
}
} // namespace

std::vector<uint8_t> inflateBytes(const std::vector<uint8_t>& compressed, std::size_t limit, std::string& problem)
{
    z_stream stream{};
    // 15 window bits, +32: take a gzip or a zlib header, whichever is there.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        problem = "cannot start inflating";
        return {};
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::vector<uint8_t> out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= limit) {
            problem = "inflates to more than " + std::to_string(limit) + " bytes";
            break;
        }
        const std::size_t used = out.size();
        // Each round adds four times the input size, at least 4096 bytes, capped at the limit:
        // 1000 bytes in get 4096 of room, 10000 get 40000. The resize after inflate trims what was
        // not filled.
        out.resize(std::min(limit, used + std::max<std::size_t>(compressed.size() * 4, 4096)));
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(out.size() - used);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in > 0) status = Z_OK;  // only needed more room
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        if (problem.empty()) problem = "is not valid gzip data";
        return {};
    }
    return out;
}

Texture2D* decodeEmbeddedImage(const std::vector<uint8_t>& stored, const std::string& name, std::string& problem)
{
    // Declared outside the branch because image may point into it until the decode is done;
    // SDL_RWFromConstMem reads the buffer without copying it.
    std::vector<uint8_t> inflated;
    const std::vector<uint8_t>* image = &stored;
    if (looksCompressed(stored)) {
        inflated = inflateBytes(stored, kMaxImageBytes, problem);
        if (inflated.empty()) return nullptr;
        image = &inflated;
    }
    if (image->empty()) {
        problem = "is empty";
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(image->data(), static_cast<int>(image->size()));
    // The 1 makes IMG_Load_RW close the source, also when loading fails.
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!surface) {
        problem = std::string("is not an image (") + IMG_GetError() + ")";
        return nullptr;
    }
    return Texture2D::createWithSurface(surface, name);
}

} // namespace engine
