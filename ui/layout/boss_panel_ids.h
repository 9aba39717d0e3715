#pragma once

#include "ui/layout/dialog_ids.h"

namespace pellmire {

// One skill tree's column: the kind it belongs to over its four skills.
struct BossTreePart {
  static constexpr int Group = 0;
  static constexpr int Head = 1;
  static constexpr int Item = 2;  // four tiles, each a button and the parts in it
  static constexpr int kItems = 4;
  // A tile's parts, after its button: the price, the picture, the short
  // name, the mark of where the skill stands.
  static constexpr int ItemCost = 1;
  static constexpr int ItemIcon = 2;
  static constexpr int ItemName = 3;
  static constexpr int ItemMark = 4;
  static constexpr int kItemParts = 5;
  static constexpr int Count = Item + kItemParts * kItems;
};

// The widgets of the boss panel, by the id its layout table gives them: the
// skill trees with the selected skill's description and the learn button in
// the upper half, the fight's level, price bar and button in the lower half.
// Tree t's parts are `Tree + t * BossTreePart::Count + BossTreePart::...`;
// its item i's button is `... + Item + kItemParts * i`, its parts the ids
// after it.
struct BossPanelWidget {
  static constexpr int kTrees = 6;
  enum : int {
    Backdrop = DialogWidget::Backdrop,
    Card = DialogWidget::Card,
    Title = DialogWidget::Title,
    Close = DialogWidget::Close,
    Body = DialogWidget::Count,  // the card under its title's strip
    SkillPoint,
    Tree,
    SkillDesc = Tree + kTrees * BossTreePart::Count,
    CostText,
    BuyButton,
    BuyLabel,
    FightRow,
    FightBossIcon,
    BossLevel,
    FightTip,
    FightBar,
    FightBarFill,
    FightCost,
    FightButton,
    FightLabel,
    Count
  };
};

}  // namespace pellmire
