#include "ui/dialog_view.h"

#include <optional>
#include <utility>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "ui/base_panel_ui.h"
#include "ui/layout/built_panel.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_view_sync.h"
#include "ui/upgrades_panel_layout.h"

namespace pellmire {

ViewCanvas MakeViewCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
  engine::Canvas& canvas = layout::MakeLayoutCanvas(scene, name, sortingOrder);
  return {&canvas.GetNode(), &canvas.GetNode().AddComponent<PanelViewSync>(),
          &engine::MakeStretched(canvas.GetNode(), "Root")};
}

void SyncCardDialog(const ViewCanvas& view, const BasePanelUI& panel,
                    std::shared_ptr<layout::BuiltPanel> built, layout::Table table,
                    float cardHeight, std::function<void()> show) {
  engine::Context& ctx = engine::Context::Current();
  engine::Node& root = view.root->GetNode();
  auto placed = std::make_shared<std::optional<engine::PixelSize>>();
  view.sync->Add([&ctx, &panel, &root, built = std::move(built), table, cardHeight,
                  show = std::move(show), placed] {
    SetActive(root, panel.IsShow());
    if (!panel.IsShow()) return;
    const engine::PixelSize screen = engine::WidgetSystem::Of(ctx).ScreenSize();
    if (*placed != screen) {
      *placed = screen;
      const engine::Rect card = DialogCardRect(screen, cardHeight);
      built->Place(
          table, [card](int /*slot*/, int /*copy*/) { return card; }, screen,
          PanelCanvasScale(screen));
    }
    show();
  });
}

}  // namespace pellmire
