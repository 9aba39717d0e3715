#pragma once

#include <array>
#include <string>

#include "ui/panel_controls.h"

namespace pellmire {

class BossPanel;
class SkillData;

// Where a skill stands: learned, the next of its tree (it can be learned once
// the points are there), or behind a skill of its tree not yet learned.
enum class SkillTileState { Learned, Available, Locked };

// One skill of a tree in the boss panel: a tile with the skill's picture, its
// short name and its price, whose colour says whether it is owned, selected
// or neither and whose mark says where it stands (a check when learned, a
// lock behind an unlearned skill, a bright edge when it is next). A press
// selects it.
class SkillTreeItem {
 public:
  PanelText labelText;
  PanelText nameText;
  std::string iconPath;
  SkillTileState state = SkillTileState::Locked;
  PanelButton btn;
  PanelBar bg;
  const SkillData* skillData = nullptr;

  // Shows `skill`; the first call hooks the press to select it in `panel`.
  void Init(const SkillData& skill, BossPanel& panel);
  // The colour of its state: owned before selected before neither; and where
  // it stands, given whether the skill before it in the tree is learned.
  void UpdateShow(const SkillData* selected, const BossPanel& panel, bool previousLearned);

 private:
  bool hooked_ = false;
};

// One kind's chain of four skills, first at the top.
class SkillTree {
 public:
  int treeId = 0;  // 1 ... 6
  PanelText headText;
  std::array<SkillTreeItem, 4> treeItemList;

  void UpdateShow(const SkillData* selected, const BossPanel& panel);
};

// The string-table key of a skill's short name on its tile: "sks{tree}-{id}".
std::string SkillShortNameKey(const SkillData& skill);

}  // namespace pellmire
