/*
 * Brings the busy panel to the front with its message and draws the spinner as a three-quarter
 * ring, rebuilt at each draw from the draw time alone, so no animation state is kept.
 */
#include "ui/loading_panel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/vertex.h"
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
  const float outer = std::min(screen.width, screen.height) * 0.5f;
  // A thickness above the radius gives a filled sector instead of a negative inner radius.
  const float inner = std::max(0.0f, outer - width);
  constexpr int kSegments = 48;
  constexpr float kArc = 1.5f * std::numbers::pi_v<float>;
  // Whole seconds are dropped in double precision before the cast, so large times still turn
  // smoothly: 12.25 s gives a quarter turn.
  const float turn = static_cast<float>(std::fmod(args.time, 1.0)) * 2 * std::numbers::pi_v<float>;
  // One band of quads whose alpha grows from the tail to the head.
  engine::Mesh mesh;
  const engine::Color tint = Tinted(color, args.alpha);
  for (int i = 0; i <= kSegments; ++i) {
    const float share = static_cast<float>(i) / kSegments;
    const float angle = turn + kArc * share;
    const engine::Vec2 direction{std::cos(angle), std::sin(angle)};
    const engine::Color shade{tint.r, tint.g, tint.b, tint.a * share};
    mesh.AddVertex(centre + direction * outer, shade);
    mesh.AddVertex(centre + direction * inner, shade);
    // From the second step on, the new outer and inner vertices close a quad with the previous
    // pair: step 1 joins 0, 2, 3, 1.
    if (i > 0) mesh.AddQuad(2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 1);
  }
  args.renderer.DrawMesh(mesh);
}

}  // namespace pellmire
