/*
 * Builds the trial dialog's canvas and widgets and ties them to the panel: a press goes from the
 * widget to the panel's own button, and the texts come back through the lambda given to
 * SyncCardDialog.
 */
#include "ui/trial_panel_view.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/dialog_view.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/trial_panel_nodes.h"
#include "ui/panel_look.h"
#include "ui/panel_registry.h"
#include "ui/trial_panel.h"

namespace pellmire {

void BuildTrialPanelView(engine::Scene& scene, TrialPanel& panel) {
  using W = TrialPanelWidget;
  const ViewCanvas canvas = MakeViewCanvas(scene, "TrialCanvas");
  auto built = std::make_shared<layout::BuiltPanel>(*canvas.root, TrialPanelNodes());
  built->ButtonAt(W::Ok).onClick.AddListener([&panel] { panel.okBtn.Click(); });
  look::ShadeDown(built->ImageAt(W::Ok));
  panel.popTarget = &built->NodeAt(W::Card);
  // The lambda below holds a plain reference to the built panel, so it may run only while some
  // copy of the shared pointer outlives this function.
  const layout::BuiltPanel& b = *built;
  SyncCardDialog(canvas, panel, built, TrialPanelNodes(), kTrialCardHeight, [&b, &panel] {
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowButton(W::Ok, W::OkLabel, 0, panel.okBtn);
  });
  PanelRegistry::Register(*canvas.canvas, "Trial", canvas.root->GetNode(), &panel, built.get());
}

}  // namespace pellmire
