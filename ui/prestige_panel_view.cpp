/*
 * Builds the widgets of the prestige panel and ties them to the PrestigePanel, which holds the
 * state. Presses go from a widget to the panel's matching PanelButton; texts, colours and
 * visibility come back through one sync callback. That callback places the widgets again when the
 * screen size changes, then fills either the card or the claim dialog. The panel and its items are
 * captured by reference or pointer, so they must outlive the widgets.
 */
#include "ui/prestige_panel_view.h"

#include <memory>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "ui/game_icons.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/prestige_panel_nodes.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"
#include "ui/prestige_panel.h"
#include "ui/prestige_panel_item.h"
#include "ui/upgrades_panel_layout.h"

namespace pellmire {

namespace {

using P = PrestigeRowPart;
using W = PrestigePanelWidget;

// Over the main panel's canvas, under the interface service's (message box, tips).
constexpr int kCanvasOrder = 10;
// The card's height in canvas units, as much as the screen allows.
constexpr float kCardHeight = 1500;

// Widget ids of the rows run in blocks of P::Count from W::Row: part 1 of row 2 is W::Row + 2 *
// P::Count + 1.
int RowPart(int row, int part) {
  return W::Row + row * P::Count + part;
}

}  // namespace

void BuildPrestigePanelView(engine::Scene& scene, PrestigePanel& panel) {
  engine::Canvas& canvas = layout::MakeLayoutCanvas(scene, "PrestigeCanvas", kCanvasOrder);
  PanelViewSync& sync = canvas.GetNode().AddComponent<PanelViewSync>();
  engine::RectTransform& root = engine::MakeStretched(canvas.GetNode(), "Root");
  // Shared because the sync callback below keeps using it after this function returns.
  auto built =
      std::make_shared<layout::BuiltPanel>(root, PrestigePanelNodes(), std::vector<int>{1});
  const layout::BuiltPanel& b = *built;
  // The listener refers to the panel's own button, not a copy, so listeners added to that button
  // later also run.
  const auto bind = [&b](int id, const PanelButton& button) {
    b.ButtonAt(id).onClick.AddListener([&button] { button.Click(); });
  };
  bind(W::Close, panel.btnClose);
  bind(W::Backdrop, panel.bgClose);
  bind(W::ClaimButton, panel.claimBtn);
  bind(W::IntroButton, panel.introBtn);
  // A press beside the open dialog counts as a press on Cancel.
  bind(W::DialogDim, panel.cancelBtn);
  bind(W::Cancel, panel.cancelBtn);
  bind(W::Confirm, panel.confirmBtn);
  bind(W::Ad, panel.adBtn);
  ShowVideoMark(engine::Context::Current(), b.ImageAt(W::AdVideo));
  // Rows are wired here once, so itemList must be filled before the view is built. The smaller of
  // kRows and the list's size sets how many are wired.
  for (int i = 0; i < W::kRows && i < static_cast<int>(panel.itemList.size()); ++i) {
    bind(RowPart(i, P::Button), panel.itemList[static_cast<std::size_t>(i)]->buyBtn);
  }
  panel.popTarget = &b.NodeAt(W::Card);

  engine::Context& ctx = engine::Context::Current();
  // Empty until the first placement, so the first run with the panel shown always places the
  // widgets.
  auto placed = std::make_shared<std::optional<engine::PixelSize>>();
  sync.Add([&ctx, &panel, &root, built, placed] {
    SetActive(root.GetNode(), panel.IsShow());
    // While hidden nothing is placed or filled; a screen change in that time is caught by the size
    // comparison on the next showing.
    if (!panel.IsShow()) return;
    const layout::BuiltPanel& b = *built;
    const engine::PixelSize screen = engine::WidgetSystem::Of(ctx).ScreenSize();
    if (*placed != screen) {
      *placed = screen;
      const engine::Rect card = DialogCardRect(screen, kCardHeight);
      built->Place(
          PrestigePanelNodes(), [card](int /*slot*/, int /*copy*/) { return card; }, screen,
          PanelCanvasScale(screen));
    }
    // The dialog takes the card's place: the two never show at once.
    const bool dialog = panel.dialogShown;
    b.SetShown(W::Backdrop, 0, !dialog);
    b.SetShown(W::Card, 0, !dialog);
    b.SetShown(W::DialogDim, 0, dialog);
    if (dialog) {
      b.ShowText(W::DialogText, 0, panel.dialogText);
      b.ShowText(W::AdTip, 0, panel.adTipText);
      b.ShowButton(W::Cancel, W::CancelLabel, 0, panel.cancelBtn);
      b.ShowButton(W::Confirm, W::ConfirmLabel, 0, panel.confirmBtn);
      b.ShowButton(W::Ad, W::AdLabel, 0, panel.adBtn);
      // The card is hidden here, so its texts and rows can wait until the dialog closes.
      return;
    }
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowText(W::Tip, 0, panel.tipText);
    b.ShowText(W::NextGold, 0, panel.nextGoldText);
    b.ShowText(W::ClaimGold, 0, panel.claimGoldText);
    b.ShowText(W::CanUseGold, 0, panel.canUseGoldText);
    b.ShowButton(W::ClaimButton, W::ClaimLabel, 0, panel.claimBtn);
    b.ShowButton(W::IntroButton, W::IntroLabel, 0, panel.introBtn);
    for (int i = 0; i < W::kRows && i < static_cast<int>(panel.itemList.size()); ++i) {
      const PrestigePanelItem& item = *panel.itemList[static_cast<std::size_t>(i)];
      b.ShowText(RowPart(i, P::Desc), 0, item.descText);
      // The -1 stands where a label id would go: the row's price is a text of its own, filled
      // below.
      b.ShowButton(RowPart(i, P::Button), -1, 0, item.buyBtn);
      b.ShowBar(RowPart(i, P::Bar), 0, item.priceBar);
      b.ShowText(RowPart(i, P::Price), 0, item.priceText);
    }
  });
  // The registry gets a plain pointer; the sync callback's shared pointer is what keeps the built
  // panel alive.
  PanelRegistry::Register(canvas.GetNode(), "Prestige", root.GetNode(), &panel, built.get());
}

}  // namespace pellmire
