// Draw nodes: the triangles a polygon, segment and dot become, and the one world-space batch
// drawn from them.
#include <cmath>

#include "engine/scene/DrawNode.h"
#include "support/EngineFixture.h"
#include "widgets_recording_renderer.h"

using namespace engine;
using widgetstest::RecordingRenderer;

namespace {

// Feeds simple shapes to a DrawNode and checks the triangles it collects, then visits the node
// with a recording renderer to see what would be drawn. Triangles are kept in the node's own space
// until clear is called; a visit applies transform and opacity to the submitted batch. Positions
// that go through arithmetic are compared within this tolerance, while copied ones must match
// exactly.
constexpr float kTolerance = 1e-4f;
const Color4F kRed{1, 0, 0, 1};
const Color4F kBlue{0, 0, 1, 1};

using DrawNodeTest = enginetest::EngineTest;

TEST_F(DrawNodeTest, PolygonIsAFanFillPlusABorderBandAroundEveryEdge)
{
    DrawNode* node = DrawNode::create();
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A border width of 0 leaves out the band, so just the fill's two triangles remain and the
    // border colour is not used.
    node->drawPolygon(square, 4, kRed, 0, kBlue);
    const auto& fillOnly = node->getTriangles();
    ASSERT_EQ(fillOnly.size(), 2u * 3);
    // Fan from the first vertex: (0, 1, 2), (0, 2, 3).
    const Vec2 fan[] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 6; ++i) {
        // Exact comparison works because fill vertices are the input points, taken over without
        // arithmetic.
        EXPECT_EQ(fillOnly[i].position, fan[i]) << "vertex " << i;
        EXPECT_EQ(fillOnly[i].color, kRed);
    }

    node->clear();
    node->drawPolygon(square, 4, kRed, 2, kBlue);
    const auto& bordered = node->getTriangles();
    // Fill 2, two per edge for the band, one bevel per corner.
    ASSERT_EQ(bordered.size(), (2u + 4 * 2 + 4) * 3);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The first six vertices are the fill, so the border starts at index 6.
    for (std::size_t i = 6; i < bordered.size(); ++i) {
        EXPECT_EQ(bordered[i].color, kBlue);
        minX = std::fmin(minX, bordered[i].position.x);
        maxX = std::fmax(maxX, bordered[i].position.x);
        minY = std::fmin(minY, bordered[i].position.y);
        maxY = std::fmax(maxY, bordered[i].position.y);
    }
    // The band is centred on the edges: one unit out, one unit in.
    EXPECT_NEAR(minX, -1, kTolerance);
    EXPECT_NEAR(maxX, 11, kTolerance);
    EXPECT_NEAR(minY, -1, kTolerance);
    EXPECT_NEAR(maxY, 11, kTolerance);
    // The first edge's band spans (0, ±1) to (10, ±1).
    const Vec2 firstBand[] = {{0, 1}, {0, -1}, {10, 1}, {0, -1}, {10, -1}, {10, 1}};
    // The width of 2 puts the sides one unit either side of the edge, and the two triangles share
    // the diagonal from (0, -1) to (10, 1).
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(bordered[6 + i].position.fuzzyEquals(firstBand[i], kTolerance)) << i;
}

TEST_F(DrawNodeTest, SegmentsAndDotsStayWithinTheirRadius)
{
    DrawNode* node = DrawNode::create();
    node->drawSegment({0, 0}, {20, 0}, 3, kRed);
    const std::size_t segmentVertices = node->getTriangles().size();
    EXPECT_GT(segmentVertices, 6u) << "a rectangle plus round caps";
    for (const auto& v : node->getTriangles()) {
        // Distance from the segment (0,0)-(20,0) never exceeds the radius, and the caps reach it.
        const float along = std::fmin(std::fmax(v.position.x, 0.0f), 20.0f);
        EXPECT_LE(v.position.distance({along, 0}), 3 + kTolerance);
    }
    bool reachesCapEnd = false;
    // The tip of the right cap lies at 20 + 3 on the segment's line; a cap that stopped short
    // would pass the distance check but fail here.
    for (const auto& v : node->getTriangles()) reachesCapEnd |= v.position.fuzzyEquals({23, 0}, kTolerance);
    EXPECT_TRUE(reachesCapEnd);

    node->clear();
    node->drawDot({5, 5}, 2, kBlue);
    ASSERT_FALSE(node->getTriangles().empty());
    EXPECT_EQ(node->getTriangles().size() % 3, 0u);
    for (const auto& v : node->getTriangles()) EXPECT_LE(v.position.distance({5, 5}), 2 + kTolerance);
}

TEST_F(DrawNodeTest, DrawSubmitsOneWorldSpaceBatchWithOpacityAndReusesItsBuffers)
{
    RecordingRenderer recorder;
    DrawNode* node = DrawNode::create();
    node->setPosition(100, 50);
    node->setScale(2);
    // 51 of 255 is 0.2, the factor expected in the alpha values below.
    node->setOpacity(51);
    const Vec2 triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    node->drawPolygon(triangle, 3, {1, 1, 1, 0.5f}, 0, kBlue);
    node->drawDot({0, 0}, 1, kRed);

    node->visit(recorder, AffineTransform::identity(), 255);
    // Polygon and dot have different colours, yet share one batch because colour is stored per
    // vertex.
    ASSERT_EQ(recorder.batches.size(), 1u);
    const auto& batch = recorder.batches.front();
    ASSERT_EQ(batch.vertices.size(), node->getTriangles().size());
    // The local point (10, 0) is scaled by 2 and moved by (100, 50), giving (120, 50); in the same
    // way (0, 10) becomes (100, 70).
    EXPECT_EQ(batch.vertices[1].position, Vec2(120, 50));
    EXPECT_EQ(batch.vertices[2].position, Vec2(100, 70));
    EXPECT_NEAR(batch.vertices[0].color.a, 0.5f * 0.2f, kTolerance);
    // The last vertex belongs to the dot, whose own alpha is 1, so the node's opacity remains as
    // it is.
    EXPECT_NEAR(batch.vertices.back().color.a, 0.2f, kTolerance);

    // Redrawing the same shapes every frame keeps both buffers where they are.
    const ColoredVertex* shapes = node->getTriangles().data();
    for (int frame = 0; frame < 3; ++frame) {
        node->clear();
        node->drawPolygon(triangle, 3, {1, 1, 1, 0.5f}, 0, kBlue);
        node->drawDot({0, 0}, 1, kRed);
        node->visit(recorder, AffineTransform::identity(), 255);
    }
    // An unchanged address means clear kept the storage and the redraws fitted into it without a
    // new allocation.
    EXPECT_EQ(node->getTriangles().data(), shapes);
}

TEST_F(DrawNodeTest, DegeneratePolygonsAreLoggedAndDrawNothing)
{
    DrawNode* node = DrawNode::create();
    const Vec2 line[] = {{0, 0}, {1, 1}};
    node->drawPolygon(line, 2, kRed, 1, kBlue);
    // The count of 5 would be enough, but the null pointer has to be rejected before a vertex is
    // read. It logs the same message, hence two lines.
    node->drawPolygon(nullptr, 5, kRed, 1, kBlue);
    EXPECT_TRUE(node->getTriangles().empty());
    EXPECT_EQ(countLogged("DrawNode: a polygon needs at least 3 vertices"), 2u);

    RecordingRenderer recorder;
    node->visit(recorder, AffineTransform::identity(), 255);
    // A node without triangles submits no batch at all, not an empty one.
    EXPECT_TRUE(recorder.batches.empty());
}

} // namespace
