/*
 * Draws the boss overlay from the values in BossBrickUI and places it around the boss brick on the
 * screen. BuildBossBrickView makes the widgets and finds the pictures once, then adds one sync
 * function that does the rest. On each run it follows the overlay's visibility, places the widgets
 * again if the screen or the brick's rectangles changed, and copies the values over. Input goes
 * the other way: holding a badge or skill sets the tip, and pressing an offer clicks the overlay's
 * own button.
 */
#include "ui/boss_brick_ui_view.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/game_camera.h"
#include "ui/boss_brick_ui.h"
#include "ui/game_icons.h"
#include "ui/hold_button.h"
#include "ui/layout/boss_brick_ui_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_registry.h"
#include "ui/panel_view_sync.h"

namespace pellmire {

namespace {

using B = BossBadgePart;
using O = BossOfferPart;
using S = BossSkillPart;
using W = BossBrickWidget;

// Over the main panel's canvas (0), under the panels it opens (10).
constexpr int kCanvasOrder = 5;

// The screen rectangle (pixels, top-left origin) between two world points.
engine::Rect ScreenRect(const engine::Camera2D& camera, engine::Vec2 a, engine::Vec2 b) {
  // Either point may be the upper or the left one, as the world's and the screen's vertical axes
  // can run opposite ways. Points landing at (100, 500) and (300, 200) give x 100, y 200, width
  // 200 and height 300.
  const engine::Vec2 p = camera.WorldToScreen(a);
  const engine::Vec2 q = camera.WorldToScreen(b);
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(p.x - q.x), std::abs(p.y - q.y)};
}

// The boss brick, and the field under and over it, on the screen.
std::array<engine::Rect, BossBrickSlot::Count> SlotRects() {
  const GamePlayManager& field = GamePlayManager::Instance();
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const FieldGeometry& g = field.geometry;
  const engine::Vec2 c = field.bossBrickPos.XY();
  // The brick's position is its centre, so half its scale reaches each edge: centre (0, 2) with
  // scale (4, 2) spans (-2, 1) to (2, 3).
  const engine::Vec2 half{field.bossBrickScale.x / 2, field.bossBrickScale.y / 2};
  std::array<engine::Rect, BossBrickSlot::Count> out{};
  out[BossBrickSlot::Brick] =
      ScreenRect(camera, {c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y});
  // This strip and the one above take the full width of the field and end exactly at the brick's
  // lower and upper edges, so the three slots never overlap.
  out[BossBrickSlot::Below] =
      ScreenRect(camera, {g.bottomLeft.x, g.bottomLeft.y}, {g.bottomRight.x, c.y - half.y});
  out[BossBrickSlot::Above] =
      ScreenRect(camera, {g.topLeft.x, c.y + half.y}, {g.topRight.x, g.topLeft.y});
  return out;
}

// The fight's pictures, found once: a frame of a fight only compares
// pointers, it never looks a picture up by name.
struct FightPictures {
  std::array<std::shared_ptr<const engine::Sprite>, kBossTypeCount> bosses;
  // Indexed by the skill type's value and sized by the list of types, so the values must run from
  // 0 without gaps; the constructor writes without a range check.
  std::array<std::shared_ptr<const engine::Sprite>, kAllBossSkillTypes.size()> skills;
  // Long enough for values up to SnowBall. A shop ball type with a higher value would be written
  // past the end, so this size has to grow with the list.
  std::array<std::shared_ptr<const engine::Sprite>, ToInt(BallType::SnowBall) + 1> balls;

  explicit FightPictures(engine::Context& ctx) {
    for (int i = 0; i < kBossTypeCount; ++i) {
      bosses[static_cast<std::size_t>(i)] = GameIcon(ctx, BossIconPath(static_cast<BossType>(i)));
    }
    for (const BossSkillType kind : kAllBossSkillTypes) {
      skills[static_cast<std::size_t>(kind)] = GameIcon(ctx, BossSkillIconPath(kind));
    }
    // Only the shop's ball types get a picture; the other entries stay null, and an icon of such a
    // kind keeps its plain colour.
    for (const BallType kind : kShopBallTypes) {
      balls[static_cast<std::size_t>(kind)] = GameIcon(ctx, BallIconPath(kind));
    }
  }
};

// `picture` on `image` in its own colours; without one the image keeps the
// plain colour the rules gave it.
void ShowPicture(engine::UIImage& image, const std::shared_ptr<const engine::Sprite>& picture) {
  // Comparing first avoids assigning the same shared pointer, with its reference count, on every
  // frame.
  if (image.sprite != picture) image.sprite = picture;
  // White leaves the picture's colours as they are, while the image keeps its alpha. Callers run
  // ShowBar on the same image first, so that this is the last colour set.
  if (picture != nullptr) image.color = engine::Color{1, 1, 1, image.color.a};
}

// Gives null for an index outside the array, so a kind without an entry just shows no picture. The
// null is static because the result is a reference and must outlive the call.
template <std::size_t N>
const std::shared_ptr<const engine::Sprite>& PictureOf(
    const std::array<std::shared_ptr<const engine::Sprite>, N>& pictures, int index) {
  static const std::shared_ptr<const engine::Sprite> none;
  return index >= 0 && index < static_cast<int>(N) ? pictures[static_cast<std::size_t>(index)]
                                                   : none;
}

void ShowBadge(const layout::BuiltPanel& b, int first, const BossDamageSkillItem& item,
               const FightPictures& pictures) {
  b.SetShown(first + B::Button, 0, item.shown);
  // The parts of a hidden badge are left as they were and are brought up to date in the same pass
  // that shows it again.
  if (!item.shown) return;
  b.ShowText(first + B::Figure, 0, item.damageText);
  b.SetShown(first + B::Icon1, 0, item.icon1Shown);
  b.SetShown(first + B::Icon2, 0, item.icon2Shown);
  b.ShowBar(first + B::Icon1, 0, item.icon1);
  b.ShowBar(first + B::Icon2, 0, item.icon2);
  ShowPicture(b.ImageAt(first + B::Icon1),
              PictureOf(pictures.balls, ToInt(item.bossSkillData.ballType1)));
  ShowPicture(b.ImageAt(first + B::Icon2),
              PictureOf(pictures.balls, ToInt(item.bossSkillData.ballType2)));
  b.SetShown(first + B::Disabled, 0, item.disableImage);
}

}  // namespace

void BuildBossBrickView(engine::Scene& scene, BossBrickUI& overlay) {
  engine::Canvas& canvas = layout::MakeLayoutCanvas(scene, "BossBrickCanvas", kCanvasOrder);
  PanelViewSync& sync = canvas.GetNode().AddComponent<PanelViewSync>();
  engine::RectTransform& root = engine::MakeStretched(canvas.GetNode(), "Root");
  auto built = std::make_shared<layout::BuiltPanel>(root, BossBrickNodes());
  const layout::BuiltPanel& b = *built;
  // Holding a badge or a skill shows its tip; letting go hides it.
  const auto holdTip = [&b, &overlay](int id, const BossSkillData& skill) {
    HoldButton& hold = b.HoldAt(id);
    // The skill is captured by reference to the overlay's own item, not copied. The tip thus
    // describes whatever skill the item holds when pressed, though this handler is set up once,
    // before any fight is shown.
    hold.onPressDown = [&overlay, &skill] { overlay.ShowTip(BossSkillTip(skill)); };
    hold.onPressExit = [&overlay] { overlay.HideTip(); };
  };
  holdTip(W::Half + B::Button, overlay.halfSkillItem.bossSkillData);
  holdTip(W::Double + B::Button, overlay.doubleSkillItem.bossSkillData);
  for (int i = 0; i < W::kSkillSlots; ++i) {
    // Repeated groups lie one after another in the table: the third skill's button is W::Skill + 2
    // * S::Count + S::Button. The offers follow the same scheme with O::Count.
    holdTip(W::Skill + i * S::Count + S::Button,
            overlay.skillItemList[static_cast<std::size_t>(i)].bossSkillData);
  }
  for (int i = 0; i < W::kOfferSlots; ++i) {
    // The reference stays good for the overlay's lifetime, as the offers sit in a fixed array
    // inside it and do not move.
    const PanelButton& button = overlay.disableItemList[static_cast<std::size_t>(i)].btn;
    b.ButtonAt(W::Offer + i * O::Count + O::Button).onClick.AddListener([&button] {
      button.Click();
    });
  }

  engine::Context& ctx = engine::Context::Current();
  struct Placed {
    engine::PixelSize screen;
    std::array<engine::Rect, BossBrickSlot::Count> slots;
    // The comparison is exact, so the smallest shift of the brick or the camera counts as a
    // change, while a field at rest causes no new placing. The test against the optional in the
    // sync function rests on this operator.
    bool operator==(const Placed& o) const {
      for (std::size_t i = 0; i < slots.size(); ++i) {
        const engine::Rect& a = slots[i];
        const engine::Rect& b = o.slots[i];
        if (a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height) return false;
      }
      return screen == o.screen;
    }
  };
  // Starts empty, so the first run with the overlay shown always places the widgets.
  auto placed = std::make_shared<std::optional<Placed>>();
  auto pictures = std::make_shared<const FightPictures>(ctx);
  sync.Add([&ctx, &overlay, &root, built, placed, pictures] {
    // Set before the early return, or a hidden overlay would stay on the screen. While it is
    // hidden, nothing is measured, formatted or copied.
    SetActive(root.GetNode(), overlay.IsShow());
    if (!overlay.IsShow()) return;
    // Must come before hpText is copied to its widget further down, otherwise the figure would lag
    // a frame behind the bar.
    overlay.SyncHpText();
    const layout::BuiltPanel& b = *built;
    // Measured anew on each run, because the brick's position and the camera are read from the
    // field and nothing reports their changes here.
    const Placed now{engine::WidgetSystem::Of(ctx).ScreenSize(), SlotRects()};
    if (*placed != now) {
      *placed = now;
      built->Place(
          BossBrickNodes(),
          [slots = now.slots](int slot, int /*copy*/) {
            // A slot number outside the table's three gets an empty rectangle instead of a read
            // past the array.
            return slot >= 0 && slot < BossBrickSlot::Count ? slots[static_cast<std::size_t>(slot)]
                                                            : engine::Rect{};
          },
          now.screen, PanelCanvasScale(now.screen));
    }
    b.ShowBar(W::Icon, 0, overlay.bossIcon);
    ShowPicture(b.ImageAt(W::Icon),
                PictureOf(pictures->bosses, ToInt(overlay.bossBrickData.bossType)));
    b.ShowText(W::Name, 0, overlay.bossName);
    b.ShowBar(W::HpBar, 0, overlay.bar);
    b.ShowText(W::HpText, 0, overlay.hpText);
    ShowBadge(b, W::Half, overlay.halfSkillItem, *pictures);
    ShowBadge(b, W::Double, overlay.doubleSkillItem, *pictures);
    for (int i = 0; i < W::kSkillSlots; ++i) {
      const BossSkillItem& item = overlay.skillItemList[static_cast<std::size_t>(i)];
      const int first = W::Skill + i * S::Count;
      b.SetShown(first + S::Button, 0, item.shown);
      // An unused slot may hold old values, so nothing but its hidden state is carried over.
      if (!item.shown) continue;
      b.ShowBar(first + S::Icon, 0, item.icon);
      ShowPicture(b.ImageAt(first + S::Icon),
                  PictureOf(pictures->skills, ToInt(item.bossSkillData.bossSkillType)));
      b.ShowBar(first + S::Bar, 0, item.bar);
      b.ShowText(first + S::Seconds, 0, item.durTime);
      b.SetShown(first + S::Mask, 0, item.disableMask);
    }
    // The group as a whole follows disableRoot, while each offer below also has its own flag, so
    // the group can be on with only some offers filled.
    b.SetShown(W::Offers, 0, overlay.disableRoot);
    for (int i = 0; i < W::kOfferSlots; ++i) {
      const BossSkillDisableItem& offer = overlay.disableItemList[static_cast<std::size_t>(i)];
      const int first = W::Offer + i * O::Count;
      b.SetShown(first + O::Button, 0, offer.shown);
      if (!offer.shown) continue;
      b.ShowText(first + O::Desc, 0, offer.descText);
      b.ShowBar(first + O::CostBg, 0, offer.costBg);
      b.ShowText(first + O::Cost, 0, offer.costText);
    }
    b.SetShown(W::TimeLimit, 0, overlay.timeLimitRoot);
    if (overlay.timeLimitRoot) b.ShowText(W::TimeText, 0, overlay.timeLimitText);
    b.SetShown(W::Tip, 0, overlay.tipRoot);
    if (overlay.tipRoot) b.ShowText(W::TipText, 0, overlay.tipText);
  });
  // The registry receives a plain pointer to the table; the sync closure's shared pointer is what
  // keeps it alive.
  PanelRegistry::Register(canvas.GetNode(), "BossBrick", root.GetNode(), &overlay, built.get());
}

}  // namespace pellmire
