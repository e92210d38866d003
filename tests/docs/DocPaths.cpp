#include "docs/DocPaths.h"

#include <fnmatch.h>

#include <algorithm>
#include <sstream>

namespace docmap {
namespace fs = std::filesystem;

namespace {

// The tree's own layout: a path whose first folder is one of these is checked even when that folder
// is gone (a folder renamed must not turn its old paths into "not a path").
const char* const kLayout[] = {"Classes", "engine", "foundation", "cpp", "desktop", "resources", "tools",
                               "tests", "bench", "docs", "scripts", "cmake", ".ci"};
// Folders whose own folders the documents name on their own: the game's and the engine's modules,
// the desktop's services, the resources' kinds (`spine/`, `ccb/`).
const char* const kFolders[] = {"docs", "Classes", "engine", "desktop", "resources"};
// Bare file names with these extensions are the tree's files; a picture, a sheet or a data file
// named alone is a frame in a sheet or a file the game writes, not a path here.
const char* const kSourceExtensions[] = {".cpp", ".h", ".cmake", ".sh", ".md", ".scene", ".java", ".txt", ".in"};

// What the build and the scripts write (build/, build-fuzz/, out/) is not the repository.
bool isOutputFolder(const std::string& segment)
{
    return segment.rfind("build", 0) == 0 || segment == "out";
}

bool hasSourceExtension(const std::string& name)
{
    const std::string extension = fs::path(name).extension().string();
    return std::find(std::begin(kSourceExtensions), std::end(kSourceExtensions), extension) != std::end(kSourceExtensions);
}

// The placeholders the documents write for "any": NAME and a lone N (`tests/fuzz/NAME_fuzz.cpp`,
// `resources/icons/icon-N.png`) become a pattern's star.
std::string withPlaceholdersAsStars(const std::string& path)
{
    std::string out;
    for (std::size_t i = 0; i < path.size();) {
        const auto separatorAt = [&](std::size_t at) { return at >= path.size() || std::string("/-_.").find(path[at]) != std::string::npos; };
        const bool atStart = i == 0 || separatorAt(i - 1);
        if (atStart && path.compare(i, 4, "NAME") == 0 && separatorAt(i + 4)) { out += '*'; i += 4; continue; }
        if (atStart && path[i] == 'N' && separatorAt(i + 1)) { out += '*'; i += 1; continue; }
        out += path[i++];
    }
    return out;
}

bool hasPattern(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// Whether `folder` holds `name`: the entry itself, a match of a pattern, or a file `name.<ext>`.
bool folderHolds(const fs::path& folder, const std::string& name, bool mustBeFolder)
{
    std::error_code error;
    if (!hasPattern(name)) {
        const fs::path exact = folder / name;
        if (mustBeFolder ? fs::is_directory(exact, error) : fs::exists(exact, error)) return true;
        if (mustBeFolder) return false;
    }
    if (!fs::is_directory(folder, error)) return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string entryName = entry.path().filename().string();
        if (hasPattern(name)) {
            if (fnmatch(name.c_str(), entryName.c_str(), 0) == 0 && (!mustBeFolder || entry.is_directory())) return true;
        } else if (entry.path().stem().string() == name && entry.is_regular_file()) {
            return true;
        }
    }
    return false;
}

} // namespace

SourceTree::SourceTree(fs::path root) : root_(std::move(root))
{
    folders_.push_back(root_);
    for (const char* folder : kFolders) folders_.push_back(root_ / folder);
    firstSegments_.assign(std::begin(kLayout), std::end(kLayout));
    std::error_code error;
    for (const fs::path& folder : folders_) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && !isOutputFolder(name) && name != ".git") firstSegments_.push_back(name);
        }
    }
    for (const fs::directory_entry& top : fs::directory_iterator(root_, error)) {
        const std::string name = top.path().filename().string();
        if (isOutputFolder(name) || name == ".git") continue;
        if (top.is_regular_file()) fileNames_.push_back(name);
        if (!top.is_directory()) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path(), error)) {
            if (entry.is_regular_file()) fileNames_.push_back(entry.path().filename().string());
        }
    }
}

// A path is one word without the marks of a pattern, a template or code (`<lang>`, `0…14`, `1..3`,
// `f(x)`, `a=b`, `{}`), not an option, an absolute or home path, a variable or a bare extension; it
// has a folder whose first one is the tree's (outputs left out), or it is a source file's bare name.
bool SourceTree::looksLikePath(const std::string& text) const
{
    if (text.empty() || text.find_first_of(" \t<>{}()[]=|$~,:;\"'\\") != std::string::npos) return false;
    if (text.find("..") != std::string::npos || text.find("\xE2\x80\xA6") != std::string::npos) return false;
    if (text[0] == '-' || text[0] == '/' || (text[0] == '.' && text.find('/') == std::string::npos)) return false;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return hasSourceExtension(text);
    const std::string first = text.substr(0, slash);
    if (isOutputFolder(first)) return false;
    return std::find(firstSegments_.begin(), firstSegments_.end(), first) != firstSegments_.end();
}

bool SourceTree::holds(const std::string& path) const
{
    const std::string pattern = withPlaceholdersAsStars(path);
    if (pattern.find('/') == std::string::npos) {
        return std::any_of(fileNames_.begin(), fileNames_.end(), [&](const std::string& name) {
            return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
        });
    }
    const bool mustBeFolder = pattern.back() == '/';
    const fs::path relative = mustBeFolder ? fs::path(pattern.substr(0, pattern.size() - 1)) : fs::path(pattern);
    const std::string parent = relative.parent_path().string();
    if (hasPattern(parent)) return false;   // only the last name may be a pattern
    return std::any_of(folders_.begin(), folders_.end(), [&](const fs::path& folder) {
        return folderHolds(folder / parent, relative.filename().string(), mustBeFolder);
    });
}

std::vector<NamedPath> namedPaths(const std::string& document, const SourceTree& tree)
{
    // Fenced code blocks become empty lines, so that the spans keep their line numbers.
    std::string prose;
    std::istringstream lines(document);
    bool inFence = false;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t text = line.find_first_not_of(' ');
        const bool fence = text != std::string::npos && line.compare(text, 3, "```") == 0;
        if (fence) inFence = !inFence;
        prose += (fence || inFence) ? "\n" : line + "\n";
    }
    std::vector<NamedPath> found;
    int line = 1;
    for (std::size_t i = 0; i < prose.size(); ++i) {
        if (prose[i] == '\n') ++line;
        if (prose[i] != '`') continue;
        const std::size_t close = prose.find('`', i + 1);
        if (close == std::string::npos) break;
        std::string span = prose.substr(i + 1, close - i - 1);
        const int spanLine = line;
        line += static_cast<int>(std::count(span.begin(), span.end(), '\n'));
        std::replace(span.begin(), span.end(), '\n', ' ');
        // A command names its program (`scripts/play --help`).
        const std::size_t space = span.find(' ');
        if (space != std::string::npos) span = span.substr(0, space);
        if (tree.looksLikePath(span)) found.push_back({spanLine, span});
        i = close;
    }
    return found;
}

} // namespace docmap
