// The scene validator over the checked-in good and bad files: every problem named with its file.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scenefile/SceneValidator.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

using SceneValidationTest = enginetest::EngineTest;

const std::string kData = std::string(QZ_TEST_DATA_DIR) + "/scenefile";

// What a game would pass to the validator: its own classes, each with the engine class after the
// equals sign, and the sheets whose frames may be used. Scene files have no other way to make
// those names known here, as no loader is registered.
SceneValidationOptions gameOptions()
{
    SceneValidationOptions options;
    options.classes = {"RecordingLayer=Layer", "RecordingSprite=Sprite", "GoldSprite=Sprite"};
    options.frameSheets = {kData + "/frames.plist"};
    return options;
}

TEST_F(SceneValidationTest, GoodFilesPass)
{
    const SceneValidationReport report = validateSceneFolder(kData + "/good", gameOptions());
    EXPECT_EQ(report.filesChecked, 2u);
    // The message after << is evaluated only when the check fails, so front() is not called on the
    // empty list of a passing run.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
}

TEST_F(SceneValidationTest, BadFilesAreListedWithFileAndProblem)
{
    const SceneValidationReport report = validateSceneFolder(kData + "/bad", gameOptions());
    EXPECT_EQ(report.filesChecked, 6u);
    // Seven problems from six files: bad_percent.scene has two, so the validator goes on after the
    // first one in a file. The entries are compared by position, which makes the order of files
    // and of problems part of the check.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"bad_percent.scene", "bad percentage \"50\" in 'position' (at $.root.position[0])"},
        {"bad_percent.scene", "bad percentage \"100%-\" in 'position' (at $.root.position[1])"},
        {"missing_frame.scene", "no sprite frame 'no_such_frame.png' in the given sheets (at $.root.children[0].selected)"},
        {"not_json.scene", "not valid JSON"},
        {"typo_key.scene", "unknown key 'positon' for Sprite (at $.root.positon)"},
        {"unknown_class.scene", "unknown class 'Spirte' (at $.root.children[0].class)"},
        {"wrong_kind_key.scene", "unknown key 'text' for Sprite (at $.root.text)"},
    };
    // Stops the test on a different count, since the loop indexes the report by the expected list.
    ASSERT_EQ(report.problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string& line = report.problems[i];
        // Each line has to start with the full path of its file, so a problem reported for the
        // wrong file fails even if the text is right.
        EXPECT_EQ(line.rfind(kData + "/bad/" + expected[i].first + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(expected[i].second), std::string::npos) << line;
    }
}

TEST_F(SceneValidationTest, FramesAreCheckedOnlyAgainstGivenSheetsAndClassesMustBeNamed)
{
    SceneValidationOptions options = gameOptions();
    // Without sheets there is nothing to check frame names against, so the missing frame reported
    // in the test above must not appear.
    options.frameSheets.clear();
    // A bare name without an engine class also makes a class known.
    options.classes = {"GoldSprite"};
    const SceneValidationReport report = validateSceneFolder(kData + "/bad", options);
    // Counts the problem lines that contain a text, wherever in the line it stands.
    const auto mentions = [&report](const std::string& text) {
        return std::count_if(report.problems.begin(), report.problems.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(mentions("no_such_frame.png"), 0);
    EXPECT_EQ(mentions("unknown class 'GoldSprite'"), 0);
    // The game's own classes are unknown until named: RecordingLayer and RecordingSprite.
    EXPECT_EQ(validateSceneFolder(kData + "/good", {}).problems.size(), 2u);
}

TEST_F(SceneValidationTest, AFolderWithoutSceneFilesPassesAndAMissingOneFails)
{
    EXPECT_TRUE(validateSceneFolder(dataDir(), {}).problems.empty());
    // A folder that does not exist is reported as a problem in the list, so a mistyped path cannot
    // pass for a folder without scene files.
    const SceneValidationReport missing = validateSceneFolder(dataDir() + "/nowhere", {});
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].find("not a folder"), std::string::npos);
}

} // namespace
