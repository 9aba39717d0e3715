#pragma once

#include "engine/core/math.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/screen.h"

namespace engine {

// An orthographic camera over the world. The world has y up; the screen has
// y down with the origin at the top-left pixel. `orthographicSize` is half the
// visible height in world units, so the viewport shows 2 x size units top to
// bottom and size x aspect units either side of the centre.
class Camera2D {
 public:
  Camera2D() = default;
  Camera2D(Vec2 center, float orthographicSize, Rect viewport)
      : center_(center), orthographicSize_(orthographicSize), viewport_(viewport) {}

  Vec2 Center() const { return center_; }
  void SetCenter(Vec2 center) { center_ = center; }
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // The pixels the camera draws into (usually the whole output).
  const Rect& Viewport() const { return viewport_; }
  void SetViewport(Rect viewport) { viewport_ = viewport; }
  void SetViewportSize(PixelSize size) {
    viewport_ = {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  }

  // Viewport width over height; 0 for an empty viewport.
  float Aspect() const;
  // Screen pixels per world unit; 0 when the viewport or the size is empty.
  float PixelsPerUnit() const;
  float HalfHeight() const { return orthographicSize_; }
  float HalfWidth() const { return orthographicSize_ * Aspect(); }

  // Point conversions. With an empty viewport or size every screen point maps
  // to the camera centre instead of dividing by zero.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  // Length conversions (radii, line widths, text sizes).
  float WorldToPixels(float worldLength) const { return worldLength * PixelsPerUnit(); }
  float PixelsToWorld(float pixels) const;

  // The screen rectangle of a world-space box given by its centre and size.
  Rect WorldRectToScreen(Vec2 worldCenter, Vec2 worldSize) const;

  // World coordinates of the viewport's edges.
  float WorldLeft() const { return center_.x - HalfWidth(); }
  float WorldRight() const { return center_.x + HalfWidth(); }
  float WorldTop() const { return center_.y + HalfHeight(); }
  float WorldBottom() const { return center_.y - HalfHeight(); }

 private:
  Vec2 center_;
  float orthographicSize_ = 5;
  Rect viewport_{0, 0, static_cast<float>(kDefaultScreenSize.width),
                 static_cast<float>(kDefaultScreenSize.height)};
};

}  // namespace engine
