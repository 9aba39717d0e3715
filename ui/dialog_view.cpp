/*
 * Keeps a dialog's widgets in step with its panel through a callback added to PanelViewSync.
 * MakeViewCanvas supplies the canvas, the sync and the root. SyncCardDialog wraps the placement of
 * a centred card and passes it to SyncPlacedDialog, whose callback decides whether to hide, to
 * place again or only to carry values over.
 */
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

void SyncPlacedDialog(PanelViewSync& sync, const BasePanelUI& panel, engine::Node& root,
                      std::function<void(engine::PixelSize)> place, std::function<void()> show) {
  engine::Context& ctx = engine::Context::Current();
  // Empty at first, so the first shown frame differs from it and places the layout. The callback
  // updates its own copy, not this local.
  std::optional<engine::PixelSize> placed;
  sync.Add(
      [&ctx, &panel, &root, place = std::move(place), show = std::move(show), placed]() mutable {
        SetActive(root, panel.IsShow());
        // A screen change while the panel is hidden is picked up when it next shows, since the old
        // size is still remembered.
        if (!panel.IsShow()) return;
        const engine::PixelSize screen = engine::WidgetSystem::Of(ctx).ScreenSize();
        if (placed != screen) {
          placed = screen;
          place(screen);
        }
        show();
      });
}

void SyncCardDialog(const ViewCanvas& view, const BasePanelUI& panel,
                    std::shared_ptr<layout::BuiltPanel> built, layout::Table table,
                    float cardHeight, std::function<void()> show, CardSlotRects slots) {
  // The closure outlives this call, so it shares ownership of the built panel and holds the table
  // and slots by value.
  auto place = [built = std::move(built), table, cardHeight,
                slots = std::move(slots)](engine::PixelSize screen) {
    const engine::Rect card = DialogCardRect(screen, cardHeight);
    const float scale = PanelCanvasScale(screen);
    built->Place(
        table,
        [&card, &slots, scale](int slot, int copy) {
          return slot == 0 || !slots ? card : slots(card, scale, slot, copy);
        },
        screen, scale);
  };
  SyncPlacedDialog(*view.sync, panel, view.root->GetNode(), std::move(place), std::move(show));
}

}  // namespace pellmire
