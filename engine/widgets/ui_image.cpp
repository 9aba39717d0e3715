/*
 * Draws a rectangle on screen as a sprite, a gradient or a flat colour, with an optional outline.
 * DrawGraphic turns canvas units into pixels and picks the path: the whole body, the body under a
 * clip for edge fills, or DrawRadial's triangle fan for a sweep. DrawBody receives the full
 * rectangle even for an edge fill, so the fill uncovers the picture instead of squeezing it.
 */
#include "engine/widgets/ui_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/shape_mesh.h"
#include "engine/graphics/vertex.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Where a ray from `origin` along `direction` leaves a convex outline.
Vec2 RayExit(Vec2 origin, Vec2 direction, const std::vector<Vec2>& outline) {
  float best = -1;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    const Vec2 edge = b - a;
    // Solves origin + t * direction = a + u * edge. A value near zero means the ray runs parallel
    // to this edge.
    const float denominator = Cross(direction, edge);
    if (std::abs(denominator) < 1e-9f) continue;
    const Vec2 toA = a - origin;
    const float t = Cross(toA, edge) / denominator;
    const float u = Cross(toA, direction) / denominator;
    // u is the place along the edge, from 0 to 1; the slack keeps a ray through a corner from
    // slipping between two edges. The nearest hit in front of the origin wins.
    if (t > 0 && u >= -1e-4f && u <= 1 + 1e-4f && (best < 0 || t < best)) best = t;
  }
  return best < 0 ? origin : origin + direction * best;
}

}  // namespace

Rect UIImage::FilledPart(const engine::Rect& screen, FillMethod method, int origin, float amount) {
  const float share = std::clamp(amount, 0.0f, 1.0f);
  engine::Rect part = screen;
  if (method == FillMethod::Horizontal) {
    // For a rectangle 200 wide at x = 0 and an amount of 0.25 the part is 50 wide; origin 1 moves
    // its left edge to 150.
    part.width = screen.width * share;
    if (origin == 1) part.x = screen.Right() - part.width;
  } else if (method == FillMethod::Vertical) {
    // Screen y runs down: a fill from the bottom keeps the lower part.
    part.height = screen.height * share;
    if (origin != 1) part.y = screen.Bottom() - part.height;
  }
  return part;
}

void UIImage::DrawGraphic(const DrawArgs& args) {
  const engine::Rect screen = GetRect().ScreenRect();
  if (screen.Empty()) return;
  const Color tint = Tinted(color, args.alpha);
  const float pixels = GetRect().PixelsPerUnit();
  const float radius = cornerRadius * pixels;
  if (type == Type::Filled && fillAmount < 1) {
    if (fillAmount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
      DrawRadial(args.renderer, screen, tint, radius);
      return;
    }
    args.renderer.PushClip(FilledPart(screen, fillMethod, fillOrigin, fillAmount));
    DrawBody(args.renderer, screen, tint, radius, args.alpha);
    args.renderer.PopClip();
    return;
  }
  DrawBody(args.renderer, screen, tint, radius, args.alpha);
}

void UIImage::DrawBody(Renderer& renderer, const engine::Rect& screen, Color tint, float radius,
                       float alpha) const {
  if (sprite) {
    sprite->Draw(renderer, screen, tint);
  } else if (gradientBottom) {
    // Not tested for alpha like the flat fill: a clear top may still fade into a visible bottom.
    renderer.FillRectGradient(screen, tint, Tinted(*gradientBottom, alpha), radius);
  } else if (tint.a > 0) {
    renderer.FillRect(screen, tint, radius);
  }
  if (outlineWidth > 0) {
    const float width = outlineWidth * GetRect().PixelsPerUnit();
    // Inset by half the width, so a stroke centred on this rectangle ends at the image's edge:
    // width 4 on a side of 100 gives 96, starting 2 in.
    const engine::Rect inset{screen.x + width * 0.5f, screen.y + width * 0.5f, screen.width - width,
                             screen.height - width};
    renderer.StrokeRect(inset, Tinted(outlineColor, alpha), width,
                        std::max(0.0f, radius - width * 0.5f));
  }
}

void UIImage::DrawRadial(Renderer& renderer, const engine::Rect& screen, Color tint,
                         float radius) const {
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  std::vector<Vec2> outline;
  if (radius > 0) {
    shape_mesh::RoundedRectOutline(screen, radius, outline);
  } else {
    outline = {{screen.Left(), screen.Top()},
               {screen.Right(), screen.Top()},
               {screen.Right(), screen.Bottom()},
               {screen.Left(), screen.Bottom()}};
  }
  const Vec2 center = screen.Center();
  // Screen y runs down, so a growing angle turns clockwise on the screen.
  static constexpr float kStart[] = {std::numbers::pi_v<float> / 2, 0,
                                     -std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>};
  const float start = kStart[std::clamp(fillOrigin, 0, 3)];
  const float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * kTau;
  const float turn = fillClockwise ? 1.0f : -1.0f;
  // Angle of a point measured from the start in the fill's direction, from 0 up to a full turn.
  // The lambda below goes the other way, from such an angle to a point on the rim.
  const auto along = [&](Vec2 p) {
    float a = (std::atan2(p.y - center.y, p.x - center.x) - start) * turn;
    a = std::fmod(a, kTau);
    // fmod keeps the sign of its input, so a negative angle moves up one turn.
    if (a < 0) a += kTau;
    return a;
  };
  const auto at = [&](float a) {
    const float angle = start + a * turn;
    return RayExit(center, {std::cos(angle), std::sin(angle)}, outline);
  };
  struct Point {
    float angle;
    Vec2 position;
  };
  std::vector<Point> rim{{0, at(0)}};
  for (const Vec2 p : outline) {
    const float a = along(p);
    // Corners at either end of the sweep are left out, since the two end points are added
    // separately.
    if (a > 1e-4f && a < sweep - 1e-4f) rim.push_back({a, p});
  }
  rim.push_back({sweep, at(sweep)});
  // The outline need not begin at the fill's start or run in its direction, while the fan needs
  // its points in sweep order. A square filled 0.25 clockwise from the top gives top middle, top
  // right corner, right middle: two triangles.
  std::sort(rim.begin(), rim.end(),
            [](const Point& a, const Point& b) { return a.angle < b.angle; });
  // The outline is convex round its centre, so a fan over the rim points in
  // the sweep covers exactly the swept part.
  Mesh mesh;
  const int c = mesh.AddVertex(center, tint);
  int previous = mesh.AddVertex(rim.front().position, tint);
  for (std::size_t i = 1; i < rim.size(); ++i) {
    const int next = mesh.AddVertex(rim[i].position, tint);
    mesh.AddTriangle(c, previous, next);
    previous = next;
  }
  renderer.DrawMesh(mesh);
}

// A new field that affects the look must be copied here as well, or the copy draws differently.
void UIImage::CopyLookFrom(const UIImage& other) {
  sprite = other.sprite;
  type = other.type;
  fillMethod = other.fillMethod;
  fillOrigin = other.fillOrigin;
  fillAmount = other.fillAmount;
  fillClockwise = other.fillClockwise;
  cornerRadius = other.cornerRadius;
  gradientBottom = other.gradientBottom;
  outlineWidth = other.outlineWidth;
  outlineColor = other.outlineColor;
}

void UIImage::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->nativeSize);
}

}  // namespace engine
