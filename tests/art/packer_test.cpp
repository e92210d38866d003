// Our sheet packer: trimming keeps where the picture sat, packing keeps frames apart and on the
// page, and the property list it writes loads in the engine with the same geometry and pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "sheet_packer/RectPacker.h"
#include "sheet_packer/SheetBuilder.h"
#include "sheet_packer/Trim.h"
#include "support/EngineFixture.h"

namespace {

using sheetpack::Extent;
using sheetpack::PixelRect;
using sheetpack::RgbaImage;

// A transparent picture with one opaque block whose colour tells its pixels apart.
RgbaImage pictureWithBlock(int width, int height, const PixelRect& block, std::uint8_t alpha = 255)
{
    RgbaImage image(width, height);
    // right() and bottom() are exclusive. An empty block skips the loop and leaves the picture
    // fully transparent.
    for (int y = block.y; y < block.bottom(); ++y) {
        for (int x = block.x; x < block.right(); ++x) {
            std::uint8_t* px = image.at(x, y);
            // 7 and 11 are odd, so the products stay distinct modulo 256 for up to 256 columns and
            // rows. A pixel read from the wrong place in the picture therefore shows another
            // colour.
            px[0] = static_cast<std::uint8_t>(x * 7);
            px[1] = static_cast<std::uint8_t>(y * 11);
            // Depends on the picture's size, so pixels of differently sized pictures can be told
            // apart: 40 x 30 gives 70, 16 x 16 gives 32.
            px[2] = static_cast<std::uint8_t>(width + height);
            px[3] = alpha;
        }
    }
    return image;
}

struct TrimCase {
    const char* name;
    int width, height;
    PixelRect block;  // empty: no visible pixel
    std::uint8_t alpha;
    PixelRect expected;
    // From the centre of the whole picture to the centre of the kept part, in pixels. Halves occur
    // when the two sizes differ by an odd number.
    double offsetX, offsetY;  // y up
};

TEST(SheetPackerTrim, KeepsTheVisiblePartAndWhereItSat)
{
    // Worked through for the bottom-right case: the 10 x 6 picture has its centre at (5, 3) and
    // the block at (7 + 1.5, 3 + 1.5) = (8.5, 4.5). That is 3.5 to the right and 1.5 down, so the
    // offset is 3.5, -1.5 with y up.
    const TrimCase cases[] = {
        {"nothing to trim", 8, 8, {0, 0, 8, 8}, 255, {0, 0, 8, 8}, 0, 0},
        {"top-left corner", 10, 6, {0, 0, 2, 2}, 255, {0, 0, 2, 2}, -4, 2},
        {"bottom-right, odd size", 10, 6, {7, 3, 3, 3}, 255, {7, 3, 3, 3}, 3.5, -1.5},
        {"faintest alpha still counts", 9, 9, {4, 1, 1, 6}, 1, {4, 1, 1, 6}, 0, 0.5},
        {"fully transparent keeps a pixel", 5, 5, {0, 0, 0, 0}, 255, {0, 0, 1, 1}, -2, 2},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto trimmed = sheetpack::trimTransparentBorders(pictureWithBlock(c.width, c.height, c.block, c.alpha));
        EXPECT_EQ(trimmed.sourceColorRect, c.expected);
        EXPECT_DOUBLE_EQ(trimmed.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(trimmed.offsetY, c.offsetY);
        // The source size stays that of the untrimmed picture. Together with the offset it lets
        // the kept part be put back where it sat.
        EXPECT_EQ(trimmed.sourceWidth, c.width);
        EXPECT_EQ(trimmed.sourceHeight, c.height);
    }
}

// Deterministic sizes: a mix of small, wide, tall and large frames.
std::vector<Extent> generatedExtents(unsigned seed, int count, int largest)
{
    std::vector<Extent> extents;
    // Unsigned arithmetic wraps by definition, so a seed gives the same sizes on platforms with a
    // 32-bit unsigned.
    unsigned state = seed * 2654435761u + 1;
    auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped before the remainder is taken. The result runs from 0 to below - 1, and below
        // must be positive.
        return static_cast<int>((state >> 8) % static_cast<unsigned>(below));
    };
    // Adding 1 gives sides from 1 to largest, never the zero side that the packer refuses. Braces
    // evaluate left to right, so the width is drawn before the height and the sequence is fixed.
    for (int i = 0; i < count; ++i) extents.push_back({1 + next(largest), 1 + next(largest)});
    return extents;
}

TEST(SheetPackerPack, FramesStayApartAndOnAPageOfAllowedSize)
{
    const struct {
        unsigned seed;
        int count, largest, padding;
    } cases[] = {{1, 1, 50, 2}, {2, 12, 120, 2}, {3, 40, 64, 2}, {4, 25, 300, 2}, {5, 60, 30, 0}, {6, 30, 90, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const auto extents = generatedExtents(c.seed, c.count, c.largest);
        // The options are the padding and then the largest page side, which the checks below
        // repeat as 4096.
        const auto page = sheetpack::packRectangles(extents, {c.padding, 4096});
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(page->width % 4, 0);
        EXPECT_EQ(page->height % 4, 0);
        EXPECT_LE(page->width, 4096);
        EXPECT_LE(page->height, 4096);
        // Stops the test on a mismatch because the loop indexes both lists together: placement i
        // belongs to extent i, in input order.
        ASSERT_EQ(page->placements.size(), extents.size());

        long long usedArea = 0;
        // The page without a gap of one padding along each edge. For a 64 x 64 page and padding 2
        // this is 60 x 60 starting at (2, 2).
        const PixelRect inside{c.padding, c.padding, page->width - 2 * c.padding, page->height - 2 * c.padding};
        for (std::size_t i = 0; i < extents.size(); ++i) {
            const PixelRect& at = page->placements[i];
            EXPECT_EQ(at.width, extents[i].width) << "frame " << i;
            EXPECT_EQ(at.height, extents[i].height) << "frame " << i;
            EXPECT_TRUE(inside.contains(at)) << "frame " << i << " leaves the page or its edge gap";
            usedArea += static_cast<long long>(at.width) * at.height;
            // Grown by the padding, no two frames may touch.
            const PixelRect grown{at.x - c.padding, at.y - c.padding, at.width + c.padding, at.height + c.padding};
            for (std::size_t j = i + 1; j < extents.size(); ++j) {
                EXPECT_FALSE(grown.overlaps(page->placements[j])) << "frames " << i << " and " << j << " closer than the padding";
                EXPECT_FALSE(at.overlaps(page->placements[j])) << "frames " << i << " and " << j << " overlap";
            }
        }
        // A packer that lined frames up in a row, or left most of the page empty, would fail here.
        if (c.count >= 12) {
            // The used area leaves out the padding, so gaps count as empty and the limit stays
            // well below 1. Only the single-frame case is excused, since one frame can't share its
            // page's waste with others.
            EXPECT_GT(static_cast<double>(usedArea) / (static_cast<double>(page->width) * page->height), 0.55);
        }
    }
}

TEST(SheetPackerPack, RefusesWhatCannotFitOnePage)
{
    EXPECT_FALSE(sheetpack::packRectangles({{5000, 10}}).has_value()) << "wider than any page";
    // The frame alone is shorter than 4096, so it is the gaps above and below it that rule it out.
    EXPECT_FALSE(sheetpack::packRectangles({{10, 4095}}).has_value()) << "no room left for the edge gaps";
    // The frames alone need 10 * 900 = 9000 pixels and the page has 64 * 64 = 4096, so no
    // arrangement could work.
    EXPECT_FALSE(sheetpack::packRectangles(std::vector<Extent>(10, {30, 30}), {2, 64}).has_value()) << "too many for a small page";
    EXPECT_FALSE(sheetpack::packRectangles({{0, 10}}).has_value()) << "a frame without area";
    // Two frames in a row take 2 + 28 + 2 + 28 + 2 = 62 pixels, which fits in 64. This guards
    // against a packer that refuses too eagerly.
    EXPECT_TRUE(sheetpack::packRectangles(std::vector<Extent>(4, {28, 28}), {2, 64}).has_value()) << "exactly four fit 64 x 64";
}

TEST(SheetPackerSheet, TwoPicturesWithOneNameAreRefused)
{
    // The pictures differ in size and only the name is the same, so the refusal can't depend on
    // equal content. Frames are looked up by name, and a second "a.png" would be ambiguous.
    std::vector<sheetpack::NamedImage> images{{"a.png", pictureWithBlock(4, 4, {0, 0, 4, 4})},
                                              {"a.png", pictureWithBlock(6, 6, {0, 0, 6, 6})}};
    EXPECT_FALSE(sheetpack::buildSheet(images).has_value());
}

class SheetPackerRoundTrip : public enginetest::EngineTest {};

// The packer's sheet, written as PNG + property list, reads back in the engine frame for frame.
TEST_F(SheetPackerRoundTrip, EngineReadsTheGeometryAndPixelsThePackerWrote)
{
    // The blocks cover different trims: right and bottom cut, all four sides cut, nothing cut,
    // left and top cut. Width plus height also differs between the four, so their blue values do
    // too.
    const std::vector<sheetpack::NamedImage> images{
        {"corner.png", pictureWithBlock(40, 30, {0, 0, 12, 9})},
        {"middle.png", pictureWithBlock(21, 33, {5, 9, 11, 14})},
        {"full.png", pictureWithBlock(16, 16, {0, 0, 16, 16})},
        {"edge.png", pictureWithBlock(64, 8, {50, 3, 14, 5})},
    };
    const auto sheet = sheetpack::buildSheet(images);
    ASSERT_TRUE(sheet.has_value());

    // RGBA32 means the bytes lie as red, green, blue, alpha in memory on any byte order, the same
    // layout pictureWithBlock writes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, sheet->page.width, sheet->page.height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < sheet->page.height; ++y) {
        // Copied row by row because SDL may pad its rows, so the pitch can be larger than width *
        // 4.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, sheet->page.at(0, y),
                    static_cast<std::size_t>(sheet->page.width) * 4);
    }
    const std::string png = dataDir() + "/packed.png";
    ASSERT_EQ(IMG_SavePNG(surface, png.c_str()), 0);
    SDL_FreeSurface(surface);
    const std::string plist = dataDir() + "/packed.plist";
    // The temporary stream closes at the end of this statement, so the list is completely on disk
    // before the cache reads it below.
    std::ofstream(plist) << sheetpack::sheetPropertyList(*sheet, "packed.png");

    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(plist));
    for (const sheetpack::NamedImage& image : images) {
        SCOPED_TRACE(image.name);
        const engine::SpriteFrame* frame = cache.spriteFrameByName(image.name);
        ASSERT_NE(frame, nullptr);
        // The expected geometry is worked out afresh from the original picture, not taken from the
        // sheet, so a mistake made while writing the sheet can't hide itself.
        const auto trim = sheetpack::trimTransparentBorders(image.image);
        const engine::Rect rect = frame->getRectInPixels();
        EXPECT_FLOAT_EQ(rect.size.width, trim.sourceColorRect.width);
        EXPECT_FLOAT_EQ(rect.size.height, trim.sourceColorRect.height);
        // For corner.png the block's centre is (6, 4.5) and the picture's is (20, 15), so the
        // offset is -14, 10.5 with y up.
        EXPECT_FLOAT_EQ(frame->getOffsetInPixels().x, trim.offsetX);
        EXPECT_FLOAT_EQ(frame->getOffsetInPixels().y, trim.offsetY);
        EXPECT_FLOAT_EQ(frame->getOriginalSizeInPixels().width, image.image.width);
        EXPECT_FLOAT_EQ(frame->getOriginalSizeInPixels().height, image.image.height);
        // An upright frame is needed for the loop below, which walks page and picture in the same
        // direction.
        EXPECT_FALSE(frame->isRotated());

        // The page holds the picture's visible pixels at the frame's place (all opaque here, so
        // premultiplying on load changes nothing).
        const SDL_Surface* pixels = frame->getTexture()->getSurface();
        ASSERT_NE(pixels, nullptr);
        // Every third pixel both ways is enough, because a shifted frame would change the colour
        // of the very first one.
        for (int y = 0; y < trim.sourceColorRect.height; y += 3) {
            for (int x = 0; x < trim.sourceColorRect.width; x += 3) {
                // Byte arithmetic: whole rows by the pitch, then four bytes per pixel, starting
                // from the frame's corner on the page.
                const auto* loaded = static_cast<const std::uint8_t*>(pixels->pixels) +
                                     static_cast<std::ptrdiff_t>(rect.origin.y + y) * pixels->pitch + (static_cast<int>(rect.origin.x) + x) * 4;
                // The same pixel in the untrimmed picture, so the trimmed-off left and top margins
                // are added back.
                const std::uint8_t* source = image.image.at(trim.sourceColorRect.x + x, trim.sourceColorRect.y + y);
                ASSERT_EQ(std::vector<std::uint8_t>(loaded, loaded + 4), std::vector<std::uint8_t>(source, source + 4))
                    << "pixel " << x << "," << y;
            }
        }
    }
}

} // namespace
