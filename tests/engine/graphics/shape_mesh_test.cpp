/*
 * Checks the geometry builders by themselves, through the vertices and indices they append to a
 * mesh, with no renderer involved. A circle is a solid body at full alpha with a ring at alpha 0
 * one pixel further out, which forms the soft edge. Positions and colours are measured against the
 * shape's own formula, and shapes without extent must leave the mesh empty.
 */
#include "engine/graphics/shape_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vec2;
namespace shape_mesh = engine::shape_mesh;

// Three indices make a triangle, so the count must divide by 3. The ASSERTs stop at the first bad
// index but only leave this helper; the calling test goes on.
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
    // Every solid vertex has to lie on the rim, so the body is built from rim points alone,
    // without a vertex at the centre.
    if (v.color.a == 1) {
      EXPECT_NEAR(r, 20, 1e-3);
      ++solid;
    } else {
      EXPECT_EQ(v.color.a, 0);
      EXPECT_NEAR(r, 21, 0.05);
      ++faded;
    }
  }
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
  // The radius of 500 is cut to 40 / 2 = 20. The arcs on each short side then meet, at (0, 20) and
  // (100, 20), which is where a point could appear twice.
  shape_mesh::RoundedRectOutline({0, 0, 100, 40}, 500, outline);
  ASSERT_GT(outline.size(), 4u);
  for (const Vec2 p : outline) {
    EXPECT_GE(p.x, -1e-3);
    EXPECT_LE(p.x, 100 + 1e-3);
    EXPECT_GE(p.y, -1e-3);
    EXPECT_LE(p.y, 40 + 1e-3);
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    EXPECT_GT((outline[i] - outline[(i + 1) % outline.size()]).SqrLength(), 1e-6f)
        << "no repeated points where the arcs meet";
  }
  // The outline still holds the earlier points, so a size of 4 also shows that the call replaces
  // what was there.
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
    // Red falls with height: at y 25 it is 1 - 0.25 = 0.75. The clamp covers fringe vertices,
    // which lie slightly outside 0..100.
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
  EXPECT_FLOAT_EQ(maxY - minY, 10);

  Mesh thin;
  shape_mesh::AppendPolyline(thin, points, false, 0.25f, {1, 1, 1, 1}, false);
  ASSERT_FALSE(thin.vertices.empty());
  // A line thinner than a pixel trades width for alpha, so a width of 0.25 turns alpha 1 into
  // 0.25.
  EXPECT_FLOAT_EQ(thin.vertices[0].color.a, 0.25f);
}

TEST(ShapeMesh, DegenerateShapesAddNothing) {
  Mesh mesh;
  shape_mesh::AppendCircle(mesh, {0, 0}, 0, {1, 1, 1, 1});
  shape_mesh::AppendRect(mesh, {0, 0, 0, 10}, {1, 1, 1, 1}, {1, 1, 1, 1});
  // Two equal points have no direction, so there is no side to widen the line towards.
  const Vec2 same[] = {{5, 5}, {5, 5}};
  shape_mesh::AppendPolyline(mesh, same, false, 3, {1, 1, 1, 1}, true);
  EXPECT_TRUE(mesh.vertices.empty());
}

}  // namespace
