/*
 * Draws the pictures of the new-high-score celebration and builds the skeleton that moves them.
 * The picture side paints each part on its own small canvas; the animation side fills one
 * Celebration with bones, slots and timed keys, which is then turned into JSON and written out
 * beside the pictures. The two sides meet only through strings: a picture's name must equal the
 * attachment name a slot shows, and a timeline must use the exact name of its bone or slot.
 * Pictures are laid out with y down, bones with y up. The flying pieces draw their paths from one
 * seeded generator, so the order in which they are built shapes the result.
 */
#include "art/HighScoreSkeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <tuple>
#include <vector>

#include "art/Canvas.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Random.h"
#include "art/SkeletonOutput.h"
#include "sheet_packer/SheetBuilder.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- the parts, in design units as they show at the game's scale 0.25 (so 4 art pixels a unit);
// each canvas's centre sits on its bone.

struct PartSize {
    // Serves both as the picture's name and as the attachment's name in the skeleton, so the two
    // cannot drift apart.
    const char* name;
    int width, height;
};
// The rays reach 80 units from the middle at 82, which leaves 2 units clear at each edge.
constexpr PartSize kRays{"hs-rays", 164, 164};
constexpr PartSize kGlow{"hs-glow", 96, 96};
constexpr PartSize kTrophy{"hs-trophy", 62, 70};
constexpr PartSize kCoin{"hs-coin", 16, 16};
constexpr PartSize kStar{"hs-star", 18, 18};
constexpr PartSize kSparkle{"hs-sparkle", 20, 20};
constexpr PartSize kConfetti{"hs-confetti", 6, 10};
// The shine sweeping the cup: frames on the trophy's canvas, left to right.
constexpr int kShineFrames = 5;

// The trophy on its canvas (y down): a cup with two handles on a stem and foot, on a wooden plinth.
struct Trophy {
    // Half of kTrophy's width of 62; a change to that canvas has to move this too, or the cup
    // leaves its bone's centre.
    static constexpr double cx = 31;
    Outline bowl, rim, opening, stem, knot, foot, plinth, plaque;

    Trophy()
    {
        // Traces the left side down and then the right side back up, so the points run round the
        // cup in one loop. halfWidth gives 22.5 at y 9 and 5.5 at y 40. It must not be asked for a
        // y above the rim (less than 9), where pow would get a negative base with a fractional
        // exponent and return NaN.
        for (double y = 9; y <= 40; y += 1) bowl.push_back({cx - halfWidth(y), y});
        for (double y = 40; y >= 9; y -= 1) bowl.push_back({cx + halfWidth(y), y});
        // Half a unit wider each side than the bowl's 22.5, so the rim caps the bowl's upper edge.
        rim = ellipse(cx, 9, 23, 3.4);
        opening = ellipse(cx, 8.6, 19.5, 2.1);
        // Runs from 38 to 50, so it tucks under the bowl, which ends at 40, and overlaps the foot,
        // which starts at 49; no gap can show at either joint.
        stem = paperPolygon(Outline{{cx - 4.2, 38}, {cx + 4.2, 38}, {cx + 2.6, 50}, {cx - 2.6, 50}}, {1, 0, 1});
        knot = ellipse(cx, 45, 5.4, 2.5);
        foot = paperPolygon(Outline{{cx - 3.5, 49}, {cx + 3.5, 49}, {cx + 12, 56}, {cx - 12, 56}}, {1.5, 0, 2});
        plinth = roundedBox(cx - 15, 55.5, 30, 12, 2.5);
        plaque = roundedBox(cx - 9, 58.5, 18, 6, 1.5);
    }
    // Wide at the rim, narrowing into the stem.
    static double halfWidth(double y) { return 5.5 + 17 * (1 - std::pow((y - 9) / 31, 1.8)); }
    // The golden body the shine runs over.
    Shape metal() const { return {bowl, rim, stem, knot, foot}; }
};

// Goes on before the bowl so the bowl covers the handles' ends. They start 19 units from the
// centre at y 13, where the bowl is about 22 wide, and end 12 units out at y 31, where it is about
// 13.3.
void drawHandles(cairo_t* cr)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        // The offset is added unmirrored, so the highlight below shifts up and left on both
        // handles and the light seems to come from one side.
        const auto handle = [&](double dx, double dy) {
            cairo_move_to(cr, Trophy::cx + side * 19 + dx, 13 + dy);
            cairo_curve_to(cr, Trophy::cx + side * 31 + dx, 10 + dy, Trophy::cx + side * 32 + dx, 28 + dy, Trophy::cx + side * 12 + dx, 31 + dy);
        };
        handle(0, 0);
        strokeOutlined(cr, 4.4, palette::gold);
        // Drops any path left from the outlined stroke, so the thin highlight is stroked alone.
        cairo_new_path(cr);
        handle(-0.6, -0.6);
        cairo_set_line_width(cr, 1.4);
        setSource(cr, withAlpha(palette::gold.light, 0.9));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawTrophy(cairo_t* cr)
{
    // Painted back to front, and the order matters: the knot covers the middle of the stem, the
    // bowl hides the stem's top, and the rim and opening close the bowl's upper edge.
    const Trophy t;
    drawHandles(cr);
    paintPaper(cr, t.plinth, palette::wood, {.shadeDepth = 0.2, .highlight = 0.5});
    paintPaper(cr, t.plaque, palette::gold, {.outlineWidth = 1, .shade = 0.6, .highlight = 0.5});
    paintPaper(cr, t.foot, palette::gold, {.outlineWidth = 1.3, .shadeDepth = 0.2, .highlight = 0.5});
    paintPaper(cr, t.stem, palette::gold, {.outlineWidth = 1.3, .shadeDepth = 0.3, .highlight = 0});
    paintPaper(cr, t.knot, palette::gold, {.outlineWidth = 1.3, .shadeDepth = 0.25, .highlight = 0.5});
    paintPaper(cr, t.bowl, palette::gold, {.shadeDepth = 0.14, .highlightSize = 1.2});
    const Swatch emblem{lighter(palette::gold.base, 0.25), palette::gold.light, palette::gold.shade, darker(palette::gold.shade, 0.1)};
    paintPaper(cr, star(Trophy::cx, 21.5, 8, 3.6, 5), emblem, {.outlineWidth = 1.1, .shadeDepth = 0.2, .highlightSize = 0.6});
    paintPaper(cr, t.rim, {palette::gold.light, Colour{1, 1, 1, 1}, palette::gold.base, palette::gold.outline}, {.outlineWidth = 1.3, .shade = 0.7, .highlight = 0});
    fillFlat(cr, Shape{t.opening}, palette::gold.shade);
    // The same opening 0.7 lower and darker, which leaves a thin lighter sliver at the far lip.
    // Its lowest point is 8.6 + 2.1 + 0.7 = 11.4, still inside the rim, which reaches 12.4.
    fillFlat(cr, Shape{translated(t.opening, 0, 0.7)}, withAlpha(darker(palette::gold.shade, 0.25), 0.8));
}

// A bright band across the cup at `along` (0 left, 1 right), slanted with the light.
void drawShine(cairo_t* cr, double along)
{
    const Trophy t;
    cairo_save(cr);
    // Clips to the golden body; the handles, plinth and plaque are not part of metal(), so the
    // light does not cross them.
    appendShape(cr, t.metal());
    cairo_clip(cr);
    // With five frames `along` is 0.1, 0.3, 0.5, 0.7 and 0.9, so the wide band's top left corner
    // steps through 2, 18, 34, 50 and 66.
    const double x = -6 + along * 80;
    for (const auto& [offset, width, alpha] : {std::tuple{0.0, 7.0, 0.8}, std::tuple{10.0, 2.6, 0.65}}) {
        const double left = x + offset;
        // The band leans 22 units to the left on its way down. It runs from -2 to 72 on a canvas
        // 70 high, so its cut ends stay out of sight.
        appendOutline(cr, Outline{{left, -2}, {left + width, -2}, {left + width - 22, 72}, {left - 22, 72}});
        setSource(cr, Colour{1, 1, 0.94, alpha});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The burst of light behind the trophy: sixteen rays fading out from the middle.
void drawRays(cairo_t* cr)
{
    const double c = kRays.width / 2.0, reach = 80;
    for (int i = 0; i < 16; ++i) {
        // Half the ray's angle in radians, wide and narrow by turns. Rays stand about 0.39 apart
        // and two neighbours take up only 0.19 of that, so dark gaps remain between them.
        const double a = 2 * kPi * i / 16, spread = i % 2 == 0 ? 0.12 : 0.07;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + reach * std::cos(a - spread), c + reach * std::sin(a - spread));
        cairo_line_to(cr, c + reach * std::cos(a + spread), c + reach * std::sin(a + spread));
        cairo_close_path(cr);
    }
    // All sixteen triangles are in one path and filled once, so the light is not laid on twice
    // where they meet. The gradient reaches zero at the rays' own length, which keeps their ends
    // from showing as a hard edge.
    cairo_pattern_t* light = cairo_pattern_create_radial(c, c, 0, c, c, reach);
    addStop(light, 0, withAlpha(palette::sunGlow, 0.95));
    addStop(light, 0.4, withAlpha(palette::gold.light, 0.6));
    addStop(light, 1, withAlpha(palette::gold.light, 0));
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void drawGlow(cairo_t* cr)
{
    const double c = kGlow.width / 2.0;
    // Fades to nothing at the radius of the circle filled below, one unit inside the canvas, so no
    // rim shows.
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c - 1);
    addStop(glow, 0, Colour{1, 1, 0.95, 0.95});
    addStop(glow, 0.35, withAlpha(palette::sunGlow, 0.7));
    addStop(glow, 1, withAlpha(palette::sunGlow, 0));
    cairo_set_source(cr, glow);
    cairo_arc(cr, c, c, c - 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// The name is passed apart from the size because the shine frames use the trophy's canvas under
// names of their own.
sheetpack::NamedImage partPicture(const PartSize& part, const std::string& name, auto draw)
{
    Canvas canvas(part.width, part.height);
    draw(canvas.cr());
    return {name, canvas.image()};
}

std::vector<sheetpack::NamedImage> partPictures()
{
    std::vector<sheetpack::NamedImage> parts;
    parts.push_back(partPicture(kRays, kRays.name, drawRays));
    parts.push_back(partPicture(kGlow, kGlow.name, drawGlow));
    parts.push_back(partPicture(kTrophy, kTrophy.name, drawTrophy));
    for (int i = 0; i < kShineFrames; ++i) {
        // The half step puts each frame at the middle of its fifth of the sweep. Sharing the
        // trophy's canvas makes every frame line up with the cup without an offset.
        parts.push_back(partPicture(kTrophy, "hs-shine-" + std::to_string(i), [i](cairo_t* cr) { drawShine(cr, (i + 0.5) / kShineFrames); }));
    }
    parts.push_back(partPicture(kCoin, kCoin.name, [](cairo_t* cr) { drawCoin(cr, 8, 8, 7); }));
    parts.push_back(partPicture(kStar, kStar.name, [](cairo_t* cr) {
        paintPaper(cr, paperPolygon(star(9, 9.6, 8.4, 4, 5), {1, 0, 3}), palette::gold, {.outlineWidth = 1.3, .shadeDepth = 0.18, .highlightSize = 0.7});
    }));
    parts.push_back(partPicture(kSparkle, kSparkle.name, [](cairo_t* cr) { drawSparkle(cr, 10, 10, 9.5); }));
    parts.push_back(partPicture(kConfetti, kConfetti.name, [](cairo_t* cr) {
        paintPaper(cr, Outline{roundedBox(0.8, 0.8, 4.4, 8.4, 1)}, palette::confetti, {.outlineWidth = 0.7, .shadeDepth = 0.3, .highlight = 0});
    }));
    return parts;
}

// ---- the skeleton: bones, slots and the animation, in design units and seconds

using BoneKey = SkeletonKey;
// The colour is eight hex digits, red, green, blue and alpha, as withAlphaByte builds it.
struct ColourKey {
    double time;
    std::string colour;
};
struct AttachmentKey {
    double time;
    std::string name;  // empty: nothing shown
};
// Either list may be empty; skeletonJson then writes no timeline of that kind for the slot.
struct SlotTimelines {
    std::string slot;
    std::vector<ColourKey> colours;
    std::vector<AttachmentKey> attachments;
};
struct Slot {
    std::string name, bone;
    // Points at one of the constants above, which live as long as the program, so slots can be
    // copied freely.
    const PartSize* part;          // its setup attachment, null for none
    std::string colour = "FFFFFFFF";
    std::vector<std::string> extraAttachments = {};  // switched to by the animation
};

// Slow out, quick in: a pop that overshoots.
constexpr const char* kEaseOut = "[0.2, 0.75, 0.4, 1]";
// Two control points of a curve: the change starts flat and then gathers speed.
constexpr const char* kEaseIn = "[0.55, 0, 0.8, 0.4]";

// Everything refers to everything else by name, and nothing here checks the names. The order of
// the slots is the drawing order, back to front.
struct Celebration {
    std::vector<SkeletonBone> bones;
    std::vector<Slot> slots;
    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotTimelines> slotTimelines;

    // Keys hold a time and two values. Scale and translate use both as x and y; rotate puts its
    // angle in the first and leaves the second at 0.
    void timeline(const std::string& bone, const char* kind, std::vector<BoneKey> keys) { boneTimelines.push_back({bone, kind, std::move(keys)}); }
};

std::string withAlphaByte(const std::string& rgb, double alpha)
{
    char byte[3];
    // The clamp keeps the number within two digits, which is all the buffer holds beside its
    // terminator. An alpha of 0.85 becomes 216.75, rounds to 217 and gives D9.
    std::snprintf(byte, sizeof byte, "%02X", static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    return rgb + byte;
}

// Expects channels from 0 to 1; unlike the alpha above they are not clamped, and the buffer has
// room for exactly six digits.
std::string rgbOf(Colour c)
{
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                  static_cast<int>(std::lround(c.b * 255)));
    return text;
}

// Keeps the written numbers short: times go to the millisecond, and callers pass a coarser step
// for positions and angles.
double rounded(double value, double step = 0.001) { return std::round(value / step) * step; }

// Invisible until `from`, shown quickly, held, then gone by `to`.
std::vector<ColourKey> showBetween(const std::string& rgb, double from, double to, double fade, double peak = 1)
{
    // The keys stay in order only while `to` - `from` is more than `fade` + 0.05. The rays, with
    // 0.12, 2.1, 0.45 and 0.85, are clear until 0.12, reach D9 at 0.17, hold it until 1.65 and are
    // gone at 2.1.
    return {{0, withAlphaByte(rgb, 0)},
            {rounded(from), withAlphaByte(rgb, 0)},
            {rounded(from + 0.05), withAlphaByte(rgb, peak)},
            {rounded(to - fade), withAlphaByte(rgb, peak)},
            {rounded(to), withAlphaByte(rgb, 0)}};
}

// Something thrown from `start` at `velocity` (units per second) at `from`, falling with `gravity`,
// slowed by `drag` (per second) and swaying `sway` units from side to side; its path sampled every
// 0.1 s until `to`.
std::vector<BoneKey> flight(double from, double to, Point start, Point velocity, double gravity, double drag, double sway)
{
    // The key at time 0 and the first one at `from` share the start point, so the piece waits
    // there until it is thrown.
    std::vector<BoneKey> keys{{0, start.x, start.y}};
    Point at = start, v = velocity;
    // The motion is computed in steps far finer than the keys, about twenty to each key, so that
    // gravity and drag stay smooth.
    constexpr double kStep = 0.005;
    double next = from;
    for (double t = from; t <= to + 1e-9; t += kStep) {
        // The second test adds a key on the last step, so the path runs to within one step of `to`
        // even when the time is no multiple of 0.1. The small tolerances absorb the error that
        // builds up from adding steps.
        if (t >= next - 1e-9 || t + kStep > to + 1e-9) {
            const double since = t - from;
            // The sway grows over the first half second so the piece leaves its start without a
            // jerk. It is added only to the key, not to `at`, so it never feeds back into the
            // motion.
            const double side = sway * std::sin(since * 9) * std::min(1.0, since / 0.5);
            keys.push_back({rounded(t), rounded(at.x + side, 0.01), rounded(at.y, 0.01)});
            next += 0.1;
        }
        // Gravity lowers y because bones count upwards. With drag the fall settles near gravity /
        // drag: for the confetti 520 / 2.6, about 200 units a second.
        v.y -= gravity * kStep;
        v.x -= v.x * drag * kStep;
        v.y -= v.y * drag * kStep;
        at.x += v.x * kStep;
        at.y += v.y * kStep;
    }
    return keys;
}

// Keys every `step` from `from` to `to` alternating between two values (a coin's or a paper's flip).
std::vector<BoneKey> flips(double from, double to, double step, double wide, double narrow, double y = 1)
{
    // Only the width changes, so a flat picture seems to turn over. The first key at `from` is
    // wide as well, so nothing flips before the throw: from 0.16 with a step of 0.1 the widths are
    // 1 at 0.16, narrow at 0.26 and 1 again at 0.36.
    std::vector<BoneKey> keys{{0, wide, y}};
    int i = 0;
    for (double t = from; t <= to + 1e-9; t += step, ++i) keys.push_back({rounded(t), i % 2 == 0 ? wide : narrow, y});
    return keys;
}

// A turn of `degreesPerSecond`, keyed every 0.1 s so each step goes the intended way.
std::vector<BoneKey> spin(double from, double to, double start, double degreesPerSecond)
{
    std::vector<BoneKey> keys{{0, start, 0}};
    // The angle keeps growing and is not wrapped. The fastest piece turns 700 degrees a second, 70
    // between keys, well below the 180 at which the direction becomes ambiguous.
    for (double t = from; t <= to + 1e-9; t += 0.1) keys.push_back({rounded(t), rounded(start + degreesPerSecond * (t - from), 0.1), 0});
    return keys;
}

Celebration celebration()
{
    Celebration c;
    // Comes first, since every other bone names it as its parent.
    c.bones.push_back({"root", ""});
    // Shared by the coins, stars and confetti in that order; one draw more or less shifts the
    // numbers of everything built after it.
    Random random(2718);
    const double end = kNewHighScoreSeconds;

    // The burst of light and the glow behind the trophy.
    c.bones.push_back({"rays", "root", 0, 6});
    c.bones.push_back({"glow", "root", 0, 6});
    c.timeline("rays", "scale", {{0, 0, 0}, {0.12, 0, 0, kEaseOut}, {0.45, 1.1, 1.1}, {0.6, 1, 1}, {1.8, 1.05, 1.05}, {end, 1.3, 1.3}});
    c.timeline("rays", "rotate", {{0, 0, 0}, {0.7, -30, 0}, {1.4, -60, 0}, {end, -96, 0}});
    c.timeline("glow", "scale", {{0, 0, 0}, {0.1, 0, 0, kEaseOut}, {0.32, 1.3, 1.3}, {0.5, 1, 1}, {1.2, 1.08, 1.08}, {1.8, 1, 1}});
    c.slotTimelines.push_back({"rays", showBetween("FFFFFF", 0.12, 2.1, 0.45, 0.85), {}});
    c.slotTimelines.push_back({"glow", showBetween("FFFFFF", 0.1, 2.05, 0.4, 0.95), {}});

    // The trophy pops in with an overshoot, sways a little and shrinks away at the end.
    c.bones.push_back({"trophy", "root", 0, 0});
    // A curve on a key shapes the stretch that follows it. The size overshoots to 1.22, dips to
    // 0.9 and settles at 1 by 0.5 s; the tilt below turns at the same 0.2 and 0.32 s, so the pop
    // and the wobble read as one movement.
    c.timeline("trophy", "scale", {{0, 0, 0, kEaseOut}, {0.2, 1.22, 1.22}, {0.32, 0.9, 0.9}, {0.42, 1.05, 1.05}, {0.5, 1, 1}, {1.85, 1, 1, kEaseOut}, {2.0, 1.1, 1.1, kEaseIn}, {end, 0.5, 0.5}});
    c.timeline("trophy", "rotate", {{0, -20, 0, kEaseOut}, {0.2, 8, 0}, {0.32, -4, 0}, {0.44, 0, 0}, {1.1, 3, 0}, {1.6, -2, 0}, {1.9, 0, 0}});
    c.timeline("trophy", "translate", {{0, 0, -30, kEaseOut}, {0.2, 0, 6}, {0.34, 0, -2}, {0.46, 0, 0}, {1.2, 0, 3}, {1.85, 0, 0}});
    c.slotTimelines.push_back({"trophy", showBetween("FFFFFF", 0, end, 0.3), {}});
    // Twice a shine sweeps the cup.
    SlotTimelines shine{"shine", {}, {{0, ""}}};
    for (const double sweep : {0.58, 1.38}) {
        // The first sweep shows its frames at 0.58, 0.64, 0.70, 0.76 and 0.82 s.
        for (int i = 0; i < kShineFrames; ++i) shine.attachments.push_back({rounded(sweep + 0.06 * i), "hs-shine-" + std::to_string(i)});
        // An attachment stays until the next key, so without this empty one at 0.88 s the last
        // frame would remain on the cup until the second sweep.
        shine.attachments.push_back({rounded(sweep + 0.06 * kShineFrames), ""});
    }
    c.slotTimelines.push_back(shine);

    // Coins burst from behind the cup, turning over as they fly up and fall away.
    std::vector<Slot> coinsBehind, coinsInFront;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "coin-" + std::to_string(i);
        c.bones.push_back({name, "root"});
        // Coins leave 0.02 s apart, even ones to the left and odd ones to the right.
        const double from = 0.16 + 0.02 * i, side = i % 2 == 0 ? -1 : 1;
        // Under a gravity of 480 the fastest coin rises 270 * 270 / 960, about 76 units, and the
        // slowest about 34.
        const Point velocity{side * random.between(40, 190), random.between(180, 270)};
        // Held to the end of the animation so that a late coin cannot make it longer.
        const double to = std::min(end, from + random.between(1.25, 1.45));
        c.timeline(name, "translate", flight(from, to, {0, 12}, velocity, 480, 0, 0));
        c.timeline(name, "scale", flips(from, to, random.between(0.08, 0.11), 1, 0.15));
        c.timeline(name, "rotate", {{0, side * -10, 0}, {rounded(to), side * 25, 0}});
        (i < 5 ? coinsBehind : coinsInFront).push_back({name, name, &kCoin});
        c.slotTimelines.push_back({name, showBetween("FFFFFF", from, to, 0.3), {}});
    }
    // Gold stars, spinning and pulsing, not flying as far.
    std::vector<Slot> stars;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "star-" + std::to_string(i);
        c.bones.push_back({name, "root"});
        // The sides are the reverse of the coins', so a star and a coin of the same number part
        // ways.
        const double from = 0.24 + 0.03 * i, side = i % 2 == 0 ? 1 : -1;
        const Point velocity{side * random.between(50, 150), random.between(130, 210)};
        const double to = from + random.between(0.95, 1.15);
        c.timeline(name, "translate", flight(from, to, {0, 16}, velocity, 300, 0.4, 0));
        c.timeline(name, "rotate", spin(from, to, 0, side * random.between(300, 450)));
        // A star lives at least 0.95 s, so the last key always falls after the one at 0.7 and the
        // keys stay in order.
        c.timeline(name, "scale", {{0, 0.4, 0.4}, {rounded(from), 0.4, 0.4, kEaseOut}, {rounded(from + 0.15), 1.25, 1.25}, {rounded(from + 0.3), 0.9, 0.9},
                                   {rounded(from + 0.5), 1.1, 1.1}, {rounded(from + 0.7), 0.85, 0.85}, {rounded(to), 1, 1}});
        stars.push_back({name, name, &kStar});
        c.slotTimelines.push_back({name, showBetween("FFFFFF", from, to, 0.3), {}});
    }
    // Twinkles round the cup while it stands.
    std::vector<Slot> sparkles;
    const Point twinkleAt[] = {{-21, 24}, {19, 30}, {24, 4}, {-15, -6}, {4, 36}};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "sparkle-" + std::to_string(i);
        // Hung on the root and not on the trophy, so the twinkles keep their places while the cup
        // sways.
        c.bones.push_back({name, "root", twinkleAt[i].x, twinkleAt[i].y});
        std::vector<BoneKey> scale{{0, 0, 0}}, turn{{0, 0, 0}};
        // The two rounds start at least 0.54 s apart and each lasts 0.34, so they never overlap,
        // even for the last twinkle (1.13 and 1.67 s).
        for (const double start : {0.45 + 0.17 * i, 1.15 + 0.13 * i}) {
            scale.push_back({rounded(start), 0, 0, kEaseOut});
            scale.push_back({rounded(start + 0.16), 1.15, 1.15});
            scale.push_back({rounded(start + 0.34), 0, 0});
            turn.push_back({rounded(start), 0, 0});
            // The turn back to 0 before the second round happens while the scale is 0, so it is
            // not seen.
            turn.push_back({rounded(start + 0.34), -50, 0});
        }
        c.timeline(name, "scale", scale);
        c.timeline(name, "rotate", turn);
        sparkles.push_back({name, name, &kSparkle});
    }
    // Confetti thrown high, fluttering down slowly, in the game's bright colours.
    std::vector<Slot> confetti;
    const Colour tints[] = {palette::targetRed.base, palette::overalls.base, palette::tick.base, palette::gold.base, palette::mousePink, palette::diamond.base};
    for (int i = 0; i < 14; ++i) {
        const std::string name = "confetti-" + std::to_string(i);
        c.bones.push_back({name, "root"});
        const double from = 0.22 + 0.015 * i, side = i % 2 == 0 ? -1 : 1;
        const Point velocity{side * random.between(70, 270), random.between(320, 440)};
        const double to = std::min(end, from + random.between(1.6, 1.9));
        c.timeline(name, "translate", flight(from, to, {0, 14}, velocity, 520, 2.6, random.between(5, 9)));
        c.timeline(name, "rotate", spin(from, to, random.between(0, 90), side * random.between(400, 700)));
        c.timeline(name, "scale", flips(from, to, random.between(0.1, 0.14), 1, 0.3));
        // Six colours over fourteen pieces: the first two are used three times, the others twice.
        const std::string tint = rgbOf(tints[i % std::size(tints)]);
        confetti.push_back({name, name, &kConfetti, tint + "FF"});
        // The tint is repeated here because a colour timeline replaces the slot's own colour; with
        // plain white the pieces would lose their tints once it plays.
        c.slotTimelines.push_back({name, showBetween(tint, from, to, 0.35), {}});
    }

    // Drawing order, back to front.
    c.slots.push_back({"rays", "rays", &kRays});
    c.slots.push_back({"glow", "glow", &kGlow});
    for (const Slot& s : coinsBehind) c.slots.push_back(s);
    c.slots.push_back({"trophy", "trophy", &kTrophy});
    // Sits on the trophy's bone and directly above its slot, so the shine grows, tilts and shrinks
    // with the cup.
    Slot shineSlot{"shine", "trophy", nullptr};
    // Each name the shine's timeline switches to must be listed here, or the skin has no
    // attachment to show for it.
    for (int i = 0; i < kShineFrames; ++i) shineSlot.extraAttachments.push_back("hs-shine-" + std::to_string(i));
    c.slots.push_back(shineSlot);
    for (const auto* group : {&sparkles, &stars, &confetti, &coinsInFront}) {
        for (const Slot& s : *group) c.slots.push_back(s);
    }
    return c;
}

std::string skeletonJson(const Celebration& c)
{
    std::vector<SkeletonSlot> slots;
    std::vector<SkinSlot> skins;
    for (const Slot& s : c.slots) {
        // A slot without a part gets an empty attachment name and starts with nothing shown, as
        // the shine does.
        slots.push_back({s.name, s.bone, s.part ? s.part->name : "", s.colour});
        // Every attachment sits on its bone's origin; the extra ones share the trophy's canvas.
        const PartSize& size = s.part ? *s.part : kTrophy;
        SkinSlot skin{s.name, {}};
        if (s.part) skin.attachments.push_back({s.part->name, static_cast<double>(size.width), static_cast<double>(size.height), std::nullopt});
        for (const std::string& extra : s.extraAttachments) {
            skin.attachments.push_back({extra, static_cast<double>(size.width), static_cast<double>(size.height), std::nullopt});
        }
        skins.push_back(skin);
    }
    std::vector<SlotTimeline> slotKeys;
    for (const SlotTimelines& t : c.slotTimelines) {
        // Colour and attachment keys of one slot become two separate timelines, each written only
        // when it has keys.
        if (!t.colours.empty()) {
            SlotTimeline colours{t.slot, "color", {}};
            for (const ColourKey& key : t.colours) colours.keys.emplace_back(key.time, key.colour);
            slotKeys.push_back(colours);
        }
        if (!t.attachments.empty()) {
            SlotTimeline attachments{t.slot, "attachment", {}};
            for (const AttachmentKey& key : t.attachments) attachments.keys.emplace_back(key.time, key.name);
            slotKeys.push_back(attachments);
        }
    }
    std::ostringstream out;
    writeSkeletonHead(out, 160, 160);
    writeBones(out, c.bones);
    writeSlots(out, slots);
    writeSkins(out, skins);
    writeAnimations(out, {{"New-high-score", c.boneTimelines, slotKeys}}, {.betweenBoneTimelines = ",\n        "});
    return out.str();
}

} // namespace

// The pictures and the JSON are made in the same run because they share names and sizes; writing
// one without the other could leave them out of step. The result is the one writeSkeletonFiles
// reports.
bool writeHighScoreSkeleton(const std::string& folder)
{
    const std::vector<sheetpack::NamedImage> parts = partPictures();
    return writeSkeletonFiles(folder, "High-score-zantor", "the celebration's", parts, skeletonJson(celebration()));
}

} // namespace art
