// --strict: a run on broken assets does not pass. The real program, headless, on a resource tree
// whose level layout or sprite sheet is damaged.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder for the resource tree, the game's data and its output.
class StrictRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("qz-strict-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing, so cleaning up
        // cannot fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A resource tree of links to the real one, except `replaced` (relative path -> its bytes).
    std::string resources(const std::map<std::string, std::string>& replaced)
    {
        const fs::path real(QZ_RESOURCE_DIR);
        const fs::path root = dir / "resources";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real)) {
            // Folders are not linked but made below, as real ones, when a file in them comes up. A
            // linked folder would lead writes into the real tree.
            if (entry.is_directory()) continue;
            const fs::path relative = fs::relative(entry.path(), real);
            fs::create_directories((root / relative).parent_path());
            // A replaced file must not be linked: writing its bytes through the link would
            // overwrite the real asset.
            if (!replaced.count(relative.string())) fs::create_symlink(entry.path(), root / relative);
        }
        // The folder of a replaced file exists by now only because the real tree has files in it,
        // so the paths should name existing assets.
        for (const auto& [relative, bytes] : replaced) std::ofstream(root / relative, std::ios::binary) << bytes;
        return root.string();
    }

    // Plays level 1a for 5 s on `resourceRoot`; the exit code. Output goes to dir/output.txt.
    int play(const std::string& resourceRoot, const std::string& extra)
    {
        // The variable is set for this one command only. The output file is rewritten by each run,
        // so it holds the last run's text.
        const std::string command = "QZ_RESOURCE_DIR='" + resourceRoot + "' '" + QZ_DESKTOP_BINARY + "' --headless --level 1a --seconds 5 " +
                                    extra + " --data-dir '" + (dir / "data").string() + "' > '" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code. If the shell did not exit normally
        // the result is -1, which matches neither 0 nor 3.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const
    {
        std::ifstream in(dir / "output.txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
};

TEST_F(StrictRun, TheShippedAssetsPassAStrictRun)
{
    EXPECT_EQ(play(QZ_RESOURCE_DIR, "--strict"), 0) << output();
    EXPECT_EQ(output().find("strict:"), std::string::npos) << output();
}

TEST_F(StrictRun, ABrokenAssetEndsAStrictRunWithASummaryAndStatusThree)
{
    // The damage to one asset and the words by which the summary has to name it.
    struct Case {
        const char* what;
        const char* file;
        const char* bytes;
        const char* named;  // what the summary must quote
    };
    const Case cases[] = {
        {"a level layout cut short", "ccb/Level1a.scene", R"({"version": 1, "root": {"cl)", "scene file ccb/Level1a.scene: not valid JSON"},
        {"a sprite sheet that is not a property list", "resources-ipadhd/level-sheet.plist", "not xml",
         "resources-ipadhd/level-sheet.plist: bad XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = resources({{c.file, c.bytes}});
        // The same damage is played without --strict first, so the status 3 below comes from the
        // option and not from a crash on the asset.
        EXPECT_EQ(play(root, ""), 0) << "without --strict the game goes on: " << output();
        EXPECT_EQ(play(root, "--strict"), 3) << output();
        const std::string text = output();
        const std::size_t summary = text.find("strict: the run ended at ");
        ASSERT_NE(summary, std::string::npos) << text;
        // Searches from the summary onwards, so a mention logged earlier in the run does not
        // count.
        EXPECT_NE(text.find(c.named, summary), std::string::npos) << "the summary quotes the problem: " << text;
        // The next case builds its tree in the same place, and create_symlink fails where a link
        // already exists. This removes the links, not the files they point to.
        fs::remove_all(dir / "resources");
    }
}

} // namespace
