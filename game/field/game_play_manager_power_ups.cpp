// The power-ups on the field: what each one does when it is used, the shared
// one-second countdown that ends them, and the end of all of them at a claim.
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "framework/call_hook.h"
#include "framework/sound_manager.h"
#include "game/field/base_ball.h"
#include "game/field/click_frenzy_collider.h"
#include "game/field/demon_core.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/power_up_duration.h"
#include "game/state/store_write_access.h"

namespace pellmire {

void GamePlayManager::UsePowerUps(PowerUpType type) {
  if (!StartPowerUp(type)) return;
  ++powerUpUses[static_cast<std::size_t>(ToInt(type))];
  MutableStore().UsePowerUp(type);
  CallHook(hooks.mainPanelUpdatePowerUpsItem);
  // Armed before the first tick runs: a tick that finds nothing counting (gold
  // x2 has no countdown) disarms it again, and must not be overruled after.
  if (!powerCDIng) {
    powerCDIng = true;
    UpdatePowerUpsCDTime();
  }
  CallHook(hooks.achievementUpdatePowerUpsUseCount, type);
}

bool GamePlayManager::StartPowerUp(PowerUpType type) {
  DataManager& store = MutableStore();
  SoundManager& sound = SoundManager::Instance();
  const std::int64_t duration =
      PowerUpDuration(store.powerUpTimex2, store.PowerUps().AddedDuration());
  switch (type) {
    case PowerUpType::CashedUp:
      cashedUpEndTime = duration;
      powerCashedUp = true;
      sound.PlayAudio(SoundType::CashedUp);
      return true;
    case PowerUpType::ClickFrenzy:
      clickFrenzyEndTime = duration;
      if (clickFrenzyCollider != nullptr) {
        clickFrenzyCollider->Init();
        clickFrenzyCollider->SetAreaActive(true);
      }
      powerClickFrenzy = true;
      sound.PlayAudio(SoundType::TapNewBall);
      return true;
    case PowerUpType::DemonCore:
      demonCoreEndTime = duration;
      powerDemonCore = true;
      if (demonCore != nullptr) demonCore->ShowDemonCore();
      sound.PlayAudio(SoundType::DemonCore2);
      return true;
    case PowerUpType::SnowBall:
      snowBallEndTime = duration;
      ActivateSnowBall();
      powerSnowBall = true;
      sound.PlayAudio(SoundType::NewBall);
      return true;
    case PowerUpType::GoldX2:
      // No countdown: the next gold brick that breaks uses it up.
      store.DoubleGold(true);
      sound.PlayAudio(SoundType::CashedUp);
      return true;
  }
  return false;  // a number outside the enumeration
}

void GamePlayManager::ActivateSnowBall() {
  if (snowBall == nullptr) return;
  // Every use starts again from power 1 and speed 1.
  TempBallData& data = MutableStore().snowBallData;
  data.finalPower = 1;
  data.finalSpeed = 1;
  data.finalSpeedSqr = 1;
  // Where it was when it last went away.
  snowBall->GetNode().SetActive(true);
  snowBall->Init(&data);
}

void GamePlayManager::UpdatePowerUpsCDTime() {
  // Run at once by a use or a claim while a tick may be pending: one chain only.
  Ctx().Calls().Cancel(powerCDHandle_);
  powerCDHandle_ = engine::kNoInvoke;
  bool counting = false;
  const auto tick = [&counting](bool& running, std::int64_t& endTime, auto&& end) {
    if (!running) return;
    if (endTime <= 0) {
      end();
      running = false;
    } else {
      --endTime;
      counting = true;
    }
  };
  tick(powerCashedUp, cashedUpEndTime, [] {});
  tick(powerClickFrenzy, clickFrenzyEndTime, [this] {
    if (clickFrenzyCollider != nullptr) clickFrenzyCollider->SetAreaActive(false);
  });
  tick(powerDemonCore, demonCoreEndTime, [this] {
    if (demonCore != nullptr) demonCore->HideDemonCore();
  });
  tick(powerSnowBall, snowBallEndTime, [this] {
    if (snowBall != nullptr) snowBall->GetNode().SetActive(false);
  });
  CallHook(hooks.mainPanelUpdatePowerUpsItem);
  if (counting) {
    powerCDHandle_ = Ctx().Invoke(this, 1.0, [this] { UpdatePowerUpsCDTime(); });
  } else {
    powerCDIng = false;
  }
}

void GamePlayManager::EndPowerUpsAtClaim() {
  cashedUpEndTime = clickFrenzyEndTime = demonCoreEndTime = snowBallEndTime = 0;
  // Each running power-up ends by its own end step; gold x2 is left as it is.
  UpdatePowerUpsCDTime();
  if (clickFrenzyCollider != nullptr) clickFrenzyCollider->SetAreaActive(false);
}

bool GamePlayManager::PowerUpRunning(PowerUpType type, std::int64_t* remainingSeconds) const {
  std::int64_t remaining = 0;
  bool running = false;
  switch (type) {
    case PowerUpType::CashedUp:
      remaining = cashedUpEndTime;
      running = powerCashedUp;
      break;
    case PowerUpType::ClickFrenzy:
      remaining = clickFrenzyEndTime;
      running = powerClickFrenzy;
      break;
    case PowerUpType::DemonCore:
      remaining = demonCoreEndTime;
      running = powerDemonCore;
      break;
    case PowerUpType::SnowBall:
      remaining = snowBallEndTime;
      running = powerSnowBall;
      break;
    case PowerUpType::GoldX2:
      running = MutableStore().DoubleGold();
      break;
  }
  if (remainingSeconds != nullptr) *remainingSeconds = running ? remaining : 0;
  return running;
}

int GamePlayManager::GetDemonCoreDamage() const {
  return MutableStore().curLevel / 10 + 1;
}

void GamePlayManager::SetDemonCoreDamage(int damage) {
  demonCoreDamage = damage;
}

}  // namespace pellmire
