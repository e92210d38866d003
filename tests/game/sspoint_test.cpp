// The touch-location carrier.
#include "Classes/SSPoint.h"
#include "support/EngineFixture.h"

namespace {

// Checks that a created point starts at zero with one reference, which the autorelease pool drops,
// so the test releases nothing.
class SSPointTest : public enginetest::EngineTest {};

TEST_F(SSPointTest, StartsAtTheOriginAndIsAutoreleased)
{
    SSPoint* point = SSPoint::create();
    EXPECT_EQ(point->x, 0.0f);
    EXPECT_EQ(point->y, 0.0f);
    EXPECT_EQ(point->getReferenceCount(), 1u);
}

} // namespace
