#pragma once
// Small helpers shared by the action set (not part of the public action API).
#include <algorithm>

#include "engine/base/Log.h"

namespace engine::actiondetail {

// Slack, in seconds, when deciding that a child has reached its end: the sum of frame times and
// the float progress round off by far less than this, and a frame is far longer.
constexpr double kTimeTolerance = 1e-6;

inline float clampUnit(double t) { return static_cast<float>(std::clamp(t, 0.0, 1.0)); }

// Local progress of a child of `duration` seconds that has run `localTime` seconds.
inline float childProgress(double localTime, double duration)
{
    return duration > 0 ? clampUnit(localTime / duration) : 1.0f;
}

// The one log line of an action asked for a reverse it cannot give.
template <class T>
T* noReverse(const char* actionName)
{
    log("engine: %s has no reverse", actionName);
    return nullptr;
}

template <class T>
T* nullInner(const char* actionName)
{
    log("engine: %s needs an action to wrap, got none", actionName);
    return nullptr;
}

} // namespace engine::actiondetail
