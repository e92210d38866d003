/*
 * Cuts the text at newlines and hands the paragraphs in turn to one breaker, which appends index
 * ranges to the caller's vector. A paragraph's remainder goes on one line if it fits; otherwise
 * the line takes as many whole words as fit, and failing that, part of a word. Widths come from
 * the caller's callback, so nothing here depends on fonts.
 */
#include "engine/text/LineBreaker.h"

#include "engine/text/UnicodeInfo.h"

namespace engine::text {

namespace {
// A carriage return is trimmed but is no place to wrap, so text with CRLF line ends leaves no
// stray character to measure or draw.
bool isTrailingBlank(char32_t c) { return isBreakingSpace(c) || c == '\r'; }

class ParagraphBreaker {
public:
    ParagraphBreaker(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width, std::vector<LineSpan>& lines)
        : points_(points), maxWidth_(maxWidth), width_(width), lines_(lines)
    {
    }

    void run(std::size_t begin, std::size_t end)
    {
        std::size_t start = begin;
        while (true) {
            // A wrap that used up the paragraph leaves no empty line behind it.
            if (start >= end && start > begin) return;
            const std::size_t trimmed = trimEnd(start, end);
            // A blank paragraph gives one empty span, which keeps its place as a line, and the
            // callback is not asked about an empty range.
            if (maxWidth_ <= 0 || start >= trimmed || width_(start, trimmed) <= maxWidth_) {
                lines_.push_back({start, trimmed});
                return;
            }
            // With characters 1 wide and a limit of 5, "aa bb cc" gives [0, 5); the next line then
            // starts past the space, at 6.
            if (const std::size_t atSpace = lastFittingWordEnd(start, end); atSpace > start) {
                lines_.push_back({start, atSpace});
                start = atSpace;
                while (start < end && isBreakingSpace(points_[start].value)) ++start;
            } else {
                const std::size_t cut = lastFittingCluster(start, end);
                lines_.push_back({start, trimEnd(start, cut)});
                start = cut;
                while (start < end && isBreakingSpace(points_[start].value)) ++start;
            }
        }
    }

private:
    char32_t at(std::size_t i) const { return points_[i].value; }

    std::size_t trimEnd(std::size_t begin, std::size_t end) const
    {
        while (end > begin && isTrailingBlank(at(end - 1))) --end;
        return end;
    }

    // The end of the last word from `start` that still fits the line (start: none fits).
    std::size_t lastFittingWordEnd(std::size_t start, std::size_t end) const
    {
        std::size_t best = start;
        for (std::size_t k = start + 1; k <= end; ++k) {
            const bool wordEnds = (k == end || isBreakingSpace(at(k))) && !isBreakingSpace(at(k - 1));
            if (!wordEnds) continue;
            // Stops at the first word that is too wide, taking later ends to be wider still.
            if (width_(start, trimEnd(start, k)) > maxWidth_) break;
            best = trimEnd(start, k);
        }
        return best;
    }

    // Inside a word too wide for a line: the last character boundary that fits; the first character
    // goes on the line whatever its width, so every line makes progress.
    std::size_t lastFittingCluster(std::size_t start, std::size_t end) const
    {
        std::size_t wordBegin = start;
        while (wordBegin < end && isBreakingSpace(at(wordBegin))) ++wordBegin;
        std::size_t wordEnd = wordBegin;
        while (wordEnd < end && !isBreakingSpace(at(wordEnd))) ++wordEnd;
        std::size_t cut = wordEnd;
        bool first = true;
        for (std::size_t k = wordBegin + 1; k < wordEnd; ++k) {
            if (!startsCluster(at(k - 1), at(k))) continue;
            // With characters 10 wide and a limit of 25, a boundary at 20 is kept and the one at
            // 30 ends the search.
            if (!first && width_(start, k) > maxWidth_) break;
            cut = k;
            first = false;
        }
        return cut;
    }

    const std::vector<CodePoint>& points_;
    float maxWidth_;
    const WidthOf& width_;
    std::vector<LineSpan>& lines_;
};
} // namespace

std::vector<LineSpan> breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width)
{
    std::vector<LineSpan> lines;
    breakLines(points, maxWidth, width, lines);
    return lines;
}

void breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width, std::vector<LineSpan>& lines)
{
    lines.clear();
    ParagraphBreaker breaker(points, maxWidth, width, lines);
    std::size_t begin = 0;
    // The end of the text counts as a last newline, so empty text gives one empty line and "a\n"
    // gives [0, 1) and [2, 2).
    for (std::size_t i = 0; i <= points.size(); ++i) {
        if (i < points.size() && points[i].value != '\n') continue;
        breaker.run(begin, i);
        begin = i + 1;
    }
}

} // namespace engine::text
