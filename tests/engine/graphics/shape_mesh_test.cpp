/*
 * Checks the triangle meshes and outlines built for circles, rounded rectangles, polylines and
 * convex polygons. Each test appends a shape to an empty or nearly empty mesh and then measures
 * the resulting vertices: distance from the centre, extent, colour or covered area. No rendering
 * is involved, so the expected values come from plain geometry. The tests of filled circles,
 * gradients and wide lines also pass the mesh through a shared check of its indices.
 */
#include "engine/graphics/shape_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vec2;
namespace shape_mesh = engine::shape_mesh;

// Indices come in threes, one triangle each, and have to name existing vertices. A failed ASSERT
// leaves only this helper, so the calling test goes on with its own checks.
void ExpectIndicesInRange(const Mesh& mesh) {
  EXPECT_EQ(mesh.indices.size() % 3, 0u);
  for (const int index : mesh.indices) {
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(mesh.vertices.size()));
  }
}

TEST(ShapeMesh, CircleRimLiesOnTheRadiusAndTheFringeFadesOut) {
  Mesh mesh;
  shape_mesh::AppendCircle(mesh, {50, 60}, 20, {1, 0, 0, 1});
  ExpectIndicesInRange(mesh);
  int solid = 0;
  int faded = 0;
  for (const engine::Vertex& v : mesh.vertices) {
    const float r = (v.position - Vec2{50, 60}).Length();
    // Alpha sorts the vertices into two rings: opaque ones on the radius of 20 and transparent
    // ones a unit further out. An opaque vertex at the centre would fail here too, its distance
    // being 0.
    if (v.color.a == 1) {
      EXPECT_NEAR(r, 20, 1e-3);
      ++solid;
    } else {
      EXPECT_EQ(v.color.a, 0);
      EXPECT_NEAR(r, 21, 0.05);
      ++faded;
    }
  }
  // One rim vertex per segment, each with its partner in the fringe; the closing segment reuses
  // the first pair instead of adding another.
  EXPECT_EQ(solid, shape_mesh::CircleSegments(20));
  EXPECT_EQ(faded, solid);
}

TEST(ShapeMesh, CircleSegmentsFollowTheSizeWithinLimits) {
  EXPECT_EQ(shape_mesh::CircleSegments(0), 12);
  EXPECT_EQ(shape_mesh::CircleSegments(1), 12);
  EXPECT_GT(shape_mesh::CircleSegments(100), shape_mesh::CircleSegments(20));
  EXPECT_EQ(shape_mesh::CircleSegments(100000), 256);
}

TEST(ShapeMesh, RoundedRectRadiusIsClampedToHalfTheShorterSide) {
  std::vector<Vec2> outline;
  // A radius of 500 is cut to 20, half of the height of 40, so the short sides become half
  // circles.
  shape_mesh::RoundedRectOutline({0, 0, 100, 40}, 500, outline);
  ASSERT_GT(outline.size(), 4u);
  for (const Vec2 p : outline) {
    EXPECT_GE(p.x, -1e-3);
    EXPECT_LE(p.x, 100 + 1e-3);
    EXPECT_GE(p.y, -1e-3);
    EXPECT_LE(p.y, 40 + 1e-3);
  }
  // The index wraps round, so the last point is also compared with the first. With the radius at
  // its limit two arcs end at the same place on each short side, where a point could easily appear
  // twice.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    EXPECT_GT((outline[i] - outline[(i + 1) % outline.size()]).SqrLength(), 1e-6f)
        << "no repeated points where the arcs meet";
  }
  // The vector still holds the earlier outline, so a size of 4 also shows that the call replaces
  // its contents.
  shape_mesh::RoundedRectOutline({0, 0, 100, 40}, 0, outline);
  EXPECT_EQ(outline.size(), 4u) << "no radius, four corners";
}

TEST(ShapeMesh, GradientRectHasTopColourAboveAndBottomColourBelow) {
  Mesh mesh;
  const Color top{1, 0, 0, 1};
  const Color bottom{0, 0, 1, 1};
  shape_mesh::AppendRoundedRect(mesh, {0, 0, 100, 100}, 10, top, bottom);
  ExpectIndicesInRange(mesh);
  for (const engine::Vertex& v : mesh.vertices) {
    // Red falls evenly from 1 at the top to 0 at the bottom, 0.75 at y = 25 for example. The clamp
    // covers vertices lying slightly outside the rectangle, which keep the colour of the nearest
    // edge.
    EXPECT_NEAR(v.color.r, 1 - std::clamp(v.position.y / 100, 0.0f, 1.0f), 0.02);
  }
}

TEST(ShapeMesh, PolylineIsAsWideAsAskedAndThinLinesFade) {
  Mesh mesh;
  const Vec2 points[] = {{0, 0}, {100, 0}};
  shape_mesh::AppendPolyline(mesh, points, false, 10, {1, 1, 1, 1}, false);
  ExpectIndicesInRange(mesh);
  float minY = 1e9f, maxY = -1e9f;
  for (const engine::Vertex& v : mesh.vertices) {
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  // The line runs level along y = 0, so its height in y is its width.
  EXPECT_FLOAT_EQ(maxY - minY, 10);

  Mesh thin;
  shape_mesh::AppendPolyline(thin, points, false, 0.25f, {1, 1, 1, 1}, false);
  ASSERT_FALSE(thin.vertices.empty());
  // A line thinner than one unit shows its width as opacity: 0.25 wide gives alpha 0.25.
  EXPECT_FLOAT_EQ(thin.vertices[0].color.a, 0.25f);
}

TEST(ShapeMesh, DegenerateShapesAddNothing) {
  Mesh mesh;
  shape_mesh::AppendCircle(mesh, {0, 0}, 0, {1, 1, 1, 1});
  shape_mesh::AppendRect(mesh, {0, 0, 0, 10}, {1, 1, 1, 1}, {1, 1, 1, 1});
  // Two equal points give a segment of no length, and so no direction to widen it in.
  const Vec2 same[] = {{5, 5}, {5, 5}};
  shape_mesh::AppendPolyline(mesh, same, false, 3, {1, 1, 1, 1}, true);
  EXPECT_TRUE(mesh.vertices.empty());
}

// The zigzag covers the polygon exactly once: n - 2 triangles over its own
// points only (the vertices before it untouched), their areas adding up to the
// polygon's, for odd and even counts and the smallest polygon.
TEST(ShapeMesh, ZigzagFillCoversTheConvexPolygonOnce) {
  for (const int n : {3, 4, 7, 12, 48}) {
    SCOPED_TRACE(n);
    Mesh mesh;
    mesh.AddVertex({-100, -100}, {1, 1, 1, 1});  // a vertex of an earlier shape
    // The polygon starts at index 1 here, so a fill that counted from 0 would pick up the stray
    // vertex.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < n; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      mesh.AddVertex({50 + 20 * std::cos(a), 40 + 20 * std::sin(a)}, {1, 1, 1, 1});
    }
    shape_mesh::AppendZigzagFill(mesh, first, n);
    ASSERT_EQ(mesh.indices.size(), static_cast<std::size_t>(3 * (n - 2)));
    EXPECT_TRUE(std::all_of(mesh.indices.begin(), mesh.indices.end(),
                            [&](int i) { return i >= first && i < first + n; }));
    // Half the absolute cross product of two sides, so the winding of a triangle does not affect
    // the sum.
    auto area = [&](int a, int b, int c) {
      const Vec2 p = mesh.vertices[a].position, q = mesh.vertices[b].position,
                 r = mesh.vertices[c].position;
      return std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    };
    float triangles = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
      triangles += area(mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]);
    float polygon = 0;
    // The reference area is a fan from the first corner, which covers a convex polygon exactly.
    // With n - 2 triangles in both, an overlap or a gap in the zigzag would make the sums differ.
    for (int i = 1; i + 1 < n; ++i)
      polygon += area(first, first + i, first + i + 1);
    EXPECT_NEAR(triangles, polygon, polygon * 1e-4f);
  }
}

}  // namespace
