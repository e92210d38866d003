/*
 * Holds a colour as four doubles, blends it in constexpr functions that return new values, and
 * hands it to cairo as a source or gradient stop.
 */
#pragma once
// Colours as the generator mixes them: straight RGBA in 0..1.
#include <cstdint>

#include <cairo.h>

namespace art {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

constexpr Colour hex(std::uint32_t rgb, double alpha = 1)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Alpha is blended too, and t is not clamped: 0 gives from, 1 gives to.
constexpr Colour mix(Colour from, Colour to, double t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// `amount` of the way to white / to black.
constexpr Colour lighter(Colour c, double amount) { return mix(c, Colour{1, 1, 1, c.a}, amount); }
// The black target borrows c's own alpha, so darkening leaves the opacity unchanged.
constexpr Colour darker(Colour c, double amount) { return mix(c, Colour{0, 0, 0, c.a}, amount); }
constexpr Colour withAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

inline void setSource(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
inline void addStop(cairo_pattern_t* pattern, double at, Colour c)
{
    cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
}

} // namespace art
