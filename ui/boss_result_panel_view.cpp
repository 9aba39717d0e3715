#include "ui/boss_result_panel_view.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/boss_result_panel.h"
#include "ui/dialog_view.h"
#include "ui/layout/boss_result_panel_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/panel_registry.h"

namespace pellmire {

namespace {

using W = BossResultWidget;

// Over the boss panel's canvas, under the interface service's.
constexpr int kCanvasOrder = 11;

}  // namespace

void BuildBossResultView(engine::Scene& scene, BossResultPanel& panel) {
  const ViewCanvas view = MakeViewCanvas(scene, "BossResultCanvas", kCanvasOrder);
  auto built = std::make_shared<layout::BuiltPanel>(*view.root, BossResultNodes());
  const layout::BuiltPanel& b = *built;
  b.ButtonAt(W::Ok).onClick.AddListener([&panel] { panel.okBtn.Click(); });
  panel.popTarget = &b.NodeAt(W::Card);
  // The card sits by its box in the dim; the dialog card's rectangle goes unused.
  SyncCardDialog(view, panel, built, BossResultNodes(), 0, [&panel, &b] {
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowText(W::Content, 0, panel.contentText);
    b.ShowButton(W::Ok, W::OkLabel, 0, panel.okBtn);
  });
  PanelRegistry::Register(*view.canvas, "BossResult", view.root->GetNode(), &panel, built.get());
}

}  // namespace pellmire
