#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
bool isRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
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
    if (asGiven.is_absolute()) return isRegularFile(asGiven) ? name : std::string();

    const fs::path root(resourceRoot_);
    for (const std::string& searchPath : searchPaths_) {
        const fs::path base = fs::path(searchPath).is_absolute() ? fs::path(searchPath) : root / searchPath;
        const fs::path candidate = base / asGiven;
        if (isRegularFile(candidate)) return candidate.lexically_normal().string();
    }
    const fs::path candidate = root / asGiven;
    if (isRegularFile(candidate)) return candidate.lexically_normal().string();
    return {};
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
    // One read of the whole file: byte by byte, a font of several megabytes took a sanitizer
    // build a good part of a second.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));  // a file cut short meanwhile gives what it held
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

std::string FileUtils::getWritablePath()
{
    if (writablePath_.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        fs::path base = (xdg && *xdg) ? fs::path(xdg) : fs::path(home && *home ? home : ".") / ".local" / "share";
        writablePath_ = (base / "quarvelin-zantor").string();
    }
    std::error_code error;
    fs::create_directories(writablePath_, error);
    // Every settings access asks for the folder: a folder that cannot be made is one line until it
    // can, as a failed save is.
    if (error && !dataFolderFailing_) {
        log("engine: cannot create the data folder %s: %s", writablePath_.c_str(), error.message().c_str());
    }
    dataFolderFailing_ = static_cast<bool>(error);
    return writablePath_;
}

std::string FileUtils::directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace engine
