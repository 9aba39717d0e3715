/*
 * Paints the eight ball pictures pixel by pixel in memory, uploads them as one texture and hands
 * out quads that point into it. Prepare settles the radius and cell size, has Paint fill each cell
 * and uploads the sheet; AppendBall then turns a look into texture coordinates with the same
 * column and row rule. AppendBall relies on the cell size left by Prepare, so Prepare must come
 * first. Paint builds each pixel in layers: glow, shaded body, mark, highlight.
 */
#include "game/field/view/ball_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.h"
#include "game/field/palette.h"
#include "game/field/view/field_view.h"

namespace pellmire {

namespace {

using engine::Color;
using engine::Vec2;

// A pixel being painted, straight (not premultiplied) alpha.
struct Pixel {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  // Lays `color` over the pixel with `alpha` coverage.
  void Over(Color color, float alpha) {
    // The test is written so that NaN is rejected as well as zero; a zero layer on an empty pixel
    // would otherwise divide 0 by 0 below.
    if (!(alpha > 0)) return;
    alpha = std::min(alpha, 1.0f);
    const float kept = a * (1 - alpha);
    // Half coverage over a pixel of alpha 0.5 keeps 0.25 and gives 0.75, so the new colour weighs
    // two thirds and the old one third.
    const float out = alpha + kept;
    r = (color.r * alpha + r * kept) / out;
    g = (color.g * alpha + g * kept) / out;
    b = (color.b * alpha + b * kept) / out;
    a = out;
  }
};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// How much of a pixel lies inside a shape, from the signed distance of its
// centre to the shape's edge (negative inside): a one-pixel soft edge.
float Coverage(float signedDistance) {
  return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  // The clamp measures to the nearer end once p lies beyond the segment. The two ends must differ,
  // or the division is 0 by 0.
  const float t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0f, 1.0f);
  return (p - (a + ab * t)).Length();
}

Vec2 Direction(float degrees) {
  const float radians = degrees * 3.14159265f / 180.0f;
  return {std::cos(radians), std::sin(radians)};
}

// The mark of a look at point p (pixels from the centre, y down) on a ball of
// radius r: its coverage.
float MarkCoverage(BallLook look, Vec2 p, float r) {
  const float d = p.Length();
  const float half = std::max(0.6f, r * 0.08f);  // half a stroke
  switch (look) {
    case BallLook::PLASMA:
      return Coverage(d - r * 0.40f);
    case BallLook::SNIPER: {
      const float ring = Coverage(std::fabs(d - r * 0.5f) - half);
      const float across = Coverage(SegmentDistance(p, {-r * 0.85f, 0}, {r * 0.85f, 0}) - half);
      const float down = Coverage(SegmentDistance(p, {0, -r * 0.85f}, {0, r * 0.85f}) - half);
      // Taking the largest coverage joins the shapes without doubling the paint where the lines
      // cross.
      return std::max({ring, across, down});
    }
    case BallLook::SCATTER: {
      float seeds = 0;
      for (const float at : {270.0f, 30.0f, 150.0f}) {  // 12, 4 and 8 o'clock
        seeds = std::max(seeds, Coverage((p - Direction(at) * (r * 0.45f)).Length() - r * 0.2f));
      }
      return seeds;
    }
    case BallLook::CANNON:
      return Coverage(std::fabs(d - r * 0.74f) - r * 0.12f);
    case BallLook::POISON:
      return Coverage(d - r * 0.42f);
    case BallLook::Snow: {
      float flake = 0;
      for (const float at : {0.0f, 60.0f, 120.0f}) {
        const Vec2 arm = Direction(at) * (r * 0.8f);
        flake = std::max(flake, Coverage(SegmentDistance(p, arm * -1.0f, arm) - half));
      }
      return flake;
    }
    default:
      return 0;
  }
}

constexpr Color kWhite = ColorOf(ColorToken::White);
constexpr Color kBlack = ColorOf(ColorToken::Black);

}  // namespace

int BallSprites::CellSizeFor(float radius) {
  // Room for the glow on both sides plus two clear pixels at each edge, so neighbouring cells do
  // not bleed into each other: radius 10 gives 40 + 4 = 44.
  return static_cast<int>(std::ceil(2 * kGlowRadii * radius)) + 4;
}

void BallSprites::Paint(BallLook look, float radius, int cell, engine::Image& sheet, int x0,
                        int y0) {
  const BallColors& colors = FieldView::ColorsOf(look);
  // The extra ball is drawn smaller inside a cell of the common size, so all cells stay equal and
  // AppendBall needs no special case.
  const float r = look == BallLook::Extra ? radius * 0.78f : radius;
  const Color lit = Mix(colors.body, kWhite, 0.38f);
  const Color shade = Mix(colors.body, kBlack, 0.40f);
  const Vec2 light = Vec2{-0.6f, -0.8f};  // towards the top-left
  const Vec2 spot{-r * 0.32f, -r * 0.36f};
  const float spotRadius = r * 0.28f;
  const float middle = static_cast<float>(cell) * 0.5f;
  for (int y = 0; y < cell; ++y) {
    for (int x = 0; x < cell; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f - middle, static_cast<float>(y) + 0.5f - middle};
      const float d = p.Length();
      Pixel px;
      // The glow starts under the rim, at 0.8 r, so the body's soft edge blends into glow and not
      // into nothing. It fades with the square and reaches zero at kGlowRadii.
      if (colors.glow.a > 0 && d > r * 0.8f) {
        const float t = std::clamp((d - r * 0.9f) / ((kGlowRadii - 0.9f) * r), 0.0f, 1.0f);
        px.Over(colors.glow, colors.glow.a * (1 - t) * (1 - t));
      }
      const float body = Coverage(d - r);
      if (body > 0) {
        // Lit from the top-left, darker towards the rim.
        const float facing = std::clamp(Dot(p, light) / r, -1.0f, 1.0f);
        Color color = Mix(lit, shade, 0.5f - 0.5f * facing);
        color = Mix(color, shade, 0.45f * std::clamp((d / r - 0.7f) / 0.3f, 0.0f, 1.0f));
        px.Over(color, body);
        px.Over(colors.mark, MarkCoverage(look, p, r) * body);
        const float shine = std::clamp(1 - (p - spot).Length() / spotRadius, 0.0f, 1.0f);
        px.Over(kWhite, 0.6f * shine * std::sqrt(shine) * body);
      }
      const engine::Rgba8 out = engine::ToRgba8({px.r, px.g, px.b, px.a});
      const std::size_t at = static_cast<std::size_t>((y0 + y) * sheet.Pitch() + (x0 + x) * 4);
      sheet.rgba[at] = out.r;
      sheet.rgba[at + 1] = out.g;
      sheet.rgba[at + 2] = out.b;
      sheet.rgba[at + 3] = out.a;
    }
  }
}

void BallSprites::Prepare(engine::Renderer& renderer, float radius) {
  // Quarter pixels: a window dragged wider by a pixel repaints nothing.
  float wanted = std::round(std::max(radius, 1.0f) * 4) / 4;
  // The sheet must fit in one texture.
  const int most = renderer.MaxTextureSize() / kColumns;
  // Only the width is checked, as four columns outweigh two rows. A texture limit of 2048 leaves
  // 512 for a cell, which stops the radius at 127.
  while (CellSizeFor(wanted) > most && wanted > 1)
    wanted -= 1;
  if (owner_ != &renderer) {
    texture_ = {};
    owner_ = &renderer;
  }
  // A failed creation leaves texture_ empty, so the next call paints and tries again even at the
  // same radius.
  if (texture_ && wanted == radius_) return;
  if (texture_) renderer.DestroyTexture(texture_);
  radius_ = wanted;
  cell_ = CellSizeFor(wanted);
  sheet_.width = cell_ * kColumns;
  sheet_.height = cell_ * kRows;
  sheet_.rgba.assign(static_cast<std::size_t>(sheet_.Pitch() * sheet_.height), 0);
  for (int look = 0; look < kLooks; ++look) {
    Paint(static_cast<BallLook>(look), radius_, cell_, sheet_, (look % kColumns) * cell_,
          (look / kColumns) * cell_);
  }
  texture_ = renderer.CreateTexture(sheet_.width, sheet_.height);
  if (texture_) {
    renderer.UpdateTexture(texture_, {0, 0, sheet_.width, sheet_.height}, sheet_.rgba.data(),
                           sheet_.Pitch());
  }
  ++paints_;
}

// The handle is dropped even when another renderer is passed, but only the owner is asked to
// destroy it. The next Prepare then paints afresh.
void BallSprites::Release(engine::Renderer& renderer) {
  if (owner_ == &renderer && texture_) renderer.DestroyTexture(texture_);
  texture_ = {};
  owner_ = nullptr;
  radius_ = 0;
}

void BallSprites::AppendBall(engine::Mesh& mesh, BallLook look, Vec2 centre) const {
  const int index = static_cast<int>(look);
  const float w = static_cast<float>(cell_ * kColumns);
  const float h = static_cast<float>(cell_ * kRows);
  const float u0 = static_cast<float>((index % kColumns) * cell_) / w;
  const float v0 = static_cast<float>((index / kColumns) * cell_) / h;
  const float u1 = u0 + static_cast<float>(cell_) / w;
  const float v1 = v0 + static_cast<float>(cell_) / h;
  const float half = static_cast<float>(cell_) * 0.5f;
  // Whole-pixel corners and a whole cell size put each texel on one screen pixel, which keeps the
  // painted edges sharp; centre 100.3 with cell 44 starts at 78.
  const float left = std::round(centre.x - half);
  const float top = std::round(centre.y - half);
  const float right = left + static_cast<float>(cell_);
  const float bottom = top + static_cast<float>(cell_);
  const int a = mesh.AddVertex({left, top}, kWhite, {u0, v0});
  const int b = mesh.AddVertex({right, top}, kWhite, {u1, v0});
  const int c = mesh.AddVertex({right, bottom}, kWhite, {u1, v1});
  const int d = mesh.AddVertex({left, bottom}, kWhite, {u0, v1});
  mesh.AddQuad(a, b, c, d);
}

}  // namespace pellmire
