#pragma once
// Conversions of numbers read from files into the types the engine keeps. A double that does not
// fit the target is undefined behaviour when cast, so every such read goes through these and
// gets "nothing" for a value out of range, which the reader reports as a bad file.
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>

namespace engine {

// `value` truncated toward zero, when that is an int; nothing for NaN, infinities and values
// outside [INT_MIN, INT_MAX].
inline std::optional<int> intFromNumber(double value)
{
    // The bounds are exact doubles; anything in (INT_MIN - 1, INT_MAX + 1) truncates into range.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::nullopt;
    return static_cast<int>(value);
}

// `value` as a float (rounded), when it is finite and within the float range.
inline std::optional<float> floatFromNumber(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

} // namespace engine
