/*
 * Reads optional values out of parsed skeleton JSON as floats, strings, colours, curves and nested
 * containers. Each reader looks its key up and, when it is missing, hands back a fallback, a
 * linear curve or null. Otherwise it checks the JSON type before converting, and a mismatch goes
 * to fail, whose exception ends the read at the first bad value.
 */
#include "engine/skeleton/SkeletonJsonSupport.h"

#include <optional>

#include "engine/base/NumberRange.h"

namespace engine::skeletonjson {

namespace {

// Marked noreturn so that curve can end in a call to it without returning a value.
[[noreturn]] void fail(const std::string& where, const char* key, const char* what)
{
    throw ReadError{where + ": '" + key + "' " + what};
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Only a missing key selects the fallback; an explicit null is reported as not a number, unlike in
// object and array.
float number(const Json& object, const char* key, float fallback, const std::string& where)
{
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) fail(where, key, "is not a number");
    const std::optional<float> value = floatFromNumber(found->get<double>());
    if (!value) fail(where, key, "is out of range");
    return *value;
}

std::string text(const Json& object, const char* key, const std::string& fallback, const std::string& where)
{
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_string()) fail(where, key, "is not a string");
    return found->get<std::string>();
}

Color4F color(const Json& object, const char* key, Color4F fallback, const std::string& where)
{
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_string()) fail(where, key, "is not a colour string");
    const std::string hex = found->get<std::string>();
    if (hex.size() != 8 && hex.size() != 6) fail(where, key, "is not RRGGBBAA");
    // Alpha starts at 1 and keeps it for six digits, since the loop then fills only three
    // channels.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) fail(where, key, "is not RRGGBBAA");
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

SkeletonCurve curve(const Json& key, const std::string& where)
{
    const auto found = key.find("curve");
    if (found == key.end()) return SkeletonCurve::linear();
    const Json& value = *found;
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (name == "stepped") return SkeletonCurve::stepped();
        if (name == "linear") return SkeletonCurve::linear();
        fail(where, "curve", "is not linear, stepped or four numbers");
    }
    if (value.is_array()) {
        if (value.size() != 4 || !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number() && floatFromNumber(v.get<double>()); }))
            fail(where, "curve", "is not four numbers");
        return SkeletonCurve::bezier(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                     value[3].get<float>());
    }
    if (value.is_number()) {
        if (!floatFromNumber(value.get<double>())) fail(where, "curve", "is out of range");
        // Absent companions default to 0, 1 and 1, so a lone "curve": 0.25 becomes bezier(0.25, 0,
        // 1, 1).
        return SkeletonCurve::bezier(value.get<float>(), number(key, "c2", 0, where), number(key, "c3", 1, where),
                                     number(key, "c4", 1, where));
    }
    // Null, booleans and objects end here.
    fail(where, "curve", "is not linear, stepped or four numbers");
}

// The result points into `parent`, so it must not be used after `parent` is destroyed or changed.
const Json* object(const Json& parent, const char* key, const std::string& where)
{
    const auto found = parent.find(key);
    if (found == parent.end() || found->is_null()) return nullptr;
    if (!found->is_object()) fail(where, key, "is not an object");
    return &*found;
}

const Json* array(const Json& parent, const char* key, const std::string& where)
{
    const auto found = parent.find(key);
    if (found == parent.end() || found->is_null()) return nullptr;
    if (!found->is_array()) fail(where, key, "is not an array");
    return &*found;
}

} // namespace engine::skeletonjson
