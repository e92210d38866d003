/*
 * Reads a file into memory up to a size cap, and renames a file to an unused name beside it.
 * Failures come back through `problem` and an empty result, not as exceptions for the caller to
 * sort out.
 */
#include "engine/storage/DamagedFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/platform/Clock.h"

namespace fs = std::filesystem;

namespace engine {

std::optional<std::string> readFileWithin(const fs::path& path, std::uintmax_t cap, std::string& problem)
{
    std::error_code error;
    // A missing file ends here as well, since the failed query returns false.
    if (!fs::is_regular_file(path, error)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    // If the size cannot be read, the cap in the loop below still applies.
    if (!error && size > cap) {
        problem = "is larger than " + std::to_string(cap) + " bytes (" + std::to_string(size) + ")";
        return std::nullopt;
    }
    // Read through a bounded buffer: a file that grows while it is read still stops at the cap.
    std::string text;
    char buffer[16384];
    // The last, short read fails yet delivers bytes, hence the count check: 20000 bytes arrive as
    // 16384, then 3616, then none.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > cap) {
            problem = "is larger than " + std::to_string(cap) + " bytes";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return text;
}

std::string asideName(const fs::path& file)
{
    const std::string base = file.string() + ".corrupt-" + std::to_string(Clock::current().nowSeconds());
    std::string aside = base;
    std::error_code error;
    // Looks at a link itself, so a dangling one also counts as taken.
    for (int suffix = 2; fs::exists(fs::symlink_status(aside, error)); ++suffix) {
        aside = base + "-" + std::to_string(suffix);
    }
    return aside;
}

std::string moveAside(const fs::path& file, std::string& problem)
{
    const std::string aside = asideName(file);
    // A rename replaces an existing target, which is why the name must be free.
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        problem = std::strerror(errno);
        return {};
    }
    return aside;
}

} // namespace engine
