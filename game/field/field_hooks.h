#pragma once

#include <functional>

#include "engine/core/math.h"
#include "game/field/boss_fight.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {

// Calls from the play field up to the panels, the guide, the achievements and
// the boss screens. The scene assembly fills them; an empty slot does nothing.
struct FieldHooks {
  // Main panel.
  std::function<void(int level)> mainPanelSetLevelText;
  // Shows and pays the level-complete reward for the bonus factor given.
  std::function<void(int levelCompleteBonus)> mainPanelShowLevelCompleteReward;
  // The running power-ups' badges: at every use and every countdown tick.
  std::function<void()> mainPanelUpdatePowerUpsItem;
  // Reward-offer button.
  std::function<void()> adRewardShowBtn;
  // Achievements: damage dealt by a ball kind.
  std::function<void(BallType kind, int damage)> achievementAddBallDamage;
  // Achievements: a power-up was used.
  std::function<void(PowerUpType type)> achievementUpdatePowerUpsUseCount;
  // Guide: a step is done.
  std::function<void(GuideType step)> guideHideGuide;
  // Main panel: the level text hides during a boss fight and its result.
  std::function<void(bool hide)> mainPanelHideLevelText;
  // Boss overlay: a fight started against this boss (its timers already count).
  std::function<void(const BossBrickData& boss)> bossFightStarted;
  // Boss overlay: the boss brick's hit points changed (hits and heals).
  std::function<void(const BigNumber& bossHp)> bossUiUpdateHpBar;
  // Boss overlay: a timed skill stepped, acted, stopped or was disabled.
  std::function<void(const BossSkillTimer& timer)> bossSkillChanged;
  // Boss overlay: the time limit's countdown shows or hides, and its seconds
  // left (told when the whole seconds change).
  std::function<void(bool show)> bossShowTimeLimit;
  std::function<void(int seconds)> bossUpdateTimeLimit;
  // Boss overlay: the fight ended (won, lost or left); the reward of a win is
  // already granted. The overlay hides.
  std::function<void(const BossFightEnd& end)> bossFightEnded;
  // Result screen: shows a won or lost fight and answers true; the field then
  // keeps the level hidden until GamePlayManager::CloseBossResult. Empty or
  // false: the level comes back at once.
  std::function<bool(const BossFightEnd& end)> bossShowResult;
  // Lasers: the field's geometry is known.
  std::function<void(engine::Vec3 centre, float width, float height)> laserInitGoldBrickInfo;
  std::function<void(engine::Vec3 centre, float width, float height)> laserInitBossBrickInfo;
  std::function<void(float cellWidth, float cellHeight, engine::Vec3 topLeft, engine::Vec3 topRight,
                     engine::Vec3 bottomLeft, engine::Vec3 bottomRight)>
      laserInitLaser;
};

}  // namespace pellmire
