/*
 * Answers questions about single characters by combining HarfBuzz's category, script and
 * decomposition lookups with a few listed code points. startsCluster is built from isExtendingMark
 * and isLeadingVowel, while the rest stand alone. Nothing is stored between calls, so they may
 * come in any order.
 */
#include "engine/text/UnicodeInfo.h"

#include <hb.h>

namespace engine::text {

namespace {
hb_unicode_funcs_t* unicode() { return hb_unicode_funcs_get_default(); }

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kThaiSaraAm = 0x0E33;   // a spacing vowel that still belongs to its consonant
constexpr char32_t kLaoSaraAm = 0x0EB3;
} // namespace

bool isExtendingMark(char32_t c)
{
    // HarfBuzz classes the joiners as format characters and the two vowels as letters, so the
    // category test below would miss all four.
    if (c == kZeroWidthNonJoiner || c == kZeroWidthJoiner || c == kThaiSaraAm || c == kLaoSaraAm) return true;
    switch (hb_unicode_general_category(unicode(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

bool isBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == kZeroWidthSpace || c == 0x3000; }

bool needsNoGlyph(char32_t c)
{
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return true;
    if (c == kZeroWidthSpace || c == kZeroWidthNonJoiner || c == kZeroWidthJoiner) return true;
    // The zero-width characters above are format, not control, so this test alone would not catch
    // them.
    return hb_unicode_general_category(unicode(), c) == HB_UNICODE_GENERAL_CATEGORY_CONTROL;
}

bool isLeadingVowel(char32_t c) { return (c >= 0x0E40 && c <= 0x0E44) || (c >= 0x0EC0 && c <= 0x0EC4); }

// With U+0E40 before U+0E01 the result is false, which keeps a leading vowel and its consonant
// together.
bool startsCluster(char32_t previous, char32_t c) { return !isExtendingMark(c) && !isLeadingVowel(previous); }

ScriptTag scriptOf(char32_t c)
{
    const hb_script_t script = hb_unicode_script(unicode(), c);
    ScriptTag tag{};
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) return tag;
    // The tag packs its first letter in the top byte: 0x4C61746E unpacks to "Latn", and the zeroed
    // fifth char ends the text.
    const hb_tag_t iso = hb_script_to_iso15924_tag(script);
    tag[0] = static_cast<char>((iso >> 24) & 0xFF);
    tag[1] = static_cast<char>((iso >> 16) & 0xFF);
    tag[2] = static_cast<char>((iso >> 8) & 0xFF);
    tag[3] = static_cast<char>(iso & 0xFF);
    return tag;
}

bool decompose(char32_t c, char32_t& first, char32_t& second)
{
    hb_codepoint_t a = 0;
    hb_codepoint_t b = 0;
    if (!hb_unicode_decompose(unicode(), c, &a, &b)) return false;
    first = a;
    second = b;
    return true;
}

} // namespace engine::text
