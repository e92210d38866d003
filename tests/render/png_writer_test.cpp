// The screenshot writer: its files are PNGs that ordinary decoders read back pixel for pixel,
// whatever the size and however the colours and alpha vary; what it cannot write it refuses.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/render/PngWriter.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Every byte different from its neighbours, alpha included, so each filter step is exercised.
Surface patterned(int wide, int high)
{
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    for (int y = 0; y < high; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        // The sum wraps modulo 256 in the cast. Byte 1 of row 2, for example, is 31 + 34 + 2 = 67.
        for (int x = 0; x < wide * 4; ++x) row[x] = static_cast<uint8_t>(x * 31 + y * 17 + (x * y) % 7);
    }
    return surface;
}

class PngWriterTest : public enginetest::EngineTest {};

TEST_F(PngWriterTest, WrittenFilesDecodeToTheSamePixels)
{
    // From a single pixel, through rows of 28 and 1200 bytes and a tall narrow image, to a full
    // frame of 2,908,160 bytes, far more than the 65,535 that one stored deflate block can hold.
    const struct {
        int wide;
        int high;
    } sizes[] = {{1, 1}, {7, 3}, {300, 2}, {2, 300}, {1136, 640}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.wide << " x " << size.high);
        const Surface pixels = patterned(size.wide, size.high);
        // Every size is written to the same path, so each write has to replace the file before it;
        // a leftover would fail the size checks below.
        const std::string path = dataDir() + "/written.png";
        std::string problem;
        ASSERT_TRUE(writePng(*pixels, path, problem)) << problem;

        char signature[8] = {};
        std::ifstream(path, std::ios::binary).read(signature, sizeof signature);
        EXPECT_EQ(std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8), 0) << "a PNG signature";

        Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The decoder chooses its own pixel format, so the image is converted to the layout of the
        // source before bytes are compared.
        Surface reread(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        ASSERT_EQ(reread->w, size.wide);
        ASSERT_EQ(reread->h, size.high);
        for (int y = 0; y < size.high; ++y) {
            const auto* a = static_cast<const uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
            const auto* b = static_cast<const uint8_t*>(reread->pixels) + static_cast<std::ptrdiff_t>(y) * reread->pitch;
            // Only width × 4 bytes count: the two surfaces may differ in pitch, and any padding
            // after the pixels has no defined content.
            ASSERT_EQ(std::memcmp(a, b, static_cast<std::size_t>(size.wide) * 4), 0) << "row " << y;
        }
    }
}

TEST_F(PngWriterTest, PixelsThatAreNotRgbaOrAPathThatCannotBeWrittenAreRefused)
{
    const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    std::string problem;
    EXPECT_FALSE(writePng(*rgb, dataDir() + "/rgb.png", problem));
    EXPECT_FALSE(problem.empty()) << "it says why";

    // Cleared so that the message of the first refusal cannot satisfy the check on the second.
    problem.clear();
    const std::string unwritable = dataDir() + "/no-such-folder/shot.png";
    // The temporary surface lives until the end of this full expression, so the reference stays
    // valid throughout the call.
    EXPECT_FALSE(writePng(*patterned(4, 4), unwritable, problem));
    EXPECT_FALSE(problem.empty()) << "it says why";
    EXPECT_EQ(std::fopen(unwritable.c_str(), "rb"), nullptr) << "and leaves no file behind";
}

} // namespace
