// Finding the resources folder.
#include <cstdlib>
#include <filesystem>

#include "desktop/ResourceRoot.h"
#include "support/EngineFixture.h"

namespace {

class ResourceRootTest : public enginetest::EngineTest {
protected:
    // The environment belongs to the whole process, so a variable left set would reach the tests
    // that run after this one.
    void TearDown() override
    {
        unsetenv("QZ_RESOURCE_DIR");
        EngineTest::TearDown();
    }
};

TEST_F(ResourceRootTest, TheEnvironmentComesFirstThenThePlacesAroundTheProgramThenTheSourceTree)
{
    // For a program in /opt/qz/bin the search tries that folder, its parent and its grandparent,
    // then the share folder beside bin.
    const std::vector<std::string> expected = {
        "/env/res",
        "/opt/qz/bin/resources",
        "/opt/qz/resources",
        "/opt/resources",   // the build tree: <root>/build/desktop/ next to <root>/resources
        "/opt/qz/share/quarvelin-zantor/resources",
        "/src/resources",
    };
    EXPECT_EQ(desktop::resourceRootCandidates("/opt/qz/bin", "/env/res", "/src/resources"), expected);

    // An empty environment or source path adds no entry, so the first and last of the six drop out
    // and the four between remain.
    const auto withoutEnvironment = desktop::resourceRootCandidates("/opt/qz/bin", "", "");
    EXPECT_EQ(withoutEnvironment, std::vector<std::string>(expected.begin() + 1, expected.end() - 1));
}

TEST_F(ResourceRootTest, AnEnvironmentFolderWithoutResourcesIsReportedAndPassedOver)
{
    // The data folder holds no resources, so it has to be refused.
    setenv("QZ_RESOURCE_DIR", dataDir().c_str(), 1);
    const std::string found = desktop::findResourceRoot("quarvelin-zantor");
    EXPECT_EQ(countLogged("QZ_RESOURCE_DIR"), 1u);
    EXPECT_NE(found, dataDir());
    EXPECT_TRUE(desktop::isResourceRoot(found)) << "the source tree's folder is the last resort: " << found;

    // The quoted name is the environment variable; the bare one is a macro holding the real
    // folder's path.
    setenv("QZ_RESOURCE_DIR", QZ_RESOURCE_DIR, 1);
    EXPECT_EQ(desktop::findResourceRoot("quarvelin-zantor"), QZ_RESOURCE_DIR);
}

} // namespace
