/*
 * Adds up a run's payouts from its trace, line by line, until the level's end is reported. Only
 * notification events matter, and the end's number decides whether the run passed.
 */
#include "level_report/RunResult.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace levelreport {

namespace {
constexpr const char* kPayout = "flying-money-notification";
constexpr const char* kLevelEnd = "pause-dialog-action";
constexpr int kLevelPassed = 0;
} // namespace

RunResult summariseTrace(const std::string& trace, long seed)
{
    RunResult result;
    // Set before reading, so an empty trace still gives a result that names its seed.
    result.seed = seed;
    std::istringstream lines(trace);
    std::string text;
    while (std::getline(lines, text)) {
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded() || line.value("event", "") != "notification") continue;
        const std::string name = line.value("name", "");
        // Without an "object" this is a null value, which fails the is_object tests below.
        const nlohmann::json& object = line.contains("object") ? line["object"] : nlohmann::json();
        if (name == kPayout && object.is_object() && object.contains("float")) {
            result.money += object["float"].get<double>();
            ++result.catches;
        } else if (name == kLevelEnd) {
            result.ended = true;
            // The default of -1 makes an end without a number count as not passed.
            result.passed = object.is_object() && object.value("int", -1) == kLevelPassed;
            // What the claw brings up after the end is not paid into the level.
            break;
        }
    }
    return result;
}

} // namespace levelreport
