/*
 * Formats a line, makes it printable, and gives it to the installed sink or to stderr. Both log
 * and formatLine's other callers get text that has passed through printableText. The sink is one
 * static shared by log and setLogSink.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
LogSink& sink()
{
    static LogSink current;
    return current;
}

// The length of the well-formed UTF-8 sequence of a printable non-ASCII character at `at`, or 0.
std::size_t utf8SequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) low = 0xA0;  // U+0080-U+009F are control characters
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;        // no overlong forms
        else if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        else if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    }
    // Length 0 means a byte that cannot start a sequence. The size check comes before the later
    // bytes are read, so a sequence cut off at the end is also refused.
    if (length == 0 || at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

} // namespace

std::string printableText(std::string line)
{
    std::size_t i = 0;
    while (i < line.size() && line[i] >= 0x20 && line[i] < 0x7F) ++i;
    // Plain ASCII is the quick way out; otherwise the part already checked is copied and the rest
    // goes byte by byte.
    if (i == line.size()) return line;
    std::string out = line.substr(0, i);
    while (i < line.size()) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += line[i++];
            continue;
        }
        // A broken sequence costs just its first byte, and reading resumes at the next: C3 28
        // becomes "\xC3(". A newline, 0A, becomes "\x0A".
        if (const std::size_t length = c >= 0x80 ? utf8SequenceLength(line, i) : 0) {
            out.append(line, i, length);
            i += length;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
        ++i;
    }
    return out;
}

std::string formatLine(const char* format, va_list args)
{
    va_list copy;
    // vsnprintf uses up the list it is given, so the measuring pass works on a copy and the
    // writing pass on the original.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        line.resize(static_cast<std::size_t>(length));
        // The extra 1 is for the terminator, which lands on the one the string already keeps past
        // its end. A formatting error gives a negative length and so an empty line.
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    return printableText(std::move(line));
}

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);

    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink newSink)
{
    LogSink previous = std::move(sink());
    sink() = std::move(newSink);
    return previous;
}

} // namespace engine
