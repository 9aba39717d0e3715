// The field playing itself under the real physics: nothing escapes, nothing
// goes NaN, and every point of damage is paid exactly once.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/save_keys.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

class FieldPlayTest : public FieldTest {
 protected:
  void Own(BallType kind, int count) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(kind)), count);
  }

  // Hit points a level starts with.
  static double LevelHitPoints(int level) {
    if (IsGoldLevelNumber(level)) return Brick::HitPoints(level, BrickType::Gold);
    const int black = BlackBrickCount(level);
    return black * static_cast<double>(Brick::HitPoints(level, BrickType::Black)) +
           (100 - black) * static_cast<double>(Brick::HitPoints(level, BrickType::Normal));
  }

  double StandingHitPoints() const {
    if (field->IsGoldLevel()) return field->goldBrick->hp;
    double sum = 0;
    for (const Brick* brick : field->bricksList)
      sum += brick->IsHide() ? 0 : brick->hp;
    return sum;
  }

  // Runs the clock, checking every ball after each second.
  void Play(double seconds, int& escaped, bool& sawNaN) {
    for (int second = 0; second < static_cast<int>(seconds); ++second) {
      world.Advance(1.0);
      escaped += field->CountEscapedBalls();
      for (const BaseBall* ball : field->ballList) {
        const engine::Vec2 v = ball->Velocity();
        sawNaN = sawNaN || std::isnan(v.x) || std::isnan(v.y);
      }
    }
  }
};

TEST_F(FieldPlayTest, MoneyGainedEqualsTheHitPointsTakenOverWholeLevels) {
  for (const BallType kind : kShopBallTypes)
    Own(kind, 3);
  StartField();
  const BigNumber start = Store().Money();
  const int startLevel = Store().curLevel;
  int escaped = 0;
  bool sawNaN = false;
  Play(90, escaped, sawNaN);
  ASSERT_GT(Store().curLevel, startLevel + 2) << "the balls should clear a few levels";
  double taken = 0;
  for (int level = startLevel; level <= Store().curLevel; ++level)
    taken += LevelHitPoints(level);
  taken -= StandingHitPoints();
  const double gained = (Store().Money() - start).ToDouble();
  EXPECT_NEAR(gained, taken, taken * 1e-9);
  EXPECT_EQ(escaped, 0);
  EXPECT_EQ(field->escapedBalls, 0);
  EXPECT_FALSE(sawNaN);
}

TEST_F(FieldPlayTest, FastBallsOfEveryKindNeverLeaveTheField) {
  // The highest speeds the game reaches: prestige speed factor 4, speed-limit skill.
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::BallSpeed)), 3);
  Prefs().SetInt(SaveKeys::Name(SaveKey::IsGetSkill, 4, 3), 1);  // SpeedLimit: tree 3, skill 4
  for (const BallType kind : kShopBallTypes)
    Own(kind, 5);  // the field's limit of 30 in all
  // Every kind at its highest speed level with the speed-limit skill.
  const std::pair<BallType, int> topSpeedLevels[] = {
      {BallType::BASIC, 14}, {BallType::SNIPER, 9}, {BallType::CANNON, 10}, {BallType::POISON, 8}};
  for (const auto& [kind, level] : topSpeedLevels) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::SpeedLevel, ToInt(kind)), level);
  }
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 150);
  StartField();
  EXPECT_EQ(Store().GetTempBallData(BallType::POISON)->finalSpeed, 84);  // 26 x 4 x 0.8, up
  world.Advance(2.5);  // one speed check brings every ball to its new speed
  float fastest = 0;
  for (const BaseBall* ball : field->ballList)
    fastest = std::max(fastest, ball->Velocity().Length());
  EXPECT_GT(fastest, 60.0f);
  int escaped = 0;
  bool sawNaN = false;
  Play(120, escaped, sawNaN);
  EXPECT_EQ(escaped, 0);
  EXPECT_EQ(field->escapedBalls, 0);  // none found by the speed checks either
  EXPECT_EQ(field->invalidVelocities, 0);
  EXPECT_FALSE(sawNaN);
  EXPECT_GT(field->levelsCompleted, 0);
}

}  // namespace
}  // namespace pellmire
