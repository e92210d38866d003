/*
 * Gives drawing code a cairo context measured in design units and turns the result into
 * straight-alpha pixels or a PNG. Drawing goes through the context into the surface, and image()
 * copies it out, dividing the alpha back out of the colours. The free writePng multiplies it in
 * again for cairo, so the member writePng passes through both conversions.
 */
#include "art/Canvas.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace art {

// The surface must be declared before the context, which is created from it during initialisation.
Canvas::Canvas(int widthUnits, int heightUnits)
    : widthUnits_(widthUnits),
      heightUnits_(heightUnits),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthUnits * kPixelsPerUnit, heightUnits * kPixelsPerUnit)),
      cr_(cairo_create(surface_))
{
    cairo_scale(cr_, kPixelsPerUnit, kPixelsPerUnit);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_tolerance(cr_, 0.05);
}

Canvas::~Canvas()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

sheetpack::RgbaImage Canvas::image() const
{
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface_);
    const int width = cairo_image_surface_get_width(surface_), height = cairo_image_surface_get_height(surface_);
    // Rows may be padded, so they are addressed by stride rather than width * 4.
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    sheetpack::RgbaImage out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            const std::uint32_t a = argb >> 24;
            std::uint8_t* px = out.at(x, y);
            px[3] = static_cast<std::uint8_t>(a);
            // Clear pixels carry no colour, and dividing by their alpha would be a division by
            // zero.
            if (a == 0) {
                px[0] = px[1] = px[2] = 0;
                continue;
            }
            // cairo keeps premultiplied colour; the files hold it straight.
            px[0] = static_cast<std::uint8_t>((((argb >> 16) & 0xFF) * 255 + a / 2) / a);
            // Adding a / 2 rounds to nearest: at alpha 128 a stored 64 becomes (16320 + 64) / 128
            // = 128.
            px[1] = static_cast<std::uint8_t>((((argb >> 8) & 0xFF) * 255 + a / 2) / a);
            px[2] = static_cast<std::uint8_t>(((argb & 0xFF) * 255 + a / 2) / a);
        }
    }
    return out;
}

bool Canvas::writePng(const std::string& path) const { return art::writePng(image(), path); }

bool writePng(const sheetpack::RgbaImage& image, const std::string& path)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* px = image.at(x, y);
            const std::uint32_t a = px[3];
            // The reverse step, rounded too: 128 at alpha 128 gives 16511 / 255 = 64.
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            const std::uint32_t argb = (a << 24) | (pre(px[0]) << 16) | (pre(px[1]) << 8) | pre(px[2]);
            std::memcpy(data + y * stride + x * 4, &argb, 4);
        }
    }
    // Cairo must be told that its pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "art: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

} // namespace art
