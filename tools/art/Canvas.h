#pragma once
// A picture being drawn: a cairo image surface at the content scale, its context set up so that
// one user unit is one design unit (4 pixels).
#include <string>

#include <cairo.h>

#include "sheet_packer/RgbaImage.h"

namespace art {

constexpr int kPixelsPerUnit = 4;

class Canvas {
public:
    Canvas(int widthUnits, int heightUnits);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int widthUnits() const { return widthUnits_; }
    int heightUnits() const { return heightUnits_; }

    // Straight-alpha RGBA, as the packer and the PNG files hold it.
    sheetpack::RgbaImage image() const;
    // False, with one line on stderr, when the file cannot be written.
    bool writePng(const std::string& path) const;

private:
    int widthUnits_;
    int heightUnits_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Writes straight-alpha RGBA as a PNG through cairo; false, with one line on stderr, on failure.
bool writePng(const sheetpack::RgbaImage& image, const std::string& path);

} // namespace art
