#pragma once
// A layout's field value: what its objects in the central view pay with no power-up, read
// through the game's own loaders on a 4:3 screen (which shows just the central view). A treasure
// bag counts as its poorest content, 0; a mouse's lane is part of the ground it covers.
#include <map>
#include <string>
#include <vector>

namespace levelreport {

// Sets up the engine headless (manual clock, no renderer), reads "Level<name>" for each name
// from `resourceRoot` and takes the engine down again. A layout that does not read is left out
// (with the game's log line).
std::map<std::string, float> measureFieldValues(const std::string& resourceRoot, const std::vector<std::string>& names);

} // namespace levelreport
