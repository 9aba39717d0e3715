/*
 * Draws the upgrades panel by mirroring its logical controls onto built widgets. Building wires
 * each widget's click back to the matching PanelButton, then adds a sync callback that copies
 * state the other way: visibility, placement, texts, bars and icons. Both directions address a
 * widget by slot and copy, the copy being the row index for ball rows and 0 elsewhere. The
 * callback shares ownership of the view, which caches the last placement and the joined row names
 * so that unchanged values cost only a comparison.
 */
#include "ui/upgrades_panel_view.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "ui/ball_icon_color.h"
#include "ui/dialog_view.h"
#include "ui/game_icons.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/upgrades_panel_nodes.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"
#include "ui/upgrade_panel_att_item.h"
#include "ui/upgrade_panel_item.h"
#include "ui/upgrades_panel.h"
#include "ui/upgrades_panel_layout.h"

namespace pellmire {

namespace {

using P = UpgradePart;
using W = UpgradesPanelWidget;
constexpr int kRows = UpgradesPanelLayout::kRows;

// What the upgrades panel was last placed for.
struct Placing {
  engine::PixelSize screen;
  std::array<bool, kRows> rows{};
  // Compares the screen size and all row flags, so a change in either one makes the sync callback
  // place the widgets again.
  bool operator==(const Placing&) const = default;
};

struct UpgradesView {
  explicit UpgradesView(engine::RectTransform& root)
      : built(root, UpgradesPanelNodes(), {1, kRows, 1}) {}

  layout::BuiltPanel built;
  std::optional<Placing> placed;
  // "Basic Ball (X12)": made again only when the name or the count changes.
  std::array<std::string, kRows> shownName;
  std::array<std::string, kRows> shownCount;
  std::array<PanelText, kRows> nameWithCount;
  // The balls' pictures by kind, found once so that a frame only compares pointers.
  std::array<std::shared_ptr<const engine::Sprite>, ToInt(BallType::SnowBall) + 1> ballIcons;
};

// `first` is the base slot of one upgrade group, and the UpgradePart offsets added to it pick the
// widget, so the same code serves a ball's two stats, the tap damage and the lasers. The item is
// captured by reference and must outlive the button.
void BindUpgrade(const layout::BuiltPanel& b, int first, int copy, UpgradePanelAttItem& item) {
  b.ButtonAt(first + P::Button, copy).onClick.AddListener([&item] { item.upgradeBtn.Click(); });
}

void ShowUpgrade(const layout::BuiltPanel& b, int first, int copy,
                 const UpgradePanelAttItem& item) {
  b.ShowText(first + P::Name, copy, item.attName);
  b.ShowText(first + P::Value, copy, item.attChange);
  b.ShowButton(first + P::Button, -1, copy, item.upgradeBtn);
  b.ShowBar(first + P::Bar, copy, item.priceBar);
  b.ShowText(first + P::Price, copy, item.priceText);
}

void ShowRow(UpgradesView& view, int i, const UpgradePanelItem& item) {
  const layout::BuiltPanel& b = view.built;
  const auto k = static_cast<std::size_t>(i);
  engine::UIImage& icon = b.ImageAt(W::RowIcon, i);
  // The kind's number is the index, so the array has to reach the highest kind a row can carry; it
  // ends at SnowBall.
  const auto& picture = view.ballIcons[static_cast<std::size_t>(ToInt(item.ballIcon))];
  if (icon.sprite != picture) icon.sprite = picture;
  // White leaves a picture's own colours as they are; without a picture, the plain image takes the
  // kind's colour instead.
  icon.color = picture != nullptr ? engine::Color{1, 1, 1, 1} : BallIconColor(item.ballIcon);
  if (view.shownName[k] != item.ballNameText.text ||
      view.shownCount[k] != item.ballCountText.text) {
    view.shownName[k] = item.ballNameText.text;
    view.shownCount[k] = item.ballCountText.text;
    view.nameWithCount[k].text = view.shownName[k] + " " + view.shownCount[k];
  }
  b.ShowText(W::RowName, i, view.nameWithCount[k]);
  ShowUpgrade(b, W::SecondStat, i, *item.att1);
  ShowUpgrade(b, W::Power, i, *item.att2);
  b.ShowButton(W::RowDelete, W::RowDeleteLabel, i, item.deleteBtn);
}

}  // namespace

void BuildUpgradesPanelView(engine::Scene& scene, UpgradesPanel& panel) {
  const ViewCanvas dialog = MakeViewCanvas(scene, "UpgradesCanvas");
  engine::RectTransform& root = *dialog.root;
  // Shared because the sync callback below keeps using the view after this function returns.
  auto view = std::make_shared<UpgradesView>(root);
  const layout::BuiltPanel& b = view->built;
  b.ButtonAt(W::Close).onClick.AddListener([&panel] { panel.btnClose.Click(); });
  b.ButtonAt(W::Backdrop).onClick.AddListener([&panel] { panel.bgClose.Click(); });
  panel.popTarget = &b.NodeAt(W::Card);
  // Kinds outside kShopBallTypes keep a null picture, and ShowRow then falls back to a colour.
  for (const BallType kind : kShopBallTypes) {
    view->ballIcons[static_cast<std::size_t>(ToInt(kind))] =
        GameIcon(engine::Context::Current(), BallIconPath(kind));
  }
  // The items' att1 and att2 are dereferenced here, so they must be set before the view is built.
  for (int i = 0; i < kRows && i < static_cast<int>(panel.ballsUpgradeItems.size()); ++i) {
    UpgradePanelItem* item = panel.ballsUpgradeItems[static_cast<std::size_t>(i)];
    BindUpgrade(b, W::SecondStat, i, *item->att1);
    BindUpgrade(b, W::Power, i, *item->att2);
    b.ButtonAt(W::RowDelete, i).onClick.AddListener([item] { item->deleteBtn.Click(); });
  }
  BindUpgrade(b, W::TapDamage, 0, *panel.clickXUpgrade);
  BindUpgrade(b, W::Lasers, 0, *panel.lasersUpgrade);

  engine::Context& ctx = engine::Context::Current();
  dialog.sync->Add([&ctx, &panel, &root, view] {
    // Runs before the early return, since otherwise a closed panel would stay on the screen.
    SetActive(root.GetNode(), panel.IsShow());
    if (!panel.IsShow()) return;
    layout::BuiltPanel& b = view->built;
    // The flags start false, so rows beyond ballsUpgradeItems count as hidden and the drawing loop
    // below never indexes past that vector.
    Placing now{engine::WidgetSystem::Of(ctx).ScreenSize(), {}};
    for (int i = 0; i < kRows && i < static_cast<int>(panel.ballsUpgradeItems.size()); ++i) {
      now.rows[static_cast<std::size_t>(i)] =
          panel.ballsUpgradeItems[static_cast<std::size_t>(i)]->ContentShown();
    }
    // An empty `placed` differs from any value, so the first shown frame always places. Later,
    // going from three shown rows to four flips one flag and places again.
    if (view->placed != now) {
      view->placed = now;
      const UpgradesPanelLayout l = UpgradesPanelLayout::For(now.screen, now.rows);
      b.Place(
          UpgradesPanelNodes(), [&l](int slot, int copy) { return l.Slot(slot, copy); }, now.screen,
          l.canvasScale);
    }
    b.ShowText(W::Title, 0, panel.titleText);
    for (int i = 0; i < kRows; ++i) {
      const bool shown = now.rows[static_cast<std::size_t>(i)];
      b.SetShown(W::Row, i, shown);
      if (shown) ShowRow(*view, i, *panel.ballsUpgradeItems[static_cast<std::size_t>(i)]);
    }
    ShowUpgrade(b, W::TapDamage, 0, *panel.clickXUpgrade);
    // UpgradesPanel::UpdateItem sets this flag from laserCount, so the group follows the state as
    // of the last update.
    const bool lasersShown = panel.lasersUpgrade->GetNode().ActiveSelf();
    b.SetShown(W::Lasers + P::Group, 0, lasersShown);
    if (lasersShown) ShowUpgrade(b, W::Lasers, 0, *panel.lasersUpgrade);
  });
  PanelRegistry::Register(*dialog.canvas, "Upgrades", root.GetNode(), &panel, &view->built);
}

}  // namespace pellmire
