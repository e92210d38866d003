/*
 * Reads and writes whole files in binary mode, so that no byte is translated on the way, and runs
 * shell commands.
 */
#include "support/TestFiles.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace enginetest {

std::optional<std::string> readFileIfThere(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string readWholeFile(const std::filesystem::path& path) { return readFileIfThere(path).value_or(std::string()); }

void writeWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

int runCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself, so the macros unpack it: a
    // command of "exit 3" gives 3.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace enginetest
