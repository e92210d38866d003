#pragma once
// Where the game's resources/ folder is: $QZ_RESOURCE_DIR when set, else next to the program
// (the build tree puts it in build/desktop/, an install beside or above it), else the source
// tree the program was built from.
#include <string>
#include <vector>

namespace desktop {

// The folders tried, in order, for a program in `programFolder`.
std::vector<std::string> resourceRootCandidates(const std::string& programFolder, const char* environmentValue,
                                                const std::string& builtInDefault);

// True for a folder that holds the game's resources (its sounds and scene files at least).
bool isResourceRoot(const std::string& folder);

// The first candidate that is a resource folder, for the running program (`argv0` when the
// system cannot say where it is); empty (logged) when none is.
std::string findResourceRoot(const std::string& argv0);

} // namespace desktop
