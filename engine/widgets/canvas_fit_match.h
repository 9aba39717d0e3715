#pragma once

#include <optional>

#include "engine/graphics/rect.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

class CanvasScaler;

// Chooses whether the canvas scales with the screen's width or its height
// from the screen's shape, when it starts and at every Fit: a portrait screen scales by width
// unless it is wider than 16:9 (height / width below ScreenMiddleRate, a
// tablet), a landscape one by height only when it is at least 16:9 wide. A
// square screen leaves the match as it is.
//
// With referenceFollowsOrientation the scaler's reference turns with the
// screen too (its long side along the screen's long side), so a canvas drawn
// for a portrait reference keeps its size in units on a landscape screen.
class CanvasAspectMatch : public UIBehaviour {
 public:
  CanvasScaler* canvasFit = nullptr;
  RectTransform* canvasArea = nullptr;
  float ScreenMiddleRate = 1.778f;
  bool referenceFollowsOrientation = false;

  float CanvasWidth() const;
  float CanvasHeight() const;

  // The match for a screen, or nothing for a square one.
  static std::optional<float> MatchFor(PixelSize screen, float middleRate);

  // The reference turned to the screen's orientation (a square screen
  // leaves it as it is).
  static Vec2 ReferenceFor(PixelSize screen, Vec2 reference);

  // Chooses the match (and a following reference) again for the screen as
  // it is now (after a resize).
  void Fit();

 protected:
  void Start() override;
};

}  // namespace engine
