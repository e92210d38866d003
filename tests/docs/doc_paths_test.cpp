// The map stays true: every repository path that README.md and docs/*.md name in backticks is in the
// tree, so a file moved or renamed without its documents fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "docs/DocPaths.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using docmap::namedPaths;
using docmap::SourceTree;

// Names that read as paths of the tree but are not its files, each with why.
const std::set<std::string> kNotInTheTree = {
    "ccb/Level11a.scene",          // game.md: the file a level name asks for that does not exist
    "Classes/core/GameVersion.h",  // written by CMake into the build tree from GameVersion.h.in
    "app/build.gradle",            // android.md: the Android project's own files, not this tree's
    "app/jni/",
    "defaultConfig.externalNativeBuild.cmake",  // android.md: a Gradle setting
    "jni.h",                       // the JDK's header
};

std::vector<std::string> documents(const fs::path& root)
{
    std::vector<std::string> names = {"README.md"};
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "docs")) {
        if (entry.path().extension() == ".md") names.push_back("docs/" + entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DocPaths, ReadsPathsAndLeavesCommandsPatternsAndOutputsAlone)
{
    const SourceTree tree(QZ_SOURCE_DIR);
    struct Case {
        const char* span;
        bool isPath;
        bool inTree;
    };
    const Case cases[] = {
        {"Classes/state/Level.h", true, true},
        {"Classes/state/Level", true, true},                 // a source's name without its extension
        {"Classes/state/", true, true},
        {"Classes/state/Level.h/", true, false},             // a file is not a folder
        {"Classes/StringKeys.h", true, false},               // moved to Classes/core/
        {"Classes/Nowhere/", true, false},
        {"base/PortableMath.h", true, true},                 // engine.md's module-relative names
        {"core/", true, true},
        {"services/UnlockNotices", true, true},              // the desktop's services
        {"spine/miner.json", true, true},                    // a resource's path from the resources' root
        {"tests/game/claw_*", true, true},                   // a pattern needs a match
        {"tests/game/nothing_*", true, false},
        {"tests/fuzz/NAME_fuzz.cpp", true, true},            // NAME stands for any name
        {"QVPersistence.cpp", true, true},                   // a bare source name, anywhere in the tree
        {"ProjectUtilsHost.h", true, false},
        {"foundation/Gone.h", true, false},                  // a layout folder is checked even when empty of it
        {".ci/run", true, true},
        {"build/screenshots/menu.png", false, false},        // what the build writes
        {"build-fuzz/fuzz-artifacts/", false, false},
        {"out/cross-check/", false, false},
        {"resources/<lang>.lproj/strings.plist", false, false},  // a template
        {"font/fallback-1..3.ttf", false, false},
        {"dolphin-0\xE2\x80\xA6" "14.png", false, false},
        {"cloud-0/1.png", false, false},                     // a sheet's frames, 0 and 1
        {"apple.png", false, false},
        {"settings.json", false, false},                     // a file the game writes
        {"--level", false, false},
        {"/dev/zero", false, false},
        {"~/.local/share/quarvelin-zantor/", false, false},
        {"$XDG_DATA_HOME/quarvelin-zantor", false, false},
        {"com/nembrisk/android/Main", false, false},         // a Java class
        {".atlas", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.looksLikePath(c.span), c.isPath) << c.span;
        if (c.isPath) {
            EXPECT_EQ(tree.holds(c.span), c.inTree) << c.span;
        }
    }

    // A command names its program; a span may go on over a line's end; a fence's lines are code.
    const auto found = namedPaths("Read `scripts/play --help` and `cmake\n--build build`, then\n"
                                  "```\n`engine/inside/a/fence.h`\n```\n`tools/make_art.sh`.\n",
                                  tree);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, "scripts/play");
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[1].path, "tools/make_art.sh");
    EXPECT_EQ(found[1].line, 6);
}

TEST(DocPaths, EveryPathTheDocumentsNameIsInTheTree)
{
    const fs::path root = QZ_SOURCE_DIR;
    const SourceTree tree(root);
    std::string missing;
    std::size_t checked = 0;
    for (const std::string& document : documents(root)) {
        for (const docmap::NamedPath& named : namedPaths(enginetest::readWholeFile(root / document), tree)) {
            ++checked;
            if (kNotInTheTree.count(named.path) == 0 && !tree.holds(named.path)) {
                missing += "\n  " + document + ":" + std::to_string(named.line) + ": `" + named.path + "`";
            }
        }
    }
    EXPECT_GT(checked, 100u) << "the documents' paths were not found at all";
    EXPECT_TRUE(missing.empty()) << "named in the documents but not in the tree (moved? renamed? a name "
                                    "that is no path goes into kNotInTheTree with why):" << missing;
}

} // namespace
