#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture_id.h"
#include "engine/graphics/vertex.h"

namespace engine {
class Renderer;
}

namespace pellmire {

enum class BallLook;

// The balls' pictures, painted in code into one small texture: one square
// cell per look, with its glow, shading, mark and highlight, anti-aliased at
// exactly the size the balls are drawn. A ball then costs one textured quad,
// and every ball of a frame is one draw. The sheet is painted again only when
// the balls' size on the screen changes (a resize).
class BallSprites {
 public:
  static constexpr int kLooks = 8;
  static constexpr int kColumns = 4;
  static constexpr int kRows = 2;
  // The glow reaches this far, in ball radii.
  static constexpr float kGlowRadii = 2.0f;

  BallSprites() = default;
  BallSprites(const BallSprites&) = delete;
  BallSprites& operator=(const BallSprites&) = delete;

  // Makes the sheet on `renderer` for balls of `radius` pixels, unless it is
  // there already. A sheet made on another renderer is forgotten (that
  // renderer frees it when it closes).
  void Prepare(engine::Renderer& renderer, float radius);
  // Gives the sheet back to the renderer that made it.
  void Release(engine::Renderer& renderer);

  engine::TextureId Texture() const { return texture_; }
  int CellSize() const { return cell_; }
  float Radius() const { return radius_; }
  std::uint64_t PaintCount() const { return paints_; }

  // One ball's quad, centred on `centre` (pixels), into a textured mesh.
  void AppendBall(engine::Mesh& mesh, BallLook look, engine::Vec2 centre) const;

  // Paints one look into a cell of `sheet` whose top-left pixel is
  // (x0, y0); the cell is `cell` pixels square and the ball `radius` pixels.
  static void Paint(BallLook look, float radius, int cell, engine::Image& sheet, int x0, int y0);
  static int CellSizeFor(float radius);

 private:
  const engine::Renderer* owner_ = nullptr;
  engine::TextureId texture_;
  float radius_ = 0;
  int cell_ = 0;
  std::uint64_t paints_ = 0;
  engine::Image sheet_;
};

}  // namespace pellmire
