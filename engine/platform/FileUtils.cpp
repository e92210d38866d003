#include "engine/platform/FileUtils.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// A file that can be read: a regular file on disk, or one that only SDL's I/O sees (a package's).
bool isReadableFile(const fs::path& path, const FileUtils& files)
{
    // On disk only regular files count (a folder opens with fopen on Linux, but reads nothing).
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status)) return fs::is_regular_file(status);
    // Not on disk: a relative path may still be in the app's package, which only SDL's I/O sees
    // (and which knows no "." or "..").
    if (path.is_absolute()) return false;
    SDL_RWops* file = files.openFile(path.lexically_normal().string());
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}
} // namespace

FileUtils::FileUtils() = default;

FileUtils& FileUtils::getInstance()
{
    static FileUtils instance;
    return instance;
}

void FileUtils::setResourceRoot(const std::string& root) { resourceRoot_ = root; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void FileUtils::addSearchPath(const std::string& path) { searchPaths_.push_back(path); }

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    std::string found = resolve(name);
    if (!found.empty() && fileUseListener_) fileUseListener_(found);
    return found;
}

std::string FileUtils::resolve(const std::string& name) const
{
    if (name.empty()) return {};
    const fs::path asGiven(name);
    if (asGiven.is_absolute()) return isReadableFile(asGiven, *this) ? name : std::string();

    const fs::path root(resourceRoot_);
    for (const std::string& searchPath : searchPaths_) {
        const fs::path base = fs::path(searchPath).is_absolute() ? fs::path(searchPath) : root / searchPath;
        const fs::path candidate = base / asGiven;
        if (isReadableFile(candidate, *this)) return candidate.lexically_normal().string();
    }
    const fs::path candidate = root / asGiven;
    if (isReadableFile(candidate, *this)) return candidate.lexically_normal().string();
    return {};
}

SDL_RWops* FileUtils::openFile(const std::string& fullPath) const
{
    if (fullPath.empty()) return nullptr;
    return fileOpener_ ? fileOpener_(fullPath) : SDL_RWFromFile(fullPath.c_str(), "rb");
}

FileUtils::FileOpener FileUtils::setFileOpener(FileOpener opener)
{
    FileOpener previous = std::move(fileOpener_);
    fileOpener_ = std::move(opener);
    return previous;
}

FileUtils::FileUseListener FileUtils::setFileUseListener(FileUseListener listener)
{
    FileUseListener previous = std::move(fileUseListener_);
    fileUseListener_ = std::move(listener);
    return previous;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::vector<uint8_t>> FileUtils::readData(const std::string& name) const
{
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    SDL_RWops* file = openFile(path);
    if (!file) return std::nullopt;
    // One read of the whole file: byte by byte, a font of several megabytes took a sanitizer
    // build a good part of a second.
    const Sint64 size = SDL_RWsize(file);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    // SDL_RWread answers 0 both at the end and on an error; only an error leaves a message.
    SDL_ClearError();
    std::size_t read = bytes.empty() ? 0 : SDL_RWread(file, bytes.data(), 1, bytes.size());
    bytes.resize(read);  // a file cut short meanwhile gives what it held
    // A source that cannot tell its size (or one that grew meanwhile) is read on to its end.
    uint8_t chunk[16384];
    while ((read = SDL_RWread(file, chunk, 1, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + read);
    const bool failed = *SDL_GetError() != '\0';
    SDL_RWclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& name) const
{
    auto bytes = readData(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void FileUtils::setWritablePath(const std::string& folder)
{
    writablePath_ = folder;
    dataFolderFailing_ = false;
}

void FileUtils::setPlatformWritablePath(const std::string& folder)
{
    platformWritablePath_ = folder;
    dataFolderFailing_ = false;
}

std::string FileUtils::getWritablePath()
{
    std::string folder = !writablePath_.empty() ? writablePath_ : platformWritablePath_;
    if (folder.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        fs::path base = (xdg && *xdg) ? fs::path(xdg) : fs::path(home && *home ? home : ".") / ".local" / "share";
        folder = (base / "quarvelin-zantor").string();
    }
    std::error_code error;
    fs::create_directories(folder, error);
    // Every settings access asks for the folder: a folder that cannot be made is one line until it
    // can, as a failed save is.
    if (error && !dataFolderFailing_) {
        log("engine: cannot create the data folder %s: %s", folder.c_str(), error.message().c_str());
    }
    dataFolderFailing_ = static_cast<bool>(error);
    return folder;
}

std::string FileUtils::directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace engine
