/*
 * Enters canvases in the widget system while they are enabled, and works out how many pixels a
 * canvas unit takes.
 */
#include "engine/widgets/canvas.h"

#include <cmath>

#include "engine/core/context.h"
#include "engine/widgets/widget_system.h"

namespace engine {

void Canvas::OnEnable() {
  Widgets().AddCanvas(*this);
}

void Canvas::OnWidgetDisable() {
  if (WidgetSystem* system = Ctx().FindService<WidgetSystem>()) system->RemoveCanvas(*this);
}

float CanvasScaler::ScaleFactorFor(PixelSize screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0) {
    return 1;
  }
  // At match 0.5, a 2000 x 500 screen with a 1000 x 1000 reference gives logs 1 and -1, which
  // blend to 0 and so to scale 1.
  const float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  const float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  const float match = std::fmin(std::fmax(matchWidthOrHeight, 0.0f), 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine
