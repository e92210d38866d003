#include "art/SellerParts.h"

#include <cmath>
#include <utility>

#include "art/Canvas.h"
#include "art/Paint.h"

namespace art::seller {

// Bone-space layout, design units, y up. The origin lies between his feet; the hips are 36 up,
// the shoulders 85, the neck 92, the crown of the hat about 152. He faces the customer.
const Part kLeg{"seller-leg", 20, 42, 0, -17};
// The belly's centre in drawBody is at (0, 26) too, so the last two numbers have to follow if the
// belly is moved.
const Part kBody{"seller-body", 70, 74, 0, 26};
const Part kApron{"seller-apron", 60, 74, 0, 22};
// Both arm pieces start their limb at (0, 0) and hang down from it. The round cap is centred on
// that point, so the upper end keeps its shape when the piece is turned about it.
const Part kUpperArm{"seller-upper-arm", 20, 32, 0, -10};
const Part kForearm{"seller-forearm", 22, 36, 0, -14};
const Part kHead{"seller-head", 60, 54, 0, 22};
// The four eye pictures share one size and offset, and their functions all set the eyes 8.5 either
// side of the middle, so one can replace another without the eyes shifting. Change them together.
const Part kEyes{"seller-eyes", 30, 14, 0, 0};
const Part kEyesShut{"seller-eyes-shut", 30, 14, 0, 0};
const Part kEyesHappy{"seller-eyes-happy", 30, 14, 0, 0};
const Part kEyesDown{"seller-eyes-down", 30, 14, 0, 0};
// Both brow pictures are drawn by brows() and differ only in tilt, so their sizes and offsets must
// stay equal.
const Part kBrows{"seller-brows", 42, 14, 0, 0};
const Part kBrowsSad{"seller-brows-sad", 42, 14, 0, 0};
// The four mouths are interchangeable too: the same canvas, each drawn around its own (0, 0).
const Part kMouthSmile{"seller-mouth-smile", 18, 14, 0, 0};
const Part kMouthOpen{"seller-mouth-open", 18, 14, 0, 0};
const Part kMouthGrin{"seller-mouth-grin", 18, 14, 0, 0};
const Part kMouthSad{"seller-mouth-sad", 18, 14, 0, 0};
const Part kMoustache{"seller-moustache", 52, 24, 0, 0};
// The drawing runs from 23 above the base point (the crown's top) to 5 below it (the brim's lower
// edge). Its middle is therefore 9 up, which is the last number here.
const Part kHat{"seller-hat", 68, 34, 0, 9};

namespace {

constexpr double kPi = 3.14159265358979323846;

// The legs borrow the bag's swatch, so a change to palette::bag recolours the trousers and their
// turn-ups as well.
const Swatch kTrousers = palette::bag;

// A rounded limb from a to b with its outline, a shade stripe on its lower right and a soft light
// stripe on its upper left.
void limb(cairo_t* cr, Point a, Point b, double thick, const Swatch& swatch)
{
    strokeLimb(cr, {a, b}, thick, swatch,
               {{0.22, 0.3, 0, withAlpha(swatch.shade, 0.6)}, {0.22, -0.55, 0, withAlpha(swatch.light, 0.55)}});
}

void drawLeg(cairo_t* cr)
{
    const Part& p = kLeg;
    limb(cr, p.at(0, -1), p.at(0, -26), 12, kTrousers);
    // A turn-up at the ankle and a round-toed shoe.
    paintPaper(cr, Outline{roundedBox(p.at(-7.2, -25).x, p.at(0, -25).y, 14.4, 4, 1.5)}, kTrousers, {.outlineWidth = 1.2, .shade = 0.5, .highlight = 0});
    // The limb's round end reaches 6 below -26, to -32, so a shoe centred at -31.5 and painted
    // afterwards hides it.
    const Point shoe = p.at(0, -31.5);
    paintPaper(cr, paperEllipse(shoe.x, shoe.y, 8.2, 4.6, {0, 0.2, 1001}), palette::boots, {.shadeDepth = 0.22, .highlightSize = 0.8});
}

void drawBody(cairo_t* cr)
{
    // A stout barrel of a body in a striped shirt, its shoulders as broad as the arms hang (28 out,
    // 49 up), so a raised arm shows the shirt's side under it, not the edge of a ball; the belly
    // swells below, and the stripes follow its curve.
    const Point c = kBody.at(0, 26);
    Outline corners;
    for (const auto& [bx, by] : {std::pair{-11.0, 58.0}, {-22.0, 56.0}, {-29.0, 51.0}, {-31.0, 40.0}, {-31.5, 26.0}, {-30.0, 12.0}, {-26.0, 0.0},
                                 {-18.0, -6.0}}) {
        corners.push_back(kBody.at(bx, by));
    }
    for (std::size_t i = corners.size(); i-- > 0;) corners.push_back({2 * c.x - corners[i].x, corners[i].y});
    const Outline belly = paperPolygon(corners, {9, 0.4, 1002});
    paintPaper(cr, belly, palette::sellerShirt, {.outlineWidth = 0, .shadeDepth = 0.1, .highlight = 0});
    cairo_save(cr);
    appendOutline(cr, belly);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -7; i <= 7; ++i) {
        const double x = c.x + i * 5.2;
        cairo_move_to(cr, x, c.y - 34);
        cairo_curve_to(cr, x + i * 0.9, c.y - 12, x + i * 0.9, c.y + 12, x, c.y + 34);
    }
    cairo_set_line_width(cr, 2.2);
    setSource(cr, withAlpha(palette::shirtStripe, 0.85));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The shade darkens stripes and cloth alike, so the stripes run on to the edge under it.
    paintRim(cr, Shape{belly}, withAlpha(palette::sellerShirt.outline, 0.28), -4, -4);
    paintRim(cr, Shape{belly}, withAlpha(palette::sellerShirt.light, 0.8), 2, 2.5);
    strokeOutline(cr, Shape{belly}, palette::sellerShirt.outline);
    // A round collar at the neck.
    const Point neck = kBody.at(0, 56);
    paintPaper(cr, paperEllipse(neck.x, neck.y + 1, 12, 4.5, {0, 0.2, 1003}), palette::sellerShirt, {.outlineWidth = 1.3, .shade = 0.6, .highlight = 0});
}

void drawApron(cairo_t* cr)
{
    // The bib from the chest, the skirt over the belly and down over the tops of the legs, a
    // neck strap, the waist tie and a pocket with a pencil in it.
    const Part& p = kApron;
    const Point top = p.at(0, 50), waist = p.at(0, 24), hem = p.at(0, -12);
    for (const double side : {-1.0, 1.0}) {
        // Each strap starts 1 unit below the bib's top edge, so the apron painted next covers its
        // lower end.
        limb(cr, {top.x + side * 9, top.y + 1}, {top.x + side * 6, top.y - 7}, 2.6, palette::apron);
    }
    const Outline apron = paperPolygon(Outline{{top.x - 11, top.y}, {top.x + 11, top.y}, {waist.x + 12, waist.y}, {waist.x + 18, waist.y + 3},
                                               {hem.x + 20, hem.y}, {hem.x - 20, hem.y}, {waist.x - 18, waist.y + 3}, {waist.x - 12, waist.y}},
                                       {3, 0.4, 1004});
    paintPaper(cr, apron, palette::apron, {.shadeDepth = 0.12, .highlightSize = 0.8});
    // Soft folds down the skirt.
    cairo_save(cr);
    appendOutline(cr, apron);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The folds begin 8 below the waist, clear of the tie that ends at 5.5, and fan out by a
    // quarter on the way down: the one at 14 reaches the hem at 17.5, inside the skirt's 20.
    for (const double fx : {-10.0, 3.0, 14.0}) {
        cairo_move_to(cr, waist.x + fx, waist.y + 8);
        cairo_curve_to(cr, waist.x + fx * 1.1 - 1, waist.y + 20, waist.x + fx * 1.2 + 1, hem.y - 10, waist.x + fx * 1.25, hem.y);
    }
    cairo_set_line_width(cr, 1.2);
    setSource(cr, withAlpha(palette::apron.shade, 0.75));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The waist tie: a band across, just where the skirt widens.
    paintPaper(cr, Outline{roundedBox(waist.x - 27, waist.y + 1, 54, 4.5, 2)}, palette::apron, {.outlineWidth = 1.3, .shade = 0.6, .highlight = 0});
    const Outline pocket = paperPolygon(Outline{{waist.x - 9, waist.y + 11}, {waist.x + 9, waist.y + 11}, {waist.x + 8, waist.y + 23}, {waist.x - 8, waist.y + 23}},
                                        {2, 0.2, 1005});
    // The pencil goes on before the pocket, whose top is at waist.y + 11: the lowest 2 units are
    // tucked behind it and the other 7 stick out, up across the waist tie.
    limb(cr, {waist.x + 4, waist.y + 13}, {waist.x + 6.5, waist.y + 4}, 2.4, palette::gold);
    paintPaper(cr, pocket, palette::apron, {.outlineWidth = 1.3, .shade = 0.5, .highlight = 0});
    fillFlat(cr, Shape{roundedBox(waist.x - 8, waist.y + 12.5, 16, 1.2, 0.6)}, withAlpha(palette::apron.light, 0.7));
}

void drawUpperArm(cairo_t* cr)
{
    // A rolled-up shirt sleeve.
    const Part& p = kUpperArm;
    limb(cr, p.at(0, 0), p.at(0, -18), 13, palette::sellerShirt);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    setSource(cr, withAlpha(palette::shirtStripe, 0.85));
    // The stripes end at -15 and their round caps add 1 more, so they stop just short of the cuff
    // at -16.5.
    for (const double sx : {-3.2, 3.2}) {
        cairo_move_to(cr, p.at(sx, -1).x, p.at(sx, -1).y);
        cairo_line_to(cr, p.at(sx, -15).x, p.at(sx, -15).y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The box's corner takes its x from one point and its y from another. The y is the cuff's
    // upper edge, because the height is counted down the canvas.
    paintPaper(cr, Outline{roundedBox(p.at(-8, 0).x, p.at(0, -16.5).y, 16, 5.5, 2.4)}, palette::sellerShirt, {.outlineWidth = 1.3, .shade = 0.7, .highlight = 0});
}

void drawForearm(cairo_t* cr)
{
    // A stout forearm and a mitten of a hand with its thumb up.
    const Part& p = kForearm;
    limb(cr, p.at(0, 0), p.at(0, -16), 10.5, palette::skin);
    const Point hand = p.at(0, -22);
    // The thumb comes before the palm, which covers its inner part and leaves only the outer edge
    // showing.
    paintPaper(cr, paperEllipse(hand.x + 5.6, hand.y - 1.8, 3, 4, {0, 0.1, 1006}), palette::skin, {.outlineWidth = 1.3, .shade = 0.5, .highlight = 0});
    paintPaper(cr, paperEllipse(hand.x, hand.y, 7.4, 7, {0, 0.2, 1007}), palette::skin, {.shadeDepth = 0.2, .highlightSize = 0.7});
}

void drawHead(cairo_t* cr)
{
    const Part& p = kHead;
    const Point h = p.at(0, 23);
    // Ears, grey tufts of hair above them, then the round face with rosy cheeks.
    for (const double side : {-1.0, 1.0}) {
        // Ears are painted before the face: they span 19.3 to 27.7 from the middle, and the face's
        // radius of 23 hides their inner ends.
        paintPaper(cr, paperEllipse(h.x + side * 23.5, h.y + 1, 4.2, 5.6, {0, 0.1, 1008}), palette::skin, {.outlineWidth = 1.3, .shade = 0.5, .highlight = 0});
        // `side` mirrors the x offsets only. The two tufts have different seeds so that their
        // paper edges are not mirror images, and the ull suffix keeps the chosen seed unsigned, as
        // a seed picked at run time must be inside braces.
        const Outline tuft = paperPolygon(Outline{{h.x + side * 16, h.y - 15}, {h.x + side * 25.5, h.y - 12}, {h.x + side * 27.5, h.y - 3.5},
                                                  {h.x + side * 24.5, h.y - 5}, {h.x + side * 22.5, h.y + 0.5}, {h.x + side * 19.5, h.y - 7}},
                                          {1.5, 0.3, side > 0 ? 1009ull : 1010ull});
        paintPaper(cr, tuft, palette::sellerHair, {.outlineWidth = 1.3, .shade = 0.5, .highlight = 0});
    }
    const Outline face = paperEllipse(h.x, h.y, 23, 23, {0, 0.4, 1011});
    paintPaper(cr, face, palette::skin, {.shadeDepth = 0.1, .highlight = 0.4});
    for (const double side : {-1.0, 1.0}) {
        fillFlat(cr, Shape{ellipse(h.x + side * 14, h.y + 2, 4.8, 3)}, withAlpha(hex(0xF28B8B), 0.5));
    }
}

void eyeballs(cairo_t* cr, const Part& p, double openness)
{
    for (const double side : {-1.0, 1.0}) {
        const Point e = p.at(side * 8.5, 0);
        fillFlat(cr, Shape{ellipse(e.x, e.y, 3, 4.2 * openness)}, hex(0x2E1A0C));
        fillFlat(cr, Shape{ellipse(e.x - 1, e.y - 1.5 * openness, 1.1, 1.2)}, Colour{1, 1, 1, 1});
    }
}

void drawEyes(cairo_t* cr) { eyeballs(cr, kEyes, 1); }

// Curved strokes across where the eyes are: `bend` > 0 bows them downwards (shut), < 0 upwards (laughing).
void eyeArcs(cairo_t* cr, const Part& p, double bend)
{
    // With y growing downwards, a positive bend puts the middle lower than the ends. The curve's
    // midpoint lies at 0.65 of the bend: for 1.6 the ends are 0.64 above the eye line and the
    // middle 1.04 below it.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        const Point e = p.at(side * 8.5, 0);
        cairo_move_to(cr, e.x - 3.8, e.y - bend * 0.4);
        cairo_curve_to(cr, e.x - 1.7, e.y + bend, e.x + 1.7, e.y + bend, e.x + 3.8, e.y - bend * 0.4);
    }
    cairo_set_line_width(cr, 2);
    setSource(cr, hex(0x2E1A0C));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawEyesShut(cairo_t* cr) { eyeArcs(cr, kEyesShut, 1.6); }
void drawEyesHappy(cairo_t* cr) { eyeArcs(cr, kEyesHappy, -2.6); }

void drawEyesDown(cairo_t* cr)
{
    // Looking down under heavy lids: the lower halves of the eyes, a lid line over them.
    const Part& p = kEyesDown;
    for (const double side : {-1.0, 1.0}) {
        const Point e = p.at(side * 8.5, -1);
        fillFlat(cr, Shape{ellipse(e.x, e.y + 0.9, 2.9, 2.4)}, hex(0x2E1A0C));
        // A patch of skin colour hides the upper part of the eye, so this picture needs the face
        // behind it. The lid line drawn last covers the patch's lower edge.
        fillFlat(cr, Shape{roundedBox(e.x - 4, e.y - 4, 8, 4, 1)}, palette::skin.base);
    }
    eyeArcs(cr, kEyesDown, 0.6);
}

void brows(cairo_t* cr, const Part& p, double innerLift)
{
    // Bushy grey brows; sad ones rise at their inner ends.
    for (const double side : {-1.0, 1.0}) {
        const Point c = p.at(side * 9.5, 0);
        // The sign of `side` makes the two brows lean opposite ways. A lift of 5 gives a turn of
        // 0.3 and raises the inner ends; -2 gives -0.12 and lowers them slightly.
        const double tilt = side * innerLift * 0.06;
        const Outline brow = rotated(paperEllipse(c.x, c.y, 7, 2.9, {0, 0.35, side > 0 ? 1012ull : 1013ull}), c.x, c.y, tilt);
        paintPaper(cr, brow, palette::sellerHair, {.outlineWidth = 1.3, .shade = 0.6, .highlight = 0.4, .highlightSize = 0.6});
    }
}

void drawBrows(cairo_t* cr) { brows(cr, kBrows, -2); }
void drawBrowsSad(cairo_t* cr) { brows(cr, kBrowsSad, 5); }

// The mouth under the moustache: its top edge hides under the moustache, so each sits low.
void drawMouthSmile(cairo_t* cr)
{
    const Point m = kMouthSmile.at(0, 0);
    Outline smile;
    // The angle runs from the left corner through the lowest point to the right corner. Closing
    // the outline then makes the straight top edge at m.y - 1.
    for (int i = 0; i <= 20; ++i) {
        const double a = kPi * i / 20;
        smile.push_back({m.x - 6 * std::cos(a), m.y - 1 + 3.6 * std::sin(a)});
    }
    // The four colours stand in Swatch order: base, light, shade, outline.
    paintPaper(cr, smile, {hex(0x8E2A22), hex(0xC0463A), hex(0x6A1D17), hex(0x3A0E0B)}, {.outlineWidth = 1.3, .shade = 0, .highlight = 0});
}

void drawMouthOpen(cairo_t* cr)
{
    const Point m = kMouthOpen.at(0, 0);
    const Outline mouth = paperEllipse(m.x, m.y + 0.5, 4.6, 4, {0, 0.2, 1014});
    paintPaper(cr, mouth, {hex(0x6A1D17), hex(0x8E2A22), hex(0x4A120E), hex(0x3A0E0B)}, {.outlineWidth = 1.3, .shade = 0, .highlight = 0});
    cairo_save(cr);
    appendOutline(cr, mouth);
    cairo_clip(cr);
    // The tongue reaches down to m.y + 6.2 but the mouth ends at about m.y + 4.5, so the clip
    // gives it the mouth's lower curve.
    fillFlat(cr, Shape{ellipse(m.x, m.y + 4.2, 3.4, 2)}, hex(0xE5736A));
    cairo_restore(cr);
}

void drawMouthGrin(cairo_t* cr)
{
    const Point m = kMouthGrin.at(0, 0);
    Outline grin;
    for (int i = 0; i <= 24; ++i) {
        const double a = kPi * i / 24;
        grin.push_back({m.x - 7.5 * std::cos(a), m.y - 2 + 7 * std::sin(a)});
    }
    const Outline mouth = paperPolygon(grin, {1, 0.1, 1015});
    paintPaper(cr, mouth, {hex(0x6A1D17), hex(0x8E2A22), hex(0x4A120E), hex(0x3A0E0B)}, {.outlineWidth = 0, .shade = 0, .highlight = 0});
    cairo_save(cr);
    appendOutline(cr, mouth);
    cairo_clip(cr);
    // The teeth start above the mouth's top edge at m.y - 2, so the clip cuts them to a band about
    // 2.4 tall that follows the corners.
    fillFlat(cr, Shape{roundedBox(m.x - 8, m.y - 3, 16, 3.4, 1)}, Colour{1, 1, 1, 1});
    fillFlat(cr, Shape{ellipse(m.x, m.y + 5.5, 4.5, 2.6)}, hex(0xE5736A));
    cairo_restore(cr);
    // The outline waits until now because the teeth and tongue are painted right up to the mouth's
    // edge.
    strokeOutline(cr, Shape{mouth}, hex(0x3A0E0B), 1.3);
}

void drawMouthSad(cairo_t* cr)
{
    const Point m = kMouthSad.at(0, 0);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, m.x - 5, m.y + 4);
    // The ends are at m.y + 4 and the middle rises to about m.y + 1.4, which turns the corners
    // down.
    cairo_curve_to(cr, m.x - 2.5, m.y + 0.5, m.x + 2.5, m.y + 0.5, m.x + 5, m.y + 4);
    cairo_set_line_width(cr, 2.2);
    setSource(cr, hex(0x3A0E0B));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawMoustache(cairo_t* cr)
{
    // A big walrus moustache, two bushy lobes curling up at the tips, and the round nose on it.
    const Point c = kMoustache.at(0, 0);
    Shape tache;
    for (const double side : {-1.0, 1.0}) {
        const Outline lobe = paperPolygon(Outline{{c.x + side * 1, c.y - 4}, {c.x + side * 9, c.y - 5.5}, {c.x + side * 17, c.y - 3},
                                                  {c.x + side * 22.5, c.y - 7.5}, {c.x + side * 22, c.y - 1}, {c.x + side * 17, c.y + 5},
                                                  {c.x + side * 9, c.y + 6.5}, {c.x + side * 2, c.y + 4}},
                                          {3.2, 0.35, side > 0 ? 1016ull : 1017ull});
        tache.push_back(lobe);
    }
    // Both lobes are outlined before either is filled. The fill then covers the inner half of the
    // double-width line and leaves kOutlineWidth outside.
    strokeOutline(cr, tache, palette::sellerHair.outline, kOutlineWidth * 2);
    fillBody(cr, tache, palette::sellerHair);
    paintRim(cr, tache, withAlpha(palette::sellerHair.shade, 0.8), -1.2, -1.6);
    paintRim(cr, tache, withAlpha(palette::sellerHair.light, 0.85), 0.8, 1);
    // Hair strokes along each lobe.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.8);
    setSource(cr, withAlpha(palette::sellerHair.shade, 0.8));
    for (const double side : {-1.0, 1.0}) {
        // The strokes get shorter towards the tip, from 5.5 tall at i = 0 to 3.1 at i = 3, and
        // each leans 2.5 outwards.
        for (int i = 0; i < 4; ++i) {
            const double x = c.x + side * (5 + i * 4);
            cairo_move_to(cr, x, c.y - 2 + i * 0.2);
            cairo_line_to(cr, x + side * 2.5, c.y + 3.5 - i * 0.6);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    const Point nose{c.x, c.y - 6.5};
    // Painted last to cover the gap between the lobes' upper inner ends. The nose belongs to this
    // picture, so it goes wherever the moustache goes.
    paintPaper(cr, paperEllipse(nose.x, nose.y, 5.6, 4.8, {0, 0.15, 1018}), {hex(0xF0A883), hex(0xFFD4BC), hex(0xD08460), palette::skin.outline},
               {.outlineWidth = 1.4, .shadeDepth = 0.2, .highlightSize = 1.3});
}

void drawHat(cairo_t* cr)
{
    // A bowler: a round crown, a red band and a brim that curls up at its sides.
    const Part& p = kHat;
    const Point base = p.at(0, 0);
    Outline crown;
    for (int i = 0; i <= 32; ++i) {
        const double a = kPi * i / 32;
        // The power below 1 fills out the shoulders of the dome: at 45 degrees it is 16.7 high
        // instead of 15.6. The angle must stay between 0 and pi, since a negative sine would give
        // NaN here.
        crown.push_back({base.x - 20 * std::cos(a), base.y - 1 - 22 * std::pow(std::sin(a), 0.8)});
    }
    // Two extra corners carry the crown's sides down to base.y + 1, where the brim, painted later
    // from base.y to base.y + 5, hides the bottom edge.
    crown.push_back({base.x + 20, base.y + 1});
    crown.push_back({base.x - 20, base.y + 1});
    const Outline dome = paperPolygon(crown, {2, 0.3, 1019});
    paintPaper(cr, dome, palette::bowler, {.shadeDepth = 0.14, .highlightSize = 1.1});
    cairo_save(cr);
    appendOutline(cr, dome);
    cairo_clip(cr);
    // The band is 46 wide against the crown's 40, so the clip shapes its ends to the dome.
    fillFlat(cr, Shape{roundedBox(base.x - 23, base.y - 6.5, 46, 5.5, 0.5)}, palette::hatBand);
    fillFlat(cr, Shape{roundedBox(base.x - 23, base.y - 6.5, 46, 1.2, 0.5)}, withAlpha(lighter(palette::hatBand, 0.4), 0.8));
    cairo_restore(cr);
    // The outline goes over the band, which has just been painted up to the dome's edge.
    strokeOutline(cr, Shape{dome}, palette::bowler.outline);
    const Outline brim = paperPolygon(Outline{{base.x - 31, base.y - 3.5}, {base.x - 23, base.y}, {base.x + 23, base.y}, {base.x + 31, base.y - 3.5},
                                              {base.x + 30, base.y + 2.5}, {base.x + 21, base.y + 5}, {base.x - 21, base.y + 5}, {base.x - 30, base.y + 2.5}},
                                      {2.2, 0.2, 1020});
    paintPaper(cr, brim, palette::bowler, {.shadeDepth = 0.3, .highlight = 0.6, .highlightSize = 0.7});
}

// `draw` receives only the cairo context and takes its positions from the Part constant it names
// itself. `part` must be that same constant, or the canvas size and name will not belong to the
// drawing.
sheetpack::NamedImage partPicture(const Part& part, void (*draw)(cairo_t*))
{
    Canvas canvas(part.width, part.height);
    draw(canvas.cr());
    return {part.name, canvas.image()};
}

} // namespace

// A new part needs its constant, its drawing function and an entry here. The names are passed on
// as they stand, without the .png that rigFrames() and sceneryFrames() write into theirs.
std::vector<sheetpack::NamedImage> partPictures()
{
    return {
        partPicture(kLeg, drawLeg),           partPicture(kBody, drawBody),           partPicture(kApron, drawApron),
        partPicture(kUpperArm, drawUpperArm), partPicture(kForearm, drawForearm),     partPicture(kHead, drawHead),
        partPicture(kEyes, drawEyes),         partPicture(kEyesShut, drawEyesShut),   partPicture(kEyesHappy, drawEyesHappy),
        partPicture(kEyesDown, drawEyesDown), partPicture(kBrows, drawBrows),         partPicture(kBrowsSad, drawBrowsSad),
        partPicture(kMouthSmile, drawMouthSmile), partPicture(kMouthOpen, drawMouthOpen), partPicture(kMouthGrin, drawMouthGrin),
        partPicture(kMouthSad, drawMouthSad), partPicture(kMoustache, drawMoustache), partPicture(kHat, drawHat)};
}

} // namespace art::seller
