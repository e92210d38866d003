#pragma once
// The engine's log: one line per call, printf-style. Bytes that are not printable text (control
// characters, broken UTF-8) are written as "\xNN", so a line quoting a damaged file stays one line.
// A sink can be installed to capture lines (tests, the desktop host's trace); the default sink
// writes to stderr.
#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The printf-style line as log writes it: formatted, then made printable (printableText). The one
// place a line is formatted; logAssetProblem takes its line from here too.
std::string formatLine(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// `text` with control bytes and broken UTF-8 written as "\xNN" (what log does to every line): lines
// often quote what a damaged file holds, and must stay one line of text whatever it had in it.
std::string printableText(std::string text);

using LogSink = std::function<void(const std::string& line)>;
// Installs a sink and returns the previous one. An empty sink restores the default.
LogSink setLogSink(LogSink sink);

} // namespace engine
