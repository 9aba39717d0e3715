/*
 * Shows skills as priced buttons whose presses go to the boss panel and whose colours follow the
 * selection, compared by address rather than by content.
 */
#include "ui/skill_tree.h"

#include <string>

#include "game/state/skill_data.h"
#include "ui/boss_panel.h"

namespace pellmire {

void SkillTreeItem::Init(const SkillData& skill, BossPanel& panel) {
  skillData = &skill;
  labelText.text = std::to_string(skill.cost);
  // Hooked once, or a second Init would select twice per press. The listener reads skillData when
  // pressed, so it follows later Init calls.
  if (!hooked_) {
    hooked_ = true;
    btn.onClick.AddListener([this, &panel] {
      if (skillData != nullptr) panel.SelectSkill(*skillData);
    });
  }
}

void SkillTreeItem::UpdateShow(const SkillData* selected, const BossPanel& panel) {
  if (skillData == nullptr) return;
  btn.color = skillData->isGet        ? panel.skillGet
              : skillData == selected ? panel.skillSelect
                                      : panel.skillNormal;
  bg.color = btn.color;
}

void SkillTree::UpdateShow(const SkillData* selected, const BossPanel& panel) {
  for (SkillTreeItem& item : treeItemList)
    item.UpdateShow(selected, panel);
}

}  // namespace pellmire
