/*
 * Converts text by way of single code points: decodeUtf8 takes one from the bytes and the caller
 * splits it into UTF-16 units, while the reverse path joins surrogate pairs and passes the result
 * to appendUtf8. Each direction is one forward pass without shared state. Both replace bad input
 * with the same character and carry on, so damage stays local.
 */
#include "engine/platform/JniUtf16.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `i` and moves past it; an invalid sequence yields U+FFFD and skips
// one byte, so the decoder resynchronises on the next lead byte.
char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t codePoint = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80, so it is
    // refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // Tested before any continuation byte is read, so a sequence cut off at the end of the text
    // cannot run past it.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro
        // sign.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(length);
    return codePoint;
}

// Expects a value up to U+10FFFF that is no surrogate; the caller replaces half pairs before they
// get here.
void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool isHighSurrogate(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(std::uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

std::vector<std::uint16_t> utf8ToUtf16(std::string_view utf8)
{
    std::vector<std::uint16_t> units;
    // Enough for any input: a bad byte or an ASCII byte gives one unit, and a four-byte sequence
    // gives two.
    units.reserve(utf8.size());
    // The index has no step here because decodeUtf8 moves it, by at least one byte each time, so
    // the loop ends.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t codePoint = decodeUtf8(utf8, i);
        if (codePoint < 0x10000) {
            units.push_back(static_cast<std::uint16_t>(codePoint));
        } else {
            // U+1F600 leaves offset 0xF600: the top ten bits give 0xD83D and the low ten give
            // 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return units;
}

std::string utf16ToUtf8(const std::uint16_t* units, std::size_t count)
{
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t unit = units[i];
        // The bound is checked before the next unit is read, so a high surrogate in last place
        // falls through to the half-pair branch.
        if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            appendUtf8(out, codePoint);
            // Skips the low half just used; otherwise it would be seen again as a half pair.
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);  // a half pair
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace engine
