/*
 * Reads the process status text and picks two labelled figures out of it, leaving zeros where the
 * file or a label is absent.
 */
#include "desktop/MemoryUse.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace desktop {

namespace {
// strtol skips the blanks after the key and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
long figureAfter(const char* text, const char* key)
{
    const char* at = std::strstr(text, key);
    return at ? std::strtol(at + std::strlen(key), nullptr, 10) : 0;
}
} // namespace

MemoryUse MemoryUse::parse(const char* statusText)
{
    MemoryUse use;
    if (!statusText) return use;
    use.peakKilobytes = figureAfter(statusText, "VmHWM:");
    use.residentKilobytes = figureAfter(statusText, "VmRSS:");
    return use;
}

MemoryUse MemoryUse::now()
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return {};
    // The file is a few kilobytes; read once into a fixed buffer.
    static char text[16384];
    // One byte is held back so the terminator below fits even when the read fills the buffer.
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[length] = '\0';
    return parse(text);
}

} // namespace desktop
