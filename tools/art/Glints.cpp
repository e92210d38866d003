#include "art/Glints.h"

#include <cmath>

#include "art/Emblems.h"

namespace art {

namespace {

struct GlintStep {
    double size;   // of the reach
    double alpha;
    double turn;   // radians: the twinkle turns the star a little
};

// Grows, flares, dips (the twinkle), flares again and fades, sampled over the frames.
GlintStep stepAt(int frame, int frameCount)
{
    static const GlintStep steps[kSparkleFrames] = {
        {0, 0, 0}, {0.35, 0.8, 0}, {0.7, 1, 0.1}, {1, 1, 0.2}, {0.55, 0.8, 0.45}, {0.85, 1, 0.6}, {0.3, 0.5, 0.7}};
    const int index = frameCount <= 1 ? 0 : frame * (kSparkleFrames - 1) / (frameCount - 1);
    return steps[index];
}

void star(cairo_t* cr, double x, double y, double radius, double alpha, double turn)
{
    if (radius <= 0 || alpha <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    drawSparkle(cr, 0, 0, radius, alpha);
    cairo_restore(cr);
}

} // namespace

void drawGlint(cairo_t* cr, double x, double y, double reach, int frame, int frameCount, bool pulled)
{
    const GlintStep step = stepAt(frame, frameCount);
    if (!pulled) {
        star(cr, x, y, reach * step.size, step.alpha, step.turn);
        return;
    }
    // Caught: the glint never quite goes out, flares larger, and a little star answers it.
    const double size = 0.3 + 0.7 * step.size;
    star(cr, x, y, reach * 1.45 * size, std::min(1.0, 0.6 + step.alpha), step.turn);
    const GlintStep echo = stepAt((frame + frameCount / 2) % frameCount, frameCount);
    star(cr, x + reach * 0.95, y + reach * 0.75, reach * 0.6 * (0.35 + echo.size), 0.9, -echo.turn);
}

} // namespace art
