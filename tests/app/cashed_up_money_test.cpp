// Cash-up in the assembled game scene: every kind of damage pays twice its
// money while it runs, and the level-complete reward is paid as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/pointer_input.h"
#include "game/field/brick.h"
#include "game/field/view/game_camera.h"
#include "tests/app/panel_fixture.h"

namespace pellmire {
namespace {

enum class Source { BallHit, Tap, Laser, Pulse, LevelBonus };

// `name` becomes the test's suffix, so it must be unique and free of spaces and punctuation.
struct Case {
  std::string name;
  Source source;
  bool cashedUp;
};

class CashedUpMoneyTest : public PanelTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Adds up the hit points lost since `start` was taken, pairing bricks by index: 99 and 99 going
  // to 97 and 99 gives 2. It holds only while no brick leaves the list or changes place, so the
  // level-reward case does not use it.
  std::int64_t Damage(const std::vector<int>& start) {
    std::int64_t damage = 0;
    for (std::size_t i = 0; i < start.size(); ++i)
      damage += start[i] - Field().bricksList[i]->hp;
    return damage;
  }

  void TapBrick(const Brick& brick) {
    const engine::Vec2 at =
        GameCamera::Instance().WorldCamera().WorldToScreen(brick.GetNode().Position().XY());
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, at});
    world.Advance(0.02);
    pointer.Push({engine::PointerEvent::Phase::Up, at});
    world.Advance(0.02);
  }

  // Plays until some damage was dealt, at most 10 s.
  void AdvanceUntilDamage(const std::vector<int>& start) {
    // 500 frames of 0.02 s make the 10 s. Running out of time is not reported here; the check for
    // damage above 0 near the end of the test catches it.
    for (int frame = 0; frame < 500 && Damage(start) == 0; ++frame)
      world.Advance(0.02);
  }
};

TEST_P(CashedUpMoneyTest, DamagePaysDoubleWhileItRunsTheLevelRewardDoesNot) {
  const Case& c = GetParam();
  // Level 99: bricks of 99 that no case here breaks; level 1 for the
  // reward, whose bricks one pulse breaks all.
  Prefs().SetInt("gameLevel", c.source == Source::LevelBonus ? 1 : 99);
  if (c.source == Source::BallHit) Prefs().SetInt("ballCount1", 1);
  if (c.source == Source::Laser) Prefs().SetInt("prestigeLevel3", 1);  // one laser
  if (c.source == Source::LevelBonus) Prefs().SetInt("prestigeLevel0", 2);
  Start();
  GamePlayManager& field = Field();
  if (c.cashedUp) field.UsePowerUps(PowerUpType::CashedUp);
  ASSERT_EQ(field.CashedUpAddition(), c.cashedUp ? 2 : 1);
  std::vector<int> start;
  for (const Brick* brick : field.bricksList)
    start.push_back(brick->hp);
  // No frame runs between noting the hit points and emptying the purse, so the damage and the
  // money cover the same span.
  SetMoney(0);

  std::int64_t damage = 0;
  double reward = 0;
  switch (c.source) {
    case Source::BallHit:
    case Source::Laser:
      AdvanceUntilDamage(start);
      damage = Damage(start);
      break;
    case Source::Tap:
      TapBrick(*field.bricksList.back());
      damage = Damage(start);
      // The tap counter must account for all the damage, which shows that nothing else hit a brick
      // meanwhile.
      EXPECT_EQ(damage, Store().Counters().TapDamage());
      break;
    case Source::Pulse:
      field.UsePowerUps(PowerUpType::DemonCore);
      field.SetDemonCoreDamage(field.GetDemonCoreDamage());
      AdvanceUntilDamage(start);
      damage = Damage(start);
      // For bricks of 99 the pulse takes 9 + 1 = 10 from each of the hundred, 1000 in all, which
      // pays 1000, or 2000 with cash-up.
      EXPECT_EQ(damage, 100 * 10);  // every brick, a tenth of the level plus 1
      break;
    case Source::LevelBonus:
      field.UsePowerUps(PowerUpType::DemonCore);
      field.SetDemonCoreDamage(field.GetDemonCoreDamage());
      world.Advance(0.4);
      // Reaching level 2 shows that the first level was cleared. Its bricks can no longer be
      // compared with `start`, so the damage is written out below.
      ASSERT_EQ(Store().curLevel, 2);
      damage = 100;  // a hundred bricks of 1
      reward = Store().prestigeLevelCompleteCashBonus * 1.0;
      // With a reward of 0 the final sum could not tell a doubled reward from a plain one.
      ASSERT_GT(reward, 0);
      break;
  }
  ASSERT_GT(damage, 0);
  // The factor applies to the damage alone: the level-reward case expects 100 + reward without
  // cash-up and 200 + reward with it. For the other sources the reward stays 0.
  EXPECT_DOUBLE_EQ(Store().Money().ToDouble(),
                   static_cast<double>(damage) * (c.cashedUp ? 2 : 1) + reward);
}

// Each source appears once without cash-up and once with it, so a wrong base payment can be told
// from a wrong doubling.
INSTANTIATE_TEST_SUITE_P(Sources, CashedUpMoneyTest,
                         ::testing::Values(Case{"BallHit", Source::BallHit, false},
                                           Case{"BallHitCashedUp", Source::BallHit, true},
                                           Case{"Tap", Source::Tap, false},
                                           Case{"TapCashedUp", Source::Tap, true},
                                           Case{"Laser", Source::Laser, false},
                                           Case{"LaserCashedUp", Source::Laser, true},
                                           Case{"Pulse", Source::Pulse, false},
                                           Case{"PulseCashedUp", Source::Pulse, true},
                                           Case{"LevelBonus", Source::LevelBonus, false},
                                           Case{"LevelBonusCashedUp", Source::LevelBonus, true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace pellmire
