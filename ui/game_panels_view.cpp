#include "ui/game_panels_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "game/field/palette.h"
#include "game/field/view/field_view.h"
#include "game/state/temp_ball_data.h"
#include "ui/hold_button.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_info.h"
#include "ui/main_panel_ball_item.h"
#include "ui/panel_view_sync.h"
#include "ui/placeholder_panel.h"
#include "ui/upgrade_panel_att_item.h"
#include "ui/upgrade_panel_item.h"
#include "ui/upgrades_panel.h"

namespace pellmire {

namespace {

using engine::Color;
using engine::Rect;
using engine::TextAnchor;

constexpr Color kCard = ColorOf(ColorToken::RowCard);
constexpr Color kCardLight = ColorOf(ColorToken::UpgradeRow);
constexpr Color kButton = ColorOf(ColorToken::ButtonNavy);
constexpr Color kDim = ColorOf(ColorToken::Dim);
constexpr Color kGold = ColorOf(ColorToken::Gold);
constexpr Color kMuted = ColorOf(ColorToken::MutedText);
constexpr Color kBlackBrick = ColorOf(ColorToken::BlackBrickCount);
constexpr Color kWhite = ColorOf(ColorToken::Text);

engine::Canvas& PixelCanvas(engine::Scene& scene, const char* name, int order) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, name, order);
  auto* scaler = canvas.GetNode().GetComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 1;
  return canvas;
}

engine::Text& Label(engine::Node& parent, const char* name, TextAnchor align, Color color) {
  engine::Text& text = engine::MakeText(parent, name, "", 32, color, {100, 40}, align);
  text.resizeTextForBestFit = true;
  text.horizontalOverflow = engine::Text::HorizontalWrap::Wrap;
  return text;
}

// Best fit between half and the whole of `size`.
void FontSize(engine::Text& text, float size) {
  text.fontSize = size;
  text.resizeTextMaxSize = size;
  text.resizeTextMinSize = size * 0.5f;
}

Color BallColor(BallType kind) {
  if (kind == BallType::None || kind == BallType::SnowBall) return kMuted;
  return FieldView::ColorsOf(static_cast<BallLook>(ToInt(kind) - 1)).body;
}

// A label of several words on two lines, broken at the space nearest the
// middle, for buttons too narrow for one line.
std::string TwoLines(const std::string& label) {
  std::size_t best = std::string::npos;
  const std::size_t middle = label.size() / 2;
  for (std::size_t i = label.find(' '); i != std::string::npos; i = label.find(' ', i + 1)) {
    const auto distance = [middle](std::size_t at) {
      return at > middle ? at - middle : middle - at;
    };
    if (best == std::string::npos || distance(i) < distance(best)) best = i;
  }
  if (best == std::string::npos) return label;
  std::string out = label;
  out[best] = '\n';
  return out;
}

// A rounded dark card that takes presses (and so blocks the field under it).
engine::UIImage& Card(engine::Node& parent, const char* name, Color color, float radius = 18) {
  engine::UIImage& image = engine::MakeImage(parent, name, color, {100, 100}, radius);
  return image;
}

// --- Main panel ------------------------------------------------------------

struct BallRowView {
  engine::UIImage* card = nullptr;
  HoldButton* button = nullptr;
  engine::UIImage* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* count = nullptr;
  engine::UIImage* priceBg = nullptr;
  engine::Text* price = nullptr;
};

struct ButtonView {
  engine::ButtonParts parts;
  const PanelButton* model = nullptr;
};

void BuildMainView(engine::Scene& scene, MainPanel& panel) {
  engine::Canvas& canvas = PixelCanvas(scene, "MainPanelCanvas", 0);
  PanelViewSync& sync = canvas.GetNode().AddComponent<PanelViewSync>();
  engine::RectTransform& root = engine::MakeStretched(canvas.GetNode(), "Root");
  engine::Node& r = root.GetNode();

  engine::Text& level = Label(r, "Level", TextAnchor::MiddleLeft, kWhite);
  engine::Text& money = Label(r, "Money", TextAnchor::MiddleCenter, kGold);
  money.shadow = true;
  engine::Text& blackBricks = Label(r, "BlackBricks", TextAnchor::MiddleLeft, kBlackBrick);
  engine::Text& balls = Label(r, "Balls", TextAnchor::MiddleRight, kWhite);
  balls.horizontalOverflow = engine::Text::HorizontalWrap::Overflow;

  struct BadgeView {
    engine::UIImage* card;
    engine::Text* name;
    engine::Text* cd;
  };
  std::array<BadgeView, 5> badges{};
  for (BadgeView& badge : badges) {
    badge.card = &Card(r, "Badge", ColorOf(ColorToken::Badge), 14);
    badge.card->raycastTarget = false;
    badge.name = &Label(badge.card->GetNode(), "Name", TextAnchor::MiddleLeft, kWhite);
    badge.cd = &Label(badge.card->GetNode(), "Cd", TextAnchor::MiddleRight, kGold);
    PlaceInParent(badge.name->GetRect(), 0.06f, 0.1f, 0.7f, 0.9f);
    PlaceInParent(badge.cd->GetRect(), 0.66f, 0.1f, 0.95f, 0.9f);
  }

  std::array<BallRowView, 6> rows{};
  for (std::size_t i = 0; i < rows.size() && i < panel.ballItemList.size(); ++i) {
    MainPanelBallItem* item = panel.ballItemList[i];
    BallRowView& row = rows[i];
    row.card = &Card(r, "BallRow", kCard);
    row.card->outlineWidth = 2;
    row.card->outlineColor = ColorOf(ColorToken::RowEdge);
    engine::Node& card = row.card->GetNode();
    row.button = &card.AddComponent<HoldButton>();
    row.button->targetGraphic = row.card;
    row.button->onClick.AddListener([item] { item->buyBtn.Click(); });
    row.button->onPressDown = [item] { item->onPressDown.Invoke(); };
    row.button->onPressExit = [item] { item->onPressExit.Invoke(); };
    row.icon = &engine::MakeImage(card, "Icon", BallColor(item->icon), {10, 10});
    row.icon->raycastTarget = false;
    row.icon->outlineWidth = 3;
    row.icon->outlineColor = ColorOf(ColorToken::IconEdge);
    row.name = &Label(card, "Name", TextAnchor::MiddleCenter, kWhite);
    row.count = &Label(card, "Count", TextAnchor::MiddleRight, kGold);
    row.priceBg = &engine::MakeImage(card, "PriceBg", kButton, {10, 10}, 12);
    row.priceBg->raycastTarget = false;
    row.price = &Label(row.priceBg->GetNode(), "Price", TextAnchor::MiddleCenter, kWhite);
    PlaceInParent(row.price->GetRect(), 0.05f, 0.08f, 0.95f, 0.92f);
  }

  std::array<ButtonView, MainPanelLayout::kCount> systemButtons{};
  const std::array<const PanelButton*, MainPanelLayout::kCount> models = {
      &panel.upgradesBtn, &panel.powerUpsBtn, &panel.achievementBtn,
      &panel.prestigeBtn, &panel.bossBtn,     &panel.settingBtn};
  for (std::size_t i = 0; i < systemButtons.size(); ++i) {
    ButtonView& view = systemButtons[i];
    view.model = models[i];
    view.parts = engine::MakeButton(r, "SystemButton", "", {100, 100}, kButton, kWhite, 30, 18);
    view.parts.label->horizontalOverflow = engine::Text::HorizontalWrap::Overflow;
    const PanelButton* model = view.model;
    view.parts.button->onClick.AddListener([model] { model->Click(); });
  }
  ButtonView exitBoss;
  exitBoss.model = &panel.exitBossBtn;
  exitBoss.parts = engine::MakeButton(r, "ExitBoss", "", {100, 100}, ColorOf(ColorToken::ButtonRed),
                                      kWhite, 30, 18);
  exitBoss.parts.button->onClick.AddListener([&panel] { panel.exitBossBtn.Click(); });

  engine::UIImage& banner = Card(r, "Banner", ColorOf(ColorToken::BannerTop), 24);
  banner.gradientBottom = ColorOf(ColorToken::BannerBottom);
  banner.raycastTarget = false;
  engine::Text& bannerText =
      Label(banner.GetNode(), "Text", TextAnchor::MiddleCenter, ColorOf(ColorToken::DarkInk));
  PlaceInParent(bannerText.GetRect(), 0.04f, 0.08f, 0.96f, 0.92f);

  MainPanelBallInfo& info = *panel.ballInfo;
  engine::UIImage& infoCard = Card(r, "BallInfo", ColorOf(ColorToken::InfoCard), 20);
  infoCard.outlineWidth = 3;
  infoCard.outlineColor = kGold;
  infoCard.raycastTarget = false;
  engine::Node& ic = infoCard.GetNode();
  engine::Text& infoName = Label(ic, "Name", TextAnchor::MiddleLeft, kGold);
  engine::Text& infoDesc = Label(ic, "Desc", TextAnchor::UpperLeft, kMuted);
  engine::Text& infoAtt1 = Label(ic, "Att1", TextAnchor::MiddleLeft, kWhite);
  engine::Text& infoAtt2 = Label(ic, "Att2", TextAnchor::MiddleLeft, kWhite);
  engine::Text& infoAtt3 = Label(ic, "Att3", TextAnchor::MiddleLeft, kWhite);
  PlaceInParent(infoName.GetRect(), 0.05f, 0.04f, 0.95f, 0.22f);
  PlaceInParent(infoDesc.GetRect(), 0.05f, 0.24f, 0.95f, 0.50f);
  PlaceInParent(infoAtt1.GetRect(), 0.05f, 0.52f, 0.95f, 0.67f);
  PlaceInParent(infoAtt2.GetRect(), 0.05f, 0.67f, 0.95f, 0.82f);
  PlaceInParent(infoAtt3.GetRect(), 0.05f, 0.82f, 0.95f, 0.97f);

  engine::Context& ctx = engine::Context::Current();
  sync.Add([&ctx, &panel, &root, &level, &money, &blackBricks, &balls, badges, rows, systemButtons,
            exitBoss, &banner, &bannerText, &info, &infoCard, &infoName, &infoDesc, &infoAtt1,
            &infoAtt2, &infoAtt3] {
    panel.OnScreenResize(engine::WidgetSystem::Of(ctx).ScreenSize());
    SetActive(root.GetNode(), panel.IsShow());
    if (!panel.IsShow()) return;
    const MainPanelLayout& l = panel.layout;
    const float s = l.canvasScale;

    PlaceOnScreen(level.GetRect(), l.levelText);
    FontSize(level, 46 * s);
    ApplyText(level, panel.levelText);
    // Landscape: one column of texts, all from the left edge.
    level.alignment = TextAnchor::MiddleLeft;
    money.alignment = l.landscape ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    balls.alignment = l.landscape ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    PlaceOnScreen(money.GetRect(), l.moneyText);
    FontSize(money, 66 * s);
    ApplyText(money, panel.MoneyText());
    money.color = kGold;
    PlaceOnScreen(blackBricks.GetRect(), l.blackBrickText);
    FontSize(blackBricks, 36 * s);
    ApplyText(blackBricks, panel.blackBrickCountText);
    blackBricks.color = kBlackBrick;
    PlaceOnScreen(balls.GetRect(), l.ballCountText);
    FontSize(balls, 40 * s);
    ApplyText(balls, panel.totalBallCount);

    for (std::size_t i = 0; i < badges.size(); ++i) {
      const MainPanelPowerUpItem& model = panel.mainPanelPowerUpItem[i];
      SetActive(badges[i].card->GetNode(), model.shown);
      PlaceOnScreen(badges[i].card->GetRect(), l.powerUpBadges[i]);
      FontSize(*badges[i].name, 28 * s);
      FontSize(*badges[i].cd, 28 * s);
      ApplyText(*badges[i].name, model.nameText);
      ApplyText(*badges[i].cd, model.cdText);
      badges[i].cd->color = kGold;
    }

    for (std::size_t i = 0; i < rows.size() && i < panel.ballItemList.size(); ++i) {
      const MainPanelBallItem& item = *panel.ballItemList[i];
      const BallRowView& row = rows[i];
      SetActive(row.card->GetNode(), item.Shown());
      const Rect& rect = l.ballRows[i];
      PlaceOnScreen(row.card->GetRect(), rect);
      const float w = rect.width;
      const float h = rect.height;
      const bool wide = w > h * 1.6f;  // landscape rows: icon left, texts right
      const float iconSize = std::min(w, h) * (wide ? 0.56f : 0.36f);
      row.icon->cornerRadius = iconSize / 2;
      if (wide) {
        PlaceOnScreen(row.icon->GetRect(), {h * 0.2f, (h - iconSize) / 2, iconSize, iconSize});
        PlaceInParent(row.name->GetRect(), 0.30f, 0.06f, 0.80f, 0.48f);
        PlaceInParent(row.count->GetRect(), 0.80f, 0.06f, 0.95f, 0.48f);
        PlaceInParent(row.priceBg->GetRect(), 0.30f, 0.54f, 0.95f, 0.90f);
        row.name->alignment = TextAnchor::MiddleLeft;
      } else {
        PlaceOnScreen(row.icon->GetRect(), {(w - iconSize) / 2, h * 0.07f, iconSize, iconSize});
        PlaceInParent(row.name->GetRect(), 0.04f, 0.46f, 0.96f, 0.66f);
        PlaceInParent(row.count->GetRect(), 0.60f, 0.03f, 0.94f, 0.22f);
        PlaceInParent(row.priceBg->GetRect(), 0.06f, 0.70f, 0.94f, 0.94f);
        row.name->alignment = TextAnchor::MiddleCenter;
      }
      FontSize(*row.name, 26 * s);
      FontSize(*row.count, 30 * s);
      FontSize(*row.price, 30 * s);
      ApplyText(*row.name, item.nameText);
      ApplyText(*row.count, item.countText);
      row.count->color = kGold;
      ApplyText(*row.price, item.priceText);
      row.priceBg->color = item.priceBg.color;
    }

    for (const ButtonView& view : systemButtons) {
      const auto index = static_cast<std::size_t>(&view - systemButtons.data());
      PlaceOnScreen(view.parts.background->GetRect(), l.systemButtons[index]);
      FontSize(*view.parts.label, 34 * s);
      view.parts.label->resizeTextMinSize = 14 * s;
      PanelButton shown = *view.model;
      // Narrow portrait buttons take a label of several words on two lines.
      if (!l.landscape) shown.label = TwoLines(shown.label);
      ApplyButton(*view.parts.button, nullptr, view.parts.label, shown);
    }
    PlaceOnScreen(exitBoss.parts.background->GetRect(), l.exitBossButton);
    FontSize(*exitBoss.parts.label, 30 * s);
    ApplyButton(*exitBoss.parts.button, nullptr, exitBoss.parts.label, panel.exitBossBtn);

    SetActive(banner.GetNode(), panel.levelCompleteRewardShown);
    PlaceOnScreen(banner.GetRect(), l.banner);
    FontSize(bannerText, 40 * s);
    ApplyText(bannerText, panel.levelCompleteRewardText);
    bannerText.color = ColorOf(ColorToken::DarkInk);

    SetActive(infoCard.GetNode(), info.infoShown);
    if (info.infoShown) {
      PlaceOnScreen(infoCard.GetRect(),
                    Rect::FromCenter(info.infoPos, l.ballInfoSize.x, l.ballInfoSize.y));
      FontSize(infoName, 40 * s);
      FontSize(infoDesc, 28 * s);
      for (engine::Text* att : {&infoAtt1, &infoAtt2, &infoAtt3})
        FontSize(*att, 30 * s);
      ApplyText(infoName, info.ballName);
      infoName.color = kGold;
      ApplyText(infoDesc, info.ballDesc);
      infoDesc.color = kMuted;
      ApplyText(infoAtt1, info.att1);
      ApplyText(infoAtt2, info.att2);
      ApplyText(infoAtt3, info.att3);
    }
  });
}

// --- Dialog panels -----------------------------------------------------------

// The card of a dialog panel on a screen: most of a portrait screen, a tall
// column of a landscape one.
Rect DialogCard(engine::PixelSize screen, float scale) {
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  const float cardW = std::min(w - 40 * scale, 1020 * scale);
  const float cardH = std::min(h - 60 * scale, 1640 * scale);
  return Rect::FromCenter({w / 2, h / 2}, cardW, cardH);
}

float DialogScale(engine::PixelSize screen) {
  return MainPanelLayout::For(screen).canvasScale;
}

struct DialogView {
  engine::Canvas* canvas = nullptr;
  PanelViewSync* sync = nullptr;
  engine::RectTransform* root = nullptr;
  engine::UIImage* dim = nullptr;
  engine::Button* dimButton = nullptr;
  engine::UIImage* card = nullptr;
  engine::Text* title = nullptr;
  engine::ButtonParts close;
};

DialogView BuildDialog(engine::Scene& scene, const char* name) {
  DialogView view;
  view.canvas = &PixelCanvas(scene, name, 10);
  view.sync = &view.canvas->GetNode().AddComponent<PanelViewSync>();
  view.root = &engine::MakeStretched(view.canvas->GetNode(), "Root");
  engine::Node& r = view.root->GetNode();
  view.dim = &engine::MakeImage(r, "Dim", kDim, {100, 100});
  view.dim->GetRect().Stretch();
  view.dimButton = &view.dim->GetNode().AddComponent<engine::Button>();
  view.dimButton->targetGraphic = view.dim;
  view.dimButton->colors.pressedColor = {1, 1, 1, 1};
  view.dimButton->pressedScale = 1;
  view.card = &Card(r, "Card", ColorOf(ColorToken::CardBottom), 28);
  view.card->outlineWidth = 3;
  view.card->outlineColor = ColorOf(ColorToken::CardEdge);
  view.title = &Label(view.card->GetNode(), "Title", TextAnchor::MiddleCenter, kGold);
  view.close = engine::MakeButton(view.card->GetNode(), "Close", "X", {100, 100},
                                  ColorOf(ColorToken::ButtonRed), kWhite, 44, 20);
  return view;
}

// Places a dialog's frame; returns the card's rectangle and the scale.
Rect PlaceDialog(const DialogView& view, engine::PixelSize screen, float& scale) {
  scale = DialogScale(screen);
  const Rect card = DialogCard(screen, scale);
  PlaceOnScreen(view.card->GetRect(), card);
  const float head = 120 * scale;
  PlaceOnScreen(view.title->GetRect(), {card.width * 0.15f, 0, card.width * 0.7f, head});
  FontSize(*view.title, 56 * scale);
  const float closeSize = 96 * scale;
  PlaceOnScreen(view.close.background->GetRect(),
                {card.width - closeSize - 16 * scale, 12 * scale, closeSize, closeSize});
  FontSize(*view.close.label, 44 * scale);
  return card;
}

void BuildPlaceholderView(engine::Scene& scene, PlaceholderPanel& panel) {
  DialogView view = BuildDialog(scene, "PlaceholderCanvas");
  view.close.button->onClick.AddListener([&panel] { panel.closeButton.Click(); });
  view.dimButton->onClick.AddListener([&panel] { panel.closeButton.Click(); });
  panel.popTarget = &view.card->GetNode();
  engine::Context& ctx = engine::Context::Current();
  view.sync->Add([&ctx, &panel, view] {
    SetActive(view.root->GetNode(), panel.IsShow());
    if (!panel.IsShow()) return;
    float scale = 1;
    const Rect card = PlaceDialog(view, engine::WidgetSystem::Of(ctx).ScreenSize(), scale);
    // A short card: a title and its close button.
    PlaceOnScreen(view.card->GetRect(), Rect::FromCenter(card.Center(), card.width, 360 * scale));
    PlaceOnScreen(view.title->GetRect(),
                  {card.width * 0.1f, 60 * scale, card.width * 0.7f, 240 * scale});
    ApplyText(*view.title, panel.titleText);
    view.title->color = kGold;
  });
}

struct AttView {
  engine::Text* name = nullptr;
  engine::Text* change = nullptr;
  engine::ButtonParts button;
  engine::UIImage* bar = nullptr;
  engine::Text* price = nullptr;
};

AttView BuildAtt(engine::Node& parent, UpgradePanelAttItem& item) {
  AttView view;
  view.name = &Label(parent, "AttName", TextAnchor::MiddleLeft, kMuted);
  view.change = &Label(parent, "AttChange", TextAnchor::MiddleLeft, kWhite);
  view.button = engine::MakeButton(parent, "Upgrade", "", {100, 100},
                                   ColorOf(ColorToken::PriceButton), kWhite, 28, 14);
  view.button.background->outlineWidth = 2;
  view.button.background->outlineColor = ColorOf(ColorToken::PriceButtonEdge);
  view.bar = &engine::MakeImage(view.button.background->GetNode(), "Bar",
                                ColorOf(ColorToken::Affordable), {10, 10}, 14);
  view.bar->type = engine::UIImage::Type::Filled;
  view.bar->fillMethod = engine::UIImage::FillMethod::Horizontal;
  view.bar->raycastTarget = false;
  view.bar->GetRect().Stretch();
  view.price = &Label(view.button.background->GetNode(), "Price", TextAnchor::MiddleCenter, kWhite);
  view.price->shadow = true;
  PlaceInParent(view.price->GetRect(), 0.04f, 0.06f, 0.96f, 0.94f);
  view.button.label->GetNode().SetActive(false);
  view.button.button->onClick.AddListener([&item] { item.upgradeBtn.Click(); });
  return view;
}

// An upgrade block in its rectangle (card pixels): name and change on top,
// the price button below.
void PlaceAtt(const AttView& view, const UpgradePanelAttItem& item, const Rect& r, float s) {
  const float textH = r.height * 0.5f;
  // The name ends where the value begins: a longer name (the speed limit's
  // mark on it) wraps or shrinks in its own box instead of running under it.
  const float nameW = r.width * 0.42f;
  PlaceOnScreen(view.name->GetRect(), {r.x, r.y, nameW, textH});
  PlaceOnScreen(view.change->GetRect(), {r.x + nameW, r.y, r.width - nameW, textH});
  PlaceOnScreen(view.button.background->GetRect(),
                {r.x, r.y + textH, r.width, r.height - textH - 4 * s});
  FontSize(*view.name, 28 * s);
  FontSize(*view.change, 30 * s);
  FontSize(*view.price, 30 * s);
  ApplyText(*view.name, item.attName);
  view.name->color = kMuted;
  ApplyText(*view.change, item.attChange);
  ApplyText(*view.price, item.priceText);
  view.bar->color = item.priceBar.color;
  view.bar->fillAmount = item.priceBar.fillAmount;
}

struct UpgradeRowView {
  engine::UIImage* card = nullptr;
  engine::UIImage* icon = nullptr;
  engine::Text* name = nullptr;
  AttView att1;
  AttView att2;
  engine::ButtonParts remove;
};

void BuildUpgradesView(engine::Scene& scene, UpgradesPanel& panel) {
  DialogView view = BuildDialog(scene, "UpgradesCanvas");
  view.close.button->onClick.AddListener([&panel] { panel.btnClose.Click(); });
  view.dimButton->onClick.AddListener([&panel] { panel.bgClose.Click(); });
  panel.popTarget = &view.card->GetNode();
  engine::Node& card = view.card->GetNode();

  std::vector<UpgradeRowView> rows;
  for (UpgradePanelItem* item : panel.ballsUpgradeItems) {
    UpgradeRowView row;
    row.card = &Card(card, "Row", kCardLight, 18);
    engine::Node& rc = row.card->GetNode();
    row.icon = &engine::MakeImage(rc, "Icon", kMuted, {10, 10});
    row.icon->raycastTarget = false;
    row.icon->outlineWidth = 3;
    row.icon->outlineColor = ColorOf(ColorToken::IconEdge);
    row.name = &Label(rc, "Name", TextAnchor::MiddleLeft, kWhite);
    row.att1 = BuildAtt(rc, *item->att1);
    row.att2 = BuildAtt(rc, *item->att2);
    row.remove = engine::MakeButton(rc, "Delete", "", {100, 100}, ColorOf(ColorToken::ConfirmFirst),
                                    ColorOf(ColorToken::DarkInk), 26, 14);
    row.remove.label->horizontalOverflow = engine::Text::HorizontalWrap::Overflow;
    row.remove.button->onClick.AddListener([item] { item->deleteBtn.Click(); });
    rows.push_back(row);
  }
  engine::UIImage& globalCard = Card(card, "GlobalRow", kCardLight, 18);
  AttView tap = BuildAtt(globalCard.GetNode(), *panel.clickXUpgrade);
  AttView lasers = BuildAtt(globalCard.GetNode(), *panel.lasersUpgrade);

  engine::Context& ctx = engine::Context::Current();
  view.sync->Add([&ctx, &panel, view, rows, &globalCard, tap, lasers] {
    SetActive(view.root->GetNode(), panel.IsShow());
    if (!panel.IsShow()) return;
    float s = 1;
    const Rect c = PlaceDialog(view, engine::WidgetSystem::Of(ctx).ScreenSize(), s);
    ApplyText(*view.title, panel.titleText);
    view.title->color = kGold;

    const float pad = 24 * s;
    const float gap = 14 * s;
    const float top = 130 * s;
    const float globalH = 170 * s;
    const float rowW = c.width - 2 * pad;
    const float rowH = std::min(200 * s, (c.height - top - globalH - 2 * pad - 6 * gap) / 6);
    float y = top;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const UpgradePanelItem& item = *panel.ballsUpgradeItems[i];
      const UpgradeRowView& row = rows[i];
      SetActive(row.card->GetNode(), item.ContentShown());
      if (!item.ContentShown()) continue;
      PlaceOnScreen(row.card->GetRect(), {pad, y, rowW, rowH});
      y += rowH + gap;
      const float iconSize = rowH * 0.42f;
      row.icon->cornerRadius = iconSize / 2;
      row.icon->color = BallColor(item.ballIcon);
      PlaceOnScreen(row.icon->GetRect(), {16 * s, 14 * s, iconSize, iconSize});
      PlaceOnScreen(row.name->GetRect(),
                    {16 * s, iconSize + 20 * s, rowW * 0.26f, rowH - iconSize - 28 * s});
      FontSize(*row.name, 26 * s);
      PanelText name = item.ballNameText;
      name.text += " " + item.ballCountText.text;
      ApplyText(*row.name, name);
      const float attX = rowW * 0.28f;
      const float attW = rowW * 0.27f;
      const Rect attRect{attX, 10 * s, attW, rowH - 20 * s};
      PlaceAtt(row.att1, *item.att1, attRect, s);
      PlaceAtt(row.att2, *item.att2, {attX + attW + gap, 10 * s, attW, rowH - 20 * s}, s);
      const float delX = attX + 2 * attW + 2 * gap;
      PlaceOnScreen(row.remove.background->GetRect(),
                    {delX, rowH * 0.3f, rowW - delX - 12 * s, rowH * 0.55f});
      FontSize(*row.remove.label, 26 * s);
      row.remove.label->resizeTextMinSize = 12 * s;
      ApplyButton(*row.remove.button, row.remove.background, row.remove.label, item.deleteBtn);
    }
    PlaceOnScreen(globalCard.GetRect(), {pad, c.height - pad - globalH, rowW, globalH});
    const float half = (rowW - 3 * gap) / 2;
    PlaceAtt(tap, *panel.clickXUpgrade, {gap, 12 * s, half, globalH - 24 * s}, s);
    const bool lasersShown = panel.lasersUpgrade->GetNode().ActiveSelf();
    for (engine::Node* node : {&lasers.name->GetNode(), &lasers.change->GetNode(),
                               &lasers.button.background->GetNode()}) {
      SetActive(*node, lasersShown);
    }
    if (lasersShown) {
      PlaceAtt(lasers, *panel.lasersUpgrade, {2 * gap + half, 12 * s, half, globalH - 24 * s}, s);
    }
  });
}

}  // namespace

void BuildGamePanelsView(engine::Scene& scene, const GamePanels& panels) {
  BuildMainView(scene, *panels.mainPanel);
  BuildUpgradesView(scene, *panels.upgradesPanel);
  for (PlaceholderPanel* panel : {panels.powerUpPanel, panels.achievementPanel,
                                  panels.prestigePanel, panels.bossPanel, panels.settingPanel}) {
    BuildPlaceholderView(scene, *panel);
  }
}

}  // namespace pellmire
