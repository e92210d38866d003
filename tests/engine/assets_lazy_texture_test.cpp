// Image files (PNG and JPEG) are read up to their header when loaded and decoded when their pixels
// are first asked for: sizes (and so sprite frames and sheets) work without pixels, and a file that
// breaks only past its header is still logged once and shows as transparent.
#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets_TestImages.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Feeds the texture cache real image files, sound and damaged, and checks which work happens at
// loading and which at the first call for pixels. The fixture writes one 96 × 40 sheet before each
// test and makes the data folder the only search path, so the cache is asked for bare names while
// the tests rewrite the same files by full path. The byte helpers copy a sound image so that it
// can be cut or overwritten at chosen offsets. Decoded state, size and the number of log lines
// then tell when a file was read and how often it was reported.
std::vector<char> readBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<char>& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, and a
    // texture can be loaded from the file right after the call. Opening it this way also empties a
    // file that already has the name.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Checks all four bytes of each pixel and not just alpha, because in premultiplied form a
// transparent pixel has no colour either. It counts on four bytes per pixel, so the caller checks
// the surface's format first.
bool everyPixelTransparent(const SDL_Surface* surface)
{
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by the pitch, which may be larger than width × 4 when SDL pads them;
        // padding bytes are not looked at.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w * 4; ++x) {
            if (row[x] != 0) return false;
        }
    }
    return true;
}

class LazyTextureTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        FileUtils::getInstance().setSearchPaths({dataDir()});
        // The colour is half transparent on purpose, so that premultiplying shows: red 200 × 128 /
        // 255 is about 100.4 and is stored as 100.
        ASSERT_TRUE(assetstest::writePng(path("sheet.png"), 96, 40, {200, 100, 50, 128}));
    }
    std::string path(const std::string& name) const { return dataDir() + "/" + name; }
    TextureCache& cache = TextureCache::getInstance();
};

TEST_F(LazyTextureTest, SizeAndFramesAreKnownBeforeAnyPixelIsDecoded)
{
    Texture2D* texture = cache.addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->hasDecodedPixels()) << "loading reads the header only";
    EXPECT_EQ(texture->getPixelsWide(), 96);
    EXPECT_EQ(texture->getPixelsHigh(), 40);
    EXPECT_EQ(texture->getContentSize(), Size(24, 10)) << "pixels divided by the content scale 4";
    EXPECT_TRUE(texture->hasPremultipliedAlpha());

    SpriteFrame* whole = SpriteFrame::create(texture);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getRectInPixels().size, Size(96, 40));
    EXPECT_EQ(whole->getOriginalSizeInPixels(), Size(96, 40));
    EXPECT_FALSE(texture->hasDecodedPixels()) << "a frame needs the size, not the pixels";
    EXPECT_TRUE(logLines().empty());
}

TEST_F(LazyTextureTest, PixelsAreDecodedOnFirstUseAndOnlyOnce)
{
    Texture2D* texture = cache.addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    // Changing the file between loading and first use shows that the pixels are read at first use.
    ASSERT_TRUE(assetstest::writePng(path("sheet.png"), 96, 40, {0, 0, 255, 255}));

    SDL_Surface* first = texture->getSurface();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(texture->hasDecodedPixels());
    EXPECT_EQ(first->format->format, SDL_PIXELFORMAT_RGBA32);
    // The sheet from SetUp would give blue 50 × 128 / 255, about 25, and alpha 128. Reading 255
    // for both proves that the bytes came from the file written after loading.
    const assetstest::Rgba pixel = assetstest::firstPixel(first);
    EXPECT_EQ(pixel.b, 255) << "the file as it was at first use";
    EXPECT_EQ(pixel.a, 255);

    // And changing it again afterwards changes nothing: the pixels were decoded once, and kept.
    ASSERT_TRUE(assetstest::writePng(path("sheet.png"), 96, 40, {255, 0, 0, 255}));
    EXPECT_EQ(texture->getSurface(), first) << "the same pixels, not a second decoding";
    // The file on disk is red by now, so a red of 0 can only come from the pixels kept since the
    // first use.
    EXPECT_EQ(assetstest::firstPixel(texture->getSurface()).r, 0);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(LazyTextureTest, ReleasedPixelsAreDecodedFromTheFileAgainAndPixelsMadeInMemoryStay)
{
    Texture2D* texture = cache.addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(texture->getSurface(), nullptr);
    // The result says whether the pixels were let go. After a true, pointers from earlier
    // getSurface calls must not be used, so the test fetches a new one below.
    EXPECT_TRUE(texture->releaseSurface()) << "a window holds its copy; the file can give the pixels again";
    EXPECT_FALSE(texture->hasDecodedPixels());
    EXPECT_EQ(texture->getPixelsWide(), 96) << "the size stays";
    const SDL_Surface* again = texture->getSurface();
    ASSERT_NE(again, nullptr) << "a renderer that lost its copy asks again";
    EXPECT_EQ(again->w, 96);
    const assetstest::Rgba pixel = assetstest::firstPixel(again);
    EXPECT_EQ(pixel.a, 128);
    // A red of 200 here would mean that the second decoding had left out the premultiplying.
    EXPECT_EQ(pixel.r, 100) << "premultiplied again, as at the first decoding";

    // Pixels made in memory (a label's) could not be made again.
    RefPtr<Texture2D> made = Texture2D::createWithSurface(assetstest::makeSurface(8, 8, {1, 2, 3, 255}), "label");
    ASSERT_NE(made, nullptr);
    // False means that the texture kept its pixels, as the next check confirms: there is no file
    // to read them from again.
    EXPECT_FALSE(made->releaseSurface());
    EXPECT_TRUE(made->hasDecodedPixels());
    EXPECT_TRUE(logLines().empty());

    // Nor would a file that did not decode: it is not read, and logged, a second time.
    std::vector<char> garbled = readBytes(path("sheet.png"));
    // A PNG's signature and IHDR chunk take the first 33 bytes. Zeroing from byte 40 on therefore
    // leaves the size readable and destroys the image data.
    std::fill(garbled.begin() + 40, garbled.end(), '\0');
    writeBytes(path("garbled.png"), garbled);
    Texture2D* broken = cache.addImage("garbled.png");
    ASSERT_NE(broken, nullptr);
    ASSERT_NE(broken->getSurface(), nullptr);
    // The count is taken after the first failed decoding, so that the read after releaseSurface
    // can be shown to add nothing to it.
    const std::size_t lines = logLines().size();
    EXPECT_EQ(lines, 1u);
    EXPECT_FALSE(broken->releaseSurface());
    broken->getSurface();
    EXPECT_EQ(logLines().size(), lines);
}

TEST_F(LazyTextureTest, FileBrokenPastItsHeaderIsLoggedOnceAndShowsTransparent)
{
    const std::vector<char> whole = readBytes(path("sheet.png"));
    // Makes sure that the file goes on well past byte 40; otherwise the cut and the overwriting
    // below would damage nothing and the cases would prove little.
    ASSERT_GT(whole.size(), 60u);
    std::vector<char> garbled = whole;
    // Gives noise that is the same on each run: byte 40 becomes 1480 mod 256 = 200. As 37 is odd,
    // the pattern goes through all 256 values before it repeats.
    for (std::size_t i = 40; i < garbled.size(); ++i) garbled[i] = static_cast<char>(i * 37);
    const struct {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"truncated.png", std::vector<char>(whole.begin(), whole.begin() + 40)},
        {"garbled.png", garbled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path(c.name), c.bytes);
        // Each case starts with an empty log, so the single line counted at the end belongs to
        // this file.
        clearLog();
        Texture2D* texture = cache.addImage(c.name);
        ASSERT_NE(texture, nullptr) << "the header is sound: the texture exists with its size";
        EXPECT_EQ(texture->getPixelsWide(), 96);
        EXPECT_EQ(texture->getPixelsHigh(), 40);
        EXPECT_TRUE(logLines().empty()) << "nothing is wrong until the pixels are read";

        const SDL_Surface* pixels = texture->getSurface();
        ASSERT_NE(pixels, nullptr) << "readers still get pixels";
        EXPECT_EQ(pixels->w, 96);
        EXPECT_EQ(pixels->h, 40);
        EXPECT_EQ(pixels->format->format, SDL_PIXELFORMAT_RGBA32);
        EXPECT_TRUE(everyPixelTransparent(pixels));
        EXPECT_EQ(texture->getSurface(), pixels);
        ASSERT_EQ(logLines().size(), 1u) << "one line for the file, however often it is read";
        EXPECT_NE(logLines()[0].find(c.name), std::string::npos) << logLines()[0];
    }
}

TEST_F(LazyTextureTest, BrokenHeaderIsLoggedOnceAndYieldsNull)
{
    const std::vector<char> whole = readBytes(path("sheet.png"));
    std::vector<char> noSize = whole;
    // Bytes 16 to 23 of a PNG hold its width and height, four bytes each, so this makes an image
    // of 0 × 0.
    std::fill(noSize.begin() + 16, noSize.begin() + 24, '\0');
    std::vector<char> huge = whole;
    // Both sides become 0x7f7f7f7f, which is 2,139,062,143 pixels. That is still positive as a
    // signed 32-bit number, so a check for zero or negative sizes alone would let it through.
    std::fill(huge.begin() + 16, huge.begin() + 24, '\x7f');
    const struct {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"signature-only.png", std::vector<char>(whole.begin(), whole.begin() + 8)},
        {"zero-size.png", noSize},
        {"huge.png", huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path(c.name), c.bytes);
        clearLog();
        EXPECT_EQ(cache.addImage(c.name), nullptr);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(c.name), std::string::npos) << logLines()[0];
    }
    // The failed loads leave no entries behind. The sheet itself was only read as bytes and never
    // asked of the cache, so the count is zero.
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(LazyTextureTest, JpegSizeComesFromItsFrameHeaderAndPixelsAtFirstUse)
{
    ASSERT_TRUE(assetstest::writeJpeg(path("room.jpg"), 120, 36, {0, 0, 255, 255}));
    Texture2D* texture = cache.addImage("room.jpg");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->hasDecodedPixels()) << "loading reads the segments up to the frame header only";
    EXPECT_EQ(texture->getPixelsWide(), 120);
    EXPECT_EQ(texture->getPixelsHigh(), 36);
    ASSERT_TRUE(assetstest::writeJpeg(path("room.jpg"), 120, 36, {255, 0, 0, 255}));

    const SDL_Surface* pixels = texture->getSurface();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->format->format, SDL_PIXELFORMAT_RGBA32);
    const assetstest::Rgba pixel = assetstest::firstPixel(pixels);
    // JPEG is lossy, so pure red comes back close to 255 and not exactly. The limits leave room
    // for that and still rule out the blue picture that was there at loading.
    EXPECT_GT(pixel.r, 200) << "the file as it was at first use";
    EXPECT_LT(pixel.b, 50);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(LazyTextureTest, JpegBrokenPastItsHeaderIsLoggedAtFirstUseAndOneWithoutASizeAtLoading)
{
    ASSERT_TRUE(assetstest::writeJpeg(path("room.jpg"), 120, 36));
    const std::vector<char> whole = readBytes(path("room.jpg"));
    ASSERT_GT(whole.size(), 200u);
    // Cut in the middle of the scan: the frame header is whole, the pixels are not.
    std::vector<char> cut(whole.begin(), whole.end() - 40);
    std::fill(cut.end() - 200, cut.end(), '\0');
    writeBytes(path("cut.jpg"), cut);
    clearLog();
    Texture2D* texture = cache.addImage("cut.jpg");
    ASSERT_NE(texture, nullptr) << "the header is sound: the texture exists with its size";
    EXPECT_EQ(texture->getPixelsWide(), 120);
    EXPECT_TRUE(logLines().empty()) << "nothing is wrong until the pixels are read";
    const SDL_Surface* pixels = texture->getSurface();
    ASSERT_NE(pixels, nullptr) << "readers still get pixels";
    EXPECT_EQ(pixels->w, 120);
    EXPECT_EQ(pixels->h, 36);
    // None is allowed as well as one, because a JPEG decoder may treat a damaged scan as a warning
    // and fill in the rest. For the same reason the test asks for the right size but not for
    // transparent pixels.
    EXPECT_LE(logLines().size(), 1u) << "at most one line for the file, however often it is read";
    EXPECT_EQ(texture->getSurface(), pixels);

    // A start marker and nothing after it: no size to lay out with, so it is decoded (and fails) now.
    writeBytes(path("stub.jpg"), {'\xFF', '\xD8', '\xFF', '\xE0', '\0', '\x02'});
    clearLog();
    // The six bytes are the start marker and an APP0 segment whose length of 2 counts only the
    // length field itself. The file ends there, before any frame header that could give a size.
    EXPECT_EQ(cache.addImage("stub.jpg"), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("stub.jpg"), std::string::npos) << logLines()[0];
}

} // namespace
