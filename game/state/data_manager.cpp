/*
 * Starts the store, moves the player's progress on and saves the throttled balances when the app
 * is left. Init runs its steps in a fixed order and marks the store ready only at the end, which
 * is what lets the exit saves write. A level change is stored and saved before the hooks run, so
 * whatever they call reads the new level. Pause, loss of focus and quit all lead to the same save.
 */
#include "game/state/data_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/context.h"
#include "game/state/ball_formulas.h"
#include "game/state/unlock_levels.h"

namespace pellmire {

engine::PrefsStore& DataManager::Prefs() const {
  return Ctx().Prefs();
}

float DataManager::Now() const {
  return static_cast<float>(Ctx().Time().Now());
}

// ---------------------------------------------------------------------------
// Start-up

void DataManager::Init() {
  InitPrestigeData();        // 1
  UpdatePrestigeSkillAtt();  // 2
  InitPowerUpData();         // 3 (with the use state)
  InitBaseBallData();        // 4
  InitBallCount();           // 5
  InitTempBallData();        // 6
  InitPlayerValues();        // 7
  InitSkillData();           // 8
  for (TempBallData& ball : tempBallDataList) {
    // The top speed level is known once the skills are loaded.
    ball.KeepLevelsWithin(BallMaxSpeedLevel(ball.ballType), BallMaxPowerLevel(ball.ballType));
    // Runs after the levels are brought within their limits, so the final power is not worked out
    // from a level about to be lowered.
    ball.UpdateFinalPower();
  }
  // Set last: until then SaveThrottledValues returns without writing.
  initialized_ = true;
}

void DataManager::InitPlayerValues() {
  const engine::PrefsStore& prefs = Prefs();
  curLevel = SaveKeys::Read<SaveKey::GameLevel>(prefs);
  bosses_.Load(prefs);
  // Needs curLevel from the read above, because the run's bricks are worked out from it.
  counters_.Load(prefs, curLevel);
  showBallIndex = SaveKeys::Read<SaveKey::ShowBallIndex>(prefs);
  showRateTip = SaveKeys::Read<SaveKey::RateTip>(prefs);
  showTrail = SaveKeys::Read<SaveKey::ShowTrail>(prefs);
  powerUps_.Load(prefs);
  prestigeCount = SaveKeys::Read<SaveKey::PrestigeCount>(prefs);

  // A player who has claimed at least once counts as having reached it even if the flag was not
  // saved, so prestigeCount must be read first.
  reach101Level = SaveKeys::Read<SaveKey::Reach101>(prefs) || prestigeCount > 0;
  LoadCurrencies();
}

// ---------------------------------------------------------------------------
// Progress

void DataManager::UpdateCurLevel(int level) {
  curLevel = level;
  // Only rises here, so a claim that sets the level back to 1 does not hide the level reached
  // before it.
  highestLevel = std::max(highestLevel, level);
  SaveKeys::Write<SaveKey::GameLevel>(Prefs(), curLevel);
  CallHook(hooks.achievementUpdateReachLevel);

  // The first run introduces the panels one by one; after a claim they are all known.
  if (prestigeCount == 0) {
    const auto showStep = [this](GuideType step) {
      CallHook(hooks.guideShowGuide, step);
      CallHook(hooks.mainPanelUpdateSystemBtnShow);
    };
    // Matches the exact level, so a step is shown only when an update lands on its level; a jump
    // past it shows nothing.
    switch (curLevel) {
      case kPowerUpsUnlockLevel:
        showStep(GuideType::PowerUp);
        break;
      case kAchievementsUnlockLevel:
        showStep(GuideType::Achievement);
        break;
      case kPrestigeUnlockLevel:
        showStep(GuideType::Prestige);
        break;
      case kBossUnlockLevel:
        CallHook(hooks.guideShowGuide, GuideType::Boss);
        // Set before the button refresh below, so the refresh already finds the flag true.
        UpdateReach101Level();
        CallHook(hooks.mainPanelUpdateSystemBtnShow);
        break;
      default:
        break;
    }
  }

  if (showRateTip && curLevel == 120) {
    ShowRateTip();  // first, so the prompt is never offered again
    CallHook(
        hooks.showMessageTwoBtn, hooks.GetString("rate_tip"), hooks.GetString("rate_ok"),
        hooks.GetString("rate_cancel"), [this] { CallHook(hooks.openGameOnMarket); },
        std::function<void()>());
  }
}

void DataManager::UpdateCurBossLevel(int bossLevel) {
  bosses_.SetLevel(Prefs(), bossLevel);
}

void DataManager::UpdateShowBallIndex(int index) {
  // The index only grows: an equal or lower one, as when early levels are played again, neither
  // writes nor refreshes the panel.
  if (index <= showBallIndex) return;
  showBallIndex = index;
  SaveKeys::Write<SaveKey::ShowBallIndex>(Prefs(), showBallIndex);
  CallHook(hooks.mainPanelUpdateShowBall);
}

void DataManager::UpdateReach101Level() {
  // The flag is written once and nothing here clears it, so repeated calls cost no write.
  if (reach101Level) return;
  reach101Level = true;
  SaveKeys::Write<SaveKey::Reach101>(Prefs(), true);
}

void DataManager::UpdateShowTrail(bool show) {
  showTrail = show;
  SaveKeys::Write<SaveKey::ShowTrail>(Prefs(), show);
}

void DataManager::ShowRateTip() {
  showRateTip = false;
  SaveKeys::Write<SaveKey::RateTip>(Prefs(), false);
}

// ---------------------------------------------------------------------------
// Leaving the app

void DataManager::SaveThrottledValues() {
  // Before Init the fields hold defaults, not the player's values: writing
  // them would overwrite the save.
  if (!initialized_) return;
  // The marks are cleared by the writes, so when losing focus and pausing follow each other, the
  // second call writes nothing unless a balance changed in between.
  if (currencies_.MoneyUnsaved()) currencies_.WriteMoney(Prefs());
  if (currencies_.BlackBricksUnsaved()) currencies_.WriteBlackBricks(Prefs());
}

void DataManager::OnApplicationPause(bool paused) {
  // Only the way out saves; coming back changes nothing, and the same holds for regaining focus.
  if (paused) SaveThrottledValues();
}

void DataManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveThrottledValues();
}

void DataManager::OnApplicationQuit() {
  SaveThrottledValues();
}

}  // namespace pellmire
