#pragma once
// The pixel size of a PNG file from its header (the signature and the IHDR chunk), without decoding.
#include <string>

namespace engine {

struct PngHeader {
    enum class Kind {
        Png,         // a PNG whose header gives a usable size
        NotPng,      // readable, but some other format (or no image at all)
        Unreadable,  // missing, or too short to hold a header
        BadHeader,   // a PNG signature with a broken or out-of-range IHDR
    };
    Kind kind = Kind::Unreadable;
    int wide = 0;
    int high = 0;
};

// Sides beyond this are taken as a broken header rather than an image to allocate.
constexpr int kLargestPngSide = 16384;

PngHeader readPngHeader(const std::string& path);

} // namespace engine
