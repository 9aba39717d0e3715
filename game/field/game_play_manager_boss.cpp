// The boss fights on the field: start, end, the damage lists, freezing and
// the disabling of a skill.
#include <algorithm>
#include <utility>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/physics/physics_world.h"
#include "framework/call_hook.h"
#include "framework/save_batch.h"
#include "game/field/base_ball.h"
#include "game/field/boss_skill_effects.h"
#include "game/field/brick.h"
#include "game/field/freezes_target.h"
#include "game/field/game_play_manager.h"
#include "game/state/boss_skill_def.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {
// A won fight's reward.
constexpr int kBossSkillPoints = 1;
}  // namespace

// A fight whose result is still on show also blocks a new one, because its phase is Result and not
// None.
bool GamePlayManager::CanStartBossFight() const {
  return fieldReady && bossBrick != nullptr && bossFight.phase == BossFightPhase::None;
}

// Everything that can be refused is checked before the black bricks are taken, so the price is not
// spent on a fight that cannot start.
bool GamePlayManager::BuyBossFight() {
  DataManager& store = MutableStore();
  if (!CanStartBossFight() || !(GetBossHp(store.Bosses().Level()) > BigNumber())) return false;
  if (!store.UseBlackBrick(store.FightBossUseBB(store.Bosses().Level()))) return false;
  return ShowBossBrick();
}

// Sets the fight up in a fixed order: record, balls, damage lists, boss brick, hidden level, hooks
// and last the skill timers. Returns false, with nothing changed, when the fight cannot start.
bool GamePlayManager::ShowBossBrick() {
  if (!CanStartBossFight()) return false;
  DataManager& store = MutableStore();
  BossBrickData data = store.GetBossBrickData(store.Bosses().Level());
  // A boss of no hit points would be won inside its own set-up.
  if (!(data.hp > BigNumber())) return false;
  // The local data is moved from here on; read bossFight.data instead.
  bossFight.Begin(std::move(data));
  const BossBrickData& boss = bossFight.data;

  ResetBallPosition();
  bossBrickInShield = false;
  InitBossDamageSkill(boss);
  bossBrick->GetNode().SetActive(true);
  bossBrick->UpdateBrick(boss.bossLevel, BrickType::Boss);
  // The level's bricks vanish with their state kept; a gold level's brick too.
  brickRoot->SetActive(false);
  if (goldBrick != nullptr && goldBrick->GetNode().ActiveSelf()) {
    goldBrick->GetNode().SetActive(false);
    // Remembers that the fight hid this brick, so ReturnToLevel shows it again only in that case.
    goldBrickHeldByFight_ = true;
  }
  CallHook(hooks.mainPanelHideLevelText, true);
  CallHook(hooks.bossFightStarted, boss);
  // Told again now that the overlay stands: its bar starts full.
  CallHook(hooks.bossUiUpdateHpBar, bossBrick->bossHp);

  for (const BossSkillData& skill : boss.bossSkillList) {
    if (!skill.IsTimed()) continue;
    bossFight.timers.push_back(std::make_unique<BossSkillTimer>(Ctx(), bossFight, skill));
  }
  // The phase is tested before each timer, so if the fight ends during a timer's first step, no
  // further sign or timer starts.
  for (std::size_t i = 0; i < bossFight.timers.size() && bossFight.InFight(); ++i) {
    BossSkillTimer& timer = *bossFight.timers[i];
    const BossSkillEffect& effect = EffectOf(timer.bossSkillData().bossSkillType);
    // A sign shows before the timer's first step (the countdown's writes the
    // seconds in it).
    if (effect.sign != nullptr) effect.sign(*this, true);
    timer.Init();
  }
  return true;
}

// Ends the fight once; calls outside a fight do nothing. The exit button outranks the result: with
// both result and exitBtn true the end is Left, and no reward is paid.
void GamePlayManager::HideBossBrick(bool result, bool exitBtn) {
  if (!bossFight.InFight()) return;
  DataManager& store = MutableStore();
  BossFightEnd& end = bossFight.lastEnd;
  // Clears the previous fight's end, so that rewardCount does not carry over into a fight that was
  // lost or left.
  end = {};
  end.bossLevel = bossFight.data.bossLevel;
  end.bossType = bossFight.data.bossType;
  end.result = exitBtn  ? BossFightResult::Left
               : result ? BossFightResult::Won
                        : BossFightResult::Lost;
  // Set before the timers, the brick and the hooks are touched, so that a call coming back from
  // them finds the fight already over.
  bossFight.phase = exitBtn ? BossFightPhase::None : BossFightPhase::Result;

  // Every action ends with the fight: no shield or freeze outlives it.
  bossFight.StopTimers();
  bossBrickInShield = false;
  ClearBossDamageSkill();
  if (!bossBrick->IsHide()) bossBrick->HideBrick();
  CallHook(hooks.bossShowTimeLimit, false);
  if (end.result == BossFightResult::Won) {
    // The next boss and the point it paid reach the save together.
    const SaveBatch batch(store.Prefs());
    // Beating the boss of level 4 makes 5 the current one and adds one skill point.
    store.UpdateCurBossLevel(store.Bosses().Level() + 1);
    store.AddSkillPoint(kBossSkillPoints);
    end.rewardCount = kBossSkillPoints;
  }
  // Balls and bodies are changed only after the contacts have been handed out. exitBtn is captured
  // by value because this may run after the method has returned. On an exit the phase is already
  // None, which ReturnToLevel requires.
  AfterContacts([this, exitBtn] {
    if (freezesTarget != nullptr) freezesTarget->Hide();
    ThawAllBalls();
    if (exitBtn) ReturnToLevel();
  });
  CallHook(hooks.bossFightEnded, end);
  if (!exitBtn) {
    // When no hook is set, or the hook reports that it showed nothing, nobody would close the
    // result, so it is closed here. Otherwise the phase stays Result until CloseBossResult is
    // called.
    const bool shown = hooks.bossShowResult && hooks.bossShowResult(end);
    if (!shown) CloseBossResult();
  }
}

// The phase check lets only the first call after a fight schedule the return to the level.
void GamePlayManager::CloseBossResult() {
  if (bossFight.phase != BossFightPhase::Result) return;
  bossFight.phase = BossFightPhase::None;
  AfterContacts([this] { ReturnToLevel(); });
}

void GamePlayManager::ReturnToLevel() {
  // A fight may start again before this runs (it waited for the contacts).
  if (bossFight.phase != BossFightPhase::None) return;
  // The balls go to free cells before the bricks come back, so that none is left where a brick
  // reappears.
  ResetBallPosition();
  brickRoot->SetActive(true);
  if (goldBrickHeldByFight_) {
    goldBrickHeldByFight_ = false;
    // The level is asked again, since the gold brick belongs only on a gold level. The flag is
    // cleared either way.
    if (goldBrick != nullptr && IsGoldLevelNumber(MutableStore().curLevel))
      goldBrick->GetNode().SetActive(true);
  }
  CallHook(hooks.mainPanelHideLevelText, false);
}

// The change may run later than the call, so it must own what it captures and check again any
// state that can move on meanwhile, as ReturnToLevel does with the phase.
void GamePlayManager::AfterContacts(std::function<void()> change) {
  Ctx().GetService<engine::PhysicsWorld>().AfterDispatch(std::move(change));
}

// Covers every kind and the extras too, whatever skill froze them.
void GamePlayManager::ThawAllBalls() {
  for (BaseBall* ball : ballList) {
    ball->FreezesBall(false);
    for (BaseBall* extra : ball->extraBallList)
      extra->FreezesBall(false);
  }
}

// All refusals that cost nothing come first, then the payment, and only then is the skill recorded
// as disabled. A skill that is already disabled is answered with NoSuchSkill, so it is not paid
// for twice.
DisableBossSkillResult GamePlayManager::DisableBossSkill(BossSkillType type) {
  if (!bossFight.InFight()) return DisableBossSkillResult::NotInFight;
  if (!bossFight.HasSkill(type) || bossFight.IsDisabled(type))
    return DisableBossSkillResult::NoSuchSkill;
  const BossSkillDisableCost cost = GetBossSkillDisableCost(type, bossFight.data.bossLevel);
  if (!cost.canDisable) return DisableBossSkillResult::CannotDisable;
  DataManager& store = MutableStore();
  // Each Use call both tests and takes the price; when it fails, the method returns with the skill
  // still working.
  switch (cost.costType) {
    case BossSkillDisableCostType::Gold:
      if (!store.UseCanUseGold(cost.gold)) return DisableBossSkillResult::NotEnoughGold;
      break;
    case BossSkillDisableCostType::BB:
      if (!store.UseBlackBrick(cost.other)) return DisableBossSkillResult::NotEnoughBB;
      break;
    case BossSkillDisableCostType::Money:
      if (!store.UseMoney(cost.other)) return DisableBossSkillResult::NotEnoughMoney;
      break;
  }
  bossFight.disabledSkills.push_back(type);
  if (DefOf(type).damage == BossSkillDamage::Half) {
    // Those kinds deal full damage from now on.
    bossHalfDamageBallList.clear();
    return DisableBossSkillResult::Disabled;
  }
  // Half damage skills have returned by now; the rest are stopped at their timers, and then their
  // sign is taken down.
  for (auto& timer : bossFight.timers) {
    if (timer->bossSkillData().bossSkillType == type) timer->DisableSkill();
  }
  const BossSkillEffect& effect = EffectOf(type);
  if (effect.sign != nullptr) effect.sign(*this, false);
  return DisableBossSkillResult::Disabled;
}

// Empties both lists first, so nothing from an earlier fight remains. A Half skill naming BASIC
// and SNIPER puts both into the half list; skills that are neither Half nor Double add nothing.
void GamePlayManager::InitBossDamageSkill(const BossBrickData& data) {
  ClearBossDamageSkill();
  for (const BossSkillData& skill : data.bossSkillList) {
    const BossSkillDamage damage = DefOf(skill.bossSkillType).damage;
    std::vector<BallType>* list = damage == BossSkillDamage::Half     ? &bossHalfDamageBallList
                                  : damage == BossSkillDamage::Double ? &bossDoubleDamageBallList
                                                                      : nullptr;
    if (list == nullptr) continue;
    list->push_back(skill.ballType1);
    list->push_back(skill.ballType2);
  }
}

void GamePlayManager::ClearBossDamageSkill() {
  bossHalfDamageBallList.clear();
  bossDoubleDamageBallList.clear();
}

// Sets the state on all balls of the kind, not just the first. Balls without data have no kind and
// are passed over.
void GamePlayManager::FreezesBall(BallType kind, bool freeze) {
  for (BaseBall* ball : ballList) {
    if (ball->tempBallData != nullptr && ball->tempBallData->ballType == kind)
      ball->FreezesBall(freeze);
  }
}

std::string GamePlayManager::GetDisableSkillDesc(BossSkillType type) const {
  return MutableStore().hooks.GetString(std::string(DefOf(type).disableKey));
}

// Reads the hit points by the same call that BuyBossFight tests, at the current boss level.
BigNumber GamePlayManager::NextFightHp() const {
  return GetBossHp(MutableStore().Bosses().Level());
}

}  // namespace pellmire
