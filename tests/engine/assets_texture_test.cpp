// Decoding images without a window, and the texture cache's identity and error handling.
#include <SDL.h>

#include <fstream>

#include "assets_TestImages.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TextureCacheTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        FileUtils::getInstance().setSearchPaths({dataDir()});
        // Half-transparent on purpose: with an alpha of 255, premultiplied and plain colours would
        // be equal and the pixel test could not tell them apart.
        ASSERT_TRUE(assetstest::writePng(dataDir() + "/ore.png", 64, 32, {200, 100, 50, 128}));
    }
    TextureCache& cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, DecodesPngWithoutWindowAsPremultipliedRgba)
{
    // SDL_WasInit returns the flags of those requested subsystems that are running, so 0 means
    // that video is not started.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the test must run without any video subsystem";
    Texture2D* texture = cache.addImage("ore.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 64);
    EXPECT_EQ(texture->getPixelsHigh(), 32);
    EXPECT_EQ(texture->getContentSize(), Size(16, 8)) << "pixels divided by the content scale 4";
    // The path is the resolved one, although the image was asked for by its bare name.
    EXPECT_EQ(texture->getPath(), dataDir() + "/ore.png");

    ASSERT_NE(texture->getSurface(), nullptr);
    EXPECT_EQ(texture->getSurface()->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    const assetstest::Rgba pixel = assetstest::firstPixel(texture->getSurface());
    EXPECT_EQ(pixel.r, 100);  // 200 × 128 / 255
    // 100 × 128 / 255 is about 50.2, and for blue 50 × 128 / 255 is about 25.1. Alpha itself is
    // not scaled.
    EXPECT_EQ(pixel.g, 50);
    EXPECT_EQ(pixel.b, 25);
    EXPECT_EQ(pixel.a, 128);
    EXPECT_TRUE(logLines().empty());
}

// Names are resolved to a file before they are compared, so the bare name and the full path share
// one entry. Removing it by either name would drop it for both.
TEST_F(TextureCacheTest, OneTexturePerFileWhateverTheName)
{
    Texture2D* byName = cache.addImage("ore.png");
    Texture2D* byFullPath = cache.addImage(dataDir() + "/ore.png");
    EXPECT_EQ(byName, byFullPath);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.textureForKey("ore.png"), byName);
    EXPECT_EQ(cache.textureForKey("other.png"), nullptr);

    cache.removeTextureForKey("ore.png");
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.textureForKey("ore.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrUndecodableFileLogsOnceAndYieldsNull)
{
    std::ofstream(dataDir() + "/corrupt.png") << "this is not a PNG";
    for (const char* name : {"absent.png", "corrupt.png"}) {
        SCOPED_TRACE(name);
        clearLog();
        EXPECT_EQ(cache.addImage(name), nullptr);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(name), std::string::npos) << logLines()[0];
    }
    // Failed loads are not remembered as entries.
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds)
{
    ASSERT_TRUE(assetstest::writePng(dataDir() + "/dust.png", 4, 4));
    // The RefPtr is an owner that outlasts step(). The result for dust.png is not kept, so that
    // texture is left with the cache alone and becomes the one to be removed.
    RefPtr<Texture2D> held = cache.addImage("ore.png");
    cache.addImage("dust.png");
    step();  // drains the pool: the cache is now the only other owner

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.textureForKey("ore.png"), held.get());
    EXPECT_EQ(cache.textureForKey("dust.png"), nullptr);
}

} // namespace
