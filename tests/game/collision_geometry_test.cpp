// The catch test: strict orientation, segment crossing, outline crossing, outlines in world space
// and the walk along the level's chain.
#include <cmath>
#include <vector>

#include "foundation/MathUtils.h"
#include "levelobjects_fixture.h"

namespace {

using engine::Vec2;
using nembrisk::MathUtils;

// Three points in the order they are walked, and whether the turn at b goes to the left.
struct TurnCase {
    Vec2 a, b, c;
    bool ccw;
};

TEST(Orientation, IsStrictlyCounterClockwise)
{
    // The sign of the cross product of AB and AC tells the turn: (5, 5) gives 50, (5, -5) gives
    // -50, and points on one line give 0, which must count as false.
    const TurnCase cases[] = {
        {{0, 0}, {10, 0}, {5, 5}, true},
        {{0, 0}, {10, 0}, {5, -5}, false},
        {{0, 0}, {10, 0}, {20, 0}, false},  // on one line
        {{0, 0}, {10, 0}, {10, 0}, false},  // a repeated point
        {{5, 5}, {0, 0}, {10, 0}, true},
    };
    for (const TurnCase& c : cases) {
        EXPECT_EQ(MathUtils::ccw(c.a, c.b, c.c), c.ccw) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " " << c.c.x << "," << c.c.y;
    }
}

// Segment AB against segment CD; `what` names the case in a failure.
struct SegmentCase {
    const char* what;
    Vec2 a, b, c, d;
    bool crosses;
};

TEST(SegmentCrossing, OnlyProperCrossingsAndOneSidedEndTouchesCount)
{
    // In the short case AB ends at (4, 4), where x + y is 8, while CD lies on x + y = 10, so the
    // lines would meet but the segments do not. In the last case C lies on AB and counts as no
    // left turn while D is one, so the two ends differ and a crossing is reported; with D at (20,
    // -5) neither is a left turn.
    const SegmentCase cases[] = {
        {"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"apart", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false},
        {"parallel on one line, overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
        {"on one line, meeting end to end", {0, 0}, {10, 0}, {10, 0}, {20, 0}, false},
        {"short of the other", {0, 0}, {4, 4}, {0, 10}, {10, 0}, false},
        // The strict test is one-sided for touching ends: a segment leaving the shared end point
        // clockwise of AB does not count, one leaving counter-clockwise does.
        {"sharing an end, turning clockwise", {0, 0}, {10, 0}, {10, 0}, {20, -5}, false},
        {"sharing an end, turning counter-clockwise", {0, 0}, {10, 0}, {10, 0}, {20, 5}, true},
    };
    for (const SegmentCase& c : cases) {
        EXPECT_EQ(MathUtils::linesInterect(c.a, c.b, c.c, c.d), c.crosses) << c.what;
    }
}

// Corners in counter-clockwise order. The closing edge from the last corner to the first is not
// stored but is part of the outline.
const Vec2 kSquare[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(PolygonCrossing, OnlyOutlinesCount)
{
    // One outline wholly within the other is no touch, whichever of them is the larger: `inside`
    // lies in the square and `around` encloses it, and no edges meet in either case.
    const Vec2 inside[] = {{4, 4}, {6, 4}, {5, 6}};
    const Vec2 acrossTheLastEdge[] = {{-2, 4}, {2, 4}, {0, 6}};  // crosses the edge from (0, 10) back to (0, 0)
    const Vec2 outside[] = {{20, 20}, {30, 20}, {25, 30}};
    const Vec2 around[] = {{-10, -10}, {30, -10}, {5, 30}};
    EXPECT_FALSE(MathUtils::polygonsIntersect(kSquare, 4, inside, 3));
    EXPECT_FALSE(MathUtils::polygonsIntersect(kSquare, 4, outside, 3));
    EXPECT_FALSE(MathUtils::polygonsIntersect(kSquare, 4, around, 3));
    EXPECT_TRUE(MathUtils::polygonsIntersect(kSquare, 4, acrossTheLastEdge, 3));
    // The same pair the other way round, as the answer must not depend on which polygon comes
    // first.
    EXPECT_TRUE(MathUtils::polygonsIntersect(acrossTheLastEdge, 3, kSquare, 4));
    EXPECT_FALSE(MathUtils::polygonsIntersect(kSquare, 0, acrossTheLastEdge, 3)) << "an empty polygon touches nothing";
    // With a count of zero the pointer must not be read, so null is allowed.
    EXPECT_FALSE(MathUtils::polygonsIntersect(nullptr, 0, acrossTheLastEdge, 3));
}

class CollisionTest : public gametest::LevelObjectTest {
protected:
    // Copies the points out, so that an outline taken earlier can still be compared after the
    // object has been changed and asked again.
    std::vector<Vec2> polygonOf(LevelObject* object)
    {
        Vec2* points = object->getCollisionPolygon();
        return {points, points + object->getNumberOfPolygonPoint()};
    }
    // A triangle of the claw's mouth size (or `scale` times it) around `at`.
    static std::vector<Vec2> triangleAt(Vec2 at, float scale = 1)
    {
        // The triangle is 18 wide and 15 high with `at` halfway up; a scale of 0.5 makes it 9 by
        // 7.5.
        return {at + Vec2(-9, -7.5f) * scale, at + Vec2(9, -7.5f) * scale, at + Vec2(0, 7.5f) * scale};
    }
};

// One kind of object and the number of its outline points. `make` is a plain function pointer, so
// the lambdas in the table cannot capture and get the fixture as an argument instead.
struct CountCase {
    const char* what;
    LevelObject* (*make)(gametest::LevelObjectTest&);
    int points;
};

TEST_F(CollisionTest, EveryKindAndVariantHasItsPointCount)
{
    // Each lambda names LevelObject* as its return type: make gives a different class each time,
    // and the function pointer in the table takes only that exact type. The variants with 0 points
    // are values for which the object has no outline.
    const CountCase cases[] = {
        {"diamond", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<GemSprite>(); }, 13},
        {"gold 0", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<GoldSprite>({{"size", 0}}); }, 30},
        {"gold 1", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<GoldSprite>({{"size", 1}}); }, 33},
        {"gold 2", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<GoldSprite>({{"size", 2}}); }, 30},
        {"gold 3", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<GoldSprite>({{"size", 3}}); }, 33},
        {"stone 0", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<StoneSprite>({{"type", 0}}); }, 22},
        {"stone 1", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<StoneSprite>({{"type", 1}}); }, 30},
        {"stone 2", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<StoneSprite>({{"type", 2}}); }, 0},
        {"bone 0", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<BoneSprite>({{"boneType", 0}}); }, 11},
        {"bone 1", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<BoneSprite>({{"boneType", 1}}); }, 12},
        {"bone 2", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<BoneSprite>({{"boneType", 2}}); }, 18},
        {"bone 3", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<BoneSprite>({{"boneType", 3}}); }, 0},
        {"skull", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<SkullSprite>(); }, 19},
        {"mouse 0", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<MouseSprite>({{"type", 0}}); }, 18},
        {"mouse 1", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<MouseSprite>({{"type", 1}}); }, 18},
        {"TNT", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<TNTSprite>(); }, 33},
        {"treasure bag", [](gametest::LevelObjectTest& t) -> LevelObject* { return t.make<TreasureBagSprite>(); }, 29},
    };
    for (const CountCase& c : cases) {
        LevelObject* object = c.make(*this);
        EXPECT_EQ(object->getNumberOfPolygonPoint(), c.points) << c.what;
        // An object without points has no edges to cross, so the walk must pass it over rather
        // than return it.
        if (c.points == 0) {
            EXPECT_EQ(object->polygonCollide(triangleAt({0, 0}).data(), 3), nullptr) << c.what << " can never be touched";
        }
    }
}

TEST_F(CollisionTest, TheOutlineIsTheOffsetsAroundTheCentreInWorldSpace)
{
    GemSprite* diamond = make<GemSprite>({}, "diamond-0.png");
    // A parent with its own position and scale, so the outline is right only if the whole chain of
    // transforms is applied and not just the object's own.
    auto* holder = engine::Node::create();
    holder->setPosition(40, 30);
    holder->setScale(2);
    stage->addChild(holder);
    place(diamond, {100, 50}, holder);
    diamond->setRotation(90);  // clockwise on screen: (x, y) turns to (y, -x)

    const std::vector<Vec2> outline = polygonOf(diamond);
    ASSERT_EQ(outline.size(), 13u);
    // The centre sits on the position (anchor at the middle): first offset (-0.25, -4.25).
    const Vec2 expected = Vec2(40, 30) + (Vec2(100, 50) + Vec2(-4.25f, 0.25f)) * 2;
    // Traced through: the turned offset (-4.25, 0.25) on (100, 50) is (95.75, 50.25), doubled by
    // the holder (191.5, 100.5), and moved by (40, 30) gives (231.5, 130.5).
    EXPECT_NEAR(outline[0].x, expected.x, 1e-3);
    EXPECT_NEAR(outline[0].y, expected.y, 1e-3);

    diamond->setFlipX(true);
    EXPECT_EQ(polygonOf(diamond), outline) << "mirroring the picture keeps the outline";
}

TEST_F(CollisionTest, ANuggetScaledByTwoHasTwiceTheOutlineOfTheSmallOne)
{
    // Both nuggets get the same picture, so their centres are found alike and only the scale and
    // the size variant differ.
    GoldSprite* small = place(make<GoldSprite>({{"size", 0}}, "gold-1-0.png"), {100, 100});
    GoldSprite* big = place(make<GoldSprite>({{"size", 2}}, "gold-1-0.png"), {300, 200});
    big->setScale(2);
    const std::vector<Vec2> smallOutline = polygonOf(small);
    const std::vector<Vec2> bigOutline = polygonOf(big);
    ASSERT_EQ(bigOutline.size(), smallOutline.size());
    for (std::size_t i = 0; i < bigOutline.size(); ++i) {
        // Taking off the position leaves the offset from the centre, the part that the scale must
        // double.
        const Vec2 s = smallOutline[i] - small->getPosition();
        const Vec2 b = bigOutline[i] - big->getPosition();
        EXPECT_NEAR(b.x, 2 * s.x, 1e-3) << i;
        EXPECT_NEAR(b.y, 2 * s.y, 1e-3) << i;
    }
    // The loop compares the two outlines only with each other; this pins one true offset, so an
    // error common to both would still be noticed.
    EXPECT_NEAR(smallOutline[0].y - small->getPositionY(), -24.75f, 1e-3);
}

TEST_F(CollisionTest, ATriangleInsideTouchesOnlyWhenAnEdgeCrossesTheOutline)
{
    SkullSprite* skull = place(make<SkullSprite>({}, "TNT-fragment.png"), {200, 200});
    EXPECT_EQ(skull->polygonCollide(triangleAt({200, 200}, 0.5f).data(), 3), nullptr) << "wholly inside";
    EXPECT_EQ(skull->polygonCollide(triangleAt({200, 250}).data(), 3), nullptr) << "wholly outside";
    // The outline's top reaches 14.125 above the centre: a small triangle centred 14 above crosses it.
    EXPECT_EQ(skull->polygonCollide(triangleAt({200, 214}, 0.5f).data(), 3), skull);
}

TEST_F(CollisionTest, TheWalkReturnsTheFirstVisibleTouchedObjectInEntryOrder)
{
    // The walk starts at this object and goes on to those that entered after it. It stands 100
    // units from the claw, so it is never the answer itself.
    StoneSprite* first = place(make<StoneSprite>({{"type", 0}}, "TNT-fragment.png"), {100, 100});
    SkullSprite* hidden = place(make<SkullSprite>({}, "TNT-fragment.png"), {200, 100});
    TNTSprite* under = place(make<TNTSprite>({}, "TNT-fragment.png"), {200, 100});
    TNTSprite* overlapping = place(make<TNTSprite>({}, "TNT-fragment.png"), {205, 100});
    hidden->setVisible(false);
    // The triangle covers x from 191 to 209 and y from 107.5 to 122.5, which reaches the outlines
    // of all three objects placed around (200, 100).
    const std::vector<Vec2> claw = triangleAt({200, 115});

    EXPECT_EQ(first->polygonCollide(claw.data(), 3), under) << "the invisible skull is skipped, the earlier barrel wins";
    under->setVisible(false);
    EXPECT_EQ(first->polygonCollide(claw.data(), 3), overlapping);
    overlapping->setVisible(false);
    EXPECT_EQ(first->polygonCollide(claw.data(), 3), nullptr);
    // Shown again, the skull is caught, which proves that it was under the claw all along and was
    // passed over only for being invisible. The barrels must be hidden by now to make that clear.
    hidden->setVisible(true);
    EXPECT_EQ(first->polygonCollide(claw.data(), 3), hidden);
}

TEST_F(CollisionTest, TheWalkFollowsObjectsThatMovedOrWhoseParentMovedSinceTheLastTest)
{
    // The walk keeps each object's outline box until the object moves: a stale box would pass
    // over an object that came under the claw, or catch one that left.
    StoneSprite* stone = place(make<StoneSprite>({{"type", 0}}, "TNT-fragment.png"), {100, 100});
    // The claw stays where it is for the whole test, its base at y = 104.5; only the stone or its
    // parent moves.
    const std::vector<Vec2> claw = triangleAt({300, 112});
    EXPECT_EQ(stone->polygonCollide(claw.data(), 3), nullptr) << "far from the claw";
    // The test before this has already made the walk work out a box at the old place, so the move
    // has to make that box invalid.
    stone->setPosition(300, 100);
    EXPECT_EQ(stone->polygonCollide(claw.data(), 3), stone) << "moved under the claw";
    // The outline shrinks towards the centre at (300, 100), below the claw's base. The position is
    // unchanged here, so a check for a new position alone would miss it.
    stone->setScale(0.2f);
    EXPECT_EQ(stone->polygonCollide(claw.data(), 3), nullptr) << "shrunk away from the claw's edge";
    stone->setScale(1);
    EXPECT_EQ(stone->polygonCollide(claw.data(), 3), stone);
    ASSERT_NE(stone->getParent(), nullptr);
    // Nothing on the stone itself changes: its own position is still (300, 100), and only its
    // place in the world is 200 higher.
    stone->getParent()->setPosition(stone->getParent()->getPosition() + Vec2(0, 200));
    EXPECT_EQ(stone->polygonCollide(claw.data(), 3), nullptr) << "its parent moved it away";
}

TEST(PolygonCrossing, OutlinesWhoseBoxesAreApartNeverCross)
{
    // The square ends at x = 10. These triangles begin one unit beyond it, exactly on it, and one
    // unit within it.
    const Vec2 farRight[] = {{11, 4}, {20, 4}, {15, 6}};
    const Vec2 touchingTheRightSide[] = {{10, 4}, {20, 4}, {15, 6}};
    const Vec2 poking[] = {{9, 4}, {20, 4}, {15, 6}};
    EXPECT_FALSE(MathUtils::boundsOf(kSquare, 4).overlaps(MathUtils::boundsOf(farRight, 3)));
    EXPECT_FALSE(MathUtils::polygonsIntersect(kSquare, 4, farRight, 3));
    EXPECT_TRUE(MathUtils::boundsOf(kSquare, 4).overlaps(MathUtils::boundsOf(touchingTheRightSide, 3)))
        << "boxes that share a side still go on to the edge tests";
    // Whether touching counts is left to the edge test; what is fixed here is that the box test in
    // front of it does not change the answer.
    EXPECT_EQ(MathUtils::polygonsIntersect(kSquare, 4, touchingTheRightSide, 3), MathUtils::edgesCross(kSquare, 4, touchingTheRightSide, 3));
    EXPECT_TRUE(MathUtils::polygonsIntersect(kSquare, 4, poking, 3));
    // The square's own corners are passed with a count of zero, so the box must follow the count
    // and not the array.
    EXPECT_FALSE(MathUtils::boundsOf(kSquare, 0).overlaps(MathUtils::boundsOf(kSquare, 4))) << "an empty polygon has an empty box";
}

TEST_F(CollisionTest, TheRectangleIsCentredOnThePositionLessTheInsets)
{
    TNTSprite* barrel = place(make<TNTSprite>({}, "TNT-fragment.png"), {100, 80});
    barrel->setScale(2);
    const engine::Size size = barrel->getContentSize() * 2;
    // Each inset is a total, half of it taken from either side, and it is applied after the scale.
    // A barrel 60 by 80 once doubled would give a rectangle 56 by 74 with its corner at (72, 43).
    EXPECT_EQ(barrel->getCollisionRectangle(4, 6), engine::Rect(100 - (size.width - 4) / 2, 80 - (size.height - 6) / 2, size.width - 4, size.height - 6));
    EXPECT_EQ(barrel->getCollisionRectangle(), barrel->getCollisionRectangle(0, 0));
}

} // namespace
