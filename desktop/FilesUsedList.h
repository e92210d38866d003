#pragma once
// --files-used FILE: every file the run opened, once, in the order of first use, as lines
// "T PATH": T the game seconds of the first use (three decimals), PATH relative to the resource
// root (a file outside it keeps its full path). Tests read it to know what a whole game needs.
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_set>

namespace desktop {

class FilesUsedList {
public:
    FilesUsedList() = default;
    ~FilesUsedList();
    FilesUsedList(const FilesUsedList&) = delete;
    FilesUsedList& operator=(const FilesUsedList&) = delete;

    // Opens (truncates) the file and starts listening to the file layer; false, with a log
    // line, when the file cannot be written.
    bool open(const std::string& path, std::function<double()> gameTime);
    // Stops listening and closes the file.
    void close();

private:
    void record(const std::string& fullPath);

    std::FILE* file_ = nullptr;
    std::function<double()> gameTime_;
    std::unordered_set<std::string> seen_;
};

} // namespace desktop
