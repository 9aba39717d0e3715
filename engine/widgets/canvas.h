#pragma once

#include "engine/graphics/rect.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

// The root of an interface tree. While it is enabled the widget system lays
// it out over the whole screen, draws it (canvases of a higher sorting order
// over lower ones, equal orders in the order they were enabled) and sends it
// the pointer. The root's RectTransform is the screen in canvas units, as the
// canvas scaler on the same node decides (one unit a pixel without one).
class Canvas : public UIBehaviour {
 public:
  int sortingOrder = 0;

  // Screen pixels per canvas unit, as of the last layout.
  float ScaleFactor() const { return scaleFactor_; }
  // The canvas's size in units, as of the last layout.
  Vec2 Size() const { return size_; }

  // Layout pass (WidgetSystem).
  void SetLayoutResult(float scaleFactor, Vec2 size) {
    scaleFactor_ = scaleFactor;
    size_ = size;
  }
  // The order canvases of equal sorting order draw in (WidgetSystem).
  unsigned long long EnableOrder() const { return enableOrder_; }
  void SetEnableOrder(unsigned long long order) { enableOrder_ = order; }

 protected:
  void OnEnable() override;
  void OnWidgetDisable() override;

 private:
  float scaleFactor_ = 1;
  Vec2 size_{};
  unsigned long long enableOrder_ = 0;
};

// Fits a canvas to the screen. Scaling with the screen size, the canvas is
// as many units as the reference resolution, scaled by the screen's width
// (match 0), its height (match 1) or a mix between them (the blend is taken
// on a logarithmic scale, so that halving one side and doubling the other
// keeps the size).
class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{static_cast<float>(kDefaultScreenSize.width),
                           static_cast<float>(kDefaultScreenSize.height)};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize: pixels per unit

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFactorFor(PixelSize screen) const;
};

// Fades and blocks a subtree: its alpha multiplies every colour below, and
// with interactable off (or blocksRaycasts off) nothing below takes presses.
class CanvasGroup : public UIBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips drawing and pointer hits below this node to its rectangle (a scroll
// view's viewport).
class RectMask2D : public UIBehaviour {};

}  // namespace engine
