/*
 * Holds one goal's progress and moves it between the save, the store and the panel's text. A goal
 * fills its count on construction, from its own keys or a store value depending on its type, and
 * derives the finished flag from it. The flag does not follow the count by itself: code that
 * changes the count must call UpdateIsFinished or set the flag too.
 */
#include "game/progression/achievement_data.h"

#include "framework/save_keys.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

// String-table key of the goal's description; a type outside the enum gives an empty key.
std::string_view DescKey(AchievementType type) {
  switch (type) {
    case AchievementType::BallDamage:
      return "acDBallDamage";
    case AchievementType::PowerUps:
      return "acDPowerUps";
    case AchievementType::PrestigeTimes:
      return "acDPrestigeTimes";
    case AchievementType::EachBallHaveCount:
      return "acDEachBallHaveCount";
    case AchievementType::BreakBlackBricksCount:
      return "acDBreakBlackBricksCount";
    case AchievementType::BreakBricksCount:
      return "acDBreakBricksCount";
    case AchievementType::ReachLevel:
      return "acDReachLevel";
    case AchievementType::UnlockLasersCount:
      return "acDUnlockLasersCount";
  }
  return {};
}

}  // namespace

AchievementData::AchievementData(AchievementType type, BallType kind, int target,
                                 const DataManager& store)
    : achievementType(type), ballType(kind), targetCount(target) {
  // Runs after the members are set, because it picks its source by type and compares the count
  // with the target.
  InitCurCount(store);
}

void AchievementData::InitCurCount(const DataManager& store) {
  const engine::PrefsStore& prefs = store.Prefs();
  switch (achievementType) {
    case AchievementType::BallDamage:
      // A negative count (an old overflow) reads as the target reached.
      curCount = SaveKeys::Read<SaveKey::AcBallDamage>(prefs, ToInt(ballType));
      break;
    case AchievementType::PowerUps:
      // Rebuilt from the saved flags, so starting at 0 keeps a second call from counting twice;
      // three power-ups used give 3.
      curCount = 0;
      for (const PowerUpType type : kAllPowerUpTypes) {
        const bool used = SaveKeys::Read<SaveKey::AcPowerUpUse>(prefs, ToInt(type));
        // Unused is -1 and not the array's initial 0, because the manager counts a first use only
        // where it finds -1.
        powerUpUseDic[static_cast<std::size_t>(ToInt(type))] = used ? 1 : -1;
        if (used) ++curCount;
      }
      break;
    case AchievementType::PrestigeTimes:
      curCount = store.prestigeCount;
      break;
    case AchievementType::EachBallHaveCount:
      curCount = SaveKeys::Read<SaveKey::AcEachBallCount>(prefs);
      break;
    case AchievementType::BreakBlackBricksCount:
      curCount = store.Counters().BlackBricksBroken();
      break;
    case AchievementType::BreakBricksCount:
      curCount = store.Counters().BricksBroken();
      break;
    case AchievementType::ReachLevel:
      curCount = store.curLevel;
      break;
    case AchievementType::UnlockLasersCount:
      curCount = store.laserCount;
      break;
  }
  // Shared by all types, so the flag matches whatever count was just read.
  UpdateIsFinished();
}

void AchievementData::SaveCurCount(DataManager& store) const {
  engine::PrefsStore& prefs = store.Prefs();
  switch (achievementType) {
    case AchievementType::BreakBricksCount:
      // The store writes its own total here, because the manager caps this goal's count at the
      // target and the bricks beyond it would be lost.
      store.SaveBricksBroken();
      break;
    case AchievementType::BreakBlackBricksCount:
      store.SaveBlackBricksBroken();
      break;
    case AchievementType::BallDamage:
      // The ball kind is part of the key, so the damage goals do not overwrite each other.
      SaveKeys::Write<SaveKey::AcBallDamage>(prefs, curCount, ToInt(ballType));
      break;
    default:
      break;  // the others follow the store, or are written as they change
  }
}

std::string AchievementData::GetDesc(const DataManager& store) const {
  const std::string_view key = DescKey(achievementType);
  // These two texts are fetched without a number; the others get the target filled in, such as 250
  // for the level goal.
  if (achievementType == AchievementType::BallDamage ||
      achievementType == AchievementType::PowerUps) {
    return store.hooks.GetString(key);
  }
  return store.hooks.GetFormatString(key, {std::to_string(targetCount)});
}

float AchievementData::AchievementProgress() const {
  // Avoids dividing by zero. The result is not capped: 1500 of 1000 gives 1.5, while ShownCount
  // stops at the target.
  if (targetCount == 0) return 0;
  return static_cast<float>(curCount) / static_cast<float>(targetCount);
}

}  // namespace pellmire
