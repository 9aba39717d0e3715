#pragma once

#include <array>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/vertex.h"

namespace engine {
class Camera2D;
class Renderer;
}  // namespace engine

namespace pellmire {

class BaseBall;
class Brick;
class GamePlayManager;

// How a ball is drawn: one look per main kind, one for the extra and
// click-frenzy balls, one for the snow ball.
enum class BallLook { BASIC, PLASMA, SNIPER, SCATTER, CANNON, POISON, Extra, Snow };

struct BallColors {
  engine::Color body;   // the ball's own colour
  engine::Color mark;   // the sign drawn on it
  engine::Color glow;   // the halo around it (alpha 0: none)
  engine::Color trail;  // the streak behind it
};

// Draws the play field through the renderer as the camera sees it: the dark
// background, the field and its edges, the wall bumps, the bricks with their
// hit points, the gold and boss bricks, plasma splashes, trails and balls.
// Pictures are made of shapes; numbers go through the glyph atlas, formatted
// only for the bricks that are drawn. Drawing keeps its meshes from frame to
// frame, so a steady field allocates no new vertex storage.
class FieldView {
 public:
  // What the last frame drew.
  struct Stats {
    int bricks = 0;
    int numbers = 0;  // hit-point numbers formatted and drawn
    int balls = 0;
    int trails = 0;
    int splashes = 0;
    int bumps = 0;
  };

  static constexpr engine::Color kBackgroundTop{0.055f, 0.063f, 0.125f, 1};
  static constexpr engine::Color kBackgroundBottom{0.020f, 0.024f, 0.055f, 1};

  // Draws into the current frame (between BeginFrame and EndFrame). With no
  // field, or a field not laid out yet, only the background.
  void Draw(engine::Renderer& renderer, const engine::Camera2D& camera);

  const Stats& LastFrame() const { return stats_; }

  static BallLook LookOf(const BaseBall& ball);
  static const BallColors& ColorsOf(BallLook look);

 private:
  void DrawBackground(const engine::Camera2D& camera);
  void DrawFieldFrame(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawBumps(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawBrickShape(const Brick& brick, const engine::Rect& rect);
  void DrawBossFrame(const engine::Rect& rect);
  void DrawNumbers(engine::Renderer& renderer, const GamePlayManager& field,
                   const engine::Camera2D& camera);
  void DrawSplashes(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawBall(const BaseBall& ball, const engine::Camera2D& camera, float radius);
  void DrawTrail(const BaseBall& ball, const engine::Camera2D& camera, float radius,
                 float maxLength);
  bool Visible(const engine::Rect& rect) const;

  engine::Mesh mesh_;
  engine::Rect viewport_;
  Stats stats_;
  // The bricks to number this frame and their screen boxes, gathered while
  // their shapes are drawn.
  struct Numbered {
    const Brick* brick;
    engine::Rect rect;
  };
  std::array<Numbered, 128> numbered_{};
  std::size_t numberedCount_ = 0;
};

}  // namespace pellmire
