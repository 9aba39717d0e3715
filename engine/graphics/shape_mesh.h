#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/vertex.h"

namespace engine {

// Turns shapes into triangles, in screen pixels. Curved edges get a one-pixel
// fringe that fades to transparent, which is all the anti-aliasing SDL's
// geometry drawing needs for round bricks, balls and buttons to look smooth.
namespace shape_mesh {

// Segments used for a full circle of this radius: about one every 4 pixels of
// the rim, between 12 and 256.
int CircleSegments(float radius);

void AppendRect(Mesh& mesh, const Rect& rect, Color top, Color bottom);
// A rectangle with rounded corners; the radius is clamped to half the shorter
// side. The colour runs from `top` to `bottom`.
void AppendRoundedRect(Mesh& mesh, const Rect& rect, float radius, Color top, Color bottom);
void AppendCircle(Mesh& mesh, Vec2 center, float radius, Color color);
void AppendTriangle(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);

// Fills the convex polygon whose `count` points are the mesh's vertices from
// `first` on, in order round its edge: a zigzag from point 0 across to the far
// side, slim slabs instead of a fan of long splinters. A software rasterizer
// tests every pixel of each triangle's bounding box, so this halves its work
// on discs.
void AppendZigzagFill(Mesh& mesh, int first, int count);

// A filled convex polygon (either winding), one colour per point, with a
// fading fringe outside its edge when `antialias` is set.
void AppendConvexFill(Mesh& mesh, std::span<const Vec2> points, std::span<const Color> colors,
                      bool antialias);

// A line of `width` pixels through the points, closed into a loop when asked.
// Lines thinner than a pixel are drawn one pixel wide and fainter.
void AppendPolyline(Mesh& mesh, std::span<const Vec2> points, bool closed, float width, Color color,
                    bool antialias);

// The outline points of the shapes above, clockwise on screen.
void RoundedRectOutline(const Rect& rect, float radius, std::vector<Vec2>& out);
void CircleOutline(Vec2 center, float radius, std::vector<Vec2>& out);

}  // namespace shape_mesh

}  // namespace engine
