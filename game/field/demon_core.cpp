#include "game/field/demon_core.h"

#include <cstdint>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/tween/tween_service.h"
#include "framework/sound_manager.h"
#include "game/field/brick.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

void DemonCore::ShowDemonCore() {
  // A core shown again must not run two chains of pulses.
  Ctx().Calls().CancelAll(this);
  // The boss area may have moved with the window since the last time.
  GetNode().SetPosition(MutableField().bossBrickPos);
  GetNode().SetActive(true);
  isShowIng = true;
  ExecuteDemonCore();
}

void DemonCore::ExecuteDemonCore() {
  if (!MutableField().powerDemonCore) return;
  SoundManager::Instance().PlayAudio(SoundType::DemonCore2);
  ++pulses;
  StartPulseAnimation();
  Ctx().Invoke(this, kStrikeDelaySeconds, [this] { ExecuteDamage(); });
  if (isShowIng) Ctx().Invoke(this, kPulseSeconds, [this] { ExecuteDemonCore(); });
}

void DemonCore::StartPulseAnimation() {
  auto& tweens = engine::TweenService::Of(Ctx());
  tweens.KillAll(this);
  circleColor = defaultColor;
  if (circleObj == nullptr) return;
  circleObj->localScale = {0, 0, 1};
  tweens.To<float>(this, 0.0f, kPulseEndScale, kPulseGrowSeconds, [this](const float& scale) {
    circleObj->localScale = {scale, scale, 1};
  });
  tweens.To<float>(this, defaultColor.a, 0.0f, kPulseFadeSeconds,
                   [this](const float& alpha) { circleColor.a = alpha; });
}

void DemonCore::ExecuteDamage() {
  GamePlayManager& field = MutableField();
  if (!field.powerDemonCore) return;
  const int damage = field.demonCoreDamage;
  DataManager& store = MutableStore();
  constexpr auto kSummed = Brick::DamagePayment::CallerPays;
  // The fight first: a gold level's brick waits hidden under it.
  if (field.IsBossLevel()) {
    // A boss pays nothing for its hit points.
    field.bossBrick->ReceiveDamage(damage, kSummed, nullptr);
    return;
  }
  if (field.IsGoldLevel()) {
    store.AddMoney(field.goldBrick->ReceiveDamage(damage, kSummed, nullptr));
    return;
  }
  // No ball kind: black bricks take the pulse even while normal bricks stand.
  // Breaking the last brick lays out the next level at once; the rest of the
  // list is then the new level's, as a laser beam meets it.
  std::int64_t sum = 0;
  for (Brick* brick : field.bricksList) {
    if (!brick->IsHide()) sum += brick->ReceiveDamage(damage, kSummed, nullptr);
  }
  store.AddMoneySum(sum);
}

void DemonCore::HideDemonCore() {
  isShowIng = false;
  Ctx().Calls().CancelAll(this);
  engine::TweenService::Of(Ctx()).KillAll(this);
  GetNode().SetActive(false);
}

}  // namespace pellmire
