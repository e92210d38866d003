// The instruction pages' pictures: the playfield in miniature, as a card with rounded corners. The
// same sky, hills, ground, winch, miner and claw as the game's own screens, and the level objects
// and dynamite sticks as the level sheet draws them, so the player sees the game itself:
// - "instruction-shoot.png": the claw swinging under the winch, a dashed line where the sky strip
//   ends, and a finger tapping the ground below it, which shoots the claw;
// - "instruction-dynamite.png": the claw reeling in a heavy stone, a finger tapping the dynamite
//   sticks at the top left, and a stick flying down to the catch.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The card is laid out on 160 x 90 units and drawn a tenth larger, 176 x 99 on a 180 x 103 canvas,
// to fill the instruction board between its text and its button.
constexpr double kEnlarge = 1.1;
constexpr int kCanvasWidth = 180, kCanvasHeight = 103;
constexpr double kLeft = 2, kTop = 2, kWidth = 160, kHeight = 90, kCorner = 7;
// The card shows the playfield at half size, from scene x = kSceneLeft; the ground's top is
// kGroundY scene units below the top, where the game's sky strip ends.
constexpr double kSceneScale = 0.5, kSceneLeft = 80, kGroundY = 60;
// Taps below this line shoot the claw: just under the turf, card units from the canvas top.
constexpr double kTapLineY = kTop + (kGroundY + 10) * kSceneScale;
// The winch's rope leaves the drum 2 right of the winch's centre and 18 above the ground.
constexpr double kRopeDx = 2, kRopeAboveGround = 18;

Point onCard(double sceneX, double sceneY) { return {kLeft + (sceneX - kSceneLeft) * kSceneScale, kTop + sceneY * kSceneScale}; }

// The pictures the level sheet holds, to paint them into the cards as the game shows them.
class LevelPictures {
public:
    LevelPictures()
    {
        for (auto family : {treasureFrames, groundObjectFrames, shopItemFrames}) {
            for (sheetpack::NamedImage& frame : family()) frames_.push_back(std::move(frame));
        }
    }

    const sheetpack::RgbaImage& operator[](const std::string& name) const
    {
        for (const sheetpack::NamedImage& frame : frames_) {
            if (frame.name == name) return frame.image;
        }
        // A renamed frame would leave a hole in the picture: stop instead.
        std::fprintf(stderr, "art: the instruction pictures need the level sheet's %s\n", name.c_str());
        std::exit(1);
    }

private:
    std::vector<sheetpack::NamedImage> frames_;
};

// A sheet picture centred on (cx, cy) at `scale` of its size in the game, turned `radians`
// clockwise: its canvas centre is the sprite's centre, as in the game.
void paintPicture(cairo_t* cr, const sheetpack::RgbaImage& image, double cx, double cy, double scale, double radians = 0)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* px = image.at(x, y);
            const std::uint32_t a = px[3];
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            const std::uint32_t argb = (a << 24) | (pre(px[0]) << 16) | (pre(px[1]) << 8) | pre(px[2]);
            std::memcpy(data + y * stride + x * 4, &argb, 4);
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, radians);
    cairo_scale(cr, scale / kPixelsPerUnit, scale / kPixelsPerUnit);
    cairo_set_source_surface(cr, surface, -image.width / 2.0, -image.height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// Draws in the scene's own units (the screens' drawings), scaled into the card.
template <class Draw>
void inScene(cairo_t* cr, Draw draw)
{
    cairo_save(cr);
    cairo_translate(cr, kLeft - kSceneLeft * kSceneScale, kTop);
    cairo_scale(cr, kSceneScale, kSceneScale);
    draw();
    cairo_restore(cr);
}

// The winch at scene x `winchX` with its claw at (clawX, clawY), and the miner at its crank.
void drawRig(cairo_t* cr, double winchX, double clawX, double clawY)
{
    inScene(cr, [&] {
        drawWinch(cr, winchX, kGroundY, clawX, clawY, Light::Day);
        drawMiner(cr, winchX + 47, kGroundY, winchX + 26, kGroundY - 21, Light::Day);
    });
}

// A light line of dots or dashes on a dark edge, so it reads on sky and soil alike.
template <class Path>
void markLine(cairo_t* cr, double on, double off, double width, Path path)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double dashes[] = {on, off};
    cairo_set_dash(cr, dashes, 2, 0);
    for (const auto& [lineWidth, colour] : {std::pair{width + 1.4, withAlpha(palette::wood.outline, 0.55)}, {width, Colour{1, 1, 1, 0.95}}}) {
        cairo_new_path(cr);
        path();
        cairo_set_line_width(cr, lineWidth);
        setSource(cr, colour);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A small solid arrowhead at (x, y) pointing along `radians` (0: right, y down).
void markArrowhead(cairo_t* cr, double x, double y, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    const auto at = [&](double along, double across) { return Point{x + along * c - across * s, y + along * s + across * c}; };
    const Outline head{at(2.6, 0), at(-1.8, 2.6), at(-0.8, 0), at(-1.8, -2.6)};
    strokeOutline(cr, Shape{head}, withAlpha(palette::wood.outline, 0.55), 1.4);
    fillFlat(cr, Shape{head}, Colour{1, 1, 1, 0.95});
}

// Rings round the point a finger presses.
void drawTapRings(cairo_t* cr, double x, double y)
{
    for (const auto& [radius, alpha] : {std::pair{4.5, 0.95}, {7.5, 0.6}}) {
        strokeOutline(cr, Shape{ellipse(x, y, radius, radius)}, withAlpha(palette::wood.outline, alpha * 0.55), 2.4);
        strokeOutline(cr, Shape{ellipse(x, y, radius, radius)}, Colour{1, 1, 1, alpha}, 1.1);
    }
}

// A hand pointing its index finger, the fingertip at (x, y); the arm reaches in from `radians`
// clockwise of straight below, in the miner's red sleeve.
void drawPointingHand(cairo_t* cr, double x, double y, double radians)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, radians);
    // The sleeve runs out of the card, which clips it.
    const Outline sleeve = paperPolygon(Outline{{-5.5, 19}, {7.5, 19}, {9, 60}, {-6, 60}}, {1.5, 0.2, 71});
    paintPaper(cr, sleeve, palette::shirt, {.outlineWidth = 1.2, .shadeDepth = 0.2, .highlight = 0});
    paintPaper(cr, Outline{roundedBox(-6.5, 17.5, 15.5, 5, 2)}, palette::shirt, {.outlineWidth = 1.2, .shade = 0.5, .highlight = 0.4});
    // Finger, fist, thumb and knuckles as one hand: the outline under everything, then the skin.
    Shape hand;
    hand.push_back(roundedBox(-2.6, 0, 5.2, 14, 2.6));
    hand.push_back(roundedBox(-4.5, 8.5, 12.5, 10.5, 4.5));
    hand.push_back(rotated(ellipse(-4.2, 13.5, 2.4, 4.2), -4.2, 13.5, 0.5));
    for (int i = 0; i < 3; ++i) hand.push_back(ellipse(3.2 + i * 2.2, 9.8 + i * 0.4, 1.9, 2.1, 24));
    strokeOutline(cr, hand, palette::skin.outline, 2.4);
    fillBody(cr, hand, palette::skin);
    paintRim(cr, hand, withAlpha(palette::skin.shade, 0.8), -0.8, -0.9);
    paintRim(cr, hand, withAlpha(palette::skin.light, 0.9), 0.6, 0.7);
    // The fingernail and the fold between the finger and the fist.
    fillFlat(cr, Shape{roundedBox(-1.4, 0.9, 2.8, 2.6, 1.2)}, withAlpha(palette::skin.light, 0.95));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.6);
    setSource(cr, withAlpha(palette::skin.outline, 0.6));
    cairo_move_to(cr, 2.4, 9.5);
    cairo_line_to(cr, 2.4, 13);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The card's playfield: sky, hills and the layered ground under the turf.
void drawPlayfield(cairo_t* cr)
{
    inScene(cr, [&] {
        drawSky(cr, kGroundY, Light::Day);
        drawCloud(cr, 130, 16, 34, 4, Light::Day);
        drawCloud(cr, 372, 22, 26, 5, Light::Day);
        drawHills(cr, kGroundY, Light::Day);
        drawGround(cr, kGroundY, Light::Day);
    });
}

template <class Draw>
sheetpack::NamedImage card(const char* name, Draw draw)
{
    Canvas canvas(kCanvasWidth, kCanvasHeight);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kEnlarge, kEnlarge);
    const Outline edge = roundedBox(kLeft, kTop, kWidth, kHeight, kCorner);
    cairo_save(cr);
    appendOutline(cr, edge);
    cairo_clip(cr);
    drawPlayfield(cr);
    draw(cr);
    cairo_restore(cr);
    // A light bevel inside the edge and the dark outline round it, like a picture on the board.
    paintRim(cr, Shape{edge}, Colour{1, 1, 1, 0.45}, 1, 1);
    strokeOutline(cr, Shape{edge}, palette::wood.outline, kOutlineWidth);
    return {name, canvas.image()};
}

sheetpack::NamedImage drawShootCard(const LevelPictures& pictures)
{
    return card("instruction-shoot.png", [&](cairo_t* cr) {
        // Below the dashed line, the part of the screen where a tap shoots, a little lighter.
        fillFlat(cr, Shape{Outline{{kLeft, kTapLineY}, {kLeft + kWidth, kTapLineY}, {kLeft + kWidth, kTop + kHeight}, {kLeft, kTop + kHeight}}},
                 Colour{1, 1, 1, 0.12});
        // The treasure in the ground, one right in the claw's way.
        paintPicture(cr, pictures["stone-0.png"], 24, 60, 0.42);
        paintPicture(cr, pictures["diamond-0.png"], 50, 82, 0.62);
        paintPicture(cr, pictures["gold-1-0.png"], 18, 84, 0.2);
        paintPicture(cr, pictures["stone-1.png"], 80, 84, 0.36);
        paintPicture(cr, pictures["gold-0-0.png"], 110, 78, 0.3);

        // The claw swings to and fro under the winch: its path as a dotted arc with arrowheads.
        constexpr double winchX = 236, ropeLength = 62, swing = 28 * kPi / 180;
        const Point pivot = onCard(winchX + kRopeDx, kGroundY - kRopeAboveGround);
        const double arcRadius = (ropeLength + 17) * kSceneScale, arcReach = 58 * kPi / 180;
        markLine(cr, 0.01, 2.6, 1.4, [&] { cairo_arc(cr, pivot.x, pivot.y, arcRadius, kPi / 2 - arcReach, kPi / 2 + arcReach); });
        for (const double side : {-1.0, 1.0}) {
            const double a = kPi / 2 + side * arcReach;
            markArrowhead(cr, pivot.x + arcRadius * std::cos(a), pivot.y + arcRadius * std::sin(a), a + side * kPi / 2);
        }
        // The line below which taps shoot.
        markLine(cr, 3.4, 2.6, 1.3, [&] {
            cairo_move_to(cr, kLeft + 2, kTapLineY);
            cairo_line_to(cr, kLeft + kWidth - 2, kTapLineY);
        });
        drawRig(cr, winchX, winchX + kRopeDx + ropeLength * std::sin(swing), kGroundY - kRopeAboveGround + ropeLength * std::cos(swing));

        // A finger taps the ground, well below the line.
        drawTapRings(cr, 140, 66);
        drawPointingHand(cr, 140, 66, -0.45);
    });
}

sheetpack::NamedImage drawDynamiteCard(const LevelPictures& pictures)
{
    return card("instruction-dynamite.png", [&](cairo_t* cr) {
        paintPicture(cr, pictures["gold-1-0.png"], 142, 62, 0.22);
        paintPicture(cr, pictures["stone-0.png"], 128, 84, 0.36);
        paintPicture(cr, pictures["diamond-0.png"], 40, 78, 0.6);

        // The claw reels a big stone in, close under the winch; the stone hangs from its jaws.
        constexpr double winchX = 252;
        const double clawX = winchX + kRopeDx + 2, clawY = kGroundY + 12;
        const Point catchAt = onCard(clawX + 1, clawY + 31);
        paintPicture(cr, pictures["stone-1.png"], catchAt.x, catchAt.y, 0.75, 0.1);
        drawRig(cr, winchX, clawX, clawY);
        // It comes up slowly: an arrow beside it points up the rope.
        const double riseX = catchAt.x + 16;
        markLine(cr, 0.01, 2.4, 1.3, [&] {
            cairo_move_to(cr, riseX, catchAt.y + 8);
            cairo_line_to(cr, riseX, catchAt.y - 8);
        });
        markArrowhead(cr, riseX, catchAt.y - 10, -kPi / 2);

        // The dynamite sticks at the top left, as the game lines them up, tilted 20 degrees.
        constexpr double stickTurn = 20 * kPi / 180;
        const Point tap{22, 25};
        drawTapRings(cr, tap.x, tap.y - 3);
        for (int i = 0; i < 3; ++i) paintPicture(cr, pictures["dynamite.png"], 15 + i * 7, 16, 0.6, stickTurn);
        // One flies in an arc from the sticks down to the catch.
        const Point from{37, 12}, c1{58, 3}, c2{72, 6}, to{catchAt.x - 13, catchAt.y - 6};
        markLine(cr, 0.01, 2.6, 1.4, [&] {
            cairo_move_to(cr, from.x, from.y);
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
        });
        markArrowhead(cr, to.x, to.y, std::atan2(to.y - c2.y, to.x - c2.x));
        const double t = 0.5, u = 1 - t;
        const Point flying{u * u * u * from.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * to.x,
                           u * u * u * from.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * to.y};
        paintPicture(cr, pictures["dynamite.png"], flying.x, flying.y, 0.6, 1.4);

        // A finger taps the sticks.
        drawPointingHand(cr, tap.x, tap.y, 0.4);
    });
}

} // namespace

std::vector<sheetpack::NamedImage> instructionPictureFrames()
{
    const LevelPictures pictures;
    std::vector<sheetpack::NamedImage> frames;
    frames.push_back(drawShootCard(pictures));
    frames.push_back(drawDynamiteCard(pictures));
    return frames;
}

} // namespace art
