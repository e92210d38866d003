/*
 * Turns a range of code points into the indices at which a wrapped line may start. The range is
 * re-encoded as UTF-16 for ICU, and a parallel table leads each boundary ICU reports back to its
 * code point. Candidates that may not start a line are then filtered out, with or without ICU. The
 * iterator is opened on first need and reused by later calls, as are both buffers.
 */
#include "engine/text/BreakOpportunities.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include "engine/base/Log.h"
#include "engine/text/UnicodeInfo.h"

namespace engine::text {

namespace {
// The root rules, whatever the process's locale: the same text breaks the same on every machine.
constexpr const char* kRulesLocale = "root";

void appendUtf16(char32_t c, std::vector<char16_t>& units)
{
    if (c < 0x10000) {
        units.push_back(static_cast<char16_t>(c));
        return;
    }
    // U+1F600 gives v = 0xF600, so the pair is 0xD83D, 0xDE00.
    const char32_t v = c - 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
}
} // namespace

bool neverStartsLine(char32_t c)
{
    // Neither property is enough alone: an en dash is dash punctuation but has a break-after line
    // class, while "!" is caught only by its line class.
    const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
    if (category == U_DASH_PUNCTUATION || category == U_END_PUNCTUATION || category == U_FINAL_PUNCTUATION) return true;
    switch (static_cast<ULineBreak>(u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK))) {
    case U_LB_HYPHEN:
    case U_LB_BREAK_BOTH:              // em dash
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:             // ! ?
    case U_LB_INFIX_NUMERIC:           // , . : ;
        return true;
    default:
        return false;
    }
}

BreakOpportunities::~BreakOpportunities()
{
    if (iterator_) ubrk_close(iterator_);
}

bool BreakOpportunities::open()
{
    // A failed open is remembered too, so it is neither retried nor logged again.
    if (openTried_) return iterator_ != nullptr;
    openTried_ = true;
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = ubrk_open(UBRK_LINE, kRulesLocale, nullptr, 0, &status);
    if (U_FAILURE(status)) {
        if (iterator_) ubrk_close(iterator_);
        iterator_ = nullptr;
        log("text: ICU's line break iterator cannot be opened (%s); lines break at spaces only", u_errorName(status));
    }
    return iterator_ != nullptr;
}

bool BreakOpportunities::usesIcu() { return open(); }

void BreakOpportunities::find(const std::vector<CodePoint>& points, std::size_t begin, std::size_t end, std::vector<std::size_t>& starts)
{
    starts.clear();
    // Written as begin + 1 because end - begin would wrap around when begin exceeds end.
    if (end > points.size() || begin + 1 >= end) return;

    if (!open()) {
        // The stand-in: a line may start at the first character after a run of spaces.
        for (std::size_t k = begin + 1; k < end; ++k) {
            if (isBreakingSpace(points[k - 1].value) && !isBreakingSpace(points[k].value) && !neverStartsLine(points[k].value)) starts.push_back(k);
        }
        return;
    }

    utf16_.clear();
    pointOfUnit_.clear();
    for (std::size_t k = begin; k < end; ++k) {
        const std::size_t before = utf16_.size();
        appendUtf16(points[k].value, utf16_);
        // A surrogate pair adds k twice, keeping this table as long as utf16_.
        pointOfUnit_.insert(pointOfUnit_.end(), utf16_.size() - before, k);
    }
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator_, utf16_.data(), static_cast<int32_t>(utf16_.size()), &status);
    if (U_FAILURE(status)) return;   // no opportunity: the caller cuts where it must
    for (int32_t unit = ubrk_following(iterator_, 0); unit != UBRK_DONE; unit = ubrk_following(iterator_, unit)) {
        // The end of the text is itself a boundary, one past the table's last entry.
        if (static_cast<std::size_t>(unit) >= utf16_.size()) break;
        const std::size_t k = pointOfUnit_[static_cast<std::size_t>(unit)];
        if (k > begin && !neverStartsLine(points[k].value)) starts.push_back(k);
    }
    // The iterator keeps a pointer to the text: let go of it before the buffer changes.
    ubrk_setText(iterator_, nullptr, 0, &status);
}

} // namespace engine::text
