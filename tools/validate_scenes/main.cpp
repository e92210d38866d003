// validate_scenes DIR [--classes Name[=Kind],...] [--frames sheet.plist,...]
//
// Checks every *.scene file below DIR against the scene-file format (see docs/scene-format.md).
// The game's own classes are named with --classes ("GoldSprite=Sprite" also names the base kind
// whose keys it takes); with --frames, every sprite-frame name must exist in one of those sheets.
// Prints "file: problem (at path)" lines; exits 1 on any problem, 2 on a bad command line.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scenefile/SceneValidator.h"

namespace {

std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

} // namespace

int main(int argc, char** argv)
{
    std::string folder;
    engine::SceneValidationOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--classes" || argument == "--frames") && i + 1 < argc) {
            std::vector<std::string>& list = argument == "--classes" ? options.classes : options.frameSheets;
            for (std::string& item : splitList(argv[++i])) list.push_back(std::move(item));
        } else if (folder.empty() && argument.rfind("--", 0) != 0) {
            folder = argument;
        } else {
            folder.clear();
            break;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: validate_scenes DIR [--classes Name[=Kind],...] [--frames sheet.plist,...]\n");
        return 2;
    }

    const engine::SceneValidationReport report = engine::validateSceneFolder(folder, options);
    engine::AutoreleasePool::current().drain();
    for (const std::string& line : report.problems) std::printf("%s\n", line.c_str());
    std::fprintf(stderr, "validate_scenes: %zu scene file(s), %zu problem(s)\n", report.filesChecked, report.problems.size());
    return report.problems.empty() ? 0 : 1;
}
