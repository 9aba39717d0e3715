#pragma once

#include <string>

#include "game/state/game_types.h"

namespace pellmire {

class DataManager;

// One node of the skill trees: six trees (one per ball kind) of four skills
// bought in order for 1, 2, 4 and 8 points. Owning it sets a flag or a per-kind
// entry of the store; it is saved as "isGetSkill<id><treeId>" and never lost.
class SkillData {
 public:
  int id = -1;
  int treeId = -1;
  SkillType skillType = SkillType::None;
  BallType ballType = BallType::None;
  int cost = -1;
  std::string descKey;  // "skill<treeId>-<id>"
  bool isGet = false;
  int uniqueId = -1;

  // The empty record that a lookup without a match gives: not owned, and it
  // cannot be owned (it belongs to no store).
  SkillData() = default;
  // Loads the owned flag and sets the store's flag or entry to it.
  SkillData(DataManager& store, int id, int treeId, SkillType skillType, BallType ballType,
            int cost, int uniqueId);

  // Owns the skill: saved at once and applied to the store.
  void GetSkill();

 private:
  void Apply();

  DataManager* store_ = nullptr;
};

}  // namespace pellmire
