#pragma once

#include <array>

#include "ui/panel_controls.h"

namespace pellmire {

class BossPanel;
class SkillData;

// One skill of a tree in the boss panel: its price on a button whose colour
// says whether it is owned, selected or neither. A press selects it.
class SkillTreeItem {
 public:
  PanelText labelText;
  PanelButton btn;
  PanelBar bg;
  const SkillData* skillData = nullptr;

  // Shows `skill`; the first call hooks the press to select it in `panel`.
  void Init(const SkillData& skill, BossPanel& panel);
  // The colour of its state: owned before selected before neither.
  void UpdateShow(const SkillData* selected, const BossPanel& panel);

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

}  // namespace pellmire
