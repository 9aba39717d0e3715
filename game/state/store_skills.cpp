// The skill trees: which skill sits where, what it costs and what it applies to.
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

// One cell of the table below. Its tree and its id are not stored, since they follow from its
// position.
struct SkillRow {
  SkillType skillType;
  bool ownKind;  // the skill applies to its tree's kind (else to no kind)
};

// Skills 1 to 4 of each tree, trees 1 to 6 in catalogue order of the kinds.
constexpr SkillRow kSkillTable[6][4] = {
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::RetainBlackBricksAfterPrestige, false},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::BasicBallsPowerMultiplies, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::SplashDamage4x, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::BossBricksLoseLaserProtection, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::OfflineCash10x, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::SpeedLimit, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::ExtraBallDamage2x, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::PowerUpsTime2x, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::LasersAlwaysDamageBlackBrick, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::HoldClickDamage, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::PoisonedBricksTakeDamageOverTime, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::PoisonedBricksInfectNearbyBricks, true}},
};
// Indexed by id - 1 and the same for every tree, so a whole tree costs 1 + 2 + 4 + 8 = 15 points.
constexpr int kSkillCosts[4] = {1, 2, 4, 8};

}  // namespace

void DataManager::InitSkillData() {
  skillDataList.clear();
  skillDataList.reserve(24);
  // Runs from 0 to 23 across all trees in table order: skill 3 of tree 2 gets 4 + 2 = 6. Moving a
  // row or a tree changes which skill a number means.
  int uniqueId = 0;
  for (int tree = 1; tree <= 6; ++tree) {
    const BallType kind = kShopBallTypes[static_cast<std::size_t>(tree - 1)];
    for (int id = 1; id <= 4; ++id) {
      // Trees and ids count from 1, the arrays from 0.
      const SkillRow& row = kSkillTable[tree - 1][id - 1];
      skillDataList.emplace_back(*this, id, tree, row.skillType,
                                 row.ownKind ? kind : BallType::None, kSkillCosts[id - 1],
                                 uniqueId++);
    }
  }
}

// Hands out the stored record, so changes through the reference reach the store. InitSkillData
// clears the list, which leaves earlier references dangling.
SkillData& DataManager::GetSkillData(int treeId, int id) {
  for (SkillData& skill : skillDataList) {
    if (skill.treeId == treeId && skill.id == id) return skill;
  }
  // The fallback is reset on each miss, so nothing written to it by one caller reaches the next.
  // All misses share this one object, and a later miss overwrites it.
  noSkillData_ = SkillData();
  return noSkillData_;
}

// Returns a copy, so changing the result leaves the store as it was; a miss gives a default
// record.
SkillData DataManager::GetSkillData(int treeId, int id) const {
  for (const SkillData& skill : skillDataList) {
    if (skill.treeId == treeId && skill.id == id) return skill;
  }
  return SkillData();
}

}  // namespace pellmire
