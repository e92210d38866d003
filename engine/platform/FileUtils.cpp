#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::vector<uint8_t>> FileUtils::readData(const std::string& name) const
{
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // In one read of the size the file has (start-up reads every sheet, font and scene file).
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) {
        // Not seekable: byte by byte.
        in.clear();
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    }
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (in.bad()) return std::nullopt;
    // A file cut shorter since its size was read gives what it still holds.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& name) const
{
    auto bytes = readData(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = folder; }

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
    if (error) {
        log("engine: cannot create the data folder %s: %s", writablePath_.c_str(), error.message().c_str());
    }
    return writablePath_;
}

std::string FileUtils::directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace engine
