#pragma once
// The mine's landscape, piece by piece, in design units on the 480 x 320 screen. Each piece takes
// the light it stands in, so the same layout can be drawn by day and by night.
#include <cstdint>

#include <cairo.h>

#include "art/Palette.h"
#include "art/Waves.h"

namespace art {

enum class Light { Day, Night };

// Night is the same world in cool light: about 35 % darker and tinted towards the night sky.
inline Colour lit(Colour colour, Light light)
{
    if (light == Light::Day) return colour;
    return mix(darker(colour, 0.35), withAlpha(palette::nightSkyHorizon, colour.a), 0.22);
}
inline Swatch lit(const Swatch& swatch, Light light)
{
    return {lit(swatch.base, light), lit(swatch.light, light), lit(swatch.shade, light), lit(swatch.outline, light)};
}

class Canvas;
// Puts what the canvas holds so far into the light, every pixel as lit() colours it (lit() mixes
// linearly, so this is what drawing every tone with lit() gives): for a sprite whose night
// picture shares every stroke of its day one. Lamps that shine at night are drawn after it.
// By day it changes nothing.
void relight(Canvas& canvas, Light light);

// Sky.cpp: the gradient down to the horizon, sun or moon and stars, clouds.
void drawSky(cairo_t* cr, double horizonY, Light light);
void drawSun(cairo_t* cr, double cx, double cy, double radius);
void drawCloud(cairo_t* cr, double cx, double cy, double width, std::uint64_t seed, Light light);

// Landscape.cpp: rolling hills behind, and the ground: grass on top, the soil layers cut away below.
void drawHills(cairo_t* cr, double groundY, Light light);
void drawGround(cairo_t* cr, double groundY, Light light);

// LevelBackground.cpp: the level's sky strip (stars at night, as tiny points) and its ground from
// the grass line 251 units up down to the bottom: soil layers, strata, pebbles, roots, the turf and
// at night the lamp's light on it. The five landscapes share them.
void drawLevelSkyGradient(cairo_t* cr, Light light);
void drawLevelGround(cairo_t* cr, Light light);
// A night sky's stars for a stretched picture: `points` tiny points down to `pointsBottom`, and
// `rayed` small four-pointed stars between `rayedTop` and `rayedBottom`, drawn a little narrow so
// they come out even on the common wide windows. The same seed always gives the same sky.
struct StarField {
    std::uint64_t seed;
    int points;
    double pointsBottom;
    int rayed;
    double rayedTop, rayedBottom, rayedLargestRadius;
};
void drawStarField(cairo_t* cr, const StarField& field);
// Two bands of hills behind the grass: pale far ones, then fuller near ones, in the light given.
void drawHillBands(cairo_t* cr, const Wave& far, const Wave& near, Light light);

// MineEntrance.cpp: a rocky mound with the timbered tunnel mouth, rails and a loaded cart.
void drawMineEntrance(cairo_t* cr, double centreX, double groundY, Light light);
// Its pieces: a sawn beam `thick` across with grain and nails, the lantern hanging from topY with
// its glow, the cart of gold on the rails at railY.
void drawTimberBeam(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, std::uint64_t seed, Light light);
void drawLantern(cairo_t* cr, double cx, double topY, Light light);
void drawMineCart(cairo_t* cr, double cx, double railY, Light light);

// Winch.cpp: the winch on its trestle, its rope down into the ground and the claw at its end; the
// crank's handle is 26 units right of the centre and 21 above the ground.
void drawWinch(cairo_t* cr, double centreX, double groundY, double clawX, double clawY, Light light);

// Miner.cpp: the miner beside the winch, turning its crank with his right hand at (handX, handY).
void drawMiner(cairo_t* cr, double footX, double groundY, double handX, double handY, Light light);

} // namespace art
