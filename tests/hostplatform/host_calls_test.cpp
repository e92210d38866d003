// The maker's one host call path: it reaches whichever backend the host installed; without one
// it is logged and dropped.
#include <string>
#include <vector>

#include "foundation/HostCalls.h"
#include "support/EngineFixture.h"

namespace {

// Clears the backend after each test so that tests cannot reach each other's.
class HostCallsTest : public enginetest::EngineTest {
protected:
    void TearDown() override
    {
        // The installed backend outlasts a test body. The lambda below captures a local vector by
        // reference, so leaving it installed would let a later call write through a dangling
        // reference.
        nembrisk::setHostStringCallBackend({});
        EngineTest::TearDown();
    }
};

TEST_F(HostCallsTest, WithoutABackendACallIsLoggedAndDropped)
{
    nembrisk::runJniMethodHasStringParamReturnVoid("com/nembrisk/android/utils/ActivityUtils", "openURL", "https://a.example");
    EXPECT_TRUE(logged("no host for com/nembrisk/android/utils/ActivityUtils.openURL(\"https://a.example\")"));
}

TEST_F(HostCallsTest, TheInstalledBackendGetsEveryCallAndANullTextAsEmpty)
{
    std::vector<std::string> seen;
    nembrisk::setHostStringCallBackend([&](const char* className, const char* methodName, const char* param) {
        seen.push_back(std::string(className) + " " + methodName + " [" + param + "]");
    });
    nembrisk::runJniMethodHasStringParamReturnVoid("a/B", "first", "x");
    // The null must become an empty string before the backend runs, because the lambda appends
    // param to a std::string, which is undefined for a null pointer.
    nembrisk::runJniMethodHasStringParamReturnVoid("a/B", "second", nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"a/B first [x]", "a/B second []"}));

    // Installing returns the backend that was in place. The empty one uninstalls it, so "third" is
    // dropped and seen stays at two entries.
    const nembrisk::HostStringCall replaced = nembrisk::setHostStringCallBackend({});
    ASSERT_TRUE(replaced);
    nembrisk::runJniMethodHasStringParamReturnVoid("a/B", "third", "y");
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
