#include "engine/text/LineBreaker.h"

#include "engine/text/UnicodeInfo.h"

namespace engine::text {

namespace {
// A carriage return is trimmed but is no place to wrap, so text with CRLF line ends leaves no
// stray character to measure or draw.
bool isTrailingBlank(char32_t c) { return isBreakingSpace(c) || c == '\r'; }

class ParagraphBreaker {
public:
    ParagraphBreaker(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width, std::vector<LineSpan>& lines,
                     LineBreakScratch& scratch)
        : points_(points), maxWidth_(maxWidth), width_(width), lines_(lines), scratch_(scratch)
    {
    }

    // False when a word had to be cut inside.
    bool run(std::size_t begin, std::size_t end)
    {
        std::size_t start = begin;
        const std::size_t whole = trimEnd(begin, end);
        if (maxWidth_ <= 0 || begin >= whole || width_(begin, whole) <= maxWidth_) {
            lines_.push_back({begin, whole});
            return true;
        }
        std::vector<std::size_t>& starts = scratch_.starts;
        scratch_.opportunities.find(points_, begin, end, starts);
        std::size_t next = 0;   // the first opportunity after `start`
        bool wholeWords = true;
        while (true) {
            // A wrap that used up the paragraph leaves no empty line behind it.
            if (start >= end && start > begin) return wholeWords;
            const std::size_t trimmed = trimEnd(start, end);
            if (start >= trimmed || width_(start, trimmed) <= maxWidth_) {
                lines_.push_back({start, trimmed});
                return wholeWords;
            }
            while (next < starts.size() && starts[next] <= start) ++next;
            // The furthest opportunity whose line still fits.
            std::size_t chosen = start;
            for (std::size_t o = next; o < starts.size(); ++o) {
                if (width_(start, trimEnd(start, starts[o])) > maxWidth_) break;
                chosen = starts[o];
            }
            if (chosen == start) {
                // Even the first word is wider than the line: cut it where it must be.
                const std::size_t wordEnd = next < starts.size() ? starts[next] : end;
                chosen = lastFittingCluster(start, wordEnd);
                wholeWords = false;
            }
            lines_.push_back({start, trimEnd(start, chosen)});
            start = chosen;
            while (start < end && isBreakingSpace(points_[start].value)) ++start;
        }
    }

private:
    char32_t at(std::size_t i) const { return points_[i].value; }

    std::size_t trimEnd(std::size_t begin, std::size_t end) const
    {
        while (end > begin && isTrailingBlank(at(end - 1))) --end;
        return end;
    }

    // Inside a word too wide for a line: the last character boundary before `wordEnd` that fits;
    // the first character goes on the line whatever its width, so every line makes progress.
    std::size_t lastFittingCluster(std::size_t start, std::size_t wordEnd) const
    {
        const std::size_t inkEnd = trimEnd(start, wordEnd);
        std::size_t cut = wordEnd;
        bool first = true;
        for (std::size_t k = start + 1; k < inkEnd; ++k) {
            if (!startsCluster(at(k - 1), at(k))) continue;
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
    LineBreakScratch& scratch_;
};
} // namespace

std::vector<LineSpan> breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width)
{
    std::vector<LineSpan> lines;
    LineBreakScratch scratch;
    breakLines(points, maxWidth, width, lines, scratch);
    return lines;
}

bool breakLines(const std::vector<CodePoint>& points, float maxWidth, const WidthOf& width, std::vector<LineSpan>& lines,
                LineBreakScratch& scratch)
{
    lines.clear();
    ParagraphBreaker breaker(points, maxWidth, width, lines, scratch);
    bool wholeWords = true;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        if (i < points.size() && points[i].value != '\n') continue;
        wholeWords = breaker.run(begin, i) && wholeWords;
        begin = i + 1;
    }
    return wholeWords;
}

} // namespace engine::text
