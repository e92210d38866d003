#pragma once
// The scene-file format as data: the type of every property key, the value forms (numbers,
// "50%+10" percentages, colours) and the structural check of a whole document. The reader and the
// validate_scenes tool share it, so a file the tool passes is a file the reader builds.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

constexpr int kSceneFormatVersion = 1;
constexpr const char* kSceneFileExtension = ".scene";
// The deepest nesting of JSON arrays and objects a scene file may have (each node level takes two:
// the node and its "children"), the same bound as property lists.
constexpr int kSceneMaxNesting = 256;

enum class PropertyType {
    Integer,
    Number,
    Boolean,
    Text,
    FrameName,          // a name of the sprite-frame cache
    FileName,           // a resource file found through the search paths (a texture, a particle file)
    Pair,               // [a, b] of numbers
    Coordinates,        // [x, y] of numbers or percentages of the parent's size
    Scale,              // a number or [sx, sy]
    Color,              // "#RRGGBB" or [r, g, b]
    Opacity,            // integer 0-255
    Alignment,          // "left" | "center" | "right"
    VerticalAlignment,  // "top" | "center" | "bottom"
    StateTexts,         // {control state: text}
    StateColors,        // {control state: colour}
    StateFrames,        // {control state: frame name}
    Member,             // {"name", "target"}
    Selector,           // {"name", "target", "events"?}
    Custom,             // {name: integer}
    Children,           // [NODE, ...]
};

// The type of `key` wherever it appears; null for a key that no kind reads.
const PropertyType* scenePropertyType(std::string_view key);

// Keys every node takes whatever its kind: its class, bindings and children.
const std::vector<std::string>& sceneStructuralKeys();

// A coordinate: `percent` of the parent's extent plus `offset` design units.
struct SceneCoordinate {
    float percent = 0;
    float offset = 0;
    float resolve(float parentExtent) const { return parentExtent * percent / 100.0f + offset; }
};

// A number, or a string "50%", "100%-20", "50%+10"; nothing when malformed.
std::optional<SceneCoordinate> parseSceneCoordinate(const nlohmann::json& value);
// "#RRGGBB" or [r, g, b]; nothing when malformed.
std::optional<Color3B> parseSceneColor(const nlohmann::json& value);
// "normal", "highlighted", "disabled", "selected"; nothing for any other name.
std::optional<unsigned> parseControlState(std::string_view name);
// "touchDown", "touchUpInside", ...; nothing for any other name.
std::optional<unsigned> parseControlEvent(std::string_view name);

struct SceneProblem {
    std::string what;
    std::string path;   // e.g. "$.root.children[2].position"
    bool isError = true;
};

// How to judge a document.
struct SceneCheckRules {
    // The keys a class takes besides the structural ones; null when the class is not known.
    std::function<const std::vector<std::string>*(const std::string& className)> keysOfClass;
    // The reader warns about unknown keys and goes on; the validator refuses them.
    bool unknownKeysAreErrors = false;
    // Called for every sprite-frame name the document uses (the validator checks them against sheets).
    std::function<void(const std::string& frameName, const std::string& path)> onFrameName;
    // Called for every resource file name the document uses (the validator checks that they exist).
    std::function<void(const std::string& fileName, const std::string& path)> onFileName;
};

// Parses scene-file text; on failure `problem` says why and the result is discarded.
std::optional<SceneProblem> parseSceneText(const std::string& text, nlohmann::json& document);
// Every problem of the document, in document order.
std::vector<SceneProblem> checkSceneDocument(const nlohmann::json& document, const SceneCheckRules& rules);

} // namespace engine
