// The game's title screen: "Quarvelin Zantor" in big gold lettering over the mine by day — sky,
// hills, the timbered mine mouth, the winch with its claw reaching into the layered soil, where
// gold, a diamond and stones show.
//
// The game stretches "game-splash.png" by (window width / 480), so it holds only what stretches
// well: the sky with its clouds, the hills, the soil with its stones. The title, the sun, the mine
// mouth and the miner at his winch (with the claw, the nugget it reaches for and the diamond) are
// pictures of their own that the scene file "GameSplashScene" places over it, cut from the same
// 480 x 320 layout so they meet it where they did.
#include "art/Lettering.h"
#include "art/LevelObjects.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kGroundY = 190;

// The parts cut out of the layout, each on a canvas of its own: where the canvas's top left lies
// in the layout and its size, in design units.
struct Cutout {
    double x, y;
    int width, height;
};
constexpr Cutout kTitleCut{60, 6, 360, 142};
constexpr Cutout kMinerCut{156, 126, 152, 180};
constexpr Cutout kMineCut{250, 108, 230, 88};
constexpr Cutout kSunCut{6, 0, 100, 100};

// The irregular things in the soil stretch without showing it; they stay in the backdrop.
void drawSoilTreasures(cairo_t* cr)
{
    drawStone(cr, 48, 280, 30, 11);
    drawStone(cr, 366, 230, 20, 12);
    drawStone(cr, 150, 304, 22, 13);
    drawStone(cr, 452, 290, 26, 14);
    drawBone(cr, 214, 308, 24, -0.35);
    drawGoldNugget(cr, 96, 234, 18, 21);
    drawGoldNugget(cr, 404, 300, 22, 23);
    drawGoldNugget(cr, 22, 220, 12, 24);
}

// Draws `draw` in layout coordinates onto the cut-out's canvas.
template <typename Draw>
sheetpack::RgbaImage drawCutout(const Cutout& cut, Draw draw)
{
    Canvas canvas(cut.width, cut.height);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, -cut.x, -cut.y);
    draw(cr);
    return canvas.image();
}

void drawTitle(cairo_t* cr)
{
    LetteringStyle gold;
    gold.top = palette::gold.light;
    gold.bottom = mix(palette::gold.base, palette::gold.shade, 0.35);
    gold.outline = palette::gold.outline;
    gold.outlineWidth = 2.2;
    gold.depth = hex(0xA5610A);
    gold.depthUnits = 5;
    gold.shadow = hex(0x2E1A0C, 0.35);
    gold.shadowUnits = 3;
    gold.highlight = Colour{1, 1, 1, 0.75};
    gold.shade = withAlpha(palette::gold.shade, 0.6);
    gold.bevel = 1.4;

    const Shape first = centredOn(arched(textShape("Quarvelin", typefaces::title, 60, 1), 520), 240, 50);
    paintLettering(cr, first, gold);
    const Shape second = centredOn(arched(textShape("Zantor", typefaces::title, 64, 2), 700), 240, 108);
    paintLettering(cr, second, gold);
}

} // namespace

void drawGameSplash(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    drawSky(cr, kGroundY, Light::Day);
    drawCloud(cr, 420, 46, 70, 1, Light::Day);
    drawCloud(cr, 118, 150, 44, 2, Light::Day);
    drawCloud(cr, 352, 134, 38, 3, Light::Day);
    drawHills(cr, kGroundY, Light::Day);
    drawGround(cr, kGroundY, Light::Day);
    drawSoilTreasures(cr);
}

std::vector<SplashPart> gameSplashParts()
{
    auto part = [](const char* file, const Cutout& cut, sheetpack::RgbaImage image) {
        return SplashPart{file, cut.x + cut.width / 2.0, kScreenHeight - (cut.y + cut.height / 2.0), std::move(image)};
    };
    std::vector<SplashPart> parts;
    parts.push_back(part("game-splash-sun.png", kSunCut, drawCutout(kSunCut, [](cairo_t* cr) { drawSun(cr, 56, 50, 24); })));
    parts.push_back(part("game-splash-mine.png", kMineCut, drawCutout(kMineCut, [](cairo_t* cr) {
        // The mound's own grass meets the hills; its foot is hidden by the turf in the backdrop.
        cairo_rectangle(cr, kMineCut.x, kMineCut.y, kMineCut.width, kGroundY - 6 - kMineCut.y);
        cairo_clip(cr);
        drawMineEntrance(cr, 405, kGroundY, Light::Day);
    })));
    parts.push_back(part("game-splash-miner.png", kMinerCut, drawCutout(kMinerCut, [](cairo_t* cr) {
        drawGoldNugget(cr, 276, 276, 34, 22);
        drawDiamond(cr, 184, 264, 20);
        drawWinch(cr, 196, kGroundY, 240, 248, Light::Day);
        drawMiner(cr, 243, kGroundY, 222, 169, Light::Day);
    })));
    parts.push_back(part("game-title.png", kTitleCut, drawCutout(kTitleCut, drawTitle)));
    return parts;
}

} // namespace art
