/*
 * Fits the world camera to the screen: the pixel size gives an aspect ratio, the ratio gives an
 * orthographic size, and the camera then turns the middles of the screen's edges into world
 * points. The edge points depend on the stored width and height and on the camera's new size, so
 * SetCameraSize has to run before SetLeftRightPos, at wake-up as well as on Refit. The Border
 * functions compute their point again on every call and store it as they return its coordinate.
 */
#include "game/field/view/game_camera.h"

#include "engine/core/context.h"
#include "engine/graphics/screen.h"

namespace pellmire {

void GameCamera::Awake() {
  if (curCamera == nullptr) curCamera = &camera_;
  if (lightCamera == nullptr) lightCamera = &camera_;
  SetCameraSize();
  SetLeftRightPos();
}

void GameCamera::Refit() {
  SetCameraSize();
  SetLeftRightPos();
}

float GameCamera::SizeForRate(GameOrientation orientation, float aspectRate) const {
  if (orientation == GameOrientation::Landscape) {
    if (aspectRate < rateMin) return sizeMax;
    if (aspectRate < rateMax) {
      return sizeMax - (aspectRate - rateMin) / (rateMax - rateMin) * (sizeMax - sizeMin);
    }
    return sizeMin;
  }
  if (aspectRate < rateMax) return sizeMax;
  return sizeMax * aspectRate / rateMax;
}

void GameCamera::SetCameraSize() {
  const engine::PixelSize screen = Ctx().GetService<engine::Screen>().Size();
  // A minimised window reports no pixels; the last fit stands until it has some.
  if (screen.width <= 0 || screen.height <= 0) return;
  width = static_cast<float>(screen.width);
  height = static_cast<float>(screen.height);
  if (orientationFromScreen) {
    gameOrientation = height >= width ? GameOrientation::Portrait : GameOrientation::Landscape;
  }
  switch (gameOrientation) {
    case GameOrientation::Landscape:
      rate = width / height;
      break;
    case GameOrientation::Portrait:
      rate = height / width;
      break;
  }
  cameraSize = SizeForRate(gameOrientation, rate);
  engine::Camera2D& camera = WorldCamera();
  camera.SetViewportSize(screen);
  camera.SetOrthographicSize(cameraSize);
}

// The flip uses the height stored by the last fit: at 1000 pixels, 0 from the bottom becomes 1000
// from the top.
engine::Vec3 GameCamera::ScreenToWorld(float x, float yFromBottom) const {
  const engine::Vec2 world = WorldCamera().ScreenToWorld({x, height - yFromBottom});
  // The camera looks at the field's plane from 10 units away: points land on it.
  return {world.x, world.y, 0};
}

void GameCamera::SetLeftRightPos() {
  BorderLeftX();
  BorderRightX();
  BorderTopY();
  BorderBottomY();
}

float GameCamera::BorderLeftX() {
  leftCenterPos = ScreenToWorld(0, height / 2);
  return leftCenterPos.x;
}

float GameCamera::BorderRightX() {
  rightCenterPos = ScreenToWorld(width, height / 2);
  return rightCenterPos.x;
}

float GameCamera::BorderTopY() {
  topCenterPos = ScreenToWorld(width / 2, height);
  return topCenterPos.y;
}

float GameCamera::BorderBottomY() {
  bottomCenterPos = ScreenToWorld(width / 2, 0);
  return bottomCenterPos.y;
}

engine::Vec3 GameCamera::GetLeftCenterPos() {
  BorderLeftX();
  return leftCenterPos;
}

}  // namespace pellmire
