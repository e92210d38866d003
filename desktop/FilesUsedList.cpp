/*
 * Logs the first use of each path reported by the file layer, with its game time. Listening lasts
 * from a successful open() to close(), which the destructor also calls; record() runs in between
 * and relies on `file_` being open.
 */
#include "desktop/FilesUsedList.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace desktop {

FilesUsedList::~FilesUsedList() { close(); }

bool FilesUsedList::open(const std::string& path, std::function<double()> gameTime)
{
    // Ends an earlier list first, even if the new file then fails to open.
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        engine::log("files used: cannot write '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    gameTime_ = std::move(gameTime);
    engine::FileUtils::getInstance().setFileUseListener([this](const std::string& fullPath) { record(fullPath); });
    return true;
}

void FilesUsedList::close()
{
    if (!file_) return;
    // The listener holds `this` and writes to `file_`, so it goes before the file closes.
    engine::FileUtils::getInstance().setFileUseListener({});
    std::fclose(file_);
    file_ = nullptr;
    seen_.clear();
}

void FilesUsedList::record(const std::string& fullPath)
{
    if (!seen_.insert(fullPath).second) return;
    namespace fs = std::filesystem;
    const fs::path path = fs::path(fullPath).lexically_normal();
    const fs::path root = fs::path(engine::FileUtils::getInstance().getResourceRoot()).lexically_normal();
    const fs::path relative = path.lexically_relative(root);
    // With root /a/res, /a/res/x.png is listed as x.png; /a/y.png gives ../y.png and so keeps its
    // full path.
    const bool underRoot = !root.empty() && !relative.empty() && *relative.begin() != "..";
    const std::string shown = underRoot ? relative.string() : path.string();
    std::fprintf(file_, "%.3f %s\n", gameTime_ ? gameTime_() : 0.0, shown.c_str());
}

} // namespace desktop
