#pragma once
// Reading a file the game keeps in its data folder, and keeping one it cannot trust. A file is
// read through a bounded buffer (a huge or growing file is refused, never read to its end), and a
// damaged one is kept beside its place under a fresh name, "<file>.corrupt-<unix-seconds>" (with
// "-2", "-3" ... when that name is taken), never written over: the player's data stays there to be
// looked at. The settings store and the desktop's game-service record both read and set aside so.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole file, or nothing with `problem` set ("is not a regular file", "is larger than N
// bytes", ...: it reads after the file's name). A file over `cap` bytes is refused unread.
std::optional<std::string> readFileWithin(const std::filesystem::path& path, std::uintmax_t cap, std::string& problem);

// A free name for keeping `file` aside, stamped with the clock's current second.
std::string asideName(const std::filesystem::path& file);

// Renames `file` to a free aside name. Returns the new name, or empty with `problem` set.
std::string moveAside(const std::filesystem::path& file, std::string& problem);

} // namespace engine
