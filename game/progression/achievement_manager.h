#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/singleton.h"
#include "framework/uconst.h"
#include "game/progression/achievement_data.h"
#include "game/state/game_types.h"

namespace pellmire {

class DataManager;

// The thirteen achievements, in the order of the panel's rows. The other
// parts of the game tell it every change that counts; it writes the damage
// counters (and the store's two lifetime brick counters) when the app is
// paused or quits.
class AchievementManager : public Singleton<AchievementManager> {
 public:
  static constexpr int kBallDamageTarget = UConst::Value_AchievementBallDamageTarget;
  static constexpr int kEachBallCount = 10;

  std::vector<AchievementData> achievementDatas;

  // The achievement panel, filled by the scene assembly: whether it shows,
  // and its refreshes of the rows that follow the store while it does.
  struct Hooks {
    std::function<bool()> panelIsShown;  // empty: hidden
    std::function<void()> updateBlackBrickRow;
    std::function<void()> updateReachLevelRow;
    std::function<void()> updateBreakBricksCount;
  } hooks;

  // Builds the records from the store, which must have started.
  void Init();
  // A hit of a ball of kind `bt` dealt `damage`: a plain add, run on every hit.
  void AddBallDamage(BallType bt, int damage);
  void UpdatePowerUpsUseCount(PowerUpType put);
  void UpdatePrestigeTime();
  // Finished once every kind has 10 balls at the same time.
  void UpdateEachBallCount();
  void UpdateBlackBrickCount(int count);
  void UpdateReachLevel();
  void UpdateUnLockLaserCount();
  void AddBreackBrickCount(int bbCount);
  AchievementData* GetAchievementData(AchievementType at);
  void SaveAchievementData();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  bool PanelIsShown() const { return hooks.panelIsShown && hooks.panelIsShown(); }
  // The record of the kind's damage, or none for a kind without one.
  AchievementData* BallDamageData(BallType bt);

  DataManager* store_ = nullptr;
  // Per BallType number: the index of its damage record, -1 for none.
  std::array<int, 8> ballDamageIndex_{};
};

}  // namespace pellmire
