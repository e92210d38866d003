#pragma once
// Shared by the files of the skeleton JSON reader: typed access to optional keys that reports
// the first malformed value as a ReadError, and the list of one-time notes.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Color.h"
#include "engine/skeleton/SkeletonCurve.h"

namespace engine::skeletonjson {

using Json = nlohmann::json;

struct ReadError {
    std::string message;
};

class Notes {
public:
    explicit Notes(std::vector<std::string>& lines) : lines_(lines) {}
    // Adds `line` unless it is already there.
    void add(const std::string& line)
    {
        if (std::find(lines_.begin(), lines_.end(), line) == lines_.end()) lines_.push_back(line);
    }

private:
    std::vector<std::string>& lines_;
};

// `where` names the object for the error message ("bone 'arm'").
float number(const Json& object, const char* key, float fallback, const std::string& where);
std::string text(const Json& object, const char* key, const std::string& fallback, const std::string& where);
// "RRGGBBAA" (or "RRGGBB", opaque); `fallback` when the key is absent.
Color4F color(const Json& object, const char* key, Color4F fallback, const std::string& where);
// The "curve" of a key: absent or "linear", "stepped", [cx1, cy1, cx2, cy2], or a number cx1 with
// "c2", "c3", "c4" beside it.
SkeletonCurve curve(const Json& key, const std::string& where);
// The value at `key` when it is an object (or an array, for `array`); null when absent.
const Json* object(const Json& parent, const char* key, const std::string& where);
const Json* array(const Json& parent, const char* key, const std::string& where);

} // namespace engine::skeletonjson
