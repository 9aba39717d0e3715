/*
 * Builds the achievement panel's logic nodes and, separately, the widgets that draw them.
 * MakeAchievementPanel creates the hidden panel with its rows, and BuildAchievementPanelView lays
 * out the widgets on a canvas of their own. Presses on the widgets are passed to the panel's
 * buttons, while ShowValues copies the panel's fields onto the widgets.
 */
#include "ui/achievement_panel_view.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_image.h"
#include "ui/achievement_item.h"
#include "ui/achievement_panel.h"
#include "ui/ball_icon_color.h"
#include "ui/dialog_view.h"
#include "ui/layout/achievement_panel_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/panel_registry.h"

namespace pellmire {

namespace {

using S = AchievementPanelSlot;
using W = AchievementPanelWidget;

// What the panel's rules hold, onto its widgets: the header, then each row.
void ShowValues(const layout::BuiltPanel& b, const AchievementPanel& panel) {
  b.ShowText(W::Title, 0, panel.titleText);
  b.ShowText(W::HeaderCount, 0, panel.breakBrickCountText);
  b.ShowText(W::HeaderTip, 0, panel.breakBrickCountTip);
  b.ShowBar(W::HeaderBar, 0, panel.breakBrickBar);
  for (int i = 0; i < S::kRows; ++i) {
    // Slots without a row are hidden and skipped, which also keeps the index below inside
    // itemList.
    const bool has = i < static_cast<int>(panel.itemList.size());
    b.SetShown(W::Row, i, has);
    if (!has) continue;
    const AchievementItem& item = *panel.itemList[static_cast<std::size_t>(i)];
    b.SetShown(W::RowIcon, i, item.iconShown);
    // Init leaves icon at its earlier value when a goal has no ball, so the colour is read only
    // with iconShown.
    if (item.iconShown) b.ImageAt(W::RowIcon, i).color = BallIconColor(item.icon);
    b.ShowText(W::RowName, i, item.nameText);
    b.ShowText(W::RowCount, i, item.countText);
    b.SetShown(W::RowBarBack, i, item.progressShown);
    if (item.progressShown) b.ShowBar(W::RowBar, i, item.progressBar);
    b.SetShown(W::RowDone, i, item.finishedShown);
  }
}

}  // namespace

void BuildAchievementPanelView(engine::Scene& scene, AchievementPanel& panel) {
  const ViewCanvas canvas = MakeViewCanvas(scene, "AchievementCanvas");
  auto built = std::make_shared<layout::BuiltPanel>(*canvas.root, AchievementPanelNodes(),
                                                    std::vector<int>{1, S::kRows});
  // The value callback below captures this reference, not the shared pointer, so the BuiltPanel
  // must outlive that callback.
  const layout::BuiltPanel& b = *built;
  b.ButtonAt(W::Close).onClick.AddListener([&panel] { panel.btnClose.Click(); });
  b.ButtonAt(W::Backdrop).onClick.AddListener([&panel] { panel.bgClose.Click(); });
  // BasePanelUI scales this node from 0.9 to 1 when the panel goes from hidden to shown.
  panel.popTarget = &b.NodeAt(W::Card);
  SyncCardDialog(
      canvas, panel, built, AchievementPanelNodes(), kAchievementCardHeight,
      [&b, &panel] { ShowValues(b, panel); },
      [](const engine::Rect& card, float scale, int /*slot*/, int copy) {
        return AchievementRowRect(card, scale, copy);
      });
  PanelRegistry::Register(*canvas.canvas, "Achievement", canvas.root->GetNode(), &panel,
                          built.get());
}

AchievementPanel* MakeAchievementPanel(engine::Scene& scene) {
  engine::Node& node = scene.CreateNode("AchievementPanel");
  AchievementPanel& panel = node.AddComponent<AchievementPanel>();
  panel.rootRect = &node.CreateChild("Root");
  // Only the root is switched off; the panel's own node stays active, so Start can still hook the
  // buttons.
  panel.rootRect->SetActive(false);
  for (int i = 0; i < S::kRows; ++i) {
    // UpdateItemList fills these rows in order before it creates more.
    panel.itemList.push_back(
        &panel.rootRect->CreateChild("AchievementItem").AddComponent<AchievementItem>());
  }
  return &panel;
}

}  // namespace pellmire
