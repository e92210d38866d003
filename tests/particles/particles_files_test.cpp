// Particle files: broken ones give no system and one line naming the file; the game's own burst
// loads and plays out; scene files build systems through the "ParticleSystem" kind.
#include <algorithm>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "particles/ParticleTestSupport.h"

namespace {

using namespace engine;

using ParticleFileTest = particlestest::ParticleTest;

TEST_F(ParticleFileTest, AMalformedFileGivesNoSystemAndOneLogLine)
{
    struct Case {
        const char* file;
        const char* says;
    };
    // The expected texts are fragments looked for anywhere in the log line. The one for
    // too-many.plist stops at "must be 1 to", so a change of the upper limit does not break this
    // test.
    const Case cases[] = {
        {"no-such-effect.plist", "not found"},
        {"not-a-plist.plist", "bad XML"},
        {"array-root.plist", "not a <dict>"},
        {"missing-key.plist", "missing key 'maxParticles'"},
        {"wrong-type.plist", "'particleLifespan' must be a number"},
        {"fractional-count.plist", "'maxParticles' must be a whole number"},
        {"too-many.plist", "'maxParticles' must be 1 to"},
        {"bad-emitter.plist", "'emitterType' must be 0 (gravity) or 1 (radius)"},
        {"bad-blend.plist", "'blendFuncSource' is not a blend factor"},
    };
    for (const Case& c : cases) {
        clearLog();
        EXPECT_EQ(ParticleSystem::create(c.file), nullptr) << c.file;
        ASSERT_EQ(logLines().size(), 1u) << c.file;
        EXPECT_NE(logLines()[0].find(c.file), std::string::npos) << logLines()[0];
        EXPECT_NE(logLines()[0].find(c.says), std::string::npos) << logLines()[0];
    }
}

TEST_F(ParticleFileTest, TheGamesSparkleBurstPlaysOutAndLeaves)
{
    FileUtils::getInstance().setSearchPaths({"particles"});
    // The RefPtr keeps the burst alive after it has removed itself from its parent, so the loop
    // and the last check can still ask for its count and parent.
    RefPtr<ParticleSystem> burst = ParticleSystem::create("sparkle-burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(logLines().empty());
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_EQ(burst->getTexture()->getPixelsWide(), 64);
    EXPECT_GT(burst->getDuration(), 0) << "a burst, not a fountain";
    burst->setPosition(240, 160);
    burst->setAutoRemoveOnFinish(true);
    node->addChild(burst.get());

    std::size_t most = 0;
    // Sixty steps make one second, as 30 steps make half a second in the motion tests. The loop
    // stops early once the burst has no parent.
    for (int frame = 0; frame < 60 && burst->getParent(); ++frame) {
        step();
        most = std::max(most, burst->getParticleCount());
        // The parent is tested only at the top of the loop, so this also runs for the frame in
        // which the burst leaves; its count and the quads drawn must agree then too.
        EXPECT_EQ(drawn.quads.size(), burst->getParticleCount());
    }
    EXPECT_GE(most, 10u);
    EXPECT_LE(most, 30u);
    EXPECT_EQ(burst->getParent(), nullptr) << "gone within a second of the catch";
}

TEST_F(ParticleFileTest, SceneFilesBuildSystemsWithTheirPositionTypeAndAutoRemove)
{
    SceneReader* reader = SceneReader::create(NodeLoaderLibrary::sharedLibrary());
    // The cast gives null both when no node was read and when the root is of another kind, so one
    // check covers both.
    auto* system = dynamic_cast<ParticleSystem*>(reader->readNodeGraphFromFile("emitter"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 20u);
    EXPECT_EQ(system->getPositionType(), PositionType::Grouped);
    EXPECT_TRUE(system->isAutoRemoveOnFinish());
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getPosition(), Vec2(10, 20)) << "the scene's position wins over the file's";
    EXPECT_FALSE(logged("particle file"));
}

TEST_F(ParticleFileTest, SceneFileFaultsAreLoggedAndTheSystemsStayEmpty)
{
    SceneReader* reader = SceneReader::create(NodeLoaderLibrary::sharedLibrary());
    Node* root = reader->readNodeGraphFromFile("emitters-faulty");
    ASSERT_NE(root, nullptr);
    struct Case {
        int tag;
        const char* logs;
        bool active;
    };
    // A system without a readable file stays inactive, while a bad 'positionType' costs only that
    // property: child 2 is still active.
    const Case cases[] = {
        {1, "needs a 'file'", false},
        {2, "'positionType' must be", true},
        {3, "particle file no-such-effect.plist: not found", false},
    };
    for (const Case& c : cases) {
        auto* system = dynamic_cast<ParticleSystem*>(root->getChildByTag(c.tag));
        ASSERT_NE(system, nullptr) << c.tag;
        EXPECT_EQ(system->isActive(), c.active) << c.tag;
        EXPECT_EQ(countLogged(c.logs), 1u) << c.logs;
    }
    // A refused 'positionType' leaves the system Free. The loop has already asserted that child 2
    // is a ParticleSystem, so the cast cannot give null here.
    EXPECT_EQ(dynamic_cast<ParticleSystem*>(root->getChildByTag(2))->getPositionType(), PositionType::Free);
}

} // namespace
