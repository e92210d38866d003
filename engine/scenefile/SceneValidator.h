#pragma once
// Checks scene files against the format, as the validate_scenes tool and the tests run it:
// structure, value types, the keys each kind takes (unknown keys are errors: typos must not ship),
// class names, and optionally that every sprite-frame name exists in the given sheets and every
// file a scene names exists.
#include <string>
#include <vector>

namespace engine {

struct SceneValidationOptions {
    // The game's classes: "GoldSprite=Sprite" takes the keys of that base kind, a bare name those of any kind.
    std::vector<std::string> classes;
    // Sprite sheets (property lists); when given, every frame name must be in one of them.
    std::vector<std::string> frameSheets;
    // When set, every file a scene names (textures and the like) must be found through the
    // FileUtils search paths as they stand.
    bool checkFiles = false;
};

struct SceneValidationReport {
    std::size_t filesChecked = 0;
    // "file: problem (at json path)", in file order.
    std::vector<std::string> problems;
};

// Every *.scene file below `folder`.
SceneValidationReport validateSceneFolder(const std::string& folder, const SceneValidationOptions& options);

} // namespace engine
