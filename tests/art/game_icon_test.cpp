// The game's icon as shipped in resources/icons (drawn by tools/art/GameIcon.cpp): every size the
// desktop asks for, square, a rounded tile on a clear ground with the gold nugget in the middle;
// a contact sheet of all sizes, each blown up to 128 pixels, is kept to look at.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/EngineFixture.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSheetCell = 136;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface loadIcon(int size)
{
    const std::string path = std::string(QZ_RESOURCE_DIR) + "/icons/icon-" + std::to_string(size) + ".png";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {nullptr, SDL_FreeSurface};
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return rgba;
}

SDL_Color pixel(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
}

TEST(GameIcon, EverySizeIsARoundedTileWithTheGoldNuggetAtItsHeart)
{
    for (const int size : kSizes) {
        const Surface icon = loadIcon(size);
        ASSERT_NE(icon, nullptr) << "icon-" << size << ".png: " << IMG_GetError();
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
        // At 16 pixels the rim's edge still touches the corner pixel a little.
        EXPECT_LT(pixel(*icon, 0, 0).a, 64) << size << ": the corners are clear (the tile is rounded)";
        EXPECT_LT(pixel(*icon, size - 1, size - 1).a, 64) << size;
        EXPECT_EQ(pixel(*icon, size / 2, size / 16).a, 255) << size << ": the tile reaches close to the edge in the middle";
        // The nugget sits a little below the middle: gold, red over green over blue.
        const SDL_Color gold = pixel(*icon, size / 2, size * 11 / 16);
        EXPECT_EQ(gold.a, 255) << size;
        EXPECT_GT(gold.r, 170) << size;
        EXPECT_GT(gold.r, gold.g) << size;
        EXPECT_GT(gold.g, gold.b + 40) << size;
    }
}

TEST(GameIcon, AContactSheetOfEverySize)
{
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kSheetCell * static_cast<int>(std::size(kSizes)), kSheetCell, 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 214, 214, 214, 255));
    int column = 0;
    for (const int size : kSizes) {
        const Surface icon = loadIcon(size);
        ASSERT_NE(icon, nullptr);
        SDL_SetSurfaceBlendMode(icon.get(), SDL_BLENDMODE_BLEND);
        // Small sizes are blown up pixel for pixel, large ones shrunk: every cell shows 128.
        SDL_Rect cell{column++ * kSheetCell + 4, 4, 128, 128};
        ASSERT_EQ(SDL_BlitScaled(icon.get(), nullptr, sheet.get(), &cell), 0) << SDL_GetError();
    }
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "art";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(IMG_SavePNG(sheet.get(), (folder / "game-icons.png").c_str()), 0) << IMG_GetError();
}

} // namespace
