// The running mouse, plain and carrying a diamond: an 8-frame run cycle facing right (the game
// mirrors it to run left), drawn from the outline the claw catches it by.
#include <cmath>
#include <string>

#include "art/Glints.h"
#include "art/ObjectOutlines.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Treasures.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRunFrames = 8;

const Swatch kPaws{palette::mousePink, lighter(palette::mousePink, 0.4), darker(palette::mousePink, 0.15), palette::mouse.outline};

struct Stride {
    double bob;       // the body rises twice per cycle, design units up
    double feet[4];   // each foot's reach forward (+) or back (-): far back, far front, near back, near front
    double lift[4];   // and its height off the ground
    double tail;      // the tail's swing, radians
    double rock;      // the body's tilt, radians
};

Stride strideAt(int frame)
{
    const double p = 2 * kPi * frame / kRunFrames;
    Stride s{};
    s.bob = 0.7 * std::abs(std::sin(p));
    // A scurry: the two back feet push together, the front ones reach half a cycle later; the far
    // side trails the near side a little.
    const double phases[4] = {0.5, kPi + 0.5, 0, kPi};
    for (int i = 0; i < 4; ++i) {
        s.feet[i] = 3.4 * std::sin(p + phases[i]);
        s.lift[i] = 2.2 * std::max(0.0, std::cos(p + phases[i]));
    }
    s.tail = 0.2 * std::sin(p + kPi / 2);
    s.rock = 0.05 * std::sin(p);
    return s;
}

// A leg from under the body to its paw: the far legs behind the body, the near ones in front.
void drawLeg(cairo_t* cr, const ObjectCanvas& size, double hipX, double x, double lift, bool far)
{
    const Swatch fur = far ? Swatch{palette::mouse.shade, palette::mouse.base, darker(palette::mouse.shade, 0.15), palette::mouse.outline} : palette::mouse;
    const Point hip = onCanvas({hipX, -4.5}, size), paw = onCanvas({x, -7.6 + lift}, size);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, hip.x, hip.y);
    cairo_line_to(cr, paw.x, paw.y);
    cairo_set_line_width(cr, 2.8 + 2 * 1.1);
    setSource(cr, fur.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.8);
    setSource(cr, fur.shade);
    cairo_stroke(cr);
    cairo_restore(cr);
    const Point at = onCanvas({x + 0.6, -8.4 + lift}, size);
    const Swatch paws = far ? Swatch{kPaws.shade, kPaws.base, darker(kPaws.shade, 0.15), kPaws.outline} : kPaws;
    paintPaper(cr, paperEllipse(at.x, at.y, 2.3, 1.4, {0, 0.1, 501}), paws, {.outlineWidth = 1.1, .shade = 0.5, .highlight = 0});
}

void drawMouse(cairo_t* cr, const ObjectCanvas& size, int frame, bool carrying, bool pulled)
{
    const Stride s = strideAt(frame);
    cairo_save(cr);
    // The tail, a curl behind the rump that swings with the stride.
    {
        const Point root = onCanvas({-10.5, -3}, size);
        cairo_save(cr);
        cairo_translate(cr, root.x, root.y - s.bob);
        cairo_rotate(cr, s.tail);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -3, 0.5, -4, -3, -2.5, -5.5);
        cairo_set_line_width(cr, 1.3 + 2 * 0.9);
        setSource(cr, palette::mouse.outline);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.3);
        setSource(cr, palette::mousePink);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    drawLeg(cr, size, -5, -5.5 + s.feet[0], s.lift[0], true);
    drawLeg(cr, size, 5, 6 + s.feet[1], s.lift[1], true);

    // The body rises and rocks a little with the stride.
    cairo_translate(cr, size.width / 2.0, size.height / 2.0 - s.bob);
    cairo_rotate(cr, s.rock);
    cairo_translate(cr, -size.width / 2.0, -size.height / 2.0);
    const Outline body = paperPolygon(onCanvas(outlines::mouse, size), {3, 0.3, 502});
    paintPaper(cr, body, palette::mouse, {.shadeDepth = 0.16});
    // Ear, eye and nose at the head end, on the right.
    const Point ear = onCanvas({3, 7.1}, size);
    paintPaper(cr, paperEllipse(ear.x, ear.y, 2.9, 2.9, {0, 0.15, 503}), palette::mouse, {.outlineWidth = 1.2, .highlight = 0});
    fillFlat(cr, Shape{ellipse(ear.x + 0.2, ear.y + 0.2, 1.7, 1.8)}, palette::mousePink);
    const Point eye = onCanvas({7, 4.4}, size);
    fillFlat(cr, Shape{ellipse(eye.x, eye.y, 1.1, 1.3)}, hex(0x1E1612));
    fillFlat(cr, Shape{ellipse(eye.x - 0.35, eye.y - 0.45, 0.4, 0.4)}, Colour{1, 1, 1, 1});
    const Point nose = onCanvas({11, 3.3}, size);
    paintPaper(cr, ellipse(nose.x, nose.y, 1.3, 1.1, 24), kPaws, {.outlineWidth = 0.9, .shade = 0, .highlight = 0.6});
    // Whiskers stay inside the snout's reach: short facet-thin strokes.
    cairo_set_line_width(cr, 0.4);
    setSource(cr, withAlpha(palette::mouse.outline, 0.7));
    for (const double dy : {-0.8, 0.6}) {
        cairo_move_to(cr, nose.x - 2.2, nose.y + 0.8);
        cairo_line_to(cr, nose.x - 4.6, nose.y + 0.8 + dy * 1.6);
    }
    cairo_stroke(cr);
    if (carrying) {
        const Point gem = onCanvas({-2.6, 5}, size);
        drawCarriedDiamond(cr, gem.x, gem.y, 0.5);
        if (pulled) drawGlint(cr, gem.x - 1.4, gem.y - 1.2, 4, frame, kRunFrames, true);
    }
    cairo_restore(cr);
    drawLeg(cr, size, -4, -4 + s.feet[2], s.lift[2], false);
    drawLeg(cr, size, 6, 7.5 + s.feet[3], s.lift[3], false);
}

} // namespace

std::vector<sheetpack::NamedImage> mouseFrames()
{
    // Room for the tail behind and the glint above.
    const ObjectCanvas size = canvasAround(outlines::mouse, 5);
    std::vector<sheetpack::NamedImage> frames;
    const struct {
        const char* set;
        bool carrying, pulled;
    } sets[] = {{"mouse", false, false}, {"gem-mouse", true, false}, {"pulled-gem-mouse", true, true}};
    for (const auto& set : sets) {
        for (int i = 0; i < kRunFrames; ++i) {
            Canvas canvas(size.width, size.height);
            drawMouse(canvas.cr(), size, i, set.carrying, set.pulled);
            frames.push_back({std::string(set.set) + "-" + std::to_string(i) + ".png", canvas.image()});
        }
    }
    return frames;
}

} // namespace art
