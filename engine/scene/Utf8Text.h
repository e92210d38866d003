#pragma once
// UTF-8 code-point counting for the text widgets: lengths and limits are in characters, not bytes.
#include <cstddef>
#include <string>

namespace engine::utf8 {

// A byte that starts a code point (not a continuation byte 10xxxxxx).
inline bool startsCodePoint(unsigned char byte) { return (byte & 0xC0) != 0x80; }

inline std::size_t countCodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char byte : text) count += startsCodePoint(byte) ? 1 : 0;
    return count;
}

// The first `maxCodePoints` characters of `text`; never splits a multi-byte character.
inline std::string truncateToCodePoints(const std::string& text, std::size_t maxCodePoints)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!startsCodePoint(static_cast<unsigned char>(text[i]))) continue;
        if (seen == maxCodePoints) return text.substr(0, i);
        ++seen;
    }
    return text;
}

} // namespace engine::utf8
