/*
 * Parses the brace notation of sprite sheets with a small left-to-right cursor. Each parse
 * function chains cursor steps with short-circuit logic, so the first mismatch ends the parse, and
 * a final atEnd() check refuses trailing text.
 */
#include "engine/assets/SheetGeometry.h"

#include <charconv>

namespace engine::sheet {

namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool expect(char symbol)
    {
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] != symbol) return false;
        ++at_;
        return true;
    }

    // Moves past the number only on success. from_chars takes no plus sign, so one is skipped
    // first; +3.5 gives 3.5.
    bool number(float& out)
    {
        skipBlanks();
        const char* begin = text_.data() + at_;
        const char* end = text_.data() + text_.size();
        if (begin < end && *begin == '+') ++begin;
        const auto [stop, status] = std::from_chars(begin, end, out);
        if (status != std::errc() || stop == begin) return false;
        at_ = static_cast<std::size_t>(stop - text_.data());
        return true;
    }

    // The order of the calls is the grammar. After a failure the cursor stays partway, so callers
    // give up instead of trying another shape.
    bool pair(float& first, float& second)
    {
        return expect('{') && number(first) && expect(',') && number(second) && expect('}');
    }

    bool atEnd()
    {
        skipBlanks();
        return at_ == text_.size();
    }

private:
    void skipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<Vec2> parsePoint(std::string_view text)
{
    Cursor cursor(text);
    Vec2 point;
    if (!cursor.pair(point.x, point.y) || !cursor.atEnd()) return std::nullopt;
    return point;
}

std::optional<Size> parseSize(std::string_view text)
{
    Cursor cursor(text);
    Size size;
    if (!cursor.pair(size.width, size.height) || !cursor.atEnd()) return std::nullopt;
    return size;
}

std::optional<Rect> parseRect(std::string_view text)
{
    Cursor cursor(text);
    Rect rect;
    // Two pairs inside outer braces: {{2,4},{30,16}} gives origin 2,4 and size 30 by 16.
    if (!cursor.expect('{') || !cursor.pair(rect.origin.x, rect.origin.y) || !cursor.expect(',') ||
        !cursor.pair(rect.size.width, rect.size.height) || !cursor.expect('}') || !cursor.atEnd()) {
        return std::nullopt;
    }
    return rect;
}

} // namespace engine::sheet
