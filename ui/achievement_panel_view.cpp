#include "ui/achievement_panel_view.h"

#include <memory>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "ui/achievement_item.h"
#include "ui/achievement_panel.h"
#include "ui/ball_icon_color.h"
#include "ui/layout/achievement_panel_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"
#include "ui/upgrades_panel_layout.h"

namespace pellmire {

namespace {

using S = AchievementPanelSlot;
using W = AchievementPanelWidget;

// Over the main panel's canvas, under the interface service's (message box, tips).
constexpr int kCanvasOrder = 10;

}  // namespace

void BuildAchievementPanelView(engine::Scene& scene, AchievementPanel& panel) {
  engine::Canvas& canvas = layout::MakeLayoutCanvas(scene, "AchievementCanvas", kCanvasOrder);
  PanelViewSync& sync = canvas.GetNode().AddComponent<PanelViewSync>();
  engine::RectTransform& root = engine::MakeStretched(canvas.GetNode(), "Root");
  auto built = std::make_shared<layout::BuiltPanel>(root, AchievementPanelNodes(),
                                                    std::vector<int>{1, S::kRows});
  const layout::BuiltPanel& b = *built;
  b.ButtonAt(W::Close).onClick.AddListener([&panel] { panel.btnClose.Click(); });
  b.ButtonAt(W::Backdrop).onClick.AddListener([&panel] { panel.bgClose.Click(); });
  panel.popTarget = &b.NodeAt(W::Card);

  engine::Context& ctx = engine::Context::Current();
  auto placed = std::make_shared<std::optional<engine::PixelSize>>();
  sync.Add([&ctx, &panel, &root, built, placed] {
    SetActive(root.GetNode(), panel.IsShow());
    if (!panel.IsShow()) return;
    const layout::BuiltPanel& b = *built;
    const engine::PixelSize screen = engine::WidgetSystem::Of(ctx).ScreenSize();
    if (*placed != screen) {
      *placed = screen;
      const engine::Rect card = DialogCardRect(screen, kAchievementCardHeight);
      const float scale = PanelCanvasScale(screen);
      built->Place(
          AchievementPanelNodes(),
          [card, scale](int slot, int copy) {
            return slot == S::Card ? card : AchievementRowRect(card, scale, copy);
          },
          screen, scale);
    }
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowText(W::HeaderCount, 0, panel.breakBrickCountText);
    b.ShowText(W::HeaderTip, 0, panel.breakBrickCountTip);
    b.ShowBar(W::HeaderBar, 0, panel.breakBrickBar);
    for (int i = 0; i < S::kRows; ++i) {
      const bool has = i < static_cast<int>(panel.itemList.size());
      b.SetShown(W::Row, i, has);
      if (!has) continue;
      const AchievementItem& item = *panel.itemList[static_cast<std::size_t>(i)];
      b.SetShown(W::RowIcon, i, item.iconShown);
      if (item.iconShown) b.ImageAt(W::RowIcon, i).color = BallIconColor(item.icon);
      b.ShowText(W::RowName, i, item.nameText);
      b.ShowText(W::RowCount, i, item.countText);
      b.SetShown(W::RowBarBack, i, item.progressShown);
      if (item.progressShown) b.ShowBar(W::RowBar, i, item.progressBar);
      b.SetShown(W::RowDone, i, item.finishedShown);
    }
  });
  PanelRegistry::Register(canvas.GetNode(), "Achievement", root.GetNode(), &panel, built.get());
}

AchievementPanel* MakeAchievementPanel(engine::Scene& scene) {
  engine::Node& node = scene.CreateNode("AchievementPanel");
  AchievementPanel& panel = node.AddComponent<AchievementPanel>();
  panel.rootRect = &node.CreateChild("Root");
  panel.rootRect->SetActive(false);
  for (int i = 0; i < S::kRows; ++i) {
    panel.itemList.push_back(
        &panel.rootRect->CreateChild("AchievementItem").AddComponent<AchievementItem>());
  }
  return &panel;
}

}  // namespace pellmire
