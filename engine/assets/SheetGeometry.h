#pragma once
// The "{x,y}" and "{{x,y},{w,h}}" texts of sprite-sheet property lists.
#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine::sheet {

// Null unless the whole text is exactly that shape (blanks allowed between the parts).
std::optional<Vec2> parsePoint(std::string_view text);
std::optional<Size> parseSize(std::string_view text);
std::optional<Rect> parseRect(std::string_view text);

} // namespace engine::sheet
