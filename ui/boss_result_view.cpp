/*
 * Builds the fight result's widgets on their own canvas and adds a sync step that shows or hides
 * them with the panel, lays them out for the screen and copies the panel's texts over. The OK
 * widget passes its press to the panel's okBtn, so what closing means stays with the panel.
 */
#include "ui/boss_result_view.h"

#include <memory>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "ui/boss_result_panel.h"
#include "ui/layout/boss_result_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"

namespace pellmire {

namespace {

using W = BossResultWidget;

// Over the boss panel's canvas, under the interface service's.
constexpr int kCanvasOrder = 11;

}  // namespace

void BuildBossResultView(engine::Scene& scene, BossResultPanel& panel) {
  engine::Canvas& canvas = layout::MakeLayoutCanvas(scene, "BossResultCanvas", kCanvasOrder);
  PanelViewSync& sync = canvas.GetNode().AddComponent<PanelViewSync>();
  engine::RectTransform& root = engine::MakeStretched(canvas.GetNode(), "Root");
  auto built = std::make_shared<layout::BuiltPanel>(root, BossResultNodes());
  built->ButtonAt(W::Ok).onClick.AddListener([&panel] { panel.okBtn.Click(); });
  panel.popTarget = &built->NodeAt(W::Card);

  engine::Context& ctx = engine::Context::Current();
  // Empty until the first layout, so the first visible sync always places the widgets; after that
  // they are placed again only when the screen size differs.
  auto placed = std::make_shared<std::optional<engine::PixelSize>>();
  sync.Add([&ctx, &panel, &root, built, placed] {
    // The root is switched rather than the canvas, because the sync component sits on the canvas
    // node and has to notice the panel opening again.
    SetActive(root.GetNode(), panel.IsShow());
    if (!panel.IsShow()) return;
    const engine::PixelSize screen = engine::WidgetSystem::Of(ctx).ScreenSize();
    if (*placed != screen) {
      *placed = screen;
      // The slot callback returns an empty rectangle, so the layout must not depend on outside
      // slots.
      built->Place(
          BossResultNodes(), [](int, int) { return engine::Rect{}; }, screen,
          PanelCanvasScale(screen));
    }
    built->ShowText(W::Title, 0, panel.titleText);
    built->ShowText(W::Content, 0, panel.contentText);
    built->ShowButton(W::Ok, W::OkLabel, 0, panel.okBtn);
  });
  PanelRegistry::Register(canvas.GetNode(), "BossResult", root.GetNode(), &panel, built.get());
}

}  // namespace pellmire
