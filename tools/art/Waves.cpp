/*
 * Samples a two-sine curve every 2 units, as the edge of a closed area or as a stroked line; the
 * shared steps lay a line exactly on the edge of a band made from the same wave.
 */
#include "art/Waves.h"

#include <cmath>

#include "art/Paint.h"

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double Wave::at(double x) const
{
    // The weights add up to 1, so the curve stays within amplitude of baseY. length must not be 0.
    return baseY + amplitude * (0.7 * std::sin(2 * kPi * x / length + phase) + 0.3 * std::sin(2 * kPi * x / (length * 0.37) + phase * 2.3));
}

Outline band(const Wave& top, const Wave* bottom)
{
    Outline out;
    for (double x = kWaveLeft; x <= kWaveRight; x += 2) out.push_back({x, top.at(x)});
    if (bottom) {
        // Going back from right to left makes the outline one loop.
        for (double x = kWaveRight; x >= kWaveLeft; x -= 2) out.push_back({x, bottom->at(x)});
    } else {
        out.push_back({kWaveRight, kWaveBottom});
        out.push_back({kWaveLeft, kWaveBottom});
    }
    return out;
}

void strokeWave(cairo_t* cr, const Wave& wave, Colour colour, double width)
{
    cairo_save(cr);
    cairo_move_to(cr, kWaveLeft, wave.at(kWaveLeft));
    for (double x = kWaveLeft + 2; x <= kWaveRight; x += 2) cairo_line_to(cr, x, wave.at(x));
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace art
