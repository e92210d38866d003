/*
 * Tints a finished canvas for night by rewriting cairo's pixel memory in place, so each further
 * night call tints the result again.
 */
#include <cmath>
#include <cstdint>
#include <cstring>

#include "art/Canvas.h"
#include "art/Scenery.h"

namespace art {

void relight(Canvas& canvas, Light light)
{
    if (light == Light::Day) return;
    cairo_surface_t* surface = cairo_get_target(canvas.cr());
    // Pending drawing must reach the memory before it is read directly; the mark_dirty at the end
    // tells cairo the pixels changed behind its back.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto channel = [](double value, std::uint32_t alpha) { return static_cast<std::uint32_t>(std::lround(value * alpha)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;
            // Copied as a whole native-endian word, so the shifts below find alpha on top whatever
            // the machine's byte order.
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            const std::uint32_t a = argb >> 24;
            // A clear pixel has no colour to recover, and straightening it would divide by zero.
            if (a == 0) continue;
            // cairo keeps premultiplied colour: straighten it, light it, premultiply again.
            const Colour straight{((argb >> 16) & 0xFF) / static_cast<double>(a), ((argb >> 8) & 0xFF) / static_cast<double>(a),
                                  (argb & 0xFF) / static_cast<double>(a), 1};
            const Colour night = lit(straight, light);
            argb = (a << 24) | (channel(night.r, a) << 16) | (channel(night.g, a) << 8) | channel(night.b, a);
            std::memcpy(data + y * stride + x * 4, &argb, 4);
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace art
