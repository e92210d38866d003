// Reading skeleton files: sharing, what is logged once, and bad files giving one line and no node.
#include "engine/base/AssetProblems.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "skeleton/SkeletonTestSupport.h"

using engine::SkeletonAnimation;
using skeletontest::kHeroAtlas;
using skeletontest::kHeroJson;

namespace {

class SkeletonLoadingTest : public skeletontest::SkeletonTest {};

// Cached skeletons are told apart by scale as well as by files: a change that keyed them on paths
// alone would hand the half-size node bones read at full size.
TEST_F(SkeletonLoadingTest, NodesOfTheSameFilesAndScaleShareOneReading)
{
    SkeletonAnimation* first = hero();
    SkeletonAnimation* second = SkeletonAnimation::createWithFile(kHeroJson, kHeroAtlas, 1);
    SkeletonAnimation* smaller = SkeletonAnimation::createWithFile(kHeroJson, kHeroAtlas, 0.5f);
    ASSERT_TRUE(first && second && smaller);
    // Addresses are compared, not contents, so two equal but separate readings would fail here.
    EXPECT_EQ(&first->getSkeletonData(), &second->getSkeletonData());
    EXPECT_NE(&first->getSkeletonData(), &smaller->getSkeletonData());
    // Three nodes but two scales, 1 and 0.5, leave two entries.
    EXPECT_EQ(engine::SkeletonDataCache::getInstance().count(), 2u);

    // Each node has its own pose.
    first->setAnimation(0, "turn", false);
    // Only the first node is advanced. The second must keep its hand at 50, which holds as long as
    // posing writes to the node and leaves the shared data alone.
    first->update(0.5f);
    EXPECT_NEAR(second->findBone("hand").y(), 50, 1e-4f);
}

TEST_F(SkeletonLoadingTest, WhatTheRuntimeIgnoresIsLoggedOncePerReading)
{
    // Two nodes from one reading: if notes were logged per node instead of per reading, the counts
    // below would be 2.
    hero();
    hero();
    EXPECT_EQ(countLogged("'mesh' attachments are not supported"), 1u);
    EXPECT_EQ(countLogged("attachment 'ghost' of slot 'ghost': no region 'nowhere' in the atlas"), 1u);
    // With one of each line counted above, a total of two proves that nothing else was logged.
    EXPECT_EQ(logLines().size(), 2u);
    for (const std::string& line : logLines()) EXPECT_NE(line.find("hero.json"), std::string::npos) << line;
}

// The same hero files that log two lines in the test above must report just one problem here, so
// the log and the problem listener are separate channels and only the missing region goes to both.
TEST_F(SkeletonLoadingTest, AnAttachmentWhoseRegionTheAtlasLacksIsAnAssetProblemWhatTheRuntimeIgnoresIsNot)
{
    std::vector<std::string> problems;
    engine::AssetProblemListener before = engine::setAssetProblemListener([&](const std::string& line) { problems.push_back(line); });
    ASSERT_NE(hero(), nullptr) << "the node is built without the picture";
    engine::setAssetProblemListener(std::move(before));
    ASSERT_EQ(problems.size(), 1u) << "a strict run fails on the missing picture, not on the mesh it does not draw";
    EXPECT_NE(problems[0].find("attachment 'ghost' of slot 'ghost': no region 'nowhere' in the atlas"), std::string::npos) << problems[0];
}

TEST_F(SkeletonLoadingTest, ReadsTheArraySkinFormAndNotesIgnoredBoneFlags)
{
    // Several notes have more than one cause in this text: shearX on the root and shearY on the
    // tip share one shear note, and "transform" on the tip and "inheritRotation" on the tail share
    // one inherit note. The empty "dark" and "drawOrder" lists must still be noted.
    const std::string json = writeFile("array.json", R"({
      "bones": [
        { "name": "root", "shearX": 10 },
        { "name": "tip", "parent": "root", "x": 3, "shearY": 5, "transform": "noScale" },
        { "name": "tail", "parent": "root", "inheritRotation": false }
      ],
      "slots": [ { "name": "tip", "bone": "tip", "attachment": "dot" } ],
      "skins": [
        { "name": "extra", "attachments": { "tip": { "dot": { "path": "hand-open" } } } },
        { "name": "default", "attachments": { "tip": { "dot": { "path": "body", "width": 4, "height": 4 } } } }
      ],
      "ik": [ { "name": "reach", "bones": [ "tip" ], "target": "root" } ],
      "animations": {
        "flash": {
          "slots": { "tip": { "color": [ { "time": 0.25, "color": "00FF00" } ], "dark": [] } },
          "bones": { "tip": { "shear": [ { "time": 1 } ] } },
          "events": [ { "time": 2, "name": "boom" } ],
          "drawOrder": []
        }
      }
    })");
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(json, kHeroAtlas, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->findSlot("tip").attachmentName(), "dot");
    EXPECT_NEAR(node->findBone("tip").x(), 3, 1e-6f);

    const char* const notes[] = {
        "bone shear is ignored",
        "bone inherit flags are ignored",
        "'ik' constraints are ignored",
        "'shear' bone timelines are ignored",
        "'dark' slot timelines are ignored",
        "'events' animation timelines are ignored",
        "'drawOrder' animation timelines are ignored",
    };
    for (const char* note : notes) EXPECT_EQ(countLogged(note), 1u) << note;
    // Each note occurs once and the total equals their number, so an extra line of any kind fails,
    // including one note per bone instead of per reading.
    EXPECT_EQ(logLines().size(), std::size(notes));

    // A six-digit colour is opaque.
    node->setAnimation(0, "flash", false);
    // 0.3 s is past the only colour key, at 0.25 s, so its value holds. The channels 00 and FF
    // become exactly 0 and 1, which allows the comparison without a tolerance.
    node->update(0.3f);
    EXPECT_EQ(node->findSlot("tip").color(), (engine::Color4F{0, 1, 0, 1}));
}

// One row of the table: `what` labels a failure, `json` is the whole text of the file, and
// `message` is a part that the single logged line must contain.
struct BadJsonCase {
    const char* what;
    const char* json;
    const char* message;
};

// The number rows probe different limits. 1e400 does not fit a double, so the text is refused as
// JSON; -1e39 fits a double but lies beyond a float's range of about 3.4e38, so the bone's field
// is refused by name. A curve with too few numbers and one with a number too big for a float share
// one message.
const BadJsonCase kBadJson[] = {
    {"not JSON", "{ \"bones\": [ ", "malformed: not valid JSON"},
    {"not an object", "[1, 2]", "malformed: the top level is not an object"},
    {"no bones", "{ \"slots\": [] }", "malformed: no bones"},
    {"unknown parent", R"({ "bones": [ { "name": "a", "parent": "b" } ] })", "bone 'a': parent 'b' is not an earlier bone"},
    {"a number that is text", R"({ "bones": [ { "name": "a", "x": "far" } ] })", "bone 'a': 'x' is not a number"},
    {"a slot on no bone", R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "z" } ] })",
     "slot 's': bone 'z' does not exist"},
    {"a bad colour", R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a", "color": "red" } ] })",
     "slot 's': 'color' is not RRGGBBAA"},
    {"a bad curve",
     R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate": [ { "curve": [1, 2] } ] } } } } })",
     "animation 'x', rotate of bone 'a': 'curve' is not four numbers"},
    {"a number beyond a double", R"({ "bones": [ { "name": "a", "x": 1e400 } ] })", "malformed: not valid JSON"},
    {"a number beyond a float", R"({ "bones": [ { "name": "a", "x": -1e39 } ] })", "bone 'a': 'x' is out of range"},
    {"a curve beyond a float",
     R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate": [ { "curve": [0, 1e300, 1, 1] } ] } } } } })",
     "animation 'x', rotate of bone 'a': 'curve' is not four numbers"},
    {"keys that are not a list", R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate": 5 } } } } })",
     "animation 'x', rotate of bone 'a' is not an array of keys"},
};

TEST_F(SkeletonLoadingTest, MalformedJsonGivesOneLineAndNoNode)
{
    for (const BadJsonCase& c : kBadJson) {
        // The log is emptied for each row, otherwise the count of one line would hold for the
        // first row only.
        clearLog();
        // Every row reuses the same file name, so its own message appears only if the file is read
        // afresh after the previous failure.
        const std::string path = writeFile("bad.json", c.json);
        EXPECT_EQ(SkeletonAnimation::createWithFile(path, kHeroAtlas, 1), nullptr) << c.what;
        // A fatal check, because the lines below index the first logged line and must not run on
        // an empty list.
        ASSERT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_NE(logLines()[0].find(c.message), std::string::npos) << c.what << ": " << logLines()[0];
        EXPECT_NE(logLines()[0].find("bad.json"), std::string::npos) << logLines()[0];
    }
    // A failed reading must leave no entry behind, not even an empty one.
    EXPECT_EQ(engine::SkeletonDataCache::getInstance().count(), 0u);
}

TEST_F(SkeletonLoadingTest, MissingOrBrokenFilesGiveOneLineAndNoNode)
{
    const std::string noPage = writeFile("nopage.atlas", "\nabsent.png\nsize: 4,4\nr\n  xy: 0,0\n  size: 1,1\n");
    const std::string broken = writeFile("broken.atlas", "\npage.png\nr\n  xy: 0\n  size: 1,1\n");
    struct Case {
        std::string json, atlas;
        float scale;
        const char* message;
    };
    // Each row has one thing wrong and takes the hero's good files for the rest, so the message
    // can only come from that one fault. In the last row both files are good and the scale alone
    // is refused.
    const Case cases[] = {
        {"missing.json", kHeroAtlas, 1, "skeleton missing.json: file not found"},
        {kHeroJson, "missing.atlas", 1, "atlas missing.atlas not found"},
        {kHeroJson, noPage, 1, "page image 'absent.png' not found"},
        {kHeroJson, broken, 1, "is malformed: line 4: region 'r': xy is not two numbers"},
        {kHeroJson, kHeroAtlas, 0, "scale 0 is not positive"},
    };
    for (const Case& c : cases) {
        clearLog();
        EXPECT_EQ(SkeletonAnimation::createWithFile(c.json, c.atlas, c.scale), nullptr) << c.message;
        ASSERT_EQ(logLines().size(), 1u) << c.message;
        EXPECT_NE(logLines()[0].find(c.message), std::string::npos) << logLines()[0];
    }
}

TEST_F(SkeletonLoadingTest, FilesAreFoundThroughTheSearchPaths)
{
    engine::FileUtils::getInstance().setSearchPaths({skeletontest::kDataDir});
    SkeletonAnimation* node = SkeletonAnimation::createWithFile("hero.json", "hero.atlas", 1);
    ASSERT_NE(node, nullptr);
    // The data keeps the resolved path and not the bare name it was asked for, so it equals the
    // constant the other tests pass directly.
    EXPECT_EQ(node->getSkeletonData().jsonPath, kHeroJson);
}

} // namespace
