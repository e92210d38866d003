/*
 * Turns a printf-style message into one printable line, logs it, then passes the same line to a
 * single process-wide listener when one is installed.
 */
#include "engine/base/AssetProblems.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {
AssetProblemListener& listener()
{
    static AssetProblemListener current;
    return current;
}
} // namespace

void logAssetProblem(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The sizing pass uses up its argument list, so it gets a copy and `args` stays fresh for the
    // writing pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        line.resize(static_cast<std::size_t>(length));
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);
    line = printableText(std::move(line));
    log("%s", line.c_str());
    if (listener()) listener()(line);
}

AssetProblemListener setAssetProblemListener(AssetProblemListener newListener)
{
    AssetProblemListener previous = std::move(listener());
    listener() = std::move(newListener);
    return previous;
}

} // namespace engine
