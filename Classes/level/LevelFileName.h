#pragma once
// The names of level layout files: "Level%d%c" for a level number and its variant a-c, and the
// developer's own choice of layout ("5b"), which is checked before it goes into a file name.
#include <string>

namespace levelfile {

// Levels above this reuse the layouts 4 to 10 in turn (11 -> 4, 17 -> 10, 18 -> 4).
constexpr int kLastOwnLayout = 10;
constexpr int kFirstReusedLayout = 4;
constexpr int kReusedLayouts = 7;
constexpr int kVariants = 3;

// The layout number that level `level` plays.
int layoutNumber(int level);
// "Level4b" and so on: the layout of `level`, its variant picked by `draw` (a random draw).
std::string layoutFileName(int level, long draw);
// The level number of a developer's layout name: one to three digits and a letter a-c, a level
// of 1 or more whose goal the game can hold; 0 for anything else.
int parseDeveloperLevelName(const char* name);
// The scene file a developer's layout name plays ("5b" -> "ccb/Level5b"), unlike layoutFileName
// taken as it is: "11a" names a file that does not exist.
std::string developerLayoutFile(const std::string& name);
// `text` for a log line: bytes that are not printable ASCII shown as \xNN, at most 64 of them.
std::string printable(const char* text);

} // namespace levelfile
