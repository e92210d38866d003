#pragma once
// The pixel size of a JPEG file from its frame header (the SOFn segment after the SOI marker and any
// APPn, DQT, DHT... segments before it), without decoding: so a JPEG, like a PNG, is decoded only
// when its pixels are first asked for.
#include <string>

namespace engine {

struct JpegHeader {
    enum class Kind {
        Jpeg,       // a JPEG whose frame header gives a usable size
        NotJpeg,    // no JPEG start marker (or nothing to read)
        NoSize,     // a JPEG start marker, but no readable frame header with a usable size
    };
    Kind kind = Kind::NotJpeg;
    int wide = 0;
    int high = 0;
};

JpegHeader readJpegHeader(const std::string& path);

} // namespace engine
