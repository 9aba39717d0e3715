#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// One corner of a drawn triangle: position in screen pixels, colour (which
// also tints the texture) and texture coordinates from 0 to 1.
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Triangles as a vertex list and indices into it, three per triangle.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }
  int AddVertex(Vec2 position, Color color, Vec2 uv = {}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // A quadrilateral a-b-c-d (in order round its edge) as the triangles a-b-c
  // and a-c-d. SDL's software renderer turns the other split (a-b-d, b-c-d)
  // of an axis-aligned quad into a rectangle copy, which with blending and a
  // tint is several times slower than drawing the two triangles.
  void AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
};

}  // namespace engine
