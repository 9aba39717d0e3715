/*
 * Fills the skill tiles of the boss panel and recolours them as skills are learned or selected.
 * Init ties a tile to one skill and has to come before UpdateShow, which leaves a tile without a
 * skill untouched. The tree's UpdateShow walks its tiles from first to last, telling each whether
 * the one before it is learned.
 */
#include "ui/skill_tree.h"

#include <string>

#include "game/state/skill_data.h"
#include "ui/boss_panel.h"
#include "ui/game_icons.h"
#include "ui/localization.h"

namespace pellmire {

void SkillTreeItem::Init(const SkillData& skill, BossPanel& panel) {
  skillData = &skill;
  labelText.text = std::to_string(skill.cost);
  nameText.text = Localization::Instance().GetString(SkillShortNameKey(skill));
  iconPath = SkillIconPath(skill.skillType);
  // The listener reads skillData at the moment of the press, so a later Init with another skill
  // needs no second hook, which would select twice.
  if (!hooked_) {
    hooked_ = true;
    btn.onClick.AddListener([this, &panel] {
      if (skillData != nullptr) panel.SelectSkill(*skillData);
    });
  }
}

std::string SkillShortNameKey(const SkillData& skill) {
  return "sks" + std::to_string(skill.treeId) + "-" + std::to_string(skill.id);
}

void SkillTreeItem::UpdateShow(const SkillData* selected, const BossPanel& panel,
                               bool previousLearned) {
  if (skillData == nullptr) return;
  state = skillData->isGet  ? SkillTileState::Learned
          : previousLearned ? SkillTileState::Available
                            : SkillTileState::Locked;
  btn.color = skillData->isGet        ? panel.skillGet
              : skillData == selected ? panel.skillSelect
                                      : panel.skillNormal;
  bg.color = btn.color;
}

void SkillTree::UpdateShow(const SkillData* selected, const BossPanel& panel) {
  // The first skill of a tree is always open; each other waits for the one before.
  bool previousLearned = true;
  for (SkillTreeItem& item : treeItemList) {
    item.UpdateShow(selected, panel, previousLearned);
    // With just the first skill learned, the four tiles become Learned, Available, Locked, Locked.
    previousLearned = item.skillData != nullptr && item.skillData->isGet;
  }
}

}  // namespace pellmire
