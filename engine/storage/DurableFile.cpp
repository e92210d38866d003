/*
 * Saves text by writing a temporary file, syncing it, renaming it over the target and syncing the
 * folder. The order is what protects the old content: the rename happens only after the new bytes
 * are synced. The steps can also be called singly, with the descriptor passing from openTemporary
 * to writeDurably, which closes it.
 */
#include "engine/storage/DurableFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

int openTemporary(const fs::path& preferred, std::string& used, std::string& problem)
{
    used = preferred.string();
    // Truncation clears what an interrupted save left behind; a symbolic link at this name makes
    // the open fail instead of being written through.
    int fd = ::open(used.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) return fd;
    // Kept now, because the next call may overwrite errno.
    const std::string first = std::strerror(errno);
    std::string unique = preferred.string() + "-XXXXXX";
    // Replaces the X's in place and creates the file for its owner only, so the mode is widened
    // afterwards.
    fd = ::mkostemp(unique.data(), O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot create it (" + first + ") nor another temporary file (" + std::strerror(errno) + ")";
        return -1;
    }
    ::fchmod(fd, 0644);
    used = unique;
    return fd;
}

bool writeDurably(int fd, const std::string& text, std::string& problem)
{
    const char* cursor = text.data();
    std::size_t remaining = text.size();
    while (remaining > 0) {
        const ssize_t written = ::write(fd, cursor, remaining);
        if (written < 0) {
            if (errno == EINTR) continue;
            problem = std::string("write failed: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        // A write may take only part: if 4 of 10 bytes go out, the next round starts at the fifth
        // with 6 remaining.
        cursor += written;
        remaining -= static_cast<std::size_t>(written);
    }
    // Unbuffered writes, so fsync alone pushes the bytes down before the rename makes them current.
    if (::fsync(fd) != 0) {
        problem = std::string("fsync failed: ") + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        problem = std::string("close failed: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool syncFolder(const fs::path& folder, std::string& problem)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        problem = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

bool writeFileAtomically(const fs::path& file, const std::string& text, std::string& problem)
{
    std::string temporary;
    // Beside the target, so that the rename stays within one folder.
    const int fd = openTemporary(file.string() + ".tmp", temporary, problem);
    if (fd < 0) return false;
    std::error_code ignored;
    if (!writeDurably(fd, text, problem)) {
        fs::remove(temporary, ignored);
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = std::string("cannot replace it: ") + std::strerror(errno);
        fs::remove(temporary, ignored);
        return false;
    }
    // Kept apart so that `problem` stays unset by a failed folder sync.
    std::string syncProblem;
    syncFolder(file.parent_path(), syncProblem);
    return true;
}

} // namespace engine
