/*
 * Turns a window's state into JSON text and back, and fits a loaded state to the displays present.
 * Loading checks the file's size, then parses it field by field; the first problem found rejects
 * the whole state, and loadWindowState() logs it. Parsing checks only the form and range of
 * values, so a state has to pass through clampOntoDisplays() before its display number and place
 * can be relied on.
 */
#include "desktop/WindowState.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DurableFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace desktop {

namespace {

constexpr const char* kFileName = "window.json";
// A window state is a line of text; anything larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
// Larger than any display: a size beyond it is damage, not a window.
constexpr int kLargestWindowSide = 16384;
// Screen coordinates stay far inside int (several displays side by side, some left of the first).
constexpr int kFarthestPlace = 1 << 20;

bool readInt(const json& object, const char* key, int low, int high, std::optional<int>& out, std::string& problem)
{
    const auto found = object.find(key);
    // A missing key is a success that leaves `out` as it was; the caller decides whether the field
    // is required.
    if (found == object.end()) return true;
    // The range is checked on the long long, before narrowing: 4294967297 is refused instead of
    // being cut down to 1. A number written as 1136.0 is refused too, as it is not stored as an
    // integer.
    if (!found->is_number_integer() || found->get<long long>() < low || found->get<long long>() > high) {
        problem = std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    out = static_cast<int>(found->get<long long>());
    return true;
}

bool readBool(const json& object, const char* key, bool& out, std::string& problem)
{
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_boolean()) {
        problem = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    out = found->get<bool>();
    return true;
}

} // namespace

std::optional<WindowState> parseWindowState(const std::string& text, std::string& problem)
{
    // Without exceptions, malformed text gives a discarded value, which is no object, so the next
    // test covers both broken JSON and valid JSON of another kind.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        problem = "is not a JSON object";
        return std::nullopt;
    }
    WindowState state;
    // Read into optionals first, so that a missing size can be told from the defaults in
    // WindowState.
    std::optional<int> width, height, display;
    // The chain stops at the first field that fails, and `problem` names that one.
    const bool read = readInt(document, "width", 1, kLargestWindowSide, width, problem) &&
                      readInt(document, "height", 1, kLargestWindowSide, height, problem) &&
                      readInt(document, "x", -kFarthestPlace, kFarthestPlace, state.x, problem) &&
                      readInt(document, "y", -kFarthestPlace, kFarthestPlace, state.y, problem) &&
                      readInt(document, "display", 0, 255, display, problem) &&
                      readBool(document, "fullscreen", state.fullscreen, problem) &&
                      readBool(document, "maximised", state.maximised, problem);
    if (!read) return std::nullopt;
    if (!width || !height) {
        problem = "has no \"width\" and \"height\"";
        return std::nullopt;
    }
    state.width = *width;
    state.height = *height;
    state.display = display.value_or(0);
    // A place needs both of its coordinates.
    if (!state.x || !state.y) state.x = state.y = std::nullopt;
    return state;
}

std::string serializeWindowState(const WindowState& state)
{
    json document = json::object();
    document["width"] = state.width;
    document["height"] = state.height;
    // A place is written with both coordinates or not at all, matching the parser, which drops a
    // lone one.
    if (state.x && state.y) {
        document["x"] = *state.x;
        document["y"] = *state.y;
    }
    document["display"] = state.display;
    document["fullscreen"] = state.fullscreen;
    document["maximised"] = state.maximised;
    return document.dump() + "\n";
}

WindowState clampOntoDisplays(const WindowState& state, const std::vector<DisplayArea>& displays)
{
    if (displays.empty()) return state;
    WindowState placed = state;
    if (placed.display < 0 || placed.display >= static_cast<int>(displays.size())) {
        placed.display = 0;
        // The old coordinates belonged to the display that is gone and would mean nothing on the
        // first one.
        placed.x = placed.y = std::nullopt;
    }
    const DisplayArea& area = displays[static_cast<std::size_t>(placed.display)];
    // The lower bound is itself capped by the display, as std::clamp needs it no higher than the
    // upper one. On a display 1920 wide, 3000 becomes 1920 and 100 becomes 240; on one 200 wide,
    // both become 200.
    placed.width = std::clamp(placed.width, std::min(kSmallestWindowWidth, area.width), std::max(1, area.width));
    placed.height = std::clamp(placed.height, std::min(kSmallestWindowHeight, area.height), std::max(1, area.height));
    if (placed.x && placed.y) {
        // A window smaller than the margin only has to show its own full width or height.
        const int margin = std::min({kVisibleMargin, placed.width, placed.height});
        // With a display from 0 to 1920 and a width of 1136, x = -1072 leaves exactly 64 visible
        // and is moved to 0, while -1073 gives up the place. The top edge has no such tolerance:
        // above the display's top, the place is dropped.
        const bool reachable = *placed.x + placed.width - margin >= area.x && *placed.x + margin <= area.x + area.width &&
                               *placed.y >= area.y && *placed.y + margin <= area.y + area.height;
        if (!reachable) {
            placed.x = placed.y = std::nullopt;
        } else {
            // Partly off its display: moved just far enough to be whole on it.
            placed.x = std::clamp(*placed.x, area.x, area.x + area.width - placed.width);
            // The size was already cut to the display, so the upper bound is not below the lower
            // one.
            placed.y = std::clamp(*placed.y, area.y, area.y + area.height - placed.height);
        }
    }
    return placed;
}

std::optional<WindowState> loadWindowState(const std::string& dataFolder)
{
    const fs::path file = fs::path(dataFolder) / kFileName;
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone is not taken for a
    // first start: file_size fails on it and the problem is logged.
    if (!fs::exists(fs::symlink_status(file, error))) return std::nullopt;
    const std::uintmax_t bytes = fs::file_size(file, error);
    std::string problem;
    std::optional<WindowState> state;
    if (error) {
        problem = "cannot be read (" + error.message() + ")";
    } else if (bytes > kMaxFileBytes) {
        problem = "is too large to be a window's state";
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Tests the input stream, which fails when the file does not open. An empty file passes
        // here and is refused by the parser as no JSON object.
        if (!in) {
            problem = "cannot be read";
        } else {
            state = parseWindowState(text.str(), problem);
        }
    }
    if (!state) engine::log("window: %s %s; the window opens as at the first start", file.c_str(), problem.c_str());
    return state;
}

bool saveWindowState(const std::string& dataFolder, const WindowState& state)
{
    const fs::path file = fs::path(dataFolder) / kFileName;
    std::string problem;
    if (engine::writeFileAtomically(file, serializeWindowState(state), problem)) return true;
    engine::log("window: cannot save %s: %s; the next start opens the window as before", file.c_str(), problem.c_str());
    return false;
}

} // namespace desktop
