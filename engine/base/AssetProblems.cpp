/*
 * Formats a problem once, logs it, and passes the same text to the one installed listener.
 */
#include "engine/base/AssetProblems.h"

#include <cstdarg>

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
    const std::string line = formatLine(format, args);
    va_end(args);
    // The line is already formatted; passed as the format itself, a percent sign in it would be
    // read as a conversion.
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
