#pragma once
// The lines of the trace file (docs/trace-format.md): one JSON object a line, starting with
// "t" (game seconds, 3 decimals), "frame" (the director's frame count) and "event".
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace engine {
class Ref;
class Scene;
}

namespace desktop {

// A class name as written in the source ("engine::Layer"), from its type.
std::string readableClassName(const std::type_info& type);

// A notification's object: null, a typed value ({"int": 3}, {"point": [x, y]}, ...) or
// {"type": "<class>"} for anything else.
nlohmann::ordered_json traceObject(const engine::Ref* object);

// A line with the given fields after "t", "frame" and "event" (no newline).
std::string traceLine(double t, uint64_t frame, std::string_view event, const nlohmann::ordered_json& fields);

std::string notificationLine(double t, uint64_t frame, std::string_view name, const engine::Ref* object);
// The running scene's tag and its first child's class (null when it has no child).
std::string sceneLine(double t, uint64_t frame, const engine::Scene* scene);
std::string logLine(double t, uint64_t frame, std::string_view line);
// A call the game made to its host; `args` is written as an array (a single value becomes one).
std::string hostLine(double t, uint64_t frame, std::string_view method, const nlohmann::ordered_json& args);

} // namespace desktop
