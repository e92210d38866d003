/*
 * Finds the resource folder by building an ordered list of candidates and returning the first that
 * passes isResourceRoot. The list is built without looking at the disk, so the order can be
 * checked apart from the search. An environment value that fails the test is logged but does not
 * stop the search.
 */
#include "desktop/ResourceRoot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

#ifndef QZ_DEFAULT_RESOURCE_DIR
#define QZ_DEFAULT_RESOURCE_DIR ""
#endif

namespace fs = std::filesystem;

namespace desktop {

namespace {
std::string programFolder(const std::string& argv0)
{
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Without a readable /proc link, argv0 is resolved against the current directory, so this must
    // run before the program changes directory.
    if (error || program.empty()) program = fs::absolute(argv0, error);
    return program.parent_path().string();
}
} // namespace

bool isResourceRoot(const std::string& folder)
{
    std::error_code error;
    // The error_code overloads report a missing or unreadable folder as false instead of throwing.
    return !folder.empty() && fs::is_directory(fs::path(folder) / "sound", error) &&
           fs::is_directory(fs::path(folder) / "ccb", error);
}

std::vector<std::string> resourceRootCandidates(const std::string& programFolder, const char* environmentValue,
                                                const std::string& builtInDefault)
{
    std::vector<std::string> candidates;
    // A variable that is set but empty counts as unset.
    if (environmentValue && *environmentValue) candidates.emplace_back(environmentValue);
    const fs::path folder(programFolder);
    for (const char* relative : {"resources", "../resources", "../../resources", "../share/quarvelin-zantor/resources"}) {
        // Normalising is purely textual: "/opt/game/bin" with "../resources" becomes
        // "/opt/game/resources", whether or not it exists.
        candidates.push_back((folder / relative).lexically_normal().string());
    }
    if (!builtInDefault.empty()) candidates.push_back(builtInDefault);
    return candidates;
}

std::string findResourceRoot(const std::string& argv0)
{
    const char* fromEnvironment = std::getenv("QZ_RESOURCE_DIR");
    const std::vector<std::string> candidates =
        resourceRootCandidates(programFolder(argv0), fromEnvironment, QZ_DEFAULT_RESOURCE_DIR);
    // front() is the environment value here, because resourceRootCandidates puts it first under
    // this same condition.
    if (fromEnvironment && *fromEnvironment && !isResourceRoot(candidates.front())) {
        engine::log("resources: QZ_RESOURCE_DIR '%s' holds no game resources; looking elsewhere", fromEnvironment);
    }
    for (const std::string& candidate : candidates) {
        if (isResourceRoot(candidate)) return candidate;
    }
    engine::log("resources: no resources folder found (set QZ_RESOURCE_DIR); the game will miss its assets");
    return {};
}

} // namespace desktop
