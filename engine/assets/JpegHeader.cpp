#include "engine/assets/JpegHeader.h"

#include <SDL.h>

#include <cstdint>

#include "engine/assets/PngHeader.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// The segments are walked, never read whole: a header this far into the file is taken as none.
constexpr Sint64 kLongestWalk = 1 << 20;

bool readBytes(SDL_RWops* file, uint8_t* bytes, std::size_t count)
{
    return SDL_RWread(file, bytes, 1, count) == count;
}

// SOF0 to SOF15 carry the frame's size; C4 (DHT), C8 (reserved) and CC (DAC) share the range.
bool isFrameHeader(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

JpegHeader walkSegments(SDL_RWops* file)
{
    JpegHeader header;
    uint8_t start[2];
    if (!readBytes(file, start, 2) || start[0] != 0xFF || start[1] != 0xD8) return header;
    header.kind = JpegHeader::Kind::NoSize;
    while (SDL_RWtell(file) < kLongestWalk) {
        uint8_t marker[2];
        if (!readBytes(file, marker, 2) || marker[0] != 0xFF) return header;
        // Fill bytes (0xFF repeated) may stand before a marker.
        while (marker[1] == 0xFF) {
            if (!readBytes(file, &marker[1], 1)) return header;
        }
        // Markers without a length: TEM and RST0 to RST7; SOS or EOI before a frame header: none.
        if (marker[1] == 0x01 || (marker[1] >= 0xD0 && marker[1] <= 0xD7)) continue;
        if (marker[1] == 0xDA || marker[1] == 0xD9) return header;
        uint8_t length[2];
        if (!readBytes(file, length, 2)) return header;
        const int bytes = (length[0] << 8) | length[1];
        if (bytes < 2) return header;
        if (isFrameHeader(marker[1])) {
            // Precision, then height and width (big-endian).
            uint8_t frame[5];
            if (bytes < 7 || !readBytes(file, frame, 5)) return header;
            const int high = (frame[1] << 8) | frame[2];
            const int wide = (frame[3] << 8) | frame[4];
            // A height of 0 is left to a later DNL segment: not a size to lay out with.
            if (wide == 0 || high == 0 || wide > kLargestPngSide || high > kLargestPngSide) return header;
            header.kind = JpegHeader::Kind::Jpeg;
            header.wide = wide;
            header.high = high;
            return header;
        }
        if (SDL_RWseek(file, bytes - 2, RW_SEEK_CUR) < 0) return header;
    }
    return header;
}

} // namespace

JpegHeader readJpegHeader(const std::string& path)
{
    SDL_RWops* file = FileUtils::getInstance().openFile(path);
    if (!file) return {};
    const JpegHeader header = walkSegments(file);
    SDL_RWclose(file);
    return header;
}

} // namespace engine
