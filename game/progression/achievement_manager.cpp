/*
 * Keeps the long-term goals in step with play. Init builds them from a fixed table; after that,
 * game events update the matching goal's count and finished flag, and an open panel is refreshed
 * through hooks or the ball's own row. Init also sets the store pointer, so it has to run before
 * the updates that read the store. Ball damage and brick counts are saved on pause and quit, while
 * the power-up and full-set keys are written the moment they change.
 */
#include "game/progression/achievement_manager.h"

#include <algorithm>

#include "framework/call_hook.h"
#include "framework/save_keys.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"
#include "game/state/temp_ball_data.h"

namespace pellmire {

namespace {

// The kind matters to the damage goals alone; the others carry None.
struct Goal {
  AchievementType type;
  BallType kind;
  int target;
};

// The panel's order.
constexpr int kDamage = AchievementManager::kBallDamageTarget;
// The size must match the rows, as missing rows would become zeroed goals. Rows may be reordered
// freely, because Init rebuilds the damage index from this table.
constexpr std::array<Goal, 13> kGoals = {{
    {AchievementType::BallDamage, BallType::BASIC, kDamage},
    {AchievementType::BallDamage, BallType::PLASMA, kDamage},
    {AchievementType::BallDamage, BallType::SCATTER, kDamage},
    {AchievementType::BallDamage, BallType::CANNON, kDamage},
    {AchievementType::BallDamage, BallType::POISON, kDamage},
    {AchievementType::BallDamage, BallType::SNIPER, kDamage},
    {AchievementType::PowerUps, BallType::None, 5},
    {AchievementType::PrestigeTimes, BallType::None, 5},
    {AchievementType::EachBallHaveCount, BallType::None, AchievementManager::kEachBallCount},
    {AchievementType::BreakBlackBricksCount, BallType::None, 1000},
    {AchievementType::ReachLevel, BallType::None, 250},
    {AchievementType::UnlockLasersCount, BallType::None, 4},
    {AchievementType::BreakBricksCount, BallType::None, 100000000},
}};

}  // namespace

void AchievementManager::Init() {
  store_ = &MutableStore();
  // Emptying the list and the index lets Init run again without doubling the goals; -1 marks a
  // kind with no damage goal.
  achievementDatas.clear();
  ballDamageIndex_.fill(-1);
  for (const Goal& goal : kGoals) {
    if (goal.type == AchievementType::BallDamage) {
      // The list's size before the append is the new goal's position: BASIC, the first row, gets
      // 0.
      ballDamageIndex_[static_cast<std::size_t>(ToInt(goal.kind))] =
          static_cast<int>(achievementDatas.size());
    }
    achievementDatas.emplace_back(goal.type, goal.kind, goal.target, *store_);
  }
}

AchievementData* AchievementManager::BallDamageData(BallType bt) {
  const auto kind = static_cast<std::size_t>(ToInt(bt));
  if (kind >= ballDamageIndex_.size() || ballDamageIndex_[kind] < 0) return nullptr;
  // Points into the list, so it must not be kept across another Init.
  return &achievementDatas[static_cast<std::size_t>(ballDamageIndex_[kind])];
}

void AchievementManager::AddBallDamage(BallType bt, int damage) {
  AchievementData* ad = BallDamageData(bt);
  if (ad == nullptr) return;  // the snow ball keeps no record
  // In 64 bits: a boss hit can be near the int's top.
  const std::int64_t sum = static_cast<std::int64_t>(ad->curCount) + damage;
  // Capping at the target also makes the cast back to int fit at the top: with a target of 1000,
  // 990 plus a hit of 50 stores 1000.
  ad->curCount = static_cast<int>(std::min<std::int64_t>(sum, ad->targetCount));
  ad->UpdateIsFinished();
  // Tested after the count is updated, so progress made while the panel is closed still counts.
  if (!PanelIsShown()) return;
  // The ball's row can be absent even with the panel open, hence the second test.
  if (TempBallData* ball = store_->GetTempBallData(bt); ball && ball->achievementItem) {
    ball->achievementItem->UpdateCurCount();
  }
}

void AchievementManager::UpdatePowerUpsUseCount(PowerUpType put) {
  AchievementData* ad = GetAchievementData(AchievementType::PowerUps);
  if (ad == nullptr) return;
  // A reference, so the assignment below marks the goal's own entry.
  int& used = ad->powerUpUseDic[static_cast<std::size_t>(ToInt(put))];
  if (used != -1) return;
  // Written at once, because SaveCurCount does not cover this goal.
  SaveKeys::Write<SaveKey::AcPowerUpUse>(store_->Prefs(), true, ToInt(put));
  used = 1;
  ++ad->curCount;
  ad->UpdateIsFinished();
}

void AchievementManager::UpdatePrestigeTime() {
  if (AchievementData* ad = GetAchievementData(AchievementType::PrestigeTimes)) {
    // Copied, not incremented, so the store's count has to be raised before this call; repeating
    // the call does no harm.
    ad->curCount = store_->prestigeCount;
    ad->UpdateIsFinished();
  }
}

void AchievementManager::UpdateEachBallCount() {
  AchievementData* ad = GetAchievementData(AchievementType::EachBallHaveCount);
  // Once reached, the goal stays reached, even if the balls are gone later.
  if (ad == nullptr || ad->isFinished) return;
  for (const BallType kind : kShopBallTypes) {
    // One kind below the target ends the check, so the count never shows part of a set: it jumps
    // straight to the target.
    if (store_->GetBallCount(kind) < kEachBallCount) return;
  }
  ad->curCount = kEachBallCount;
  SaveKeys::Write<SaveKey::AcEachBallCount>(store_->Prefs(), kEachBallCount);
  ad->UpdateIsFinished();
}

void AchievementManager::UpdateBlackBrickCount(int count) {
  if (AchievementData* ad = GetAchievementData(AchievementType::BreakBlackBricksCount)) {
    // Takes the running total as given, without a cap; ShownCount trims it for display.
    ad->curCount = count;
    ad->UpdateIsFinished();
    if (PanelIsShown()) CallHook(hooks.updateBlackBrickRow);
  }
}

void AchievementManager::UpdateReachLevel() {
  if (AchievementData* ad = GetAchievementData(AchievementType::ReachLevel)) {
    // Mirrors the store's current level, which has to be set before this call.
    ad->curCount = store_->curLevel;
    ad->UpdateIsFinished();
    if (PanelIsShown()) CallHook(hooks.updateReachLevelRow);
  }
}

void AchievementManager::UpdateUnLockLaserCount() {
  if (AchievementData* ad = GetAchievementData(AchievementType::UnlockLasersCount)) {
    ad->curCount = store_->laserCount;
    ad->UpdateIsFinished();
  }
}

void AchievementManager::AddBreackBrickCount(int bbCount) {
  if (AchievementData* ad = GetAchievementData(AchievementType::BreakBricksCount)) {
    // Only the goal's copy is capped: a total of 120000000 is kept here as 100000000, and the flag
    // is judged on the full total.
    ad->curCount = std::min(ad->targetCount, bbCount);
    ad->isFinished = bbCount >= ad->targetCount;
    if (PanelIsShown()) CallHook(hooks.updateBreakBricksCount);
  }
}

// Returns the first goal of the type, which is enough where a type has one row. Ball damage has a
// row for each of several kinds, so those go through BallDamageData.
AchievementData* AchievementManager::GetAchievementData(AchievementType at) {
  for (AchievementData& ad : achievementDatas) {
    if (ad.achievementType == at) return &ad;
  }
  return nullptr;
}

void AchievementManager::SaveAchievementData() {
  if (store_ == nullptr) return;  // never started
  for (const AchievementData& ad : achievementDatas)
    ad.SaveCurCount(*store_);
}

void AchievementManager::OnApplicationPause(bool paused) {
  // Only entering the pause saves; resuming writes nothing.
  if (paused) SaveAchievementData();
}

void AchievementManager::OnApplicationQuit() {
  SaveAchievementData();
}

}  // namespace pellmire
