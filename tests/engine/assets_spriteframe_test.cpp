// Sprite sheets in the common "frames + metadata" forms, and the sprite-frame cache's bookkeeping.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets_TestImages.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

const std::string kSheetDir = std::string(QZ_TEST_DATA_DIR) + "/assets";

// The sheets are committed; their texture is written at run time into the data folder, which is
// a search path (sheet.png is not next to the sheets, so the search paths must find it).
class SpriteFrameCacheTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        FileUtils::getInstance().setSearchPaths({kSheetDir, dataDir()});
        // 128 by 64 pixels covers the frames listed in the geometry test: cart.png reaches x = 120
        // and rock.png reaches y = 54, while a rotated frame such as miner_dig.png takes 50 by 20
        // pixels from (40, 4).
        ASSERT_TRUE(assetstest::writePng(dataDir() + "/sheet.png", 128, 64));
    }
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
};

// Expected geometry of one frame, in pixels and not yet divided by the content scale.
struct FrameCase {
    const char* sheet;
    const char* frame;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

// Sheets stay loaded from case to case. Formats 2 and 3 come up twice, so their second request
// meets a loaded sheet and must still return true. The two gem names expect equal geometry because
// one is an alias of the other.
TEST_F(SpriteFrameCacheTest, ReadsFrameGeometryInEveryFormat)
{
    const std::vector<FrameCase> cases = {
        {"sheet_format0.plist", "cart.png", {100, 2, 20, 10}, false, {0.5f, -1}, {22, 12}},
        {"sheet_format1.plist", "rock.png", {80, 30, 24, 24}, false, {2, 0}, {28, 24}},
        {"sheet_format2.plist", "miner_idle.png", {2, 4, 30, 40}, false, {1, -2}, {34, 46}},
        // Rotated: the rect keeps the frame's own (unrotated) width and height.
        {"sheet_format2.plist", "miner_dig.png", {40, 4, 20, 50}, true, {0, 0}, {20, 50}},
        {"sheet_format3.plist", "gem_red.png", {64, 8, 12, 16}, true, {-1.5f, 2}, {16, 20}},
        {"sheet_format3.plist", "gem_ruby.png", {64, 8, 12, 16}, true, {-1.5f, 2}, {16, 20}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + c.frame);
        ASSERT_TRUE(cache.addSpriteFramesWithFile(c.sheet));
        SpriteFrame* frame = cache.spriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRectInPixels(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffsetInPixels(), c.offset);
        EXPECT_EQ(frame->getOriginalSizeInPixels(), c.originalSize);
        EXPECT_EQ(frame->getTexture(), TextureCache::getInstance().textureForKey("sheet.png"));
    }
    // The streamed message is evaluated only when the check fails, that is when there is a line,
    // so front() is not called on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    EXPECT_EQ(TextureCache::getInstance().count(), 1u) << "all sheets share the one texture";
}

TEST_F(SpriteFrameCacheTest, DesignUnitGettersDivideByContentScale)
{
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_format2.plist"));
    SpriteFrame* frame = cache.spriteFrameByName("miner_idle.png");
    ASSERT_NE(frame, nullptr);
    // Each pixel value is divided by the scale 4: the rect 2, 4, 30, 40 becomes 0.5, 1, 7.5, 10,
    // the offset 1, -2 becomes 0.25, -0.5, and the original size 34 by 46 becomes 8.5 by 11.5.
    EXPECT_EQ(frame->getRect(), Rect(0.5f, 1, 7.5f, 10));
    EXPECT_EQ(frame->getOffset(), Vec2(0.25f, -0.5f));
    EXPECT_EQ(frame->getOriginalSize(), Size(8.5f, 11.5f));
}

TEST_F(SpriteFrameCacheTest, ReturnsTheSameFrameObjectAndLoadsASheetOnce)
{
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_format3.plist"));
    SpriteFrame* frame = cache.spriteFrameByName("gem_red.png");
    EXPECT_EQ(cache.spriteFrameByName("gem_red.png"), frame);
    EXPECT_EQ(cache.spriteFrameByName("gem_ruby.png"), frame) << "an alias names the same frame";

    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheet_format3.plist"));
    // The full path and the bare name lead to the same file and must count as the same sheet.
    EXPECT_TRUE(cache.addSpriteFramesWithFile(kSheetDir + "/sheet_format3.plist"));
    EXPECT_EQ(cache.spriteFrameByName("gem_red.png"), frame) << "a second load must not replace frames";
    // The count is of names, not of frame objects: gem_red.png and gem_ruby.png share one frame
    // and still make 2.
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.spriteFrameByName("no_such_frame.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetRemovesOnlyItsFrames)
{
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_format2.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_format3.plist"));
    cache.addSpriteFrame(SpriteFrame::create(TextureCache::getInstance().addImage("sheet.png")), "whole.png");
    // Two names from each sheet plus the one added by hand make 5.
    ASSERT_EQ(cache.count(), 5u);

    cache.removeSpriteFramesFromFile("sheet_format3.plist");
    EXPECT_FALSE(cache.isSheetLoaded("sheet_format3.plist"));
    EXPECT_EQ(cache.spriteFrameByName("gem_red.png"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("gem_ruby.png"), nullptr);
    EXPECT_NE(cache.spriteFrameByName("miner_idle.png"), nullptr);
    EXPECT_NE(cache.spriteFrameByName("whole.png"), nullptr);
    // What remains is the two miner frames and whole.png, which came from no sheet and so is not
    // touched by removing one.
    EXPECT_EQ(cache.count(), 3u);

    // A frame replaced by hand belongs to nobody's sheet any more.
    cache.addSpriteFrame(SpriteFrame::create(TextureCache::getInstance().addImage("sheet.png")), "miner_dig.png");
    cache.removeSpriteFramesFromFile("sheet_format2.plist");
    // The sheet's removal takes away only the name it still owns, so miner_idle.png goes and the
    // replaced miner_dig.png stays.
    EXPECT_EQ(cache.spriteFrameByName("miner_idle.png"), nullptr);
    EXPECT_NE(cache.spriteFrameByName("miner_dig.png"), nullptr);

    // Removal must also forget that the sheet was loaded. Otherwise this call would return true
    // without adding its frames again.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_format3.plist")) << "a removed sheet loads again";
    EXPECT_NE(cache.spriteFrameByName("gem_red.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextureNextToTheSheetWinsOverSearchPaths)
{
    const std::string folder = dataDir() + "/pack";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kSheetDir + "/sheet_format2.plist", folder + "/local.plist");
    // A sheet.png now exists both here and in the search path. Their widths, 256 and 128, tell
    // which one was taken.
    ASSERT_TRUE(assetstest::writePng(folder + "/sheet.png", 256, 256));

    ASSERT_TRUE(cache.addSpriteFramesWithFile(folder + "/local.plist"));
    Texture2D* texture = cache.spriteFrameByName("miner_idle.png")->getTexture();
    EXPECT_EQ(texture->getPixelsWide(), 256);
    EXPECT_EQ(texture->getPath(), folder + "/sheet.png");
}

TEST_F(SpriteFrameCacheTest, MalformedFrameIsSkippedWithOneLogLine)
{
    // One malformed frame does not fail the sheet: the call returns true and the other frame can
    // be used.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_bad_frame.plist"));
    EXPECT_NE(cache.spriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("broken.png"), nullptr);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("sheet_bad_frame.plist"), std::string::npos) << logLines()[0];
    EXPECT_NE(logLines()[0].find("broken.png"), std::string::npos) << logLines()[0];
}

// Covers a sheet that is found but whose texture is not, and a sheet that is itself absent. The
// log must name the file that could not be found, which in the first case is the texture and not
// the sheet.
TEST_F(SpriteFrameCacheTest, MissingSheetOrTextureFailsWithOneLogLine)
{
    struct Case {
        const char* sheet;
        const char* named;  // what the log line must name
    };
    for (const Case& c : {Case{"sheet_missing_texture.plist", "no_such_texture.png"}, Case{"absent.plist", "absent.plist"}}) {
        SCOPED_TRACE(c.sheet);
        clearLog();
        EXPECT_FALSE(cache.addSpriteFramesWithFile(c.sheet));
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(c.named), std::string::npos) << logLines()[0];
        // A failed load must not mark the sheet as loaded, or a later attempt would be taken for a
        // repeat and skipped.
        EXPECT_FALSE(cache.isSheetLoaded(c.sheet));
    }
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.spriteFrameByName("ghost.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, GivenTextureIsUsedInsteadOfTheMetadataOne)
{
    RefPtr<Texture2D> texture = Texture2D::createWithSurface(assetstest::makeSurface(8, 8, {0, 0, 0, 255}), "generated");
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet_missing_texture.plist", texture.get()));
    ASSERT_NE(cache.spriteFrameByName("ghost.png"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("ghost.png")->getTexture(), texture.get());
    // The same sheet fails with a log line when no texture is given, so an empty log shows that
    // the missing file was not needed.
    EXPECT_TRUE(logLines().empty());
}

// A format-0 sheet with one frame "cart.png", whose metadata says `format` and whose frame's x is `x`.
std::string sheetWith(const std::string& format, const std::string& x)
{
    // Both arguments are complete elements, such as <integer>100</integer>, and not bare numbers.
    // This lets a case choose the kind of the value as well as its size.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict><key>cart.png</key><dict>
    <key>x</key>)" + x + R"(<key>y</key><integer>2</integer>
    <key>width</key><integer>20</integer><key>height</key><integer>10</integer>
  </dict></dict>
  <key>metadata</key><dict><key>format</key>)" + format + R"(<key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>
)";
}

TEST_F(SpriteFrameCacheTest, NumbersBeyondAnIntOrAFloatAreRefusedWithOneLineNotCast)
{
    struct Case {
        const char* format;
        const char* x;
        const char* logged;  // what the one log line says; empty: the frame loads
    };
    // A format must be a whole number within int range: 0.0 passes, while 1.5, 1e300 and -3e9 do
    // not, the last being below -2147483648. The format 7 is a proper number but not a supported
    // one. For x the limit is that of a float, about 3.4e38, so -1e39 is refused although a double
    // can hold it.
    const Case cases[] = {
        {"<integer>0</integer>", "<integer>100</integer>", ""},
        {"<real>0.0</real>", "<integer>100</integer>", ""},
        {"<real>1e300</real>", "<integer>100</integer>", "the metadata's format is not a whole number"},
        {"<real>-3e9</real>", "<integer>100</integer>", "the metadata's format is not a whole number"},
        {"<integer>99999999999999999999</integer>", "<integer>100</integer>", "the metadata's format is not a whole number"},
        {"<real>1.5</real>", "<integer>100</integer>", "the metadata's format is not a whole number"},
        {"<string>nan</string>", "<integer>100</integer>", "the metadata's format is not a whole number"},
        {"<integer>7</integer>", "<integer>100</integer>", "unsupported format 7"},
        {"<integer>0</integer>", "<real>1e300</real>", "cart.png"},
        {"<integer>0</integer>", "<string>-1e39</string>", "cart.png"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.x);
        // A new name for each case (numbers0.plist, numbers1.plist and so on) keeps one sheet from
        // being taken for another that is already loaded.
        const std::string name = "numbers" + std::to_string(n++) + ".plist";
        std::ofstream(dataDir() + "/" + name) << sheetWith(c.format, c.x);
        clearLog();
        // The result is true even when the format is refused, so callers learn of that from the
        // log and the missing frames.
        EXPECT_TRUE(cache.addSpriteFramesWithFile(name)) << "the sheet itself is readable";
        if (std::string(c.logged).empty()) {
            EXPECT_NE(cache.spriteFrameByName("cart.png"), nullptr);
            EXPECT_TRUE(logLines().empty());
        } else {
            EXPECT_EQ(cache.spriteFrameByName("cart.png"), nullptr) << "nothing is made of an out-of-range number";
            ASSERT_EQ(logLines().size(), 1u);
            EXPECT_NE(logLines()[0].find(c.logged), std::string::npos) << logLines()[0];
        }
        // Every sheet here defines cart.png. Without this step the frame from an accepted case
        // would still be found in the next one, where null is expected.
        cache.removeSpriteFramesFromFile(name);
    }
}

} // namespace
