// The one file layer: resources found and read through SDL's I/O, so that a package that is not on
// disk (an Android app's assets) serves them as the resource tree does on the desktop; what is on
// disk still counts only as regular files; the file-use listener sees package files as it sees
// files on disk; and the writable folder: the one set (--data-dir), else the platform's, else XDG's.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets_TestImages.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/InMemoryPackage.h"
#include "support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

// Puts the file layer on top of three kinds of source: a small tree served as a package, the same
// tree on disk, and SDL sources made by hand. The tree has an a.txt in two folders with different
// text, so the text read shows which search path was used. FileUtils is one shared object, so a
// test that sets a listener or an opener takes it off again before its locals go. The second
// fixture checks which folder is chosen for writing, with the XDG folder moved into the test's
// data.
class FileLayerTest : public enginetest::EngineTest {
protected:
    // A small resource tree on disk, to be served as a package: two search-path folders and the root.
    std::string makeTree()
    {
        const fs::path tree = fs::path(dataDir()) / "tree";
        // The last entry is a folder with a file's name. It lies on the search path, so a lookup
        // that only asks whether something exists would take it for a file.
        for (const char* folder : {"first", "second", "first/folder.txt"}) fs::create_directories(tree / folder);
        std::ofstream(tree / "second" / "a.txt") << "second";
        std::ofstream(tree / "first" / "a.txt") << "first";
        std::ofstream(tree / "b.txt") << "root";
        // Only an EXPECT works here: ASSERT macros return without a value, which a function
        // returning a string cannot do.
        EXPECT_TRUE(assetstest::writePng((tree / "first" / "ore.png").string(), 8, 4, {200, 100, 50, 255}));
        return tree.string();
    }

    FileUtils& files = FileUtils::getInstance();
};

TEST_F(FileLayerTest, APackageNotOnDiskServesTheResourcesByTheirRelativePaths)
{
    enginetest::InMemoryPackage package(makeTree());
    package.install();
    files.setSearchPaths({"first", "second"});
    std::vector<std::string> used;
    // The listener hears of each successful lookup, including the one by fullPathForFilename, so
    // the five of them make five entries. The missing file and the folder leave none. It writes to
    // a local list and is removed at the end of the test.
    files.setFileUseListener([&](const std::string& path) { used.push_back(path); });

    EXPECT_EQ(files.fullPathForFilename("a.txt"), "first/a.txt") << "search paths in order, relative to an empty root";
    EXPECT_EQ(files.readText("a.txt").value_or("(none)"), "first");
    EXPECT_EQ(files.readText("b.txt").value_or("(none)"), "root") << "then the root itself";
    files.setSearchPaths({"second", "first"});
    EXPECT_EQ(files.readText("a.txt").value_or("(none)"), "second");
    EXPECT_EQ(files.readText("first/./a.txt").value_or("(none)"), "first") << "a package knows no '.'";
    EXPECT_FALSE(files.readText("missing.txt").has_value());
    EXPECT_FALSE(files.isFileExist("first")) << "a folder is no file";

    // The strict runs' list of files used sees a package's files as it sees files on disk.
    EXPECT_EQ(used, (std::vector<std::string>{"first/a.txt", "first/a.txt", "b.txt", "second/a.txt", "first/a.txt"}));
    files.setFileUseListener({});
}

TEST_F(FileLayerTest, ImagesAreReadAndDecodedFromThePackage)
{
    enginetest::InMemoryPackage package(makeTree());
    package.install();
    files.setSearchPaths({"first"});

    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage("ore.png");
    ASSERT_NE(texture, nullptr) << "the PNG's header is read through the package";
    EXPECT_EQ(texture->getPixelsWide(), 8);
    ASSERT_NE(texture->getSurface(), nullptr);
    // The picture is opaque, so premultiplying leaves its green at 100.
    EXPECT_EQ(assetstest::firstPixel(texture->getSurface()).g, 100) << "and its pixels are decoded from it";
    EXPECT_TRUE(package.opened().count("first/ore.png"));
    // The text after << is evaluated only when the check fails, that is, when the log has a line,
    // so front() is not called on an empty list.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(FileLayerTest, OnDiskOnlyRegularFilesCountAndAbsoluteNamesAreTakenAsTheyAre)
{
    const std::string tree = makeTree();
    files.setResourceRoot(tree);
    files.setSearchPaths({"first"});
    EXPECT_EQ(files.fullPathForFilename("a.txt"), tree + "/first/a.txt");
    EXPECT_EQ(files.fullPathForFilename("folder.txt"), "") << "a folder opens with fopen on Linux, but is no file";
    // An absolute name skips the root and the search paths, but it still has to name a regular
    // file: the folder and the missing file below give an empty path.
    EXPECT_EQ(files.fullPathForFilename(tree + "/b.txt"), tree + "/b.txt");
    EXPECT_EQ(files.fullPathForFilename(tree + "/first"), "");
    EXPECT_EQ(files.fullPathForFilename(tree + "/nothing.txt"), "");
}

// A source that cannot tell its size, or fails to read, as an SDL_RWops can.
struct OddSource {
    std::string bytes;
    std::size_t at = 0;
    bool fails = false;
};

// Builds an SDL source from callbacks. It keeps a pointer to the given object and does not own it,
// so that object must outlive the source; closing frees only the SDL_RWops.
SDL_RWops* openOddSource(OddSource& source)
{
    SDL_RWops* ops = SDL_AllocRW();
    ops->hidden.unknown.data1 = &source;
    // SDL uses -1 for an unknown size. As seeking fails too, a reader cannot measure the source by
    // going to its end and has to read until nothing more comes.
    ops->size = [](SDL_RWops*) -> Sint64 { return -1; };
    ops->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    ops->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    ops->read = [](SDL_RWops* self, void* to, size_t size, size_t count) -> size_t {
        auto* from = static_cast<OddSource*>(self->hidden.unknown.data1);
        if (from->fails) {
            // The read callback returns 0 both at the end and on a failure, so the error text is
            // the only thing that tells the two apart.
            SDL_SetError("the source broke");
            return 0;
        }
        // The result counts whole items, not bytes, and becomes 0 at the end. Read as single bytes
        // in blocks of 16,384, the 40,003 bytes below would come as 16,384, 16,384, 7,235 and then
        // 0.
        const std::size_t n = std::min(size * count, from->bytes.size() - from->at) / size;
        from->bytes.copy(static_cast<char*>(to), n * size, from->at);
        from->at += n * size;
        return n;
    };
    ops->close = [](SDL_RWops* self) -> int {
        // The structure came from SDL_AllocRW, so it has to go back through SDL_FreeRW.
        SDL_FreeRW(self);
        return 0;
    };
    return ops;
}

TEST_F(FileLayerTest, ASourceWithoutASizeIsReadToItsEnd)
{
    files.setResourceRoot(makeTree());
    // The length is no round number and the last three bytes differ from the rest, so a read that
    // stops early or loses its last part is noticed.
    OddSource source{std::string(40000, 'x') + "end"};
    const FileUtils::FileOpener previous = files.setFileOpener([&](const std::string&) { return openOddSource(source); });
    const auto bytes = files.readData("b.txt");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 40003u);
    EXPECT_EQ(std::string(bytes->end() - 3, bytes->end()), "end");

    OddSource broken{"", 0, true};
    files.setFileOpener([&](const std::string&) { return openOddSource(broken); });
    EXPECT_FALSE(files.readData("b.txt").has_value()) << "a source that fails to read gives nothing";
    // The openers refer to the local sources, so the earlier one has to be back before these are
    // destroyed.
    files.setFileOpener(previous);
}

class WritableFolderTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Keeps the test out of the user's real data folder. It comes after the base SetUp because
        // the path lies in the test's data folder, and it is held by pointer so that TearDown can
        // end it before the base cleans up.
        xdg_ = std::make_unique<enginetest::ScopedEnvironment>("XDG_DATA_HOME", (fs::path(dataDir()) / "xdg").string());
    }
    void TearDown() override
    {
        xdg_.reset();
        files.setPlatformWritablePath("");
        EngineTest::TearDown();
    }
    FileUtils& files = FileUtils::getInstance();
    std::unique_ptr<enginetest::ScopedEnvironment> xdg_;
};

TEST_F(WritableFolderTest, TheFolderSetWinsThenThePlatformsThenXdgs)
{
    // The last part is the folder that the file layer itself adds below XDG_DATA_HOME.
    const std::string xdg = (fs::path(dataDir()) / "xdg" / "quarvelin-zantor").string();
    const std::string platform = (fs::path(dataDir()) / "phone-files").string();
    const std::string set = (fs::path(dataDir()) / "data-dir").string();

    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), xdg) << "the desktop's folder, where players' saves are today";
    files.setPlatformWritablePath(platform);
    EXPECT_EQ(files.getWritablePath(), platform) << "a phone's internal storage";
    files.setWritablePath(set);
    EXPECT_EQ(files.getWritablePath(), set) << "--data-dir overrides the platform's folder";
    // An empty path clears the setting, and the platform's folder, still set, counts again.
    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), platform);
    // Only these two were chosen by default, and asking for the path was enough to create them.
    for (const std::string& folder : {xdg, platform}) EXPECT_TRUE(fs::is_directory(folder)) << folder << " made on first use";
    EXPECT_TRUE(logLines().empty());
}

} // namespace
