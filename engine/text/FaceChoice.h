#pragma once
// Which font of a chain draws each character. A label reads best in one face, so the choice is as
// coarse as coverage allows: the first font that has every character of the whole text; failing
// that, of each word; failing that, of each character with its marks. Spaces take the face of the
// text before them.
#include <functional>
#include <vector>

#include "engine/text/CodePoints.h"

namespace engine::text {

// `provides(font, c)`: font number `font` of the chain has a glyph for `c`.
using Provides = std::function<bool(int font, char32_t c)>;

// One font number per code point; characters no font has go to font 0 (they show its missing-glyph
// box). Empty chain: all -1.
std::vector<int> chooseFaces(const std::vector<CodePoint>& points, int fontCount, const Provides& provides);
// The same into `faces` (refilled; its capacity is kept).
void chooseFaces(const std::vector<CodePoint>& points, int fontCount, const Provides& provides, std::vector<int>& faces);

} // namespace engine::text
