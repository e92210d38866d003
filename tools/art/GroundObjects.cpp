// Stones, bones and the skull: the cheap finds, each drawn from the outline the claw catches it by.
#include <cmath>
#include <string>

#include "art/ObjectOutlines.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

template <class Draw>
sheetpack::NamedImage objectPicture(const std::string& name, const Outline& node, Draw draw)
{
    const ObjectCanvas size = canvasAround(node);
    Canvas canvas(size.width, size.height);
    draw(canvas.cr(), onCanvas(node, size), size);
    return {name, canvas.image()};
}

void drawRock(cairo_t* cr, const Outline& outline, std::uint64_t seed)
{
    paintPaper(cr, paperPolygon(outline, {1.8, 0.5, seed}), palette::stone, {.shadeDepth = 0.14, .highlight = 0.8});
    const Bounds b = boundsOf(outline);
    Random random(seed);
    cairo_save(cr);
    appendOutline(cr, outline);
    cairo_clip(cr);
    // A chip line and a few flecks, so it reads as rock and not as a grey nugget.
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, withAlpha(palette::stone.outline, 0.55));
    const double x0 = b.centreX() + b.width * 0.05, y0 = b.centreY() - b.height * 0.08;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + b.width * 0.14, y0 + b.height * 0.1);
    cairo_line_to(cr, x0 + b.width * 0.1, y0 + b.height * 0.26);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double r = b.width * 0.03;
        fillFlat(cr, Shape{ellipse(b.centreX() + b.width * random.between(-0.3, 0.3), b.centreY() + b.height * random.between(-0.2, 0.3), r, r)},
                 withAlpha(palette::stone.shade, 0.85));
    }
    cairo_restore(cr);
}

// A bone from `a` to `b` (canvas units): a shaft and two knuckles at each end.
Shape boneShape(Point a, Point b, double thick)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double angle = std::atan2(dy, dx), knob = thick * 0.62;
    const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
    Shape bone;
    bone.push_back(roundedBox(cx - length / 2 + knob, cy - thick / 2, length - 2 * knob, thick, thick * 0.3));
    for (const double end : {-1.0, 1.0}) {
        const double x = cx + end * (length / 2 - knob);
        bone.push_back(ellipse(x, cy - knob * 0.6, knob, knob));
        bone.push_back(ellipse(x, cy + knob * 0.6, knob, knob));
    }
    for (Outline& part : bone) part = rotated(part, cx, cy, angle);
    return bone;
}

// Several pieces painted as one: their outline under everything, then the body and its rims.
void paintBones(cairo_t* cr, const Shape& bones, double size)
{
    strokeOutline(cr, bones, palette::bone.outline, kOutlineWidth * 2);
    fillBody(cr, bones, palette::bone);
    paintRim(cr, bones, withAlpha(palette::bone.shade, 0.8), -size * 0.05, -size * 0.06);
    paintRim(cr, bones, withAlpha(palette::bone.light, 0.9), size * 0.03, size * 0.04);
}

// A single bone filling its outline: the outline itself is the shaft, knuckles round its ends.
void drawSingleBone(cairo_t* cr, const Outline& outline, Point a, Point b, double thick)
{
    Shape bone = boneShape(a, b, thick);
    bone.push_back(paperPolygon(outline, {1.2, 0.2, 61}));
    paintBones(cr, bone, thick);
}

void drawSkull(cairo_t* cr, const Outline& outline, const ObjectCanvas& size)
{
    paintPaper(cr, paperPolygon(outline, {2.5, 0.4, 71}), palette::bone, {.shadeDepth = 0.14});
    // The skull lies tilted, its crown towards the upper right and its teeth towards the lower left.
    cairo_save(cr);
    cairo_translate(cr, size.width / 2.0, size.height / 2.0);
    cairo_rotate(cr, kPi / 4);
    const Colour socket = palette::bone.outline;
    for (const double side : {-1.0, 1.0}) {
        fillFlat(cr, Shape{paperEllipse(side * 4.8, -1.5, 3.3, 3.8, {0, 0.3, static_cast<std::uint64_t>(72 + side)})}, socket);
        fillFlat(cr, Shape{ellipse(side * 4.8 - 1, -2.8, 0.9, 0.9)}, withAlpha(palette::bone.shade, 0.8));
    }
    fillFlat(cr, Shape{Outline{{0, 2.2}, {1.5, 5.3}, {-1.5, 5.3}}}, socket);
    // Teeth: a row of squares with dark gaps.
    paintPaper(cr, Outline{roundedBox(-5, 7.2, 10, 3.6, 1)}, palette::bone, {.outlineWidth = 1, .shade = 0.5, .highlight = 0});
    cairo_set_line_width(cr, 0.6);
    setSource(cr, socket);
    for (double x = -2.5; x <= 2.6; x += 2.5) {
        cairo_move_to(cr, x, 7.4);
        cairo_line_to(cr, x, 10.6);
    }
    cairo_move_to(cr, -4.6, 9);
    cairo_line_to(cr, 4.6, 9);
    cairo_stroke(cr);
    // A crack across the crown.
    cairo_set_line_width(cr, 0.7);
    setSource(cr, withAlpha(socket, 0.7));
    cairo_move_to(cr, 2, -12);
    cairo_line_to(cr, 3.2, -9.5);
    cairo_line_to(cr, 2.4, -7.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

std::vector<sheetpack::NamedImage> groundObjectFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    frames.push_back(objectPicture("stone-0.png", outlines::stone0, [](cairo_t* cr, const Outline& o, const ObjectCanvas&) { drawRock(cr, o, 401); }));
    frames.push_back(objectPicture("stone-1.png", outlines::stone1, [](cairo_t* cr, const Outline& o, const ObjectCanvas&) { drawRock(cr, o, 402); }));

    // The ends of each bone, in node units, just inside its outline.
    frames.push_back(objectPicture("bone-0.png", outlines::bone0, [](cairo_t* cr, const Outline& o, const ObjectCanvas& s) {
        drawSingleBone(cr, o, onCanvas({-6.4, -4.4}, s), onCanvas({6.6, 4.4}, s), 3.6);
    }));
    frames.push_back(objectPicture("bone-1.png", outlines::bone1, [](cairo_t* cr, const Outline& o, const ObjectCanvas& s) {
        drawSingleBone(cr, o, onCanvas({-6.6, -6.2}, s), onCanvas({5.8, 6.6}, s), 3.6);
    }));
    // The big one is a heap: three long bones along the sides of its outline and one across it.
    frames.push_back(objectPicture("bone-2.png", outlines::bone2, [](cairo_t* cr, const Outline& o, const ObjectCanvas& s) {
        const Point bottom = onCanvas({11.6, -18}, s), left = onCanvas({-19.5, 15.5}, s), right = onCanvas({19.5, 18.2}, s);
        Shape heap;
        for (const Shape& bone : {boneShape(left, right, 6), boneShape(bottom, right, 6.4), boneShape(bottom, left, 6.8),
                                  boneShape(onCanvas({-8, 11}, s), onCanvas({12, 4}, s), 5)}) {
            heap.insert(heap.end(), bone.begin(), bone.end());
        }
        (void)o;
        paintBones(cr, heap, 6.5);
    }));
    frames.push_back(objectPicture("skull.png", outlines::skull, drawSkull));
    return frames;
}

} // namespace art
