/*
 * Keeps a folder's files as a map from relative path to bytes and answers FileUtils' opens from it
 * through a callback. The callback holds `this`, and the streams it returns read straight from the
 * map's vectors without a copy, so the object must outlive those streams.
 */
#include "support/InMemoryPackage.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace enginetest {

namespace fs = std::filesystem;

InMemoryPackage::InMemoryPackage(const std::string& folder)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files_[fs::relative(entry.path(), folder).generic_string()] =
            std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

InMemoryPackage::~InMemoryPackage()
{
    // Nothing was saved without install(), so restoring would put an empty opener and root in
    // place.
    if (!installed_) return;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setFileOpener(std::move(previousOpener_));
    files.setResourceRoot(previousRoot_);
}

void InMemoryPackage::install()
{
    if (installed_) return;
    installed_ = true;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    previousRoot_ = files.getResourceRoot();
    files.setResourceRoot("");
    previousOpener_ = files.setFileOpener([this](const std::string& path) -> SDL_RWops* {
        // Noted before the lookup, so opened() also holds paths that were not found.
        opened_.insert(path);
        auto found = files_.find(path);
        if (found == files_.end()) return nullptr;
        return SDL_RWFromConstMem(found->second.data(), static_cast<int>(found->second.size()));
    });
}

} // namespace enginetest
