/*
 * Picks the scaler's width-or-height match from the screen's shape, at Start and on each later
 * Fit. Only the match is written here.
 */
#include "engine/widgets/canvas_fit_match.h"

#include "engine/core/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"

namespace engine {

std::optional<float> CanvasAspectMatch::MatchFor(PixelSize screen, float middleRate) {
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  if (width <= 0 || height <= 0) return std::nullopt;
  // With a middleRate of 1.778, a 768 x 1024 screen has rate 1.33 and gets 1 (height), while 1080
  // x 2400 has 2.22 and gets 0 (width).
  if (width < height) return height / width < middleRate ? 1.0f : 0.0f;
  if (width > height) return width / height >= middleRate ? 1.0f : 0.0f;
  return std::nullopt;
}

float CanvasAspectMatch::CanvasWidth() const {
  return canvasArea != nullptr ? canvasArea->Size().x : 0;
}

float CanvasAspectMatch::CanvasHeight() const {
  return canvasArea != nullptr ? canvasArea->Size().y : 0;
}

void CanvasAspectMatch::Start() {
  canvasFit = GetNode().GetComponent<CanvasScaler>();
  canvasArea = &GetRect();
  Fit();
}

void CanvasAspectMatch::Fit() {
  if (canvasFit == nullptr) return;
  // A square or empty screen yields no value, so the earlier match stays.
  if (const std::optional<float> match = MatchFor(Widgets().ScreenSize(), ScreenMiddleRate)) {
    canvasFit->matchWidthOrHeight = *match;
  }
}

}  // namespace engine
