/*
 * Gives the offline dialog its widgets: presses on the two drawn buttons go to the panel's own
 * buttons, and a step handed to SyncCardDialog copies the panel's texts and button states into the
 * widgets. The panel is held by reference throughout, so it has to outlive the listeners and the
 * step.
 */
#include "ui/offline_panel_view.h"

#include <memory>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/dialog_view.h"
#include "ui/game_icons.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/offline_panel_nodes.h"
#include "ui/offline_panel.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"

namespace pellmire {

namespace {

using W = OfflinePanelWidget;

}  // namespace

void BuildOfflinePanelView(engine::Scene& scene, OfflinePanel& panel) {
  const ViewCanvas canvas = MakeViewCanvas(scene, "OfflineCanvas");
  auto built = std::make_shared<layout::BuiltPanel>(*canvas.root, OfflinePanelNodes());
  built->ButtonAt(W::Ad).onClick.AddListener([&panel] { panel.adBtn.Click(); });
  built->ButtonAt(W::Get).onClick.AddListener([&panel] { panel.getBtn.Click(); });
  ShowVideoMark(engine::Context::Current(), built->ImageAt(W::AdVideo));
  for (const int button : {W::Ad, W::Get})
    look::ShadeDown(built->ImageAt(button));
  panel.popTarget = &built->NodeAt(W::Card);
  // A plain reference does not keep the widgets alive, nor does the bare pointer given to the
  // registry; both are good only while an owner of `built` remains.
  const layout::BuiltPanel& b = *built;
  SyncCardDialog(canvas, panel, built, OfflinePanelNodes(), kOfflineCardHeight, [&b, &panel] {
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowText(W::Time, 0, panel.timeText);
    b.ShowText(W::Tip, 0, panel.tipText);
    b.ShowButton(W::Ad, W::AdLabel, 0, panel.adBtn);
    b.ShowButton(W::Get, W::GetLabel, 0, panel.getBtn);
  });
  PanelRegistry::Register(*canvas.canvas, "Offline", canvas.root->GetNode(), &panel, built.get());
}

}  // namespace pellmire
