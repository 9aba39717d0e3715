#include "ui/main_panel_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "ui/game_icons.h"
#include "ui/hold_button.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/main_panel_nodes.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_info.h"
#include "ui/main_panel_ball_item.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"

namespace pellmire {

namespace {

using W = MainPanelWidget;
constexpr int kSystemButtons = MainPanelLayout::kCount;

// What the places of the main panel were last computed for: a new screen, a
// system button shown or relabelled, or the popup of another row places the
// panel again; nothing else does.
struct Placing {
  engine::PixelSize screen;
  std::array<engine::Rect, kSystemButtons> systemButtons{};
  engine::Rect info;
  bool operator==(const Placing&) const = default;
};

std::vector<int> SlotCopies() {
  std::vector<int> copies(MainPanelSlot::Count, 1);
  copies[MainPanelSlot::Badge] = 5;
  copies[MainPanelSlot::BallRow] = 6;
  copies[MainPanelSlot::SystemButton] = kSystemButtons;
  return copies;
}

struct MainView {
  explicit MainView(engine::RectTransform& root)
      : built(root, MainPanelNodes(false), SlotCopies()) {}

  layout::BuiltPanel built;
  std::optional<Placing> placed;
  // The labels the system buttons were last measured with, on that scale,
  // and the widths they need at their full size (canvas units).
  std::array<std::string, kSystemButtons> measuredLabels;
  std::array<float, kSystemButtons> labelWidths{};
  float measuredScale = 0;
  // The pictures of the power-up badges and the ball rows, by kind, found
  // once so that a frame only compares pointers.
  std::array<std::shared_ptr<const engine::Sprite>, kAllPowerUpTypes.size()> powerUpIcons;
  std::array<std::shared_ptr<const engine::Sprite>, ToInt(BallType::SnowBall) + 1> ballIcons;
};

void SetSprite(engine::UIImage& image, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (image.sprite != sprite) image.sprite = sprite;
}

std::array<const PanelButton*, kSystemButtons> SystemButtons(const MainPanel& panel) {
  return {&panel.upgradesBtn, &panel.powerUpsBtn, &panel.achievementBtn,
          &panel.prestigeBtn, &panel.bossBtn,     &panel.settingBtn};
}

// The pictures of the system buttons, in SystemButtons' order: what each
// panel is about (upgrades, the power-ups' charges, the trophies, the black
// bricks a prestige is paid in, the bosses, the settings).
std::array<std::string, kSystemButtons> SystemButtonIconPaths() {
  return {IconPath("system", "Upgrade"), IconPath("currencies", "PowerUpCharge"),
          IconPath("system", "Trophy"),  IconPath("currencies", "BlackBrick"),
          IconPath("system", "Boss"),    IconPath("system", "Settings")};
}

// A new label (the language changed) or a new scale: the buttons take the
// widths their labels need. True when they were measured again.
bool MeasureSystemButtonLabels(MainView& view, MainPanel& panel, engine::WidgetSystem& widgets) {
  const auto models = SystemButtons(panel);
  const float scale = panel.layout.canvasScale;
  bool changed = view.measuredScale != scale;
  for (int i = 0; i < kSystemButtons; ++i) {
    changed |= view.measuredLabels[static_cast<std::size_t>(i)] !=
               models[static_cast<std::size_t>(i)]->label;
  }
  if (!changed) return false;
  for (int i = 0; i < kSystemButtons; ++i) {
    const auto k = static_cast<std::size_t>(i);
    view.measuredLabels[k] = models[k]->label;
    view.labelWidths[k] =
        view.built.NaturalWidth(widgets, W::SystemButtonLabel, models[k]->label, scale);
  }
  view.measuredScale = scale;
  panel.SetSystemButtonLabelWidths(view.labelWidths);
  return true;
}

// The system buttons' labels share one size: the largest at which the
// longest of them still fits its button on one line.
void ShareSystemButtonLabelSize(const MainView& view) {
  const layout::LayoutNode& label = MainPanelNodes(false)[W::SystemButtonLabel];
  float shared = label.fontSize;
  for (int i = 0; i < kSystemButtons; ++i) {
    const float need = view.labelWidths[static_cast<std::size_t>(i)];
    const float room = view.built.Bounds(W::SystemButtonLabel, i).width;
    if (need > 0 && room > 0) shared = std::min(shared, label.fontSize * room / need);
  }
  for (int i = 0; i < kSystemButtons; ++i)
    view.built.LimitTextSize(W::SystemButtonLabel, i, std::floor(shared));
}

// True when the panel was placed again.
bool PlaceIfChanged(MainView& view, const MainPanel& panel) {
  const MainPanelLayout& l = panel.layout;
  const MainPanelBallInfo& info = *panel.ballInfo;
  const engine::Rect infoRect =
      engine::Rect::FromCenter(info.infoPos, l.ballInfoSize.x, l.ballInfoSize.y);
  const Placing now{panel.screenSize, l.systemButtons, infoRect};
  if (view.placed == now) return false;
  view.placed = now;
  view.built.Place(
      MainPanelNodes(l.landscape),
      [&l, infoRect](int slot, int copy) {
        return slot == MainPanelSlot::BallInfo ? infoRect : l.Slot(slot, copy);
      },
      panel.screenSize, l.canvasScale);
  return true;
}

// The texts over the field but the money, which is formatted only for a look.
template <typename Show>
void EachTopText(const MainPanel& panel, Show show) {
  show(W::LevelText, 0, panel.levelText);
  show(W::BlackBrickText, 0, panel.blackBrickCountText);
  show(W::BallCountText, 0, panel.totalBallCount);
}

// The power-up badges' names and times.
template <typename Show>
void EachBadgeText(const layout::BuiltPanel& b, const MainPanel& panel, Show show) {
  for (int i = 0; i < b.Copies(W::Badge); ++i) {
    const MainPanelPowerUpItem& badge = panel.mainPanelPowerUpItem[static_cast<std::size_t>(i)];
    show(W::BadgeName, i, badge.nameText);
    show(W::BadgeTime, i, badge.cdText);
  }
}

// The ball popup's texts, in their order.
template <typename Show>
void EachInfoText(const MainPanelBallInfo& info, Show show) {
  show(W::InfoName, info.ballName);
  show(W::InfoDesc, info.ballDesc);
  show(W::InfoAtt1, info.att1);
  show(W::InfoAtt2, info.att2);
  show(W::InfoAtt3, info.att3);
}

// What the game reads back: which parts are shown. Every frame.
void ShowState(const layout::BuiltPanel& b, const MainPanel& panel) {
  const auto state = [&b](int id, int copy, const PanelText& text) {
    b.ShowTextState(id, copy, text);
  };
  EachTopText(panel, state);
  SetActive(b.TextAt(W::MoneyText).GetNode(), panel.MoneyTextShown());
  for (int i = 0; i < b.Copies(W::Badge); ++i) {
    b.SetShown(W::Badge, i, panel.mainPanelPowerUpItem[static_cast<std::size_t>(i)].shown);
  }
  EachBadgeText(b, panel, state);

  for (int i = 0; i < b.Copies(W::Row); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool shown = k < panel.ballItemList.size() && panel.ballItemList[k]->Shown();
    b.SetShown(W::Row, i, shown);
    if (!shown) continue;
    const MainPanelBallItem& item = *panel.ballItemList[k];
    b.ShowTextState(W::RowName, i, item.nameText);
    b.ShowTextState(W::RowCount, i, item.countText);
    b.ShowTextState(W::RowPrice, i, item.priceText);
  }

  const auto models = SystemButtons(panel);
  for (int i = 0; i < kSystemButtons; ++i)
    b.ShowButtonState(W::SystemButton, i, *models[static_cast<std::size_t>(i)]);
  b.ShowButtonState(W::ExitBoss, 0, panel.exitBossBtn);

  b.SetShown(W::Banner, 0, panel.levelCompleteRewardShown);
  b.ShowTextState(W::BannerText, 0, panel.levelCompleteRewardText);

  const MainPanelBallInfo& info = *panel.ballInfo;
  b.SetShown(W::Info, 0, info.infoShown);
  if (!info.infoShown) return;
  EachInfoText(info, [&b](int id, const PanelText& text) { b.ShowTextState(id, 0, text); });
}

// What only a layout or a draw reads: texts (the money's formatted here, on
// demand), colours and fills, for the parts ShowState left shown.
void ShowLook(const MainView& view, MainPanel& panel) {
  const layout::BuiltPanel& b = view.built;
  const auto look = [&b](int id, int copy, const PanelText& text) {
    b.ShowTextLook(id, copy, text);
  };
  EachTopText(panel, look);
  b.ShowTextLook(W::MoneyText, 0, panel.MoneyText());
  EachBadgeText(b, panel, look);
  for (int i = 0; i < b.Copies(W::Badge); ++i) {
    const MainPanelPowerUpItem& badge = panel.mainPanelPowerUpItem[static_cast<std::size_t>(i)];
    if (!badge.shown) continue;
    SetSprite(b.ImageAt(W::BadgeIcon, i), view.powerUpIcons[static_cast<std::size_t>(badge.put)]);
  }

  for (int i = 0; i < b.Copies(W::Row); ++i) {
    if (!b.NodeAt(W::Row, i).ActiveSelf()) continue;
    const MainPanelBallItem& item = *panel.ballItemList[static_cast<std::size_t>(i)];
    const auto& ballIcon = view.ballIcons[static_cast<std::size_t>(item.icon)];
    engine::UIImage& rowIcon = b.ImageAt(W::RowIcon, i);
    SetSprite(rowIcon, ballIcon);
    // The ball's picture in its own colours; the plain disc in the ball's colour without one.
    rowIcon.color = ballIcon != nullptr ? engine::Color{1, 1, 1, 1} : BallIconColor(item.icon);
    b.ShowTextLook(W::RowName, i, item.nameText);
    b.ShowTextLook(W::RowCount, i, item.countText);
    b.ShowBar(W::RowPriceBack, i, item.priceBg);
    b.ShowTextLook(W::RowPrice, i, item.priceText);
  }

  const auto models = SystemButtons(panel);
  for (int i = 0; i < kSystemButtons; ++i) {
    b.ShowButtonLook(W::SystemButton, W::SystemButtonLabel, i,
                     *models[static_cast<std::size_t>(i)]);
  }
  b.ShowButtonLook(W::ExitBoss, W::ExitBossLabel, 0, panel.exitBossBtn);

  b.ShowTextLook(W::BannerText, 0, panel.levelCompleteRewardText);

  if (!b.NodeAt(W::Info, 0).ActiveSelf()) return;
  const MainPanelBallInfo& info = *panel.ballInfo;
  EachInfoText(info, [&b](int id, const PanelText& text) { b.ShowTextLook(id, 0, text); });
}

}  // namespace

void BuildMainPanelView(engine::Scene& scene, MainPanel& panel) {
  engine::Canvas& canvas = layout::MakeLayoutCanvas(scene, "MainPanelCanvas", 0);
  PanelViewSync& sync = canvas.GetNode().AddComponent<PanelViewSync>();
  engine::RectTransform& root = engine::MakeStretched(canvas.GetNode(), "Root");
  auto view = std::make_shared<MainView>(root);
  const layout::BuiltPanel& b = view->built;
  engine::Context& iconCtx = engine::Context::Current();
  for (const PowerUpType kind : kAllPowerUpTypes) {
    view->powerUpIcons[static_cast<std::size_t>(kind)] = GameIcon(iconCtx, PowerUpIconPath(kind));
  }
  for (const BallType kind : kShopBallTypes) {
    view->ballIcons[static_cast<std::size_t>(kind)] = GameIcon(iconCtx, BallIconPath(kind));
  }

  for (int i = 0; i < b.Copies(W::Row); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (k >= panel.ballItemList.size()) break;
    MainPanelBallItem* item = panel.ballItemList[k];
    HoldButton& button = b.HoldAt(W::Row, i);
    button.onClick.AddListener([item] { item->buyBtn.Click(); });
    button.onPressDown = [item] { item->onPressDown.Invoke(); };
    button.onPressExit = [item] { item->onPressExit.Invoke(); };
  }
  const auto models = SystemButtons(panel);
  const auto iconPaths = SystemButtonIconPaths();
  for (int i = 0; i < kSystemButtons; ++i) {
    const PanelButton* model = models[static_cast<std::size_t>(i)];
    b.ButtonAt(W::SystemButton, i).onClick.AddListener([model] { model->Click(); });
    // A button without its picture shows its name alone, never a plain square.
    engine::UIImage& icon = b.ImageAt(W::SystemButtonIcon, i);
    icon.sprite = GameIcon(iconCtx, iconPaths[static_cast<std::size_t>(i)]);
    SetActive(icon.GetNode(), icon.sprite != nullptr);
  }
  b.ButtonAt(W::ExitBoss).onClick.AddListener([&panel] { panel.exitBossBtn.Click(); });

  engine::Context& ctx = engine::Context::Current();
  sync.Add(
      [&ctx, &panel, &root, view] {
        panel.OnScreenResize(engine::WidgetSystem::Of(ctx).ScreenSize());
        SetActive(root.GetNode(), panel.IsShow());
        if (panel.IsShow()) ShowState(view->built, panel);
      },
      [&ctx, &panel, &root, view] {
        if (!root.GetNode().ActiveSelf()) return;
        engine::WidgetSystem& widgets = engine::WidgetSystem::Of(ctx);
        const bool measured = MeasureSystemButtonLabels(*view, panel, widgets);
        // A placing sets the labels' full size again; new widths share another.
        if (PlaceIfChanged(*view, panel) || measured) ShareSystemButtonLabelSize(*view);
        ShowLook(*view, panel);
      });
  PanelRegistry::Register(canvas.GetNode(), "MainPanel", root.GetNode(), &panel, &view->built);
}

}  // namespace pellmire
