#pragma once
// printf-style formatting into a string, for the report's lines (each well under 512 bytes).
#include <cstdio>
#include <string>

namespace synth {

template <class... Values>
std::string format(const char* pattern, Values... values)
{
    char line[512];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

} // namespace synth
