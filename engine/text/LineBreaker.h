#pragma once
// Splits text into lines: at every newline, and, when a width is given, greedily at the line-break
// opportunities of the Unicode rules (BreakOpportunities: words, Thai by dictionary, no line
// starting with a dash or a closing mark). Only a word wider than the whole line is cut inside,
// between characters, never between a character and its marks; the breaker says when it had to.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/text/BreakOpportunities.h"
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

// The breaker's working state, kept from one text to the next (the ICU iterator is opened once).
struct LineBreakScratch {
    BreakOpportunities opportunities;
    std::vector<std::size_t> starts;
};

// `maxWidth` <= 0: lines end only at newlines.
std::vector<LineSpan> breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width);
// The same into `lines` (emptied first; its capacity is kept). False when a word wider than
// `maxWidth` had to be cut inside.
bool breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width, std::vector<LineSpan>& lines,
                LineBreakScratch& scratch);

} // namespace engine::text
