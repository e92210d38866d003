#pragma once
// The few Unicode properties layout needs, read from HarfBuzz's tables (the same ones that shape
// the text), so breaking and font choice agree with what the shaper will do.
#include <array>

namespace engine::text {

// A mark that sits on the character before it (accents, Thai vowel and tone marks, joiners):
// it never starts a line and is drawn with the font of its base.
bool isExtendingMark(char32_t c);

// Spaces that separate words: lines may break after them, and they are dropped at a wrap.
bool isBreakingSpace(char32_t c);

// Characters that need no glyph of their own when choosing a font (spaces, controls, joiners).
bool needsNoGlyph(char32_t c);

// A Thai or Lao vowel written before the consonant it follows in speech: no break after it.
bool isLeadingVowel(char32_t c);

// A line may break between `previous` and `c` when `c` starts a whole new character: it is no
// mark, and `previous` is no leading vowel.
bool startsCluster(char32_t previous, char32_t c);

// The ISO 15924 tag of the character's script ("Latn", "Thai", "Cyrl"...), or an empty tag ("")
// for characters every script shares (digits, punctuation, spaces, marks).
using ScriptTag = std::array<char, 5>;
ScriptTag scriptOf(char32_t c);
inline bool isSharedScript(const ScriptTag& tag) { return tag[0] == '\0'; }

// The canonical two-part decomposition of `c` (ğ -> g + combining breve), false when it has none.
bool decompose(char32_t c, char32_t& first, char32_t& second);

} // namespace engine::text
