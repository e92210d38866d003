#pragma once
// Splits text into lines: at every newline, and, when a width is given, greedily at spaces. A word
// wider than the line (Thai writes whole phrases without spaces) breaks between characters, never
// between a character and its marks.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/text/CodePoints.h"

namespace engine::text {

// Code points [begin, end) of one line, without the spaces it wrapped at or its newline.
struct LineSpan {
    std::size_t begin;
    std::size_t end;
    bool operator==(const LineSpan&) const = default;
};

// The drawn width of code points [begin, end).
using WidthOf = std::function<float(std::size_t begin, std::size_t end)>;

// `maxWidth` <= 0: lines end only at newlines.
std::vector<LineSpan> breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width);
// The same into `lines` (emptied first; its capacity is kept).
void breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width, std::vector<LineSpan>& lines);

} // namespace engine::text
