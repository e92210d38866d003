#pragma once
// Finding and reading resources, and the writable data folder: the engine's one file layer.
// A relative name is tried under each search path in order, then under the resource root itself.
//
// Every resource is opened through SDL's I/O (`openFile`, an SDL_RWops), never with the C or C++
// library's own files: on Android SDL_RWFromFile reads a relative path out of the app's package
// (its assets), so there the resource root is empty and the package is the resource tree. Images,
// sounds, fonts, scene files, property lists and skeletons all come through here.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_RWops;

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    // The folder that holds the resource tree (search-path folders and language folders).
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    // Replaces the search paths (relative entries are under the resource root).
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of an existing file, or an empty string. Absolute names are taken as they are.
    // Every read of a resource goes through here, so the listener below sees each file a run uses.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file, or nothing when it cannot be found or read.
    std::optional<std::vector<uint8_t>> readData(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;

    // Opens a path that fullPathForFilename gave, for reading; null when it cannot be opened. The
    // caller closes it (or hands it to an SDL loader that does: IMG_Load_RW(file, 1)).
    SDL_RWops* openFile(const std::string& fullPath) const;

    // How files are opened: SDL_RWFromFile(path, "rb") unless replaced (a test serves a package
    // that is not on disk). Installs an opener and returns the previous one; empty: SDL's again.
    using FileOpener = std::function<SDL_RWops*(const std::string& path)>;
    FileOpener setFileOpener(FileOpener opener);

    // The folder for settings and saved games, created on first use: the folder set here (the
    // desktop's --data-dir), else the platform's (setPlatformWritablePath: on Android the app's
    // internal storage), else $XDG_DATA_HOME/quarvelin-zantor (or ~/.local/share/quarvelin-zantor).
    // A folder that cannot be created is logged once, until it can be (or another folder is set).
    // An empty folder clears the setting.
    void setWritablePath(const std::string& folder);
    void setPlatformWritablePath(const std::string& folder);
    std::string getWritablePath();

    // Told the full path each time a name resolves to an existing file (a desktop run lists the
    // files it uses with it). Installs a listener and returns the previous one; empty: none.
    using FileUseListener = std::function<void(const std::string& fullPath)>;
    FileUseListener setFileUseListener(FileUseListener listener);

    // The folder part of a path ("a/b/c.plist" -> "a/b/"), empty when there is none.
    static std::string directoryOf(const std::string& path);

private:
    FileUtils();
    std::string resolve(const std::string& name) const;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::string platformWritablePath_;
    FileOpener fileOpener_;
    FileUseListener fileUseListener_;
    bool dataFolderFailing_ = false;
};

} // namespace engine
