#include "game/field/view/field_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/node.h"
#include "engine/graphics/camera_2d.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shape_mesh.h"
#include "engine/physics/circle_collider_2d.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/click_frenzy_collider.h"
#include "game/field/demon_core.h"
#include "game/field/field_scene.h"
#include "game/field/field_tags.h"
#include "game/field/freezes_target.h"
#include "game/field/game_play_manager.h"
#include "game/field/laser.h"
#include "game/field/laser_manager.h"
#include "game/field/palette.h"
#include "game/field/plasma_ball.h"
#include "game/field/view/ball_sprites.h"
#include "game/field/view/ball_trail.h"
#include "game/field/view/brick_number.h"
#include "game/state/temp_ball_data.h"

namespace pellmire {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Rect;
using engine::Vec2;

constexpr Color kWhite = ColorOf(ColorToken::White);
constexpr Color kBlack = ColorOf(ColorToken::Black);

// Alpha is blended along with the colour. t is not clamped, so callers keep it between 0 (all a)
// and 1 (all b).
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}

// Directions round the circle, computed once: discs take every 1st, 2nd, 3rd
// or 4th of them, so drawing a thousand balls costs no trigonometry.
constexpr int kDirections = 48;
// The table is built on the first call and shared from then on. Callers index it with i * stride,
// which stays below kDirections because n is kDirections / stride.
const std::array<Vec2, kDirections>& UnitCircle() {
  static const std::array<Vec2, kDirections> table = [] {
    std::array<Vec2, kDirections> t{};
    for (int i = 0; i < kDirections; ++i) {
      const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
      t[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return t;
  }();
  return table;
}

// Points round a disc: enough for a smooth rim at its size, and a divisor of
// the table.
int Stride(float radius) {
  if (radius < 4) return 4;   // 12 points
  if (radius < 8) return 3;   // 16
  if (radius < 20) return 2;  // 24
  return 1;                   // 48
}

// A disc lit from the top-left: the rim runs from `lit` to `shade` across it,
// and the zigzag fill carries the blend over the face. A one-pixel fringe
// fades its edge.
void AppendShadedDisc(Mesh& mesh, Vec2 c, float r, Color lit, Color shade) {
  if (!(r > 0.25f)) return;
  const auto& unit = UnitCircle();
  const int stride = Stride(r);
  const int n = kDirections / stride;
  constexpr Vec2 kLight{-0.6f, -0.8f};  // towards the top-left on screen
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 d = unit[static_cast<std::size_t>(i * stride)];
    const float facing = d.x * kLight.x + d.y * kLight.y;
    mesh.AddVertex(c + d * r, Mix(lit, shade, 0.5f - 0.5f * facing));
  }
  engine::shape_mesh::AppendZigzagFill(mesh, first, n);
  const int outer = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 d = unit[static_cast<std::size_t>(i * stride)];
    mesh.AddVertex(c + d * (r + 1.0f), WithAlpha(mesh.vertices[first + i].color, 0));
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    mesh.AddQuad(first + i, first + j, outer + j, outer + i);
  }
}

void AppendDisc(Mesh& mesh, Vec2 c, float r, Color color) {
  AppendShadedDisc(mesh, c, r, color, color);
}

// The band between two circles, its colour running from the inner edge out.
void AppendRing(Mesh& mesh, Vec2 c, float inner, float outer, Color innerColor, Color outerColor) {
  // An empty or inverted band adds nothing. An inner radius of 0 is allowed and gives a filled
  // disc, which DrawFreezesTarget uses.
  if (!(outer > inner) || !(outer > 0.25f)) return;
  const auto& unit = UnitCircle();
  // The outer circle decides the number of points, since corners show most on the longer rim.
  const int stride = Stride(outer);
  const int n = kDirections / stride;
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 d = unit[static_cast<std::size_t>(i * stride)];
    mesh.AddVertex(c + d * inner, innerColor);
    mesh.AddVertex(c + d * outer, outerColor);
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    // Inner points have even offsets and outer points odd ones, so the first quad is 0, 2, 3, 1.
    mesh.AddQuad(first + 2 * i, first + 2 * j, first + 2 * j + 1, first + 2 * i + 1);
  }
}

void AppendRoundedOutline(Mesh& mesh, const Rect& rect, float radius, float width, Color color) {
  std::vector<Vec2> outline;
  engine::shape_mesh::RoundedRectOutline(rect, radius, outline);
  engine::shape_mesh::AppendPolyline(mesh, outline, true, width, color, true);
}

// A negative amount grows the rectangle, which DrawFieldFrame uses for the walls. The size stops
// at zero: taking 6 from each side of a width of 10 gives 0, not -2.
Rect Inset(const Rect& r, float by) {
  return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by), std::max(0.0f, r.height - 2 * by)};
}

// Text sizes come from a ladder (whole pixels up to 12, then steps of about
// 8 %), so that resizing the window does not make a glyph atlas per size.
float LadderTextSize(float pixels) {
  // Above 12 the size snaps to the nearest power of 1.08, then to a whole pixel: 20 stays 20 and
  // 21 becomes 22. The result can therefore be a little larger than the size asked for.
  if (pixels <= 12) return std::max(5.0f, std::round(pixels));
  const float step = std::log(1.08f);
  return std::round(std::exp(std::round(std::log(pixels) / step) * step));
}

// The ladder's sizes below and at a size.
float LadderStepDown(float size) {
  if (size <= 13) return std::max(1.0f, std::round(size) - 1);
  const float step = std::log(1.08f);
  float lower = std::round(std::exp((std::round(std::log(size) / step) - 1) * step));
  if (lower >= size) lower = std::round(std::exp((std::round(std::log(size) / step) - 2) * step));
  return std::max(12.0f, lower);
}

float LadderTextSizeAtMost(float pixels) {
  const float size = LadderTextSize(pixels);
  return size > pixels ? LadderStepDown(size) : size;
}

// A brick's number below this size is no longer read at a glance; the short
// form is drawn larger instead. Below kSmallestNumberPixels nothing is drawn
// smaller, whatever the cell.
constexpr float kReadableNumberPixels = 8;
constexpr float kSmallestNumberPixels = 5;

// The largest ladder size, from `start` down to `smallest`, at which `text`
// is at most `room` wide; 0 when none is.
float FitTextSize(engine::Renderer& renderer, std::string_view text, float room, float start,
                  float smallest) {
  for (float size = LadderTextSizeAtMost(start); size >= smallest; size = LadderStepDown(size)) {
    if (renderer.MeasureText(text, size).width <= room) return size;
    if (size <= smallest) break;
  }
  return 0;
}

// Null is accepted, so the gold and boss bricks can be passed without a check when the field has
// none.
bool Standing(const Brick* brick) {
  return brick != nullptr && !brick->IsHide() && brick->GetNode().ActiveInHierarchy();
}

// Trails: how far back a trail reaches, in cell heights.
constexpr float kTrailCells = 2.0f;

// A look's four colours, which the palette keeps one after the other.
constexpr BallColors LookColors(ColorToken body) {
  // The steps 0 to 3 follow the order of the colour tokens, and the results fill BallColors in the
  // order of its fields. Moving a token in the palette or a field in the struct would swap colours
  // without a compile error.
  const auto at = [body](int step) {
    return ColorOf(static_cast<ColorToken>(static_cast<int>(body) + step));
  };
  return {at(0), at(1), at(2), at(3)};
}

// The looks in the order of BallLook.
constexpr std::array<BallColors, 8> kBallColors = {{
    LookColors(ColorToken::BasicBallBody),
    LookColors(ColorToken::PlasmaBallBody),
    LookColors(ColorToken::SniperBallBody),
    LookColors(ColorToken::ScatterBallBody),
    LookColors(ColorToken::CannonBallBody),
    LookColors(ColorToken::PoisonBallBody),
    LookColors(ColorToken::ExtraBallBody),
    LookColors(ColorToken::SnowBallBody),
}};

// The field's plate on the screen: the cells and a narrow margin round them.
Rect FieldPanelRect(const GamePlayManager& field, const engine::Camera2D& camera) {
  const FieldGeometry& g = field.geometry;
  const Rect area = camera.WorldRectToScreen(g.center, {g.width, g.height});
  const float pad = camera.WorldToPixels(g.cellHeight) * 0.12f;
  return {area.x - pad, area.y - pad, area.width + 2 * pad, area.height + 2 * pad};
}

}  // namespace

// The order of the tests is the priority: a ball flagged as extra looks extra whatever its type,
// and snow comes before the other types.
BallLook FieldView::LookOf(const BaseBall& ball) {
  if (ball.usesExtraBallPicture || ball.isExtraBall || ball.isClickFrenzyBall) {
    return BallLook::Extra;
  }
  // A ball without data counts as None. It can still be snow by its tag, and otherwise ends as
  // BASIC.
  const BallType kind = ball.tempBallData != nullptr ? ball.tempBallData->ballType : BallType::None;
  if (kind == BallType::SnowBall || ball.GetNode().CompareTag(kTagSnow)) return BallLook::Snow;
  switch (kind) {
    case BallType::PLASMA:
      return BallLook::PLASMA;
    case BallType::SNIPER:
      return BallLook::SNIPER;
    case BallType::SCATTER:
      return BallLook::SCATTER;
    case BallType::CANNON:
      return BallLook::CANNON;
    case BallType::POISON:
      return BallLook::POISON;
    default:
      return BallLook::BASIC;
  }
}

const BallColors& FieldView::ColorsOf(BallLook look) {
  // The index is not checked, so a look added to the enum needs its row in kBallColors too.
  return kBallColors[static_cast<std::size_t>(look)];
}

// Tests against the viewport stored by the current Draw, in screen pixels.
bool FieldView::Visible(const Rect& rect) const {
  return !viewport_.Intersect(rect).Empty();
}

void FieldView::Draw(engine::Renderer& renderer, const engine::Camera2D& camera) {
  stats_ = {};
  numberedCount_ = 0;
  viewport_ = camera.Viewport();
  mesh_.Clear();

  const GamePlayManager* fieldPtr =
      GamePlayManager::HasInstance() ? &GamePlayManager::Instance() : nullptr;
  if (fieldPtr == nullptr || !fieldPtr->fieldReady) return;
  const GamePlayManager& field = *fieldPtr;

  // Shapes under the numbers: the field, its edges and bumps, the bricks.
  DrawFieldFrame(field, camera);
  DrawClickFrenzyArea(field, camera);
  DrawBumps(field, camera);
  for (const Brick* brick : field.bricksList) {
    if (!Standing(brick)) continue;
    const Rect rect = camera.WorldRectToScreen(brick->GetNode().Position().XY(), brick->size);
    if (!Visible(rect)) continue;
    DrawBrickShape(*brick, rect);
    if (numberedCount_ < numbered_.size()) numbered_[numberedCount_++] = {brick, rect};
  }
  if (Standing(field.goldBrick)) {
    const Brick& gold = *field.goldBrick;
    const Rect rect = camera.WorldRectToScreen(gold.GetNode().Position().XY(), gold.size);
    if (Visible(rect)) {
      DrawBrickShape(gold, rect);
      if (numberedCount_ < numbered_.size()) numbered_[numberedCount_++] = {&gold, rect};
    }
  }
  if (Standing(field.bossBrick)) {
    const Brick& boss = *field.bossBrick;
    const Rect rect = camera.WorldRectToScreen(boss.GetNode().Position().XY(), boss.size);
    if (Visible(rect)) DrawBossFrame(rect);
  }
  renderer.DrawMesh(mesh_);
  mesh_.Clear();

  // A splash or the demon core's pulse reaches past the field's edge, and on
  // a wide screen the money column and the ball cards stand right there: all
  // of it is clipped to the field's plate. Splashes go under the numbers: late
  // in the game they cover most bricks, and a number under a wash is unread.
  const Rect plate = FieldPanelRect(field, camera);
  renderer.PushClip(plate);
  DrawSplashes(field, camera);
  renderer.DrawMesh(mesh_);
  mesh_.Clear();
  renderer.PopClip();

  DrawNumbers(renderer, field, camera);

  // Over the numbers: lasers, trails, balls, clipped to the plate as well.
  renderer.PushClip(plate);
  DrawDemonCore(field, camera);
  DrawFreezesTarget(field, camera);
  DrawLasers(camera);
  const float radius = camera.WorldToPixels(kBallRadiusCells * field.cellHeight);
  const float trailLength = camera.WorldToPixels(kTrailCells * field.cellHeight);
  const auto forEachBall = [&](auto&& fn) {
    if (field.ballRoot != nullptr) {
      for (const auto& child : field.ballRoot->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (const BaseBall* ball = child->GetComponent<BaseBall>()) fn(*ball);
      }
    }
    const BaseBall* snow = field.snowBall;
    if (snow != nullptr && snow->GetNode().Parent() != field.ballRoot &&
        snow->GetNode().ActiveInHierarchy()) {
      fn(*snow);
    }
  };
  forEachBall([&](const BaseBall& ball) { DrawTrail(ball, camera, radius, trailLength); });
  renderer.DrawMesh(mesh_);
  mesh_.Clear();
  // The balls: one textured quad each, all in one draw.
  sprites_.Prepare(renderer, radius);
  forEachBall([&](const BaseBall& ball) { DrawBall(ball, camera, radius); });
  if (sprites_.Texture()) renderer.DrawMesh(mesh_, sprites_.Texture());
  mesh_.Clear();
  renderer.PopClip();
}

void FieldView::DrawFieldFrame(const GamePlayManager& field, const engine::Camera2D& camera) {
  const FieldGeometry& g = field.geometry;
  const Rect area = camera.WorldRectToScreen(g.center, {g.width, g.height});
  const float cell = camera.WorldToPixels(g.cellHeight);
  const Rect panel = FieldPanelRect(field, camera);
  // Flat, like the background: large blended gradients are slow to fill in software.
  engine::shape_mesh::AppendRoundedRect(mesh_, panel, cell * 0.3f, ColorOf(ColorToken::FieldPanel),
                                        ColorOf(ColorToken::FieldPanel));
  // A faint grid of the cells: depth without noise.
  const float lineWidth = std::max(1.0f, cell * 0.02f);
  const float cellW = area.width / static_cast<float>(kGridColumns);
  const float cellH = area.height / static_cast<float>(kGridRows);
  for (int c = 1; c < kGridColumns; ++c) {
    const float x = area.x + cellW * static_cast<float>(c);
    engine::shape_mesh::AppendRect(mesh_, {x - lineWidth / 2, area.y, lineWidth, area.height},
                                   ColorOf(ColorToken::FieldGridLine),
                                   ColorOf(ColorToken::FieldGridLine));
  }
  for (int r = 1; r < kGridRows; ++r) {
    const float y = area.y + cellH * static_cast<float>(r);
    engine::shape_mesh::AppendRect(mesh_, {area.x, y - lineWidth / 2, area.width, lineWidth},
                                   ColorOf(ColorToken::FieldGridLine),
                                   ColorOf(ColorToken::FieldGridLine));
  }
  // The walls: a glowing edge just outside the field, where the balls bounce.
  const float line = std::max(1.5f, cell * 0.07f);
  const Rect edge = Inset(area, -line * 0.5f);
  AppendRoundedOutline(mesh_, edge, cell * 0.15f, std::max(4.0f, cell * 0.32f),
                       ColorOf(ColorToken::FieldEdgeGlow));
  AppendRoundedOutline(mesh_, edge, cell * 0.15f, line, ColorOf(ColorToken::FieldEdgeLine));
}

void FieldView::DrawBumps(const GamePlayManager& field, const engine::Camera2D& camera) {
  // Each corner marker is optional, and the bumps are those of its active children that carry a
  // circle collider.
  for (const engine::Node* marker : {field.topLeft, field.bottomLeft, field.bottomRight}) {
    if (marker == nullptr) continue;
    for (const auto& child : marker->Children()) {
      if (!child->ActiveInHierarchy()) continue;
      const auto* circle = child->GetComponent<engine::CircleCollider2D>();
      if (circle == nullptr) continue;
      const Vec2 at = camera.WorldToScreen(child->Position().XY());
      // The radius is read from the collider, so the picture follows the shape that the balls
      // bounce off.
      const float r = camera.WorldToPixels(circle->Radius());
      AppendShadedDisc(mesh_, at, r, ColorOf(ColorToken::BumpLit), ColorOf(ColorToken::BumpShade));
      ++stats_.bumps;
    }
  }
}

void FieldView::DrawBrickShape(const Brick& brick, const Rect& rect) {
  ++stats_.bricks;
  const float side = std::min(rect.width, rect.height);
  // The body is drawn smaller than the brick's box by at least one pixel a side, which leaves a
  // visible gap between neighbours even in a small window.
  const Rect body = Inset(rect, std::max(1.0f, side * 0.06f));
  const float radius = side * 0.18f;
  // Corners of the gold brick are a smaller share of its side than those of the small bricks, and
  // never more than half the body's height.
  const float radiusBig = std::min(side * 0.08f, body.height * 0.5f);
  switch (brick.brickType) {
    case BrickType::Black:
      engine::shape_mesh::AppendRoundedRect(mesh_, body, radius, ColorOf(ColorToken::BlackBrickTop),
                                            ColorOf(ColorToken::BlackBrickBottom));
      AppendRoundedOutline(mesh_, Inset(body, 0.5f), radius, std::max(1.0f, side * 0.05f),
                           ColorOf(ColorToken::BlackBrickEdge));
      break;
    case BrickType::Gold: {
      engine::shape_mesh::AppendRoundedRect(mesh_, body, radiusBig,
                                            ColorOf(ColorToken::GoldBrickTop),
                                            ColorOf(ColorToken::GoldBrickBottom));
      // The gloss covers the upper 42 % of the body and runs to alpha 0 at its lower edge, so it
      // has no visible end.
      const Rect gloss{body.x + side * 0.04f, body.y + side * 0.03f, body.width - side * 0.08f,
                       body.height * 0.42f};
      engine::shape_mesh::AppendRoundedRect(mesh_, gloss, radiusBig,
                                            ColorOf(ColorToken::GoldBrickGloss),
                                            ColorOf(ColorToken::GoldBrickGloss, 0));
      AppendRoundedOutline(mesh_, Inset(body, 1.0f), radiusBig, std::max(1.5f, side * 0.025f),
                           ColorOf(ColorToken::GoldBrickEdge));
      break;
    }
    // Any type without a case of its own takes the brick's tint, lightened at the top and darkened
    // at the bottom by the same share.
    default: {
      const Color tint = brick.tint;
      engine::shape_mesh::AppendRoundedRect(mesh_, body, radius, Mix(tint, kWhite, 0.22f),
                                            Mix(tint, kBlack, 0.22f));
      // A gloss over the top half.
      const Rect gloss{body.x + body.width * 0.08f, body.y + body.height * 0.06f,
                       body.width * 0.84f, body.height * 0.42f};
      engine::shape_mesh::AppendRoundedRect(mesh_, gloss, radius * 0.8f,
                                            ColorOf(ColorToken::BrickGloss),
                                            ColorOf(ColorToken::BrickGloss, 0));
      break;
    }
  }
}

void FieldView::DrawBossFrame(const Rect& rect) {
  ++stats_.bricks;
  const float side = std::min(rect.width, rect.height);
  const Rect body = Inset(rect, side * 0.02f);
  const float radius = side * 0.06f;
  engine::shape_mesh::AppendRoundedRect(mesh_, body, radius, ColorOf(ColorToken::BossFillTop),
                                        ColorOf(ColorToken::BossFillBottom));
  // Two outlines make the frame: a thick one on the edge of the body and a thin one set in by 6 %
  // of the side.
  AppendRoundedOutline(mesh_, body, radius, std::max(3.0f, side * 0.035f),
                       ColorOf(ColorToken::BossEdge));
  AppendRoundedOutline(mesh_, Inset(body, side * 0.06f), radius * 0.6f,
                       std::max(1.0f, side * 0.01f), ColorOf(ColorToken::BossInner));
}

void FieldView::DrawNumbers(engine::Renderer& renderer, const GamePlayManager& field,
                            const engine::Camera2D& camera) {
  const float cellH = camera.WorldToPixels(field.cellHeight);
  const float cellW = camera.WorldToPixels(field.cellWidth);
  const float base = LadderTextSize(std::clamp(cellH * 0.48f, 5.0f, 200.0f));
  // Digits share one width in the game's font: one measurement fits every number.
  float digit = renderer.MeasureText("0", base).width;
  if (!(digit > 0)) digit = base * 0.55f;
  const float room = cellW * 0.80f;
  const float digitShare = digit / base;  // a digit's width for each pixel of size
  // The size that fits a number of n digits into a cell, found once a frame
  // for each count of digits (measured at that size: glyphs do not shrink in
  // proportion at small sizes); 0 when n digits do not fit readably.
  std::array<float, 12> fitForDigits{};
  fitForDigits.fill(-1);
  const auto fitDigits = [&](std::size_t n) {
    if (n >= fitForDigits.size()) return 0.0f;
    if (fitForDigits[n] < 0) {
      static constexpr std::string_view kZeros = "00000000000";
      fitForDigits[n] =
          FitTextSize(renderer, kZeros.substr(0, n), room, base, kReadableNumberPixels);
    }
    return fitForDigits[n];
  };
  // Every short form of a frame takes one size: the size at which the
  // widest of them ("0.00M": three digits, the point and the widest letter)
  // fits, found once a frame. Each at the largest size its own text fitted,
  // "2M" stood out twice as large as its neighbour "1.23M".
  float shortFit = -1;
  const auto fitShort = [&](std::string_view shown) {
    if (shortFit < 0) shortFit = FitTextSize(renderer, "0.00M", room, base, kSmallestNumberPixels);
    if (shortFit > 0 && renderer.MeasureText(shown, shortFit).width <= room) return shortFit;
    return FitTextSize(renderer, shown, room, base, kSmallestNumberPixels);
  };
  char text[16];
  char shortText[16];
  for (std::size_t i = 0; i < numberedCount_; ++i) {
    const Brick& brick = *numbered_[i].brick;
    const Rect& rect = numbered_[i].rect;
    const auto [end, ec] = std::to_chars(text, text + sizeof text, brick.hp);
    if (ec != std::errc{}) continue;
    const std::string_view number(text, static_cast<std::size_t>(end - text));
    ++stats_.numbers;
    const float digits = static_cast<float>(number.size());
    if (brick.brickType == BrickType::Gold) {
      // The big brick: a large number and its gold label under it.
      const float wide = rect.width * 0.84f / (digits * digitShare);
      const float size = LadderTextSize(std::min({rect.height * 0.26f, base * 2.2f, wide}));
      const float labelSize = LadderTextSize(std::min(rect.height * 0.15f, base * 1.2f));
      const Vec2 centre = rect.Center();
      renderer.DrawText(number, {centre.x, centre.y - rect.height * 0.08f},
                        {size, brick.textColor, engine::HAlign::Center, engine::VAlign::Middle});
      renderer.DrawText(brick.textGold, {centre.x, centre.y + rect.height * 0.22f},
                        {labelSize, ColorOf(ColorToken::GoldBrickLabel), engine::HAlign::Center,
                         engine::VAlign::Middle});
      continue;
    }
    // All the digits while they fit at a readable size, else the short form
    // (as large as fits, and at the very least the smallest size).
    std::string_view shown = number;
    float size = fitDigits(number.size());
    if (!(size > 0)) {
      shown = ShortBrickNumber(brick.hp, shortText);
      size = fitShort(shown);
      if (!(size > 0)) size = kSmallestNumberPixels;
    }
    renderer.DrawText(shown, rect.Center(),
                      {size, brick.textColor, engine::HAlign::Center, engine::VAlign::Middle});
  }
}

void FieldView::DrawLasers(const engine::Camera2D& camera) {
  if (!LaserManager::HasInstance()) return;
  for (const Laser* laser : LaserManager::Instance().laserList) {
    if (laser == nullptr || !laser->isShow || !laser->GetNode().ActiveInHierarchy()) continue;
    const Vec2 at = laser->GetNode().Position().XY();
    if (laser->laserObjShown) {
      // The beam: a bright core in a soft glow, from the laser across the field.
      const Vec2 end = at + laser->beamDirection * laser->beamLength;
      const Vec2 a = camera.WorldToScreen(at);
      const Vec2 b = camera.WorldToScreen(end);
      // The beam may run in either direction along its axis, so the corner comes from the smaller
      // coordinates and the extent from absolute differences. A straight beam has no thickness
      // yet; the glow adds it.
      const Rect beam{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                      std::fabs(b.y - a.y)};
      const float glow = camera.WorldToPixels(laser->bgRenderSize.y * 0.22f);
      // The beam is drawn as an upright or level rectangle, chosen by the larger part of its
      // direction.
      const bool vertical = std::fabs(laser->beamDirection.y) > std::fabs(laser->beamDirection.x);
      const Rect outer = vertical ? Rect{beam.x - glow, beam.y, 2 * glow, beam.height}
                                  : Rect{beam.x, beam.y - glow, beam.width, 2 * glow};
      // The core is 0.6 of glow wide while the outer band is twice glow, so the bright part takes
      // 30 % of the beam.
      const Rect core = vertical ? Rect{beam.x - glow * 0.3f, beam.y, glow * 0.6f, beam.height}
                                 : Rect{beam.x, beam.y - glow * 0.3f, beam.width, glow * 0.6f};
      engine::shape_mesh::AppendRect(mesh_, outer, ColorOf(ColorToken::LaserGlow),
                                     ColorOf(ColorToken::LaserGlow));
      engine::shape_mesh::AppendRect(mesh_, core, ColorOf(ColorToken::LaserCore),
                                     ColorOf(ColorToken::LaserCore));
    }
    // The body is appended after the beam and covers the place where the beam starts.
    const Rect body = camera.WorldRectToScreen(at, laser->bgRenderSize);
    engine::shape_mesh::AppendRoundedRect(mesh_, body, body.height * 0.35f,
                                          ColorOf(ColorToken::LaserBodyTop),
                                          ColorOf(ColorToken::LaserBodyBottom));
    // The eye follows the animated scale only between 0.2 and 1.5 and is never under 2 pixels, so
    // it neither vanishes nor swamps the body.
    const float eye = std::max(2.0f, std::min(body.width, body.height) * 0.3f *
                                         std::clamp(laser->centerObjScale.x, 0.2f, 1.5f));
    AppendDisc(mesh_, camera.WorldToScreen(at), eye, ColorOf(ColorToken::LaserCore));
  }
}

void FieldView::DrawClickFrenzyArea(const GamePlayManager& field, const engine::Camera2D& camera) {
  const ClickFrenzyCollider* frenzy = field.clickFrenzyCollider;
  // The area exists only while the collider reports it active; at other times nothing is added or
  // counted.
  if (frenzy == nullptr || !frenzy->IsAreaActive()) return;
  const FieldGeometry& g = field.geometry;
  const Rect area = camera.WorldRectToScreen(g.center, {g.width, g.height});
  const float cell = camera.WorldToPixels(g.cellHeight);
  // A light tint over the cells and a bright edge inside the walls: the whole
  // field takes taps now.
  engine::shape_mesh::AppendRect(mesh_, area, ColorOf(ColorToken::ClickFrenzyArea),
                                 ColorOf(ColorToken::ClickFrenzyArea));
  // This outline is inset by 8 % of a cell, while the wall line is pushed outwards, so the two
  // edges stay apart.
  AppendRoundedOutline(mesh_, Inset(area, cell * 0.08f), cell * 0.15f, std::max(1.5f, cell * 0.06f),
                       ColorOf(ColorToken::ClickFrenzyEdge));
  ++stats_.clickFrenzyAreas;
}

void FieldView::DrawDemonCore(const GamePlayManager& field, const engine::Camera2D& camera) {
  const DemonCore* core = field.demonCore;
  if (core == nullptr || !core->GetNode().ActiveInHierarchy()) return;
  const Vec2 at = camera.WorldToScreen(core->GetNode().Position().XY());
  const float cell = camera.WorldToPixels(field.cellHeight);
  // The pulse: a ring at the circle's size, in the colour it has faded to.
  if (core->circleObj != nullptr && core->circleColor.a > 0.01f) {
    // A negative scale is taken as 0, and a circle under one pixel is skipped below.
    const float r =
        cell * DemonCore::kPulseRadiusCellsPerScale * std::max(0.0f, core->circleObj->localScale.x);
    if (r >= 1) {
      const Color edge = core->circleColor;
      const float band = std::max(2.0f, cell * 0.35f);
      // Two rings meet at r with the same colour: a broad one that fades inwards and a thin one
      // that fades outwards. Together they make a bright line with a soft outer edge. While the
      // circle is smaller than the band, the inner radius stops at 0.
      AppendRing(mesh_, at, std::max(0.0f, r - band), r, WithAlpha(edge, 0), edge);
      AppendRing(mesh_, at, r, r + std::max(1.5f, cell * 0.05f), edge, WithAlpha(edge, 0));
      ++stats_.demonCorePulses;
    }
  }
  // The core itself: a glowing blue heart a cell and a half across.
  const float body = cell * 0.75f;
  // The glow starts where the body ends and fades out at 1.6 times its radius, which is 1.2 cells
  // from the centre.
  AppendRing(mesh_, at, body, body * 1.6f, ColorOf(ColorToken::DemonCoreGlow),
             ColorOf(ColorToken::DemonCoreGlow, 0));
  AppendShadedDisc(mesh_, at, body, Mix(ColorOf(ColorToken::DemonCoreBody), kWhite, 0.35f),
                   Mix(ColorOf(ColorToken::DemonCoreBody), kBlack, 0.35f));
  ++stats_.demonCores;
}

void FieldView::DrawFreezesTarget(const GamePlayManager& field, const engine::Camera2D& camera) {
  const FreezesTarget* target = field.freezesTarget;
  if (target == nullptr || !target->GetNode().ActiveInHierarchy()) return;
  const Vec2 at = camera.WorldToScreen(target->GetNode().Position().XY());
  const Color color =
      ColorOf(target->isRed ? ColorToken::FreezesTargetHold : ColorToken::FreezesTargetIdle);
  // Its reach as a thin circle, and a small cross-hair disc at the centre.
  const float reach = camera.WorldToPixels(target->radius);
  const float line = std::max(1.5f, camera.WorldToPixels(field.cellHeight) * 0.05f);
  // The line is laid inwards, so its outer side marks the exact reach.
  AppendRing(mesh_, at, std::max(0.0f, reach - line), reach, color, color);
  AppendRing(mesh_, at, 0, reach * 0.18f, color, WithAlpha(color, 0.3f));
  ++stats_.freezesTargets;
}

void FieldView::DrawSplashes(const GamePlayManager& field, const engine::Camera2D& camera) {
  if (field.plasmaDamageRoot == nullptr) return;
  for (const auto& child : field.plasmaDamageRoot->Children()) {
    if (!child->ActiveInHierarchy()) continue;
    const auto* splash = child->GetComponent<PlasmaBall>();
    if (splash == nullptr) continue;
    // The picture's size grows with the node's scale, as the trigger circle does.
    const float scale = std::clamp(child->localScale.x, 0.0f, 1.0f);
    const float r = camera.WorldToPixels(splash->pictureSize.x * 0.5f * scale);
    if (r < 1) continue;
    const Vec2 at = camera.WorldToScreen(child->Position().XY());
    // Light: many splashes overlap late in the game, and the bricks under
    // them must still read as bricks.
    const float fade = 1.0f - 0.5f * scale * scale;
    AppendDisc(mesh_, at, r, ColorOf(ColorToken::SplashFill, 0.14f * fade));
    AppendRing(mesh_, at, r * 0.6f, r, ColorOf(ColorToken::SplashEdge, 0),
               ColorOf(ColorToken::SplashEdge, 0.5f * fade));
    AppendRing(mesh_, at, r, r + std::max(1.5f, r * 0.05f),
               ColorOf(ColorToken::SplashEdge, 0.6f * fade), ColorOf(ColorToken::SplashEdge, 0));
    ++stats_.splashes;
  }
}

void FieldView::DrawTrail(const BaseBall& ball, const engine::Camera2D& camera, float radius,
                          float maxLength) {
  if (!ball.trailVisible) return;
  const auto* trail = ball.GetNode().GetComponent<BallTrail>();
  if (trail == nullptr || trail->Points().Size() < 2) return;
  const TrailRing& ring = trail->Points();
  // Newest first, in screen pixels, cut where the trail reaches its length.
  std::array<Vec2, TrailRing::kCapacity> points{};
  std::array<float, TrailRing::kCapacity> along{};
  std::size_t count = 0;
  float length = 0;
  // The ring stores the oldest point first, so it is read backwards. The test uses i before the
  // decrement, which lets the unsigned counter end cleanly at 0.
  for (std::size_t i = ring.Size(); i-- > 0;) {
    Vec2 p = camera.WorldToScreen(ring[i]);
    if (count > 0) {
      const float step = (p - points[count - 1]).Length();
      if (length + step > maxLength) {
        // The last step is shortened to end exactly at maxLength: with 30 of 40 pixels used and a
        // step of 20, keep is 0.5 and the tail point lies halfway.
        const float keep = step > 0 ? (maxLength - length) / step : 0;
        p = points[count - 1] + (p - points[count - 1]) * keep;
        length = maxLength;
        points[count] = p;
        along[count++] = length;
        break;
      }
      length += step;
    }
    points[count] = p;
    along[count++] = length;
  }
  // A strip needs two points, and length is a divisor below, so a trail shorter than a pixel is
  // left out.
  if (count < 2 || length < 1) return;
  const Color color = ColorsOf(LookOf(ball)).trail;
  const int first = static_cast<int>(mesh_.vertices.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The direction at a point runs between its two neighbours, which smooths the corners; at
    // either end the point itself stands in for the missing one.
    const Vec2 prev = points[i > 0 ? i - 1 : i];
    const Vec2 next = points[i + 1 < count ? i + 1 : i];
    Vec2 dir = (next - prev).Normalized();
    // Neighbours in the same place give no direction. A fixed one keeps the strip from collapsing
    // to zero width there.
    if (dir.SqrLength() == 0) dir = {1, 0};
    const Vec2 n{-dir.y, dir.x};
    const float t = along[i] / length;  // 0 at the ball, 1 at the tail
    // The half width narrows from 0.65 of the radius at the ball to 0.10 at the tail, so the strip
    // stays hidden behind the ball at its start.
    const float half = radius * (0.65f - 0.55f * t);
    const Color c = WithAlpha(color, 0.55f * (1 - t) * (1 - t));
    mesh_.AddVertex(points[i] + n * half, c);
    mesh_.AddVertex(points[i] - n * half, c);
  }
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const int a = first + static_cast<int>(2 * i);
    // Each point gave two vertices, one on each side, so a quad joins the pair at a with the pair
    // at a + 2.
    mesh_.AddQuad(a, a + 2, a + 3, a + 1);
  }
  ++stats_.trails;
}

void FieldView::DrawBall(const BaseBall& ball, const engine::Camera2D& camera, float radius) {
  const Vec2 c = camera.WorldToScreen(ball.GetNode().Position().XY());
  // The glow counts in the test, so a ball is skipped only when its glow has left the screen too.
  const float reach = radius * BallSprites::kGlowRadii;
  if (!Visible({c.x - reach, c.y - reach, reach * 2, reach * 2})) return;
  ++stats_.balls;
  // The quad holds coordinates into the sprite sheet, so mesh_ must contain nothing but balls
  // here, and Prepare must have run for this radius.
  sprites_.AppendBall(mesh_, LookOf(ball), c);
}

// To be called with the renderer that drew the field, as only that one is asked to destroy the
// sheet. A later Draw paints it again.
void FieldView::ReleaseTextures(engine::Renderer& renderer) {
  sprites_.Release(renderer);
}

}  // namespace pellmire
