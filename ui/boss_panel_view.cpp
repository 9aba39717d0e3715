/*
 * Builds the boss panel's widgets once and from then on mirrors the panel's values into them.
 * Presses travel one way, from a widget's onClick to the matching PanelButton; values travel the
 * other way, copied out of the panel by the callback given to SyncCardDialog. The next boss's
 * picture is the exception: it follows the level held by DataManager. The listeners and the
 * callback keep references to the panel, so it has to outlive the canvas.
 */
#include "ui/boss_panel_view.h"

#include <array>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "game/field/palette.h"
#include "game/state/boss_data.h"
#include "game/state/data_manager.h"
#include "ui/boss_panel.h"
#include "ui/dialog_view.h"
#include "ui/game_icons.h"
#include "ui/layout/boss_panel_nodes.h"
#include "ui/layout/built_panel.h"
#include "ui/panel_registry.h"
#include "ui/skill_tree.h"

namespace pellmire {

namespace {

using T = BossTreePart;
using W = BossPanelWidget;

// The card's height in canvas units, as much as the screen allows.
constexpr float kCardHeight = 1640;

// Widget ids lie in equal blocks of T::Count, one block per tree, so part p of tree 2 is W::Tree +
// 2 * T::Count + p. The layout table has to number its widgets the same way.
int TreePart(int tree, int part) {
  return W::Tree + tree * T::Count + part;
}
// A tile's button id is also the base for its other parts: ItemIcon, ItemName, ItemMark and
// ItemCost are offsets added to it.
int ItemButton(int tree, int item) {
  return TreePart(tree, T::Item + T::kItemParts * item);
}

// The tile's picture, short name, and the mark and edge of where it stands.
void ShowTile(engine::Context& ctx, const layout::BuiltPanel& b, int button,
              const SkillTreeItem& item) {
  engine::UIImage& icon = b.ImageAt(button + T::ItemIcon);
  // The lookup repeats until a picture is found and is then skipped, so a later change of iconPath
  // would not show.
  if (icon.sprite == nullptr) icon.sprite = GameIcon(ctx, item.iconPath);
  b.ShowText(button + T::ItemName, 0, item.nameText);
  engine::UIImage& mark = b.ImageAt(button + T::ItemMark);
  switch (item.state) {
    case SkillTileState::Learned:
      mark.sprite = GameIcon(ctx, IconPath("system", "Check"));
      break;
    case SkillTileState::Locked:
      mark.sprite = GameIcon(ctx, IconPath("system", "Lock"));
      break;
    case SkillTileState::Available:
      mark.sprite = nullptr;
      break;
  }
  // A mark whose picture was not found is hidden just like that of an available skill, so no empty
  // image is left on the tile.
  b.SetShown(button + T::ItemMark, 0, mark.sprite != nullptr);
  // The next skill to learn stands out by a bright edge; a locked one is dimmed.
  engine::UIImage& tile = b.ImageAt(button);
  const bool next = item.state == SkillTileState::Available;
  tile.outlineColor = ColorOf(next ? ColorToken::Gold : ColorToken::RowEdge);
  tile.outlineWidth = next ? 6.0F : 2.0F;
  icon.color = item.state == SkillTileState::Locked ? engine::Color{1, 1, 1, 0.45F}
                                                    : engine::Color{1, 1, 1, 1};
}

}  // namespace

void BuildBossPanelView(engine::Scene& scene, BossPanel& panel) {
  const ViewCanvas view = MakeViewCanvas(scene, "BossCanvas");
  auto built =
      std::make_shared<layout::BuiltPanel>(*view.root, BossPanelNodes(), std::vector<int>{1});
  const layout::BuiltPanel& b = *built;
  // The listener refers to the panel's own button object, not a copy, so the tile lists must not
  // move their items once the view is built.
  const auto bind = [&b](int id, const PanelButton& button) {
    b.ButtonAt(id).onClick.AddListener([&button] { button.Click(); });
  };
  bind(W::Close, panel.btnClose);
  bind(W::Backdrop, panel.bgClose);
  bind(W::BuyButton, panel.buyBtn);
  bind(W::FightButton, panel.fightBossBtn);
  for (int t = 0; t < W::kTrees; ++t) {
    for (int i = 0; i < T::kItems; ++i) {
      bind(ItemButton(t, i), panel.treeList[static_cast<std::size_t>(t)]
                                 .treeItemList[static_cast<std::size_t>(i)]
                                 .btn);
    }
  }
  panel.popTarget = &b.NodeAt(W::Card);

  engine::Context& ctx = engine::Context::Current();
  // Looked up once and copied into the callback, so the pictures must be registered before the
  // view is built. A boss without one stays null here and its image is hidden below.
  std::array<std::shared_ptr<const engine::Sprite>, kBossTypeCount> bosses;
  for (int i = 0; i < kBossTypeCount; ++i) {
    bosses[static_cast<std::size_t>(i)] = GameIcon(ctx, BossIconPath(static_cast<BossType>(i)));
  }
  SyncCardDialog(view, panel, built, BossPanelNodes(), kCardHeight, [&panel, &b, &ctx, bosses] {
    b.ShowText(W::Title, 0, panel.titleText);
    b.ShowText(W::SkillPoint, 0, panel.skillPointText);
    for (int t = 0; t < W::kTrees; ++t) {
      const SkillTree& tree = panel.treeList[static_cast<std::size_t>(t)];
      b.ShowText(TreePart(t, T::Head), 0, tree.headText);
      for (int i = 0; i < T::kItems; ++i) {
        const SkillTreeItem& item = tree.treeItemList[static_cast<std::size_t>(i)];
        // The -1 stands where the other buttons pass a label id: a tile's cost and name are
        // written by their own calls.
        b.ShowButton(ItemButton(t, i), -1, 0, item.btn);
        b.ShowText(ItemButton(t, i) + T::ItemCost, 0, item.labelText);
        ShowTile(ctx, b, ItemButton(t, i), item);
      }
    }
    b.ShowText(W::SkillDesc, 0, panel.skillDesc);
    b.ShowText(W::CostText, 0, panel.costText);
    b.ShowButton(W::BuyButton, W::BuyLabel, 0, panel.buyBtn);
    b.ShowText(W::BossLevel, 0, panel.bossLevelText);
    engine::UIImage& nextBoss = b.ImageAt(W::FightBossIcon);
    // The level is read afresh on each run, so a win changes the picture without any call from the
    // panel.
    const auto& picture =
        bosses[static_cast<std::size_t>(BossTypeOfLevel(DataManager::Instance().Bosses().Level()))];
    if (nextBoss.sprite != picture) nextBoss.sprite = picture;
    b.SetShown(W::FightBossIcon, 0, picture != nullptr);
    b.ShowText(W::FightTip, 0, panel.fightBossTipText);
    b.ShowBar(W::FightBarFill, 0, panel.fightBossBar);
    b.ShowText(W::FightCost, 0, panel.fightCostText);
    b.ShowButton(W::FightButton, W::FightLabel, 0, panel.fightBossBtn);
  });
  // Once this function returns, the shared pointer given to SyncCardDialog is what keeps the built
  // panel alive, both for this bare pointer and for the reference b inside the callback.
  PanelRegistry::Register(*view.canvas, "Boss", view.root->GetNode(), &panel, built.get());
}

}  // namespace pellmire
