/*
 * Draws the achievements panel by copying the values its rows and header hold onto the widgets of
 * a built layout. The builder makes the canvas and widgets, forwards clicks to the panel's own
 * buttons, looks up the pictures and hands a sync callback to the card dialog. Values flow one
 * way, from panel to widgets, and clicks flow back.
 */
#include "ui/achievement_panel_view.h"

#include <array>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "game/progression/achievement_data.h"
#include "ui/achievement_item.h"
#include "ui/achievement_panel.h"
#include "ui/ball_icon_color.h"
#include "ui/dialog_view.h"
#include "ui/game_icons.h"
#include "ui/layout/achievement_panel_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/panel_registry.h"

namespace pellmire {

namespace {

using S = AchievementPanelSlot;
using W = AchievementPanelWidget;

// The rows' pictures, found once so that a sync only compares pointers: the
// ball of a damage goal, the kind's own picture for the others, the check of
// a finished goal.
struct RowPictures {
  // Indexed by the enum's value, hence the last value plus one as size. Kinds outside
  // kShopBallTypes keep a null entry, which is treated as having no picture.
  std::array<std::shared_ptr<const engine::Sprite>, ToInt(BallType::SnowBall) + 1> balls;
  std::array<std::shared_ptr<const engine::Sprite>, ToInt(AchievementType::UnlockLasersCount) + 1>
      kinds;
  std::shared_ptr<const engine::Sprite> finished;

  explicit RowPictures(engine::Context& ctx) {
    for (const BallType kind : kShopBallTypes) {
      balls[static_cast<std::size_t>(kind)] = GameIcon(ctx, BallIconPath(kind));
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      kinds[i] = GameIcon(ctx, AchievementIconPath(static_cast<AchievementType>(i)));
    }
    finished = GameIcon(ctx, IconPath("system", "Check"));
  }
};

void SetSprite(engine::UIImage& image, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (image.sprite != sprite) image.sprite = sprite;
}

// A row with iconShown takes its ball's picture, any other bound row the picture of its goal's
// kind. With neither a picture nor iconShown, the icon is hidden.
void ShowRowPictures(const layout::BuiltPanel& b, int i, const AchievementItem& item,
                     const RowPictures& pictures) {
  engine::UIImage& icon = b.ImageAt(W::RowIcon, i);
  // Points at the stored shared_ptr instead of copying it, which spares the reference count on
  // each sync.
  const std::shared_ptr<const engine::Sprite>* picture = nullptr;
  if (item.iconShown) {
    // AchievementItem::Init sets icon whenever it sets iconShown, so the index comes from a damage
    // goal's ball.
    picture = &pictures.balls[static_cast<std::size_t>(item.icon)];
  } else if (item.Data() != nullptr) {
    picture = &pictures.kinds[static_cast<std::size_t>(item.Data()->achievementType)];
  }
  const bool drawn = picture != nullptr && *picture != nullptr;
  // Without a picture a damage goal keeps the disc in its ball's colour.
  b.SetShown(W::RowIcon, i, drawn || item.iconShown);
  if (drawn) {
    SetSprite(icon, *picture);
    // White leaves the picture's own colours unchanged and replaces a ball colour set while there
    // was no picture.
    icon.color = engine::Color{1, 1, 1, 1};
  } else if (item.iconShown) {
    icon.color = BallIconColor(item.icon);
  }
  b.SetShown(W::RowDone, i, item.finishedShown);
  // If the check picture was not found, the mark still shows, with the sprite and colour its
  // widget already has.
  if (item.finishedShown && pictures.finished != nullptr) {
    engine::UIImage& done = b.ImageAt(W::RowDone, i);
    SetSprite(done, pictures.finished);
    done.color = engine::Color{1, 1, 1, 1};
  }
}

// What the panel's rules hold, onto its widgets: the header, then each row.
void ShowValues(const layout::BuiltPanel& b, const AchievementPanel& panel,
                const RowPictures& pictures) {
  b.ShowText(W::Title, 0, panel.titleText);
  b.ShowText(W::HeaderCount, 0, panel.breakBrickCountText);
  b.ShowText(W::HeaderTip, 0, panel.breakBrickCountTip);
  b.ShowBar(W::HeaderBar, 0, panel.breakBrickBar);
  for (int i = 0; i < S::kRows; ++i) {
    // Widgets past the end of itemList are hidden, and items past kRows have no widget. With 5
    // items, rows 0 to 4 show.
    const bool has = i < static_cast<int>(panel.itemList.size());
    b.SetShown(W::Row, i, has);
    if (!has) continue;
    // The list's pointers are followed unchecked, so itemList must hold no null.
    const AchievementItem& item = *panel.itemList[static_cast<std::size_t>(i)];
    ShowRowPictures(b, i, item, pictures);
    b.ShowText(W::RowName, i, item.nameText);
    b.ShowText(W::RowCount, i, item.countText);
    b.SetShown(W::RowBarBack, i, item.progressShown);
    // The fill is written only while its background shows; a goal without progress keeps whatever
    // the bar last held.
    if (item.progressShown) b.ShowBar(W::RowBar, i, item.progressBar);
  }
}

}  // namespace

// The callbacks hold the panel by reference, so it must outlive this view's widgets.
void BuildAchievementPanelView(engine::Scene& scene, AchievementPanel& panel) {
  const ViewCanvas canvas = MakeViewCanvas(scene, "AchievementCanvas");
  auto built = std::make_shared<layout::BuiltPanel>(*canvas.root, AchievementPanelNodes(),
                                                    std::vector<int>{1, S::kRows});
  // Refers into the object owned by `built`, and the sync callback captures this reference, so
  // that object must live as long as the callback can run.
  const layout::BuiltPanel& b = *built;
  // Passes the click on to the panel's button, so that the listeners bound there decide what
  // closing does.
  b.ButtonAt(W::Close).onClick.AddListener([&panel] { panel.btnClose.Click(); });
  b.ButtonAt(W::Backdrop).onClick.AddListener([&panel] { panel.bgClose.Click(); });
  panel.popTarget = &b.NodeAt(W::Card);
  // Looked up once here; the callback's own copy of the pointer keeps the pictures alive between
  // syncs.
  auto pictures = std::make_shared<const RowPictures>(engine::Context::Current());
  SyncCardDialog(
      canvas, panel, built, AchievementPanelNodes(), kAchievementCardHeight,
      [&b, &panel, pictures] { ShowValues(b, panel, *pictures); },
      [](const engine::Rect& card, float scale, int /*slot*/, int copy) {
        return AchievementRowRect(card, scale, copy);
      });
  PanelRegistry::Register(*canvas.canvas, "Achievement", canvas.root->GetNode(), &panel,
                          built.get());
}

}  // namespace pellmire
