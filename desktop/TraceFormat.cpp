/*
 * Turns engine events into single-line JSON records. Each kind of event has a builder that gathers
 * its own fields in an ordered object, and traceLine() puts them after the common time, frame and
 * event name. Field order therefore follows the order of assignment in the builders. Strings go
 * through one dump helper, which escapes line breaks, so a record never spreads over two lines.
 */
#include "desktop/TraceFormat.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"

namespace desktop {

using nlohmann::ordered_json;

namespace {

// A float written with the digits it was given (0.1f as 0.1, not 0.100000001490116).
double shortestDouble(float value)
{
    // Widening 0.1f directly would expose its binary error; the shortest text that reads back as
    // the same float is parsed as a double instead.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

std::string dumpJson(const ordered_json& value)
{
    // Log lines may hold any bytes; broken UTF-8 is replaced rather than refused.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string readableClassName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. On failure the
    // raw type name is returned.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// The value's single key tells its type: an Integer of 5 becomes {"int":5}, and an object of no
// listed class gives only its class name. Null stays a JSON null.
ordered_json traceObject(const engine::Ref* object)
{
    if (!object) return nullptr;
    if (auto* value = dynamic_cast<const engine::Integer*>(object)) return {{"int", value->getValue()}};
    if (auto* value = dynamic_cast<const engine::Float*>(object)) return {{"float", shortestDouble(value->getValue())}};
    if (auto* value = dynamic_cast<const engine::Double*>(object)) return {{"double", value->getValue()}};
    if (auto* value = dynamic_cast<const engine::String*>(object)) return {{"string", value->getString()}};
    if (auto* value = dynamic_cast<const engine::Bool*>(object)) return {{"bool", value->getValue()}};
    // Point classes of the game derive from both Ref and Vec2.
    if (auto* point = dynamic_cast<const engine::Vec2*>(object)) {
        // The cast above goes sideways from Ref to Vec2, which works because it checks the
        // object's dynamic type.
        return {{"point", ordered_json::array({shortestDouble(point->x), shortestDouble(point->y)})}};
    }
    return {{"type", readableClassName(typeid(*object))}};
}

// For t 1.5, frame 90, event "log" and a field line of "hi" the result is
// {"t":1.500,"frame":90,"event":"log","line":"hi"}. The head is printed by hand to fix the time at
// three decimals; a negative time is written as 0. Fields that are not an object add nothing.
std::string traceLine(double t, uint64_t frame, std::string_view event, const ordered_json& fields)
{
    char head[96];
    std::snprintf(head, sizeof head, "{\"t\":%.3f,\"frame\":%llu,\"event\":", t < 0 ? 0.0 : t,
                  static_cast<unsigned long long>(frame));
    std::string line = head;
    line += dumpJson(ordered_json(std::string(event)));
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            line += ',';
            line += dumpJson(ordered_json(key));
            line += ':';
            line += dumpJson(value);
        }
    }
    line += '}';
    return line;
}

std::string notificationLine(double t, uint64_t frame, std::string_view name, const engine::Ref* object)
{
    ordered_json fields;
    fields["name"] = std::string(name);
    fields["object"] = traceObject(object);
    return traceLine(t, frame, "notification", fields);
}

std::string sceneLine(double t, uint64_t frame, const engine::Scene* scene)
{
    ordered_json fields;
    fields["tag"] = scene ? ordered_json(scene->getTag()) : ordered_json(nullptr);
    // Set first so that the key is present, as null, even without a scene or children.
    fields["class"] = nullptr;
    if (scene && !scene->getChildren().empty()) {
        // The class recorded is that of the scene's first child, not of the scene itself.
        const engine::Node* first = scene->getChildren().front();
        fields["class"] = readableClassName(typeid(*first));
    }
    return traceLine(t, frame, "scene", fields);
}

std::string logLine(double t, uint64_t frame, std::string_view line)
{
    ordered_json fields;
    fields["line"] = std::string(line);
    return traceLine(t, frame, "log", fields);
}

std::string hostLine(double t, uint64_t frame, std::string_view method, const ordered_json& args)
{
    ordered_json fields;
    fields["method"] = std::string(method);
    // The "args" field is always an array: an array passes unchanged, null becomes [], and a lone
    // value such as 5 becomes [5].
    if (args.is_array()) {
        fields["args"] = args;
    } else if (args.is_null()) {
        fields["args"] = ordered_json::array();
    } else {
        fields["args"] = ordered_json::array({args});
    }
    return traceLine(t, frame, "host", fields);
}

} // namespace desktop
