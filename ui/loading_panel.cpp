#include "ui/loading_panel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/graphics/renderer.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace pellmire {

void LoadingPanel::Show(std::string_view tip) {
  Show();
  SetAsLast();
  if (loadingTip != nullptr) loadingTip->text = std::string(tip);
}

void BusySpinner::DrawGraphic(const engine::DrawArgs& args) {
  const engine::Rect screen = GetRect().ScreenRect();
  if (screen.Empty()) return;
  const engine::Vec2 centre = screen.Center();
  const float width = thickness * GetRect().PixelsPerUnit();
  const float radius = std::min(screen.width, screen.height) * 0.5f - width * 0.5f;
  constexpr int kSegments = 24;
  constexpr float kArc = 1.5f * std::numbers::pi_v<float>;
  const float turn = static_cast<float>(std::fmod(args.time, 1.0)) * 2 * std::numbers::pi_v<float>;
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = turn + kArc * static_cast<float>(i) / kSegments;
    const float a1 = turn + kArc * static_cast<float>(i + 1) / kSegments;
    // The tail fades out behind the head.
    engine::Color shade = Tinted(color, args.alpha);
    shade.a *= static_cast<float>(i + 1) / kSegments;
    args.renderer.DrawLine({centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius},
                           {centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius},
                           shade, width);
  }
}

}  // namespace pellmire
