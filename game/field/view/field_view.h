#pragma once

#include <array>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/vertex.h"
#include "game/field/palette.h"
#include "game/field/view/ball_sprites.h"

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
// hit points, the gold and boss bricks, plasma splashes, lasers, the running
// power-ups (the click-frenzy area, the demon core and its pulse), trails and
// balls (the snow ball among them).
// Pictures are made of shapes, and the balls of pictures painted in code;
// numbers go through the glyph atlas, formatted only for the bricks that are
// drawn. The mesh keeps its storage from frame to frame.
//
// The ball pictures are a texture of the renderer last drawn with; drawing
// with another renderer makes them again there. Give them back with
// ReleaseTextures before closing a renderer that goes on without the view.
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
    int demonCores = 0;        // the core while its power-up runs
    int freezesTargets = 0;    // the boss's freeze target while a fight has one
    int demonCorePulses = 0;   // its spreading circle, while it still shows
    int clickFrenzyAreas = 0;  // the field's tint while taps throw in balls
  };

  // The colour to clear the frame with: the dark background.
  static constexpr engine::Color kBackground = ColorOf(ColorToken::Background);

  // Draws into the current frame (between BeginFrame and EndFrame, the frame
  // cleared with kBackground: a flat colour, since a software renderer fills
  // a full-screen blended shape slowly). With no field, or a field not laid
  // out yet, nothing.
  void Draw(engine::Renderer& renderer, const engine::Camera2D& camera);

  const Stats& LastFrame() const { return stats_; }
  const BallSprites& Sprites() const { return sprites_; }
  void ReleaseTextures(engine::Renderer& renderer);

  static BallLook LookOf(const BaseBall& ball);
  static const BallColors& ColorsOf(BallLook look);

 private:
  void DrawFieldFrame(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawBumps(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawBrickShape(const Brick& brick, const engine::Rect& rect);
  void DrawBossFrame(const engine::Rect& rect);
  void DrawFreezesTarget(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawNumbers(engine::Renderer& renderer, const GamePlayManager& field,
                   const engine::Camera2D& camera);
  void DrawSplashes(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawLasers(const engine::Camera2D& camera);
  void DrawClickFrenzyArea(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawDemonCore(const GamePlayManager& field, const engine::Camera2D& camera);
  void DrawBall(const BaseBall& ball, const engine::Camera2D& camera, float radius);
  void DrawTrail(const BaseBall& ball, const engine::Camera2D& camera, float radius,
                 float maxLength);
  bool Visible(const engine::Rect& rect) const;

  engine::Mesh mesh_;
  BallSprites sprites_;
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
