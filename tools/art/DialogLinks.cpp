// The options and about dialogs' own pieces: the about board's round link buttons (an envelope, a
// globe, a play triangle, speech bubbles, a little bird and three friends for the players'
// community, all bold cream ink of our own), the badge beside the background-mode button (the sun
// by day, the moon by night), and the small grey developer's button with a cog. "-0" at rest, "-1"
// pressed: darker, the face one unit lower and the bottom edge one unit thinner, on the same canvas.
#include <cmath>
#include <string>

#include "art/DialogParts.h"
#include "art/Paint.h"
#include "art/Pictures.h"

namespace art {

namespace {

// The link buttons are the size of the sound and music switches: 40 units across, 44 x 44 canvas.
constexpr double kLinkRadius = 20;
// The developer's button is smaller and stays in a corner: 28 across on a 32 x 32 canvas.
constexpr double kDebugRadius = 14;
// The badge: a round token 26 across on a 28 x 28 canvas.
constexpr int kBadgeCanvas = 28;
constexpr double kPi = 3.14159265358979;

// A letter envelope, its flap folded down to the middle.
void drawEnvelope(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    const double w = 23, h = 16;
    inkShape(cr, Shape{roundedBox(cx - w / 2, cy - h / 2, w, h, 2.2)}, colours, darken);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - w / 2 + 2, cy - h / 2 + 2);
    cairo_line_to(cr, cx, cy + 1.5);
    cairo_line_to(cr, cx + w / 2 - 2, cy - h / 2 + 2);
    setSource(cr, colours.outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A globe: a disc with its equator, two parallels and a meridian's curve.
void drawGlobe(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    const double r = 11;
    inkShape(cr, Shape{ellipse(cx, cy, r, r)}, colours, darken);
    cairo_save(cr);
    appendOutline(cr, ellipse(cx, cy, r - 0.2, r - 0.2));
    cairo_clip(cr);
    setSource(cr, colours.outline);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    for (const double y : {-5.6, 5.6}) {
        cairo_move_to(cr, cx - r, cy + y);
        cairo_line_to(cr, cx + r, cy + y);
    }
    cairo_stroke(cr);
    appendOutline(cr, ellipse(cx, cy, 4.6, r));
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A play triangle on a rounded screen, as on a video player.
void drawPlay(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    const double w = 25, h = 18;
    inkShape(cr, Shape{roundedBox(cx - w / 2, cy - h / 2, w, h, 5)}, colours, darken);
    const Outline triangle = paperPolygon(Outline{{cx - 3.6, cy - 5.2}, {cx + 5.6, cy}, {cx - 3.6, cy + 5.2}}, {1.2, 0, 7});
    fillFlat(cr, Shape{triangle}, colours.base);
    strokeOutline(cr, Shape{triangle}, colours.outline, 1.2);
}

// Two speech bubbles, one behind the other, the front one with three dots.
void drawBubbles(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    const Outline back = paperPolygon(Outline{{cx + 1, cy - 11}, {cx + 12, cy - 11}, {cx + 12, cy - 1}, {cx + 10, cy - 1}, {cx + 11.5, cy + 3}, {cx + 6, cy - 1},
                                              {cx + 1, cy - 1}},
                                      {2.4, 0, 11});
    inkShape(cr, Shape{back}, colours, darken);
    fillFlat(cr, Shape{back}, withAlpha(colours.shade, 0.35));
    const Outline front = paperPolygon(Outline{{cx - 12, cy - 6}, {cx + 5, cy - 6}, {cx + 5, cy + 6}, {cx - 4, cy + 6}, {cx - 9, cy + 11}, {cx - 8.5, cy + 6},
                                               {cx - 12, cy + 6}},
                                       {2.8, 0, 12});
    inkShape(cr, Shape{front}, colours, darken);
    for (const double x : {-7.6, -3.5, 0.6}) fillFlat(cr, Shape{ellipse(cx + x, cy, 1.5, 1.5)}, colours.outline);
}

// A round little bird sitting to the right: body, wing, tail, beak and eye.
void drawBird(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    Shape bird;
    bird.push_back(ellipse(cx - 1, cy + 1.5, 9, 7.5));
    bird.push_back(ellipse(cx + 5, cy - 4, 5.2, 5.2));
    bird.push_back(paperPolygon(Outline{{cx - 8, cy - 1}, {cx - 14, cy - 6}, {cx - 12.5, cy + 2}}, {1.2, 0, 21}));
    inkShape(cr, bird, colours, darken);
    const Outline beak = paperPolygon(Outline{{cx + 9, cy - 5.5}, {cx + 13.5, cy - 3.6}, {cx + 9, cy - 2}}, {0.6, 0, 22});
    inkShape(cr, Shape{beak}, colours, darken);
    fillFlat(cr, Shape{ellipse(cx + 6, cy - 5, 1.3, 1.3)}, colours.outline);
    // The wing: a curve on the body.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 5.5, cy + 0.5);
    cairo_curve_to(cr, cx - 3, cy + 6.5, cx + 2.5, cy + 5.5, cx + 3.5, cy + 1.5);
    setSource(cr, colours.outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Three friends side by side, the one in front a little larger: the players' community.
void drawCommunity(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    const auto figure = [&](double x, double y, double size) {
        Outline shoulders;
        for (int i = 0; i <= 16; ++i) {
            const double a = kPi * (1 + i / 16.0);
            shoulders.push_back({x + 7 * size * std::cos(a), y + 9.5 * size + 8.5 * size * std::sin(a)});
        }
        inkShape(cr, Shape{ellipse(x, y - 5 * size, 4.3 * size, 4.3 * size), shoulders}, colours, darken);
    };
    // The two behind first, so that the one in front keeps its outline over them.
    figure(cx - 8.5, cy - 1, 0.82);
    figure(cx + 8.5, cy - 1, 0.82);
    figure(cx, cy + 1, 1);
}

// A cog: the developer's switches.
void drawCog(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    const Outline cog = star(cx, cy, 8.2, 5.6, 8, kPi / 8);
    inkShape(cr, Shape{paperPolygon(cog, {0.8, 0, 31})}, colours, darken);
    fillFlat(cr, Shape{ellipse(cx, cy, 2.4, 2.4)}, colours.outline);
}

// A round parchment token, its upper left a day sky with the sun, its lower right a night sky with
// the moon and a star: the backgrounds the button beside it cycles through.
sheetpack::RgbaImage drawBackgroundBadge()
{
    Canvas canvas(kBadgeCanvas, kBadgeCanvas);
    cairo_t* cr = canvas.cr();
    const double c = kBadgeCanvas / 2.0, r = 12.5;
    const Outline disc = ellipse(c, c, r, r, 96);
    cairo_save(cr);
    appendOutline(cr, disc);
    cairo_clip(cr);
    fillFlat(cr, Shape{disc}, palette::daySkyHorizon);
    fillFlat(cr, Shape{Outline{{c + r + 1, c - r - 1}, {c + r + 1, c + r + 1}, {c - r - 1, c + r + 1}}}, palette::nightSkyHorizon);
    fillFlat(cr, Shape{ellipse(c - 4.6, c - 4.6, 5.4, 5.4)}, palette::sunGlow);
    paintPaper(cr, ellipse(c - 4.6, c - 4.6, 3.9, 3.9), Swatch{palette::sun, lighter(palette::sun, 0.5), palette::gold.shade, palette::gold.outline},
               {.outlineWidth = 0.9, .shade = 0.6, .highlight = 0.5, .highlightSize = 0.5});
    // The moon: a disc with a bite taken out by the night sky.
    const Swatch moon{palette::star, Colour{1, 1, 1, 1}, palette::bone.shade, palette::bone.outline};
    paintPaper(cr, ellipse(c + 4.8, c + 4.4, 4.2, 4.2), moon, {.outlineWidth = 0.9, .shade = 0.5, .highlight = 0});
    fillFlat(cr, Shape{ellipse(c + 6.6, c + 2.9, 3.4, 3.4)}, palette::nightSkyHorizon);
    fillFlat(cr, Shape{star(c - 1.5, c + 8, 1.6, 0.6, 4)}, palette::star);
    cairo_restore(cr);
    // The line between day and night, and the token's rim.
    cairo_save(cr);
    appendOutline(cr, disc);
    cairo_clip(cr);
    cairo_move_to(cr, c + r, c - r);
    cairo_line_to(cr, c - r, c + r);
    setSource(cr, withAlpha(palette::wood.outline, 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    paintRim(cr, Shape{disc}, Colour{1, 1, 1, 0.35}, 0.8, 1);
    strokeOutline(cr, Shape{disc}, palette::wood.outline, 1.4);
    return canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> dialogLinkFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    const struct {
        const char* name;
        const Swatch* colours;
        RoundButtonIcon icon;
    } links[] = {
        {"about-email-btn", &palette::buttonGold, drawEnvelope},
        {"about-website-btn", &palette::buttonGreen, drawGlobe},
        {"about-video-btn", &palette::buttonRed, drawPlay},
        {"about-forum-btn", &palette::buttonGold, drawBubbles},
        {"about-twitter-btn", &palette::buttonGreen, drawBird},
        {"about-community-btn", &palette::buttonRed, drawCommunity},
    };
    for (const auto& link : links) {
        for (const bool pressed : {false, true}) {
            frames.push_back({std::string(link.name) + (pressed ? "-1.png" : "-0.png"), drawRoundButton(kLinkRadius, *link.colours, pressed, link.icon)});
        }
    }
    for (const bool pressed : {false, true}) {
        frames.push_back({pressed ? "debug-option-btn-1.png" : "debug-option-btn-0.png", drawRoundButton(kDebugRadius, palette::buttonGrey, pressed, drawCog)});
    }
    frames.push_back({"background-mode-badge.png", drawBackgroundBadge()});
    return frames;
}

} // namespace art
