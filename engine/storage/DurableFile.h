#pragma once
// Writing a small file so that a crash at any moment leaves the old file or the new one whole,
// never a mix or nothing: the text goes to a temporary file beside it, is synced to the disk, and
// the temporary file is renamed over the old one, then the folder is synced. The settings store
// saves this way, and so does anything else the game keeps in its data folder.
#include <filesystem>
#include <string>

namespace engine {

// Opens a fresh temporary file for a save: `preferred`, or a unique name beside it when something
// that cannot be written over sits there. Sets `used` to the file opened; -1 with `problem` set.
int openTemporary(const std::filesystem::path& preferred, std::string& used, std::string& problem);

// Writes `text` to the open file `fd` and syncs it to the disk; closes `fd` either way.
bool writeDurably(int fd, const std::string& text, std::string& problem);

// Makes a rename inside `folder` durable.
bool syncFolder(const std::filesystem::path& folder, std::string& problem);

// The three steps above for `file` (temporary "<file>.tmp"): false with `problem` set when the
// file could not be replaced (the old one is then untouched). A failed folder sync only weakens
// durability across a power cut: it is not a failure.
bool writeFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& problem);

} // namespace engine
