#pragma once

#include <functional>

#include "engine/core/math.h"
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
  // Boss overlay: the boss brick's hit points changed.
  std::function<void(const BigNumber& bossHp)> bossUiUpdateHpBar;
  // Boss rules: the hit points of the boss of the current boss level.
  std::function<BigNumber()> bossBrickHp;
  // Boss rules: the boss brick broke (the fight is won).
  std::function<void()> bossDefeated;
  // Lasers: the field's geometry is known.
  std::function<void(engine::Vec3 centre, float width, float height)> laserInitGoldBrickInfo;
  std::function<void(engine::Vec3 centre, float width, float height)> laserInitBossBrickInfo;
  std::function<void(float cellWidth, float cellHeight, engine::Vec3 topLeft, engine::Vec3 topRight,
                     engine::Vec3 bottomLeft, engine::Vec3 bottomRight)>
      laserInitLaser;
};

}  // namespace pellmire
