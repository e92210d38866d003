#pragma once
// The repository paths that the documents name in backticks, and whether the tree holds them: the
// map a newcomer follows must lead somewhere.
#include <filesystem>
#include <string>
#include <vector>

namespace docmap {

struct NamedPath {
    int line = 0;       // 1-based line of the document
    std::string path;   // as written between the backticks (a command's program alone)
};

// The tree a document describes: its root, and the folders whose own folders a document may name
// without them (engine.md writes `base/Log.h`, game.md's folder table `core/`).
class SourceTree {
public:
    explicit SourceTree(std::filesystem::path root);

    // Whether `text`, one span between backticks, reads as a path in this tree; see DocPaths.cpp.
    bool looksLikePath(const std::string& text) const;
    // Whether the tree holds it: the path itself from the root or one of the folders, a source's
    // name without its extension (`desktop/AutoPlayer`), a pattern's match (`tests/game/claw_*`), or
    // for a bare file name (`QVPersistence.cpp`) a file of that name anywhere.
    bool holds(const std::string& path) const;

private:
    std::filesystem::path root_;
    std::vector<std::filesystem::path> folders_;   // the root first
    std::vector<std::string> firstSegments_;       // a path's first folder must be one of these
    std::vector<std::string> fileNames_;           // every file's name, the build's folders left out
};

// The spans between backticks outside fenced code blocks, each one a path by `tree.looksLikePath`.
// A command (`scripts/play --help`) names its program.
std::vector<NamedPath> namedPaths(const std::string& document, const SourceTree& tree);

} // namespace docmap
