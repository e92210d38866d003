#pragma once
// The skeleton suite's fixture: the hand-written hero skeleton of tests/data/skeleton and
// helpers to compare poses with hand-worked values.
#include <cmath>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineFixture.h"

namespace skeletontest {

inline const std::string kDataDir = std::string(QZ_TEST_DATA_DIR) + "/skeleton/";
inline const std::string kHeroJson = kDataDir + "hero.json";
inline const std::string kHeroAtlas = kDataDir + "hero.atlas";

// Two angles in degrees are the same direction.
inline ::testing::AssertionResult sameAngle(float actual, float expected, float tolerance = 1e-3f)
{
    const float difference = std::remainder(actual - expected, 360.0f);
    if (std::fabs(difference) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected << " (mod 360)";
}

class SkeletonTest : public enginetest::EngineTest {
protected:
    void TearDown() override
    {
        held_ = nullptr;  // before the leak check
        EngineTest::TearDown();
    }

    // The hero skeleton at `scale`, held until the test ends (frames may run).
    engine::SkeletonAnimation* hero(float scale = 1)
    {
        engine::SkeletonAnimation* node = engine::SkeletonAnimation::createWithFile(kHeroJson, kHeroAtlas, scale);
        held_ = node;
        return node;
    }

    // Writes `text` to a file in the test's data folder and returns its full path.
    std::string writeFile(const std::string& name, const std::string& text);

private:
    engine::RefPtr<engine::SkeletonAnimation> held_;
};

} // namespace skeletontest
