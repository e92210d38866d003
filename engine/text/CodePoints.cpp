/*
 * Turns UTF-8 into code points that remember their byte ranges, and cuts runs of them back out of
 * the same text. Decoding takes one sequence at a time and consumes a single byte where it is
 * malformed, so the ranges join without gaps. Cutting relies on that: the two ends are enough to
 * find a run.
 */
#include "engine/text/CodePoints.h"

namespace engine::text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
} // namespace

std::vector<CodePoint> decodeUtf8(std::string_view text)
{
    std::vector<CodePoint> points;
    // A code point takes at least one byte, so this bound means no regrowth.
    points.reserve(text.size());
    decodeUtf8(text, points);
    return points;
}

void decodeUtf8(std::string_view text, std::vector<CodePoint>& points)
{
    points.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for a stray continuation byte or a lead of 0xF8 and above, which fails the check
        // below.
        std::size_t length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) { length = 1; value = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; value = lead & 0x1F; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; value = lead & 0x0F; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; value = lead & 0x07; minimum = 0x10000; }

        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            value = (value << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values past the last plane are as bad as broken bytes.
        valid = valid && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        // Moving one byte keeps a good character after a cut sequence: E2 82 41 gives two
        // replacements, then "A".
        if (!valid) {
            points.push_back({kReplacement, i, i + 1});
            ++i;
            continue;
        }
        points.push_back({value, i, i + length});
        i += length;
    }
}

std::string_view bytesOf(std::string_view text, const std::vector<CodePoint>& points, std::size_t begin, std::size_t end)
{
    if (begin >= end || end > points.size()) return {};
    const std::size_t from = points[begin].byteBegin;
    return text.substr(from, points[end - 1].byteEnd - from);
}

} // namespace engine::text
