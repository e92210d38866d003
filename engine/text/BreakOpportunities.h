#pragma once
// Where a line may end, by the Unicode line-breaking rules (UAX #14) as ICU's line break iterator
// applies them, with its dictionary for Thai (which writes no spaces between words) and the other
// scripts that need one. One tailoring on top: no line starts with a dash or a closing mark, even
// after a space ("товар —" keeps its dash; UAX #14 would let "— расскажу" start a line).
//
// ICU (libicuuc, Debian 12: 72.1) with its data: the line rules, the root break-iterator bundle and
// the Thai dictionary (docs/engine.md, "Line breaking", says how the phone build ships just those).
// When the iterator cannot be opened (no data) there is one log line, and the opportunities are the
// spaces. Engine thread only; the buffers keep their capacity, so a warmed object allocates nothing
// for texts no longer than it has seen.
#include <cstddef>
#include <vector>

#include "engine/text/CodePoints.h"

struct UBreakIterator;

namespace engine::text {

class BreakOpportunities {
public:
    BreakOpportunities() = default;
    ~BreakOpportunities();
    BreakOpportunities(const BreakOpportunities&) = delete;
    BreakOpportunities& operator=(const BreakOpportunities&) = delete;

    // Fills `starts` with the indices k of `points`, begin < k < end, at which a new line may start
    // when the text [begin, end) (one paragraph, no newline inside) is wrapped; ascending.
    void find(const std::vector<CodePoint>& points, std::size_t begin, std::size_t end, std::vector<std::size_t>& starts);

    // False when ICU could not open its iterator here (the spaces stand in for it).
    bool usesIcu();

private:
    bool open();

    UBreakIterator* iterator_ = nullptr;
    bool openTried_ = false;
    std::vector<char16_t> utf16_;
    std::vector<std::size_t> pointOfUnit_;   // the code point (from `begin`) each UTF-16 unit belongs to
};

// True when a line may not start with `c` whatever the rules allow: dashes and closing marks.
bool neverStartsLine(char32_t c);

} // namespace engine::text
