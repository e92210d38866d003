/*
 * Turns level numbers into layout names, checks names typed by a developer and makes text
 * printable for logs, all without keeping state.
 */
#include "Classes/level/LevelFileName.h"

#include <cstdio>

#include "Classes/state/Level.h"

namespace levelfile {

namespace {
constexpr int kMaxDigits = 3;
constexpr std::size_t kMaxPrintedBytes = 64;
} // namespace

int layoutNumber(int level)
{
    if (level <= kLastOwnLayout) return level;
    // Level 25 gives 14 % 7 + 4 = 4.
    return (level - (kLastOwnLayout + 1)) % kReusedLayouts + kFirstReusedLayout;
}

std::string layoutFileName(int level, long draw)
{
    char name[32];
    // `draw` must not be negative, or the remainder would fall before 'a'. Level 12 with draw 5
    // gives "Level5c".
    std::snprintf(name, sizeof name, "Level%d%c", layoutNumber(level), static_cast<char>('a' + draw % kVariants));
    return name;
}

int parseDeveloperLevelName(const char* name)
{
    if (!name) return 0;
    int level = 0;
    int digits = 0;
    const char* at = name;
    for (; *at >= '0' && *at <= '9'; ++at) {
        if (++digits > kMaxDigits) return 0;
        level = level * 10 + (*at - '0');
    }
    // The letter is tested first, so at[1] is never read beyond the terminator.
    if (digits == 0 || at[0] < 'a' || at[0] > 'c' || at[1] != '\0') return 0;
    if (level < 1 || level > Level::highestLevel()) return 0;
    return level;
}

std::string developerLayoutFile(const std::string& name) { return "ccb/Level" + name; }

std::string printable(const char* text)
{
    std::string out;
    std::size_t count = 0;
    for (const char* at = text; *at && count < kMaxPrintedBytes; ++at, ++count) {
        const auto byte = static_cast<unsigned char>(*at);
        // A backslash is escaped as well, so that a literal one cannot pass for an escape.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    if (*text && count == kMaxPrintedBytes && text[count]) out += "...";
    return out;
}

} // namespace levelfile
