/*
 * Reads just the first 24 bytes of a file and sorts the result into one of four kinds, with a size
 * filled in only for a usable PNG.
 */
#include "engine/assets/PngHeader.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the first chunk: length (13), "IHDR", width, height (big-endian).
constexpr std::size_t kHeaderBytes = 24;

uint32_t bigEndian(const uint8_t* bytes)
{
    // Each byte is widened before shifting, since a promoted int could overflow at 24 bits; 00 00
    // 02 80 gives 640.
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}
} // namespace

PngHeader readPngHeader(const std::string& path)
{
    PngHeader header;
    SDL_RWops* file = FileUtils::getInstance().openFile(path);
    if (!file) return header;
    std::array<uint8_t, kHeaderBytes> bytes{};
    const std::size_t read = SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);

    if (read < kSignature.size() || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
        // An empty file counts as Unreadable, but a single byte is enough for NotPng, which makes
        // Texture2D::createWithFile try the JPEG reader.
        header.kind = read > 0 ? PngHeader::Kind::NotPng : PngHeader::Kind::Unreadable;
        return header;
    }
    // Set before the checks so that the early returns below report BadHeader.
    header.kind = PngHeader::Kind::BadHeader;
    if (read < kHeaderBytes || bigEndian(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return header;
    const uint32_t wide = bigEndian(&bytes[16]);
    const uint32_t high = bigEndian(&bytes[20]);
    if (wide == 0 || high == 0 || wide > kLargestPngSide || high > kLargestPngSide) return header;
    header.kind = PngHeader::Kind::Png;
    header.wide = static_cast<int>(wide);
    header.high = static_cast<int>(high);
    return header;
}

} // namespace engine
