#pragma once
// Text between the engine's UTF-8 and Java's UTF-16. Java's own "UTF" of JNI is modified UTF-8
// (characters outside the BMP become two three-byte surrogates), so the JNI helper goes through
// UTF-16 instead. Malformed input becomes U+FFFD, never a crash or a lost tail.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::uint16_t> utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(const std::uint16_t* units, std::size_t count);

} // namespace engine
