#pragma once
// Line breaking with a fixed-width measure, for the breaking tests (with the whole of ICU's data
// and with the phone's share of it): every character one unit wide, marks none.
#include <string>
#include <vector>

#include "engine/text/CodePoints.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/UnicodeInfo.h"

namespace texttest {

inline std::vector<std::string> broken(const std::string& text, float width)
{
    using namespace engine::text;
    const std::vector<CodePoint> points = decodeUtf8(text);
    const WidthOf measure = [&](std::size_t begin, std::size_t end) {
        float total = 0;
        for (std::size_t i = begin; i < end; ++i) total += isExtendingMark(points[i].value) ? 0 : 1;
        return total;
    };
    std::vector<std::string> lines;
    for (const LineSpan& span : breakLines(points, width, measure)) lines.emplace_back(bytesOf(text, points, span.begin, span.end));
    return lines;
}

} // namespace texttest
