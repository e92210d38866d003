/*
 * Converts bytes to Base64 text and back by regrouping bits: three bytes of eight bits become four
 * symbols of six. encode always pads its last group; decode also takes text without padding and
 * skips white space, but gives no result for any other malformed input. Empty input gives an empty
 * result in both directions, not a failure.
 */
#include "engine/assets/Base64.h"

namespace engine::base64 {

namespace {
// The position of a symbol is its value, so the order must match symbolValue.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int symbolValue(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

std::string encode(const std::vector<uint8_t>& bytes)
{
    std::string text;
    // Rounded up to whole groups: 4 bytes give (4 + 2) / 3 × 4 = 8 symbols.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. The single byte 77 gives the values 19 and 16, so
        // the text is TQ==.
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<uint8_t>> decode(std::string_view text)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int symbols = 0;   // in the current group of four
    int padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        // Full groups reset the count, so padding after a complete group is refused as well.
        if (c == '=') {
            // Padding only completes a group of two or three symbols.
            if (symbols + padding < 2) return std::nullopt;
            ++padding;
            if (symbols + padding > 4) return std::nullopt;
            continue;
        }
        const int value = symbolValue(c);
        // A symbol after padding is refused, so two padded texts joined together do not decode.
        if (value < 0 || padding > 0) return std::nullopt;
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++symbols == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            symbols = 0;
        }
    }
    // Padding is optional but must be complete: TQ and TQ== both pass, TQ= does not.
    if (padding > 0 && symbols + padding != 4) return std::nullopt;
    // One symbol carries six bits, too few for a byte.
    if (symbols == 1) return std::nullopt;
    // Two symbols hold 12 bits, of which the low 4 are filler; three hold 18 bits with 2 of
    // filler. The shifts drop the filler and leave one or two whole bytes.
    if (symbols == 2) {
        bytes.push_back(static_cast<uint8_t>(group >> 4));
    } else if (symbols == 3) {
        bytes.push_back(static_cast<uint8_t>(group >> 10));
        bytes.push_back(static_cast<uint8_t>(group >> 2));
    }
    return bytes;
}

} // namespace engine::base64
