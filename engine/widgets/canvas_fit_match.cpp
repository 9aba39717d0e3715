/*
 * Start finds the scaler and rectangle on its own node, then Fit reads the screen size and writes
 * the results of two stateless helpers into that scaler.
 */
#include "engine/widgets/canvas_fit_match.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"

namespace engine {

std::optional<float> CanvasAspectMatch::MatchFor(PixelSize screen, float middleRate) {
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  if (width <= 0 || height <= 0) return std::nullopt;
  // With a rate of 1.778, 768x1024 gives 1.33 and matches height, while 1080x2400 gives 2.22 and
  // matches width.
  if (width < height) return height / width < middleRate ? 1.0f : 0.0f;
  if (width > height) return width / height >= middleRate ? 1.0f : 0.0f;
  return std::nullopt;
}

Vec2 CanvasAspectMatch::ReferenceFor(PixelSize screen, Vec2 reference) {
  if (screen.width == screen.height) return reference;
  // Sorting the sides first lets Fit feed its own earlier result back in: 1080x1920 becomes
  // 1920x1080 on a landscape screen, stays so on repeats, and turns back in portrait.
  const float longSide = std::max(reference.x, reference.y);
  const float shortSide = std::min(reference.x, reference.y);
  return screen.width > screen.height ? Vec2{longSide, shortSide} : Vec2{shortSide, longSide};
}

float CanvasAspectMatch::CanvasWidth() const {
  return canvasArea != nullptr ? canvasArea->Size().x : 0;
}

float CanvasAspectMatch::CanvasHeight() const {
  return canvasArea != nullptr ? canvasArea->Size().y : 0;
}

void CanvasAspectMatch::Start() {
  // Replaces any pointer assigned before the start.
  canvasFit = GetNode().GetComponent<CanvasScaler>();
  canvasArea = &GetRect();
  Fit();
}

void CanvasAspectMatch::Fit() {
  if (canvasFit == nullptr) return;
  const PixelSize screen = Widgets().ScreenSize();
  // ReferenceFor has no size check of its own, and would take 0x600 for portrait.
  if (referenceFollowsOrientation && screen.width > 0 && screen.height > 0) {
    canvasFit->referenceResolution = ReferenceFor(screen, canvasFit->referenceResolution);
  }
  if (const std::optional<float> match = MatchFor(screen, ScreenMiddleRate)) {
    canvasFit->matchWidthOrHeight = *match;
  }
}

}  // namespace engine
