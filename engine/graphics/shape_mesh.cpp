/*
 * Builds triangle meshes for rectangles, rounded rectangles, circles, convex polygons and lines by
 * appending to the caller's Mesh, so several shapes can share one. Each shape notes the current
 * vertex count first and indexes from there, which requires its vertices to stay contiguous and in
 * outline order. Filled curves lay down a solid interior, then AppendFringe surrounds it with a
 * ring fading to zero alpha; lines carry their fade inside their own strips. Both rely on Miters
 * for offset directions, and Miters needs neighbouring points to be distinct, hence the Dedupe
 * calls before it.
 */
#include "engine/graphics/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::shape_mesh {

namespace {

// Width in pixels of the fading rim. AppendPolyline also takes half of it off each side of its
// solid core.
constexpr float kFringe = 1.0f;
// Cap on an offset's length as a multiple of the wanted distance. It takes over once the cosine of
// half the turn falls to 0.25, a turn of about 151 degrees.
constexpr float kMaxMiter = 4.0f;

// Keeps red, green and blue, so interpolating towards the rim changes the alpha alone and the edge
// does not darken.
Color Transparent(Color c) {
  return {c.r, c.g, c.b, 0};
}

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Turns an edge a quarter turn. With y down, the top edge of a clockwise outline, (1, 0), gives
// (0, -1), which points up and out of the shape.
Vec2 Perp(Vec2 v) {
  return {v.y, -v.x};
}
float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// Shoelace sum over the closed outline. With y down it is positive for clockwise points: the unit
// square (0,0), (1,0), (1,1), (0,1) gives 1. AppendFringe uses just the sign.
float SignedArea(std::span<const Vec2> points) {
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Outward offset direction at each point, scaled so that moving a point by
// `d * offset[i]` moves both adjacent edges by d (a miter, capped for spikes).
// `sign` turns the edge normals outwards for the polygon's winding.
void Miters(std::span<const Vec2> points, bool closed, float sign, std::vector<Vec2>& out) {
  const std::size_t n = points.size();
  out.assign(n, Vec2{});
  // Normal of the edge that starts at `from`; the modulo lets the last point's edge run back to
  // the first.
  auto edgeNormal = [&](std::size_t from) {
    const Vec2 edge = points[(from + 1) % n] - points[from];
    return Perp(edge.Normalized()) * sign;
  };
  for (std::size_t i = 0; i < n; ++i) {
    // The ends of an open line have one edge each, so that edge's normal stands in for the missing
    // neighbour and the line is cut off square.
    const bool hasPrev = closed || i > 0;
    const bool hasNext = closed || i + 1 < n;
    // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0.
    const Vec2 prev = hasPrev ? edgeNormal((i + n - 1) % n) : edgeNormal(i);
    const Vec2 next = hasNext ? edgeNormal(i) : prev;
    Vec2 miter = (prev + next).Normalized();
    // Where the line doubles straight back the two normals cancel out, leaving no direction; the
    // next edge's normal serves instead, at scale 1.
    if (miter.SqrLength() == 0) miter = next;
    // Cosine of half the turn. At a right-angled corner it is about 0.707, so the scale is about
    // 1.414 and both edges still move by the full distance.
    const float cosHalf = Dot(miter, next);
    const float scale = cosHalf > 1.0f / kMaxMiter ? 1.0f / cosHalf : kMaxMiter;
    out[i] = miter * scale;
  }
}

// Drops points that repeat their predecessor (arcs that meet, zero radii), so
// every edge has a direction.
void Dedupe(std::vector<Vec2>& points) {
  std::vector<Vec2> kept;
  kept.reserve(points.size());
  for (const Vec2 p : points) {
    // The limit is a squared length, so points within 0.001 pixel of the last kept one are
    // dropped.
    if (kept.empty() || (p - kept.back()).SqrLength() > 1e-6f) kept.push_back(p);
  }
  // Compares across the seam as well: in a closed outline the last point's edge leads back to the
  // first, so those two must differ too.
  while (kept.size() > 1 && (kept.front() - kept.back()).SqrLength() <= 1e-6f)
    kept.pop_back();
  points = std::move(kept);
}

// Adds segments + 1 points, both ends included; `segments` must not be zero, as it divides.
// Growing angles run clockwise on screen because y points down.
void AppendArc(Vec2 center, float radius, float from, float to, int segments,
               std::vector<Vec2>& out) {
  for (int i = 0; i <= segments; ++i) {
    const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius});
  }
}

// A ring of quads from a convex outline (already in the mesh from vertex
// `first` on) out to a transparent copy one pixel further out.
void AppendFringe(Mesh& mesh, int first, std::span<const Vec2> points,
                  std::span<const Color> colors) {
  const std::size_t n = points.size();
  // Makes the normals point outwards for either winding; with the wrong sign the fringe would fall
  // inside the fill.
  const float sign = SignedArea(points) > 0 ? 1.0f : -1.0f;
  std::vector<Vec2> miters;
  Miters(points, true, sign, miters);
  const int outer = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    mesh.AddVertex(points[i] + miters[i] * kFringe, Transparent(colors[i]));
  }
  for (std::size_t i = 0; i < n; ++i) {
    // Wraps the last quad back to the first point, closing the ring.
    const int j = static_cast<int>((i + 1) % n);
    const int ii = static_cast<int>(i);
    mesh.AddQuad(first + ii, first + j, outer + j, outer + ii);
  }
}

}  // namespace

// Radius 10 has a rim of 62.8 pixels, hence 16 segments; radius 200 would need 315 and is held at
// 256. A negative radius counts as 0 and gives 12.
int CircleSegments(float radius) {
  const float rim = 2 * std::numbers::pi_v<float> * std::max(radius, 0.0f);
  return std::clamp(static_cast<int>(std::ceil(rim / 4.0f)), 12, 256);
}

void AppendRect(Mesh& mesh, const Rect& rect, Color top, Color bottom) {
  if (rect.Empty()) return;
  const int a = mesh.AddVertex({rect.Left(), rect.Top()}, top);
  const int b = mesh.AddVertex({rect.Right(), rect.Top()}, top);
  const int c = mesh.AddVertex({rect.Right(), rect.Bottom()}, bottom);
  const int d = mesh.AddVertex({rect.Left(), rect.Bottom()}, bottom);
  mesh.AddQuad(a, b, c, d);
}

void RoundedRectOutline(const Rect& rect, float radius, std::vector<Vec2>& out) {
  out.clear();
  const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  // A radius of half a pixel or less would not show, so the four plain corners do.
  if (r <= 0.5f) {
    out = {{rect.Left(), rect.Top()},
           {rect.Right(), rect.Top()},
           {rect.Right(), rect.Bottom()},
           {rect.Left(), rect.Bottom()}};
    return;
  }
  constexpr float kPi = std::numbers::pi_v<float>;
  // Segments per quarter arc: radius 10 gives 16 / 4 = 4, so 5 points per corner.
  const int segments = std::max(2, CircleSegments(r) / 4);
  // Clockwise on screen (y down): top-left, top-right, bottom-right, bottom-left.
  AppendArc({rect.Left() + r, rect.Top() + r}, r, kPi, 1.5f * kPi, segments, out);
  AppendArc({rect.Right() - r, rect.Top() + r}, r, 1.5f * kPi, 2 * kPi, segments, out);
  AppendArc({rect.Right() - r, rect.Bottom() - r}, r, 0, 0.5f * kPi, segments, out);
  AppendArc({rect.Left() + r, rect.Bottom() - r}, r, 0.5f * kPi, kPi, segments, out);
  // When the radius is half a side, neighbouring arcs end and start on the same point. A 20 x 20
  // rect with radius 10 gets 20 points, of which 16 remain.
  Dedupe(out);
}

void CircleOutline(Vec2 center, float radius, std::vector<Vec2>& out) {
  out.clear();
  const int segments = CircleSegments(radius);
  // Stops one step short of the full turn, so the first point is not repeated and no Dedupe is
  // needed.
  for (int i = 0; i < segments; ++i) {
    const float angle =
        2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius});
  }
}

void AppendRoundedRect(Mesh& mesh, const Rect& rect, float radius, Color top, Color bottom) {
  if (rect.Empty()) return;
  const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  if (r <= 0.5f) {
    AppendRect(mesh, rect, top, bottom);
    return;
  }
  // Past the check above, r exceeds 0.5 and so the height exceeds 1, which keeps this division
  // sound. Colouring by y alone makes bands, corner fans and fringe agree where they meet.
  auto colorAt = [&](float y) { return Lerp(top, bottom, (y - rect.y) / rect.height); };
  // The body as three bands, then the corners as small fans around their
  // arcs' centres. A software rasterizer tests every pixel of a triangle's
  // bounding box, so a fan over the whole outline would cost it several
  // times the shape's area.
  const float x0 = rect.Left(), x1 = rect.Left() + r, x2 = rect.Right() - r, x3 = rect.Right();
  const float y0 = rect.Top(), y1 = rect.Top() + r, y2 = rect.Bottom() - r, y3 = rect.Bottom();
  auto band = [&](float left, float upper, float right, float lower) {
    // A band vanishes when the corners use up its side, as the middle one does when r is half the
    // height.
    if (right - left <= 0 || lower - upper <= 0) return;
    const Color cu = colorAt(upper);
    const Color cl = colorAt(lower);
    const int a = mesh.AddVertex({left, upper}, cu);
    const int b = mesh.AddVertex({right, upper}, cu);
    const int c = mesh.AddVertex({right, lower}, cl);
    const int d = mesh.AddVertex({left, lower}, cl);
    mesh.AddQuad(a, b, c, d);
  };
  // The middle band spans the full width; the top and bottom ones fit between the corners, so
  // nothing overlaps and a translucent colour is not blended twice.
  band(x0, y1, x3, y2);
  band(x1, y0, x2, y1);
  band(x1, y2, x2, y3);

  constexpr float kPi = std::numbers::pi_v<float>;
  const int segments = std::max(2, CircleSegments(r) / 4);
  const Vec2 centers[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  // Same order as `centers`, each arc a quarter turn on from the one before, so the joined arcs
  // form one clockwise outline.
  const float startAngles[] = {kPi, 1.5f * kPi, 0, 0.5f * kPi};
  std::vector<Vec2> outline;
  std::vector<Vec2> arc;
  for (int k = 0; k < 4; ++k) {
    arc.clear();
    AppendArc(centers[k], r, startAngles[k], startAngles[k] + 0.5f * kPi, segments, arc);
    const int center = mesh.AddVertex(centers[k], colorAt(centers[k].y));
    const int base = static_cast<int>(mesh.vertices.size());
    for (const Vec2 p : arc)
      mesh.AddVertex(p, colorAt(p.y));
    // The arc holds segments + 1 points, so base + i + 1 stays within it.
    for (int i = 0; i < segments; ++i)
      mesh.AddTriangle(center, base + i, base + i + 1);
    outline.insert(outline.end(), arc.begin(), arc.end());
  }
  Dedupe(outline);
  std::vector<Color> colors;
  colors.reserve(outline.size());
  for (const Vec2 p : outline)
    colors.push_back(colorAt(p.y));
  // The outline goes in again as one unbroken run, because AppendFringe counts on from `first` and
  // the fans' vertices have centres in between.
  const int first = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i < outline.size(); ++i)
    mesh.AddVertex(outline[i], colors[i]);
  AppendFringe(mesh, first, outline, colors);
}

void AppendCircle(Mesh& mesh, Vec2 center, float radius, Color color) {
  // Written this way round so that NaN is turned away along with zero and negative radii.
  if (!(radius > 0)) return;
  std::vector<Vec2> outline;
  CircleOutline(center, radius, outline);
  const std::vector<Color> colors(outline.size(), color);
  AppendConvexFill(mesh, outline, colors, true);
}

void AppendTriangle(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
  const int ia = mesh.AddVertex(a, ca);
  const int ib = mesh.AddVertex(b, cb);
  const int ic = mesh.AddVertex(c, cc);
  mesh.AddTriangle(ia, ib, ic);
}

// Yields count - 2 triangles, moving the low and the high end in by turns. Five points give 0-1-4,
// 1-3-4 and 1-2-3; fewer than three give none.
void AppendZigzagFill(Mesh& mesh, int first, int count) {
  int lo = 0;
  int hi = count - 1;
  bool advanceLow = true;
  while (hi - lo > 1) {
    if (advanceLow) {
      mesh.AddTriangle(first + lo, first + lo + 1, first + hi);
      ++lo;
    } else {
      mesh.AddTriangle(first + lo, first + hi - 1, first + hi);
      --hi;
    }
    advanceLow = !advanceLow;
  }
}

void AppendConvexFill(Mesh& mesh, std::span<const Vec2> points, std::span<const Color> colors,
                      bool antialias) {
  const std::size_t n = points.size();
  // Too few points or colours leave the mesh untouched; surplus colours are ignored.
  if (n < 3 || colors.size() < n) return;
  const int first = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i < n; ++i)
    mesh.AddVertex(points[i], colors[i]);
  AppendZigzagFill(mesh, first, static_cast<int>(n));
  if (antialias) AppendFringe(mesh, first, points, colors);
}

void AppendPolyline(Mesh& mesh, std::span<const Vec2> points, bool closed, float width, Color color,
                    bool antialias) {
  std::vector<Vec2> pts(points.begin(), points.end());
  Dedupe(pts);
  const std::size_t n = pts.size();
  if (n < 2 || !(width > 0)) return;
  if (width < 1) {
    color.a *= width;
    width = 1;
  }
  const float half = width * 0.5f;
  // With a fringe the solid core is half a pixel narrower on each side, so the
  // line keeps its width to the eye.
  const float core = antialias ? std::max(0.0f, half - kFringe * 0.5f) : half;
  // At width 4 the core reaches 1.5 and the edge 2.5 from the middle, so the fade is half done at
  // the true border, 2. At width 1 the core shrinks to 0.
  const float edge = antialias ? core + kFringe : core;
  std::vector<Vec2> miters;
  // The sign does not matter here, since the offsets are applied to both sides of the line.
  Miters(pts, closed, 1.0f, miters);

  // Four vertices per point across the line: faded, solid, solid, faded.
  const int first = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    mesh.AddVertex(pts[i] + miters[i] * edge, antialias ? Transparent(color) : color);
    mesh.AddVertex(pts[i] + miters[i] * core, color);
    mesh.AddVertex(pts[i] - miters[i] * core, color);
    mesh.AddVertex(pts[i] - miters[i] * edge, antialias ? Transparent(color) : color);
  }
  const std::size_t segments = closed ? n : n - 1;
  const int strips = antialias ? 3 : 1;
  // Without a fringe the outer vertices coincide with the core's, so just the middle strip, 1 to
  // 2, is drawn; the four-per-point layout stays the same either way.
  const int startStrip = antialias ? 0 : 1;
  for (std::size_t s = 0; s < segments; ++s) {
    const int a = first + static_cast<int>(s) * 4;
    // The modulo matters for a closed line, whose last segment returns to point 0.
    const int b = first + static_cast<int>((s + 1) % n) * 4;
    for (int k = startStrip; k < startStrip + strips; ++k)
      mesh.AddQuad(a + k, b + k, b + k + 1, a + k + 1);
  }
}

}  // namespace engine::shape_mesh
