#pragma once
// Base64 (RFC 4648, standard alphabet, '=' padding) for property-list <data>.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::base64 {

std::string encode(const std::vector<uint8_t>& bytes);
// Whitespace is skipped (plist writers wrap lines); any other stray character, a misplaced '='
// or a dangling single symbol makes the text invalid.
std::optional<std::vector<uint8_t>> decode(std::string_view text);

} // namespace engine::base64
