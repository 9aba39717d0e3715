/*
 * Converts between world and screen through one scale, PixelsPerUnit, measured from the viewport's
 * centre with y flipped, where a zero scale marks an empty view.
 */
#include "engine/graphics/camera_2d.h"

namespace engine {

float Camera2D::Aspect() const {
  return viewport_.height > 0 ? viewport_.width / viewport_.height : 0.0f;
}

float Camera2D::PixelsPerUnit() const {
  // Written as !(size > 0) so that NaN also gives 0.
  if (viewport_.height <= 0 || !(orthographicSize_ > 0)) return 0;
  // A height of 1000 and a size of 5 give 100 pixels per unit.
  return viewport_.height / (2 * orthographicSize_);
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
  const float ppu = PixelsPerUnit();
  const Vec2 middle = viewport_.Center();
  return {middle.x + (world.x - center_.x) * ppu, middle.y - (world.y - center_.y) * ppu};
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
  const float ppu = PixelsPerUnit();
  // Without a scale there is nothing to divide by.
  if (ppu <= 0) return center_;
  const Vec2 middle = viewport_.Center();
  return {center_.x + (screen.x - middle.x) / ppu, center_.y - (screen.y - middle.y) / ppu};
}

float Camera2D::PixelsToWorld(float pixels) const {
  const float ppu = PixelsPerUnit();
  return ppu > 0 ? pixels / ppu : 0.0f;
}

Rect Camera2D::WorldRectToScreen(Vec2 worldCenter, Vec2 worldSize) const {
  const float ppu = PixelsPerUnit();
  return Rect::FromCenter(WorldToScreen(worldCenter), worldSize.x * ppu, worldSize.y * ppu);
}

}  // namespace engine
