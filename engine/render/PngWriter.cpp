/*
 * Encodes a surface in memory, then writes the signature and three chunks: header, one block of
 * pixel data, and end. The pixels are checked and compressed before the file is opened, so a
 * failure there leaves an existing file untouched. Once the file is open, a failed write or close
 * removes it. Each failure puts its reason in the error string.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {
constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kFilterSub = 1;  // each byte minus the one a pixel to its left: cheap, and packs well

// PNG stores its integers most significant byte first; shifting gives that order on any machine.
void putBigEndian(uint8_t* out, uint32_t value)
{
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

bool writeChunk(std::FILE* file, const char type[4], const uint8_t* data, std::size_t size)
{
    uint8_t head[8];
    putBigEndian(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    // The checksum covers the type and the data but not the length field, as PNG requires.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // An empty chunk must skip this: crc32 given a null buffer returns its start value and would
    // lose the checksum of the type.
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    uint8_t tail[4];
    putBigEndian(tail, static_cast<uint32_t>(crc));
    return std::fwrite(head, 1, sizeof head, file) == sizeof head && (size == 0 || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(tail, 1, sizeof tail, file) == sizeof tail;
}

// Rows, each led by its filter byte, deflated in one zlib stream.
bool compressRows(const SDL_Surface& pixels, std::vector<uint8_t>& out, std::string& error)
{
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.w) * 4;
    z_stream stream{};
    // Runs of equal filtered bytes are most of what a game picture packs into; longer matches cost more
    // time than they save bytes.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        error = "zlib cannot start";
        return false;
    }
    // The worst-case size, counting one filter byte per row, is reserved up front, so the loop
    // never has to grow or drain the buffer.
    out.resize(deflateBound(&stream, static_cast<uLong>((rowBytes + 1) * static_cast<std::size_t>(pixels.h))));
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    std::vector<uint8_t> row(rowBytes + 1);
    row[0] = kFilterSub;
    bool ok = true;
    for (int y = 0; ok && y < pixels.h; ++y) {
        // Rows are found by pitch, which may be larger than the width times four when rows are
        // padded.
        const auto* source = static_cast<const uint8_t*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        // Subtracts the unfiltered byte four back, modulo 256: 10 then 12 stores 2, and 10 then 5
        // stores 251. The first pixel has no left neighbour and is stored unchanged.
        for (std::size_t i = 0; i < rowBytes; ++i) row[i + 1] = static_cast<uint8_t>(source[i] - (i >= 4 ? source[i - 4] : 0));
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream and must report its end; a plain OK there would
        // mean the output is incomplete.
        ok = deflate(&stream, y + 1 == pixels.h ? Z_FINISH : Z_NO_FLUSH) == (y + 1 == pixels.h ? Z_STREAM_END : Z_OK);
    }
    if (pixels.h == 0) ok = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Cuts the worst-case buffer down to the bytes produced; the total has to be read before
    // deflateEnd releases the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (!ok) error = "zlib cannot compress the pixels";
    return ok;
}
} // namespace

bool writePng(const SDL_Surface& pixels, const std::string& path, std::string& error)
{
    if (!pixels.format || pixels.format->format != SDL_PIXELFORMAT_RGBA32 || pixels.w <= 0 || pixels.h <= 0) {
        error = "the pixels are not an RGBA image";
        return false;
    }
    std::vector<uint8_t> compressed;
    if (!compressRows(pixels, compressed, error)) return false;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        // Read straight after fopen, before another library call can change errno.
        error = std::strerror(errno);
        return false;
    }
    uint8_t header[13];
    putBigEndian(header, static_cast<uint32_t>(pixels.w));
    putBigEndian(header + 4, static_cast<uint32_t>(pixels.h));
    header[8] = 8;   // bits per channel
    header[9] = 6;   // RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filters, one byte a row
    header[12] = 0;  // not interlaced
    const bool written = std::fwrite(kSignature.data(), 1, kSignature.size(), file.get()) == kSignature.size() &&
                         writeChunk(file.get(), "IHDR", header, sizeof header) &&
                         writeChunk(file.get(), "IDAT", compressed.data(), compressed.size()) &&
                         writeChunk(file.get(), "IEND", nullptr, 0);
    // Closed by hand because buffered bytes may fail only at this point. Releasing the pointer
    // first prevents a second close by its deleter.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        error = "the file could not be written out";
        std::remove(path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
