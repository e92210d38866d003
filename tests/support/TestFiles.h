#pragma once
// Files as the tests read and write them: whole, as bytes; and a command run through the shell
// with its exit status.
#include <filesystem>
#include <optional>
#include <string>

namespace enginetest {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> readFileIfThere(const std::filesystem::path& path);
// The file's bytes; empty when it cannot be opened.
std::string readWholeFile(const std::filesystem::path& path);
// Writes `bytes` over the file.
void writeWholeFile(const std::filesystem::path& path, const std::string& bytes);
// Runs `command` through the shell: its exit status, or -1 when it did not exit (a signal).
int runCommand(const std::string& command);

} // namespace enginetest
