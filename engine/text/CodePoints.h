#pragma once
// UTF-8 text as code points, each with the byte range it came from, so runs of code points can be
// handed back to the renderer as UTF-8 without re-encoding.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

struct CodePoint {
    char32_t value;
    std::size_t byteBegin;
    std::size_t byteEnd;
};

// Malformed bytes become U+FFFD, one per byte, so nothing is silently dropped.
std::vector<CodePoint> decodeUtf8(std::string_view text);
// The same into `points` (emptied first; its capacity is kept, so a warmed buffer allocates nothing).
void decodeUtf8(std::string_view text, std::vector<CodePoint>& points);

// The bytes of code points [begin, end) of `points`, taken from the `text` they were decoded from.
std::string_view bytesOf(std::string_view text, const std::vector<CodePoint>& points, std::size_t begin, std::size_t end);

} // namespace engine::text
