/*
 * Builds the power-up panel's canvas and widgets, forwards presses to the panel's own buttons, and
 * gives SyncPlacedDialog two functions: one places the parts for a screen size, the other copies
 * the panel's values into the widgets. Both hold the shared PowerUpView, which owns the built
 * widgets and the pictures, so it lives as long as either is kept. The panel and its rows are held
 * by reference or pointer and have to outlive the listeners.
 */
#include "ui/power_up_panel_view.h"
#include "ui/dialog_view.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "ui/game_icons.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/power_up_panel_nodes.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"
#include "ui/power_up_item.h"
#include "ui/power_up_panel.h"
#include "ui/power_up_panel_layout.h"

namespace pellmire {

namespace {

using W = PowerUpPanelWidget;
constexpr int kRows = PowerUpPanelLayout::kRows;

struct PowerUpView {
  // Starts from the portrait table; the place function later passes the table that fits the
  // screen.
  explicit PowerUpView(engine::RectTransform& root)
      : built(root, PowerUpPanelNodes(false), {1, 1, kRows}) {}

  layout::BuiltPanel built;
  // The power-ups' pictures by kind, found once so that a sync only compares pointers.
  std::array<std::shared_ptr<const engine::Sprite>, kAllPowerUpTypes.size()> icons;
};

void ShowRow(const PowerUpView& view, int i, const PowerUpItem& item) {
  const layout::BuiltPanel& b = view.built;
  engine::UIImage& icon = b.ImageAt(W::RowIcon, i);
  const auto& picture = view.icons[static_cast<std::size_t>(item.icon)];
  if (icon.sprite != picture) icon.sprite = picture;
  // The picture in its own colours; the plain disc in the power-up's colour without one.
  icon.color = picture != nullptr ? engine::Color{1, 1, 1, 1} : item.iconColor;
  b.ShowText(W::RowName, i, item.nameText);
  b.ShowText(W::RowDuration, i, item.durText);
  b.ShowText(W::RowDesc, i, item.desText);
  b.ShowButton(W::RowUse, W::RowUseLabel, i, item.btn);
  b.SetShown(W::RowMask, i, item.canUseMask);
}

}  // namespace

void BuildPowerUpPanelView(engine::Scene& scene, PowerUpPanel& panel) {
  engine::Canvas& canvas = layout::MakeLayoutCanvas(scene, "PowerUpCanvas", kDialogCanvasOrder);
  PanelViewSync& sync = canvas.GetNode().AddComponent<PanelViewSync>();
  // The root is a node apart from the canvas, because the canvas node owns the registry entry and
  // has to stay active while the root is hidden.
  engine::RectTransform& root = engine::MakeStretched(canvas.GetNode(), "Root");
  auto view = std::make_shared<PowerUpView>(root);
  for (const PowerUpType kind : kAllPowerUpTypes) {
    // The kind's number is the index here and in ShowRow(), so it has to stay below the size of
    // kAllPowerUpTypes.
    view->icons[static_cast<std::size_t>(kind)] =
        GameIcon(engine::Context::Current(), PowerUpIconPath(kind));
  }
  const layout::BuiltPanel& b = view->built;
  b.ButtonAt(W::Close).onClick.AddListener([&panel] { panel.btnClose.Click(); });
  b.ButtonAt(W::Backdrop).onClick.AddListener([&panel] { panel.bgClose.Click(); });
  for (const int mark : {W::AddDurVideo, W::DemonCoreVideo})
    ShowVideoMark(engine::Context::Current(), b.ImageAt(mark));
  b.ButtonAt(W::AddDurButton).onClick.AddListener([&panel] { panel.adAddDurBtn.Click(); });
  b.ButtonAt(W::DemonCoreButton).onClick.AddListener([&panel] {
    panel.demonCoreDamageX2Btn.Click();
  });
  // The rows have to be in upItemList before this runs: their presses are hooked up here once,
  // while the step below reads the list afresh each time.
  for (int i = 0; i < kRows && i < static_cast<int>(panel.upItemList.size()); ++i) {
    PowerUpItem* item = panel.upItemList[static_cast<std::size_t>(i)];
    b.ButtonAt(W::RowUse, i).onClick.AddListener([item] { item->btn.Click(); });
  }
  panel.popTarget = &b.NodeAt(W::Card);

  const auto place = [view](engine::PixelSize screen) {
    // The inner function refers to the local `l`, so it is good only for the length of this call.
    const PowerUpPanelLayout l = PowerUpPanelLayout::For(screen);
    view->built.Place(
        PowerUpPanelNodes(l.landscape), [&l](int slot, int copy) { return l.Slot(slot, copy); },
        screen, l.canvasScale);
  };
  SyncPlacedDialog(sync, panel, root.GetNode(), place, [&panel, view] {
    const layout::BuiltPanel& b = view->built;
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowText(W::BricksCount, 0, panel.bricksCountText);
    b.ShowText(W::PowerUpsCount, 0, panel.powerUpsCountText);
    b.ShowText(W::NextPowerUpAt, 0, panel.nextPowerUpAtText);
    b.ShowText(W::Tip, 0, panel.tipText);
    for (int i = 0; i < kRows; ++i) {
      const bool shown = i < static_cast<int>(panel.upItemList.size());
      // A row without an item is hidden, and its missing item is not read.
      b.SetShown(W::Row, i, shown);
      if (shown) ShowRow(*view, i, *panel.upItemList[static_cast<std::size_t>(i)]);
    }
    // One flag governs the whole offer: once the panel clears the button's `shown`, the offer's
    // node is switched off with it.
    b.SetShown(W::AddDurOffer, 0, panel.adAddDurBtn.shown);
    b.ShowText(W::AddDurTip, 0, panel.addDurTipText);
    // Passes -1 where a row passes its label widget, because the caption comes from a PanelText of
    // its own.
    b.ShowButton(W::AddDurButton, -1, 0, panel.adAddDurBtn);
    b.ShowText(W::AddDurLabel, 0, panel.addDurText);
    b.SetShown(W::DemonCoreOffer, 0, panel.demonCoreDamageX2Btn.shown);
    b.ShowButton(W::DemonCoreButton, -1, 0, panel.demonCoreDamageX2Btn);
    b.ShowText(W::DemonCoreLabel, 0, panel.demonCoreDamageX2Text);
  });
  PanelRegistry::Register(canvas.GetNode(), "PowerUps", root.GetNode(), &panel, &view->built);
}

}  // namespace pellmire
