#pragma once
// What the process holds in memory now and at most so far, from /proc/self/status (Linux); zeros
// where that cannot be read.

namespace desktop {

struct MemoryUse {
    long peakKilobytes = 0;      // VmHWM
    long residentKilobytes = 0;  // VmRSS

    static MemoryUse now();
    // Reads the two figures from the text of a status file.
    static MemoryUse parse(const char* statusText);
};

} // namespace desktop
