#pragma once

#include "engine/core/math.h"
#include "engine/graphics/camera_2d.h"
#include "framework/singleton.h"

namespace pellmire {

enum class GameOrientation { Portrait, Landscape };

// Chooses the world camera's orthographic size (half the visible height in
// world units) from the screen's aspect ratio, and gives the world points of
// the middles of the screen's four edges.
//
// Landscape (rate = width / height): the wider the screen, the smaller the
// size, sizeMax below rateMin, sizeMin from rateMax, linear between.
//
// Portrait (rate = height / width): a portrait screen runs short of width,
// never of height. Below rateMax the size is sizeMax, so at least the
// reference height shows; from rateMax on the size grows with the ratio,
// sizeMax x rate / rateMax, so the visible width stays what it is at rateMax
// and a taller phone never cuts off the field's sides. The size rises
// steadily with the ratio, with no jump, and meets the landscape rule at the
// square screen, where both give sizeMax.
class GameCamera : public Singleton<GameCamera> {
 public:
  GameOrientation gameOrientation = GameOrientation::Landscape;
  // The scene's cameras; curCamera is the one whose size is set. Both start
  // as the camera this component holds.
  engine::Camera2D* lightCamera = nullptr;
  engine::Camera2D* curCamera = nullptr;
  float width = 0;   // screen size in pixels
  float height = 0;  //
  float rate = 0;    // the aspect ratio used
  float sizeMin = 5;
  float sizeMax = 9;
  float rateMin = 1.334f;
  float rateMax = 1.77f;
  engine::Vec3 leftCenterPos{};
  engine::Vec3 rightCenterPos{};
  engine::Vec3 topCenterPos{};
  engine::Vec3 bottomCenterPos{};
  float cameraSize = 0;

  // Ours, not the game's: the orientation follows the screen's shape at
  // every fit (portrait when the screen is at least as tall as wide).
  bool orientationFromScreen = false;

  float CameraSize() const { return cameraSize; }

  void SetCameraSize();
  void SetLeftRightPos();
  float BorderLeftX();
  float BorderRightX();
  float BorderTopY();
  float BorderBottomY();
  engine::Vec3 GetLeftCenterPos();

  // The screen changed size: fit again.
  void Refit();

  // The camera the field is drawn with and that turns screen points into
  // world points.
  engine::Camera2D& WorldCamera() { return curCamera != nullptr ? *curCamera : camera_; }
  const engine::Camera2D& WorldCamera() const {
    return curCamera != nullptr ? *curCamera : camera_;
  }

  // The size rule on its own: what SetCameraSize picks for a ratio.
  float SizeForRate(GameOrientation orientation, float aspectRate) const;

 protected:
  void Awake() override;

 private:
  // Screen points here have the origin at the bottom-left, as the rules are
  // written; the camera's have it at the top-left.
  engine::Vec3 ScreenToWorld(float x, float yFromBottom) const;

  engine::Camera2D camera_;
};

}  // namespace pellmire
