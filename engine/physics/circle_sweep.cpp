#include "engine/physics/circle_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

float SignOf(float v) {
  return v < 0.0f ? -1.0f : 1.0f;
}

// A centre this close to the surface (as a share of the squared reach) counts
// as on it: after a bounce rounding leaves it a hair inside or outside, and
// both must read as touching, so that it leaves freely and never enters.
constexpr float kOnSurface = 1e-4f;

bool Touching(float distanceSquared, float reach) {
  return distanceSquared < reach * reach * (1.0f + kOnSurface);
}

// Entry of the segment q + s d (s in 0..1, q clearly outside) into the box |x| <= e.
std::optional<SweepTouch> EnterBox(Vec2 q, Vec2 d, Vec2 e) {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  Vec2 normal{};
  const float qs[2] = {q.x, q.y};
  const float ds[2] = {d.x, d.y};
  const float es[2] = {e.x, e.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (ds[axis] == 0.0f) {
      if (std::abs(qs[axis]) > es[axis]) return std::nullopt;
      continue;
    }
    float near = (-es[axis] - qs[axis]) / ds[axis];
    float far = (es[axis] - qs[axis]) / ds[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      normal = axis == 0 ? Vec2{-SignOf(ds[axis]), 0.0f} : Vec2{0.0f, -SignOf(ds[axis])};
    }
    exit = std::min(exit, far);
  }
  if (enter > exit || enter < 0.0f || enter > 1.0f) return std::nullopt;
  return SweepTouch{enter, normal};
}

// Entry of the segment q + s d (s in 0..1, q clearly outside) into the circle
// of radius R around k.
std::optional<SweepTouch> EnterCircle(Vec2 q, Vec2 d, Vec2 k, float R) {
  const Vec2 m = q - k;
  const float a = Dot(d, d);
  const float b = Dot(m, d);
  const float c = Dot(m, m) - R * R;
  if (a == 0.0f || b >= 0.0f) return std::nullopt;  // not approaching
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return std::nullopt;
  const float s = std::max((-b - std::sqrt(discriminant)) / a, 0.0f);
  if (s > 1.0f) return std::nullopt;
  const Vec2 at = m + d * s;
  const float length = at.Length();
  const Vec2 normal = length > 0.0f ? at / length : Vec2{0.0f, 1.0f};
  return SweepTouch{s, normal};
}

void KeepEarlier(std::optional<SweepTouch>& best, const std::optional<SweepTouch>& candidate) {
  if (candidate && (!best || candidate->fraction < best->fraction)) best = candidate;
}

// Already overlapping: a touch at once if moving further in.
std::optional<SweepTouch> TouchFromInside(Vec2 out, Vec2 d) {
  if (Dot(out, d) >= 0.0f) return std::nullopt;
  return SweepTouch{0.0f, out};
}

std::optional<SweepTouch> TouchBox(const SweepObstacle& box, Vec2 p, Vec2 d, float r) {
  const Vec2 q = p - box.center;
  const Vec2 e = box.halfExtents;
  const float R = r + box.radius;
  const Vec2 nearest{std::clamp(q.x, -e.x, e.x), std::clamp(q.y, -e.y, e.y)};
  const Vec2 gap = q - nearest;
  const float distanceSquared = gap.SqrLength();
  if (Touching(distanceSquared, R)) {
    if (distanceSquared > 0.0f) return TouchFromInside(gap / std::sqrt(distanceSquared), d);
    // The centre is inside the box itself: out through the nearest face.
    const float throughX = e.x - std::abs(q.x);
    const float throughY = e.y - std::abs(q.y);
    const Vec2 out = throughX < throughY ? Vec2{SignOf(q.x), 0.0f} : Vec2{0.0f, SignOf(q.y)};
    return TouchFromInside(out, d);
  }
  // Most moves near a box pass it: a move that misses the box grown by the
  // reach all round misses the rounded box inside it. One that enters it
  // through a face's own stretch touches that face there.
  // (A centre already inside that box, off a rounded corner, takes the
  // whole test.)
  const bool insideOuter = std::abs(q.x) < e.x + R && std::abs(q.y) < e.y + R;
  if (!insideOuter) {
    const std::optional<SweepTouch> outer = EnterBox(q, d, {e.x + R, e.y + R});
    if (!outer) return std::nullopt;
    const Vec2 at = q + d * outer->fraction;
    if (std::abs(at.x) <= e.x || std::abs(at.y) <= e.y) return outer;
  }
  // Entered at a corner: the rounded box is two boxes (grown across and
  // along) and four corner circles; the first of them the centre enters is
  // the touch.
  std::optional<SweepTouch> best = EnterBox(q, d, {e.x + R, e.y});
  KeepEarlier(best, EnterBox(q, d, {e.x, e.y + R}));
  for (const Vec2 corner : {Vec2{e.x, e.y}, Vec2{-e.x, e.y}, Vec2{e.x, -e.y}, Vec2{-e.x, -e.y}})
    KeepEarlier(best, EnterCircle(q, d, corner, R));
  return best;
}

std::optional<SweepTouch> TouchCircle(const SweepObstacle& circle, Vec2 p, Vec2 d, float r) {
  const Vec2 q = p - circle.center;
  const float R = r + circle.radius;
  const float distanceSquared = q.SqrLength();
  if (Touching(distanceSquared, R)) {
    const Vec2 out = distanceSquared > 0.0f ? q / std::sqrt(distanceSquared) : Vec2{0.0f, 1.0f};
    return TouchFromInside(out, d);
  }
  return EnterCircle(q, d, {0.0f, 0.0f}, R);
}

}  // namespace

bool Overlaps(const SweepObstacle& obstacle, Vec2 p, float r) {
  const Vec2 q = p - obstacle.center;
  const float R = r + obstacle.radius;
  if (obstacle.kind == SweepObstacle::Kind::Circle) return q.SqrLength() < R * R;
  const Vec2 e = obstacle.halfExtents;
  const Vec2 gap = q - Vec2{std::clamp(q.x, -e.x, e.x), std::clamp(q.y, -e.y, e.y)};
  return gap.SqrLength() < R * R;
}

std::optional<SweepTouch> FirstTouch(const SweepObstacle& obstacle, Vec2 p, Vec2 d, float r) {
  return obstacle.kind == SweepObstacle::Kind::Box ? TouchBox(obstacle, p, d, r)
                                                   : TouchCircle(obstacle, p, d, r);
}

}  // namespace engine
