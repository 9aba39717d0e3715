/*
 * Keeps a skill node's owned flag in step with the save and with the store's settings.
 * Construction reads the flag and GetSkill sets and saves it; both then go through Apply, which
 * copies it into the store field chosen by skillType.
 */
#include "game/state/skill_data.h"

#include "framework/save_keys.h"
#include "game/state/data_manager.h"

namespace pellmire {

SkillData::SkillData(DataManager& store, int id, int treeId, SkillType skillType, BallType ballType,
                     int cost, int uniqueId)
    : id(id),
      treeId(treeId),
      skillType(skillType),
      ballType(ballType),
      cost(cost),
      uniqueId(uniqueId),
      store_(&store) {
  isGet = SaveKeys::Read<SaveKey::IsGetSkill>(store.Prefs(), id, treeId);
  // Applied even when the skill is not owned, so that the store's flag is cleared as well as set.
  Apply();
  descKey = "skill" + std::to_string(treeId) + "-" + std::to_string(id);
}

void SkillData::GetSkill() {
  // The empty record from a failed lookup has no store, so buying it does nothing.
  if (store_ == nullptr) return;
  isGet = true;
  SaveKeys::Write<SaveKey::IsGetSkill>(store_->Prefs(), true, id, treeId);
  Apply();
  if (skillType == SkillType::BasicBallsPowerMultiplies) {
    // The live BASIC ball keeps a computed power, which has to be worked out again once Apply has
    // set the doubling flag. The pointer is null while no BASIC record exists.
    if (TempBallData* basic = store_->GetTempBallData(BallType::BASIC)) basic->UpdateFinalPower();
  }
}

void SkillData::Apply() {
  DataManager& s = *store_;
  switch (skillType) {
    case SkillType::AlwaysDamageBlackBricks:
      // Entries are kept per ball kind, so several trees can hold this skill. The plain flags
      // below have one place each, and there a later record of the same type would overwrite an
      // earlier one.
      s.BallAlwaysDamageBlackBrickDic[ballType] = isGet;
      break;
    case SkillType::RetainBlackBricksAfterPrestige:
      s.retainBlackBricksAfterPrestige = isGet;
      break;
    case SkillType::Retain2BallAfterClaim:
      s.Retain2BallAfterClaimDic[ballType] = isGet;
      break;
    case SkillType::BasicBallsPowerMultiplies:
      s.basicBallPowerx2 = isGet;
      break;
    case SkillType::SplashDamage4x:
      s.splashDamage4X = isGet;
      break;
    case SkillType::OfflineCash10x:
      s.offlineCase10x = isGet;
      break;
    case SkillType::SpeedLimit:
      s.speedLimit = isGet;
      break;
    case SkillType::ExtraBallDamage2x:
      s.extraBallDamage2X = isGet;
      break;
    case SkillType::PowerUpsTime2x:
      s.powerUpTimex2 = isGet;
      break;
    case SkillType::LasersAlwaysDamageBlackBrick:
      s.laserAlwaysDamageBlackBrick = isGet;
      break;
    case SkillType::HoldClickDamage:
      s.longPressDamage = isGet;
      break;
    // Bought, saved and shown, but nothing in the game reads them yet.
    case SkillType::BossBricksLoseLaserProtection:
    case SkillType::PoisonedBricksTakeDamageOverTime:
    case SkillType::PoisonedBricksInfectNearbyBricks:
    case SkillType::None:
      break;
  }
}

}  // namespace pellmire
