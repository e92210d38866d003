// The menu's whistling miner, in parts the menu animates: the body with his bare head and helmet
// ("menu-miner.png"), the face on it (normal, a broad smile, and the lips pursed in three steps of
// a whistle) and the legs with one foot tapping (three frames), each by day and by night. Every
// part shares one canvas, so the parts line up when placed at the body's centre; they are drawn
// at twice the size the menu shows them, with the lines twice as thick, and the menu scales the
// body by 0.5.
//
// He stands three-quarters to the right, hands on his hips, turned towards the mine's entrance;
// his lips are where the menu starts the whistle's notes.
#include <cmath>
#include <string>

#include "art/MenuLayout.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Drawing units: what the menu shows, y down from the canvas's top left.
constexpr double kWidth = menu::kMinerCanvasWidth / menu::kMinerScale;
constexpr double kHeight = menu::kMinerCanvasHeight / menu::kMinerScale;
constexpr double kLipsX = menu::kLipsX / menu::kMinerScale;
constexpr double kLipsY = kHeight - menu::kLipsY / menu::kMinerScale;
constexpr double kHeadX = 49, kHeadY = 29;
constexpr double kFeetY = kHeight - 2;

// A canvas for one part, set up to draw in the units the menu shows.
struct PartCanvas {
    Canvas canvas{menu::kMinerCanvasWidth, menu::kMinerCanvasHeight};
    PartCanvas() { cairo_scale(canvas.cr(), menu::kMinerScale, menu::kMinerScale); }
    cairo_t* cr() const { return canvas.cr(); }
};

// Arms and legs, with a soft lighter core, light from the top left.
void drawLimb(cairo_t* cr, const Outline& points, double thick, const Swatch& swatch)
{
    strokeLimb(cr, points, thick, swatch, {{0.35, -0.12, -0.12, withAlpha(swatch.light, 0.22)}});
}

void drawBoot(cairo_t* cr, double heelX, double soleY, double toeLift, bool towardsRight)
{
    // The boot turns about its heel: the toe rises as the foot taps.
    const double side = towardsRight ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, heelX, soleY);
    cairo_rotate(cr, -side * toeLift);
    const Outline boot = paperPolygon(Outline{{-side * 3, 0}, {-side * 3, -9}, {side * 7, -9}, {side * 15, -4}, {side * 15, 0}}, {3.2, 0.2, 61});
    paintPaper(cr, boot, palette::boots, {.shadeDepth = 0.25, .highlight = 0.5, .highlightSize = 0.8});
    fillFlat(cr, Shape{roundedBox(std::min(-side * 3, side * 15), -2.2, 18, 2.2, 1)}, withAlpha(palette::boots.outline, 0.8));
    cairo_restore(cr);
}

// The legs: the far one planted, the near one (towards the mine) tapping its toe.
sheetpack::RgbaImage drawLegs(int frame, Light light)
{
    PartCanvas part;
    cairo_t* cr = part.cr();
    const double lifts[] = {0, 0.22, 0.42};
    drawLimb(cr, Outline{{36, 92}, {34, 106}, {34, kFeetY - 8}}, 11, palette::overalls);
    drawBoot(cr, 33, kFeetY, 0, false);
    drawLimb(cr, Outline{{56, 92}, {58, 106}, {58, kFeetY - 8 - lifts[frame] * 4}}, 11, palette::overalls);
    drawBoot(cr, 55, kFeetY, lifts[frame], true);
    relight(part.canvas, light);
    return part.canvas.image();
}

void drawHand(cairo_t* cr, double x, double y)
{
    paintPaper(cr, paperEllipse(x, y, 5, 4.6, {0, 0.2, 62}), palette::skin, {.shadeDepth = 0.2, .highlight = 0.5, .highlightSize = 0.7});
}

// The body: shirt, overalls, arms akimbo, the bare head with its ears and the helmet with its lamp,
// which shines brighter at night.
sheetpack::RgbaImage drawBody(Light light)
{
    PartCanvas part;
    cairo_t* cr = part.cr();
    const Swatch& shirt = palette::shirt;
    const Swatch& overalls = palette::overalls;

    // Arms akimbo, the elbows out: behind the belly, the hands on the hips in front of it.
    drawLimb(cr, Outline{{28, 56}, {10, 70}, {20, 82}}, 10, shirt);
    drawLimb(cr, Outline{{66, 56}, {82, 70}, {72, 82}}, 10, shirt);

    const Outline belly = paperEllipse(46, 73, 27, 28, {0, 0.5, 63});
    paintPaper(cr, belly, shirt, {.shadeDepth = 0.12});
    cairo_save(cr);
    appendOutline(cr, belly);
    cairo_clip(cr);
    const Outline bib = paperPolygon(Outline{{14, 74}, {30, 70}, {32, 58}, {62, 58}, {64, 70}, {80, 74}, {80, 104}, {14, 104}}, {3, 0.5, 64});
    paintPaper(cr, bib, overalls, {.shadeDepth = 0.18, .highlight = 0.4});
    paintPaper(cr, Outline{roundedBox(40, 66, 14, 10, 2.5)}, overalls, {.outlineWidth = 1.2, .shade = 0.4, .highlight = 0});
    // Straps over the shoulders with their gold buttons.
    for (const double x : {34.0, 60.0}) {
        drawLimb(cr, Outline{{x, 60}, {x + (x < 46 ? -3 : 3), 40}}, 5, overalls);
        paintPaper(cr, ellipse(x, 61, 2.6, 2.6, 24), palette::gold, {.outlineWidth = 1.1, .shade = 0.4, .highlight = 0.6, .highlightSize = 0.5});
    }
    cairo_restore(cr);
    strokeOutline(cr, Shape{belly}, shirt.outline);
    drawHand(cr, 21, 82);
    drawHand(cr, 71, 82);

    // The head, ears on both sides (the far one smaller: he looks to the right).
    paintPaper(cr, paperEllipse(kHeadX - 16, kHeadY + 2, 3.2, 4.4, {0, 0.1, 65}), palette::skin, {.highlight = 0});
    paintPaper(cr, paperEllipse(kHeadX + 16.5, kHeadY + 3, 2.4, 3.8, {0, 0.1, 66}), palette::skin, {.highlight = 0});
    paintPaper(cr, paperEllipse(kHeadX, kHeadY, 17, 16, {0, 0.4, 67}), palette::skin, {.shadeDepth = 0.14, .highlight = 0.4});

    // The helmet: a dome over the brow, a brim, and the lamp on the front turned with his face.
    Outline dome;
    for (int i = 0; i <= 32; ++i) {
        const double a = kPi * (1 + i / 32.0);
        dome.push_back({kHeadX + 1 + 18 * std::cos(a), kHeadY - 12 + 14 * std::sin(a)});
    }
    paintPaper(cr, paperPolygon(dome, {2.5, 0.3, 68}), palette::helmet, {.shadeDepth = 0.15});
    fillFlat(cr, Shape{roundedBox(kHeadX - 3, kHeadY - 25, 4, 12, 2)}, withAlpha(palette::helmet.light, 0.45));  // the ridge
    paintPaper(cr, Outline{roundedBox(kHeadX - 21, kHeadY - 15, 44, 5.5, 2.6)}, palette::helmet, {.shadeDepth = 0.3, .highlight = 0.5});
    relight(part.canvas, light);
    const double lampX = kHeadX + 8, lampY = kHeadY - 19.5;
    cairo_pattern_t* glow = cairo_pattern_create_radial(lampX, lampY, 1, lampX, lampY, 14);
    addStop(glow, 0, withAlpha(palette::lampGlow, light == Light::Night ? 0.85 : 0.6));
    addStop(glow, 1, withAlpha(palette::lampGlow, 0));
    cairo_set_source(cr, glow);
    cairo_arc(cr, lampX, lampY, 14, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    paintPaper(cr, paperEllipse(lampX, lampY, 5.6, 5.2, {0, 0.1, 69}), palette::iron, {.outlineWidth = kOutlineWidth, .highlight = 0});
    paintPaper(cr, paperEllipse(lampX + 0.4, lampY, 3.6, 3.4, {0, 0.1, 70}), {palette::lampGlow, hex(0xFFFBE0), hex(0xF2A93B), hex(0x8A4A12)},
               {.outlineWidth = 1, .shade = 0.4});
    return part.canvas.image();
}

enum class Mouth { Normal, Smile, Whistle };

void drawEye(cairo_t* cr, double x, double y, bool open)
{
    const Colour ink = hex(0x2E1A0C);
    if (open) {
        fillFlat(cr, Shape{ellipse(x, y, 2.1, 2.9, 32)}, ink);
        fillFlat(cr, Shape{ellipse(x - 0.7, y - 1.1, 0.8, 0.9, 16)}, Colour{1, 1, 1, 1});
        return;
    }
    // Closed happily: an arch.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, x, y + 1.2, 2.6, kPi * 1.1, kPi * 1.9);
    cairo_set_line_width(cr, 1.6);
    setSource(cr, ink);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawBrow(cairo_t* cr, double x, double y, double tilt)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - 3, y + tilt);
    cairo_curve_to(cr, x - 1, y - 1.2, x + 1, y - 1.2, x + 3, y - tilt);
    cairo_set_line_width(cr, 1.8);
    setSource(cr, palette::moustache.base);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The face: eyes, brows, cheeks, the nose over the bushy moustache and the mouth under it.
// `pucker` 0 to 1 sets how round the whistling lips are.
sheetpack::RgbaImage drawFace(Mouth mouth, double pucker, Light light)
{
    PartCanvas part;
    cairo_t* cr = part.cr();
    const double eyeY = kHeadY - 6.5;
    const bool eyesOpen = mouth == Mouth::Normal || (mouth == Mouth::Whistle && pucker < 0.75);
    const double lift = mouth == Mouth::Whistle ? 0.8 + pucker : 0;
    // Three-quarters to the right: both eyes either side of the nose, the far one nearer the edge.
    const double nearEyeX = kHeadX - 5, farEyeX = kHeadX + 12.5;
    drawBrow(cr, nearEyeX, eyeY - 3.8 - lift * 0.6, 0.4);
    drawBrow(cr, farEyeX, eyeY - 3.8 - lift * 0.6, -0.4);
    drawEye(cr, nearEyeX, eyeY, eyesOpen);
    drawEye(cr, farEyeX, eyeY, eyesOpen);

    // Cheeks: rosy, puffed out a little more as the whistle swells.
    const double puff = mouth == Mouth::Whistle ? pucker : (mouth == Mouth::Smile ? 0.4 : 0);
    for (const double x : {kHeadX - 9.0, kHeadX + 13.5}) {
        fillFlat(cr, Shape{ellipse(x, kHeadY + 4, 3.4 + puff * 1.2, 2.2 + puff * 0.8, 32)}, withAlpha(hex(0xF28B8B), 0.5 + puff * 0.15));
    }

    // The mouth sits under the moustache, at the lips' point.
    const Colour lipColour = hex(0xC8604F), mouthInside = hex(0x5A1E16);
    if (mouth == Mouth::Whistle) {
        const double rx = 2.2 + pucker * 1.4, ry = 2.4 + pucker * 1.5;
        fillFlat(cr, Shape{ellipse(kLipsX, kLipsY + 1.4, rx + 1.4, ry + 1.3, 32)}, palette::skin.outline);
        fillFlat(cr, Shape{ellipse(kLipsX, kLipsY + 1.4, rx + 0.6, ry + 0.5, 32)}, lipColour);
        fillFlat(cr, Shape{ellipse(kLipsX + 0.1, kLipsY + 1.6, rx * 0.45, ry * 0.45, 24)}, mouthInside);
    } else if (mouth == Mouth::Smile) {
        // A broad open grin.
        cairo_save(cr);
        cairo_move_to(cr, kLipsX - 7, kLipsY - 0.5);
        cairo_curve_to(cr, kLipsX - 4, kLipsY + 7, kLipsX + 4, kLipsY + 7, kLipsX + 7, kLipsY - 0.5);
        cairo_close_path(cr);
        setSource(cr, mouthInside);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        setSource(cr, palette::skin.outline);
        cairo_stroke(cr);
        cairo_restore(cr);
        fillFlat(cr, Shape{ellipse(kLipsX + 0.5, kLipsY + 3.8, 3, 1.4, 24)}, hex(0xE0675A));  // tongue
    } else {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, kLipsX - 4.5, kLipsY + 0.5);
        cairo_curve_to(cr, kLipsX - 2, kLipsY + 3.2, kLipsX + 2, kLipsY + 3.2, kLipsX + 4.5, kLipsY + 0.5);
        cairo_set_line_width(cr, 1.6);
        setSource(cr, palette::skin.outline);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // The moustache: two bushy lobes swept up at the ends, over the top of the mouth.
    const double tacheY = kLipsY - 3.2;
    Shape tache;
    for (const double side : {-1.0, 1.0}) {
        const double cx = kLipsX + side * 5.2;
        tache.push_back(rotated(ellipse(cx, tacheY, 6.4, 3.2, 40), cx, tacheY, side * 0.28));
    }
    strokeOutline(cr, tache, palette::moustache.outline, kOutlineWidth * 2);
    fillBody(cr, tache, palette::moustache);
    paintRim(cr, tache, withAlpha(palette::moustache.light, 0.8), 0.8, 1);

    // The big round nose over it.
    const Swatch nose{hex(0xF0A883), hex(0xFFD4BC), hex(0xD08460), palette::skin.outline};
    paintPaper(cr, paperEllipse(kLipsX + 1.5, tacheY - 3.8, 4.4, 3.8, {0, 0.1, 71}), nose, {.shadeDepth = 0.2, .highlightSize = 1.2});
    relight(part.canvas, light);
    return part.canvas.image();
}

} // namespace

// By day "menu-miner.png", "miner-face-whistle-0.png"...; by night the same parts in cool light,
// "-night" before the frame number ("menu-miner-night.png", "miner-face-whistle-night-0.png").
std::vector<sheetpack::NamedImage> menuMinerFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    const double puckers[] = {0.2, 0.8, 0.5};
    for (const Light light : {Light::Day, Light::Night}) {
        const std::string night = light == Light::Night ? "-night" : "";
        frames.push_back({"menu-miner" + night + ".png", drawBody(light)});
        frames.push_back({"miner-face-normal" + night + ".png", drawFace(Mouth::Normal, 0, light)});
        frames.push_back({"miner-face-smile" + night + ".png", drawFace(Mouth::Smile, 0, light)});
        for (int i = 0; i < 3; ++i)
            frames.push_back({"miner-face-whistle" + night + "-" + std::to_string(i) + ".png", drawFace(Mouth::Whistle, puckers[i], light)});
        for (int i = 0; i < 3; ++i) frames.push_back({"miner-leg" + night + "-" + std::to_string(i) + ".png", drawLegs(i, light)});
    }
    return frames;
}

} // namespace art
