/*
 * Collects the scene files below a folder in sorted order, parses each one and runs the schema
 * check on it, turning what it finds into one-line messages. Before that, the option lists become
 * lookup tables: the property keys of the game's classes and the frame names of the given sheets.
 * The schema check reaches these tables through callbacks in its rules, so they have to outlive
 * the loop over the files. Bad options and unreadable files become report lines too; only a path
 * that is not a folder ends the run early.
 */
#include "engine/scenefile/SceneValidator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/PropertyList.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneSchema.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Keeps the order of first appearance: {a, b} with {b, c} added becomes {a, b, c}.
void appendUnique(std::vector<std::string>& keys, const std::vector<std::string>& more)
{
    for (const std::string& key : more) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
}

// Adds the frame names of a sheet (and their aliases); false when it is no sprite sheet.
bool readFrameNames(const std::string& sheet, std::set<std::string>& names)
{
    const Dictionary* root = PropertyList::readDictionaryFromFile(fs::absolute(sheet).string());
    const Dictionary* frames = root ? root->objectForKeyAs<Dictionary>("frames") : nullptr;
    if (!frames) return false;
    // Names go straight into the caller's set, so several sheets add up. An entry that is not a
    // dictionary still counts by its name; it just has no aliases.
    for (const auto& [name, entry] : frames->stringEntries()) {
        names.insert(name);
        const auto* frame = dynamic_cast<const Dictionary*>(entry.get());
        const auto* aliases = frame ? frame->objectForKeyAs<Array>("aliases") : nullptr;
        if (!aliases) continue;
        for (Ref* alias : *aliases) {
            if (const auto* text = dynamic_cast<const String*>(alias)) names.insert(text->getString());
        }
    }
    return true;
}

// Stops at the first directory error and returns what was found up to then, with the reason left
// in `error`. Folders without read permission are skipped and do not count as an error.
std::vector<fs::path> sceneFiles(const fs::path& folder, std::error_code& error)
{
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == kSceneFileExtension) files.push_back(it->path());
    }
    // Directory iteration has no defined order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string problemLine(const std::string& file, const SceneProblem& problem)
{
    return file + ": " + problem.what + " (at " + problem.path + ")";
}

} // namespace

SceneValidationReport validateSceneFolder(const std::string& folder, const SceneValidationOptions& options)
{
    SceneValidationReport report;
    RefPtr<NodeLoaderLibrary> library = NodeLoaderLibrary::createWithBaseKinds();

    // A game class whose base kind is not named takes whatever any base kind takes.
    std::vector<std::string> anyKindKeys;
    for (const auto& [name, loader] : library->getLoaders()) appendUnique(anyKindKeys, loader->getPropertyKeys());
    std::map<std::string, std::vector<std::string>> gameClasses;
    for (const std::string& entry : options.classes) {
        const std::size_t equals = entry.find('=');
        // For "GoldSprite=Sprite" `equals` is 10, which gives the name "GoldSprite" and, from
        // position 11, the kind "Sprite". Without '=' it is npos, and substr(0, npos) is the whole
        // entry.
        const std::string name = entry.substr(0, equals);
        if (equals == std::string::npos) {
            gameClasses[name] = anyKindKeys;
        } else if (const NodeLoader* loader = library->getNodeLoader(entry.substr(equals + 1))) {
            gameClasses[name] = loader->getPropertyKeys();
        } else {
            report.problems.push_back("--classes " + entry + ": '" + entry.substr(equals + 1) + "' is not a base kind");
        }
    }

    std::set<std::string> frameNames;
    for (const std::string& sheet : options.frameSheets) {
        if (!readFrameNames(sheet, frameNames)) report.problems.push_back(sheet + ": not a sprite sheet with a 'frames' dictionary");
    }

    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        report.problems.push_back(folder + ": not a folder");
        return report;
    }
    const std::vector<fs::path> files = sceneFiles(folder, error);
    // The files found before the error are still checked below.
    if (error) report.problems.push_back(folder + ": " + error.message());

    SceneCheckRules rules;
    rules.unknownKeysAreErrors = true;
    // The library is asked first, so a base kind keeps its own keys even when the options list a
    // class of the same name. Null means that neither side knows the class. gameClasses is not
    // changed from here on, so pointers into it stay valid.
    rules.keysOfClass = [&](const std::string& className) -> const std::vector<std::string>* {
        if (const NodeLoader* loader = library->getNodeLoader(className)) return &loader->getPropertyKeys();
        const auto game = gameClasses.find(className);
        return game == gameClasses.end() ? nullptr : &game->second;
    };
    std::vector<SceneProblem> missingAssets;
    // Decided by the option, not by the names found: when the only sheet given cannot be read,
    // every frame name passed in here is reported as missing.
    if (!options.frameSheets.empty()) {
        rules.onFrameName = [&](const std::string& frame, const std::string& path) {
            if (!frameNames.count(frame)) missingAssets.push_back({"no sprite frame '" + frame + "' in the given sheets", path, true});
        };
    }

    if (options.checkFiles) {
        rules.onFileName = [&](const std::string& name, const std::string& path) {
            if (FileUtils::getInstance().fullPathForFilename(name).empty()) {
                missingAssets.push_back({"no file '" + name + "' in the resource search paths", path, true});
            }
        };
    }

    for (const fs::path& file : files) {
        ++report.filesChecked;
        const std::string shown = file.string();
        const std::optional<std::string> text = FileUtils::getInstance().readText(fs::absolute(file).string());
        if (!text) {
            report.problems.push_back(shown + ": cannot be read");
            continue;
        }
        nlohmann::json document;
        if (const auto problem = parseSceneText(*text, document)) {
            report.problems.push_back(problemLine(shown, *problem));
            continue;
        }
        // The callbacks fill missingAssets while checkSceneDocument runs, so it is emptied before
        // the check and read after it; a leftover entry would be reported again under the next
        // file's name.
        missingAssets.clear();
        for (const SceneProblem& problem : checkSceneDocument(document, rules)) report.problems.push_back(problemLine(shown, problem));
        for (const SceneProblem& problem : missingAssets) report.problems.push_back(problemLine(shown, problem));
    }
    return report;
}

} // namespace engine
