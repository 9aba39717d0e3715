/*
 * Builds, draws and times a splash made without a video file. BuildDrawnSplash sets up the hidden
 * screen, Play shows it and starts the timer, and the timer or a touch leads to Finish, which
 * calls the end callback once. The screen stays visible after that until Stop hides it. While it
 * shows, SplashLogo works out each frame from the time alone and keeps no state.
 */
#include "shell/startup/drawn_splash.h"

#include <cmath>
#include <numbers>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/vertex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"

namespace pellmire {

namespace {

constexpr int kBricks = 5;
constexpr engine::Color kBrickColors[kBricks] = {
    {0.95f, 0.36f, 0.36f, 1}, {0.98f, 0.66f, 0.25f, 1}, {0.99f, 0.85f, 0.30f, 1},
    {0.40f, 0.80f, 0.45f, 1}, {0.35f, 0.60f, 0.95f, 1},
};

void AddRect(engine::Mesh& mesh, engine::Rect r, engine::Color color) {
  // The four corners get consecutive indices, so the first one is enough to name the quad.
  const int base = mesh.AddVertex({r.x, r.y}, color);
  mesh.AddVertex({r.Right(), r.y}, color);
  mesh.AddVertex({r.Right(), r.Bottom()}, color);
  mesh.AddVertex({r.x, r.Bottom()}, color);
  mesh.AddQuad(base, base + 1, base + 2, base + 3);
}

}  // namespace

void SplashLogo::DrawGraphic(const engine::DrawArgs& args) {
  const engine::Rect box = GetRect().ScreenRect();
  if (box.Empty()) return;
  const float gap = box.width * 0.03f;
  // Five bricks and four gaps fill the width: a box 760 wide gives gaps of 22.8 and bricks of
  // 133.76.
  const float brick = (box.width - gap * (kBricks - 1)) / kBricks;
  const float rowTop = box.y + box.height * 0.62f;
  // The ball crosses the row once every 1.6 s and bounces four times on the way.
  const float phase = static_cast<float>(std::fmod(args.time, 1.6) / 1.6);
  const float ballX = box.x + box.width * phase;
  // At phase 0.125 the sine is 1 and the ball is at its highest; at 0.25 it is 0 and the ball
  // touches the row.
  const float hop = std::abs(std::sin(phase * 4 * std::numbers::pi_v<float>));
  const float radius = brick * 0.22f;
  const float ballY = rowTop - radius - hop * box.height * 0.45f;
  engine::Mesh mesh;
  for (int i = 0; i < kBricks; ++i) {
    const float left = box.x + static_cast<float>(i) * (brick + gap);
    const bool under = ballX >= left && ballX <= left + brick;
    engine::Color color = kBrickColors[i];
    if (!under) color = {color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1};
    AddRect(mesh, {left, rowTop, brick, box.height * 0.3f}, Tinted(color, args.alpha));
  }
  constexpr int kSegments = 24;
  const engine::Color ballColor = Tinted({0.2f, 0.22f, 0.3f, 1}, args.alpha);
  const int centre = mesh.AddVertex({ballX, ballY}, ballColor);
  // One vertex more than there are segments: the last lies on the first and closes the circle.
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    mesh.AddVertex({ballX + std::cos(angle) * radius, ballY + std::sin(angle) * radius},
                   ballColor);
    // Vertex centre + i is the rim point of the step before, which is why step 0 adds no triangle.
    if (i > 0) mesh.AddTriangle(centre, centre + i, centre + i + 1);
  }
  args.renderer.DrawMesh(mesh);
}

void DrawnSplashPlayer::Play(const std::string& /*url*/, std::function<void()> onEnded,
                             std::function<void(const std::string& error)> onError) {
  if (screen == nullptr) {
    if (onError) onError("the splash has no screen to play on");
    return;
  }
  onEnded_ = std::move(onEnded);
  playing_ = true;
  screen->SetActive(true);
  // Tied to this object so that Stop can cancel it with CancelAll.
  Ctx().Invoke(this, seconds, [this] { Finish(); });
}

void DrawnSplashPlayer::Stop() {
  playing_ = false;
  Ctx().Calls().CancelAll(this);
  if (screen != nullptr) screen->SetActive(false);
}

void DrawnSplashPlayer::Touch() {
  if (playing_) Finish();
}

void DrawnSplashPlayer::Finish() {
  if (!playing_) return;
  playing_ = false;
  // Moved out first, so the callback may call Play and store a new one while it runs.
  const std::function<void()> ended = std::move(onEnded_);
  if (ended) ended();
}

DrawnSplashPlayer& BuildDrawnSplash(engine::Node& canvasRoot, const std::string& title) {
  engine::RectTransform& rect = engine::MakeStretched(canvasRoot, "SplashVideo");
  engine::Node& node = rect.GetNode();
  DrawnSplashPlayer& player = node.AddComponent<DrawnSplashPlayer>();
  engine::RectTransform& screenRect = engine::MakeStretched(node, "Screen");
  engine::Node& screen = screenRect.GetNode();
  // White, scaled to the whole screen; a touch anywhere ends it.
  screen.AddComponent<engine::UIImage>().color = {1, 1, 1, 1};
  screen.AddComponent<engine::Button>().onClick.AddListener([&player] { player.Touch(); });
  engine::RectTransform& logo = engine::MakeRect(screen, "Logo", {760, 420});
  logo.GetNode().AddComponent<SplashLogo>();
  engine::MakeText(screen, "Title", title, 96, {0.2f, 0.22f, 0.3f, 1}, {900, 160})
      .GetRect()
      .SetAnchoredPosition({0, -330});
  player.screen = &screen;
  // Only the screen is hidden; the player sits on the parent node and stays active.
  screen.SetActive(false);
  return player;
}

}  // namespace pellmire
