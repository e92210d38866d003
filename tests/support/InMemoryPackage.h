#pragma once
// A resource tree served as an Android app's package serves it: not on disk, but by relative path
// through SDL's I/O. Every file under a folder is read into memory and FileUtils opens them from
// there (its opener), with an empty resource root, as on a phone; a reader that went to the disk
// by itself finds nothing. The package restores the previous opener and root when it goes.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace enginetest {

class InMemoryPackage {
public:
    // Every regular file under `folder`, by its path relative to it ("ccb/MenuScene.scene").
    explicit InMemoryPackage(const std::string& folder);
    ~InMemoryPackage();
    InMemoryPackage(const InMemoryPackage&) = delete;
    InMemoryPackage& operator=(const InMemoryPackage&) = delete;

    // Serves the files to FileUtils from now on (resource root "").
    void install();

    std::size_t fileCount() const { return files_.size(); }
    // Every path the engine opened (existence checks included), each once.
    const std::set<std::string>& opened() const { return opened_; }

private:
    std::map<std::string, std::vector<uint8_t>> files_;
    std::set<std::string> opened_;
    bool installed_ = false;
    engine::FileUtils::FileOpener previousOpener_;
    std::string previousRoot_;
};

} // namespace enginetest
