// The game's title screen: "Quarvelin Zantor" in big gold lettering over the mine by day — sky,
// hills, the timbered mine mouth, the winch with its claw reaching into the layered soil, where
// gold, a diamond and stones show.
#include "art/Lettering.h"
#include "art/LevelObjects.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kGroundY = 190;

void drawTreasures(cairo_t* cr)
{
    drawStone(cr, 48, 280, 30, 11);
    drawStone(cr, 366, 230, 20, 12);
    drawStone(cr, 150, 304, 22, 13);
    drawStone(cr, 452, 290, 26, 14);
    drawBone(cr, 214, 308, 24, -0.35);
    drawGoldNugget(cr, 96, 234, 18, 21);
    drawGoldNugget(cr, 276, 276, 34, 22);
    drawGoldNugget(cr, 404, 300, 22, 23);
    drawGoldNugget(cr, 22, 220, 12, 24);
    drawDiamond(cr, 184, 264, 20);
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
    drawSun(cr, 56, 50, 24);
    drawCloud(cr, 420, 46, 70, 1, Light::Day);
    drawCloud(cr, 118, 150, 44, 2, Light::Day);
    drawCloud(cr, 352, 134, 38, 3, Light::Day);
    drawHills(cr, kGroundY, Light::Day);
    drawMineEntrance(cr, 405, kGroundY, Light::Day);
    drawGround(cr, kGroundY, Light::Day);
    drawTreasures(cr);
    drawWinch(cr, 196, kGroundY, 240, 248, Light::Day);
    drawMiner(cr, 243, kGroundY, 222, 169, Light::Day);
    drawTitle(cr);
}

} // namespace art
